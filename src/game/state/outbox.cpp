/*
 * Drops a message outside a multiplayer room or when it yields no payload, and otherwise passes
 * its bytes to the network.
 */
#include "game/state/outbox.h"

#include "game/net/marvesk_network.h"
#include "game/state/match.h"

namespace holdout {

void Outbox::Post(int case_number, const AnyMessage& message, int player) const {
    // The header repeats the network's number, so a mismatch must stop the build.
    static_assert(kWholeRoom == MarveskNetwork::BroadcastTarget);
    if (!app_.Get<Match>().IsMultiplayer) return;
    const std::optional<Bytes> payload = message.Write(app_.Get<Log>());
    if (payload) app_.Get<MarveskNetwork>().SendMess(case_number, *payload, player);
}

}  // namespace holdout
