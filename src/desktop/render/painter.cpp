/*
 * Turns a DrawList into triangles and draws them over the current framebuffer. Build looks up the
 * paint of each quad as a Patch, cuts it to its clip box and appends six vertices to a run of the
 * same texture and kind; Submit uploads them all at once and draws the runs in order, so later
 * quads cover earlier ones. The atlas may fill up on the way, in which case Draw empties it and
 * builds again. Programs and photo textures are made when first needed.
 */
#include "desktop/render/painter.h"

#include <array>
#include <string>

#include "engine/ui/font.h"
#include "engine/ui/theme.h"

namespace holdout {
namespace {

// Places are in pixels from the top left, so y is flipped: on a screen 800 wide, x = 200 becomes
// -0.5. Colours are premultiplied before they are interpolated, as the blending in Submit expects.
// The flat outputs are the same at all corners of a quad.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec4 place;
layout(location = 1) in vec4 color;
layout(location = 2) in vec4 source;
layout(location = 3) in vec4 measures;
layout(location = 4) in vec4 border_color;
uniform vec2 screen;
out vec4 v_color;
out vec4 v_point;
flat out vec4 v_measures;
flat out vec4 v_border_color;

void main() {
    gl_Position = vec4((place.xy / screen * 2. - 1.) * vec2(1, -1), 0, 1);
    v_color = vec4(color.rgb * color.a, color.a);
    v_point = vec4(place.zw, source.xy);
    v_measures = measures;
    v_border_color = vec4(border_color.rgb * border_color.a, border_color.a);
})";

// One program for each kind of paint: a software rasteriser works through every branch of a shader at every pixel.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
in vec4 v_color;
in vec4 v_point;
flat in vec4 v_measures;
flat in vec4 v_border_color;
out vec4 result;

vec4 Rounded(vec2 point, vec2 half_size, float radius, float border, float blur, float sweep) {
    vec2 corner = abs(point) - half_size + radius;
    float outside = length(max(corner, 0.)) + min(max(corner.x, corner.y), 0.) - radius;
    vec4 rim = v_border_color * clamp(outside + border + .5, 0., min(border, 1.));
    vec4 color = (rim + v_color * (1. - rim.a)) * (1. - smoothstep(-blur, blur, outside));
#ifdef SWEPT
    color *= clamp((atan(-point.x, point.y) / 6.2832 + sweep - .5) * 6.2832 * length(point) + .5, 0., 1.);
#endif
    return color;
}

void main() {
#if defined(ROUNDED) || defined(SWEPT)
    result = Rounded(v_point.xy, v_point.zw, v_measures.x, v_measures.y, v_measures.z, v_measures.w);
#else
    vec4 texel = textureLod(picture, v_point.zw, 0.);
#ifdef GLYPH
    result = v_color * clamp((texel.a - .5) * v_measures.x + v_measures.y + .5, 0., 1.);
#else
    result = v_color * vec4(mix(vec3(dot(texel.rgb, vec3(.3, .55, .15))), texel.rgb, v_measures.x), texel.a);
#endif
#endif
})";

/// The kinds of paint. A rounded box that is only partly drawn is swept.
enum class Kind { Rounded, Glyph, Picture, Swept };
// Indexed by Kind, so the two lists must keep the same order. ProgramFor puts the entry ahead of
// the fragment shader.
constexpr std::array<std::string_view, 4> kKindDefines{"#define ROUNDED\n", "#define GLYPH\n", "#define PICTURE\n",
                                                       "#define SWEPT\n"};

constexpr float kCrispEdge = 0.7f;  // pixels of blur that merely smooth an edge
// How far a letter's gradient reaches above its baseline, as a part of the quad's height.
constexpr float kCapitalHeight = 0.71f;

glm::vec4 Channels(Color color) { return {color.r, color.g, color.b, color.a}; }

}  // namespace

/// A quad with its paint looked up. Its boxes are in pixels from the quad's centre.
struct Painter::Patch {
    Kind kind = Kind::Rounded;
    Box area{};
    Box gradient{};  ///< The colour runs from the top of this box to its bottom.
    Box source{};
    // The meaning depends on the kind: radius, border, blur and sweep for a box; steepness and
    // growth for a glyph; saturation for a picture.
    glm::vec4 measures{0};
    glm::vec4 border_color{0};
    // Zero stands for the atlas.
    GLuint own_texture = 0;
};

