#pragma once

#include "engine/core/handle.h"

namespace holdout {

class HeroScr;
class Object;

/// When the local hero dies, and the ways in which it comes back by itself.
class HeroLife {
public:
    explicit HeroLife(HeroScr& hero);

    /// The death panel, the sea mine, death, revival and standing up, in that order.
    void Update();
    /// The firebird head's revival, a minute after death.
    void UpdatePhoenix();

private:
    void ShowDeathPanel();
    void SetOffSeaMine();
    void Die();
    bool HasCatsLuck() const;
    void SeekRevival();
    void SeekTombstone();
    void StandUp();
    bool HasLainAWhile() const;

    HeroScr& hero_;
    Handle<Object> death_panel_;
    int frames_dead_ = 0;
    int frames_to_next_request_ = 0;
    int phoenix_frames_ = 0;
    bool cat_revives_ = false;
};

}  // namespace holdout
