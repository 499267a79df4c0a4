#pragma once

#include <vector>

#include "engine/core/component.h"

namespace holdout {

class HeroScr;
class Sprite;

/// One icon in the row over a hero.
class HeroHeaderItemScr final : public Component {
public:
    int SpellIndex = 0;  ///< The spell that the state comes from; other states have numbers of their own.

    static void Describe(Description<HeroHeaderItemScr>& d) { d.Field("SpellIndex", &HeroHeaderItemScr::SpellIndex); }
};

/// What stands over a hero's head: an icon for each state, another player's nickname, and its health.
class HeroLabels {
public:
    explicit HeroLabels(HeroScr& hero);

    /// Icons stand in the order in which they appeared.
    void Update();
    /// Zombie players see everyone's health, and healers that of the other heroes.
    void OfferHealthLabel();
    void SetHidden(bool hidden);
    void Remove();

private:
    Object& AddHeaderIcon(int key, const Sprite& sprite);

    HeroScr& hero_;
    Handle<Object> header_;
    Handle<Object> nickname_;
    Handle<Object> health_;
    std::vector<Handle<Object>> icons_;
};

}  // namespace holdout
