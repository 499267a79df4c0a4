/*
 * Passes text between the engine and SDL's clipboard.
 */
#include "desktop/window/system_clipboard.h"

#include <SDL.h>

#include <memory>

namespace holdout {

std::string SystemClipboard::Text() const {
    // SDL allocates this text; it is freed after the copy is made.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SystemClipboard::SetText(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

}  // namespace holdout
