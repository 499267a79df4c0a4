/*
 * Builds a row of spawn buttons and turns the chosen one into a position. Enabling the object
 * marks the row stale, and the next Update rebuilds it from the level's spawn points; clicks reach
 * SelectSpawn with the button's sibling index.
 */
#include "game/ui/shop/zomb_spawn_scr.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/world/waves/zomb_respawn.h"

namespace holdout {

void ZombSpawnScr::Describe(Description<ZombSpawnScr>& d) {
    d.Field("ButtonsSprites", &ZombSpawnScr::ButtonsSprites);
    d.Field("SpawnObjToCreate", &ZombSpawnScr::SpawnObjToCreate);
    d.Field("SelectedSpawnPointIdx", &ZombSpawnScr::SelectedSpawnPointIdx);
    d.Method("SelectSpawn", &ZombSpawnScr::SelectSpawn);
}

void ZombSpawnScr::SelectSpawn(int index) {
    SelectedSpawnPointIdx = index;
    for (Object* button : Self().Children()) {
        // Sprite 0 marks the selected button and sprite 1 the others.
        button->Require<Image>().Sprite = ButtonsSprites[button->SiblingIndex() == index ? 0 : 1];
    }
}

void ZombSpawnScr::Update() {
    if (std::exchange(is_stale_, false)) Rebuild();
}

void ZombSpawnScr::Rebuild() {
    Self().DestroyChildren();
    // The chance button must come first, so that the button for point n has sibling index n.
    Instantiate(SpawnObjToCreate, &Self());
    for (int point = 1; point <= Spawner().ChildCount(); ++point) {
        Instantiate(SpawnObjToCreate, &Self()).Child(0).Require<Text>().Value = std::to_string(point);
    }
    // Three points make four buttons, so a remembered choice of 5 falls back to chance.
    SelectSpawn(SelectedSpawnPointIdx < Self().ChildCount() ? SelectedSpawnPointIdx : kRandom);
}

Vec3 ZombSpawnScr::DrawPosition() const {
    constexpr float kScatter = 5;
    auto& random = Get<Random>();
    const int points = Spawner().ChildCount();
    // Buttons count points from 1 and children from 0: choice 3 of four points is child 2. If two
    // points remain, it is limited to 2 and gives child 1.
    const int point =
        SelectedSpawnPointIdx == kRandom ? random.Range(0, points) : std::min(SelectedSpawnPointIdx, points) - 1;
    return Spawner().Child(point).Position() +
           Vec3{random.Range(-kScatter, kScatter), 0, random.Range(-kScatter, kScatter)};
}

const Object& ZombSpawnScr::Spawner() const {
    const Object* spawner = Find(kZombieRespawnSystem);
    if (spawner == nullptr) Fail("the level has no spawn points");
    return *spawner;
}

}  // namespace holdout
