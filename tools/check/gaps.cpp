/*
 * Turns a loaded Content into a list of lines, one for each thing left blank, and carries on after
 * a gap instead of stopping at the first. FindGaps owns the list and hands it by reference to
 * three passes in turn: the catalogue's entries, the component types that no template or scene
 * uses, and the language sections of the text files. Each pass only appends, so the lines come out
 * in that order.
 */
#include "tools/check/gaps.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/core/failure.h"
#include "engine/data/content.h"
#include "engine/data/registry.h"
#include "engine/graphics/model.h"
#include "engine/graphics/model_ref.h"
#include "engine/graphics/part.h"
#include "game/foundation/ini_parser2.h"
#include "game/state/catalogue.h"

namespace holdout {
namespace {

/// Only spells, upgrades and levels put these on the field, so nobody carries a ghost of one.
constexpr Item kNeverCarried[] = {Item::Decoy, Item::Mine3,    Item::Snowman,
                                  Item::Sheep, Item::Cauldron, Item::Generator};

/// These are for picking in a plane, which the helpers offer and the game has no call for.
constexpr std::string_view kUnusedComponents[] = {"BoxCollider2D", "Rigidbody2D", "object_index_scr"};

/// The languages of the text table, each of which must say everything.
constexpr std::string_view kLanguages[] = {"En", "Ru", "PtBR"};

// Must not outlive the content or the caller's list, since it keeps references to both. Entries
// pass through Table or List to the IsFilled that fits their type, and Expect writes the line.
class CatalogueGaps {
public:
    CatalogueGaps(const Content& content, std::vector<std::string>& gaps)
        : content_(content), catalogue_(content.Table<Catalogue>()), gaps_(gaps) {}

    void Find() {
        FindInObjects();
        FindInAbilities();
        FindInAssets();
    }

private:
    static constexpr int kZombieKinds = 20;
    static constexpr int kDopMaterials = 3;
    static constexpr int kFadingMaterials = 2;

    void FindInObjects() {
        Table("HeroesToCreate", catalogue_.HeroesToCreate);
        Table("ItemsToPlace", catalogue_.ItemsToPlace);
        // The index is read as an Item value, so the items in kNeverCarried may stay empty here
        // without a line.
        Table("GhostItems", catalogue_.GhostItems,
              [](int item) { return std::ranges::count(kNeverCarried, static_cast<Item>(item)) == 0; });
        List("CardsObjs", catalogue_.CardsObjs, kCardCount);
        Table("DopObjects", catalogue_.DopObjects);
        Table("OtherObjects", catalogue_.OtherObjects);
        Table("Particles", catalogue_.Particles);
        List("ZombArray", catalogue_.ZombArray, kZombieKinds);
        List("ZombHardArray", catalogue_.ZombHardArray, kZombieKinds);
    }

    void FindInAbilities() {
        Table("SpellObjects", catalogue_.SpellObjects);
        Table("SpellSprites", catalogue_.SpellSprites);
        Table("SpellTimeReload", catalogue_.SpellTimeReload);
        Table("Heads", catalogue_.Heads);
        Table("activeHeadSpellPrefabs", catalogue_.activeHeadSpellPrefabs);
        // Holds timers for the active heads alone, so its least length is the number of heads from
        // kFirstActiveHead on, not kHeadCount.
        List("headSpellTimers", catalogue_.headSpellTimers, kHeadCount - static_cast<int>(kFirstActiveHead));
        Table("Pets", catalogue_.Pets);
        Table("petsPrefabs", catalogue_.petsPrefabs);
        // A pet that is not active may leave its timer at zero; both tables go by the same pet
        // index.
        Table("petSpellTimers", catalogue_.petSpellTimers, [&](int pet) { return catalogue_.Pets[pet].IsActive; });
    }

    void FindInAssets() {
        Table("Sounds", catalogue_.Sounds);
        Table("DopSprites", catalogue_.DopSprites);
        List("DopMaterials", catalogue_.DopMaterials, kDopMaterials);
        List("transpMaterials", catalogue_.transpMaterials, kFadingMaterials);
        Expect(IsFilled(catalogue_.BoomEffect), "BoomEffect");
        Expect(IsFilled(catalogue_.BloodMat), "BloodMat");
    }

    static bool IsFilled(const void* asset) { return asset != nullptr; }
    // Zero counts as left blank, so a deliberate time of 0 would be reported too.
    static bool IsFilled(int seconds) { return seconds > 0; }
    static bool IsFilled(const ZombStruct& kind) { return kind.ZombObj != nullptr && kind.ChanceToSpawn > 0; }

