/*
 * Reads a controller from its data node and finds its states and parameters by name or hash.
 * ControllerReader takes the parameters first and then the states, whose speeds and transitions
 * refer to parameters by index. The list of parts is not written in the data but grows out of the
 * part names in the tracks. Mistakes go to the Reader, and reading carries on with what is left.
 */
#include "engine/animation/animator_controller.h"

#include "engine/data/content.h"
#include "engine/data/registry.h"

namespace holdout {
namespace {

// Returns the first match, so of two items with the same name or hash the later one is never
// found.
template <class Item, class Value, class Member>
std::optional<size_t> PlaceOf(const std::vector<Item>& items, const Value& value, Member member) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].*member == value) return i;
    }
    return std::nullopt;
}

bool IsKnownMethod(const Registry& registry, std::string_view method) {
    return std::ranges::any_of(registry.ComponentTypes(), [&](const auto& entry) {
        return entry.second->description.FindMethod(method) != nullptr;
    });
}

/// Fills a controller from its data. A mistake is reported and the rest is read.
class ControllerReader {
public:
    ControllerReader(AnimatorController& controller, Reader& reader) : controller_(controller), reader_(reader) {}

    void Read(const DataNode& node) {
        for (const auto& [key, value] : EntriesOf(node)) {
            if (key == "parameters") {
                ReadParameters(value);
            } else if (key != "states") {
                reader_.Problem(value, "an animator has no '" + key + "'");
            }
        }
        // Waits until the loop is done, so that parameters may stand below the states in the data
        // and still be found.
        if (const DataNode* states = node.Find("states")) ReadStates(*states);
        if (controller_.states.empty()) reader_.Problem(node, "an animator needs a state");
    }

private:
    std::span<const DataNode::Entry> EntriesOf(const DataNode& node) {
        // Null passes as a map without entries, so a key may be left blank.
        if (!node.IsMap() && !node.IsNull()) reader_.Problem(node, "expected a map");
        return node.Entries();
    }
    /// A single value stands for a list of one.
    static std::span<const DataNode> OneOrMany(const DataNode& node) {
        return node.IsList() || node.IsNull() ? node.Items() : std::span(&node, 1);
    }

    void ReadParameters(const DataNode& node) {
        for (const auto& [name, value] : EntriesOf(node)) {
            // True becomes 1 and false 0, the same values that SetBool stores. Anything else is
            // read as a number.
            float initial = value.AsBool() == true ? 1 : 0;
            if (!value.AsBool()) reader_.Read(value, initial);
            controller_.parameters.push_back({name, initial});
        }
    }

    void ReadStates(const DataNode& node) {
        // All are named first, since a transition may lead to a later one.
        for (const DataNode::Entry& entry : EntriesOf(node)) {
            // This reference holds only until the next emplace_back may move the states, so the
            // second pass goes by index.
            AnimatorState& state = controller_.states.emplace_back();
            state.name = entry.key;
            state.hash = HashStateName(entry.key);
        }
        // State i belongs to entry i, which holds because the list was empty before the first
        // pass.
        for (size_t i = 0; i < controller_.states.size(); ++i) {
            for (const auto& [key, value] : EntriesOf(node.Entries()[i].value))
                ReadKey(controller_.states[i], key, value);
        }
    }

    void ReadKey(AnimatorState& state, const std::string& key, const DataNode& value) {
        if (key == "length") return ReadLength(state, value);
        if (key == "loop") return reader_.Read(value, state.loops);
        if (key == "speed") return ReadSpeed(state, value);
        if (key == "tracks") return ReadTracks(state, value);
        if (key == "events") return ReadEvents(state, value);
        if (key == "when" || key == "unless") return ReadTransitions(state, value, key == "when");
        reader_.Problem(value, "a state has no '" + key + "'");
    }

    void ReadLength(AnimatorState& state, const DataNode& node) {
        const double length = node.AsNumber().value_or(0);
        // Advance divides by the length, so zero must not get in. A value that is not a number
        // counts as 0 here, and the state keeps its default of 1.
        if (length <= 0) return reader_.Problem(node, "length: expected a number above 0");
        state.length = length;
    }

    void ReadSpeed(AnimatorState& state, const DataNode& node) {
        // An unknown name leaves the parameter empty, and the state then plays at speed 1.
        if (!node.IsNull()) state.speed_parameter = Parameter(node.Text(), node);
    }

