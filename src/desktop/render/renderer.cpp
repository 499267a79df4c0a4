/*
 * Draws a frame in a fixed order: the world first, then one flat list holding the world's signs
 * followed by the interface. Passes keeps what lasts between frames, including the stage and an
 * off-screen target for when the bound framebuffer will not do. Everything ends up in the
 * framebuffer that was bound at the start, which lets Capture reuse the same path for a picture in
 * memory.
 */
#include "desktop/render/renderer.h"

#include "desktop/render/painter.h"
#include "desktop/render/render_target.h"
#include "desktop/render/studio.h"
#include "engine/graphics/camera.h"
#include "engine/ui/interface.h"

namespace holdout {
namespace {

struct Budget {
    int samples;
    bool shadow_map;
    float shadow_reach;  ///< How far outside the view a thing may stand and still throw its shadow into it.
    size_t lamps;
};

constexpr Budget kRichBudget{.samples = 4, .shadow_map = true, .shadow_reach = 24, .lamps = Shaders::kMostLamps};
constexpr Budget kCheapBudget{.samples = 0, .shadow_map = false, .shadow_reach = 0, .lamps = 8};

GLint Integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

void AddSigns(const Stage& stage, const View& view, DrawList& list) {
    for (const Stage::Sign& sign : stage.signs) {
        const Vec3 point = view.ToScreen(sign.position);
        // A sign behind the camera or nearer than the near plane has no usable place on the
        // screen.
        if (point.z < view.near_distance) continue;
        const float size = sign.size * view.PixelsPerUnit(point.z);
        if (sign.sprite != nullptr) {
            list.AddSprite(*sign.sprite, Vec2(point), Vec2(size), sign.degrees, sign.color);
        } else {
            list.AddText(sign.text, Vec2(point), size, sign.color);
        }
    }
}

}  // namespace

class Renderer::Passes {
public:
    explicit Passes(Budget budget) : budget_(budget) {}

    void Draw(App& app, glm::ivec2 size) {
        // Set before painting, because the painter's thumbnail callback is given no content and
        // reads it from here.
        content_ = &app.GetContent();
        auto& interface = app.Get<Interface>();
        DrawList flat = interface.NewDrawList();
        if (const Camera* camera = Camera::Main(app.GetWorld())) {
            const View view = camera->ViewOn(Vec2(size));
            DrawWorld(app, view);
            AddSigns(stage_, view, flat);
        } else {
            // With no camera nothing else would cover the previous frame.
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        interface.Draw(flat);
        painter_.Draw(flat, size);
    }

    Pixels Portray(const Content& content, const Thumbnail& thumbnail, int side) {
        return DrawThumbnail(content, thumbnail, side, world_);
    }

    bool WarmUp(const Content& content) {
        switch (warmed_++) {
            case 0:
                PrepareThumbnails(content, world_);
                return true;
            case 1:
                world_.PrepareGround();
                return true;
            default:
                // The increment has already made this 3; going back to 2 keeps later calls in this
                // branch and the counter from growing.
                warmed_ = 2;
                return false;
        }
    }

private:
    void DrawWorld(App& app, const View& view) {
        constexpr int kEnoughDepthBits = 24;
        stage_.Reset(app.GetContent(), view, budget_.shadow_reach);
        stage_.AddWorld(app.GetWorld());
        const glm::ivec2 size(view.screen);
        // Must be asked before the target is bound, or the picture would be copied onto itself.
        const auto destination = static_cast<GLuint>(Integer(GL_DRAW_FRAMEBUFFER_BINDING));
        // Drawing straight to the destination needs a budget without samples and enough depth bits
        // there. A cheap Capture qualifies with its 24-bit buffer; a window with 16 bits goes
        // through the target.
        const bool direct = budget_.samples == 0 && Integer(GL_DEPTH_BITS) >= kEnoughDepthBits;
        if (!direct && (!target_ || target_->Size() != size)) target_.emplace(size, budget_.samples);
        if (!direct) target_->Bind();
        glViewport(0, 0, size.x, size.y);
        world_.DrawWorld(app, stage_, Lighting::Of(app.GetWorld(), view, stage_, budget_.lamps), budget_.shadow_map);
        // This also binds the destination again, where the flat list is painted next.
        if (!direct) target_->CopyTo(destination);
    }

    Budget budget_;
    const Content* content_ = nullptr;
    Stage stage_;
    WorldDrawer world_;
    std::optional<RenderTarget> target_;
    int warmed_ = 0;  ///< The pieces of warming up that are done.
    // The callback holds `this`, so a Passes must stay at one address; Renderer keeps it behind a
    // pointer.
    Painter painter_{[this](const Thumbnail& thumbnail, int side) { return Portray(*content_, thumbnail, side); }};
};

Renderer::Renderer(Quality quality)
    : passes_(std::make_unique<Passes>(quality == Quality::Rich ? kRichBudget : kCheapBudget)) {}

// Defined here because the pointer can only delete Passes where its definition is known.
Renderer::~Renderer() = default;

Quality Renderer::BestQuality() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    for (const std::string_view software : {"llvmpipe", "softpipe", "SwiftShader", "Software"}) {
        if (name.find(software) != std::string_view::npos) return Quality::Cheap;
    }
    return Quality::Rich;
}

void Renderer::Draw(App& app, int width, int height) {
    if (width > 0 && height > 0) passes_->Draw(app, {width, height});
}

bool Renderer::WarmUp(const Content& content) { return passes_->WarmUp(content); }

Pixels Renderer::Capture(App& app, int width, int height) {
    const FramebufferScope scope;
    // No samples are needed here: with the rich budget DrawWorld smooths the world in its own
    // target and copies the result in.
    const RenderTarget target({width, height}, 0);
    target.Bind();
    Draw(app, width, height);
    return target.Read();
}

Pixels Renderer::Portray(const Content& content, const Thumbnail& thumbnail, int side) {
    return passes_->Portray(content, thumbnail, side);
}

}  // namespace holdout
