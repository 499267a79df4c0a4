/*
 * Answers lookups from the `Store` that the constructor has a temporary `ContentLoader` fill.
 * Pointers that come back refer to things the store owns, so they last as long as the `Content`. A
 * name that is not found gives null or an empty result, while a missing table goes to `Fail`. The
 * loader itself calls `FindTemplate` and `FindAsset` while the store is still filling up.
 */
#include "engine/data/content.h"

#include "engine/data/content_loader.h"
#include "engine/data/content_store.h"

namespace holdout {
namespace {

template <class Map>
std::vector<std::string> KeysOf(const Map& map) {
    std::vector<std::string> keys;
    keys.reserve(map.size());
    for (const auto& entry : map) keys.push_back(entry.first);
    return keys;
}

template <class Map>
auto* FindIn(const Map& map, const auto& key) {
    const auto found = map.find(key);
    return found != map.end() ? found->second.get() : nullptr;
}

}  // namespace

// The registry must be in the store before `Load` runs, since the loader takes its kinds from
// there and keeps references to them.
Content::Content(Registry registry, std::vector<SourceFile> files) : store_(std::make_unique<Store>()) {
    store_->registry = std::move(registry);
    ContentLoader(*this).Load(std::move(files));
}

// Defined here because `Store` is incomplete in the header, and the `unique_ptr` needs the whole
// type to delete it.
Content::~Content() = default;

const std::vector<std::string>& Content::Problems() const { return store_->problems; }

const Registry& Content::GetRegistry() const { return store_->registry; }

const Object* Content::FindTemplate(std::string_view name) const { return Find<Object>(name); }

// Scenes are kept out of `assets` and `names`, so `FindTemplate` does not find them and `NameOf`
// gives them an empty name.
const Object* Content::FindScene(std::string_view name) const { return FindIn(store_->scenes, name); }

std::vector<std::string> Content::SceneNames() const { return KeysOf(store_->scenes); }

std::string_view Content::NameOf(const void* asset) const {
    const auto found = store_->names.find(asset);
    return found != store_->names.end() ? found->second : "";
}

std::vector<const SourceFile*> Content::Files(std::string_view folder) const {
    std::vector<const SourceFile*> files;
    for (const SourceFile& file : store_->other_files) {
        if (file.Folder() == folder) files.push_back(&file);
    }
    return files;
}

const SourceFile* Content::FindFile(std::string_view folder, std::string_view stem) const {
    for (const SourceFile& file : store_->other_files) {
        if (file.Folder() == folder && file.Stem() == stem) return &file;
    }
    return nullptr;
}

const void* Content::FindAsset(TypeId type, std::string_view name) const {
    const auto kind = store_->assets.find(type);
    if (kind == store_->assets.end()) return nullptr;
    const auto found = kind->second.find(name);
    return found != kind->second.end() ? found->second : nullptr;
}

std::vector<std::string> Content::AssetNames(TypeId type) const {
    const auto kind = store_->assets.find(type);
    return kind != store_->assets.end() ? KeysOf(kind->second) : std::vector<std::string>();
}

// `Table` dereferences the result at once, so null must not get through.
const void* Content::FindTable(TypeId type) const {
    const void* table = FindIn(store_->tables, type);
    if (table == nullptr) Fail("the content has no such table");
    return table;
}

}  // namespace holdout
