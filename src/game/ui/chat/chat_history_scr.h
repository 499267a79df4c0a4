#pragma once

#include <string>

#include "engine/core/component.h"

namespace holdout {

/// The last lines of the chat, newest first. It hides itself when the room has been quiet for a while.
class ChatHistoryScr final : public Component {
public:
    /// One line: an object with a text.
    const Object* TextObj = nullptr;

    static void Describe(Description<ChatHistoryScr>& d);

    /// Also shows the panel.
    void AddText(const std::string& line);

private:
    void Update() override;

    int frames_left_ = 0;
};

}  // namespace holdout
