/*
 * Drives the game from one object that outlives scene changes. `Awake` registers the first
 * controller and discards later ones, `Start` sets up ads, rooms, the scene hook and the periodic
 * saves, and `Update` advances the collaborators in a fixed order every frame. The remaining
 * methods pass a request on to the collaborator in charge, so that callers need to know only the
 * `Controller` interface. Shared state lives in `Match` and `Progress` rather than here.
 */
#include "game/core/general_scr.h"

#include "engine/core/scenes.h"
#include "game/core/ad_rewards.h"
#include "game/core/farm_saves.h"
#include "game/core/hero_saves.h"
#include "game/core/match_end.h"
#include "game/core/match_rules.h"
#include "game/core/menu_scenes.h"
#include "game/core/offers.h"
#include "game/core/online/chat.h"
#include "game/core/online/room_lifecycle.h"
#include "game/core/online/roster.h"
#include "game/core/online/world_requests.h"
#include "game/core/room_rules.h"
#include "game/core/scene_hook.h"
#include "game/core/small_buttons.h"
#include "game/core/soundtrack.h"
#include "game/core/start_up.h"
#include "game/core/travel.h"
#include "game/core/zombie_player.h"
#include "game/net/marvesk_network.h"
#include "game/net/network_core.h"
#include "game/services/save_to_cloud.h"
#include "game/state/match.h"
#include "game/state/progress.h"
#include "game/world/weapons/weapon_tables.h"

namespace holdout {
namespace {

constexpr float kSavePeriod = 1;
constexpr float kPlayTimeSavePeriod = 60;
constexpr float kClearResourcesPeriod = 60;

template <class... Parts>
void AnswerFor(Description<GeneralScr>& d) {
    (d.AnswerFor([](GeneralScr& general) -> Parts& { return general.Get<Parts>(); }), ...);
}

}  // namespace

// The quoted names are what outside callers look up, so renaming a C++ member does not require
// changing its text, but changing the text breaks those callers.
void GeneralScr::Describe(Description<GeneralScr>& d) {
    d.Field("testLanguage", &GeneralScr::testLanguage);
    d.Field("IsNewMap", &GeneralScr::IsNewMap);
    d.Field("MaxTimer1", &GeneralScr::MaxTimer1);
    d.Method("TriggerCloudSave", &GeneralScr::TriggerCloudSave);
    d.Method("ClearResources", &GeneralScr::ClearResources);
    AnswerFor<Progress, Match, WeaponTables>(d);
    AnswerFor<Travel, RoomLifecycle, RoomRules, ZombiePlayer, Offers, AdRewards, SmallButtons>(d);
}

void GeneralScr::Awake() {
    // The title scene brings another controller along each time it loads.
    if (GetApp().Find<GeneralScr>() != nullptr) return Destroy(Self());
    // Registered under both types, so that `Get<GeneralScr>` and `Get<Controller>` reach this same
    // object. It must follow the check above, which would otherwise find this very object and
    // destroy it.
    GetApp().Provide<GeneralScr>(*this);
    GetApp().Provide<Controller>(*this);
    Get<Scenes>().KeepAcrossLoads(Self());
    Get<Texts>().testLanguage = testLanguage;
    // A duplicate has returned before this point, so the configuration values are handled by one
    // controller only.
    Require<NetworkCore>().OnConfigValues.Subscribe(*this, [this](const std::string& merch_shop, bool is_spam_off) {
        Get<Offers>().MerchShopUrl = merch_shop;
        Get<MenuScenes>().IsSpamOff = is_spam_off;
    });
}

void GeneralScr::Start() {
    // This only sets the consent check going; the calls below do not wait for the player's answer.
    Get<AdRewards>().AwaitConsent();
    Get<AdRewards>().BeginSession();
    Get<StartUp>().Run();
    Get<RoomLifecycle>().Start(*this);
    Get<Scenes>().OnLoaded.Subscribe(
        *this, [this](const std::string& scene, LoadMode) { Get<SceneHook>().OnSceneLoaded(scene); });
    // The first of these saves comes after a full second, not at once. Each collaborator decides
    // for itself whether there is anything to save, so the timers may run in any scene.
    Every(kSavePeriod, kSavePeriod, [this] { Get<MatchEnd>().BackUpGems(); });
    Every(kSavePeriod, kSavePeriod, [this] { Get<FarmSaves>().CountSecond(); });
    Every(kSavePeriod, kSavePeriod, [this] { Get<HeroSaves>().SavingHero(); });
    Every(kClearResourcesPeriod, kClearResourcesPeriod, [this] { ClearResources(); });
}

void GeneralScr::Update() {
    auto& match = Get<Match>();
    auto& progress = Get<Progress>();
    // Keeps a gem balance that has dropped below zero from lasting into this frame's work.
    progress.Almazes = std::max(progress.Almazes, 0);
    // Income gathered in `AddMoney` is booked once and the store emptied: 5 coins raise the money
    // by 5 now and by nothing in the next frame. Booking before the rules run lets them see the
    // new sum; what they add to the store waits a frame.
    match.Money += std::exchange(match.AddMoney, {});

    Get<RoomRules>().Update();
    if (match.InLevel()) Get<MatchRules>().Update();
    Get<Soundtrack>().Update();
    Get<MenuScenes>().Update();
    Get<AdRewards>().Update();

    // Refreshed after the rules, which therefore work with the count of the frame before. A game
    // played alone always counts one player.
    match.PlayersNumber = match.IsMultiplayer ? Get<MarveskNetwork>().PlayersNumber : 1;
    if (match.timeToNextSheep > 0) match.timeToNextSheep -= kFrameTime;
    CountPlayTime();
}

// Content is read once at the start and shared by every scene, so nothing ever falls out of use.
void GeneralScr::ClearResources() const {}

void GeneralScr::CountPlayTime() {
    auto& progress = Get<Progress>();
    progress.timePlayedCounter += kFrameTime;
    if (progress.timePlayedCounter < kPlayTimeSavePeriod) return;
    // Moves over all that was counted, not a flat 60, so a counter at 60.01 hands on the extra
    // hundredth as well. Storing once a minute avoids a write in every frame.
    progress.timePlayedInSeconds += std::exchange(progress.timePlayedCounter, 0.0F);
    progress.Store(&Progress::timePlayedInSeconds);
}

void GeneralScr::GoToLevel(const std::string& scene) { Get<Travel>().GoToLevel(scene); }

// `Require` looks for the saving component on the controller itself, unlike the collaborators,
// which `Get` finds by type.
void GeneralScr::TriggerCloudSave() { Require<SaveToCloud>().SaveGame(); }

void GeneralScr::BeZombie() { Get<ZombiePlayer>().BeZombie(); }

void GeneralScr::DefeatDefence() { Get<MatchRules>().DefeatDefence(); }

void GeneralScr::PlayerKick(int player) { Get<Roster>().PlayerKick(player); }

void GeneralScr::CreateTextChat(Object* speaker, const std::string& text, const std::string& nickname) {
    Get<Chat>().CreateTextChat(speaker, text, nickname);
}

void GeneralScr::CreateSmile(Object& speaker, Smile smile) { Get<Chat>().CreateSmile(speaker, smile); }

void GeneralScr::WriteToChat(const std::string& text) { Get<Chat>().WriteToChat(text); }

void GeneralScr::SendSystemMessage(TextId text) { Get<Chat>().SendSystemMessage(text); }

void GeneralScr::SendStatusRemoveBuild(const Object& building, int remover) {
    Get<WorldRequests>().SendStatusRemoveBuild(building, remover);
}

}  // namespace holdout
