#pragma once

#include <string_view>

#include "engine/core/app.h"
#include "engine/data/description.h"

namespace holdout {

/// One concern of the controller. Each exists once per game and is reached by its type, and
/// `GeneralScr` answers by name for whatever it describes.
class Collaborator {
public:
    explicit Collaborator(App& app) : app_(app) {}

protected:
    App& GetApp() const { return app_; }
    World& GetWorld() const { return app_.GetWorld(); }
    template <class T>
    T& Get() const {
        return app_.Get<T>();
    }

    Object* Find(std::string_view name) const { return GetWorld().Find(name); }
    /// The `T` of the object of that name, or null without either.
    template <class T>
    T* FindOn(std::string_view name) const {
        Object* object = Find(name);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    void HideIfPresent(std::string_view name) const {
        if (Object* object = Find(name)) object->SetActive(false);
    }
    Found<Object> WithTag(std::string_view tag) const { return GetWorld().WithTag(tag); }
    template <class T>
    Found<T> All(Hidden hidden = Hidden::Skip) const {
        return GetWorld().All<T>(hidden);
    }

private:
    App& app_;
};

}  // namespace holdout
