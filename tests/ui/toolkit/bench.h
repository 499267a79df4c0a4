/*
 * Builds a one-canvas scene from a line of YAML, so that a control can be tested without the
 * game's own screens. BenchContent joins that scene to the shipped theme and widgets, and Bench
 * starts a TestGame on it. Controls report by calling CallLog.Note on the canvas; the test sends
 * pointer events, then reads and clears the notes with TakeNotes.
 */
#pragma once

#include <string>

#include "engine/data/content.h"
#include "engine/ui/arrangement.h"
#include "game/core/register.h"
#include "tests/support/test_game.h"

namespace holdout {

/// Notes what the controls of a test call.
class CallLog final : public Component {
public:
    std::string notes;

    static void Describe(Description<CallLog>& d) { d.Method("Note", &CallLog::Note); }
    void Note(const std::string& word) { notes += word + ' '; }
};

/// The shipped theme and widgets, and a scene "Bench" with one canvas whose children are written in `children`.
inline std::unique_ptr<Content> BenchContent(const std::string& children) {
    std::vector<SourceFile> files = ReadSourceFiles(ShippedDataFolder());
    std::erase_if(files, [](const SourceFile& file) {
        const auto needed = {"theme/", "sprites/", "texts/", "templates/widgets/"};
        return std::ranges::none_of(needed, [&](const char* folder) { return file.path.starts_with(folder); });
    });
    // Added after the filter, which would drop it, as scenes/ is not among the kept folders.
    files.push_back({"scenes/bench.yaml",
                     "Bench: {children: [{name: Canvas, Canvas: , CallLog: , children: [" + children + "]}]}"});
    Registry registry = GameRegistry();
    registry.Add<CallLog>();
    return std::make_unique<Content>(std::move(registry), std::move(files));
}

inline std::vector<std::string> BenchProblems(const Content& content) {
    std::vector<std::string> problems = content.Problems();
    std::erase_if(problems, [](const std::string& problem) { return !Contains(problem, "bench.yaml"); });
    return problems;
}

// A base class rather than a member of Bench: bases are built in order and before members, so the
// content exists when TestGame receives its pointer, and it is destroyed after TestGame.
struct OwnContent {
    std::unique_ptr<Content> content;
};

/// A game that shows nothing but these children of a canvas.
class Bench : private OwnContent, public TestGame {
public:
    explicit Bench(const std::string& children, glm::ivec2 screen = {1280, 720}, Platform platform = Platform::Desktop)
        : OwnContent{BenchContent(children)},
          TestGame({.scene = "Bench", .platform = platform, .screen = screen, .content = content.get()}) {
        EXPECT_THAT(BenchProblems(*content), testing::IsEmpty());
    }

    /// Left, top, width and height in pixels.
    std::array<long, 4> Where(const Target& target) const {
        const Box box = PoseOnScreen(Find(target)).OnScreen();
        return {std::lround(box.min.x), std::lround(box.min.y), std::lround(box.Size().x), std::lround(box.Size().y)};
    }

    // Gives the event a frame of its own; events that must share a frame go to the Input directly.
    void Point(PointerEvent::Phase phase, Vec2 pixel, int pointer = kMousePointer) {
        GetGame().GetInput().ReportPointer({phase, pointer, pixel});
        Step();
    }

    void Drag(Vec2 from, Vec2 to) {
        Point(PointerEvent::Phase::Down, from);
        Point(PointerEvent::Phase::Move, to);
        Point(PointerEvent::Phase::Up, to);
    }

    std::string TakeNotes() const { return std::exchange(First<CallLog>().notes, {}); }
};

}  // namespace holdout
