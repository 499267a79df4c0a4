#pragma once

#include <functional>

namespace holdout {

class Component;
class ItemScr;
class Object;
class SoundClip;
class ZombiesScr;

/// What a mine's blast is made of, whether the mine is a building or a head.
struct MineBlast {
    const Object* effect = nullptr;
    const SoundClip* sound = nullptr;
    float reach_squared = 0;
    float damage = 0;
    float shake_power = 1;
};

/// Whether the mine is armed and a zombie that it is meant for stands on it.
bool IsTripped(const ItemScr& mine);

/// Every device shows the blast and every zombie in reach flinches; the device that may hurt a zombie takes its
/// health, less towards the edge, after `afflict` has done whatever else the mine does to it.
void SetOffMine(const Component& mine, const MineBlast& blast, const std::function<void(ZombiesScr&)>& afflict = {});

/// The blast of a mine that was built.
void BlastMine(const ItemScr& mine);

}  // namespace holdout
