/*
 * Executes one text command against the running game and answers with one line of JSON. RunCommand
 * catches failures around Run, which looks the name up in kCommands, checks the number of words
 * and calls the handler. Handlers read their arguments from the line in order, act through the
 * driver and return a value, or null when there is nothing to tell. The usage texts serve both as
 * help and as the limit on words, so they must match what the handlers read.
 */
#include "tools/playtest/commands.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/data/content.h"
#include "game/state/catalogue.h"
#include "tools/playtest/command_line.h"
#include "tools/playtest/driver.h"

namespace holdout {
namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const DataNode& node) {
    Json json;
    switch (node.GetKind()) {
        case DataNode::Kind::Null:
            return json;
        case DataNode::Kind::Bool:
            return *node.AsBool();
        case DataNode::Kind::Number:
            // Parsing the number's own text keeps a whole number whole in the answer. One that
            // cannot be read as a number becomes null.
            return node.AsNumber() ? Json::parse(node.Text()) : json;
        case DataNode::Kind::Text:
            return node.Text();
        case DataNode::Kind::List:
            json = Json::array();
            break;
        case DataNode::Kind::Map:
            json = Json::object();
            break;
    }
    // Only lists and maps get this far; the scalar kinds have returned above.
    for (const DataNode& item : node.Items()) json.push_back(ToJson(item));
    for (const DataNode::Entry& entry : node.Entries()) json[entry.key] = ToJson(entry.value);
    return json;
}

DataNode FromJson(const Json& json) {
    if (json.is_null()) return {};
    // Numbers and booleans are stored as their JSON spelling, so 5 becomes the text "5". Strings
    // are taken without their quotes.
    if (json.is_primitive()) return DataNode::OfText(json.is_string() ? json.get<std::string>() : json.dump());
    std::vector<DataNode> items;
    std::vector<DataNode::Entry> entries;
    // Fills both containers, because items() also gives array elements a key, their index. Only
    // the container that fits is used in the end.
    for (const auto& member : json.items()) {
        items.push_back(FromJson(member.value()));
        entries.push_back({member.key(), items.back()});
    }
    return json.is_array() ? DataNode::OfList(std::move(items)) : DataNode::OfMap(std::move(entries));
}

std::string IdOf(const Object& object) { return fmt::format("#{}", object.Id()); }

Json Step(Playtest& playtest, CommandLine& line) {
    // The stop request is checked before each step, so a long run can be broken off between two
    // frames.
    for (int frames = line.Count(); frames > 0 && !playtest.is_stopping(); --frames) playtest.driver.Step();
    return {};
}

Json Wait(Playtest& playtest, CommandLine& line) {
    // Running out of time is not a failure here; the answer is the same whether the wait was
    // stopped or ran its full length.
    std::ignore = playtest.driver.WaitUntil(playtest.is_stopping, line.Number());
    return {};
}

Json Scene(Playtest& playtest, CommandLine& /*line*/) { return playtest.driver.Scene(); }

Json Ui(Playtest& playtest, CommandLine& /*line*/) {
    Json items = Json::array();
    for (const SeenObject& item : playtest.driver.Screen()) {
        // Position and size are rounded separately. The last two numbers are width and height, not
        // the far corner.
        const glm::ivec4 rect = glm::round(Vec4(item.box.min, item.box.Size()));
        items.push_back({{"id", IdOf(*item.object)},
                         {"path", item.object->Path()},
                         {"text", item.text},
                         {"button", item.isControl},
                         {"enabled", item.isEnabled},
                         {"rect", {rect.x, rect.y, rect.z, rect.w}}});
    }
    return items;
}

Json Tap(Playtest& playtest, CommandLine& line) {
    playtest.driver.Tap(line.Rest());
    return {};
}

Json Hold(Playtest& playtest, CommandLine& line) {
    // The target has to be read before the number, and both are read before the driver is touched,
    // so a malformed number presses nothing.
    const Target target = line.Word();
    playtest.driver.Hold(target, line.Number());
    return {};
}

Json Scroll(Playtest& playtest, CommandLine& line) {
    playtest.driver.ScrollTo(line.Word());
    return {};
}

