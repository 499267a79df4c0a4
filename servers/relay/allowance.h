#pragma once

#include <cstddef>
#include <cstdint>

namespace holdout {

/// How much one connection may ask of the relay each second. The game at its busiest, a full room in a fight,
/// sends 47 frames, 43 KB and 5 room operations a second from one connection. The other eleven of a room, each at the
/// limit, send one member no more frames than a game takes, 100 a frame, at 17 frames a second.
struct RelayLimits {
    std::int64_t frames_per_second = 150;
    std::int64_t bytes_per_second = 256 << 10;
    /// Creating, joining, leaving and listing rooms, and changing one: each tells others, or builds a list.
    std::int64_t room_operations_per_second = 50;
};

/// What one connection may still send. Each second adds a second's worth, and what goes unused is kept for a burst
/// of a few seconds, such as a connection that stalled and then sends all it held back.
class Allowance {
public:
    explicit Allowance(const RelayLimits& limits);

    /// Takes a frame of that size out of what is left; false, taking nothing, when that is not enough.
    bool Spend(std::size_t bytes, bool is_room_operation);
    /// To be called every second.
    void Renew();

private:
    struct Budget {
        std::int64_t per_second = 0;
        std::int64_t left = 0;

        void Renew();
    };

    Budget frames_;
    Budget bytes_;
    Budget room_operations_;
};

}  // namespace holdout
