/*
 * Turns the bytes of a PNG or JPEG into premultiplied RGBA pixels by way of an SDL surface. The
 * result is empty when the file is neither, when loading or converting fails, or when a side is
 * too long.
 */
#include "desktop/http/sdl_picture_decoder.h"

#include <SDL_image.h>

#include <memory>

namespace holdout {
namespace {

constexpr int kLongestSide = 2048;

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

Surface Load(std::string_view file) {
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> source(
        SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
    SDL_Surface* loaded = nullptr;
    // The format checks put the read position back, so each loader starts at the beginning of the
    // file.
    if (source && IMG_isPNG(source.get()) != 0) loaded = IMG_LoadPNG_RW(source.get());
    if (source && loaded == nullptr && IMG_isJPG(source.get()) != 0) loaded = IMG_LoadJPG_RW(source.get());
    return {loaded, SDL_FreeSurface};
}

Rgba Premultiplied(Rgba pixel) {
    const auto scaled = [&pixel](std::uint8_t channel) {
        // A channel of 200 at alpha 128 becomes 200 * 128 / 255 = 100, rounded down. The product
        // is an int and cannot overflow.
        return static_cast<std::uint8_t>(channel * pixel.a / SDL_ALPHA_OPAQUE);
    };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

}  // namespace

std::optional<Pixels> SdlPictureDecoder::Decode(std::string_view file) const {
    const Surface loaded = Load(file);
    if (!loaded || loaded->w > kLongestSide || loaded->h > kLongestSide) return std::nullopt;
    const Surface plain(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!plain) return std::nullopt;

    Pixels pixels(plain->w, plain->h);
    const int pitch = plain->w * static_cast<int>(sizeof(Rgba));
    // A surface may pad its rows, while the target holds them back to back, so each side has its
    // own pitch.
    SDL_ConvertPixels(plain->w, plain->h, SDL_PIXELFORMAT_RGBA32, plain->pixels, plain->pitch, SDL_PIXELFORMAT_RGBA32,
                      pixels.data.data(), pitch);
    for (Rgba& pixel : pixels.data) pixel = Premultiplied(pixel);
    return pixels;
}

}  // namespace holdout
