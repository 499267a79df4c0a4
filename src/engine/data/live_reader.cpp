/*
 * Resolves names against a world that is already running, and turns the first problem into a
 * failure.
 */
#include "engine/data/live_reader.h"

#include "engine/core/app.h"
#include "engine/data/content.h"

namespace holdout {

void LiveReader::Later(const DataNode& at, std::function<void(Checker&)> check) {
    // The content has loaded by now, so the check runs at once instead of being queued.
    Checker checker(world_.GetApp().GetContent(), [&](const std::string& message) { Problem(at, message); });
    check(checker);
}

Object* LiveReader::ResolveObject(const DataNode& path) {
    const std::string& text = path.Text();
    // "#12" looks up the id 12; "#door" has no number after the '#', so the whole text is looked
    // up as a name or path.
    const auto id = text.starts_with('#') ? DataNode::OfText(text.substr(1)).AsInteger() : std::nullopt;
    Object* object = id ? world_.FindById(*id) : world_.Find(text);
    if (object == nullptr) Problem(path, "there is no object '" + text + "'");
    return object;
}

const void* LiveReader::ResolveAsset(TypeId type, const DataNode& node) {
    const void* asset = world_.GetApp().GetContent().FindAsset(type, node.Text());
    if (asset == nullptr) Problem(node, "nothing is named '" + node.Text() + "'");
    return asset;
}

const void* LiveReader::ResolveTable(TypeId type) { return world_.GetApp().GetContent().FindTable(type); }

void LiveReader::Report(const DataNode& /*at*/, std::string message) { Fail(message); }

}  // namespace holdout
