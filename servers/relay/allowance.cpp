#include "servers/relay/allowance.h"

#include <algorithm>

namespace holdout {
namespace {

constexpr std::int64_t kSecondsSaved = 4;

}  // namespace

Allowance::Allowance(const RelayLimits& limits)
    : frames_{limits.frames_per_second, limits.frames_per_second * kSecondsSaved},
      bytes_{limits.bytes_per_second, limits.bytes_per_second * kSecondsSaved},
      room_operations_{limits.room_operations_per_second, limits.room_operations_per_second * kSecondsSaved} {}

bool Allowance::Spend(std::size_t bytes, bool is_room_operation) {
    const auto size = static_cast<std::int64_t>(bytes);
    if (frames_.left < 1 || bytes_.left < size || (is_room_operation && room_operations_.left < 1)) return false;
    --frames_.left;
    bytes_.left -= size;
    if (is_room_operation) --room_operations_.left;
    return true;
}

void Allowance::Renew() {
    for (Budget* budget : {&frames_, &bytes_, &room_operations_}) budget->Renew();
}

void Allowance::Budget::Renew() { left = std::min(left + per_second, per_second * kSecondsSaved); }

}  // namespace holdout
