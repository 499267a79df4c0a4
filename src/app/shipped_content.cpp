/*
 * Builds the content from the shipped data folder, logging each problem found but returning the
 * content all the same.
 */
#include "app/shipped_content.h"

#include "engine/core/log.h"
#include "game/core/register.h"

namespace holdout {

std::unique_ptr<const Content> LoadShippedContent(const Log& log) {
    auto content = std::make_unique<const Content>(GameRegistry(), ReadSourceFiles(ShippedDataFolder()));
    for (const std::string& problem : content->Problems()) log.Error("data/{}", problem);
    return content;
}

}  // namespace holdout
