#pragma once

// The small controls of the online menus and of a room's lobby.

#include "engine/core/component.h"

namespace holdout {

class InputField;
class Text;

/// The button that joins a room by its number. Child 0 is its label.
class ConnectPrivateBtScr final : public Component {
public:
    Handle<InputField> ServerNumberFieldObj;

    static void Describe(Description<ConnectPrivateBtScr>& d);

    void OnClick();

private:
    void Update() override;

    bool IsNumberComplete() const;
};

/// Shows in its child 0 how many players the room has; hidden when playing alone.
class PlayersNumberScript final : public Component {
private:
    void Start() override;

    void Refresh();
};

/// Chooses whether the next room that this player creates is for survival or a farm.
class GameModeScr final : public Component {
public:
    Handle<Text> GameModeTx;

    static void Describe(Description<GameModeScr>& d);

    void OnPressRight();
    void OnPressLeft() { OnPressRight(); }
    void Refresh();

private:
    void Start() override { Refresh(); }
};

/// Shows a hint for as long as its own object has no children.
class EmptyListHint final : public Component {
public:
    Handle<Object> Hint;

    static void Describe(Description<EmptyListHint>& d) { d.Field("Hint", &EmptyListHint::Hint); }

private:
    void LateUpdate() override { Hint->SetActive(Self().ChildCount() == 0); }
};

/// Hides its object when playing alone.
class OnlineOnly final : public Component {
private:
    void Start() override;
};

}  // namespace holdout
