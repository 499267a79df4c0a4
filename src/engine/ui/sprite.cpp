/*
 * Makes sprites from data or in memory: emoji, thumbnails of models and templates, plates,
 * symbols, pixels and named assets. A sprite holds a pointer to shared data, made of a source,
 * which says what to draw, and a text key, by which sprites are compared. `Read` picks the kind
 * from the form of the node and leaves maps without a `base` to `FromRecipe`.
 */
#include "engine/ui/sprite.h"

#include "engine/data/content.h"
#include "engine/data/description.h"
#include "engine/graphics/model_ref.h"
#include "engine/ui/pixels.h"
#include "engine/ui/rich_text.h"

namespace holdout {
namespace {

/// Every key that a sprite written as a map may have.
struct SpriteRecipe : Plate {
    ModelRef model;  ///< Only read so that it is checked.
    std::string object;
    std::optional<Vec3> turn;
    std::vector<std::vector<Vec2>> polygons;
    float thickness = 0;

    static void Describe(Description<SpriteRecipe>& d) {
        d.Field("model", &SpriteRecipe::model);
        d.Field("template", &SpriteRecipe::object);
        d.Field("turn", &SpriteRecipe::turn);
        d.Field("polygons", &SpriteRecipe::polygons);
        d.Field("thickness", &SpriteRecipe::thickness);
        d.Field("fill", &SpriteRecipe::fill);
        d.Field("radius", &SpriteRecipe::radius);
        d.Field("border", &SpriteRecipe::border);
        d.Field("borderColor", &SpriteRecipe::borderColor);
        d.Field("lip", &SpriteRecipe::lip);
        d.Field("lipColor", &SpriteRecipe::lipColor);
        d.Field("outline", &SpriteRecipe::outline);
        d.Field("shadow", &SpriteRecipe::shadow);
        d.Field("blur", &SpriteRecipe::blur);
    }
};

/// A value as one line of text.
std::string Spell(const DataNode& node) {
    if (node.IsScalar()) return node.Text();
    std::string text;
    for (const DataNode& item : node.Items()) text += Spell(item) + ' ';
    for (const DataNode::Entry& entry : node.Entries()) text += entry.key + '=' + Spell(entry.value) + ' ';
    return '(' + text + ')';
}

Sprite FromRecipe(const DataNode& node, Reader& reader) {
    SpriteRecipe recipe;
    reader.ReadFields(node, recipe);
    // The first that applies wins: polygons, then a model, then a plate when no template is named,
    // and last the template. Symbols and plates take the spelled-out node as their key, so equal
    // recipes make equal sprites.
    if (!recipe.polygons.empty()) return {Symbol{recipe.polygons, recipe.thickness, recipe.fill}, Spell(node)};
    if (const DataNode* model = node.Find("model")) return Sprite::FromThumbnail({model->Text(), false, recipe.turn});
    if (recipe.object.empty()) return {static_cast<const Plate&>(recipe), Spell(node)};
    // The check runs later, when `recipe` may be gone, so the lambda keeps its own copy of the
    // name.
    reader.Later(node, [name = recipe.object](Checker& checker) {
        if (checker.GetContent().FindTemplate(name) == nullptr) checker.Problem("there is no template " + name);
    });
    return Sprite::FromThumbnail({recipe.object, true, recipe.turn});
}

}  // namespace

void Gradient::Read(const DataNode& node, Reader& reader) {
    // A list of two gives top and bottom; anything else is read whole, as one value for both.
    const bool is_pair = node.Items().size() == 2;
    reader.Read(is_pair ? node.Items()[0] : node, top);
    bottom = top;
    if (is_pair) reader.Read(node.Items()[1], bottom);
}

Sprite::Sprite(Source source, std::string key)
    : shared_(std::make_shared<Shared>(Shared{std::move(source), std::move(key)})) {}

Sprite Sprite::FromEmoji(char32_t emoji) { return {emoji, EncodeUtf8({&emoji, 1})}; }

Sprite Sprite::FromThumbnail(Thumbnail thumbnail) {
    // The first word keeps a model and a template of the same name apart, and the turn does so for
    // two views of one model. The key has to be complete before the thumbnail is moved from below.
    std::string key = (thumbnail.isTemplate ? "template " : "model ") + thumbnail.name;
    if (thumbnail.turn) key += " turned " + Spell(codec::WritePlain(*thumbnail.turn));
    return {std::move(thumbnail), std::move(key)};
}

Sprite Sprite::FromPixels(Pixels pixels) { return {std::make_shared<const Pixels>(std::move(pixels)), "pixels"}; }

bool Sprite::operator==(const Sprite& other) const {
    // Sprites made from pixels all have the key `pixels`, which says nothing about the picture, so
    // they are equal only when they share their data.
    return shared_ == other.shared_ || (As<Photo>() == nullptr && Key() == other.Key());
}

const std::string& Sprite::Key() const {
    static const std::string kNone;
    return shared_ ? shared_->key : kNone;
}

void Sprite::Read(const DataNode& node, Reader& reader) {
    constexpr char32_t kLastAscii = 0x7F;
    const std::u32string text = DecodeUtf8(node.Text());
    // A first character beyond ASCII means an emoji, and only that character is kept, so an
    // asset's name has to begin with an ASCII one. A map with a `base` is resolved as an asset,
    // and when none is found the sprite stays as it was.
    if (node.IsNull()) {
        *this = {};
    } else if (!text.empty() && text.front() > kLastAscii) {
        *this = FromEmoji(text.front());
    } else if (node.IsMap() && node.Find("base") == nullptr) {
        *this = FromRecipe(node, reader);
    } else if (const void* named = reader.ResolveAsset(kTypeId<Sprite>, node)) {
        *this = *static_cast<const Sprite*>(named);
    }
}

DataNode Sprite::Write() const { return shared_ ? DataNode::OfText(Key()) : DataNode(); }

}  // namespace holdout