    void ReadTracks(AnimatorState& state, const DataNode& node) {
        for (const DataNode& line : OneOrMany(node)) {
            // The try is inside the loop, so a bad line loses its own tracks and the other lines
            // still count.
            try {
                for (Track& track : ParseTracks(line.Text())) state.tracks.push_back(WithPart(std::move(track)));
            } catch (const Failure& mistake) {
                reader_.Problem(line, std::string("tracks: ") + mistake.what());
            }
        }
    }

    Track WithPart(Track track) {
        std::vector<AnimatorController::Part>& parts = controller_.parts;
        // The number of parts stands for "not found", which is also the index a new part gets:
        // with parts A and B known, C becomes 2.
        track.part = PlaceOf(parts, track.part_name, &AnimatorController::Part::name).value_or(parts.size());
        if (track.part == parts.size()) parts.push_back({track.part_name});
        // Taken after the push_back, which may move the parts. The flags below rest on the order
        // of Channel: X to Z move, Pitch to Roll turn, and Width to Size grow.
        AnimatorController::Part& part = parts[track.part];
        (track.channel <= Channel::Z ? part.moves : track.channel <= Channel::Roll ? part.turns : part.grows) = true;
        return track;
    }

    void ReadEvents(AnimatorState& state, const DataNode& node) {
        for (const auto& [method, times] : EntriesOf(node)) {
            // The check is put off until a Checker can supply the registry. The name is copied, as
            // the check may run after this loop. The events themselves are added either way.
            reader_.Later(times, [name = method](Checker& checker) {
                if (IsKnownMethod(checker.GetContent().GetRegistry(), name)) return;
                checker.Problem("events: no component has a method '" + name + "'");
            });
            for (const DataNode& time : OneOrMany(times)) ReadEvent(state, method, time);
        }
        // The data groups events by method, but they must fire by time. Being stable, the sort
        // keeps the data's order for events at the same time.
        std::ranges::stable_sort(state.events, {}, &AnimatorState::Call::time);
    }

    void ReadEvent(AnimatorState& state, const std::string& method, const DataNode& node) {
        // What is not a number becomes -1 and so fails the range check below.
        const double time = node.AsNumber().value_or(-1);
        if (time < 0 || time > 1) return reader_.Problem(node, "events: expected a time from 0 to 1");
        state.events.push_back({method, static_cast<float>(time)});
    }

    void ReadTransitions(AnimatorState& state, const DataNode& node, bool when_set) {
        for (const auto& [name, value] : EntriesOf(node)) {
            // Parameter and target are both looked up before either is judged, so one reading
            // reports both mistakes. Order counts: TakeTransition takes the first that applies.
            const std::optional<size_t> parameter = Parameter(name, value);
            const std::optional<size_t> target = controller_.FindState(value.Text());
            if (!target) reader_.Problem(value, "no state is called '" + value.Text() + "'");
            if (parameter && target) state.transitions.push_back({*parameter, when_set, *target});
        }
    }

    std::optional<size_t> Parameter(const std::string& name, const DataNode& at) {
        const std::optional<size_t> parameter = controller_.FindParameter(name);
        if (!parameter) reader_.Problem(at, "no parameter is called '" + name + "'");
        return parameter;
    }

    AnimatorController& controller_;
    Reader& reader_;
};

}  // namespace

// CRC-32.
int32_t HashStateName(std::string_view name) {
    constexpr uint32_t kPolynomial = 0xEDB88320;
    uint32_t crc = ~0U;
    for (const char letter : name) {
        // Without the cast, a letter above 127 could be negative and would disturb the upper bits
        // as well.
        crc ^= static_cast<uint8_t>(letter);
        // The product is the polynomial when the lowest bit is set and 0 when it is not, which
        // saves a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1U) * kPolynomial);
    }
    // The bits are kept as they are, so about half of all hashes read as negative numbers.
    return static_cast<int32_t>(~crc);
}

// The ControllerReader is gone after this line. The checks it put off hold just a name, not the
// reader.
void AnimatorController::Read(const DataNode& node, Reader& reader) { ControllerReader(*this, reader).Read(node); }

std::optional<size_t> AnimatorController::FindState(std::string_view name) const {
    return PlaceOf(states, name, &AnimatorState::name);
}

std::optional<size_t> AnimatorController::FindState(int32_t hash) const {
    return PlaceOf(states, hash, &AnimatorState::hash);
}

std::optional<size_t> AnimatorController::FindParameter(std::string_view name) const {
    return PlaceOf(parameters, name, &Parameter::name);
}

}  // namespace holdout
