/*
 * Walks a recipe's tree of parts depth first and grows a model from it. Each part passes through
 * its sides, its ring and its repeats before a single copy is placed, and that copy either adds a
 * primitive or leads on to a nested recipe or to children. What is inherited travels down by
 * value, so siblings do not disturb each other. The stack of aliases, the dice and the growing
 * model are shared by the whole walk, so the order of parts matters: it decides the rolls and
 * which bones can already be named.
 */
#include "engine/graphics/model_composer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <span>

#include "engine/data/content.h"
#include "engine/graphics/dice.h"
#include "engine/graphics/words.h"

namespace holdout {
namespace {

constexpr std::string_view kPalette = "Palette";
constexpr std::string_view kNothing = "none";
// Groups and nested models both use up levels. Parts of the outermost recipe are at level 1, and a
// part at level 25 throws.
constexpr int kDeepestNesting = 24;
constexpr float kHalfTurn = 180;

Mat4 Shift(Vec3 offset) { return glm::translate(Mat4(1), offset); }
Mat4 Turn(Vec3 degrees) { return glm::mat4_cast(Euler(degrees)); }
Mat4 Stretch(Vec3 scale) { return glm::scale(Mat4(1), scale); }

/// The turn that lays the y axis along `direction` and keeps the x axis level.
Mat4 LayAlong(Vec3 direction) {
    const float level = glm::length(Vec2(direction.x, direction.z));
    // Straight up gives no tilt, and a direction along z gives a tilt of 90 degrees around x. A
    // vertical direction has no heading, so that angle is set to 0.
    return Turn(
        glm::degrees(Vec3(std::atan2(level, direction.y), level > 0 ? std::atan2(direction.x, direction.z) : 0, 0)));
}

/// The rotation in `pose`, without its scale or its mirroring.
Quat RotationOf(const Mat4& pose) {
    // The x column is never read. Right is worked out from the other two, so a pose mirrored in x
    // still gives a proper rotation, the only kind a quaternion can hold.
    const Vec3 forward = glm::normalize(Vec3(pose[2]));
    const Vec3 right = glm::normalize(glm::cross(Vec3(pose[1]), forward));
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

/// What a part inherits from the groups and models around it.
struct Setting {
    Mat4 pose{1};  ///< Relative to the bone.
    int bone = Model::kNoBone;
    // "R" or "L" inside a mirrored part, where it ends the names of bones; empty elsewhere.
    std::string_view side;
    std::string_view color;
    float glow = 0;
    int depth = 0;
};

class Composer {
public:
    explicit Composer(const Content& content) : content_(content), palette_(content.Find<ModelRecipe>(kPalette)) {}

    void AddRecipe(const ModelRecipe& recipe, const Setting& setting) {
        WithAliases(recipe.colors, [&] { AddParts(recipe.parts, setting); });
    }

    Model Take() { return std::move(model_); }

private:
    // Keeps pointers to the aliases, so their vector must outlive the work. They are taken off
    // again afterwards, which hides them from the parts that follow.
    void WithAliases(const std::vector<Alias>& aliases, const auto& work) {
        for (const Alias& alias : aliases) aliases_.push_back(&alias);
        work();
        aliases_.resize(aliases_.size() - aliases.size());
    }

    void AddParts(const std::vector<Part>& parts, const Setting& setting) {
        for (const Part& part : parts) WithAliases(part.aliases, [&] { AddSides(part, Inherit(part, setting)); });
    }

    Setting Inherit(const Part& part, Setting setting) const {
        if (++setting.depth > kDeepestNesting) throw ModelError("a model contains itself");
        if (!part.color.empty()) setting.color = part.color;
        setting.glow = part.glow.value_or(setting.glow);
        // Poses are relative to the bone, so moving to a named bone starts afresh at its origin
        // and drops the placement of the groups around the part.
        if (!part.host_bone.empty()) {
            setting.bone = FindBone(part.host_bone);
            setting.pose = Mat4(1);
        }
        return setting;
    }

    // Finds only bones that were entered earlier in the walk. A bone `arm` in a mirrored part must
    // be asked for as `armR` or `armL`.
    int FindBone(const std::string& name) const {
        const auto bone = std::ranges::find(model_.bones, name, &Model::Bone::name);
        if (bone == model_.bones.end()) throw ModelError("there is no bone \"" + name + "\" yet");
        return static_cast<int>(bone - model_.bones.begin());
    }

    void AddSides(const Part& part, Setting setting) {
        if (part.mirror) {
            setting.side = "R";
            AddCopies(part, setting);
            setting.side = "L";
            // The flip comes before the part's own placement, so a part at x 0.5 shows up again at
            // x -0.5. Each side makes its own rolls of the dice.
            setting.pose *= Stretch({-1, 1, 1});
        }
        AddCopies(part, setting);
    }

    void AddCopies(const Part& part, const Setting& setting) {
        for (int i = 0; i < part.ring; ++i) {
            Setting turned = setting;
            // Turned before the part is placed, so the copies swing around the y axis of whatever
            // holds them: a part at 1 0 0 with a ring of 4 and a step of 90 lands on four spots of
            // a circle with radius 1.
            turned.pose *= Turn({0, part.ring_step * static_cast<float>(i), 0});
            AddRepeats(part, part.repeats, turned);
        }
    }

    // The first repeat is the outermost loop, and the others run in full inside it: counts of 3
    // and 2 make 6 copies. The step is added after a copy, so the first stays where it was
    // written.
    void AddRepeats(const Part& part, std::span<const Part::Repeat> repeats, Setting setting) {
        if (repeats.empty()) return AddOne(part, setting);
        for (int i = 0; i < repeats.front().count; ++i) {
            AddRepeats(part, repeats.subspan(1), setting);
            setting.pose *= Shift(repeats.front().step);
        }
    }

    Mat4 PoseOf(const Part& part) {
        const Part::Jitter& jitter = part.jitter;
        const Vec3 shift{dice_.Around(jitter.distance), 0, dice_.Around(jitter.distance)};
        const Vec3 tilt{dice_.Around(jitter.degrees), dice_.Around(jitter.degrees), dice_.Around(jitter.degrees)};
        const float spin = part.spin ? dice_.Around(kHalfTurn) : 0;
        const Mat4 place = part.to ? Shift((part.at + *part.to) / 2.0F) * LayAlong(*part.to - part.at) : Shift(part.at);
        // Read from the right: the part is scaled, spun around its own y axis, turned, placed and
        // at last shifted sideways. With `to`, its middle goes halfway between the two ends.
        return Shift(shift) * place * Turn(part.turn + tilt) * Turn({0, spin, 0}) *
               Stretch(Vec3(1 + dice_.Around(jitter.scale)));
    }

    void AddOne(const Part& part, Setting setting) {
        setting.pose *= PoseOf(part);
        if (part.kind == Part::Kind::Shape) return AddShape(part, setting);
        // Only what is not a shape puts its size into the pose, where everything inside inherits
        // it. A shape has already returned with its size kept in the form.
        setting.pose *= Stretch(part.form.size);
        if (part.kind == Part::Kind::Model) AddModel(part.name, setting);
        // Changes the setting, so the children added next hang from the new bone.
        if (part.kind == Part::Kind::Bone) EnterBone(part.name, setting);
        AddParts(part.children, setting);
    }

    void AddShape(const Part& part, const Setting& setting) {
        const auto [name, shade] = Resolve(setting.color.empty() ? "FFFFFF" : setting.color);
        // An alias that leads to this word leaves the shape out altogether.
        if (name == kNothing) return;
        const std::optional<Color> color = ParseHexColor(name);
        if (!color) throw ModelError("there is no colour \"" + std::string(name) + "\"");
        // With two ends, the written height gives way to the distance between them. A box 0.2 wide
        // that runs from y 0 to y 1 becomes 1.1 tall, which is 0.05 past each end.
        Form form = part.form;
        // A limb reaches a little past both ends, so that joints close.
        if (part.to)
            form.size.y = glm::distance(part.at, *part.to) + (form.shape == ShapeKind::Box ? form.size.x / 2 : 0);
        // The shade scales red, green and blue but leaves the opacity alone.
        model_.Add(
            {form, setting.pose, Color{color->r * shade, color->g * shade, color->b * shade, color->a}, setting.glow},
            setting.bone);
    }

    void AddModel(std::string_view word, const Setting& setting) {
        // The name goes through the aliases too, so a surrounding model can swap a nested one or
        // leave it out.
        const std::string_view name = Resolve(word).name;
        if (name == kNothing) return;
        const ModelRecipe* recipe = content_.Find<ModelRecipe>(name);
        if (recipe == nullptr) throw ModelError("there is no model or shape \"" + std::string(name) + "\"");
        AddRecipe(*recipe, setting);
    }

    /// A bone is rigid: scale and mirroring stay with the parts inside it.
    void EnterBone(const std::string& name, Setting& setting) {
        Model::Bone bone{name + std::string(setting.side), setting.bone, Vec3(setting.pose[3]),
                         RotationOf(setting.pose)};
        const Mat4 local = Shift(bone.position) * glm::mat4_cast(bone.rotation);
        // The parent was entered earlier, so its own rest pose is already complete.
        bone.rest = model_.RestPose(setting.bone) * local;
        // Takes the bone's place and turn out of the pose, so that `local` times the new pose is
        // the old one. Parts inside land where they would have landed without the bone.
        setting.pose = glm::inverse(local) * setting.pose;
        setting.bone = static_cast<int>(model_.bones.size());
        model_.bones.push_back(std::move(bone));
    }

    struct Meaning {
        std::string_view name;
        float shade = 1;
    };

    /// Follows choices, shades and aliases down to a colour's digits or a model's name. An alias is used once on the
    /// way, so `wood=wood*.8` darkens the wood that was known before.
    Meaning Resolve(std::string_view word) {
        // Each round uses up one alias, so aliases that name each other in a circle still come to
        // an end. Shades multiply on the way: .8 and then .5 leave .4. The name returned points
        // into the text of the word or alias it came from.
        std::vector<const Alias*> used;
        Meaning meaning = Choose(word, 1);
        while (const Alias* alias = FindAlias(meaning.name, used)) {
            used.push_back(alias);
            meaning = Choose(alias->value, meaning.shade);
        }
        return meaning;
    }

    // Drops as many choices from the front as the dice say. With `red/blue*.5` and a roll of 1,
    // `red/` goes and the answer is `blue` at half the shade. This happens anew for each shape, so
    // copies of one part can differ in colour.
    Meaning Choose(std::string_view choices, float shade) {
        for (size_t skip = dice_.Index(static_cast<size_t>(std::ranges::count(choices, '/')) + 1); skip > 0; --skip) {
            choices.remove_prefix(choices.find('/') + 1);
        }
        const std::string_view choice = choices.substr(0, choices.find('/'));
        const size_t star = choice.find('*');
        if (star == std::string_view::npos) return {choice, shade};
        return {choice.substr(0, star), shade * Words(choice.substr(star + 1)).Number()};
    }

    /// The outermost alias wins, so that whoever uses a model decides its colours. The palette comes last.
    const Alias* FindAlias(std::string_view name, const std::vector<const Alias*>& used) const {
        const auto fits = [&](const Alias& alias) {
            return alias.name == name && std::ranges::find(used, &alias) == used.end();
        };
        // Aliases are pushed on the way in, so the front of the stack belongs to the outermost
        // model.
        for (const Alias* alias : aliases_) {
            if (fits(*alias)) return alias;
        }
        if (palette_ == nullptr) return nullptr;
        const auto alias = std::ranges::find_if(palette_->colors, fits);
        return alias == palette_->colors.end() ? nullptr : &*alias;
    }

    const Content& content_;
    const ModelRecipe* palette_;
    Dice dice_;
    std::vector<const Alias*> aliases_;
    Model model_;
};

}  // namespace

ModelPtr ComposeModel(const ModelRecipe& recipe, const Content& content) {
    Composer composer(content);
    composer.AddRecipe(recipe, {});
    return std::make_shared<Model>(composer.Take());
}

}  // namespace holdout
