#pragma once

#include <memory>

#include "tests/support/test_room.h"
#include "tools/bench/figures.h"

namespace holdout {

/// The first level, where every battle here is fought.
inline constexpr std::string_view kBattleLevel = "Level1";

struct SiegeSize {
    int zombies = 60;
    int items = 300;
    int turrets = 40;
};

/// Builds the items round the camp of the game in hand: the turrets nearest, the others beyond them.
void PlaceItems(App& app, SiegeSize size);

/// Keeps the local hero, or the player's zombie, at full health.
void KeepAlive(Driver& game);

/// Brings the zombies back up to their number and mends every item, once a frame.
class Reinforcements {
public:
    explicit Reinforcements(SiegeSize size) : size_(size) {}
    void operator()(Driver& game);

private:
    SiegeSize size_;
    Random random_{7};
};

/// A full room of twelve games on the first level, held at a steady number of zombies and items. The
/// players never die and the items never fall, so that every frame asks the same of the host.
class Siege {
public:
    explicit Siege(SiegeSize size);
    ~Siege();

    /// Lets one frame pass for everybody. Tells how long the host took over its own, in milliseconds.
    Took Step();
    TestGame& Host() { return room_.Host(); }
    int Zombies() const;
    int Items() const;

private:
    TestRoom room_;
    Reinforcements reinforcements_;
};

/// The host's solid bodies in a bare physics world of their own, stepped as the game steps its own,
/// with as many swept spheres as the bullets of a busy frame.
class BareBullet {
public:
    static constexpr int kSweeps = 200;

    explicit BareBullet(World& world);
    ~BareBullet();

    /// One step and its sweeps, in milliseconds.
    Took Step();
    int Bodies() const;

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
};

}  // namespace holdout
