/*
 * Signs the player in and guards the way into multiplayer. Start restores the stored account id,
 * then runs a platform sign-in and, if there is an account, its resumption. A login that brings an
 * account id passes through AdoptAccount, which stores the id and loads the server's save, before
 * OnLoginStateChanged is raised. ProceedWithAuthentication keeps a callback that PassGate runs
 * once, either directly from Gate or after a choice in the login panel. These routines interleave
 * at their waits and share CustomAuthGameID, is_signing_in_ and panel_.
 */
#include "game/services/auth_manager.h"

#include "engine/device/preferences.h"
#include "engine/device/remote_config.h"
#include "engine/device/store_services.h"
#include "game/foundation/string_tools.h"
#include "game/foundation/uni_scrs.h"
#include "game/services/save_to_cloud.h"
#include "game/state/progress.h"
#include "game/state/texts.h"
#include "game/state/windows.h"

namespace holdout {
namespace {

constexpr std::string_view kAccountKey = "CustomAuthGameID";
/// Long enough to read that it worked.
constexpr float kSuccessShownSeconds = 1;

HttpRequest PostLogin(App& app, const Credentials& credentials) {
    return PostToWeb(app, "login.php", {{"username", credentials.username}, {"password", credentials.password}});
}

}  // namespace

void AuthManager::Describe(Description<AuthManager>& d) {
    d.Field("CustomAuthGameID", &AuthManager::CustomAuthGameID);
    d.Method("HandleGuestLogin", &AuthManager::HandleGuestLogin);
    d.Method("HandleGoogleLogin", &AuthManager::HandleGoogleLogin);
    d.Method("CloseAuthPanel", &AuthManager::CloseAuthPanel);
    d.Method("ClearSavedCredentials", &AuthManager::ClearSavedCredentials);
}

bool AuthManager::IsGuestLoginAllowed() const { return Get<RemoteConfig>().GetBool("GuestAllow", true); }

std::string AuthManager::PlayerIdentity() const {
    // The game's own account takes precedence over the platform's player. Gate reads an empty
    // result as nobody being signed in.
    return HasAccount() ? CustomAuthGameID : Get<GameServices>().PlayerId();
}

void AuthManager::Start() {
    if (Get<Http>().IsReachable()) FetchRemoteConfig();
    // Must come before the two routines: with an account present, SignInAtStart only raises the
    // event, and without one it links the platform player and adopts the id that the server
    // returns.
    CustomAuthGameID = Get<Preferences>().GetString(kAccountKey);
    Run(SignInAtStart());
    if (HasAccount()) Run(ResumeAccount());
}

void AuthManager::FetchRemoteConfig() {
    auto& config = Get<RemoteConfig>();
    // Both handlers are in place before Fetch is called, so no outcome can come too early for
    // them.
    config.FetchCompleted.Subscribe(
        *this, [this] { Get<Log>().Info("Remote Config: GuestAllow = {}", Spelled(IsGuestLoginAllowed())); });
    config.FetchFailed.Subscribe(*this, [this](const std::string& reason) {
        Get<Log>().Warning("Remote Config initialization failed: {}", reason);
    });
    config.Fetch();
}

// Finding the account again at the start.

Routine AuthManager::ResumeAccount() {
    // Stored credentials mean a fresh login, which may replace the id. With the id alone, the
    // account is used as it stands, and the save is loaded under LongerPlayed instead of the
    // Server precedence of a new login.
    if (const std::optional<Credentials> credentials = Get<SavedCredentials>().Load()) {
        Routine login = AutoLogin(*credentials);
        co_await login;
        co_return;
    }
    Get<Log>().Info("[ДИАГНОСТИКА] AuthManager: CustomAuthGameID уже был, вызываем событие.");
    OnLoginStateChanged.Raise();
    co_await Require<SaveToCloud>().LoadFromServer(Precedence::LongerPlayed);
}

// The credentials are taken by value because the coroutine uses them after its waits, when a
// caller's own object may be gone.
Routine AuthManager::AutoLogin(Credentials credentials) {
    const HttpRequest request = PostLogin(GetApp(), credentials);
    co_await Done(request);
    const std::optional<AuthResponse> response =
        request->Succeeded() ? AuthResponse::Parse(request->body) : std::nullopt;
    // Only a clear refusal by the server forgets the account. After a network failure or an
    // unreadable answer both id and credentials stay, so the next start can try again.
    if (response && !response->IsSuccess()) ClearSavedCredentials();
    if (!response || !response->IsSuccess()) co_return;
    Routine accept = AcceptLogin(*response, credentials);
    co_await accept;
    Get<Log>().Info("Auto-login successful.");
}

Routine AuthManager::SignInAtStart() {
    // Gate polls this flag, so it has to cover the whole wait and be cleared on failure as well as
    // success.
    is_signing_in_ = true;
    const Asked<> sign_in = Get<GameServices>().SignIn();
    co_await Done(sign_in);
    is_signing_in_ = false;
    auto& log = Get<Log>();
    if (!sign_in->Succeeded()) {
        log.Warning("[ДИАГНОСТИКА] AuthManager: Автовход в Google Play не удался: {}", sign_in->error);
        co_return;
    }
    log.Info("[ДИАГНОСТИКА] AuthManager: Успешный автовход в Google Play! ID: {}", Get<GameServices>().PlayerId());
    if (HasAccount()) {
        log.Info("[ДИАГНОСТИКА] AuthManager: CustomAuthGameID уже есть, но все равно вызываем событие.");
        OnLoginStateChanged.Raise();
    } else {
        co_await LinkPlatformPlayer();
    }
}

// Taking an account and losing it.

Routine AuthManager::AcceptLogin(AuthResponse response, Credentials credentials) {
    auto& progress = Get<Progress>();
    Get<Preferences>().SetString(kAccountKey, response.game_id);
    Get<SavedCredentials>().Store(credentials);
    progress.NickName = UniScrs::TruncateNickname(response.username);
    progress.Store(&Progress::NickName);
    Routine adopt = AdoptAccount(response.game_id);
    co_await adopt;
    // Raised last, once the id is set and the load from the server has been awaited, so that
    // listeners do not act on the previous account.
    OnLoginStateChanged.Raise();
}

Routine AuthManager::LinkPlatformPlayer() {
    const std::string player = Get<GameServices>().PlayerId();
    auto& log = Get<Log>();
    log.Info("[ДИАГНОСТИКА] AuthManager: Отправка Google ID на сервер: {}", player);
    Tell(TextId::LinkingPlatform, InfoTone::Info);
    const HttpRequest request =
        PostToWeb(GetApp(), "auth_google.php", {{"google_id", player}, {"nickname", Get<Progress>().NickName}});
    co_await Done(request);
    if (!request->Succeeded()) {
        log.Error("[ДИАГНОСТИКА] AuthManager: Ошибка сети при обращении к auth_google.php: {}", request->error);
        co_return;
    }
    log.Info("[ДИАГНОСТИКА] AuthManager: Получен ответ от auth_google.php: {}", request->body);
    const AuthResponse response = AuthResponse::Parse(request->body).value_or(AuthResponse());
    if (!response.IsSuccess()) {
        log.Error("[ДИАГНОСТИКА] AuthManager: Ошибка от auth_google.php: {}", response.message);
        co_return;
    }
    // Credentials of an earlier account would lead the next start back to that one.
    Get<SavedCredentials>().Clear();
    Routine adopt = AdoptAccount(response.game_id);
    co_await adopt;
    log.Info("[ДИАГНОСТИКА] AuthManager: ВЫЗОВ СОБЫТИЯ OnLoginStateChanged ПОСЛЕ ПОЛУЧЕНИЯ game_id!");
    OnLoginStateChanged.Raise();
    // No panel means that the link ran in the background, from Start or after HandleGoogleLogin
    // had already passed the gate. There is then no message to show and no gate to open.
    if (!panel_) co_return;
    Tell(TextId::PlatformLinked, InfoTone::Success);
    co_await Seconds(kSuccessShownSeconds);
    PassGate();
}

Routine AuthManager::AdoptAccount(std::string id) {
    CustomAuthGameID = std::move(id);
    Get<Preferences>().SetString(kAccountKey, CustomAuthGameID);
    // Saved before the wait, so the id is kept even if the game closes while the progress is
    // loading.
    Get<Preferences>().Save();
    co_await Require<SaveToCloud>().LoadFromServer(Precedence::Server);
}

void AuthManager::ClearSavedCredentials() {
    // Memory and storage are cleared together. Otherwise the old id would stay in use for this
    // session or return at the next start.
    CustomAuthGameID.clear();
    Get<SavedCredentials>().Clear();
    Get<Preferences>().DeleteKey(kAccountKey);
    Get<Preferences>().Save();
}

// The gate and its window.

void AuthManager::ProceedWithAuthentication(std::function<void()> on_success) {
    // An open panel keeps the callback it was opened for. While Gate is still waiting there is no
    // panel, so a further call replaces the callback.
    if (panel_) return;
    on_success_ = std::move(on_success);
    Run(Gate());
}

Routine AuthManager::Gate() {
    constexpr int kMostWaits = 26;
    constexpr float kWaitSeconds = 0.2F;
    // Waits at most 26 times 0.2 seconds, about 5.2 seconds, for the sign-in begun elsewhere.
    // After that the decision rests on whatever identity is known.
    for (int wait = 0; is_signing_in_ && wait < kMostWaits; ++wait) {
        Get<Log>().Info("AuthManager is waiting for Google auto-login...");
        co_await Seconds(kWaitSeconds);
    }
    if (PlayerIdentity().empty()) {
        ShowAuthPanel();
    } else {
        Get<Log>().Info("User is already logged in. Proceeding to multiplayer.");
        PassGate();
    }
}

void AuthManager::ShowAuthPanel() {
    // Two gates may have been waiting at once; this keeps the second from opening another window.
    if (panel_) return;
    if (Object* window = Get<Windows>().Open(Other::LoginWindow)) {
        panel_ = window->Require<AuthPanel>();
        panel_->Initialize(*this);
    }
}

void AuthManager::CloseAuthPanel() {
    if (panel_) Destroy(panel_->Self());
    panel_ = nullptr;
}

void AuthManager::PassGate() {
    // The panel goes first, because a callback that asked for authentication again would be turned
    // away while panel_ is set.
    CloseAuthPanel();
    // Two presses of a button may bring two answers, but the player goes online once.
    if (const auto action = std::exchange(on_success_, nullptr)) action();
}

void AuthManager::HandleGuestLogin() {
    Get<Log>().Info("Guest login initiated.");
    // No identity is created, so a guest who does not sign in meets the panel again at the next
    // gate.
    PassGate();
}

Routine AuthManager::HandleGoogleLogin() {
    if (Get<GameServices>().IsSignedIn()) {
        // Linking runs on its own here and the player goes ahead at once. In the branch below,
        // LinkPlatformPlayer is awaited and passes the gate itself.
        if (!HasAccount()) Run(LinkPlatformPlayer());
        PassGate();
        co_return;
    }
    is_signing_in_ = true;
    const Asked<> sign_in = Get<GameServices>().SignIn();
    co_await Done(sign_in);
    is_signing_in_ = false;
    if (sign_in->Succeeded()) {
        Get<Log>().Info("Google Play manual login successful!");
        co_await LinkPlatformPlayer();
    } else {
        // The panel stays open, so the player can try again or choose another way in.
        Get<Log>().Warning("Google Play manual login failed: {}", sign_in->error);
    }
}

// The three forms.

Routine AuthManager::LoginUser(Credentials credentials) {
    if (!credentials.IsComplete()) co_return Tell(TextId::EnterNameAndPassword, InfoTone::Error);
    Tell(TextId::LoggingIn, InfoTone::Info);
    const HttpRequest request = PostLogin(GetApp(), credentials);
    co_await Done(request);
    const std::optional<AuthResponse> response = ResponseTo(*request);
    if (!response) co_return;
    if (!response->IsSuccess()) co_return ShowRefusal(*response);

    Tell(TextId::LoggedIn, InfoTone::Success);
    // Credentials are stored only from here on, after the server has accepted them, so a mistyped
    // password never replaces saved ones.
    Routine accept = AcceptLogin(*response, credentials);
    co_await accept;
    co_await Seconds(kSuccessShownSeconds);
    PassGate();
}

Routine AuthManager::RegisterUser(Credentials credentials, std::string email) {
    constexpr float kShownSeconds = 3;
    if (!credentials.IsComplete() || email.empty()) co_return Tell(TextId::FillEveryField, InfoTone::Error);
    Tell(TextId::Registering, InfoTone::Info);
    const HttpRequest request =
        PostToWeb(GetApp(), "register.php",
                  {{"username", credentials.username}, {"email", email}, {"password", credentials.password}});
    co_await Done(request);
    const std::optional<AuthResponse> response = ResponseTo(*request);
    if (!response) co_return;
    if (!response->IsSuccess()) co_return Tell(TextId::ServerError, InfoTone::Error, " " + response->message);
    Tell(TextId::Registered, InfoTone::Success);
    // Registering does not log the player in: no id or credentials are stored, and the player
    // continues from the login form.
    co_await ReturnToLoginAfter(kShownSeconds);
}

Routine AuthManager::RequestPasswordReset(std::string email) {
    constexpr float kShownSeconds = 3.5F;
    if (!Contains(email, "@")) co_return Tell(TextId::EnterValidEmail, InfoTone::Error);
    Tell(TextId::SendingRequest, InfoTone::Info);
    const HttpRequest request = PostToWeb(GetApp(), "request_password_reset.php", {{"email", email}});
    co_await Done(request);
    const std::optional<AuthResponse> response = ResponseTo(*request);
    if (!response) co_return;
    // The text is the server's own message in both cases; only the tone tells success from
    // failure.
    Tell(TextId::None, response->IsSuccess() ? InfoTone::Success : InfoTone::Error, response->message);
    if (response->IsSuccess()) co_await ReturnToLoginAfter(kShownSeconds);
}

/// Only from the form that told of the success: a player who has gone to another form since has chosen it, and
/// changing it under the pointer would turn a tap meant for that form into a tap on the login form.
Routine AuthManager::ReturnToLoginAfter(float seconds) {
    // Holds on to this very panel, since panel_ may point to a new one after the wait. If
    // FormsShown was 2 and has become 3, the player has moved on and nothing happens.
    const Handle<AuthPanel> panel = panel_;
    const int form = panel ? panel->FormsShown() : 0;
    co_await Seconds(seconds);
    if (panel && panel->FormsShown() == form) panel->ReturnToLogin();
}

std::optional<AuthResponse> AuthManager::ResponseTo(const HttpReply& reply) {
    if (reply.Succeeded()) return AuthResponse::Parse(reply.body);
    Tell(TextId::NetworkError, InfoTone::Error, " " + reply.error);
    return std::nullopt;
}

void AuthManager::ShowRefusal(const AuthResponse& response) {
    // The server marks an unconfirmed address only by this wording, so the phrase must match its
    // reply. Any other message is shown as a general server error.
    if (Contains(response.message, "not verified")) {
        Tell(TextId::EmailNotVerified, InfoTone::Error, "\n" + Get<Texts>().GetText(TextId::CheckYourMail));
    } else {
        Tell(TextId::ServerError, InfoTone::Error, " " + response.message);
    }
}

void AuthManager::Tell(TextId text, InfoTone tone, const std::string& detail) {
    // Does nothing without a panel, so routines that also run in the background can call it
    // freely.
    if (panel_) panel_->ShowInfoMessage(Get<Texts>().GetText(text) + detail, tone);
}

}  // namespace holdout
