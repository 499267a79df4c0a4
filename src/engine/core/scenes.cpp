/*
 * Queues requests to load and unload scenes and carries them out in order when ApplyChanges runs.
 * Load and Unload check a request at once and hand back a shared operation, whose done flag
 * ApplyChanges sets later. A single load replaces the active scene and drops the additive ones,
 * while an additive load only joins the list. The lasting scene stays out of all this until
 * UnloadAll.
 */
#include "engine/core/scenes.h"

#include "engine/data/content.h"

namespace holdout {

std::shared_ptr<const SceneOperation> Scenes::Load(std::string_view name, LoadMode mode) {
    return app_.GetContent().FindScene(name) != nullptr ? Ask(name, mode) : nullptr;
}

std::shared_ptr<const SceneOperation> Scenes::Unload(std::string_view name) {
    return IsLoaded(name) && name != ActiveName() ? Ask(name, std::nullopt) : nullptr;
}

std::shared_ptr<const SceneOperation> Scenes::Ask(std::string_view name, std::optional<LoadMode> mode) {
    auto request = std::make_shared<Request>();
    request->name = name;
    request->mode = mode;
    return requests_.emplace_back(std::move(request));
}

void Scenes::ApplyChanges() {
    World& world = app_.GetWorld();
    // The queue is emptied before the loop, so a request made by a callback during it waits for
    // the next call.
    for (const auto& request : std::exchange(requests_, {})) {
        // An unload is checked a second time, since an earlier request in the same batch may have
        // dropped the scene.
        if (request->mode) {
            LoadNow(request->name, *request->mode);
        } else if (Object* scene = FindLoaded(request->name); scene != nullptr && scene != world.active_scene_) {
            UnloadNow(*scene);
        }
        world.FinishDestruction();
        request->done = true;
    }
}

const std::string& Scenes::ActiveName() const { return app_.GetWorld().active_scene_->Name(); }

std::vector<std::string> Scenes::LoadedNames() const {
    std::vector<std::string> names{ActiveName()};
    for (const Object* scene : additive_) names.push_back(scene->Name());
    return names;
}

void Scenes::KeepAcrossLoads(Object& object) { object.SetParent(app_.GetWorld().lasting_scene_); }

Object* Scenes::FindLoaded(std::string_view name) const {
    // The active scene has an empty name before the first single load, and an empty name must not
    // match it.
    if (!name.empty() && name == ActiveName()) return app_.GetWorld().active_scene_;
    const auto found = std::ranges::find(additive_, name, &Object::Name);
    return found != additive_.end() ? *found : nullptr;
}

void Scenes::LoadNow(const std::string& name, LoadMode mode) {
    World& world = app_.GetWorld();
    if (mode == LoadMode::Single) {
        while (!additive_.empty()) UnloadNow(*additive_.back());
        // The old scene stays the active one while it stops, so that whatever it leaves behind goes with it.
        world.DropScene(*world.active_scene_);
    }
    Object& scene = world.NewScene(name);
    if (mode == LoadMode::Single) {
        world.active_scene_ = &scene;
        // The old objects leave the indexes and memory here, before FillScene wakes the new ones,
        // so a search made while waking cannot meet them.
        world.FinishDestruction();
    } else {
        additive_.push_back(&scene);
    }
    world.FillScene(scene, *app_.GetContent().FindScene(name));
    app_.Contain([&] { OnLoaded.Raise(name, mode); });
    world.StartPending();
}

void Scenes::UnloadNow(Object& scene) {
    std::erase(additive_, &scene);
    app_.GetWorld().DropScene(scene);
}

void Scenes::UnloadAll() {
    World& world = app_.GetWorld();
    while (!additive_.empty()) UnloadNow(*additive_.back());
    world.DropScene(*world.active_scene_);
    world.DropScene(*world.lasting_scene_);
    world.FinishDestruction();
}

}  // namespace holdout
