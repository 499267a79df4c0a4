#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/ui/sprite.h"

namespace holdout {

/// Lets a zombie player choose where the next zombie appears. Its children are its buttons: the first
/// leaves it to chance, and the others stand for the level's spawn points, cocoons included.
class ZombSpawnScr final : public Component {
public:
    static constexpr int kRandom = 0;

    /// Of the selected button, and of the others.
    std::array<Sprite, 2> ButtonsSprites;
    const Object* SpawnObjToCreate = nullptr;
    int SelectedSpawnPointIdx = kRandom;

    static void Describe(Description<ZombSpawnScr>& d);

    void SelectSpawn(int index);
    /// A place near the chosen point, or near the last one when that is gone.
    Vec3 DrawPosition() const;

private:
    void OnEnable() override { is_stale_ = true; }
    void Update() override;

    void Rebuild();
    const Object& Spawner() const;

    bool is_stale_ = true;
};

/// One button of the spawn point picker.
class SpawnScr final : public Component {
public:
    static void Describe(Description<SpawnScr>& d) { d.Method("OnClick", &SpawnScr::OnClick); }

    void OnClick() { Self().Parent()->Require<ZombSpawnScr>().SelectSpawn(Self().SiblingIndex()); }
};

}  // namespace holdout
