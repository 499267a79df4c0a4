#pragma once

#include <string>
#include <vector>

namespace holdout {

class Content;

/// What a whole game's content lacks, though it loads: empty entries of the catalogue, pictures of models that
/// cannot be built, texts left unwritten in a language, and components that no template or scene has.
std::vector<std::string> FindGaps(const Content& content);

}  // namespace holdout
