#pragma once

#include "game/world/labels/world_label.h"

namespace holdout {

/// Shows the health of what it follows in percent, on its child 0, while that is damaged.
class HealthLabel : public WorldLabel {
public:
    /// It runs by itself once a second.
    void UpdateHp();

    static void Describe(Description<HealthLabel>& d);

protected:
    struct Health {
        float now;
        float most;
    };

    virtual Health HealthOf(const Object& target) const = 0;

private:
    void Start() override;
};

class HeroHpHeaderScr final : public HealthLabel {
public:
    static void Describe(Description<HeroHpHeaderScr>& d) { d.Base<HealthLabel>(); }

private:
    Health HealthOf(const Object& target) const override;
};

class ItemHeaderScr final : public HealthLabel {
public:
    static void Describe(Description<ItemHeaderScr>& d) { d.Base<HealthLabel>(); }

private:
    Health HealthOf(const Object& target) const override;
};

class ZombieHpHeaderScr final : public HealthLabel {
public:
    static void Describe(Description<ZombieHpHeaderScr>& d) { d.Base<HealthLabel>(); }

private:
    Health HealthOf(const Object& target) const override;
};

}  // namespace holdout
