#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/track.h"

namespace holdout {

class DataNode;
class Reader;

/// The number that stands for a state's name in messages.
int32_t HashStateName(std::string_view name);

/// A clip, and what happens while it plays.
struct AnimatorState {
    struct Call {
        std::string method;
        float time = 0;
    };
    struct Transition {
        size_t parameter = 0;
        bool when_set = true;
        size_t target = 0;
    };

    std::string name;
    int32_t hash = 0;
    double length = 1;
    bool loops = true;
    std::optional<size_t> speed_parameter;
    std::vector<Track> tracks;
    std::vector<Call> events;  ///< By time.
    std::vector<Transition> transitions;
};

/// What an `Animator` plays: an asset of data/animators. The first state is the one it starts in.
struct AnimatorController {
    /// An object that some state moves. What no state touches is left to the game.
    struct Part {
        std::string name;
        bool moves = false;
        bool turns = false;
        bool grows = false;
    };
    struct Parameter {
        std::string name;
        float initial = 0;
    };

    std::vector<AnimatorState> states;
    std::vector<Parameter> parameters;
    std::vector<Part> parts;

    void Read(const DataNode& node, Reader& reader);

    std::optional<size_t> FindState(std::string_view name) const;
    std::optional<size_t> FindState(int32_t hash) const;
    std::optional<size_t> FindParameter(std::string_view name) const;
};

}  // namespace holdout
