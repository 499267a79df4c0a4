/*
 * Declares the records that devices exchange, each with its message number in kCase and a Layout
 * that puts its fields on the wire. Zombies, items, cocoons and sheep travel as lists of entries
 * with ids, while a player, a nick and the farm are single records. PlayerSnapshot,
 * ZombiesSnapshot and ItemsSnapshot also have IsKnownTo, which checks their kinds against the
 * catalogue once Layout has bounded them.
 */
#pragma once

// What each device keeps telling the room about the things it owns. A snapshot is always the whole truth,
// so one that is dropped is repaired by the next.

#include <optional>
#include <string>
#include <vector>

#include "game/net/wire.h"
#include "game/state/index/dop.h"
#include "game/state/index/head.h"
#include "game/state/index/hero_kind.h"
#include "game/state/index/item.h"
#include "game/state/index/pet.h"

namespace holdout {

class Catalogue;

/// Where a zombie is and what it is doing.
struct ZombiePose {
    Vec3 position{0};
    float yaw = 0;
    int animation = 0;
    // Travels as a single byte, so larger values do not fit.
    int status = 0;

    void Layout(Wire& wire);
};

/// A player's own hero or zombie, or that it has none.
struct PlayerSnapshot {
    // These numbers go over the wire, and Layout accepts just the range from Hero to NoZombie. A
    // new kind after NoZombie needs that check widened.
    enum class Kind { Hero = 1, Zombie = 2, NoHero = 3, NoZombie = 4 };

    struct Hero {
        Vec3 position{0};
        float yaw = 0;
        bool is_running = false;
        float run_speed = 0;
        int weapon = 0;
        float max_hp = 0;
        float hp = 0;
        bool is_dead = false;
        HeroKind model{};
        // Sent as an unsigned short, wider than the byte that a zombie's status gets.
        int status = 0;
        Head head = Head::None;
        std::string nickname;
        Pet pet = Pet::None;

        void Layout(Wire& wire);
    };

    struct Zombie {
        Dop kind{};
        ZombiePose pose;
        std::string nickname;
        bool is_visible = true;
        float max_hp = 0;
        float hp = 0;

        void Layout(Wire& wire);
    };

    static constexpr int kCase = 2;
    static constexpr int kCapacity = 72;
    Kind kind = Kind::NoHero;
    // Both bodies are present, but only the one that kind names is sent; the other keeps its
    // defaults.
    Hero hero;
    Zombie zombie;

    void Layout(Wire& wire);
    bool IsKnownTo(const Catalogue& catalogue) const;
};

/// Every zombie that no player controls.
struct ZombiesSnapshot {
    struct Entry {
        // The receiver finds its copy by this id, so it has to stay the same from one list to the
        // next.
        int id = 0;
        // Chooses the original when a copy is created; a copy that exists already is not changed
        // by it.
        Dop kind{};
        ZombiePose pose;
        float max_hp = 0;
        float hp = 0;
        float damage = 0;

        void Layout(Wire& wire);
    };

    static constexpr int kCase = 3;
    // An empty list has a meaning: the receiver retires all the copies it has.
    std::vector<Entry> entries;

    void Layout(Wire& wire) { wire.List(entries); }
    bool IsKnownTo(const Catalogue& catalogue) const;
};

struct ItemsSnapshot {
    struct Plot {
        float grown_seconds = 0;
        bool is_ready = false;
        bool has_water = false;
    };

    struct Entry {
        int id = 0;
        Item kind{};
        Vec3 position{0};
        float yaw = 0;
        float hp = 0;
        // Set only for an item that has a FarmScr.
        std::optional<Plot> plot;

        void Layout(Wire& wire);
    };

    static constexpr int kCase = 5;
    std::vector<Entry> entries;

    void Layout(Wire& wire) { wire.List(entries); }
    bool IsKnownTo(const Catalogue& catalogue) const;
};

struct NickSnapshot {
    static constexpr int kCase = 15;
    static constexpr int kCapacity = 64;
    std::string nickname;
    // Lets the host know a barred player again who comes back under another id.
    std::string device;

    void Layout(Wire& wire);
};

struct CocoonsSnapshot {
    struct Entry {
        int id = 0;
        Vec3 position{0};
        // Zero or less leaves the receiver's timer as it is.
        float seconds_left = 0;

        void Layout(Wire& wire);
    };

    static constexpr int kCase = 17;
    std::vector<Entry> entries;

    void Layout(Wire& wire) { wire.List(entries); }
};

struct SheepSnapshot {
    struct Entry {
        int id = 0;
        Vec3 position{0};
        float yaw = 0;
        bool is_walking = false;

        void Layout(Wire& wire);
    };

    static constexpr int kCase = 30;
    std::vector<Entry> entries;

    void Layout(Wire& wire) { wire.List(entries); }
};

struct FarmSnapshot {
    static constexpr int kCase = 31;
    int water = 0;
    bool is_wave = false;
    int zombies = 0;

    void Layout(Wire& wire);
};

}  // namespace holdout
