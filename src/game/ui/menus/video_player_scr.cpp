/*
 * Update hides the still backdrop while a video is open and counts the frames, which Draw then
 * turns into playing time. Opening and advancing both run through Attempt, so a Failure drops the
 * video and the next Update shows the still again.
 */
#include "game/ui/menus/video_player_scr.h"

#include "engine/data/content.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/pixels.h"

namespace holdout {

void VideoPlayerScr::Start() {
    if (GetApp().Find<VideoDecoder>() != nullptr) Attempt([this] { Prepare(); });
}

void VideoPlayerScr::Prepare() {
    const SourceFile* file = GetApp().GetContent().FindFile("video", Clip);
    if (file == nullptr) Fail("there is no video " + Clip);
    video_ = Get<VideoDecoder>().Open(file->text);
}

void VideoPlayerScr::Update() {
    if (!still_) still_ = Find("FonDopSpr");
    if (!still_) return;
    still_->SetActive(video_ == nullptr);
    ++frames_undrawn_;
}

void VideoPlayerScr::Draw(DrawList& list, const ScreenPose& pose) const {
    if (!video_ || !still_) return;
    Attempt([this] {
        // Undrawn frames add up: after three updates the film advances by 3 * kFrameTime.
        const float seconds = static_cast<float>(std::exchange(frames_undrawn_, 0)) * kFrameTime;
        if (const Pixels* next = video_->Advance(seconds)) picture_ = Sprite::FromPixels(*next);
    });
    // When no new pixels came, the last picture is drawn again.
    if (picture_) list.AddSprite(picture_, pose, {.covers = true});
}

void VideoPlayerScr::Attempt(const std::function<void()>& step) const {
    try {
        step();
    } catch (const Failure& failure) {
        Get<Log>().Error("Video load Error! {}", failure.what());
        video_.reset();
    }
}

}  // namespace holdout
