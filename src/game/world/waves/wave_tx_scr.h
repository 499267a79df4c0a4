#pragma once

#include <string>

#include "engine/core/component.h"

namespace holdout {

/// The wave label of the match canvas, beside its text: the seconds left of a break, or the zombies left of a wave.
class WaveTxScr final : public Component {
public:
    Handle<Object> SkipBt;
    Handle<Object> Heading;  ///< Names the running or the coming wave.

    void Show(std::string text);
    void ShowWaveNumber(int wave);

    static void Describe(Description<WaveTxScr>& d);
};

/// Sweeps "Wave N" across the screen on a title that has a text and an animator, and sounds the horn.
void AnnounceWave(Object& title, int wave);

}  // namespace holdout
