#pragma once

#include <deque>
#include <map>
#include <set>

#include "engine/data/content_store.h"
#include "engine/data/definitions.h"

namespace holdout {

/// Fills a `Content` from its files. Assets and tables are read when they are first named, so the order of
/// the files does not matter.
class ContentLoader final : public Reader {
public:
    explicit ContentLoader(Content& content) : content_(content), store_(*content.store_), objects_(*this) {}

    void Load(std::vector<SourceFile> files);

    void Later(const DataNode& at, std::function<void(Checker&)> check) override;
    Object* ResolveObject(const DataNode& path) override;
    const void* ResolveAsset(TypeId type, const DataNode& node) override;

    const Registry& GetRegistry() const { return store_.registry; }
    /// Of templates and scenes, which share their names.
    const Definitions& ObjectDefinitions() const { return objects_; }
    /// The object from which names are looked for.
    void ReadFrom(Object* object) { reading_ = object; }
    /// Has the described checks of a value run once everything has loaded.
    void CheckLater(const DataNode& at, const TypeInfo& type, const void* value);

private:
    /// What the files say about one kind of asset or one table.
    struct Source {
        const Registry::Kind& kind;
        Definitions definitions;
        std::vector<DataNode> table_parts;
        std::map<std::string, const void*> written_in_place;
        int depth = 0;  ///< How many assets are being read, one inside the other.
        bool has_loop = false;
    };
    struct PendingCheck {
        std::string prefix;
        std::function<void(Checker&)> run;
    };

    const void* ResolveTable(TypeId type) override;
    void Report(const DataNode& at, std::string message) override;
    void AddProblem(std::string problem);

    void Collect(std::string_view folder, const DataNode& root);
    void DeclareObject(const DataNode::Entry& entry, bool is_scene);
    void ReadEverything();
    void RunChecks();

    Source& SourceOf(TypeId type);
    const void* Name(TypeId type, const std::string& name, const void* asset);
    const void* NamedAsset(Source& source, const std::string& name, const DataNode& at);
    const void* ReadAsset(Source& source, const DataNode& definition);

    Content& content_;
    Content::Store& store_;
    Definitions objects_;
    std::vector<std::pair<Object*, DataNode>> to_build_;
    std::deque<Source> sources_;
    std::vector<PendingCheck> checks_;
    std::set<std::string> reported_;
    Object* reading_ = nullptr;
};

}  // namespace holdout
