#pragma once

#include <string>

namespace holdout {

class App;

/// Opens a page in the player's browser, or tells them that it cannot, so that no link seems to ignore its click.
void OpenLink(App& app, const std::string& address);

}  // namespace holdout
