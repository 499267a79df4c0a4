#pragma once

#include <gmock/gmock.h>

#include "engine/core/scenes.h"
#include "engine/data/content.h"
#include "engine/data/registry.h"
#include "engine/register.h"
#include "game/foundation/register.h"

namespace holdout {

/// A game of nothing but the scenes of one YAML text, which begins in the scene "Menu".
class SmallGame {
public:
    explicit SmallGame(std::string scenes) : content_(SmallRegistry(), {{"scenes/test.yaml", std::move(scenes)}}) {
        EXPECT_THAT(content_.Problems(), testing::IsEmpty());
        app.Get<Scenes>().Load("Menu");
        app.Get<Scenes>().ApplyChanges();
    }

    void Run(int frames) {
        while (frames-- > 0) app.Step();
    }
    Object& Named(std::string_view name) { return *Handle<Object>(app.GetWorld().Find(name)); }

    /// The warnings and errors so far.
    std::vector<std::string> complaints;

private:
    static Registry SmallRegistry() {
        Registry registry;
        RegisterEngine(registry);
        RegisterFoundation(registry);
        return registry;
    }

    Content content_;

public:
    App app{content_, 1, [this](LogLevel level, std::string_view line) {
                if (level != LogLevel::Info) complaints.emplace_back(line);
            }};
};

}  // namespace holdout
