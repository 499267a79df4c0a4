#pragma once

#include "engine/core/handle.h"
#include "engine/device/notices.h"

namespace holdout {

class App;
class Object;

/// A desktop has no notices of its own, so the game shows them on top of its screen, one at a time.
class ScreenNotices final : public Notices {
public:
    explicit ScreenNotices(App& app) : app_(app) {}

    void Show(const std::string& text) override;

private:
    App& app_;
    Handle<Object> shown_;
};

}  // namespace holdout
