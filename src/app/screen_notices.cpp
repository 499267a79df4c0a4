#include "app/screen_notices.h"

#include "engine/core/app.h"

namespace holdout {

void ScreenNotices::Show(const std::string& text) { app_.Get<Log>().Info("Notice: {}", text); }

}  // namespace holdout
