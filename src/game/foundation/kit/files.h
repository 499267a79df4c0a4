#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace holdout {

class Content;

namespace UniScrs {

/// The bytes of the file of that name, whatever its extension, in data/resources; empty when there is none.
std::vector<uint8_t> LoadBinary(const Content& content, std::string_view filename);

/// Creates or replaces `data_folder`/Resources/`filename`.bytes.
/// Fails when the name would lead out of that folder, or the file cannot be written.
void SaveBinary(const std::string& data_folder, std::span<const uint8_t> bytes, const std::string& filename);

}  // namespace UniScrs
}  // namespace holdout
