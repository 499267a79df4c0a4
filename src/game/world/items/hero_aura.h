#pragma once

#include "engine/core/component.h"

namespace holdout {

class HeroScr;

/// Keeps its object in a list of every hero who stands within its trigger. The effect is the hero's business.
class HeroAura : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    virtual std::vector<Handle<Object>>& ListOf(HeroScr& hero) const = 0;

private:
    void OnDestroy() override;
    void Release(HeroScr& hero) const;
};

/// Speeds up the reloads of spells and pets.
class TotemScript final : public HeroAura {
private:
    std::vector<Handle<Object>>& ListOf(HeroScr& hero) const override;
};

/// Shelters from curses, poison, the zombies' spells and theft.
class CrystalTowerScript final : public HeroAura {
private:
    std::vector<Handle<Object>>& ListOf(HeroScr& hero) const override;
};

}  // namespace holdout
