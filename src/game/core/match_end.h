#pragma once

#include "game/core/collaborator.h"

namespace holdout {

class DefeatWindScr;
enum class Dop : int;

/// Ends a match for this player, pays its gems and shows the result. A match pays once: the first
/// of victory, defeat and lost connection stands.
class MatchEnd : public Collaborator {
public:
    using Collaborator::Collaborator;

    /// A new match begins, which has not paid yet.
    void Begin() { is_settled_ = false; }
    bool IsSettled() const { return is_settled_; }

    void Win();
    void Lose();
    void LoseConnection();

    /// Stores what the match has earned so far, which the next start pays if this run is cut off.
    void BackUpGems() const;

private:
    struct Reward {
        int waves = 0;
        int earned = 0;
        int bonus = 0;

        int Total() const { return SaturatingAdd(SaturatingAdd(waves, earned), bonus); }
    };

    /// One gem for the first wave survived, two for the second, and so on.
    int WaveGems() const;
    /// What an amount is worth under the room's options. They scale only a hero's gems.
    int Scaled(int gems) const;
    Reward TakeReward() const;
    void Pay(const Reward& reward);
    DefeatWindScr* Show(Dop window, std::string name, const Reward& reward) const;
    void Leave(DefeatWindScr* window) const;

    bool is_settled_ = false;
};

}  // namespace holdout
