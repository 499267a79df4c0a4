#pragma once

#include "engine/core/component.h"
#include "game/state/index/item.h"
#include "game/state/money.h"

namespace holdout {

class MeshRenderer;

/// The see-through building that the hero carries while choosing its place: green where it may stand, red
/// where it may not. As the remover it is green over something that can be torn down.
class GhostItemScr final : public Component {
public:
    Item ItemIndex{};
    Money Cost;  ///< What was paid for it, and comes back if it is not placed.
    float Height = 1;
    bool IsFactory = false;  ///< Keeps to the grid, and never turns.
    bool IsFarm = false;     ///< Keeps to the grid.
    bool IsRotate = true;    ///< Turns with the hero.
    bool IsRemover = false;
    Handle<Object> Model;   ///< Tinted, if it has a renderer.
    Handle<Object> Model2;  ///< The same.
    Color GreenColor{0.04F, 1, 0.49F, 0.43F};
    Color RedColor{1, 0.04F, 0.2F, 0.43F};

    bool IsCollide = false;                     ///< It may not stand here, or has nothing to remove.
    std::vector<Handle<Object>> CollidersList;  ///< The items under the remover.
    Vec3 Pos{0};                                ///< Its place on the grid. It strays from there as the hero moves.

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    static void Describe(Description<GhostItemScr>& d);

private:
    void Start() override;
    void Update() override;

    /// The point before the hero that it follows: the parent of the anchor that carries it.
    const Object& Reference() const;
    void SnapToGrid();
    void Tint(const Handle<MeshRenderer>& renderer) const;

    Quat template_rotation_ = kNoRotation;
    Handle<MeshRenderer> renderer_;  ///< The renderers of the models, where they have one.
    Handle<MeshRenderer> renderer2_;
};

}  // namespace holdout
