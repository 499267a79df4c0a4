#pragma once

#include "engine/core/component.h"
#include "game/state/index/resource.h"

namespace holdout {

struct Money;

/// The resources panel. Child i is the row of resource i: its stock, where the factories are taking it, and
/// how many make it.
class ResourcesScr final : public Component {
public:
    /// Stops the factories that make this resource, or lets them work again.
    void StopFactory(Resource ResIndex);

    static void Describe(Description<ResourcesScr>& d) { d.Method("StopFactory", &ResourcesScr::StopFactory); }

private:
    void Update() override;
    void ShowRow(Resource resource);
};

/// Shows over each row of the panel "Resources", if there is one, what a purchase took of that resource.
void ShowSpent(const Component& buyer, const Money& price);

}  // namespace holdout
