/*
 * Routes each incoming match message to one method of a service, using a table built at compile
 * time. OnMessage finds the route by number, checks the scene and the sender, and only then calls
 * the route's deliver function, which decodes the bytes and passes the message on. The templates
 * derive the message type, its number and the service from the method's signature, so a route
 * names only the method, who may send and where it applies.
 */
#include "game/core/online/dispatcher.h"

#include "game/abilities/pets/pet_abilities.h"
#include "game/abilities/spells/spell_casts.h"
#include "game/core/online/chat.h"
#include "game/core/online/farm_messages.h"
#include "game/core/online/farm_replication.h"
#include "game/core/online/join_handshake.h"
#include "game/core/online/match_reports.h"
#include "game/core/online/player_replication.h"
#include "game/core/online/room_messages.h"
#include "game/core/online/roster.h"
#include "game/core/online/snapshots.h"
#include "game/core/online/world_replication.h"
#include "game/core/online/world_requests.h"
#include "game/core/travel.h"
#include "game/net/marvesk_network.h"
#include "game/state/catalogue.h"
#include "game/state/match.h"
#include "game/world/zombies/zombie_spells.h"

namespace holdout {
namespace {

/// Who may send a message, and who acts on it.
enum class Flow { FromAnyone, FromHost, ToHost };
/// The scenes in which a message means something. Elsewhere it is dropped, not kept.
enum class Gate { Anywhere, Level, Farm, LevelOrLobby };

// All routes share this one shape although their receivers differ: deliver is a plain function
// pointer, with the method and message type already built into the function.
struct Route {
    int case_number;
    Flow flow;
    Gate gate;
    void (*deliver)(App& app, ByteView payload, int sender);
};

/// Takes a receiver apart: a method of a per-game service that takes a message and perhaps its sender.
template <class Method>
struct Receiver;
// The general template has no body, so a method with another signature, such as one that returns a
// value, does not compile as a route.
template <class Service_, class Message_, class... Sender>
struct Receiver<void (Service_::*)(const Message_&, Sender...)> {
    using Service = Service_;
    using Message = Message_;
    // True for Chat::GetSmile, which takes a message and an int, and false for
    // Chat::GetSystemMessageToChat, which takes the message alone.
    static constexpr bool kTakesSender = sizeof...(Sender) > 0;
};
// A const method has a different type from a non-const one, so it is mapped to the same parts by
// dropping the const.
template <class Service, class... Parameters>
struct Receiver<void (Service::*)(Parameters...) const> : Receiver<void (Service::*)(Parameters...)> {};

template <auto kMethod>
void Deliver(App& app, ByteView payload, [[maybe_unused]] int sender) {
    using Parts = Receiver<decltype(kMethod)>;
    const auto message = Decode<typename Parts::Message>(payload, app.Get<Log>());
    // A payload that cannot be decoded gives an empty result, and the receiver is not called.
    if (!message) return;
    // The check is compiled in only for messages that have IsKnownTo, which need the catalogue to
    // tell whether the kinds they name exist.
    if constexpr (requires { message->IsKnownTo(app.Get<Catalogue>()); }) {
        if (!message->IsKnownTo(app.Get<Catalogue>())) {
            return app.Get<Log>().Warning("Message {} was dropped: it names an unknown kind", Parts::Message::kCase);
        }
    }
    auto& service = app.Get<typename Parts::Service>();
    // The choice has to be made at compile time, because a call with the wrong number of arguments
    // would not compile even in a branch that is never taken.
    if constexpr (Parts::kTakesSender) {
        (service.*kMethod)(*message, sender);
    } else {
        (service.*kMethod)(*message);
    }
}

template <auto kMethod>
constexpr Route To(Flow flow, Gate gate) {
    // The number comes from the message's own kCase, so it cannot differ from the type that
    // Deliver decodes.
    return {Receiver<decltype(kMethod)>::Message::kCase, flow, gate, &Deliver<kMethod>};
}

// One line for each message, in the order of their numbers. The number is the one of the message
// that the method takes.
constexpr Route kRoutes[] = {
    To<&Travel::LoadScene>(Flow::FromHost, Gate::Anywhere),
    To<&PlayerReplication::GetHero>(Flow::FromAnyone, Gate::Level),
    To<&WorldReplication::GetZombies>(Flow::FromHost, Gate::Level),
    To<&MatchReports::GetHeroShoot>(Flow::FromAnyone, Gate::Level),
    To<&WorldReplication::GetItems>(Flow::FromHost, Gate::Level),
    To<&WorldRequests::GetItemPlace>(Flow::ToHost, Gate::Level),
    To<&MatchReports::GetWaveTimer>(Flow::FromHost, Gate::Level),
    To<&Chat::GetSmile>(Flow::FromAnyone, Gate::Level),
    To<&SpellCasts::GetSpells>(Flow::FromAnyone, Gate::Level),
    To<&JoinHandshake::ReadBeZombie>(Flow::FromHost, Gate::Anywhere),
    To<&MatchReports::GetZombHeroAttack>(Flow::FromAnyone, Gate::Level),
    To<&Chat::GetTextChat>(Flow::FromAnyone, Gate::LevelOrLobby),
    To<&Roster::OnPlayerKick>(Flow::FromHost, Gate::Level),
    To<&Roster::GetNick>(Flow::FromAnyone, Gate::Anywhere),
    To<&WorldRequests::GetSoundDestroyItem>(Flow::FromHost, Gate::Level),
    To<&WorldReplication::GetCocons>(Flow::FromHost, Gate::Level),
    To<&WorldRequests::GetCreateCocon>(Flow::ToHost, Gate::Level),
    To<&ZombieSpells::GetZombSpell>(Flow::FromAnyone, Gate::Level),
    To<&MatchReports::GetEvent>(Flow::FromAnyone, Gate::Level),
    To<&WorldRequests::GetItemReturn>(Flow::FromHost, Gate::Level),
    To<&WorldRequests::GetBuildRemove>(Flow::ToHost, Gate::Level),
    To<&JoinHandshake::GetRoomSettings>(Flow::FromHost, Gate::Anywhere),
    To<&JoinHandshake::GetAskRoom>(Flow::ToHost, Gate::Anywhere),
    To<&WorldRequests::GetStatusRemoveBuild>(Flow::FromHost, Gate::Level),
    To<&FarmMessages::GetGrabFarm>(Flow::ToHost, Gate::Level),
    To<&FarmMessages::GetGrabFarmFromServer>(Flow::FromHost, Gate::Level),
    To<&FarmMessages::GetDropWater>(Flow::ToHost, Gate::Level),
    To<&FarmMessages::GetDropWaterFromServer>(Flow::FromHost, Gate::Level),
    To<&FarmReplication::GetSheeps>(Flow::FromHost, Gate::Level),
    To<&FarmReplication::GetFarm>(Flow::FromHost, Gate::Farm),
    To<&FarmMessages::GetTakeWaterFarm>(Flow::FromAnyone, Gate::Level),
    To<&FarmMessages::GetBuySheepFarm>(Flow::ToHost, Gate::Level),
    To<&MatchReports::GetMoney>(Flow::FromAnyone, Gate::Level),
    To<&WorldRequests::GetRIP_ResurrectRequest>(Flow::ToHost, Gate::Level),
    To<&WorldRequests::GetRIP_ResurrectRequestApproval>(Flow::FromHost, Gate::Level),
    To<&MatchReports::GetSeaMine>(Flow::FromAnyone, Gate::Level),
    To<&Chat::GetSystemMessageToChat>(Flow::FromAnyone, Gate::LevelOrLobby),
    To<&PetAbilities::GetPetSpell>(Flow::FromAnyone, Gate::Level),
};
// Searches for a neighbouring pair whose first number is greater than or equal to the second.
// Numbers 4, 4 or 5, 4 would stop the build, while a gap such as 4, 6 is allowed.
static_assert(std::ranges::adjacent_find(kRoutes, std::greater_equal(), &Route::case_number) == std::end(kRoutes),
              "each message has one route, and the routes are in order");

bool IsOpen(Gate gate, std::string_view scene) {
    switch (gate) {
        case Gate::Level:
            return SceneName::IsLevel(scene);
        case Gate::Farm:
            return Contains(scene, SceneName::kFarm);
        case Gate::LevelOrLobby:
            return SceneName::IsLevel(scene) || SceneName::IsLobby(scene);
        case Gate::Anywhere:
            break;
    }
    return true;
}

bool Allows(Flow flow, int sender, const MarveskNetwork& network) {
    if (!network.IsInRoom(sender)) return false;
    // The host does not act on these messages itself, even if the sender's number is its own.
    if (flow == Flow::FromHost) return sender == network.ServerUserID && !network.IsServer;
    // What remains is FromAnyone or ToHost, and ToHost counts only in the host's own game: a
    // request from player 3 is taken by the host and ignored by player 2.
    return flow == Flow::FromAnyone || network.IsServer;
}

}  // namespace

void Dispatcher::OnMessage(int case_number, ByteView payload, int sender) const {
    const Route* route = std::ranges::find(kRoutes, case_number, &Route::case_number);
    // An unknown number is dropped without a log entry.
    if (route == std::end(kRoutes)) return;
    if (IsOpen(route->gate, Get<Match>().Scene()) && Allows(route->flow, sender, Get<MarveskNetwork>())) {
        route->deliver(GetApp(), payload, sender);
    }
}

}  // namespace holdout
