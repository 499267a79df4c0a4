/*
 * Fills the store in phases: files are sorted and parsed, their definitions collected, everything
 * read, and only then the checks run. Reading is recursive: a field that names an asset comes back
 * through `ResolveAsset`, which reads that asset first if nobody has asked for it yet. Template
 * roots are declared during collection and built after the assets. Mistakes go through
 * `AddProblem` and loading carries on.
 */
#include "engine/data/content_loader.h"

#include <fmt/core.h>

#include "engine/data/template_builder.h"
#include "engine/data/yaml.h"

namespace holdout {

void ContentLoader::Load(std::vector<SourceFile> files) {
    // All sources must exist before `Collect` looks for them by folder. Each keeps a reference to
    // its kind in the store's registry.
    for (const Registry::Kind& kind : store_.registry.Kinds()) sources_.push_back({kind, Definitions(*this)});

    std::vector<SourceFile> yaml_files;
    for (SourceFile& file : files) (file.IsYaml() ? yaml_files : store_.other_files).push_back(std::move(file));
    const std::vector<ParsedYaml> parsed = ParseYaml(yaml_files);
    for (size_t at = 0; at < parsed.size(); ++at) {
        for (const std::string& problem : parsed[at].problems) AddProblem(problem);
        if (!parsed[at].root.IsNull()) Collect(yaml_files[at].Folder(), parsed[at].root);
    }
    ReadEverything();
    RunChecks();
}

void ContentLoader::Collect(std::string_view folder, const DataNode& root) {
    if (!root.IsMap()) return Problem(root, "expected a map");
    if (folder == "templates" || folder == "scenes") {
        for (const DataNode::Entry& entry : root.Entries()) DeclareObject(entry, folder == "scenes");
        return;
    }
    const auto source = std::ranges::find(sources_, folder, [](const Source& each) { return each.kind.folder; });
    if (source == sources_.end()) return Problem(root, fmt::format("nothing reads the folder '{}'", folder));
    // A table may be spread over several files. Their roots are kept whole and later read into one
    // value, in the order of the files.
    if (source->kind.is_table) return source->table_parts.push_back(root);
    for (const DataNode::Entry& entry : root.Entries()) source->definitions.Add(entry.key, entry.value);
}

// Every root exists before any is built, so templates can name each other freely.
void ContentLoader::DeclareObject(const DataNode::Entry& entry, bool is_scene) {
    // `Add` comes first so that an abstract definition is recorded too, though it gets no object.
    if (!objects_.Add(entry.key, entry.value) || Definitions::IsAbstract(entry.value)) return;
    auto root = std::make_unique<Object>(store_.slots, entry.key);
    to_build_.emplace_back(root.get(), entry.value);
    if (is_scene) {
        store_.scenes[entry.key] = std::move(root);
    } else {
        Name(kTypeId<Object>, entry.key, store_.owned.emplace_back(std::move(root)).get());
    }
}

const void* ContentLoader::Name(TypeId type, const std::string& name, const void* asset) {
    // The stored view points at the key inside the map, whose nodes do not move when others are
    // added; a view of the `name` parameter could dangle. If an asset contains itself, the inner
    // copies are named first and the outermost replaces them.
    store_.names[asset] = store_.assets[type].insert_or_assign(name, asset).first->first;
    return asset;
}

// Reads even what nothing refers to, so that its mistakes are listed as well. Assets read here may
// already point at template roots that are still unbuilt; the checks wait until `RunChecks` and
// see them finished.
void ContentLoader::ReadEverything() {
    for (Source& source : sources_) {
        if (source.kind.is_table) ResolveTable(source.kind.type);
        for (const auto& [name, definition] : source.definitions.All()) {
            if (!Definitions::IsAbstract(definition)) NamedAsset(source, name, definition);
        }
    }
    for (const auto& [root, definition] : to_build_) TemplateBuilder(*this).Build(*root, definition);
}

void ContentLoader::RunChecks() {
    for (const auto& check : store_.registry.Checks()) checks_.push_back({"", check});
    // Nothing may add to `checks_` during this loop, as growing the vector would invalidate the
    // iteration. A check that throws `Failure` is listed as a problem under its own prefix, and
    // the remaining checks still run.
    for (const PendingCheck& check : checks_) {
        Checker checker(content_, [&](const std::string& message) { AddProblem(check.prefix + message); });
        try {
            check.run(checker);
        } catch (const Failure& failure) {
            checker.Problem(failure.what());
        }
    }
}

void ContentLoader::Later(const DataNode& at, std::function<void(Checker&)> check) {
    // The prefix is made now, while the field is being read, because the check runs long after.
    checks_.push_back({at.GetPlace().ToString() + ": " + InField(""), std::move(check)});
}

// Only references are queued, so both `type` and `value` must stay alive and in place until
// `RunChecks` is done.
void ContentLoader::CheckLater(const DataNode& at, const TypeInfo& type, const void* value) {
    for (const auto& check : type.checks) Later(at, [&check, value](Checker& checker) { check(value, checker); });
}

// Objects can be named only while `reading_` is set. It is null inside an asset, which belongs to
// no object, so there any path is reported as a problem.
Object* ContentLoader::ResolveObject(const DataNode& path) {
    Object* object = reading_ != nullptr ? FindNearest(*reading_, path.Text()) : nullptr;
    if (object == nullptr) {
        const std::string where = reading_ != nullptr ? reading_->Root().Name() : "an asset";
        Problem(path, fmt::format("there is no object '{}' in {}", path.Text(), where));
    }
    return object;
}

const void* ContentLoader::ResolveAsset(TypeId type, const DataNode& node) {
    if (type == kTypeId<Object>) {
        const Object* found = content_.FindTemplate(node.Text());
        if (found == nullptr) Problem(node, fmt::format("there is no template '{}'", node.Text()));
        return found;
    }
    Source& source = SourceOf(type);
    if (node.IsScalar()) return NamedAsset(source, node.Text(), node);
    // What is written alike in many places is one asset, so that it can be drawn in one go.
    const void*& asset = source.written_in_place[node.ToString()];
    if (asset == nullptr) asset = ReadAsset(source, node);
    return asset;
}

// Each name is read once and then found in the store. It is registered only after `ReadAsset`
// returns, so an asset that contains itself is not found here and recurses until the depth limit
// there stops it. `at` serves only to place the error message.
const void* ContentLoader::NamedAsset(Source& source, const std::string& name, const DataNode& at) {
    if (const void* known = content_.FindAsset(source.kind.type, name)) return known;
    const DataNode* definition = source.definitions.Find(name);
    if (definition == nullptr || Definitions::IsAbstract(*definition)) {
        Problem(at, fmt::format("there is no '{}' in {}", name, source.kind.folder));
        return nullptr;
    }
    return Name(source.kind.type, name, ReadAsset(source, *definition));
}

const void* ContentLoader::ReadAsset(Source& source, const DataNode& definition) {
    constexpr int kDeepestNesting = 24;
    // The raw pointer is taken at once because nested reads may grow `owned` and move its
    // elements, though not the asset itself.
    void* asset = store_.owned.emplace_back(source.kind.create()).get();
    // Depth is 0 for the outermost asset of a kind, so the 26th one nested inside it, at depth 25,
    // is reported. From then on `has_loop` leaves further assets of this kind at their defaults
    // until the outermost is done; without it, an asset naming itself twice would branch again at
    // every level.
    if (source.depth > kDeepestNesting) {
        Problem(definition, "it contains itself");
        source.has_loop = true;
    }
    if (source.has_loop) return asset;

    Object* outer = std::exchange(reading_, nullptr);
    ++source.depth;
    source.kind.read(source.definitions.Flatten(definition), asset, *this);
    if (--source.depth == 0) source.has_loop = false;
    reading_ = outer;
    CheckLater(definition, source.kind.description, asset);
    return asset;
}

const void* ContentLoader::ResolveTable(TypeId type) {
    std::shared_ptr<void>& table = store_.tables[type];
    if (table) return table.get();
    const Source& source = SourceOf(type);
    // Stored before its parts are read, so a part that asks for this same table gets the
    // unfinished one instead of starting over. The queued checks refer to the map's element, which
    // stays in place when other tables are added.
    table = source.kind.create();
    for (const DataNode& part : source.table_parts) source.kind.read(part, table.get(), *this);
    for (const auto& check : source.kind.description.checks) {
        checks_.push_back(
            {source.kind.folder + ": ", [&check, &table](Checker& checker) { check(table.get(), checker); }});
    }
    return table.get();
}

ContentLoader::Source& ContentLoader::SourceOf(TypeId type) {
    const auto source = std::ranges::find(sources_, type, [](const Source& each) { return each.kind.type; });
    if (source == sources_.end()) Fail(InField("its kind of asset or table is not in the registry"));
    return *source;
}

void ContentLoader::Report(const DataNode& at, std::string message) {
    AddProblem(at.GetPlace().ToString() + ": " + message);
}

// A mistake in a base would otherwise be listed once for everything built on it.
void ContentLoader::AddProblem(std::string problem) {
    // The whole text, place included, is the key, and problems keep the order in which they were
    // first found.
    if (reported_.insert(problem).second) store_.problems.push_back(std::move(problem));
}

}  // namespace holdout
