#pragma once

#include "engine/core/component.h"

namespace holdout {

/// Keeps its text at the time played so far, as days, hours and minutes.
class TimePlayedScript final : public Component {
    void Start() override;
    void Show() const;
};

/// The link to the maker's other game, which pays a gift the first time.
class OpenQORScr final : public Component {
public:
    /// Promises the gift.
    Handle<Object> TextTx;

    static void Describe(Description<OpenQORScr>& d);

    void OnClick();

private:
    void Update() override;
};

/// Promises the gift of the community link until the controller has paid it.
class OpenTelegramScr final : public Component {
public:
    Handle<Object> TelegaTextObj;

    static void Describe(Description<OpenTelegramScr>& d) { d.Field("TelegaTextObj", &OpenTelegramScr::TelegaTextObj); }

private:
    void Update() override;
};

/// The switches for sound and music. Either mark may be left out.
class ToggleIsMusicScr final : public Component {
public:
    Handle<Object> soundOkObj;
    Handle<Object> musicOkObj;

    static void Describe(Description<ToggleIsMusicScr>& d);

    void ToggleSound();
    void ToggleMusic();

private:
    void Start() override { ShowMarks(); }
    void ShowMarks() const;
};

}  // namespace holdout
