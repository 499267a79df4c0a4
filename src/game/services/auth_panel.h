#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "game/state/index/text_id.h"

namespace holdout {

class AuthManager;
class Button;
class InputField;
class Text;

enum class AuthPanelState { Login, Register, ForgotPassword };

/// The colour of the login window's info line.
enum class InfoTone { Info, Success, Error };

/// The login window: three forms in one, and two ways past them. `AuthManager` does the work.
class AuthPanel final : public Component {
public:
    Handle<Text> titleText;
    Handle<InputField> usernameInput;
    Handle<InputField> emailInput;
    Handle<InputField> passwordInput;
    Handle<Text> mainActionButtonText;
    Handle<Button> switchToRegisterButton;
    Handle<Button> forgotPasswordButton;
    Handle<Button> backToLoginButton;
    Handle<Button> guestLoginButton;
    Handle<Button> googleLoginButton;
    Handle<Text> infoText;
    AuthPanelState currentState = AuthPanelState::Login;

    static void Describe(Description<AuthPanel>& d);

    void Initialize(AuthManager& manager);
    /// How many times a form has been put up, so that what waits to change the form can tell whether the player has.
    int FormsShown() const { return forms_shown_; }
    void ShowInfoMessage(std::string message, InfoTone tone);

    /// Back to the login form by itself, after a success. A tap meant for the form it leaves is not taken by the one
    /// that comes in its place.
    void ReturnToLogin();

    // What was typed stays when the form changes.
    void OnBackToLogin();
    void OnSwitchToRegister();
    void OnForgotPassword();

private:
    void OnMainAction();
    void OnGuestLogin();
    void OnPlatformLogin();
    void OnClose();
    void ShowForm(AuthPanelState state, TextId title, TextId action);
    bool IsSettling() const;

    Handle<AuthManager> manager_;
    int forms_shown_ = 0;
    int64_t settled_at_ = 0;
};

}  // namespace holdout
