/*
 * Keeps one window in step with the form it is showing and hands what is typed to the manager. Its
 * tap handlers do nothing while the panel is settling, and those that change the form go through
 * `ShowForm`, which sets the texts and decides which fields and buttons are visible. The info line
 * is written after that, by the caller. `Initialize` has to come first, because showing the login
 * form already asks the manager whether guests are allowed.
 */
#include "game/services/auth_panel.h"

#include "engine/core/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/services/auth_manager.h"
#include "game/state/texts.h"

namespace holdout {

void AuthPanel::Describe(Description<AuthPanel>& d) {
    d.Field("titleText", &AuthPanel::titleText);
    d.Field("usernameInput", &AuthPanel::usernameInput);
    d.Field("emailInput", &AuthPanel::emailInput);
    d.Field("passwordInput", &AuthPanel::passwordInput);
    d.Field("mainActionButtonText", &AuthPanel::mainActionButtonText);
    d.Field("switchToRegisterButton", &AuthPanel::switchToRegisterButton);
    d.Field("forgotPasswordButton", &AuthPanel::forgotPasswordButton);
    d.Field("backToLoginButton", &AuthPanel::backToLoginButton);
    d.Field("guestLoginButton", &AuthPanel::guestLoginButton);
    d.Field("googleLoginButton", &AuthPanel::googleLoginButton);
    d.Field("infoText", &AuthPanel::infoText);
    d.Field("currentState", &AuthPanel::currentState);
    d.Method("OnMainAction", &AuthPanel::OnMainAction);
    d.Method("OnBackToLogin", &AuthPanel::OnBackToLogin);
    d.Method("OnSwitchToRegister", &AuthPanel::OnSwitchToRegister);
    d.Method("OnForgotPassword", &AuthPanel::OnForgotPassword);
    d.Method("OnGuestLogin", &AuthPanel::OnGuestLogin);
    d.Method("OnPlatformLogin", &AuthPanel::OnPlatformLogin);
    d.Method("OnClose", &AuthPanel::OnClose);
}

void AuthPanel::Initialize(AuthManager& manager) {
    manager_ = manager;
    OnBackToLogin();
}

void AuthPanel::ShowInfoMessage(std::string message, InfoTone tone) {
    // Indexed by the value of `InfoTone`: grey for Info, green for Success, red for Error. A tone
    // that is added or moved there needs the same change here.
    constexpr Color kColors[] = {{0.8F, 0.8F, 0.8F, 1}, {0, 1, 0, 1}, {1, 0.4F, 0.4F, 1}};
    infoText->Value = std::move(message);
    infoText->Color = kColors[static_cast<int>(tone)];
}

void AuthPanel::ReturnToLogin() {
    // Sooner than a player can see that the form has changed and tap it.
    constexpr float kSettleSeconds = 0.25F;
    // The form changes before the settling time is set, since `OnBackToLogin` refuses to act while
    // settling. With the two lines swapped, the old form would stay up.
    OnBackToLogin();
    settled_at_ = GetApp().Frame() + FramesIn(kSettleSeconds);
}

// Counted in frames. When `settled_at_` is 100, a tap in frame 99 is dropped and one in frame 100
// is taken.
bool AuthPanel::IsSettling() const { return GetApp().Frame() < settled_at_; }

void AuthPanel::OnBackToLogin() {
    if (IsSettling()) return;
    ShowForm(AuthPanelState::Login, TextId::LogIn, TextId::LogIn);
    infoText->Value.clear();
}

void AuthPanel::OnSwitchToRegister() {
    if (IsSettling()) return;
    ShowForm(AuthPanelState::Register, TextId::RegisterTitle, TextId::RegisterButton);
    // It explains, so the green of a success or the red of an error before it would say the wrong thing.
    ShowInfoMessage(Get<Texts>().GetText(TextId::RegistrationHint), InfoTone::Info);
}

void AuthPanel::OnForgotPassword() {
    if (IsSettling()) return;
    ShowForm(AuthPanelState::ForgotPassword, TextId::ResetTitle, TextId::ResetButton);
    ShowInfoMessage(Get<Texts>().GetText(TextId::ResetHint), InfoTone::Info);
}

void AuthPanel::ShowForm(AuthPanelState state, TextId title, TextId action) {
    // Counts a form that is put up again as well, so a player who left a form and came back to it
    // is noticed, which `currentState` alone would not show.
    ++forms_shown_;
    currentState = state;
    titleText->Value = Get<Texts>().GetText(title);
    mainActionButtonText->Value = Get<Texts>().GetText(action);

    const bool is_login = state == AuthPanelState::Login;
    for (const auto& field : {usernameInput, passwordInput})
        field->Self().SetActive(state != AuthPanelState::ForgotPassword);
    emailInput->Self().SetActive(!is_login);
    for (const auto& button : {switchToRegisterButton, forgotPasswordButton, googleLoginButton})
        button->Self().SetActive(is_login);
    // Asked afresh at each showing of the login form, so a change in what is allowed appears the
    // next time that form is put up.
    guestLoginButton->Self().SetActive(is_login && manager_->IsGuestLoginAllowed());
    backToLoginButton->Self().SetActive(!is_login);
}

void AuthPanel::OnMainAction() {
    if (IsSettling()) return;
    // Both fields are read whichever form is up. The reset form hides them and uses the email
    // alone.
    const Credentials typed{usernameInput->Value, passwordInput->Value};
    switch (currentState) {
        case AuthPanelState::Login:
            manager_->Run(manager_->LoginUser(typed));
            break;
        case AuthPanelState::Register:
            manager_->Run(manager_->RegisterUser(typed, emailInput->Value));
            break;
        case AuthPanelState::ForgotPassword:
            manager_->Run(manager_->RequestPasswordReset(emailInput->Value));
            break;
    }
}

void AuthPanel::OnGuestLogin() {
    if (!IsSettling()) manager_->HandleGuestLogin();
}

void AuthPanel::OnPlatformLogin() {
    if (!IsSettling()) manager_->Run(manager_->HandleGoogleLogin());
}

void AuthPanel::OnClose() {
    if (!IsSettling()) manager_->CloseAuthPanel();
}

}  // namespace holdout
