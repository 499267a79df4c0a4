/*
 * Draws a model as a single prop, or piece by piece on the objects that serve as its bones. Awake
 * and Imitate fill bones_ in the order of the model's own list, by finding or creating an object
 * for each, and Draw looks them up by that index. The material is worked out at each draw: the
 * renderer's own copy comes before the game's version of the shared one.
 */
#include "engine/graphics/mesh_renderer.h"

#include "engine/graphics/stage.h"

namespace holdout {

void MeshRenderer::Describe(Description<MeshRenderer>& d) {
    d.Base<Drawable>();
    d.Field("Model", &MeshRenderer::model_);
    d.Field("Material", &MeshRenderer::material_);
    d.Field("CastShadows", &MeshRenderer::CastShadows);
    d.Field("Bones", &MeshRenderer::bones_);
}

void MeshRenderer::SetMaterial(const Material* material) {
    material_ = material;
    // A copy left from before would go on hiding the new material.
    own_material_.reset();
}

Material& MeshRenderer::OwnMaterial() {
    // The copy starts from what is shown now, the game's edits included. Later edits of the shared
    // material no longer reach this renderer.
    if (!own_material_) own_material_ = ShownMaterial();
    return *own_material_;
}

const Material& MeshRenderer::ShownMaterial() const {
    static const Material kPlain;
    if (own_material_) return *own_material_;
    if (material_ == nullptr) return kPlain;
    // Outside a world there is no game whose edits could be asked for, so the shared material is
    // shown as it is.
    return Self().GetWorld() == nullptr ? *material_ : Get<Materials>().Current(*material_);
}

void MeshRenderer::Combine(std::span<MeshRenderer* const> parts) {
    const auto combined = std::make_shared<Model>();
    for (const MeshRenderer* part : parts) {
        if (const Model* model = part->GetModel()) combined->Merge(*model, part->Self().Matrix());
    }
    SetModel(combined);
}

void MeshRenderer::SetModel(ModelPtr model) {
    model_ = ModelRef(std::move(model));
    // The bones were bound by index for the old model and would not fit the new one.
    bones_.clear();
}

/// The copy of a live figure arrives with its bones bound, and keeps its pose.
void MeshRenderer::Awake() {
    // Binding goes on from the bones already there, so a complete copy binds none. A bone's parent
    // must come before it in the model's list, since BindBone looks it up in bones_.
    const Model* model = GetModel();
    while (model != nullptr && bones_.size() < model->bones.size()) bones_.emplace_back(BindBone(bones_.size()));
}

void MeshRenderer::Imitate(const MeshRenderer& other) {
    model_ = other.model_;
    // These bones belong to the former model, and Awake would skip as many as were left here.
    bones_.clear();
    Awake();
}

Object& MeshRenderer::BindBone(size_t index) {
    const Model::Bone& bone = GetModel()->bones[index];
    Object* object = FindDeclared(bone.name);
    if (object == nullptr)
        object = &GetWorld().Create(bone.name, bone.parent == Model::kNoBone ? &Self() : bones_[bone.parent].Get());
    // An object at zero without a turn counts as not yet placed and takes the bone's rest pose;
    // any other keeps the pose it has. Away from its joint, the rest pose has to be converted
    // through the joint first.
    if (object->LocalPosition() == Vec3(0) && object->LocalRotation() == kNoRotation) {
        const Object& joint = bone.parent == Model::kNoBone ? Self() : *bones_[bone.parent];
        if (object->Parent() == &joint) {
            object->SetLocalPosition(bone.position);
            object->SetLocalRotation(bone.rotation);
        } else {
            object->SetPose(joint.TransformPoint(bone.position), joint.Rotation() * bone.rotation);
        }
    }
    return *object;
}

Object* MeshRenderer::FindDeclared(const std::string& bone) {
    Object* object = Self().FindDescendant(bone);
    if (object == nullptr && Self().Parent() != nullptr) object = Self().Parent()->FindDescendant(bone);
    // A figure that stands beside this one keeps its own bones.
    for (const Object* above = object; above != nullptr && !Self().IsWithin(*above); above = above->Parent()) {
        // The climb ends at the first object that this renderer lies within. If a renderer on the
        // way has bound the found object, null makes BindBone create a new one.
        const auto* other = above->GetComponent<MeshRenderer>();
        if (other != nullptr && std::ranges::find(other->bones_, object) != other->bones_.end()) return nullptr;
    }
    return object;
}

void MeshRenderer::Draw(Stage& stage) const {
    const Model* model = GetModel();
    if (model == nullptr) return;
    const Stage::Shade shade = !CastShadows ? Stage::Shade::None
                               : IsBaked()  ? Stage::Shade::Baked
                                            : Stage::Shade::Moving;
    if (bones_.empty()) return stage.AddProp(*model, Self().Matrix(), ShownMaterial(), shade);
    // A ragdoll may have rolled away from its renderer, so the figure is looked for at its first bone.
    if (bones_.front() && !stage.Sees(bones_.front()->Position(), glm::length(model->extent.Size() * Self().Scale())))
        return;
    const Material& material = ShownMaterial();
    for (const Model::Piece& piece : model->pieces) {
        const Object* bone = piece.bone == Model::kNoBone ? &Self() : bones_[piece.bone].Get();
        // A bone that is gone or inactive hides only the pieces that hang on it.
        if (bone != nullptr && bone->IsActive()) stage.AddPiece(*model, piece, bone->Matrix(), material, shade);
    }
}

}  // namespace holdout
