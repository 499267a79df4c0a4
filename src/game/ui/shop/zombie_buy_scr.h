#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "game/state/index/dop.h"
#include "game/state/index/text_id.h"

namespace holdout {

/// One kind of zombie on offer to a zombie player.
class ZombieBuyScr final : public Component {
public:
    enum Requirement { kCoins, kGems, kWave, kRequirements };
    /// The kind of the scout.
    static constexpr int kScout = 18;

    /// The kind as the shop numbers it.
    int ItemIndex = 0;
    TextId LangValNumber1 = TextId::DefaultName;
    TextId LangValNumber2 = TextId::DefaultDescription;
    /// Coins, gems of the match, and the wave from which it is sold.
    std::array<int, kRequirements> CostArray{};
    /// A cell for each of them, with its label as child 0.
    std::array<Handle<Object>, kRequirements> CostTrans;
    Handle<Object> SelectObj;
    Color GreenCol{0.05F, 0.7F, 0.2F};
    Color RedCol{0.88F, 0.18F, 0.16F};

    static void Describe(Description<ZombieBuyScr>& d);
    static Dop GetDopZombieIndex(int kind);

    void SelectItem();
    const Object& Template() const;
    bool IsAffordable() const { return IsMet(kCoins) && IsMet(kGems) && IsMet(kWave); }
    /// Its name, what it does, its health and damage, and what its death pays.
    std::string Summary() const;

private:
    void Start() override;
    void Update() override;

    bool IsMet(int requirement) const;
};

}  // namespace holdout
