/*
 * Strews models over the ground and hands them to the stage as a few merged models. The first draw
 * walks a square grid for each sowing, drops squares by chance, region and ground, and merges what
 * is left into plots. The result is kept for later draws, so changing the sowings afterwards has
 * no effect.
 */
#include "engine/graphics/scatter.h"

#include <map>
#include <tuple>

#include "engine/graphics/ground.h"
#include "engine/graphics/stage.h"

namespace holdout {
namespace {

constexpr float kPlotSize = 24;
constexpr float kLowestShadow = 2.5F;
/// How far a model may stand from the middle of its square, as a share of the spacing.
constexpr float kWander = 0.42F;

}  // namespace

struct Scatter::Growth {
    /// A plot's column and row, and whether what stands on it is tall enough for a shadow.
    using Plot = std::tuple<int, int, bool>;

    // Separate plots let the stage leave out those beyond the view, and the flag lets low growth
    // go without shadows.
    std::map<Plot, std::shared_ptr<Model>> plots;
    std::vector<Stage::Footprint> footprints;

    Growth(const std::vector<Sowing>& sowings, const Ground& ground) {
        Dice dice;
        for (const Sowing& sowing : sowings) {
            // Rounds down: a ground of 100 with a spacing of 30 gets 3 squares a side, from -50 to
            // 40, and the last strip stays bare.
            const int squares = static_cast<int>(ground.Size / sowing.Spacing);
            for (int square = 0; square < squares * squares; ++square) {
                const Vec2 wander{dice.Around(kWander), dice.Around(kWander)};
                const Vec2 point =
                    (Vec2(square % squares, square / squares) + 0.5F + wander) * sowing.Spacing - ground.Size / 2;
                // An empty region means the whole ground. Its distance would be `kFar`, which
                // counts as outside, so it has to be tested first.
                if (dice.Fraction() >= sowing.Chance || (!sowing.region.IsEmpty() && sowing.region.Distance(point) > 0))
                    continue;
                if (ground.Shows(sowing.On, point, sowing.Margin)) Plant(sowing, point, dice);
            }
        }
    }

    void Plant(const Sowing& sowing, Vec2 point, Dice& dice) {
        const Model* model = sowing.Models[dice.Index(sowing.Models.size())].Get();
        if (model == nullptr) return;
        const Quat turn = Euler(0, sowing.Turn.Roll(dice), 0);
        const Mat4 pose = PoseMatrix({point.x, 0, point.y}, turn, Vec3(sowing.Scale.Roll(dice)));
        // Taken before scaling, so all copies of a model fall on the same side of the limit.
        const bool is_tall = model->extent.max.y >= kLowestShadow;
        // Flooring keeps plots equal across the origin: x = -10 falls in column -1 and x = 10 in
        // column 0, where a plain cast would put both in 0.
        const glm::ivec2 square(glm::floor(point / kPlotSize));
        std::shared_ptr<Model>& plot = plots[{square.x, square.y, is_tall}];
        if (!plot) plot = std::make_shared<Model>();
        plot->Merge(*model, pose);
        if (is_tall) footprints.push_back(Stage::FootprintOf(*model, pose));
    }
};

void Sowing::Describe(Description<Sowing>& d) {
    d.Field("Models", &Sowing::Models);
    d.Embed(&Sowing::region);
    d.Field("On", &Sowing::On);
    d.Field("Margin", &Sowing::Margin);
    d.Field("Spacing", &Sowing::Spacing);
    d.Field("Chance", &Sowing::Chance);
    d.Field("Scale", &Sowing::Scale);
    d.Field("Turn", &Sowing::Turn);
}

void Scatter::Describe(Description<Scatter>& d) {
    d.Base<Drawable>();
    d.Field("Sowings", &Scatter::Sowings);
    // `Growth` divides by the spacing and picks from the models, and `Draw` requires the ground.
    d.Check([](const Scatter& scatter, Checker& checker) {
        if (scatter.GetComponent<Ground>() == nullptr) checker.Problem("a Scatter needs a Ground beside it");
        for (const Sowing& sowing : scatter.Sowings) {
            if (sowing.Models.empty() || sowing.Spacing < 1)
                checker.Problem("a sowing needs models and a spacing of 1 or more");
        }
    });
}

void Scatter::Draw(Stage& stage) const {
    if (!growth_) growth_ = std::make_shared<Growth>(Sowings, Require<Ground>());
    const Stage::Shade shade = IsBaked() ? Stage::Shade::Baked : Stage::Shade::Moving;
    // The plots already hold ground positions, so the object's own pose is not applied.
    for (const auto& [plot, model] : growth_->plots)
        stage.AddModel(*model, Mat4(1), {}, std::get<bool>(plot) ? shade : Stage::Shade::None);
    // Footprints are passed on only to a stage without a view.
    if (stage.SeesEverything())
        stage.footprints.insert(stage.footprints.end(), growth_->footprints.begin(), growth_->footprints.end());
}

}  // namespace holdout
