/*
 * Builds small games from YAML text and checks what they would draw, without drawing it. Model
 * lines are either looked up directly or reached through templates, whose objects live in the
 * App's world; Look then gathers that world into a Stage of solids and glows, which the tests
 * inspect. Content comes first in this chain: the App, the world's objects and the materials all
 * refer to what it loaded.
 */
#include <gmock/gmock.h>

#include "engine/data/content.h"
#include "engine/data/registry.h"
#include "engine/graphics/ground.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/stage.h"
#include "engine/register.h"

namespace holdout {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr std::string_view kModels = R"(
Palette: {colors: {wood: "804020"}}
Hat: {colors: {felt: FF0000}, parts: [cone 1 felt]}
Post: [slab 1 wood]
TallPost: {base: Post, extra: [slab 1 at 0 1 0 wood*.5]}
Loop: [Loop]
Figure:
  colors: {hat: Hat}
  parts:
    - bone Chest at 0 3 0:
        - bone Arm at 2 1 0 mirror: [slab 1 at 1 0 0]
        - hat at 0 3 0
)";

/// A game of nothing but the given templates.
struct Workshop {
    // The default template is an empty one, for tests that need just the models.
    explicit Workshop(std::string templates = "Nothing: {}")
        : content(EngineRegistry(), {{"materials/all.yaml", "Red: {Color: FF0000}"},
                                     {"models/all.yaml", std::string(kModels)},
                                     {"templates/all.yaml", std::move(templates)}}) {}

    static Registry EngineRegistry() {
        Registry registry;
        RegisterGraphics(registry);
        return registry;
    }

    Object& Create(std::string_view name) { return app.GetWorld().Instantiate(content.FindTemplate(name)); }

    // Returns the one stage member, gathered afresh, so a later call changes what an earlier
    // reference shows. Step does not refresh it; call this again after stepping.
    const Stage& Look(const std::optional<View>& view = std::nullopt) {
        stage.Reset(content, view);
        stage.AddWorld(app.GetWorld());
        return stage;
    }

    void Step(int frames) {
        while (frames-- > 0) app.Step();
    }

    Content content;
    // Built from content, so it must stay declared after it: members are initialised in order of
    // declaration and destroyed in reverse.
    App app{content, 1, {}};
    Stage stage;
};

// The conversion lets a Vec4, such as the translation column of a matrix, be compared too; its w
// is dropped.
MATCHER_P(IsAt, expected, "") { return glm::distance(Vec3(arg), expected) < 0.01F; }

TEST(Models, EveryShapeIsClosedAndLooksOutwardEvenWhenMirrored) {
    const Workshop workshop;
    for (const std::string shape :
         {"box", "box taper .5", "slab", "cyl", "cone", "ball", "rock", "dome", "gem", "wedge", "hoop"}) {
        // Standing at x 5, the shape and its mirror image lie apart. Mirroring reverses the
        // winding of triangles, so an image whose indices were not turned round would fail the
        // checks below.
        const ModelPtr model = FindModel(workshop.content, shape + " at 5 1 0 turn 20 30 0 mirror");
        for (const Primitive& primitive : model->pieces.at(0).primitives) {
            const Mesh mesh = BuildMesh(std::span(&primitive, 1));
            float volume = 0;
            Vec3 leak(0);
            for (size_t i = 0; i < mesh.indices.size(); i += 3) {
                const MeshVertex& last = mesh.vertices[mesh.indices[i + 2]];
                const Vec3 first = mesh.vertices[mesh.indices[i]].position;
                // The cross product is twice the triangle's area, pointing to the side from which
                // its corners run in order.
                const Vec3 area =
                    glm::cross(mesh.vertices[mesh.indices[i + 1]].position - first, last.position - first);
                const Vec3 normal(last.normal_and_glow[0], last.normal_and_glow[1], last.normal_and_glow[2]);
                ASSERT_LT(AngleBetween(area, normal), 15) << shape;
                // Summed over a closed mesh, this is six times its volume, and positive when the
                // triangles face outward. The area vectors of a closed mesh cancel out, so a
                // missing triangle shows up in leak.
                volume += glm::dot(first, area);
                leak += area;
            }
            EXPECT_GT(volume, 0) << shape;
            EXPECT_THAT(leak, IsAt(Vec3(0))) << shape;
        }
    }
}

