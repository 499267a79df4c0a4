/*
 * Fills in the window at the end of a match. Its callers decide which lines apply: ShowGems,
 * ShowBonus and ShowTotal write the texts, while HideWaves and ShowTotalOnly take whole lines
 * away. ShowDoubled builds on the text of ShowTotal, so it has to come after it.
 */
#include "game/ui/hud/defeat_wind_scr.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/state/match.h"
#include "game/state/texts.h"

namespace holdout {
namespace {

// GemLine("Wave 7", 12) gives a blue "Wave 7 - " followed by +12 and the gem sprite.
std::string GemLine(std::string_view reason, int gems) {
    return fmt::format("<color=#3972F6>{} - </color>+{}<sprite=5>", reason, gems);
}

}  // namespace

void DefeatWindScr::Describe(Description<DefeatWindScr>& d) {
    d.Field("WaveAlmazesTxObj", &DefeatWindScr::WaveAlmazesTxObj);
    d.Field("FactoriesAlmazesTxObj", &DefeatWindScr::FactoriesAlmazesTxObj);
    d.Field("VictoryTxObj", &DefeatWindScr::VictoryTxObj);
    d.Field("TotalTxObj", &DefeatWindScr::TotalTxObj);
    d.Field("AdObj", &DefeatWindScr::AdObj);
    d.Field("RestartObj", &DefeatWindScr::RestartObj);
    d.Field("WindImageObj", &DefeatWindScr::WindImageObj);
    d.Field("DefeatImg", &DefeatWindScr::DefeatImg);
}

void DefeatWindScr::Start() { RestartObj->SetActive(!Get<Match>().IsOnlineMatch); }

void DefeatWindScr::ShowGems(std::optional<int> wave, int for_waves, int earned) {
    const auto& texts = Get<Texts>();
    if (wave) WaveAlmazesTxObj->Value = GemLine(fmt::format("{} {}", texts.GetText(TextId::Wave), *wave), for_waves);
    FactoriesAlmazesTxObj->Value = GemLine(texts.GetText(TextId::MatchGems), earned);
}

void DefeatWindScr::ShowBonus(int gems) {
    VictoryTxObj->Value = GemLine(Get<Texts>().GetText(TextId::VictoryBonus), gems);
}

void DefeatWindScr::ShowTotal(int gems) { TotalTxObj->Value = fmt::format("<color=green>{}</color><sprite=5>", gems); }

void DefeatWindScr::HideWaves() { WaveAlmazesTxObj->Self().SetActive(false); }

// The bonus line is left alone, so only the wave and match lines disappear.
void DefeatWindScr::ShowTotalOnly() {
    HideWaves();
    FactoriesAlmazesTxObj->Self().SetActive(false);
}

void DefeatWindScr::ShowDoubled() {
    // This appends to the total, and a later ShowTotal would overwrite the mark.
    TotalTxObj->Value += " x2";
    // A window may come without an offer, so the handle is tested first.
    if (AdObj) AdObj->SetActive(false);
}

void DefeatWindScr::ChangeImage() { WindImageObj->Sprite = DefeatImg; }

}  // namespace holdout
