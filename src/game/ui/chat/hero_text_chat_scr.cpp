/*
 * Keeps one fading line of chat above its speaker, and drops it when its time is up, when the
 * speaker is gone or when a later line replaces it.
 */
#include "game/ui/chat/hero_text_chat_scr.h"

#include "engine/graphics/world_text.h"

namespace holdout {
namespace {

constexpr Vec3 kOverTheHead{0, 14.5F, -2.5F};
constexpr float kLifetime = 7;
// Over the 7 seconds this takes off 0.84, so text that starts opaque still has 0.16 left when it
// is destroyed.
constexpr float kFadePerSecond = 0.12F;

}  // namespace

void HeroTextChatScr::Describe(Description<HeroTextChatScr>& d) {
    d.Field("ParentObj", &HeroTextChatScr::ParentObj);
    d.Field("Text", &HeroTextChatScr::Text);
}

void HeroTextChatScr::Start() {
    DestroyAfter(kLifetime);
    for (HeroTextChatScr& other : All<HeroTextChatScr>()) {
        // Comparing ids spares this line itself, and of two lines started together only the one
        // with the higher id stays.
        if (other.Id() < Id() && other.ParentObj == ParentObj) Destroy(other.Self());
    }
    Self().Child(0).Require<WorldText>().text = Text;
}

void HeroTextChatScr::LateUpdate() {
    if (!ParentObj) return Destroy(Self());
    Self().SetPosition(ParentObj->Position() + kOverTheHead);
    float& opacity = Self().Child(0).Require<WorldText>().color.a;
    opacity = std::max(opacity - kFadePerSecond * kFrameTime, 0.0F);
}

}  // namespace holdout
