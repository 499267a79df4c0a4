/*
 * Gives a FramePacer made-up picture times and checks how many sixtieths of a second it hands out
 * as frames, so nothing here waits for a real clock.
 */
#include "app/frame_pacer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace holdout {
namespace {

FramePacer::Time At(double seconds) { return FramePacer::Time(std::chrono::nanoseconds(std::llround(seconds * 1e9))); }

TEST(FramePacer, TenSecondsAreSixHundredFramesOnAnyDisplay) {
    for (int pictures_a_second : {6, 15, 24, 50, 60, 75, 144, 1000}) {
        FramePacer pacer(At(0));
        int frames = 0;
        for (int picture = 1; picture <= 10 * pictures_a_second; ++picture) {
            frames += pacer.FramesDue(At(static_cast<double>(picture) / pictures_a_second));
        }
        EXPECT_EQ(frames, 600) << pictures_a_second;
    }
}

TEST(FramePacer, AWaveringSixtyHertzDisplayGetsOneFrameForEachPicture) {
    for (double lag : {0.0, 0.3, 0.5, 0.7, 0.9}) {
        // With no lag the first pictures come 0.9, 2.1 and 2.9 frames after the start, so merely
        // counting whole frames would give 0, 2, 0.
        FramePacer pacer(At(-lag / 60));
        int stutters = 0;
        for (int picture = 1; picture <= 600; ++picture) {
            if (pacer.FramesDue(At((picture + (picture % 2 == 0 ? 0.1 : -0.1)) / 60)) != 1) ++stutters;
        }
        EXPECT_LE(stutters, 1) << lag;
    }
}

TEST(FramePacer, ALongStallIsNotMadeUpFor) {
    FramePacer pacer(At(0));
    EXPECT_EQ(pacer.FramesDue(At(30)), FramePacer::kMostFramesAtOnce);
    // Had the rest of the 30 seconds been kept as a debt, frames would be due here, a millisecond
    // later.
    EXPECT_EQ(pacer.FramesDue(At(30.001)), 0);
}

}  // namespace
}  // namespace holdout
