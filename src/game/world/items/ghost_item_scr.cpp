/*
 * Moves, turns and tints the preview of a building. `Start` finds the renderers and sets the ghost
 * at its reference point; `Update` then corrects rotation and place each frame, because the parent
 * carries the ghost along. The trigger callbacks supply `IsCollide`, which picks the colour. Its
 * sense differs by mode: a building ghost is blocked when it touches something, a remover when it
 * touches nothing.
 */
#include "game/world/items/ghost_item_scr.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "game/state/catalogue.h"
#include "game/state/index/tag.h"

namespace holdout {
namespace {

/// Towards zero, so the cell at the origin is twice as wide as the others.
float OnGrid(float value) {
    constexpr int kCell = 5;
    const int whole = SaturatingInt(value);
    // Drops the remainder: 13 becomes 10 and -13 becomes -10, while both 4 and -4 become 0.
    return static_cast<float>(whole - whole % kCell);
}

}  // namespace

void GhostItemScr::Describe(Description<GhostItemScr>& d) {
    d.Field("ItemIndex", &GhostItemScr::ItemIndex);
    d.Field("Cost", &GhostItemScr::Cost);
    d.Field("Height", &GhostItemScr::Height);
    d.Field("IsFactory", &GhostItemScr::IsFactory);
    d.Field("IsFarm", &GhostItemScr::IsFarm);
    d.Field("IsRotate", &GhostItemScr::IsRotate);
    d.Field("IsRemover", &GhostItemScr::IsRemover);
    d.Field("Model", &GhostItemScr::Model);
    d.Field("Model2", &GhostItemScr::Model2);
    d.Field("GreenColor", &GhostItemScr::GreenColor);
    d.Field("RedColor", &GhostItemScr::RedColor);
    d.Field("IsCollide", &GhostItemScr::IsCollide);
}

void GhostItemScr::Start() {
    if (Model) renderer_ = Model->GetComponent<MeshRenderer>();
    if (Model2) renderer2_ = Model2->GetComponent<MeshRenderer>();
    if (const Object* item = Get<Catalogue>().ItemsToPlace[ItemIndex]) template_rotation_ = item->Rotation();
    if (!IsFactory) {
        const Vec3 heading = Reference().EulerAngles();
        // Takes the heading from the reference but keeps the ghost's own tilt about x.
        Self().SetRotation(Euler(Self().EulerAngles().x, heading.y, heading.z));
    }
    Self().SetPosition(Reference().Position() + kUp * Height);
    Pos = Position();
}

void GhostItemScr::Update() {
    // Sets the catalogue rotation again each frame, undoing the turn that the ghost takes on from
    // its parent.
    if (IsFactory || !IsRotate) Self().SetRotation(template_rotation_);
    Tint(renderer_);
    Tint(renderer2_);
    if (IsFactory || IsFarm) SnapToGrid();
    if (!IsRemover) return;
    // Drops items that were destroyed while under the remover, so that they do not keep it green.
    std::erase_if(CollidersList, [](const Handle<Object>& item) { return !item || item->IsDestroyed(); });
    IsCollide = CollidersList.empty();
}

void GhostItemScr::OnTriggerStay(Collider& other) {
    Object& object = other.Self();
    if (!IsRemover) {
        // Set again in each step in which something is touched, which makes good an exit that
        // cleared it while another object was still inside.
        IsCollide = true;
    } else if (object.HasTag(Tag::Items) && std::count(CollidersList.begin(), CollidersList.end(), &object) == 0) {
        // Stay reports come repeatedly for the same item, so it is listed only if it is not there
        // yet.
        CollidersList.emplace_back(object);
    }
}

// Whatever is still inside reports again in the same step.
void GhostItemScr::OnTriggerExit(Collider& other) {
    if (IsRemover) {
        std::erase(CollidersList, &other.Self());
    } else {
        IsCollide = false;
    }
}

const Object& GhostItemScr::Reference() const {
    // Needs two levels above the ghost, the anchor and the anchor's parent, and fails if either is
    // absent.
    const Object* anchor = Self().Parent();
    if (anchor == nullptr || anchor->Parent() == nullptr) Fail("no hero carries this ghost");
    return *anchor->Parent();
}

void GhostItemScr::SnapToGrid() {
    const Vec3 wanted = Reference().Position();
    // Only x and z snap; the height stays as it is.
    Pos = {OnGrid(wanted.x), Position().y, OnGrid(wanted.z)};
    Self().SetPosition(Pos);
}

void GhostItemScr::Tint(const Handle<MeshRenderer>& renderer) const {
    const Material* material = renderer ? renderer->SharedMaterial() : nullptr;
    // Edits the material that the renderer shares, not one of its own. A model with no renderer or
    // no material is skipped.
    if (material != nullptr) Get<Materials>().Edit(*material).SetColor("_Color", IsCollide ? RedColor : GreenColor);
}

}  // namespace holdout
