/*
 * Lists the fields of two note-keeping components, each under a text name paired with a pointer to
 * the member. Nothing here computes or checks a value; the defaults come from the member
 * initialisers in the classes. Name and member are separate arguments, so renaming a member in C++
 * leaves the described name as it was.
 */
#include "game/world/camera/authoring_data.h"

#include "engine/graphics/material.h"

namespace holdout {

void SaveTransformScr::Pose::Describe(Description<Pose>& d) {
    d.Field("position", &Pose::position);
    d.Field("rotation", &Pose::rotation);
    d.Field("localScale", &Pose::localScale);
    // Position and rotation are each listed twice, plain and local, while scale has only the local
    // entry.
    d.Field("localPosition", &Pose::localPosition);
    d.Field("localRotation", &Pose::localRotation);
}

void SaveTransformScr::Describe(Description<SaveTransformScr>& d) {
    // The elements are Pose values, which have a Describe of their own, so a new Pose field is
    // added there and not here.
    d.Field("Transforms", &SaveTransformScr::Transforms);
    d.Field("IsSaved", &SaveTransformScr::IsSaved);
}

void GaTerrainScr::Describe(Description<GaTerrainScr>& d) {
    d.Field("PlaneCountX", &GaTerrainScr::PlaneCountX);
    d.Field("PlaneCountY", &GaTerrainScr::PlaneCountY);
    d.Field("PlaneWidth", &GaTerrainScr::PlaneWidth);
    d.Field("PlaneHeight", &GaTerrainScr::PlaneHeight);
    // The text repeats the member's spelling exactly; changing it would change the name by which
    // the field is described.
    d.Field("PlaneDefaultMatereial", &GaTerrainScr::PlaneDefaultMatereial);
    d.Field("DecalPlane", &GaTerrainScr::DecalPlane);
    d.Field("DecalCounter", &GaTerrainScr::DecalCounter);
    // A Handle, as PrevModel is, whereas DecalPlane and Model are plain pointers to constant
    // objects.
    d.Field("PrevDecal", &GaTerrainScr::PrevDecal);
    d.Field("ScaleDecal", &GaTerrainScr::ScaleDecal);
    d.Field("AngleDecal", &GaTerrainScr::AngleDecal);
    d.Field("IsRandomScaleDecal", &GaTerrainScr::IsRandomScaleDecal);
    d.Field("IsRandomRotateDecal", &GaTerrainScr::IsRandomRotateDecal);
    d.Field("ScaleDecal1", &GaTerrainScr::ScaleDecal1);
    d.Field("ScaleDecal2", &GaTerrainScr::ScaleDecal2);
    d.Field("DecalPers", &GaTerrainScr::DecalPers);
    d.Field("Model", &GaTerrainScr::Model);
    d.Field("ModelMaterial", &GaTerrainScr::ModelMaterial);
    d.Field("PrevModel", &GaTerrainScr::PrevModel);
    d.Field("DeltaHeight", &GaTerrainScr::DeltaHeight);
    d.Field("ScaleModel", &GaTerrainScr::ScaleModel);
    d.Field("AngleModel", &GaTerrainScr::AngleModel);
    d.Field("Angle2Model", &GaTerrainScr::Angle2Model);
    d.Field("Angle3Model", &GaTerrainScr::Angle3Model);
    d.Field("IsPkmDelete", &GaTerrainScr::IsPkmDelete);
    d.Field("IsRandomScaleModel", &GaTerrainScr::IsRandomScaleModel);
    d.Field("IsRandomRotateModel", &GaTerrainScr::IsRandomRotateModel);
    d.Field("ScaleModel1", &GaTerrainScr::ScaleModel1);
    d.Field("ScaleModel2", &GaTerrainScr::ScaleModel2);
}

}  // namespace holdout
