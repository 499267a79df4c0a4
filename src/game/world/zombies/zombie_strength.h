#pragma once

namespace holdout {

class ZombiesScr;

/// Fits a new zombie's health, damage and speed to the room's options and the number of heroes.
void ScaleToRoom(ZombiesScr& zombie);

}  // namespace holdout
