#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/ui/sprite.h"

namespace holdout {

class Image;
class Text;

/// The window that ends a match, won, lost or cut off, with the gems that it paid.
class DefeatWindScr final : public Component {
public:
    Handle<Text> WaveAlmazesTxObj;
    Handle<Text> FactoriesAlmazesTxObj;
    Handle<Text> VictoryTxObj;
    Handle<Text> TotalTxObj;
    Handle<Object> AdObj;       ///< The offer to double the gems with an ad.
    Handle<Object> RestartObj;  ///< Hidden after an online match, whose room is gone by then.
    Handle<Image> WindImageObj;
    Sprite DefeatImg;

    static void Describe(Description<DefeatWindScr>& d);

    /// A level without waves leaves the wave line as the window has it.
    void ShowGems(std::optional<int> wave, int for_waves, int earned);
    void HideWaves();
    void ShowBonus(int gems);
    void ShowTotal(int gems);
    void ShowTotalOnly();
    /// An ad has paid the total once more.
    void ShowDoubled();
    /// Replaces the window's picture with `DefeatImg`.
    void ChangeImage();

private:
    void Start() override;
};

}  // namespace holdout
