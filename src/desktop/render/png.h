#pragma once

#include <string>

namespace holdout {

struct Pixels;

/// Throws when the file cannot be written.
void SavePng(const Pixels& pixels, const std::string& path);

}  // namespace holdout
