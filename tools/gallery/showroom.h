#pragma once

#include <string>

#include "engine/core/app.h"
#include "engine/graphics/extent.h"

namespace holdout {

/// A game without rules, in which one model, template or scene at a time stands before a camera.
class Showroom {
public:
    explicit Showroom(const Content& content);

    App& GetApp() { return app_; }

    /// Replaces the exhibit, and lets it move for some frames. Throws when there is nothing of that name.
    void Exhibit(const std::string& name, int frames);
    /// Fits the exhibit into the picture, seen from above by `pitch` and turned by `yaw`, with its name below it.
    void Frame(float pitch, float yaw);
    /// Looks at a place in a scene as the match camera would, from that far.
    void LookAt(Vec3 target, float pitch, float distance);
    void TurnToNight();

private:
    void SetUpFloor();
    Object& Create(const std::string& name);
    Extent ExhibitExtent();

    App app_;
    Handle<Object> camera_;
    Handle<Object> exhibit_;
    Handle<Object> label_;
};

}  // namespace holdout
