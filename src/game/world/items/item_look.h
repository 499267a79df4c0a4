/*
 * Holds the visual state of one item: the recorded surfaces and a frame count that lets a flash
 * end by itself.
 */
#pragma once

#include <vector>

#include "engine/core/handle.h"

namespace holdout {

class ItemScr;
class MeshRenderer;
class Object;
struct Material;

/// Shows an item's damage stage and its hit flash.
class ItemLook {
public:
    explicit ItemLook(ItemScr& item) : item_(item) {}

    void Begin();
    void Flash() { flash_frames_ = kFlashFrames; }
    void UpdateFlash();
    void UpdateStage();

private:
    static constexpr int kFlashFrames = 30;
    // Differs from 0, which still asks for one frame in which the materials are put back.
    static constexpr int kNoFlash = -1;

    struct Surface {
        Handle<MeshRenderer> renderer;
        // The shared material at the time of recording, not owned here.
        const Material* own;
    };

    void AddSurface(Object* model);
    void RestoreSurfaces();

    ItemScr& item_;
    std::vector<Surface> surfaces_;
    int flash_frames_ = kNoFlash;
};

}  // namespace holdout
