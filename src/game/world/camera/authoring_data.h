#pragma once

// Components that only keep a level designer's notes with an object. The running game does nothing with them.

#include <vector>

#include "engine/core/component.h"

namespace holdout {

struct Material;

/// Marks a bone of a ragdoll.
class RagdollPart final : public Component {};

/// Remembered poses.
class SaveTransformScr final : public Component {
public:
    struct Pose {
        Vec3 position{0};
        Quat rotation = kNoRotation;
        Vec3 localScale{1};
        Vec3 localPosition{0};
        Quat localRotation = kNoRotation;

        static void Describe(Description<Pose>& d);
    };

    std::vector<Pose> Transforms;
    bool IsSaved = false;

    static void Describe(Description<SaveTransformScr>& d);
};

/// The brushes with which a piece of ground was painted.
class GaTerrainScr final : public Component {
public:
    int PlaneCountX = 1;
    int PlaneCountY = 1;
    float PlaneWidth = 10;
    float PlaneHeight = 10;
    const Material* PlaneDefaultMatereial = nullptr;

    const Object* DecalPlane = nullptr;
    int DecalCounter = 0;
    Handle<Object> PrevDecal;
    float ScaleDecal = 1;
    float AngleDecal = 0;
    bool IsRandomScaleDecal = false;
    bool IsRandomRotateDecal = false;
    float ScaleDecal1 = 1;
    float ScaleDecal2 = 1;
    float DecalPers = 100;

    const Object* Model = nullptr;
    const Material* ModelMaterial = nullptr;
    Handle<Object> PrevModel;
    float DeltaHeight = 0;
    float ScaleModel = 1;
    float AngleModel = 0;
    float Angle2Model = 0;
    float Angle3Model = 0;
    bool IsPkmDelete = false;
    bool IsRandomScaleModel = false;
    bool IsRandomRotateModel = false;
    float ScaleModel1 = 1;
    float ScaleModel2 = 1;

    static void Describe(Description<GaTerrainScr>& d);
};

}  // namespace holdout