Json Type(Playtest& playtest, CommandLine& line) {
    playtest.driver.Type(line.Rest());
    return {};
}

Json PressKey(Playtest& playtest, CommandLine& line) {
    const std::optional<Key> key = ParseKey(line.Word());
    if (!key) Fail("keys have names such as W, 1, Space, Escape and Left");
    // Without a duration the key is held for a single frame's time.
    playtest.driver.PressKey(*key, line.IsAtEnd() ? kFrameTime : line.Number());
    return {};
}

Json Axis(Playtest& playtest, CommandLine& line) {
    const std::string name = line.Word();
    playtest.driver.Axis(name, line.Number());
    return {};
}

Json Find(Playtest& playtest, CommandLine& line) {
    Json found = Json::array();
    for (const Object& object : playtest.driver.GetWorld().WithTag(line.Word())) {
        found.push_back({{"id", IdOf(object)},
                         {"name", object.Name()},
                         {"position", ToJson(codec::WritePlain(object.Position()))}});
    }
    return found;
}

/// "OBJ COMPONENT NAME".
struct Member {
    // Members are initialised in the order of their declaration, not of this list. Reordering the
    // fields below would therefore mix up which word goes where.
    explicit Member(CommandLine& line) : object(line.Word()), component(line.Word()), name(line.Word()) {}

    Target object;
    std::string component;
    std::string name;
};

Json Get(Playtest& playtest, CommandLine& line) {
    const Member field(line);
    return ToJson(playtest.driver.GetField(field.object, field.component, field.name));
}

Json Set(Playtest& playtest, CommandLine& line) {
    const Member field(line);
    // Parsing without exceptions gives a discarded value on bad input, which allows a clearer
    // message. A bare word such as hello is not JSON, while "hello" in quotes is.
    const Json value = Json::parse(line.Rest(), nullptr, false);
    if (value.is_discarded()) Fail("the value is not JSON; a text needs its quotes");
    playtest.driver.SetField(field.object, field.component, field.name, FromJson(value));
    return {};
}

Json Call(Playtest& playtest, CommandLine& line) {
    const Member method(line);
    // The text may be left out; Rest then gives an empty string.
    playtest.driver.Call(method.object, method.component, method.name, line.Rest());
    return {};
}

// Names a template by table and index. An unknown table is a failure, whereas a null result is
// left for Spawn to report.
const Object* CatalogueTemplate(const Catalogue& catalogue, const std::string& table, int index) {
    if (table == "HeroesToCreate") return catalogue.HeroesToCreate[index];
    if (table == "ItemsToPlace") return catalogue.ItemsToPlace[index];
    if (table == "GhostItems") return catalogue.GhostItems[index];
    if (table == "DopObjects") return catalogue.DopObjects[index];
    if (table == "OtherObjects") return catalogue.OtherObjects[index];
    if (table == "Particles") return catalogue.Particles[index];
    if (table == "SpellObjects") return catalogue.SpellObjects[index];
    if (table == "activeHeadSpellPrefabs") return catalogue.activeHeadSpellPrefabs[index];
    if (table == "petsPrefabs") return catalogue.petsPrefabs[index];
    if (table == "CardsObjs") return index < std::ssize(catalogue.CardsObjs) ? catalogue.CardsObjs[index] : nullptr;
    Fail(fmt::format("the catalogue has no table of templates \"{}\"", table));
}

Json Spawn(Playtest& playtest, CommandLine& line) {
    const std::string table = line.Word();
    const int index = line.Count();
    // Braces guarantee evaluation from left to right, so the words are read as x, y, z. Ordinary
    // parentheses would leave that order open.
    const Vec3 position{line.Number(), line.Number(), line.Number()};
    const Object* original = CatalogueTemplate(playtest.driver.Get<Catalogue>(), table, index);
    if (original == nullptr) Fail(fmt::format("{} has no entry {}", table, index));
    return IdOf(playtest.driver.GetWorld().Instantiate(original, position));
}

Json Pref(Playtest& playtest, CommandLine& line) {
    const PreferenceValue* value = playtest.driver.Get<Preferences>().Find(line.Word());
    // An unknown key gives null as the value and not an error.
    if (value == nullptr) return {};
    return std::visit([](const auto& plain) { return ToJson(codec::WritePlain(plain)); }, *value);
}