Painter::Painter(ThumbnailFn thumbnails) : atlas_(std::move(thumbnails)) {
    glBindVertexArray(layout_.Name());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.Name());
    // A Vertex is read as a plain row of vec4s, so its members must follow the order of the
    // locations in the vertex shader.
    for (GLuint i = 0; i < sizeof(Vertex) / sizeof(glm::vec4); ++i)
        VertexAttribute(i, 4, GL_FLOAT, sizeof(Vertex), i * sizeof(glm::vec4));
    glBindVertexArray(0);
}

void Painter::Draw(const DrawList& list, glm::ivec2 screen) {
    // A count of one means that the map's own key is the last owner, so the texture goes with it.
    std::erase_if(photos_, [](const auto& photo) { return photo.first.use_count() == 1; });
    Build(list);
    // Clearing makes every place looked up so far stale, so the whole list is built anew and not
    // just its rest. This is tried once, not repeated until it fits.
    if (atlas_.IsFull()) {
        atlas_.Clear();
        Build(list);
    }
    Submit(screen);
}

void Painter::Build(const DrawList& list) {
    vertices_.clear();
    batches_.clear();
    for (const Quad& quad : list.Quads()) {
        // What a scroll view hides need not be made at all.
        if (Box::Around(quad.centre, quad.size * 2.f).Within(quad.clip).IsEmpty()) continue;
        Add(quad, std::visit([&](const auto& paint) { return PatchOf(list, quad, paint); }, quad.paint));
    }
}

Painter::Patch Painter::PatchOf(const DrawList& /*list*/, const Quad& quad, const Quad::Rounded& box) {
    const Box area = Box::Around(Vec2(0), quad.size);
    const float blur = std::max(box.blur, kCrispEdge);
    // The shader fades from `blur` inside the edge to `blur` outside it, so the area grows by that
    // much or the outer half would be cut off. Both ends of the source are the same, which hands
    // the shader a constant half size: (50, 20) for a box of 100 by 40.
    return {.kind = box.sweep < 1 ? Kind::Swept : Kind::Rounded,
            .area = area.Grown(blur),
            .gradient = area,
            .source = {area.max, area.max},
            .measures = {box.radius, box.border, blur, box.sweep},
            .border_color = Channels(box.borderColor)};
}

Painter::Patch Painter::PatchOf(const DrawList& list, const Quad& quad, const Quad::Glyph& glyph) {
    const Atlas::Entry entry = atlas_.Glyph(list.GetFont(), glyph.letter);
    // The pen stands at the quad's lower left corner, as y points down: (-12, 12) for a quad of 24
    // by 24.
    const Vec2 pen = quad.size * Vec2(-0.5f, 0.5f);
    const float spread = quad.size.y * GlyphField::kSpread / GlyphField::kEm;
    // The field's alpha of 0 to 1 covers twice the spread, so the first measure turns it into
    // pixels from the outline. With a spread of 4, an alpha of 0.75 is 2 pixels inside. The cap on
    // growth, here 3.1, leaves an alpha of 0 at -4 + 3.1 + 0.5 = -0.4, so the empty part of the
    // quad stays empty.
    return {.kind = Kind::Glyph,
            .area = {pen + entry.area.min * quad.size, pen + entry.area.max * quad.size},
            .gradient = {pen - Vec2(0, kCapitalHeight * quad.size.y), pen},
            .source = entry.uv,
            .measures = {2 * spread, std::min(glyph.grow, spread * 0.9f - 0.5f), 0, 0}};
}

Painter::Patch Painter::PatchOf(const DrawList& list, const Quad& quad, const Quad::Picture& picture) {
    const auto* photo = picture.sprite.As<Sprite::Photo>();
    const Vec2 proportions =
        photo ? Vec2((*photo)->width, (*photo)->height) : atlas_.Proportions(list.GetFont(), picture.sprite);
    // A picture without a size has nothing to show, and the division below needs both sides.
    if (proportions.x == 0 || proportions.y == 0) return {};
    const Vec2 room = quad.size / proportions;
    // Covering takes the larger ratio and cuts off the excess; fitting takes the smaller. A 200 by
    // 100 picture that covers 50 by 50 is scaled by 0.5 to 100 by 50.
    const float scale = picture.covers ? std::max(room.x, room.y) : std::min(room.x, room.y);
    const Box area = Box::Around(Vec2(0), quad.size);
    Patch patch{.kind = Kind::Picture, .gradient = area, .measures = {picture.saturation, 0, 0, 0}};
    if (photo) {
        patch.area = Box::Around(Vec2(0), proportions * scale).Within(area);
        // The part that is left, taken from the middle: in that example (0.5, 1) of the picture,
        // so x runs from 0.25 to 0.75.
        patch.source = Box::Around(Vec2(0.5f), patch.area.Size() / (proportions * scale));
        patch.own_texture = TextureOf(*photo);
    } else {
        const Atlas::Entry entry = atlas_.Icon(list.GetFont(), picture.sprite, list.GetTheme().Ink, scale);
        // The entry's box is in the units of the picture's proportions, so the same scale brings
        // it to pixels.
        patch.area = {entry.area.min * scale, entry.area.max * scale};
        patch.source = entry.uv;
    }
    return patch;
}

