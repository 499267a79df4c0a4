#pragma once

#include "engine/graphics/model_recipe.h"

namespace holdout {

class Content;

/// Unfolds copies, groups and nested models into primitives. Throws `ModelError` on a name that means nothing.
ModelPtr ComposeModel(const ModelRecipe& recipe, const Content& content);

}  // namespace holdout
