#pragma once

#include "game/core/collaborator.h"

namespace holdout {

class HeroScr;
struct FarmSave;

/// Keeps the player's own farm between visits. A guest on another farm never touches it.
class FarmSaves : public Collaborator {
public:
    using Collaborator::Collaborator;

    /// Rebuilds the farm in the level that has just loaded.
    void LoadFarmSave();
    /// Gives a new hero the health and the weapon that it had on this farm.
    void Equip(HeroScr& hero) const;
    /// Called every second; saves from the second one on, when everything has started.
    void CountSecond();
    void SaveFarmSave() const;
    /// A lost farm starts anew.
    void ClearFarmSave() const;

private:
    bool IsOnOwnFarm() const;
    void Store(std::string_view text) const;
    void SaveHero(FarmSave& save) const;
    void SaveItems(FarmSave& save) const;
    void SaveZombies(FarmSave& save) const;
    void RestoreSheep(const FarmSave& save) const;
    void RestoreItems(const FarmSave& save) const;
    void RestoreZombies(const FarmSave& save) const;

    int seconds_on_farm_ = 0;
};

}  // namespace holdout
