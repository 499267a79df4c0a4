/*
 * Answers path requests from a queue and keeps the graph that they are searched on. Request only
 * stores a question; the physics phase takes questions from the front, searches, and dispatches
 * each answer on behalf of its asker. Mesh compares the scenery's version with the one it last
 * built from, and rebuilds the graph before use where they differ.
 */
#include "engine/navigation/navigation.h"

#include "engine/data/content.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"

namespace holdout {
namespace {

/// A whole wave asks at once when its target moves; the answers are spread over several frames.
constexpr int kAnswersPerFrame = 6;
/// A walker that is jostled gives up its waypoint for the next, which must not lie round a far corner.
constexpr float kLongestLeg = 6;

// Cuts each stretch between corners into equal legs no longer than kLongestLeg: 15 units give
// ceil(2.5) = 3 legs of 5. Two equal corners give 0 legs, so no waypoint is doubled and nothing is
// divided by zero.
Path PathThrough(const std::vector<Vec3>& corners) {
    if (corners.empty()) return {{}, true, "there is no ground to walk on"};
    Path path;
    path.waypoints.push_back(corners.front());
    for (size_t i = 1; i < corners.size(); ++i) {
        const int legs = static_cast<int>(std::ceil(glm::distance(corners[i - 1], corners[i]) / kLongestLeg));
        for (int leg = 1; leg <= legs; ++leg) {
            path.waypoints.push_back(
                Lerp(corners[i - 1], corners[i], static_cast<float>(leg) / static_cast<float>(legs)));
        }
    }
    return path;
}

}  // namespace

void NavigationSettings::Describe(Description<NavigationSettings>& d) {
    d.Field("Ground", &NavigationSettings::Ground);
    d.Field("Blockers", &NavigationSettings::Blockers);
    d.Field("WalkerRadius", &NavigationSettings::WalkerRadius);
    d.Field("WalkerHeight", &NavigationSettings::WalkerHeight);
}

Navigation::Navigation(App& app) : app_(app) {
    app.During(Phase::Physics, [this] { AnswerQuestions(); });
}

// Defined here because the header only declares NavMesh, and unique_ptr needs the complete type to
// delete it.
Navigation::~Navigation() = default;

Vec3 Navigation::Nearest(Vec3 point) { return Mesh().Nearest(point).value_or(point); }

void Navigation::Request(Component& asker, Vec3 from, Vec3 to, PathCallback answer) {
    questions_.push_back({asker, from, to, std::move(answer), app_.Frame()});
}

void Navigation::AnswerQuestions() {
    for (int answered = 0; answered < kAnswersPerFrame; ++answered) {
        // Questions queue in the order of their frames, so once the front one is from this frame,
        // those behind it are too.
        if (questions_.empty() || questions_.front().frame == app_.Frame()) return;
        // Taken out of the queue before its callback runs, since that may call Request and change
        // the queue.
        const Question question = std::move(questions_.front());
        questions_.pop_front();
        // A dropped question still uses up one of the frame's answers.
        if (!question.asker || question.asker->IsDestroyed()) continue;
        app_.Dispatch([&] { question.answer(PathThrough(Mesh().Corners(question.from, question.to))); },
                      question.asker.Get());
    }
}

NavMesh& Navigation::Mesh() {
    const auto& settings = app_.GetContent().Table<NavigationSettings>();
    auto& physics = app_.Get<Physics>();
    const uint64_t version = physics.MembersVersion({settings.Ground.bits | settings.Blockers.bits});
    if (!mesh_ || version != scenery_version_) {
        mesh_ = std::make_unique<NavMesh>(WalkGrid(physics.Scenery(settings.Ground), physics.Scenery(settings.Blockers),
                                                   settings.WalkerRadius, settings.WalkerHeight));
        scenery_version_ = version;
    }
    return *mesh_;
}

}  // namespace holdout
