#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_id.h"
#include "engine/data/source_file.h"

namespace holdout {

class Object;
class Registry;

/// Everything under data/, read and checked once. It never changes, so any number of games on one thread can
/// share it. Whatever has a mistake in it is loaded as far as it makes sense, and listed in `Problems`.
class Content {
public:
    Content(Registry registry, std::vector<SourceFile> files);
    Content(const Content&) = delete;
    Content& operator=(const Content&) = delete;
    ~Content();

    /// Each mistake as "file:line: what is wrong".
    const std::vector<std::string>& Problems() const;
    const Registry& GetRegistry() const;

    const Object* FindTemplate(std::string_view name) const;
    /// An object whose children are the top objects of the scene.
    const Object* FindScene(std::string_view name) const;
    std::vector<std::string> SceneNames() const;

    /// An asset by name, or null.
    template <class T>
    const T* Find(std::string_view name) const {
        return static_cast<const T*>(FindAsset(kTypeId<T>, name));
    }
    /// The names of all assets of a type; of all templates for `Object`.
    template <class T>
    std::vector<std::string> Names() const {
        return AssetNames(kTypeId<T>);
    }
    /// Empty for an asset that was written in place.
    std::string_view NameOf(const void* asset) const;

    template <class T>
    const T& Table() const {
        return *static_cast<const T*>(FindTable(kTypeId<T>));
    }

    /// The files under data/`folder` that are not YAML.
    std::vector<const SourceFile*> Files(std::string_view folder) const;
    const SourceFile* FindFile(std::string_view folder, std::string_view stem) const;

    const void* FindAsset(TypeId type, std::string_view name) const;
    const void* FindTable(TypeId type) const;

private:
    friend class ContentLoader;
    struct Store;

    std::vector<std::string> AssetNames(TypeId type) const;

    std::unique_ptr<Store> store_;
};

}  // namespace holdout
