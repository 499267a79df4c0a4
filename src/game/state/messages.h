#pragma once

// The match messages that rules and screens send through the `Outbox`. Those that only the
// controller sends (snapshots, the host's orders and answers) are laid out beside their senders.

#include <string>
#include <vector>

#include "game/net/wire.h"
#include "game/state/index/item.h"
#include "game/state/index/pet.h"
#include "game/state/index/smile.h"
#include "game/state/index/spell.h"
#include "game/state/index/zombie_spell.h"
#include "game/state/money.h"

namespace holdout {

/// One shot of a hero, with every bullet of it.
struct ShotMessage {
    struct Bullet {
        Vec3 origin{};
        Vec3 direction{};
        float damage = 0;  ///< The weapon's own, before any buff.

        void Layout(Wire& wire);
    };

    static constexpr int kCase = 4;
    int weapon = 0;
    std::vector<Bullet> bullets;

    void Layout(Wire& wire);
};

/// A client asks the host to place an item that it has already paid for.
struct PlaceItemMessage {
    static constexpr int kCase = 6;
    Item item{};
    Vec3 position{};
    float yaw = 0;
    Money cost;

    void Layout(Wire& wire);
};

/// The host's wave clock.
struct WaveMessage {
    enum class Kind {
        Countdown = 1,  ///< `value` is the frames left of the break.
        Running = 2,    ///< `value` is the zombies left.
        Started = 3,
    };

    static constexpr int kCase = 7;
    Kind kind = Kind::Countdown;
    float value = 0;
    int wave = 0;

    void Layout(Wire& wire);
};

struct SmileMessage {
    static constexpr int kCase = 8;
    Smile smile{};

    void Layout(Wire& wire);
};

/// A hero casts a spell. Which of the fields after `level` travel depends on the spell.
struct SpellMessage {
    static constexpr int kCase = 9;
    Spell spell{};
    int level = 0;          ///< 0 for a head's spell.
    float throw_power = 0;  ///< Thrown spells.
    float throw_angle = 0;  ///< Thrown spells; of a pair, the middle.
    Vec3 offset{};          ///< Spells that appear beside the hero; y does not travel.
    Vec3 target{};          ///< Where an air strike's bomb begins to fall.

    void Layout(Wire& wire);
};

/// A player's zombie has hit the hero of the player who receives this.
struct ZombieHitMessage {
    static constexpr int kCase = 12;
    float damage = 0;

    void Layout(Wire& wire);
};

struct ChatMessage {
    static constexpr int kCase = 13;
    static constexpr int kCapacity = 100;
    /// What is left of the message after the length of its text.
    static constexpr int kLongestText = kCapacity - 1;
    std::string text;

    void Layout(Wire& wire);
};

/// The host has removed a building; everybody plays the sound.
struct RemovalSoundMessage {
    static constexpr int kCase = 16;

    static void Layout(Wire& wire);
};

/// A client's zombie asks the host to lay a cocoon.
struct CocoonMessage {
    static constexpr int kCase = 18;
    Vec3 position{};

    void Layout(Wire& wire);
};

struct ZombieSpellMessage {
    static constexpr int kCase = 19;
    ZombieSpell spell{};
    Vec3 point{};

    void Layout(Wire& wire);
};

/// Something happened to the sender's hero that the others should see.
struct HeroEventMessage {
    enum class Kind { Revived = 1, WaterGift = 2 };

    static constexpr int kCase = 20;
    Kind kind = Kind::Revived;

    void Layout(Wire& wire);
};

/// A client asks the host to do something to the object with this network id.
template <int kNumber>
struct ObjectRequest {
    static constexpr int kCase = kNumber;
    int object_id = 0;

    void Layout(Wire& wire) { wire.Int(object_id); }
};
using RemoveBuildingMessage = ObjectRequest<22>;
using HarvestMessage = ObjectRequest<26>;
using WaterPlotMessage = ObjectRequest<28>;

/// The acting player of a `PlotReport` when it was the host itself or one of its sheep.
inline constexpr int kHostActed = 999999;

/// The host reports who did something to a plot.
template <int kNumber>
struct PlotReport {
    static constexpr int kCase = kNumber;
    int player = kHostActed;
    int object_id = 0;

    void Layout(Wire& wire) {
        wire.Int(player);
        wire.Int(object_id);
    }
};
using HarvestedMessage = PlotReport<27>;
using PlotWateredMessage = PlotReport<29>;

struct WaterDrawnMessage {
    static constexpr int kCase = 32;
    int amount = 0;

    void Layout(Wire& wire);
};

/// A message that is an amount of each resource and nothing else.
template <int kNumber>
struct AmountsMessage {
    static constexpr int kCase = kNumber;
    Money money;

    void Layout(Wire& wire) { wire.Ints(money.amounts); }
};
using BuySheepMessage = AmountsMessage<33>;  ///< With the price, which the client has paid.
using MoneyMessage = AmountsMessage<34>;     ///< A reward for the player who receives it.

/// A message whose number says it all.
template <int kNumber>
struct EmptyMessage {
    static constexpr int kCase = kNumber;

    static void Layout(Wire& /*wire*/) {}
};
using ResurrectMessage = EmptyMessage<35>;  ///< A dead hero asks the host for a tombstone.
using SeaMineMessage = EmptyMessage<37>;    ///< The sender's sea-mine head has gone off.

/// The sender's pet uses its ability.
struct PetSpellMessage {
    static constexpr int kCase = 39;
    Pet pet{};

    void Layout(Wire& wire);
};

}  // namespace holdout
