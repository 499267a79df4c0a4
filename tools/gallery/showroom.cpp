/*
 * Keeps a world in which a loaded scene, a copied template or a single model is shown, and places
 * a camera before it. Exhibit has to come first: it makes the camera and the label that the other
 * public steps use unchecked, adds a floor and a sun where there is no sun, and stops the rules
 * before any frame runs. Frame then measures the world through a Stage and has LookAt place the
 * camera, while a scene can be viewed through LookAt directly.
 */
#include "gallery/showroom.h"

#include "engine/core/scenes.h"
#include "engine/data/content.h"
#include "engine/graphics/ambience.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/ground.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/stage.h"
#include "engine/graphics/world_text.h"

namespace holdout {
namespace {

// In degrees, from the top edge of the picture to the bottom; Frame works with half of it.
constexpr float kPortraitFieldOfView = 24;

/// Leaves what shows and what animates; the rules would miss their match.
void StopRules(World& world, const Object* camera) {
    for (Component& component : world.All<Component>(Hidden::Include)) {
        const std::string& type = component.Type().Name();
        const bool shows = dynamic_cast<Drawable*>(&component) != nullptr || type == "Light" || type == "Animator";
        if (!shows && &component.Self() != camera) component.SetEnabled(false);
        if (type == "Canvas") component.Self().SetActive(false);
    }
}

}  // namespace

Showroom::Showroom(const Content& content) : app_(content, 0, [](LogLevel, std::string_view) {}) {}

void Showroom::SetUpFloor() {
    World& world = app_.GetWorld();
    world.Create("Floor").AddComponent<Ground>();
    Ambience::Of(world).Vignette = 0;
    Ambience::Of(world).FogStart = Ambience::Of(world).FogEnd = world.All<Ground>().First()->Size;
    Object& sun = world.Create("Sun");
    sun.SetRotation(Euler(41, 66, 0));
    auto& light = sun.AddComponent<Light>();
    light.type = LightType::Directional;
    light.color = Color::Hex(0xFFEBBF);
}

void Showroom::Exhibit(const std::string& name, int frames) {
    World& world = app_.GetWorld();
    if (exhibit_) world.Destroy(*exhibit_);
    if (app_.Get<Scenes>().Load(name)) {
        // Applied at once, so that the checks below already see the loaded scene.
        app_.Get<Scenes>().ApplyChanges();
    } else {
        exhibit_ = Create(name);
    }
    if (Light::Sun(world) == nullptr) SetUpFloor();
    if (!camera_) {
        camera_ = world.Create("Viewer");
        camera_->AddComponent<Camera>();
        label_ = world.Create("Label", camera_.Get());
        label_->AddComponent<WorldText>();
    }
    label_->Require<WorldText>().text = name;
    // Repeated for each exhibit, as a new one brings its own components, and done before the first
    // step.
    StopRules(world, camera_.Get());
    for (int frame = 0; frame < frames; ++frame) app_.Step();
}

Object& Showroom::Create(const std::string& name) {
    World& world = app_.GetWorld();
    if (const Object* original = app_.GetContent().FindTemplate(name)) {
        Object& copy = world.Instantiate(original, Vec3(0));
        copy.SetActive(true);
        return copy;
    }
    Object& object = world.Create(name);
    object.AddComponent<MeshRenderer>().SetModel(FindModel(app_.GetContent(), name));
    return object;
}

Extent Showroom::ExhibitExtent() {
    Stage stage;
    stage.Reset(app_.GetContent());
    stage.AddWorld(app_.GetWorld());
    Extent extent;
    for (const Stage::Solid& solid : stage.solids) {
        for (const Primitive& primitive : solid.piece->primitives) {
            // The box is centred on the primitive's origin; the primitive's own pose applies
            // first, then that of the solid.
            extent.Include({-primitive.form.size / 2.0F, primitive.form.size / 2.0F}, solid.pose * primitive.pose);
        }
    }
    for (const Stage::Glow& glow : stage.glows)
        extent.Include({Vec3(-glow.radius), Vec3(glow.radius)}, PoseMatrix(glow.position, kNoRotation, Vec3(0.5F)));
    for (const Stage::Sign& sign : stage.signs)
        extent.Include({Vec3(-sign.size), Vec3(sign.size)}, PoseMatrix(sign.position, kNoRotation, Vec3(0.5F)));
    return extent;
}

void Showroom::Frame(float pitch, float yaw) {
    constexpr float kLabelDistance = 10;
    const float opening = std::tan(kPortraitFieldOfView / 2 * kDegToRad);
    // Hidden while measuring, so that the label's own text does not enlarge the extent.
    label_->SetActive(false);
    if (exhibit_) {
        exhibit_->SetRotation(Euler(0, yaw, 0) * exhibit_->Rotation());
        // Hats, guns and sparks are built around their origin, and would be half buried.
        exhibit_->SetPosition(kUp * std::clamp(-ExhibitExtent().min.y, 0.0F, kLabelDistance));
    }
    const Extent extent = ExhibitExtent();
    // Measured again because the exhibit may have been lifted. Half the opening is 12 degrees,
    // with a tangent of about 0.213, so a diagonal of 10 gives 4.8 / 0.213, about 22.6. Small
    // exhibits are kept at least as far off as the label.
    LookAt(extent.Center(), pitch, std::max(kLabelDistance, glm::length(extent.Size()) * 0.48F / opening));
    camera_->Require<Camera>().FieldOfView = kPortraitFieldOfView;
    // LookAt has hidden the label, so it is shown again only after that call.
    label_->SetActive(true);
    // The label is a child of the camera: 10 ahead and 0.9 of the way from the centre of the
    // picture to its lower edge.
    label_->SetLocalPosition(Vec3(0, -0.9F * opening, 1) * kLabelDistance);
    label_->Require<WorldText>().size = opening * kLabelDistance / 9;
}

void Showroom::LookAt(Vec3 target, float pitch, float distance) {
    const Quat rotation = Euler(pitch, 0, 0);
    camera_->SetPose(target - rotation * kForward * distance, rotation);
    auto& camera = camera_->Require<Camera>();
    Atmosphere& atmosphere = Ambience::Of(app_.GetWorld());
    // Fog that would begin before the target is pushed back, and the far plane with it: with a
    // start of 50, a distance of 65 moves both to 195. A nearer view later does not bring them in
    // again.
    if (distance > atmosphere.FogStart) atmosphere.FogStart = atmosphere.FogEnd = camera.Far = 3 * distance;
    label_->SetActive(false);
}

void Showroom::TurnToNight() {
    World& world = app_.GetWorld();
    // Light stored in lightmaps would stay bright after the sun is put out.
    for (Drawable& drawable : world.All<Drawable>()) drawable.LightmapIndex = Drawable::kNoLightmap;
    Ambience::Of(world).SkyColor = {0, 0, 0};
    Light::Sun(world)->intensity = 0;
}

}  // namespace holdout
