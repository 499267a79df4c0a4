#pragma once

#include <string>

#include "engine/core/component.h"

namespace holdout {

/// A line of chat that floats over its speaker and fades. A speaker has one at a time. Child 0 is its text.
class HeroTextChatScr final : public Component {
public:
    Handle<Object> ParentObj;
    std::string Text;

    static void Describe(Description<HeroTextChatScr>& d);

private:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace holdout
