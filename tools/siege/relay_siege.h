#pragma once

namespace holdout {

/// An outsider that joins and leaves the room as fast as it can, and a member that broadcasts, while a guest talks
/// to the host.
void BesiegeWithRoomFloods();
/// A member that broadcasts the largest messages to members that never read, and the relay's memory.
void BesiegeWithDeafMembers();
/// Connections that ask for the room list and never read it, and the relay's memory.
void BesiegeWithUnreadLists();
/// A thousand connections from one address, under the usual limit of open files, and a newcomer from another.
void BesiegeWithACrowd();

}  // namespace holdout
