/*
 * Hands the chat's components to the registry in one call, so that they are all listed in one
 * place.
 */
#include "game/ui/register.h"

#include "engine/data/registry.h"
#include "game/ui/chat/chat_bt_scr.h"
#include "game/ui/chat/chat_history_scr.h"
#include "game/ui/chat/hero_text_chat_scr.h"
#include "game/ui/chat/smile_scr.h"

namespace holdout {

void RegisterChat(Registry& registry) { registry.Add<ChatBtScr, ChatHistoryScr, HeroTextChatScr, SmileScr>(); }

}  // namespace holdout
