/*
 * Writes the wave texts of the match canvas. The component fills its own text and an optional
 * heading, while `AnnounceWave` works on a separate title object; both take the localised wave
 * name from `WaveName`.
 */
#include "game/world/waves/wave_tx_scr.h"

#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "game/foundation/uni_scrs.h"
#include "game/state/sounds.h"
#include "game/state/texts.h"

namespace holdout {
namespace {

std::string WaveName(const Texts& texts, int wave) { return texts.GetText(TextId::Wave) + " " + std::to_string(wave); }

}  // namespace

void WaveTxScr::Describe(Description<WaveTxScr>& d) {
    d.Field("SkipBt", &WaveTxScr::SkipBt);
    d.Field("Heading", &WaveTxScr::Heading);
}

void WaveTxScr::ShowWaveNumber(int wave) {
    if (Heading) Heading->Require<Text>().Value = WaveName(Get<Texts>(), wave);
}

void WaveTxScr::Show(std::string text) { Require<Text>().Value = std::move(text); }

void AnnounceWave(Object& title, int wave) {
    auto& animator = title.Require<Animator>();
    // The text is set before the animation starts, so the sweep does not begin with the previous
    // wave's number.
    title.Require<Text>().Value = WaveName(animator.Get<Texts>(), wave);
    animator.SetEnabled(true);
    UniScrs::PlayAnimU(animator, "WaveTitleAnim", false);
    animator.Get<Sounds>().PlaySound2(Sound::WaveStart, Overlap::Never);
}

}  // namespace holdout
