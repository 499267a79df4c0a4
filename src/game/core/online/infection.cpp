/*
 * Sends players whose heroes have died over to the zombies while an infection event is on.
 * OnHeroDied notes the player's entry from PlayersGUIDict in the match's InfectionList and sends
 * the order at once; a check each second repeats it for copies of heroes whose entry is on that
 * list. The list is emptied at each scene load, so an infection lasts for one scene.
 */
#include "game/core/online/infection.h"

#include "engine/core/scenes.h"
#include "game/core/online/chat.h"
#include "game/core/online/join_handshake.h"
#include "game/net/event_settings.h"
#include "game/state/match.h"
#include "game/state/outbox.h"
#include "game/world/heroes/hero_scr.h"

namespace holdout {

void Infection::Start(Component& controller) {
    constexpr float kCheckPeriod = 1;
    controller.Every(kCheckPeriod, kCheckPeriod, [this] { InfectionCheck(); });
    Get<Scenes>().OnLoaded.Subscribe(
        controller, [this, &controller](const std::string& scene, LoadMode) { OnSceneLoaded(controller, scene); });
}

bool Infection::IsOn() const { return Get<EventSettings>().IsInfection; }

void Infection::OnSceneLoaded(Component& controller, const std::string& scene) {
    constexpr float kFirstReminder = 5;
    constexpr float kReminderPeriod = 20;
    if (!IsOn()) return;
    Get<Match>().InfectionList.clear();
    // Every load ends the old reminder, so a second level does not run two of them and a lobby
    // runs none.
    controller.Cancel(reminder_);
    if (!SceneName::IsLevel(scene)) return;
    reminder_ = controller.Every(kFirstReminder, kReminderPeriod, [this] { SendInfectionStatusMessage(); });
}

void Infection::SendInfectionStatusMessage() const {
    // One device speaks for the room, or else the line would appear once for each player.
    if (!IsOn() || !Get<Match>().HasAuthority()) return;
    const std::string reminder = "<color=yellow>Заражение. Смерть = переход за зомби.</color>";
    Get<Outbox>().SendTextChat(reminder);
    Get<Chat>().WriteToChat(reminder);
}

void Infection::OnHeroDied(int player) const {
    if (!IsOn()) return;
    auto& match = Get<Match>();
    // A player without an entry still gets the order, but is not remembered for the later checks.
    if (match.PlayersGUIDict.contains(player)) match.InfectionList.push_back(match.PlayersGUIDict[player]);
    Get<JoinHandshake>().SendChangeClass(player);
}

void Infection::InfectionCheck() const {
    if (!IsOn()) return;
    const auto& match = Get<Match>();
    for (const HeroScr& hero : All<HeroScr>()) {
        const auto device = match.PlayersGUIDict.find(hero.ClientID);
        const bool is_infected =
            device != match.PlayersGUIDict.end() && std::ranges::count(match.InfectionList, device->second) > 0;
        // Only copies of other players' heroes are ordered over. An owl head is enough by itself,
        // without any entry in the list.
        if (hero.IsClient && (is_infected || hero.Wears(Head::Owl)))
            Get<JoinHandshake>().SendChangeClass(hero.ClientID);
    }
}

}  // namespace holdout
