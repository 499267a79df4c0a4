#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/state/index/smile.h"

namespace holdout {

class InputField;

/// The chat button. In a match its child 0 is the panel with the field and the smiles; in the lobby it has
/// no children, only shows and hides the field, and speaks under the player's nickname.
class ChatBtScr final : public Component {
public:
    Handle<InputField> ChatField;

    static void Describe(Description<ChatBtScr>& d);

    void Click();
    void OnEnterText();
    /// Shows the smile over the player's hero or zombie.
    void ClickSmile(Smile smile);
    /// Puts the smile into the history instead, and leaves the panel open.
    void SendSmileToChat(Smile smile);

private:
    void Start() override;

    bool IsInLobby() const { return Self().ChildCount() == 0; }
    Object* Speaker() const;
    std::string InOwnColour(const std::string& line) const;
    void Say(const std::string& line);
    void SetOpen(bool is_open);
};

}  // namespace holdout
