/*
 * Keeps who is in the room in two maps of Match, PlayersDict for names and PlayersGUIDict for
 * devices, both keyed by player id, beside a list of barred devices. A NickSnapshot fills both
 * maps, and a sender whose device is barred gets a kick order straight back. A kick has two
 * halves: PlayerKick on the host sends the order and bars the device, and OnPlayerKick on the
 * receiving device runs KickMe after a pause.
 */
#include "game/core/online/roster.h"

#include "game/core/general_scr.h"
#include "game/core/online/chat.h"
#include "game/core/online/replicas.h"
#include "game/core/online/room_messages.h"
#include "game/core/online/snapshots.h"
#include "game/core/travel.h"
#include "game/net/marvesk_network.h"
#include "game/state/match.h"
#include "game/state/outbox.h"
#include "game/state/progress.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {
namespace {

bool IsBarred(const Match& match, const std::string& device) { return std::ranges::count(match.BlackList, device) > 0; }

}  // namespace

void Roster::Clear() const {
    auto& match = Get<Match>();
    match.PlayersDict.clear();
    match.PlayersGUIDict.clear();
    match.BlackList.clear();
}

void Roster::SendNick() const { Get<Outbox>().Send(NickSnapshot{Get<Progress>().NickName, Get<Match>().MyGui}); }

void Roster::GetNick(const NickSnapshot& nick, int sender) const {
    auto& match = Get<Match>();
    match.PlayersDict[sender] = ShownNickname(nick.nickname);
    // A newer nickname replaces the old one above, but emplace keeps the first device reported
    // under this id.
    match.PlayersGUIDict.emplace(sender, nick.device);
    if (IsBarred(match, nick.device)) Get<Outbox>().SendTo(sender, KickMessage{KickMessage::Reason::BlackListed});
}

void Roster::Tidy() const {
    const auto& network = Get<MarveskNetwork>();
    auto& names = Get<Match>().PlayersDict;
    for (int player : network.PlayersList) {
        // A name that is already in the map is left alone, so this can run again and again.
        names.emplace(player, ShownNickname(player == network.UserID ? Get<Progress>().NickName : ""));
    }
    std::erase_if(names, [&](const auto& entry) { return !network.IsInRoom(entry.first); });
}

void Roster::OnUserLeft(int player) const {
    auto& match = Get<Match>();
    // Only the device goes here. The name is still wanted for the announcement below, and Tidy
    // drops it later.
    match.PlayersGUIDict.erase(player);
    // Asking contains first matters, since the square brackets would add an empty entry for an
    // unknown player.
    if (SceneName::IsLobby(match.Scene()) && match.PlayersDict.contains(player)) {
        Get<Chat>().Announce(TextId::PlayerLeft, match.PlayersDict[player]);
    }
    auto see_off = [this](auto* figure) {
        if (figure == nullptr) return;
        // The nickname is read from the figure, so this must come before Destroy.
        Get<Chat>().Announce(TextId::PlayerLeft, figure->NickName);
        GetWorld().Destroy(figure->Self());
    };
    see_off(HeroOfPlayer(GetWorld(), player));
    see_off(ZombieOfPlayer(GetWorld(), player));
}

void Roster::PlayerKick(int player) const {
    auto& match = Get<Match>();
    if (!match.IsHost()) return;
    Get<Outbox>().SendTo(player, KickMessage{KickMessage::Reason::ByHost});
    const auto known = match.PlayersGUIDict.find(player);
    // A player whose nick has not arrived is kicked but has no device to bar. A device that is
    // already barred is not listed twice.
    if (known != match.PlayersGUIDict.end() && !IsBarred(match, known->second))
        match.BlackList.push_back(known->second);
}

void Roster::OnPlayerKick(const KickMessage& /*order*/) const {
    constexpr float kKickDelay = 0.5F;
    Get<GeneralScr>().After(kKickDelay, [this] { KickMe(); });
}

/// The verdict stands even for a player who has left in the meantime; a second order changes nothing more.
void Roster::KickMe() const {
    auto& match = Get<Match>();
    // The farewell needs the connection, so it goes out before FullDisconnect below.
    if (match.IsMultiplayer) Get<Chat>().SendSystemMessage(TextId::PlayerKicked);
    match.IsKicked = match.IsDefeat = true;
    if (match.IsFarm) {
        match.IsServer = false;
        return Get<Travel>().Surrend();
    }
    if (!match.IsMultiplayer) return;
    Get<MarveskNetwork>().FullDisconnect();
    match.IsMultiplayer = false;
}

}  // namespace holdout
