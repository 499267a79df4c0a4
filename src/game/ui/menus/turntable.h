#pragma once

#include "engine/core/component.h"
#include "game/state/index/pet.h"

// Who stands on the lobby's podium: the chosen hero, in the chosen head, with the chosen pet.

namespace holdout {

/// The two arrows that go round the heroes.
class SelectHeroScr final : public Component {
public:
    /// Child h is the model of hero h.
    Handle<Object> HeroesTr;
    Handle<Object> TitleTxObj;
    Handle<Object> RoleTxObj;

    static void Describe(Description<SelectHeroScr>& d);

    void RightArrow() { Step(1); }
    void LeftArrow() { Step(-1); }
    void UpdateSelect();

private:
    void Start() override { UpdateSelect(); }
    void Step(int by);
};

/// Puts the equipped head on a hero's model.
class HeadMenuChangeScr final : public Component {
public:
    Handle<Object> HeadTr;
    /// Child h is the skin of head h.
    Handle<Object> ScinHeadsTr;

    static void Describe(Description<HeadMenuChangeScr>& d);

private:
    void Start() override { start_head_scale_ = HeadTr->LocalScale(); }
    void Update() override;

    Vec3 start_head_scale_{1};
};

/// Shows the equipped pet: a copy of the animated part of its template, without its rules.
class PetStand final : public Component {
    void Update() override;

    Pet shown_ = Pet::None;
};

}  // namespace holdout
