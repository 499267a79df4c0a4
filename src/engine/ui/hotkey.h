#pragma once

#include "engine/data/reader.h"
#include "engine/device/key.h"

namespace holdout {

/// A key as data names it: `E`, `1`, `Space`, `Escape`.
struct Hotkey {
    Key key = Key::None;

    void Read(const DataNode& node, Reader& reader) {
        const std::optional<Key> named = node.IsNull() ? Key::None : ParseKey(node.Text());
        if (named)
            key = *named;
        else
            reader.Problem(node, "there is no key " + node.Text());
    }
    DataNode Write() const { return DataNode::OfText(std::string(KeyName(key))); }
};

}  // namespace holdout
