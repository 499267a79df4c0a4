#pragma once

#include <memory>
#include <string>

#include "engine/device/video.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"

namespace holdout {

/// Plays a film behind every menu that has a still backdrop, in its place. It lies on a canvas below all others, and
/// decodes only when it is drawn.
class VideoPlayerScr final : public Widget {
public:
    /// The name of a file in data/video/.
    std::string Clip;

    static void Describe(Description<VideoPlayerScr>& d) { d.Field("Clip", &VideoPlayerScr::Clip); }

    void Draw(DrawList& list, const ScreenPose& pose) const override;

private:
    void Start() override;
    void Update() override;
    void Prepare();
    /// Runs a step of the decoder. Once one fails, the film is given up for good.
    void Attempt(const std::function<void()>& step) const;

    Handle<Object> still_;
    mutable std::unique_ptr<Video> video_;
    mutable Sprite picture_;
    mutable int frames_undrawn_ = 0;
};

}  // namespace holdout
