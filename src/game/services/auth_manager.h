#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "game/services/auth_panel.h"
#include "game/services/saved_credentials.h"
#include "game/services/web_api.h"

namespace holdout {

/// The player's account on the game's web server, and the gate into online play that asks for one.
class AuthManager final : public Component {
public:
    /// The account id; empty without an account.
    std::string CustomAuthGameID;
    /// The account or the platform's sign-in may have changed.
    Event<> OnLoginStateChanged;

    static void Describe(Description<AuthManager>& d);

    bool HasAccount() const { return !CustomAuthGameID.empty(); }
    bool IsGuestLoginAllowed() const;
    /// Who the game server is told is playing: the account, else the platform's player, else nobody.
    std::string PlayerIdentity() const;

    /// Runs the action once the player is known or has chosen to be a guest. It does nothing while
    /// the login window is open.
    void ProceedWithAuthentication(std::function<void()> on_success);

    // What the login window asks for. Each reports on its info line.
    Routine LoginUser(Credentials credentials);
    Routine RegisterUser(Credentials credentials, std::string email);
    Routine RequestPasswordReset(std::string email);
    Routine HandleGoogleLogin();
    void HandleGuestLogin();
    void CloseAuthPanel();

    void ClearSavedCredentials();

private:
    void Start() override;
    void FetchRemoteConfig();

    Routine ResumeAccount();
    Routine AutoLogin(Credentials credentials);
    Routine AcceptLogin(AuthResponse response, Credentials credentials);
    Routine SignInAtStart();
    Routine LinkPlatformPlayer();
    Routine AdoptAccount(std::string id);

    Routine Gate();
    void ShowAuthPanel();
    void PassGate();
    Routine ReturnToLoginAfter(float seconds);
    /// The reply to a form; none, with the reason on the info line, when the exchange failed.
    std::optional<AuthResponse> ResponseTo(const HttpReply& reply);
    void ShowRefusal(const AuthResponse& response);
    void Tell(TextId text, InfoTone tone, const std::string& detail = {});

    Handle<AuthPanel> panel_;
    std::function<void()> on_success_;
    bool is_signing_in_ = false;
};

}  // namespace holdout
