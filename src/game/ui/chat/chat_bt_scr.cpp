/*
 * Opens and closes the chat field and passes on what the player types or picks, through the outbox
 * and to the local controller. Typed text goes from OnEnterText through InOwnColour to Say.
 * Outside the lobby, speaking takes a hero or a zombie.
 */
#include "game/ui/chat/chat_bt_scr.h"

#include "engine/ui/input_field.h"
#include "game/net/event_settings.h"
#include "game/state/controller.h"
#include "game/state/match.h"
#include "game/state/messages.h"
#include "game/state/outbox.h"
#include "game/state/progress.h"
#include "game/world/heroes/hero_scr.h"

namespace holdout {

void ChatBtScr::Describe(Description<ChatBtScr>& d) {
    d.Field("ChatField", &ChatBtScr::ChatField);
    d.Method("Click", &ChatBtScr::Click);
    d.Method("OnEnterText", &ChatBtScr::OnEnterText);
    d.Method("ClickSmile", &ChatBtScr::ClickSmile);
    d.Method("SendSmileToChat", &ChatBtScr::SendSmileToChat);
}

void ChatBtScr::Start() {
    if (!Get<Match>().IsMultiplayer) Self().SetActive(false);
}

// Asks the object that SetOpen switches, the field in the lobby and the panel elsewhere, and
// requests the opposite.
void ChatBtScr::Click() { SetOpen(!(IsInLobby() ? ChatField->Self() : Self().Child(0)).IsActiveSelf()); }

// The limit is worked out at each opening, because the colour depends on the hero and the event.
// The green tags take 13 + 8 = 21 bytes.
void ChatBtScr::SetOpen(bool is_open) {
    // The field takes no more than a line can carry once it is in colour, so that whatever is typed is sent.
    if (is_open) ChatField->ByteLimit = ChatMessage::kLongestText - static_cast<int>(InOwnColour("").size());
    if (!IsInLobby()) Self().Child(0).SetActive(is_open);
    ChatField->Self().SetActive(is_open);
}

void ChatBtScr::OnEnterText() {
    std::string typed = std::exchange(ChatField->Value, {});
    // Without angle brackets the typed text cannot form tags of its own: "<b>hi" becomes "bhi".
    std::erase_if(typed, [](char letter) { return letter == '<' || letter == '>'; });
    const std::string line = InOwnColour(typed);
    // The colour may have changed since the field was opened, so the length is tested again. A
    // line that is too long is not sent, and the field stays open.
    if (std::ssize(line) > ChatMessage::kLongestText) return ChatField->Focus();
    // Tests `typed`, since `line` may hold colour tags even when nothing was typed.
    if (!typed.empty()) Say(line);
    SetOpen(false);
}

void ChatBtScr::ClickSmile(Smile smile) {
    if (Object* speaker = Speaker()) {
        Get<Outbox>().SendSmile(smile);
        Get<Controller>().CreateSmile(*speaker, smile);
    }
    SetOpen(false);
}

void ChatBtScr::SendSmileToChat(Smile smile) {
    // Goes straight to Say, so the brackets of the sprite tag are not removed.
    if (Speaker() != nullptr) Say(fmt::format("<sprite={}>", static_cast<int>(smile)));
}

Object* ChatBtScr::Speaker() const {
    const auto& match = Get<Match>();
    return match.HeroObj ? match.HeroObj.Get() : match.HeroZombObj.Get();
}

std::string ChatBtScr::InOwnColour(const std::string& line) const {
    const HeroScr* hero = LocalHero(*this);
    // An event's blue takes precedence over the green of the alien head.
    if (hero != nullptr && Get<EventSettings>().IsEvent) return "<color=blue>" + line + "</color>";
    return hero != nullptr && hero->Wears(Head::Alien) ? "<color=green>" + line + "</color>" : line;
}

void ChatBtScr::Say(const std::string& line) {
    if (Speaker() == nullptr && !IsInLobby()) return;
    Get<Outbox>().SendTextChat(line);
    Get<Controller>().CreateTextChat(Speaker(), line, Get<Progress>().NickName);
}

}  // namespace holdout
