/*
 * Portrays one model or template on a transparent background and reads the picture back.
 * DrawThumbnail fills a stage of its own, Arrange measures it along the camera's axes and sets
 * view and light to fit, and WorldDrawer::DrawAlone paints it into a multisampled target.
 * PrepareThumbnails goes the same way and throws the picture away.
 */
#include "desktop/render/studio.h"

#include "desktop/render/render_target.h"
#include "engine/data/content.h"
#include "engine/graphics/model_recipe.h"
#include "engine/graphics/model_ref.h"
#include "engine/graphics/part.h"
#include "engine/graphics/polyhedron.h"
#include "engine/ui/sprite.h"

namespace holdout {
namespace {

constexpr int kSamples = 4;
constexpr float kPitch = 20;
constexpr Vec3 kThreeQuarterView{0, -28, 0};

/// The box around everything on the stage, as seen with `rotation`.
Extent ExtentSeen(const Stage& stage, Quat rotation) {
    Extent extent;
    // Undoes the camera's turn, so that x and y of the box span the picture and z is its depth.
    const Mat4 to_view = PoseMatrix(Vec3(0), Inverse(rotation), Vec3(1));
    for (const Stage::Solid& solid : stage.solids) {
        for (const Primitive& primitive : solid.piece->primitives) {
            const Mat4 pose = to_view * solid.pose * primitive.pose;
            for (const Vec3& point : BuildPolyhedron(primitive.form).points) extent.Include(pose * Vec4(point, 1));
        }
    }
    return extent;
}

/// The subject is not turned: the camera and the light go round it.
Lighting Arrange(const Stage& stage, Vec3 turn, int side) {
    constexpr float kDistancePerWidth = 5;
    constexpr float kRoom = 1.08F;
    // Turning the camera by the inverse looks the same as turning the subject.
    const Quat rotation = Inverse(Euler(turn)) * Euler(kPitch, 180, 0);
    const Extent extent = ExtentSeen(stage, rotation);
    const Vec3 size = extent.Size();
    const float width = std::max(size.x, size.y) * kRoom;
    // Half the depth is added so that the front of the box, not its middle, is five widths away. A
    // size of 2 x 1 x 4 gives a width of 2.16 and a distance of 10.8 + 2 = 12.8.
    const float distance = width * kDistancePerWidth + size.z / 2;

    Lighting lighting;
    // The box's center is in the camera's axes, so the rotation brings the eye back into the
    // world. The opening spans exactly one width at the front of the box, and the near and far
    // planes enclose the whole of it.
    lighting.view = {.eye = rotation * (extent.Center() - kForward * distance),
                     .rotation = rotation,
                     .field_of_view = 2 * std::atan(0.5F / kDistancePerWidth) * kRadToDeg,
                     .near_distance = width,
                     .far_distance = 2 * distance,
                     .screen = Vec2(static_cast<float>(side))};
    // Given in the camera's axes, so the light falls on the picture from the same side whatever
    // the turn.
    lighting.to_sun = rotation * glm::normalize(Vec3(-0.5F, 0.6F, -0.75F));
    lighting.sunlight = {0.72F, 0.66F, 0.56F};
    lighting.floor_height = std::numeric_limits<float>::lowest();
    // The fog starts at the far plane, so none of it tints the subject.
    lighting.atmosphere = {
        .SkyColor = {0.42F, 0.46F, 0.56F}, .FogStart = 2 * distance, .FogEnd = 3 * distance, .Vignette = 0};
    return lighting;
}

ModelPtr ModelOrNone(const Content& content, const std::string& line) {
    try {
        return FindModel(content, line);
    } catch (const ModelError&) {
        // A name that yields no model leaves the stage empty, and so the picture.
        return nullptr;
    }
}

}  // namespace

Pixels DrawThumbnail(const Content& content, const Thumbnail& thumbnail, int side, WorldDrawer& drawer) {
    Stage stage;
    stage.Reset(content);
    const ModelPtr model = thumbnail.isTemplate ? nullptr : ModelOrNone(content, thumbnail.name);
    const Object* object = thumbnail.isTemplate ? content.FindTemplate(thumbnail.name) : nullptr;
    if (model) stage.AddModel(*model, Mat4(1), {}, Stage::Shade::None);
    if (object != nullptr) stage.AddTemplate(*object);
    // A figure's shadow is no part of its portrait.
    std::erase_if(stage.solids, [](const Stage::Solid& solid) { return solid.model->extent.Size().y == 0; });
    // Arrange needs a box with a size, so an empty stage must end here.
    if (stage.solids.empty()) return {};

    const FramebufferScope scope;
    const RenderTarget target(glm::ivec2(side), kSamples);
    target.Bind();
    drawer.DrawAlone(stage, Arrange(stage, thumbnail.turn.value_or(kThreeQuarterView), side));
    return target.Read();
}

void PrepareThumbnails(const Content& content, WorldDrawer& drawer) {
    // Of a portrait's usual size: the driver readies itself apart for sides that are not a power of two.
    constexpr int kSide = 192;
    for (const std::string& model : content.Names<ModelRecipe>()) {
        // Stops at the first model that gives a picture; those that give none are passed over.
        if (!DrawThumbnail(content, {model}, kSide, drawer).IsEmpty()) return;
    }
}

}  // namespace holdout
