#pragma once

#include "engine/core/component.h"

namespace holdout {

/// The root of a piece of interface, as large as the screen. Its descendants are drawn in the order of the tree.
class Canvas final : public Component {
public:
    /// A higher one lies on top; among equals, the younger.
    int SortingOrder = 0;
    /// The least room that it has in its own units. A screen of another shape adds to one side.
    Vec2 ReferenceSize{1280, 720};

    static void Describe(Description<Canvas>& d);

    /// In its own units.
    Vec2 Size() const;
    float PixelsPerUnit() const;

private:
    void Awake() override;
};

}  // namespace holdout