GLuint Painter::TextureOf(const Sprite::Photo& photo) {
    // A texture is created only for a photo that is not in the map yet. The key shares ownership,
    // so the photo lives at least until Draw drops it.
    const auto [known, is_new] = photos_.try_emplace(photo);
    if (is_new) {
        AllocateTexture(known->second, GL_RGBA8, {photo->width, photo->height});
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, photo->width, photo->height, GL_RGBA, GL_UNSIGNED_BYTE,
                        photo->data.data());
    }
    return known->second.Name();
}

void Painter::Add(const Quad& quad, const Patch& patch) {
    constexpr std::array<Vec2, 6> kCorners{{{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}}};
    // The patch is measured from the quad's centre, so the clip box is moved there before the two
    // are compared.
    const Box shown = patch.area.Within(quad.clip.Moved(-quad.centre));
    if (shown.IsEmpty()) return;

    const GLuint texture = patch.own_texture != 0 ? patch.own_texture : atlas_.Texture().Name();
    const int kind = static_cast<int>(patch.kind);
    // Only the latest batch may be extended. Joining an earlier one would save a draw but change
    // what covers what.
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().kind != kind)
        batches_.push_back({texture, kind, static_cast<GLint>(vertices_.size())});
    batches_.back().count += kCorners.size();

    // As y points down, a positive angle turns clockwise on the screen.
    const glm::mat2 turn(std::cos(quad.angle), std::sin(quad.angle), -std::sin(quad.angle), std::cos(quad.angle));
    for (const Vec2& corner : kCorners) {
        const Vec2 point = glm::mix(shown.min, shown.max, corner);
        // Worked out from the clipped point, so clipping cuts the picture instead of squeezing it:
        // a quarter of the way into the area is a quarter of the way into the source.
        const Vec2 source = glm::mix(patch.source.min, patch.source.max, (point - patch.area.min) / patch.area.Size());
        // From 0 at the gradient's top to 1 at its bottom, and slightly beyond in the blurred rim
        // of a box.
        const float depth = (point.y - patch.gradient.min.y) / patch.gradient.Size().y;
        // The point goes along unturned as well, so the shader can measure a box along its own
        // sides.
        vertices_.push_back({{quad.centre + turn * point, point},
                             glm::mix(Channels(quad.color.top), Channels(quad.color.bottom), depth),
                             {source, 0, 0},
                             patch.measures,
                             patch.border_color});
    }
}

const GlProgram& Painter::ProgramFor(int kind) {
    std::optional<GlProgram>& program = programs_.at(static_cast<size_t>(kind));
    // Compiled when the first batch of its kind is drawn. A GlProgram cannot be copied or moved,
    // so it is built in place.
    if (!program)
        program.emplace(kVertexShader,
                        std::string(kKindDefines.at(static_cast<size_t>(kind))) + std::string(kFragmentShader));
    return *program;
}

void Painter::Submit(glm::ivec2 screen) {
    glViewport(0, 0, screen.x, screen.y);
    // The order of the list alone decides what is on top, so depth must not interfere.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The shaders give premultiplied colours, so the source is added as it is.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The sampler is never set and so reads unit 0, which has to be active when the textures are
    // bound.
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(layout_.Name());
    Upload(buffer_, GL_ARRAY_BUFFER, vertices_, GL_STREAM_DRAW);
    std::optional<int> kind_in_use;
    for (const Batch& batch : batches_) {
        // Neighbouring batches that differ only in texture share the program. The screen size is
        // set at each switch because a program keeps the value from its last use, which may be for
        // another size.
        if (kind_in_use != batch.kind) {
            const GlProgram& program = ProgramFor(batch.kind);
            program.Use();
            program.Set("screen", Vec2(screen));
            kind_in_use = batch.kind;
        }
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

}  // namespace holdout
