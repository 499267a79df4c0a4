/*
 * Redraws the resources panel every frame from two sources: the stock and stop flags in `Match`,
 * and a fresh sum over all factories. Nothing is cached between frames, so a flag that
 * `StopFactory` flips shows at the next `Update`. `ShowSpent` works on its own and finds the panel
 * by name.
 */
#include "game/world/labels/resources_scr.h"

#include <array>

#include "engine/ui/text.h"
#include "game/state/effects.h"
#include "game/state/match.h"
#include "game/state/money.h"
#include "game/world/items/factory_scr.h"

namespace holdout {
namespace {

enum RowChild { kStock, kRising, kFalling, kStopped, kFactoryCount };

// Indexed by resource number in `ShowSpent`, so the order must be that of the resources.
constexpr std::array kSpendingEffects{Effect::CoinsSpent, Effect::WoodSpent,  Effect::StoneSpent,
                                      Effect::SteelSpent, Effect::TitanSpent, Effect::Gems};

}  // namespace

void ResourcesScr::StopFactory(Resource ResIndex) {
    bool& stopped = Get<Match>().IsResourceStopped.at(static_cast<size_t>(ResIndex));
    stopped = !stopped;
}

void ResourcesScr::Update() {
    for (int resource = 0; resource < kResourceCount; ++resource) ShowRow(static_cast<Resource>(resource));
}

void ResourcesScr::ShowRow(Resource resource) {
    constexpr float kSteady = 0.005F;
    int makers = 0;
    float balance = 0;
    for (const FactoryScr& factory : All<FactoryScr>()) {
        makers += factory.Makes(resource) ? 1 : 0;
        balance += factory.BalanceOf(resource);
    }

    const Match& match = Get<Match>();
    Object& row = Self().Child(static_cast<int>(resource));
    row.Child(kStock).Require<Text>().Value = std::to_string(match.Money[resource]);
    // A balance within 0.005 of zero lights neither arrow, so rounding in the sum does not make
    // one flicker.
    row.Child(kRising).SetActive(balance > kSteady);
    row.Child(kFalling).SetActive(balance < -kSteady);
    row.Child(kStopped).SetActive(match.IsResourceStopped[static_cast<size_t>(resource)]);
    // The coins row is never asked for a factory count.
    if (resource != Resource::Coins) row.Child(kFactoryCount).Require<Text>().Value = std::to_string(makers);
}

void ShowSpent(const Component& buyer, const Money& price) {
    const Object* panel = buyer.Find("Resources");
    for (int resource = 0; panel != nullptr && resource < kResourceCount; ++resource) {
        if (price[resource] > 0) buyer.Get<Effects>().ShowOnCanvas(kSpendingEffects[resource], panel->Child(resource));
    }
}

}  // namespace holdout