TEST(Models, WhoeverUsesAModelDecidesItsColours) {
    const Workshop workshop;
    const auto last_color = [&](std::string_view line) {
        return FindModel(workshop.content, line)->pieces.back().primitives.back().color;
    };
    EXPECT_EQ(last_color("Figure"), Color::Hex(0xFF0000));
    // The felt given to Figure reaches the Hat inside it, though Figure names no such colour
    // itself.
    EXPECT_EQ(last_color("Figure felt=123456"), Color::Hex(0x123456));
    EXPECT_EQ(last_color("Figure hat=Post"), Color::Hex(0x804020));
    // Without a hat the arms' slabs remain, and they name no colour.
    EXPECT_EQ(last_color("Figure hat=none"), Color());
    EXPECT_EQ(last_color("slab 2 123456"), Color::Hex(0x123456));
    // The halving applies twice: 804020 becomes 402010 for the whole model, and the extra slab's
    // own wood*.5 makes that 201008.
    EXPECT_EQ(last_color("TallPost wood=wood*.5"), Color::Hex(0x201008));
    // Two slabs, one from Post and one extra, times 3 in the ring, 2 repeats and 2 sides make 24.
    EXPECT_EQ(FindModel(workshop.content, "TallPost ring 3 repeat 2 1 0 0 mirror")->pieces.at(0).primitives.size(),
              24U);
}

TEST(Models, MistakesNameTheirLine) {
    for (const auto& [line, problem] :
         std::initializer_list<std::pair<std::string, std::string>>{{"box 1 2", "a number is missing"},
                                                                    {"box 1 at 1 2 3 4", "\"4\" is not expected"},
                                                                    {"box 1 ring 0", "a count"},
                                                                    {"box 1 mauve", "no colour \"mauve\""},
                                                                    {"Hatt", "no model or shape \"Hatt\""},
                                                                    {"box in Head", "no bone \"Head\""},
                                                                    {"Loop", "contains itself"}}) {
        // The model stands on the second line of the template, where the problem must be reported.
        // Loop is among the models in every round, yet it counts as a mistake only when a line
        // uses it.
        const Workshop workshop("Thing:\n  MeshRenderer: {Model: " + line + "}");
        EXPECT_THAT(workshop.content.Problems(), ElementsAre(AllOf(HasSubstr("all.yaml:2"), HasSubstr(problem))));
    }
}

TEST(MeshRenderer, PartsFollowBonesThatAreMadeOrDeclared) {
    // ArmL is declared beside Body, not under its Chest. The model's left arm must take that
    // object as its bone, while Chest and ArmR are made.
    Workshop workshop(
        "Doll: {position: [10, 0, 0], children: [{name: Body, MeshRenderer: {Model: Figure}}, {name: ArmL}]}");
    Object& doll = workshop.Create("Doll");
    // Doll 10 0 0, Chest 0 3 0 and Arm 2 1 0 add up to 12 4 0; the mirrored arm has x 10 - 2 = 8.
    EXPECT_THAT(doll.FindChild("Body/Chest/ArmR")->Position(), IsAt(Vec3(12, 4, 0)));
    EXPECT_THAT(doll.FindChild("ArmL")->Position(), IsAt(Vec3(8, 4, 0)));

    // Hides the hat and ArmR, which hang below Chest. ArmL lies outside it and stays visible, so
    // one solid is left.
    doll.FindChild("Body/Chest")->SetActive(false);
    doll.FindChild("ArmL")->SetLocalRotation(Euler(0, 0, -90));
    workshop.app.GetWorld().Instantiate(doll, Vec3(0));
    // Hides the original, so that the stage shows the copy alone.
    doll.SetActive(false);
    const Stage& stage = workshop.Look();
    ASSERT_EQ(stage.solids.size(), 1U) << "a copy keeps the pose and has bones of its own";
    // The left slab sits at -1 0 0 from its bone, which the turn by -90 degrees makes 0 1 0. Added
    // to the copied bone at -2 4 0, that gives -2 5 0.
    EXPECT_THAT((stage.solids[0].pose * stage.solids[0].piece->primitives[0].pose)[3], IsAt(Vec3(-2, 5, 0)));
}

TEST(MeshRenderer, ChangesToAMaterialStayInTheirGameOrOnTheirRenderer) {
    Workshop workshop("Thing: {MeshRenderer: {Model: Post, Material: Red}}");
    const Material& red = *workshop.content.Find<Material>("Red");
    auto& first = workshop.Create("Thing").Require<MeshRenderer>();
    auto& second = workshop.Create("Thing").Require<MeshRenderer>();
    // Edits the material as this game shows it. Both renderers turn green, while the loaded Red
    // keeps its colour.
    workshop.app.Get<Materials>().Edit(red).SetColor("_Color", Color::Hex(0x00FF00));
    // The renderer's own material starts from the edited one, so it is green as well as half
    // transparent.
    first.OwnMaterial().Tint.a = 0.5F;
    EXPECT_EQ(first.ShownMaterial().Tint, Color::Hex(0x00FF00, 0.5F));
    EXPECT_EQ(second.ShownMaterial().Tint, Color::Hex(0x00FF00));
    EXPECT_EQ(red.Tint, Color::Hex(0xFF0000));
    // Setting a material drops the renderer's own, and with it the alpha of 0.5.
    first.SetMaterial(&red);
    EXPECT_EQ(first.ShownMaterial().Tint.a, 1);
}

