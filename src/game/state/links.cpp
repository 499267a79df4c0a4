/*
 * Hands the address to the device's `LinkOpener`; only when that answers false is a text looked up
 * and shown as a notice.
 */
#include "game/state/links.h"

#include "engine/core/app.h"
#include "engine/device/link_opener.h"
#include "engine/device/notices.h"
#include "game/state/texts.h"

namespace holdout {

void OpenLink(App& app, const std::string& address) {
    constexpr TextId kNoPageText{1009};
    if (!app.Get<LinkOpener>().Open(address)) app.Get<Notices>().Show(app.Get<Texts>().GetText(kNoPageText));
}

}  // namespace holdout
