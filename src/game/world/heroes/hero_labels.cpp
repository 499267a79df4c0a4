/*
 * Keeps the labels over one hero in step with its state. The constructor makes the icon row and,
 * for another player's hero in a multiplayer match, the nickname; the health label comes later
 * through OfferHealthLabel. Update goes through the table of states and adds or destroys icons to
 * match. Row i of kStatusIcons and slot i of icons_ belong together, which is why icons_ takes its
 * size from the table.
 */
#include "game/world/heroes/hero_labels.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/state/catalogue.h"
#include "game/state/match.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/labels/world_label.h"

namespace holdout {
namespace {

// The test is a plain function pointer, so that the table can be a compile-time constant. Runs and
// StandsIn yield one such function for each member they are given.
struct StatusIcon {
    bool (*is_on)(const HeroScr&);
    int key;
    std::optional<DopSprite> picture;  ///< Without one, the key is a spell and its icon is shown.
};

template <int HeroStatus::*kTimer>
bool Runs(const HeroScr& hero) {
    return hero.*kTimer > 0;
}

template <std::vector<Handle<Object>> HeroScr::*kRanges>
bool StandsIn(const HeroScr& hero) {
    return !(hero.*kRanges).empty();
}

template <int HeroStatus::*kTimer>
constexpr StatusIcon SpellIcon(Spell spell) {
    return {Runs<kTimer>, static_cast<int>(spell), std::nullopt};
}

constexpr auto kStatusIcons = std::to_array<StatusIcon>({
    {Runs<&HeroStatus::TimeProklyt>, 1000, DopSprite::Cursed},
    SpellIcon<&HeroStatus::TimeHeavyShoot>(Spell::HeavyRounds),
    SpellIcon<&HeroStatus::TimeRun>(Spell::Sprint),
    SpellIcon<&HeroStatus::TimeIceShoot>(Spell::FrostRounds),
    SpellIcon<&HeroStatus::TimeShip>(Spell::Thorns),
    {Runs<&HeroStatus::TimePoison>, 6, DopSprite::Poisoned},
    SpellIcon<&HeroStatus::TimeJilet>(Spell::Vest),
    SpellIcon<&HeroStatus::TimeOchki>(Spell::KeenSight),
    SpellIcon<&HeroStatus::TimeScream>(Spell::Frenzy),
    SpellIcon<&HeroStatus::TimeShield>(Spell::ForceField),
    SpellIcon<&HeroStatus::TimeVampire>(Spell::LifeSteal),
    SpellIcon<&HeroStatus::TimeImYours>(Spell::Vanish),
    SpellIcon<&HeroStatus::TimeExplodeBuls>(Spell::BlastRounds),
    {Runs<&HeroStatus::TimeBleeding>, 1001, DopSprite::Bleeding},
    {StandsIn<&HeroScr::totemsInRangeList>, 1002, DopSprite::NearTotem},
    {StandsIn<&HeroScr::crystalTowerInRangeList>, 1003, DopSprite::NearCrystalTower},
    {Runs<&HeroStatus::timePirateSpeedUp>, 1004, DopSprite::PirateHead},
    {Runs<&HeroStatus::timeSnailDefence>, 1005, DopSprite::SnailDefence},
});

const Sprite& PictureOf(const StatusIcon& icon, const Catalogue& catalogue) {
    // Without a picture the key is the index into SpellSprites. A row whose key is not a spell,
    // such as 1000, must therefore bring its own picture.
    return icon.picture ? catalogue.DopSprites[*icon.picture] : catalogue.SpellSprites[icon.key];
}

}  // namespace

HeroLabels::HeroLabels(HeroScr& hero) : hero_(hero), icons_(kStatusIcons.size()) {
    const Catalogue& catalogue = hero.Get<Catalogue>();
    header_ = CreateLabel(catalogue.DopObjects[Dop::HeroStatusRow], LabelGroup::kHeroStatus, hero.Self());
    if (hero.IsClient && hero.Get<Match>().IsMultiplayer) {
        nickname_ = CreateLabel(catalogue.DopObjects[Dop::NicknameLabel], LabelGroup::kNicknames, hero.Self());
    }
}

void HeroLabels::Update() {
    if (nickname_) nickname_->Child(0).Require<Text>().Value = hero_.NickName;
    if (!header_) return;
    for (size_t i = 0; i < kStatusIcons.size(); ++i) {
        const StatusIcon& icon = kStatusIcons[i];
        // An icon already in its slot is left alone, so a state that is renewed while it runs
        // keeps its place in the row.
        if (!icon.is_on(hero_)) {
            hero_.Destroy(icons_[i]);
        } else if (!icons_[i]) {
            icons_[i] = AddHeaderIcon(icon.key, PictureOf(icon, hero_.Get<Catalogue>()));
        }
    }
}

Object& HeroLabels::AddHeaderIcon(int key, const Sprite& sprite) {
    Object& icon = hero_.Instantiate(hero_.Get<Catalogue>().DopObjects[Dop::HeroStatusIcon], header_.Get());
    icon.Require<HeroHeaderItemScr>().SpellIndex = key;
    icon.Require<Image>().Sprite = sprite;
    return icon;
}

void HeroLabels::OfferHealthLabel() {
    const Match& match = hero_.Get<Match>();
    // A human with the first-aid spell gets labels over replicas but not over their own hero; a
    // human without it gets none. A repeated call adds nothing while the label exists.
    const bool is_wanted = !match.IsIamHuman || (hero_.IsClient && match.HasSpellInSlot(Spell::FirstAid));
    if (health_ || !is_wanted) return;
    health_ =
        CreateLabel(hero_.Get<Catalogue>().OtherObjects[Other::HeroHealthLabel], LabelGroup::kItems, hero_.Self());
}

void HeroLabels::SetHidden(bool hidden) {
    for (const Handle<Object>& label : {header_, nickname_, health_}) {
        if (label) label->SetActive(!hidden);
    }
}

void HeroLabels::Remove() {
    // The list holds copies of the handles, so the members themselves are not reset here.
    for (const Handle<Object>& label : {header_, nickname_, health_}) hero_.Destroy(label);
}

}  // namespace holdout
