#pragma once

#include <vector>

#include "engine/audio/voice.h"

namespace holdout {

/// One note as mono samples whose peak is 1. The voice's pitch is multiplied by `frequency`.
std::vector<float> RenderNote(const Voice& voice, float frequency, float seconds);

}  // namespace holdout
