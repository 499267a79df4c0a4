/*
 * Checks the text that FormatNumber makes of a float and a pattern, where 0 keeps a digit place
 * and # drops an idle one.
 */
#include "engine/core/number_pattern.h"

#include <gtest/gtest.h>

namespace holdout {
namespace {

TEST(NumberPattern, RoundsHalvesAwayFromZeroAndLeavesOutIdleDigits) {
    // 1.15F is stored slightly below 1.15 and still has to become 1.2.
    const std::tuple<float, const char*, const char*> cases[] = {
        {0.4F, "#", ""},         {0.5F, "#", "1"},       {2.5F, "##", "3"},    {-2.5F, "#", "-3"},
        {0, "0.#", "0"},         {1.15F, "0.#", "1.2"},  {2, "#.#", "2"},      {0.25F, "#.#", ".3"},
        {7, "00", "07"},         {1.5F, "0.00", "1.50"}, {-0.01F, "0.#", "0"}, {9.96F, "0.#", "10"},
        {0.05F, "0.##", "0.05"},
    };
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(FormatNumber(value, pattern), text) << value;
}

}  // namespace
}  // namespace holdout