Json Shot(Playtest& playtest, CommandLine& line) {
    if (line.IsAtEnd()) Fail("the file's name is missing");
    playtest.take_shot(line.Rest());
    return {};
}

Json SwitchAutoplay(Playtest& playtest, CommandLine& line) {
    const std::string state = line.Word();
    if (state != "on" && state != "off") Fail("expected on or off, not " + state);
    // The old player must be destroyed before the new one is made: its destructor clears the
    // driver's pilot and would otherwise remove the one just set. A wrong word has already failed
    // above, so it leaves a running player alone.
    playtest.autoplay.reset();
    if (state == "on") playtest.autoplay = std::make_unique<Autoplay>(playtest.driver);
    return {};
}

Json Errors(Playtest& playtest, CommandLine& /*line*/) { return playtest.driver.TakeErrors(); }

// Declared early because the table needs its address, while its body needs the finished table.
Json Help(Playtest& playtest, CommandLine& line);

struct Command {
    std::string_view usage;
    Json (*run)(Playtest&, CommandLine&);

    // For a usage without blanks the search finds nothing, and the whole text is the name.
    std::string_view Name() const { return usage.substr(0, usage.find(' ')); }
    /// The last word of these commands runs to the end of the line.
    bool TakesRest() const { return run == Tap || run == Type || run == Set || run == Call || run == Shot; }
};

// In each usage every blank stands before one argument, optional ones included. A stray blank
// would let an extra word through.
constexpr Command kCommands[] = {
    {"step N", Step},
    {"wait SECONDS", Wait},
    {"scene", Scene},
    {"ui", Ui},
    {"tap OBJ", Tap},
    {"hold OBJ SECONDS", Hold},
    {"scroll OBJ", Scroll},
    {"type TEXT", Type},
    {"key NAME [SECONDS]", PressKey},
    {"axis NAME VALUE", Axis},
    {"find TAG", Find},
    {"get OBJ COMPONENT FIELD", Get},
    {"set OBJ COMPONENT FIELD JSON", Set},
    {"call OBJ COMPONENT METHOD [TEXT]", Call},
    {"spawn TABLE INDEX X Y Z", Spawn},
    {"pref KEY", Pref},
    {"autoplay on|off", SwitchAutoplay},
    {"shot FILE.png", Shot},
    {"errors", Errors},
    {"help", Help},
};

Json Help(Playtest& /*playtest*/, CommandLine& /*line*/) {
    Json usages = Json::array();
    for (const Command& command : kCommands) usages.push_back(command.usage);
    return usages;
}

// Takes the line by value, so counting uses up a copy and the caller's words stay in place.
std::ptrdiff_t WordsIn(CommandLine line) {
    std::ptrdiff_t words = 0;
    for (; !line.IsAtEnd(); line.Word()) ++words;
    return words;
}

Json Run(Playtest& playtest, CommandLine line) {
    const std::string name = line.Word();
    const Command* command = std::ranges::find(kCommands, name, &Command::Name);
    if (command == std::end(kCommands)) Fail(fmt::format("there is no command \"{}\"; try help", name));
    // Checked before the command runs, so "step 5 6" fails with 2 words against 1 and no frame
    // passes. Missing words are noticed later, when the handler asks for them.
    if (!command->TakesRest() && WordsIn(line) > std::ranges::count(command->usage, ' ')) {
        Fail(fmt::format("too many words for: {}", command->usage));
    }
    return command->run(playtest, line);
}

// Replaces invalid UTF-8 instead of throwing. That matters for the failure answer, which is built
// inside the catch block where nothing would catch a second exception.
std::string OneLine(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

Answer RunCommand(Playtest& playtest, std::string_view line) {
    // The answer is built inside the try block as well, so a standard exception from there also
    // becomes an error answer. What a command did before it failed is not undone.
    try {
        Json value = Run(playtest, CommandLine(line));
        return {true, OneLine({{"ok", true}, {"value", std::move(value)}})};
    } catch (const std::exception& failure) {
        return {false, OneLine({{"ok", false}, {"error", failure.what()}})};
    }
}

}  // namespace holdout
