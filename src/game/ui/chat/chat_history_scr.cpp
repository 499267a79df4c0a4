/*
 * Puts new lines on top of the panel, removes the oldest beyond the limit and hides the panel
 * after kFramesShown updates without a new line.
 */
#include "game/ui/chat/chat_history_scr.h"

#include "engine/ui/text.h"

namespace holdout {
namespace {

constexpr int kMostLines = 8;
constexpr int kFramesShown = FramesIn(20);

}  // namespace

void ChatHistoryScr::Describe(Description<ChatHistoryScr>& d) {
    d.Field("TextObj", &ChatHistoryScr::TextObj);
    d.Method("AddText", &ChatHistoryScr::AddText);
}

void ChatHistoryScr::AddText(const std::string& line) {
    Self().SetActive(true);
    frames_left_ = kFramesShown;
    Object& label = Instantiate(TextObj, &Self());
    label.SetSiblingIndex(0);
    label.Require<Text>().Value = line;
    // Children count from 0 with the newest first, so of nine lines Child(8) is the oldest.
    if (Self().ChildCount() > kMostLines) Destroy(Self().Child(kMostLines));
}

void ChatHistoryScr::Update() {
    if (--frames_left_ <= 0) Self().SetActive(false);
}

}  // namespace holdout
