#pragma once

#include "engine/core/object.h"

namespace holdout {

class MeshRenderer;
class ZombiesScr;
struct Material;

/// Shows a zombie's state: the materials of its body and shadow, and the labels that follow it.
class ZombieLook {
public:
    explicit ZombieLook(ZombiesScr& zombie) : zombie_(zombie) {}

    void Create();
    void Refresh();
    void RemoveLabels();

private:
    const Material* BodyMaterial() const;
    const Material* ShadowMaterial() const;
    bool StandsOnMarker() const;
    void ShowStatusIcon();
    void ShowNickname();
    void ShowHealthToHealer();
    void FillOwnHealthBar() const;

    ZombiesScr& zombie_;
    MeshRenderer* body_ = nullptr;
    MeshRenderer* shadow_ = nullptr;
    const Material* own_body_material_ = nullptr;
    const Material* own_shadow_material_ = nullptr;
    Handle<Object> status_label_;
    Handle<Object> nickname_label_;
    Handle<Object> health_label_;
};

}  // namespace holdout
