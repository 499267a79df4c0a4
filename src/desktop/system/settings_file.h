#pragma once

#include <string>
#include <string_view>

#include "engine/device/settings.h"

namespace holdout {

/// Takes one "key=value". Fails on an unknown key or a value that does not fit it.
void ApplySetting(Settings& settings, std::string_view assignment);

/// Takes every line but blank ones and those that begin with '#'. A failure names `file` and the line.
void ApplySettingsFile(Settings& settings, const std::string& text, const std::string& file);

/// Every setting but the secret one, a line each, with `prefix` in front.
std::string FormatSettings(const Settings& settings, std::string_view prefix = {});

}  // namespace holdout