TEST(View, AgreesWithItsProjectionAndLeavesOutWhatItCannotSee) {
    const View view{.eye = {0, 50, -40}, .rotation = Euler(48, 0, 0), .screen = {1280, 720}};
    const Vec3 point{20, 0, 25};
    const Vec3 pixel = view.ToScreen(point);
    const Vec4 clip = view.Projection() * Vec4(point, 1);
    // Clip coordinates run from -1 to 1 with y up, while pixels count down from the top, hence the
    // minus. The third component is the depth, which is clip.w.
    EXPECT_THAT(pixel, IsAt(Vec3(640 + 640 * clip.x / clip.w, 360 - 360 * clip.y / clip.w, clip.w)));
    EXPECT_GT(pixel.x, 640);
    // The view meets the ground near z 5, as 50 / tan 48 is about 45 from z -40. A point at z 25
    // is farther off and so appears above the middle.
    EXPECT_LT(pixel.y, 360);
    EXPECT_THAT(view.RayThrough(pixel).At(glm::distance(view.eye, point)), IsAt(point));

    Workshop workshop(
        "Row: {children: [{name: Post, each: [0, 200, -200], position: [0, 0, $it], MeshRenderer: {Model: Post}}]}");
    workshop.Create("Row");
    // The post at z -200 is behind the eye, and the one at 200 lies some 36 degrees above the
    // middle of the picture.
    EXPECT_EQ(workshop.Look(view).solids.size(), 1U);
}

TEST(ParticleSystem, AStreamTrailsBehindAndDiesAwayOnceStopped) {
    Workshop workshop(
        "Torch: {ParticleSystem: , children: [{name: Fire, ParticleSystem: {Emitters: [{Rate: 10, Life: .95, Trail: "
        "true}]}}]}");
    Object& torch = workshop.Create("Torch");
    workshop.Step(150);
    torch.SetPosition({30, 0, 0});
    workshop.Step(31);
    // A particle is born every 6 frames and lives 57, so about ten are alive. The 31 frames since
    // the move cover half of them: the oldest, in front, stayed where they were born.
    ASSERT_EQ(workshop.Look().glows.size(), 10U);
    EXPECT_THAT(workshop.stage.glows.front().position, IsAt(Vec3(0)));
    EXPECT_THAT(workshop.stage.glows.back().position, IsAt(Vec3(30, 0, 0)));

    // Torch's own system has no emitters, so the stop must reach the one in its child. Particles
    // already in the air live out their time.
    torch.Require<ParticleSystem>().Stop();
    workshop.Step(30);
    EXPECT_EQ(workshop.Look().glows.size(), 5U);
    workshop.Step(30);
    EXPECT_THAT(workshop.Look().glows, IsEmpty());
}

TEST(Scatter, SowsOnlyOnItsOwnPaint) {
    Workshop workshop(R"(
Land:
  Ground: {Size: 100, Paints: [{Name: Road, Paths: [[-60, 0, 60, 0, 20]]}]}
  Scatter: {Sowings: [{Models: [Hat], Spacing: 4, Margin: 2}, {Models: [Post], Spacing: 4, On: Road}]}
)");
    workshop.Create("Land");
    std::map<bool, int> sown;
    // The road runs along x and is 20 wide, so its edges lie at z 10 and -10. Posts keep 1 inside
    // them, and hats keep their Margin of 2 outside.
    for (const Stage::Solid& solid : workshop.Look().solids) {
        for (const Primitive& primitive : solid.piece->primitives) {
            // A slab is made as a Box and a hat is a cone, so the shape tells the two sowings
            // apart.
            const bool is_post = primitive.form.shape == ShapeKind::Box;
            const float aside = std::abs(primitive.pose[3].z);
            EXPECT_TRUE(is_post ? aside <= 9 : aside >= 12) << aside;
            ++sown[is_post];
        }
    }
    // Without these counts an empty field would pass.
    EXPECT_GT(sown[true], 50);
    EXPECT_GT(sown[false], 300);
}

}  // namespace
}  // namespace holdout
