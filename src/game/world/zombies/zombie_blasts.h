#pragma once

namespace holdout {

class ZombBulScr;
class ZombiesScr;

/// A bomber's bomb goes off so many units ahead of it, hurting heroes and items.
void SetOffBomb(ZombiesScr& bomber, float offset);

/// An acid projectile or a rocket bursts where it is. `own_shooter` is the local player's zombie, if that fired it.
void SplashAcid(const ZombBulScr& projectile, ZombiesScr* own_shooter);

}  // namespace holdout
