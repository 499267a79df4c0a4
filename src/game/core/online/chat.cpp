/*
 * Shows lines, smiles and notices, both those made here and those received from the room. For
 * received lines and smiles, AudibleFigure decides whether the local player may hear the sender,
 * and the Create methods then make the bubble, smile or history line. Notices skip that test and
 * go through Announce to the history. One kind of smile can also remove a building during an
 * event.
 */
#include "game/core/online/chat.h"

#include "game/core/online/replicas.h"
#include "game/net/event_settings.h"
#include "game/state/catalogue.h"
#include "game/state/match.h"
#include "game/state/outbox.h"
#include "game/state/player_text.h"
#include "game/state/progress.h"
#include "game/state/sounds.h"
#include "game/state/texts.h"
#include "game/ui/chat/chat_history_scr.h"
#include "game/ui/chat/hero_text_chat_scr.h"
#include "game/ui/chat/smile_scr.h"
#include "game/world/area.h"
#include "game/world/heroes/hero_scr.h"
#include "game/world/items/item_scr.h"
#include "game/world/labels/world_label.h"
#include "game/world/zombies/zombies_scr.h"

namespace holdout {
namespace {

const std::string& NicknameOf(const Object& speaker) {
    const auto* hero = speaker.GetComponent<HeroScr>();
    return hero != nullptr ? hero->NickName : speaker.Require<ZombiesScr>().NickName;
}

}  // namespace

void Chat::CreateTextChat(Object* speaker, const std::string& text, const std::string& nickname) const {
    // A line with a sprite tag goes to the history only and gets no bubble.
    if (speaker != nullptr && !Contains(text, "<sprite=")) CreateBubble(*speaker, text);
    // The nickname is reduced to plain text because the line itself uses markup. The text is
    // inserted as it comes, so GetTextChat converts a received one before calling.
    WriteToChat(fmt::format("<u>{}:</u> {}", AsPlainText(speaker != nullptr ? NicknameOf(*speaker) : nickname), text));
    Chime();
}

void Chat::CreateBubble(Object& speaker, const std::string& text) const {
    auto& bubble =
        GetWorld().Instantiate(Get<Catalogue>().OtherObjects[Other::SpeechBubble]).Require<HeroTextChatScr>();
    bubble.ParentObj = speaker;
    bubble.Text = text;
}

void Chat::CreateSmile(Object& speaker, Smile smile) const {
    Object* group = Find(LabelGroup::kNicknames);
    if (group == nullptr) return;
    GetWorld().Instantiate(Get<Catalogue>().DopObjects[Dop::Smile], group).Require<SmileScr>().Show(speaker, smile);
    Chime();
}

bool Chat::WriteToChat(const std::string& text) const {
    // Hidden histories count too, so a closed chat still collects lines.
    auto* history = All<ChatHistoryScr>(Hidden::Include).First();
    if (history != nullptr) history->AddText(text);
    return history != nullptr;
}

void Chat::Announce(TextId what, const std::string& nickname) const {
    if (WriteToChat(fmt::format("<color=blue>{}: {}'</color>", Get<Texts>().GetText(what), AsPlainText(nickname))))
        Chime();
}

void Chat::SendSystemMessage(TextId what) const {
    Get<Outbox>().Send(SystemMessage{what, Get<Progress>().NickName});
    Announce(what, Get<Progress>().NickName);
}

void Chat::GetTextChat(const ChatMessage& line, int sender) const {
    const auto& match = Get<Match>();
    if (Object* speaker = AudibleFigure(sender)) {
        CreateTextChat(speaker, AsChatText(line.text), "");
    } else if (!match.InLevel() && match.PlayersDict.contains(sender)) {
        CreateTextChat(nullptr, AsChatText(line.text), match.PlayersDict.at(sender));
    }
}

void Chat::GetSmile(const SmileMessage& message, int sender) const {
    if (Object* speaker = AudibleFigure(sender)) CreateSmile(*speaker, message.smile);
    const bool smiles_remove = Get<EventSettings>().IsEvent && Get<EventGame>().IsDelBySmile;
    // Removal does not depend on whether the smile was shown: the game with authority carries it
    // out even if its own player is on the other side.
    if (smiles_remove && message.smile == Smile::Wood && Get<Match>().HasAuthority()) RemoveBuildingBySmile(sender);
}

void Chat::GetSystemMessageToChat(const SystemMessage& message) const {
    Announce(message.text, ShownNickname(message.nickname));
}

Object* Chat::AudibleFigure(int sender) const {
    const bool is_human = Get<Match>().IsIamHuman;
    // A sender who has a hero is settled here: for a zombie player the result is null, and the
    // search does not go on to the zombies.
    if (HeroScr* hero = HeroOfPlayer(GetWorld(), sender)) return is_human ? &hero->Self() : nullptr;
    ZombiesScr* zombie = ZombieOfPlayer(GetWorld(), sender);
    return zombie != nullptr && !is_human ? &zombie->Self() : nullptr;
}

void Chat::RemoveBuildingBySmile(int sender) const {
    // Compared with squared distances, so 100 means a reach of 10 units.
    constexpr float kReachSquared = 100;
    const HeroScr* hero = HeroOfPlayer(GetWorld(), sender);
    if (hero == nullptr) return;
    // Items marked IsBuildByAdmin are passed over, so the nearest other item in reach is taken
    // instead.
    auto* item = Nearest<ItemScr>(GetWorld(), Area::Below(hero->Position(), kReachSquared),
                                  [](const ItemScr& each) { return !each.IsBuildByAdmin; });
    if (item != nullptr) GetWorld().Destroy(item->Self());
}

void Chat::Chime() const { Get<Sounds>().PlaySound2(Sound::Chat, Overlap::Allowed); }

}  // namespace holdout
