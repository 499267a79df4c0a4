#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/layers.h"

namespace holdout {

class NavMesh;

/// The table in data/navigation.
struct NavigationSettings {
    LayerMask Ground;
    LayerMask Blockers;
    float WalkerRadius = 1;
    float WalkerHeight = 1;

    static void Describe(Description<NavigationSettings>& d);
};

struct Path {
    std::vector<Vec3> waypoints;  ///< From the start to the goal, or to the nearest place that can be reached.
    bool error = false;
    std::string error_text;
};

using PathCallback = std::function<void(const Path&)>;

/// Knows where one can walk. Its graph is built from the scenery when it is first asked, and again once
/// the scenery has changed.
class Navigation {
public:
    explicit Navigation(App& app);
    ~Navigation();

    /// The nearest place where a walker can stand; the point itself where there is no ground at all.
    Vec3 Nearest(Vec3 point);
    /// Answers once, on a later frame, unless `asker` is destroyed first.
    void Request(Component& asker, Vec3 from, Vec3 to, PathCallback answer);

private:
    struct Question {
        Handle<Component> asker;
        Vec3 from;
        Vec3 to;
        PathCallback answer;
        int64_t frame;
    };

    void AnswerQuestions();
    NavMesh& Mesh();

    App& app_;
    std::unique_ptr<NavMesh> mesh_;
    uint64_t scenery_version_ = 0;
    std::deque<Question> questions_;
};

}  // namespace holdout
