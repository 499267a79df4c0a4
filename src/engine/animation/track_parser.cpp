/*
 * Turns a line of text into tracks. A line names a part, a channel and one or more curves, and may
 * end in "mirror" or "alternate", which make a right and a left track of it. TrackParser splits
 * the line into words and takes them from front to back; a mistake ends the parse through Fail.
 */
#include <algorithm>
#include <optional>
#include <span>
#include <sstream>

#include "engine/animation/track.h"
#include "engine/core/failure.h"
#include "engine/data/data_node.h"

namespace holdout {
namespace {

// In the order of their enumerations. A constant has no word.
constexpr auto kChannelWords =
    std::to_array<std::string_view>({"x", "y", "z", "pitch", "yaw", "roll", "width", "height", "depth", "size"});
constexpr auto kFormWords = std::to_array<std::string_view>({"", "swing", "bounce", "spin", "keys"});

template <class Enum>
std::optional<Enum> Named(std::span<const std::string_view> words, std::string_view word) {
    // The place of the word is the value of the enumerator, so a new one must go into both lists
    // at the same place.
    const auto found = std::ranges::find(words, word);
    return found != words.end() ? std::optional(static_cast<Enum>(found - words.begin())) : std::nullopt;
}

float Number(const std::string& word) {
    const std::optional<double> number = DataNode::OfText(word).AsNumber();
    if (!number) Fail("expected a number, not '" + word + "'");
    return static_cast<float>(*number);
}

class TrackParser {
public:
    explicit TrackParser(std::string_view line) {
        std::istringstream stream{std::string(line)};
        for (std::string word; stream >> word;) words_.push_back(word);
    }

    std::vector<Track> Parse() {
        // The closing word must go before the curves are read, as they run to the end of the line.
        const bool alternates = TakeLast("alternate");
        const bool is_pair = alternates || TakeLast("mirror");
        Track track;
        track.part_name = Take();
        track.channel = TakeChannel();
        do {
            track.curves.push_back(TakeCurve());
        } while (!AtEnd());
        if (!is_pair) return {track};
        return BothSides(track, alternates ? 0.5F : 0);
    }

private:
    static std::vector<Track> BothSides(Track right, float lead) {
        Track left = right;
        // "Arm" becomes "ArmR" and "ArmL". With "alternate" the left one runs half a clip ahead.
        right.part_name += 'R';
        left.part_name += 'L';
        left.lead = lead;
        // Sideways movement, yaw and roll change direction in a mirror; the other channels are the
        // same on both sides.
        const bool crosses =
            left.channel == Channel::X || left.channel == Channel::Yaw || left.channel == Channel::Roll;
        left.sign = crosses ? -1 : 1;
        return {right, left};
    }

    Channel TakeChannel() {
        const std::string& word = Take();
        const std::optional<Channel> channel = Named<Channel>(kChannelWords, word);
        if (!channel) Fail("no channel is called '" + word + "'");
        return *channel;
    }

    Curve TakeCurve() {
        Curve curve;
        const std::string& word = Take();
        // An unknown word counts as a constant, so a misspelled form is reported by Number as not
        // being a number.
        curve.form = Named<Curve::Form>(kFormWords, word).value_or(Curve::Form::Constant);
        if (curve.form == Curve::Form::Keys) {
            TakeKeys(curve);
        } else {
            curve.amount = Number(curve.form == Curve::Form::Constant ? word : Take());
        }
        // Settings belong to the curve just read, in either order. If one is repeated, the last
        // counts.
        while (TakeSetting("times", curve.times) || TakeSetting("phase", curve.phase)) {
        }
        return curve;
    }

    void TakeKeys(Curve& curve) {
        // Keys run up to the next word that starts with a letter. A plain constant right after
        // them would be read as one more key.
        const size_t first = next_;
        while (!AtEnd() && std::isalpha(static_cast<unsigned char>(words_[next_].front())) == 0) ++next_;
        // Two keys also keep the division below from being by zero.
        if (next_ - first < 2) Fail("'keys' needs two values or more");
        for (size_t i = first; i < next_; ++i) {
            // Keys without a time are spread evenly by place: three of them lie at 0, 0.5 and 1.
            const Curve::Key key =
                ParseKey(words_[i], static_cast<float>(i - first) / static_cast<float>(next_ - first - 1));
            // Times must strictly rise, since Between divides by the gap. The first key may come
            // later than 0.
            const bool rises = curve.keys.empty() ? key.time >= 0 : key.time > curve.keys.back().time;
            if (!rises || key.time > 1) Fail("the times of keys must rise from 0 to 1");
            curve.keys.push_back(key);
        }
        // Each slope needs the keys on both sides, so this waits for the last one.
        curve.Smooth();
    }

    static Curve::Key ParseKey(const std::string& word, float even_time) {
        const size_t colon = word.find(':');
        // "0.3:5" is the value 5 at time 0.3, and a bare "5" takes its even place. Both kinds may
        // be mixed if the times still rise.
        if (colon == std::string::npos) return {even_time, Number(word)};
        return {Number(word.substr(0, colon)), Number(word.substr(colon + 1))};
    }

    bool TakeSetting(std::string_view name, float& value) {
        if (AtEnd() || words_[next_] != name) return false;
        ++next_;
        value = Number(Take());
        return true;
    }

    bool TakeLast(std::string_view word) {
        if (words_.empty() || words_.back() != word) return false;
        words_.pop_back();
        return true;
    }

    const std::string& Take() {
        if (AtEnd()) Fail("the line ends too soon");
        // The reference stays good because words_ no longer changes once the closing word is gone.
        return words_[next_++];
    }
    bool AtEnd() const { return next_ == words_.size(); }

    std::vector<std::string> words_;
    size_t next_ = 0;
};

}  // namespace

std::vector<Track> ParseTracks(std::string_view line) { return TrackParser(line).Parse(); }

}  // namespace holdout
