#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace holdout {

enum class LoadMode { Single, Additive };

/// A load or an unload that has been asked for. It is carried out at the end of the frame.
struct SceneOperation {
    bool done = false;
};

/// The loaded scenes of one game.
class Scenes {
public:
    explicit Scenes(App& app) : app_(app) {}

    /// Raised when a scene's objects are created and none of them has started.
    Event<const std::string&, LoadMode> OnLoaded;

    /// Null when the game has no scene of that name.
    std::shared_ptr<const SceneOperation> Load(std::string_view name, LoadMode mode = LoadMode::Single);
    /// Null unless the scene is loaded beside the active one.
    std::shared_ptr<const SceneOperation> Unload(std::string_view name);
    /// Carries out what has been asked for. The frame does this; call it to begin a game without running one.
    void ApplyChanges();

    /// The scene that was last loaded alone; empty before the first.
    const std::string& ActiveName() const;
    /// The active scene first, then the others in the order of their loading.
    std::vector<std::string> LoadedNames() const;
    bool IsLoaded(std::string_view name) const { return FindLoaded(name) != nullptr; }

    /// Moves an object to the top of a scene that never unloads.
    void KeepAcrossLoads(Object& object);

private:
    friend class App;

    struct Request : SceneOperation {
        std::string name;
        std::optional<LoadMode> mode;  ///< None to unload.
    };

    std::shared_ptr<const SceneOperation> Ask(std::string_view name, std::optional<LoadMode> mode);
    Object* FindLoaded(std::string_view name) const;
    void LoadNow(const std::string& name, LoadMode mode);
    void UnloadNow(Object& scene);
    void UnloadAll();

    App& app_;
    std::vector<Object*> additive_;
    std::vector<std::shared_ptr<Request>> requests_;
};

}  // namespace holdout
