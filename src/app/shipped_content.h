#pragma once

#include <memory>

#include "engine/data/content.h"

namespace holdout {

class Log;

/// The data folder that came with the program. Its mistakes are logged, and the game makes do.
std::unique_ptr<const Content> LoadShippedContent(const Log& log);

}  // namespace holdout
