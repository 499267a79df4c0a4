#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/scenes.h"

namespace holdout {

/// How the game changes scenes: `Get<SceneLoaderWrapper>().LoadScene("Level3")`.
///
/// A match ("Level" in its name) loads one at a time, once the lobby's previews are gone. A preview ("Sublev")
/// loads beside the lobby, once, and never while a match is loading. Any other scene loads as asked.
class SceneLoaderWrapper {
public:
    explicit SceneLoaderWrapper(App& app);

    /// Returns at once. Of a path only the file's name counts, and only the game's own scenes are known.
    void LoadScene(std::string_view name_or_path, LoadMode mode = LoadMode::Single);

    bool IsLevelLoading() const { return level_load_ != nullptr && !level_load_->done; }
    /// The last match asked for could not be loaded.
    bool HasLevelFailed() const { return has_level_failed_; }

    /// Raised when a match that was asked for could not be loaded.
    Event<> OnLevelFailed;

private:
    using Operation = std::shared_ptr<const SceneOperation>;

    struct Request {
        std::string name;
        std::string path;
        LoadMode mode;
    };

    Routine LoadLevel(Request request);
    Routine UnloadPreviews();
    Routine LoadPreview(Request request);
    Routine LoadOrdinary(Request request);
    /// Waits for a load and logs how it went. `kind` and `title` are how the log speaks of such a scene.
    Routine Follow(Operation load, Request request, std::string_view kind, std::string_view title);
    static Routine WaitForOperation(const SceneOperation& operation);

    Scenes& scenes_;
    Log& log_;
    /// Runs the loads on a lasting object, since they outlive the scene that asked for them.
    Handle<Component> runner_;
    Operation level_load_;
    bool has_level_failed_ = false;
};

}  // namespace holdout