    /// A picture of a model with nothing in it is drawn as nothing at all.
    bool IsFilled(const Sprite& sprite) const {
        const Thumbnail* thumbnail = sprite.As<Thumbnail>();
        // Anything but a thumbnail, and a thumbnail marked as a template, need only be set; other
        // thumbnails have their model looked up.
        if (thumbnail == nullptr || thumbnail->isTemplate) return static_cast<bool>(sprite);
        try {
            return !FindModel(content_, thumbnail->name)->pieces.empty();
        } catch (const ModelError&) {
            // A model that cannot be built becomes one more gap, and the check goes on to the next
            // entry.
            return false;
        }
    }

    bool IsFilled(const CompanionClass& offer) const {
        return IsFilled(offer.Image) && offer.Cost > 0 && offer.TitleVal != TextId::None &&
               offer.DescrVal != TextId::None;
    }

    // Goes by the table's own size. An empty is_needed means that every index is checked;
    // otherwise the indexes it turns down are skipped.
    void Table(std::string_view name, const auto& table, const std::function<bool(int)>& is_needed = {}) {
        for (int index = 0; index < table.size(); ++index) {
            if (!is_needed || is_needed(index)) Expect(IsFilled(table[index]), fmt::format("{}[{}]", name, index));
        }
    }

    // Runs to the longer of the two lengths, so missing entries are named as well as blank ones.
    // With 18 entries and a shortest of 20, indexes 18 and 19 are reported without being read,
    // because the length is tested before list[index]; with 22 entries all 22 are looked at.
    void List(std::string_view name, const auto& list, int shortest) {
        const auto length = static_cast<int>(list.size());
        for (int index = 0; index < std::max(length, shortest); ++index)
            Expect(index < length && IsFilled(list[index]), fmt::format("{}[{}]", name, index));
    }

    void Expect(bool is_filled, std::string_view entry) {
        if (!is_filled) gaps_.push_back(fmt::format("catalogue: {} is not filled in", entry));
    }

    const Content& content_;
    const Catalogue& catalogue_;
    std::vector<std::string>& gaps_;
};

/// Keys come back in upper case, and are written in lower case.
bool IsKey(const std::string& text, const std::string& key) {
    // Only the text is raised, as the key is in upper case already: "start" matches START, while
    // "start now" differs in length and does not.
    return std::ranges::equal(text, key, [](char a, char b) { return std::toupper(a) == b; });
}

std::string AsWritten(std::string key) {
    std::ranges::transform(key, key.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

/// A line left empty, or still showing its key, would put the English text or the key itself on the screen.
void FindUnwrittenTexts(const Content& content, std::vector<std::string>& gaps) {
    for (const SourceFile* file : content.Files("texts")) {
        IniParser2 table;
        try {
            table.Parse(file->text, file->path);
        } catch (const Failure&) {
            continue;  // The loader has named the repeated key already.
        }
        for (const std::string_view language : kLanguages) {
            for (const std::string& key : table.EnumSection(language)) {
                const std::string* text = table.GetSetting(language, key);
                if (text == nullptr || text->empty() || IsKey(*text, key))
                    gaps.push_back(fmt::format("{}: {} in [{}] is not written", file->path, AsWritten(key), language));
            }
        }
    }
}

// Goes down through the children to any depth. The set holds views of the type names, not copies,
// so the names must outlive it.
void NoteComponents(const Object& object, std::set<std::string_view>& used) {
    for (const Component* component : object.Components()) used.insert(component->Type().Name());
    for (const Object* child : object.Children()) NoteComponents(*child, used);
}

void FindUnusedComponents(const Content& content, std::vector<std::string>& gaps) {
    // Starting with the exempt names marks them as used, so they are never reported.
    std::set<std::string_view> used(std::begin(kUnusedComponents), std::end(kUnusedComponents));
    for (const std::string& name : content.Names<Object>()) NoteComponents(*content.FindTemplate(name), used);
    for (const std::string& name : content.SceneNames()) NoteComponents(*content.FindScene(name), used);
    // Both walks must be done by now: a component found in a scene alone would otherwise be
    // reported.
    for (const auto& [name, type] : content.GetRegistry().ComponentTypes()) {
        if (!used.contains(name)) gaps.push_back(fmt::format("templates: no template or scene has a {}", name));
    }
}

}  // namespace

std::vector<std::string> FindGaps(const Content& content) {
    std::vector<std::string> gaps;
    CatalogueGaps(content, gaps).Find();
    FindUnusedComponents(content, gaps);
    FindUnwrittenTexts(content, gaps);
    return gaps;
}

}  // namespace holdout
