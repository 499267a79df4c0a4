#pragma once

namespace holdout {

class Object;
class ZombiesScr;

/// What an AI zombie goes for: a lure in reach, else a bait in reach, else the hero it prefers.
/// Null while no hero lives.
Object* ChooseTarget(const ZombiesScr& zombie);

}  // namespace holdout
