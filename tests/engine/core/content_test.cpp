/*
 * Loads small YAML files through the content loader and checks what becomes of them: templates,
 * shared assets, error messages, and fields reached by name. ProbeContent serves where mistakes or
 * assets are the subject, ProbeGame where the files must load without problems. Results are read
 * from the finished templates, except in the last test, which needs a live probe.
 */
#include "tests/engine/core/probe.h"

namespace holdout {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Longer passes first = 20 to List, whose second row gets n = 20 + 1 and Number = 21 * 2 = 42.
// List itself keeps its default, so its first row has 10 * 2 = 20. Row1 loses its Spare, which
// leaves the one in Row0 for the change under the bare name.
TEST(Templates, InheritNestRepeatAndFindTheNearestName) {
    ProbeGame game(R"(
Row:
  abstract: true
  params: {n: 1, twice: $(n * 2)}
  Probe: {Number: $twice, Target: Label}
  children: [{name: Label}, {name: Spare, Probe: {}}]
List:
  params: {first: 10}
  tag: Red
  layer: Low
  children:
    - {each: 2, base: Row, name: Row$i, with: {n: $(first + i)}}
Longer:
  base: List
  with: {first: 20}
  change: {Row1/Spare: remove, Spare: {Probe: remove, position: [1, 2, 3]}}
  children: [{each: [{word: Top}], name: $word, index: 0}])");
    // An abstract template serves as a base and cannot be found by itself.
    EXPECT_EQ(game.content.FindTemplate("Row"), nullptr);
    const Object& list = *game.content.FindTemplate("Longer");
    EXPECT_EQ(list.Tag(), "Red");
    EXPECT_EQ(list.Layer(), 3);
    ASSERT_EQ(list.ChildCount(), 3);
    EXPECT_EQ(list.Child(0).Name(), "Top");
    // Top was put at index 0, which moves Row0 and Row1 to 1 and 2.
    EXPECT_EQ(list.Child(2).Require<Probe>().Number, 42);
    // Both rows contain a Label. The name has to lead to the one in the same row.
    EXPECT_EQ(list.Child(2).Require<Probe>().Target->Path(), "Longer/Row1/Label");
    EXPECT_EQ(list.FindChild("Row1/Spare"), nullptr);
    EXPECT_THAT(list.FindChild("Row0/Spare")->Components(), IsEmpty());
    EXPECT_EQ(game.content.FindTemplate("List")->Child(0).Require<Probe>().Number, 20);
}

// Gloss stands before its base Matt, so the order in the file must not matter. The plus sign in
// its Coats appends to the inherited list instead of replacing it, which gives 1 and 2.
TEST(Assets, InheritAndAreSharedWhereTheyAreWrittenAlike) {
    const Content content = ProbeContent({
        {"paints/p.yaml",
         "{Gloss: {base: Matt, Coats+: [2], Primer: Matt}, Matt: {params: {hue: red}, Hue: $hue, Coats: [1]}}"},
        {"templates/t.yaml", "Wall: {children: [{each: 2, Probe: {Coat: {base: Gloss, with: {hue: 0000FF}}}}]}"},
    });
    EXPECT_THAT(content.Problems(), IsEmpty());
    const Object& wall = *content.FindTemplate("Wall");
    const Varnish* coat = wall.Child(0).Require<Probe>().Coat;
    // The same inline asset, made twice by the repetition, must be one object: the pointers are
    // compared, not the contents.
    EXPECT_EQ(coat, wall.Child(1).Require<Probe>().Coat);
    EXPECT_EQ(coat->Hue, Color::Hex(0x0000FF));
    EXPECT_THAT(coat->Coats, ElementsAre(1, 2));
    // Primer names an asset and so points at the shared Matt itself, which the colour given to
    // this coat does not affect.
    EXPECT_EQ(coat->Primer, content.Find<Varnish>("Matt"));
}

// One mistake must not hide the others, not even a file that cannot be parsed. Heir inherits from
// Bad, yet repeats just the missing Target, because objects are looked up in each template that
// uses the name. The colour after # is a comment to YAML, so Hue has no value and is shown as ~.
TEST(Content, ReportsEveryMistakeInOneRunWithItsFileLineAndField) {
    const Content content = ProbeContent({
        {"templates/a.yaml", R"(Bad:
  tag: Green
  Gizmo: {}
  Probe:
    Number: many
    Colour: red
    Target: Nobody
    Spawns: Nothing
    Coat: {Hue: #ff0000
      }
  position: [1, 2]
Heir: {base: Bad, with: {size: 1}}
Orphan: {base: Gone}
Loop: {base: Loop}
Nest: {children: [{base: Nest}, {base: Nest}]}
Negative: {Probe: {Number: -1, Number: 1}}
)"},
        {"templates/b.yaml", "Orphan: {}"},
        {"templates/c.yaml", "Open: {a: [1,\n  2}"},
        {"paints/p.yaml", "Endless: {Primer: Endless}"},
        {"elsewhere/e.yaml", "A: 1"},
    });
    // The list must match exactly: a mistake reported twice fails the test as much as a missing
    // one. Nest contains itself through two children but is named once. Of the repeated Number the
    // first value, -1, counts, hence the second message for that line.
    EXPECT_THAT(content.Problems(), testing::UnorderedElementsAreArray({
                                        "templates/a.yaml:2: there is no tag 'Green'",
                                        "templates/a.yaml:3: there is no component 'Gizmo'",
                                        "templates/a.yaml:5: Number: expected a whole number, not \"many\"",
                                        "templates/a.yaml:6: Probe has no field 'Colour'",
                                        "templates/a.yaml:7: Target: there is no object 'Nobody' in Bad",
                                        "templates/a.yaml:7: Target: there is no object 'Nobody' in Heir",
                                        "templates/a.yaml:8: Spawns: there is no template 'Nothing'",
                                        "templates/a.yaml:9: Hue: expected a colour such as 8FD6B0, not ~",
                                        "templates/a.yaml:11: expected 3 numbers, not [\"1\",\"2\",]",
                                        "templates/a.yaml:12: the base has no parameter 'size'",
                                        "templates/a.yaml:13: base 'Gone' does not exist",
                                        "templates/a.yaml:14: base 'Loop' is its own base",
                                        "templates/a.yaml:15: it contains itself",
                                        "templates/a.yaml:16: 'Number' is repeated",
                                        "templates/a.yaml:16: Number is negative",
                                        "templates/b.yaml:1: 'Orphan' is also at templates/a.yaml:13",
                                        "templates/c.yaml:2: illegal flow end",
                                        "paints/p.yaml:1: Primer: it contains itself",
                                        "elsewhere/e.yaml:1: nothing reads the folder 'elsewhere'",
                                    }));
}

// Values go in and out as text. An object is set by its name but read back as # and its id, while
// a template reads back as its name.
TEST(Descriptions, ServeReadingWritingAndCallingByName) {
    ProbeGame game("Shot: {}");
    Probe& probe = game.Make("probe");
    probe.SetField("Target", DataNode::OfText("probe"));
    probe.SetField("Spawns", DataNode::OfText("Shot"));
    EXPECT_TRUE(probe.Call("Add", {"4"}));
    EXPECT_EQ(probe.GetField("Number")->AsInteger(), 4);
    EXPECT_EQ(probe.GetField("Target")->Text(), "#" + std::to_string(probe.Self().Id()));
    EXPECT_EQ(probe.GetField("Spawns")->Text(), "Shot");

    // Names that do not exist are answered with false or nothing, whereas values that do not fit
    // throw.
    EXPECT_FALSE(probe.Call("Subtract"));
    EXPECT_FALSE(probe.GetField("Colour"));
    EXPECT_THROW(probe.Call("Add", {"four"}), Failure);
    EXPECT_THROW(probe.SetField("Number", DataNode::OfText("1e99")), Failure);
    // Neither of the failed attempts may have touched the number.
    EXPECT_EQ(probe.Number, 4);
}

}  // namespace
}  // namespace holdout
