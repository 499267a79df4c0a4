/*
 * Writes a picture to disk as a PNG through a temporary SDL surface, and turns a failure to make
 * or save it into an exception.
 */
#include "desktop/render/png.h"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>

#include "engine/ui/pixels.h"

namespace holdout {

void SavePng(const Pixels& pixels, const std::string& path) {
    constexpr int kBytes = sizeof(Rgba);
    // The surface borrows these pixels, so they are declared first and outlive it.
    std::vector<Rgba> rows = pixels.data;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), pixels.width, pixels.height, kBytes * 8, pixels.width * kBytes,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
}

}  // namespace holdout
