/*
 * Gives a field its model in two steps, because the recipes it names may not be loaded yet when it
 * is read. Reading keeps the source and leaves a callback with the reader, and the callback
 * composes the model into the state that copies of the field share. Until then, or after a
 * mistake, the field holds no model.
 */
#include "engine/graphics/model_ref.h"

#include "engine/data/content.h"
#include "engine/data/description.h"
#include "engine/graphics/model_composer.h"

namespace holdout {

ModelPtr FindModel(const Content& content, std::string_view line) {
    const auto* named = content.Find<ModelRecipe>(line);
    // A line that names no recipe is parsed as a single part and composed anew on each call.
    if (named == nullptr) return ComposeModel({.colors = {}, .parts = {ParsePart(line)}, .composed = {}}, content);
    if (!named->composed) named->composed = ComposeModel(*named, content);
    return named->composed;
}

ModelRef::ModelRef(ModelPtr model) : shared_(std::make_shared<Shared>(Shared{std::move(model), {}})) {}

void ModelRef::Read(const DataNode& node, Reader& reader) {
    shared_ = nullptr;
    if (node.IsNull()) return;
    shared_ = std::make_shared<Shared>(Shared{nullptr, node});
    ModelRecipe listed;
    const ModelRecipe* written = nullptr;
    if (node.IsList()) listed.Read(node, reader);
    if (node.IsMap()) reader.Read(node, written);
    // The recipe is captured by value, since the local one is gone by the time this runs.
    reader.Later(node, [shared = shared_, recipe = written != nullptr ? *written : listed](Checker& checker) {
        try {
            const Content& content = checker.GetContent();
            shared->model =
                shared->source.IsScalar() ? FindModel(content, shared->source.Text()) : ComposeModel(recipe, content);
        } catch (const ModelError& error) {
            checker.Problem(error.what());
        }
    });
}

DataNode ModelRef::Write() const { return shared_ ? shared_->source : DataNode(); }

}  // namespace holdout
