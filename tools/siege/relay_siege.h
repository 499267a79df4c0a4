#pragma once

namespace holdout {

/// One connection that joins and leaves a room as fast as it can, and what the room is like afterwards.
void BesiegeWithJoins();

}  // namespace holdout
