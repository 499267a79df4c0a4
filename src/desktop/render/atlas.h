#pragma once

#include <functional>
#include <map>
#include <string>
#include <unordered_map>

#include "desktop/render/gl.h"
#include "engine/ui/box.h"
#include "engine/ui/pixels.h"
#include "engine/ui/sprite.h"

namespace holdout {

class Font;

/// Draws a model on a transparent square of `side` pixels. It leaves the framebuffer and viewport as they were.
using ThumbnailFn = std::function<Pixels(const Thumbnail&, int side)>;

/// One texture that holds every letter and icon in use. Each is made when it is first asked for.
class Atlas {
public:
    struct Entry {
        Box uv;
        Box area;  ///< A letter: in ems from the pen. An icon: from its centre, its longer side without outline
                   ///< being 1.
    };

    explicit Atlas(ThumbnailFn thumbnails);

    Entry Glyph(const Font& font, char32_t letter);
    /// An emoji, symbol or thumbnail with its outline, made sharp for a longer side of `pixels`.
    Entry Icon(const Font& font, const Sprite& sprite, Color ink, float pixels);
    /// The icon's width and height, the longer of them being 1; zero when it has nothing to show.
    Vec2 Proportions(const Font& font, const Sprite& sprite);

    /// Whether something did not fit. Everything handed out so far is wrong after the `Clear` that mends it.
    bool IsFull() const { return is_full_; }
    void Clear();

    const GlTexture& Texture() const { return texture_; }

private:
    struct IconSizes {
        Pixels original;
        int original_side = 0;
        std::map<int, Entry> by_side;
    };

    IconSizes& Load(const Font& font, const Sprite& sprite, int side);
    Box Store(const Pixels& picture);

    ThumbnailFn thumbnails_;
    GlTexture texture_;
    std::unordered_map<char32_t, Entry> glyphs_;
    std::unordered_map<std::string, IconSizes> icons_;

    // Pictures are put side by side on shelves, one shelf for each height.
    std::map<int, glm::ivec2> shelf_ends_;
    int free_row_ = 0;
    bool is_full_ = false;
};

}  // namespace holdout
