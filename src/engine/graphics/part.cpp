/*
 * Parses one line of a model from left to right. The first word settles the kind, numbers after it
 * the size, and each word left over is a keyword, an alias or the colour. All the readers draw
 * from the same words, so each must take exactly its own arguments before the next one runs.
 */
#include "engine/graphics/part.h"

#include <algorithm>
#include <array>

#include "engine/graphics/words.h"

namespace holdout {
namespace {

struct ShapeWord {
    std::string_view word;
    Form form;
};

// Starting values that later keywords can change: `cone` is a prism with taper 0, so `cone taper
// 0.5` gives it a flat top.
const std::array kShapes{
    ShapeWord{"box", {.shape = ShapeKind::Box, .bevel = 0.2F}},
    ShapeWord{"slab", {.shape = ShapeKind::Box}},
    ShapeWord{"cyl", {.shape = ShapeKind::Prism}},
    ShapeWord{"disc", {.shape = ShapeKind::Prism, .sides = 24}},
    ShapeWord{"cone", {.shape = ShapeKind::Prism, .taper = 0}},
    ShapeWord{"ball", {.shape = ShapeKind::Ball}},
    ShapeWord{"rock", {.shape = ShapeKind::Rock}},
    ShapeWord{"dome", {.shape = ShapeKind::Dome, .sides = 10}},
    ShapeWord{"gem", {.shape = ShapeKind::Gem}},
    ShapeWord{"wedge", {.shape = ShapeKind::Wedge}},
    ShapeWord{"hoop", {.shape = ShapeKind::Hoop, .sides = 24}},
    ShapeWord{"tuft", {.shape = ShapeKind::Tuft}},
    ShapeWord{"spot", {.shape = ShapeKind::Spot, .sides = 16}},
    ShapeWord{"halo", {.shape = ShapeKind::Halo}},
};

void ReadRing(Part& part, Words& words) {
    constexpr float kFullTurn = 360;
    part.ring = words.Count();
    // Needs the count read just before. `ring 6` steps by 60 degrees to close the circle, while
    // `ring 3 20` stops at 0, 20 and 40.
    part.ring_step = words.MaybeNumber().value_or(kFullTurn / static_cast<float>(part.ring));
}

// Only the distance is required: `jitter 0.1 15` shifts and tilts a part but leaves its scale
// alone.
void ReadJitter(Part& part, Words& words) {
    part.jitter.distance = words.Number();
    part.jitter.degrees = words.MaybeNumber().value_or(0);
    part.jitter.scale = words.MaybeNumber().value_or(0);
}

struct Keyword {
    std::string_view word;
    void (*read)(Part&, Words&);
};

// Fewer points enclose no area, so `sides 2` is raised to 3.
constexpr int kFewestSides = 3;

const std::array kKeywords{
    Keyword{"at", [](Part& part, Words& words) { part.at = words.Vector(); }},
    Keyword{"from", [](Part& part, Words& words) { part.at = words.Vector(); }},
    Keyword{"to", [](Part& part, Words& words) { part.to = words.Vector(); }},
    Keyword{"turn", [](Part& part, Words& words) { part.turn = words.Vector(); }},
    Keyword{"in", [](Part& part, Words& words) { part.host_bone = words.Next(); }},
    Keyword{"glow", [](Part& part, Words& words) { part.glow = words.MaybeNumber().value_or(1); }},
    Keyword{"bevel", [](Part& part, Words& words) { part.form.bevel = words.Number(); }},
    Keyword{"taper", [](Part& part, Words& words) { part.form.taper = words.Number(); }},
    Keyword{"hole", [](Part& part, Words& words) { part.form.hole = words.Number(); }},
    Keyword{"sides", [](Part& part, Words& words) { part.form.sides = std::max(kFewestSides, words.Count()); }},
    Keyword{"mirror", [](Part& part, Words&) { part.mirror = true; }},
    Keyword{"spin", [](Part& part, Words&) { part.spin = true; }},
    Keyword{"repeat",
            [](Part& part, Words& words) {
                // Braces evaluate from left to right, so the count is taken from the line before
                // the step.
                part.repeats.push_back({words.Count(), words.Vector()});
            }},
    Keyword{"ring", ReadRing},
    Keyword{"jitter", ReadJitter},
};

void ReadKind(Part& part, Words& words) {
    const std::string_view word = words.Next();
    if (const auto* shape = std::ranges::find(kShapes, word, &ShapeWord::word); shape != kShapes.end()) {
        part.kind = Part::Kind::Shape;
        // Replaces the whole form, size included, so the kind must be read before the size.
        part.form = shape->form;
    } else if (word == "bone") {
        part.kind = Part::Kind::Bone;
        part.name = words.Next();
    } else if (word != "group") {
        // Any other word passes as the name of a model. Whether one exists comes out when the part
        // is composed, so a misspelt shape is reported there.
        part.kind = Part::Kind::Model;
        part.name = word;
    }
}

// No number means 1 on every axis, and one number is used for all three. A second number makes the
// third one required.
void ReadSize(Part& part, Words& words) {
    const float x = words.MaybeNumber().value_or(1);
    const std::optional<float> y = words.MaybeNumber();
    part.form.size = y ? Vec3(x, *y, words.Number()) : Vec3(x);
}

// Keywords are tried first, so a colour cannot go by the name of one.
void ReadWord(Part& part, Words& words) {
    const std::string_view word = words.Next();
    if (const auto* keyword = std::ranges::find(kKeywords, word, &Keyword::word); keyword != kKeywords.end()) {
        keyword->read(part, words);
    } else if (const size_t equals = word.find('='); equals != std::string_view::npos) {
        part.aliases.push_back({std::string(word.substr(0, equals)), std::string(word.substr(equals + 1))});
    } else if (part.color.empty() && (ParseHexColor(word) || !ParseNumber(word))) {
        // A colour such as `808080` is also a number, so hex digits are tried before numbers are
        // turned away. A stray `5` is neither and fails below, as does a second colour.
        part.color = word;
    } else {
        words.Fail("\"" + std::string(word) + "\" is not expected here");
    }
}

}  // namespace

Part ParsePart(std::string_view line) {
    Words words(line);
    Part part;
    ReadKind(part, words);
    ReadSize(part, words);
    while (!words.Done()) ReadWord(part, words);
    return part;
}

std::optional<Color> ParseHexColor(std::string_view text) {
    // Short words such as `bed` or `fade` consist of hex digits too. The demand for at least six
    // keeps them as names.
    const bool digits_only = text.find_first_not_of("0123456789ABCDEFabcdef") == std::string_view::npos;
    return digits_only && text.size() >= std::string_view("RRGGBB").size() ? Color::Parse(text) : std::nullopt;
}

}  // namespace holdout
