#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/drawable.h"
#include "engine/graphics/material.h"
#include "engine/graphics/model_ref.h"

namespace holdout {

/// Draws a model. The parts of a jointed one follow the objects that are named after its bones.
class MeshRenderer final : public Drawable {
public:
    bool CastShadows = true;
    /// Kept for whoever sets and reads it. Models are put in order by their depth alone.
    int SortingOrder = 0;

    static void Describe(Description<MeshRenderer>& d);

    /// Null shows the model as it is, and is as good a material to remember and give back as any other.
    const Material* SharedMaterial() const { return material_; }
    /// Also drops the renderer's own copy.
    void SetMaterial(const Material* material);
    /// A copy of the shared material, made on first use, whose changes show on this renderer alone.
    Material& OwnMaterial();
    /// What it is drawn with at this moment.
    const Material& ShownMaterial() const;

    const Model* GetModel() const { return model_.Get(); }
    /// The new model stays in its rest pose.
    void SetModel(std::shared_ptr<const Model> model);
    /// Shows the model of another renderer from now on, on bones of its own.
    void Imitate(const MeshRenderer& other);
    /// Takes the models of `parts` as one, each where it now stands, in the coordinates of the world.
    void Combine(std::span<MeshRenderer* const> parts);

    void Draw(Stage& stage) const override;

private:
    void Awake() override;
    Object& BindBone(size_t index);
    Object* FindDeclared(const std::string& bone);

    ModelRef model_;
    const Material* material_ = nullptr;
    std::optional<Material> own_material_;
    std::vector<Handle<Object>> bones_;
};

}  // namespace holdout
