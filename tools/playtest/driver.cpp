#include "tools/playtest/driver.h"

#include <charconv>
#include <chrono>
#include <thread>

#include "engine/core/scenes.h"
#include "engine/data/content.h"

namespace holdout {
namespace {

constexpr std::string_view kTransform = "Transform";
/// A finger, unlike the mouse, does not stay behind to light up what it pressed.
constexpr int kFinger = kMousePointer + 1;

[[noreturn]] void FailNoField(std::string_view component, std::string_view field) {
    Fail(fmt::format("{} has no field \"{}\"", component, field));
}

DataNode GetTransformField(const Object& object, std::string_view field) {
    if (field == "position") return codec::WritePlain(object.Position());
    if (field == "rotation") return codec::WritePlain(object.EulerAngles());
    if (field == "scale") return codec::WritePlain(object.LocalScale());
    if (field == "active") return DataNode::OfBool(object.IsActive());
    FailNoField(kTransform, field);
}

Vec3 VectorIn(const DataNode& value) {
    const auto is_number = [](const DataNode& item) { return item.AsNumber().has_value(); };
    const std::span<const DataNode> items = value.Items();
    if (items.size() != 3 || !std::ranges::all_of(items, is_number)) Fail("expected [x, y, z]");
    return {*items[0].AsNumber(), *items[1].AsNumber(), *items[2].AsNumber()};
}

void SetTransformField(Object& object, std::string_view field, const DataNode& value) {
    if (field == "position") return object.SetPosition(VectorIn(value));
    if (field == "rotation") return object.SetRotation(Euler(VectorIn(value)));
    if (field == "scale") return object.SetLocalScale(VectorIn(value));
    if (field != "active") FailNoField(kTransform, field);
    if (!value.AsBool()) Fail("expected true or false");
    object.SetActive(*value.AsBool());
}

}  // namespace

Object* Target::In(const World& world) const {
    if (object_ != nullptr) return object_;
    if (!name_.starts_with('#')) return world.Find(name_);
    uint64_t id = 0;
    const char* end = name_.data() + name_.size();
    return std::from_chars(name_.data() + 1, end, id).ptr == end ? world.FindById(id) : nullptr;
}

Driver::Driver(const Content& content, LogSink sink) : content_(content), sink_(std::move(sink)) {}

Driver::~Driver() = default;

void Driver::Start(const Device& device, uint64_t seed, std::string_view scene, glm::ivec2 screen_size) {
    Stop();
    pilot_ = nullptr;
    game_ = std::make_unique<Game>(content_, device, seed, [this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors_.emplace_back(line);
        if (sink_) sink_(level, line);
    });
    game_->GetInput().ReportScreenSize(screen_size);
    if (!scene.empty()) game_->Begin(scene);
    Step();
}

void Driver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (pilot_) pilot_();
        game_->Step();
    }
}

bool Driver::StepUntil(const std::function<bool()>& condition, float seconds) {
    for (int frames_left = FramesIn(seconds); !condition(); --frames_left) {
        if (frames_left <= 0) return false;
        Step();
    }
    return true;
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
    auto due = std::chrono::steady_clock::now();
    const auto on_time = [&] {
        std::this_thread::sleep_until(due);
        due += std::chrono::nanoseconds(std::chrono::seconds(1)) / kFramesPerSecond;
        return condition();
    };
    return StepUntil(on_time, seconds);
}

const std::string& Driver::Scene() const { return Get<Scenes>().ActiveName(); }

void Driver::Hold(const Target& target, float seconds) {
    const Vec2 point = TapPoint(target);
    game_->GetInput().ReportPointer({PointerEvent::Phase::Down, kFinger, point});
    Step(std::max(FramesIn(seconds), 1));
    game_->GetInput().ReportPointer({PointerEvent::Phase::Up, kFinger, point});
    Step();
}

void Driver::Click(const Target& target) {
    const Vec2 point = TapPoint(target);
    game_->GetInput().ReportPointer({PointerEvent::Phase::Down, kFinger, point});
    game_->GetInput().ReportPointer({PointerEvent::Phase::Up, kFinger, point});
}

bool Driver::TryClick(const Target& target) {
    if (!CanTap(target)) return false;
    Click(target);
    return true;
}

void Driver::Type(std::string_view text) {
    if (!game_->GetInput().HasTextFocus()) Fail("no text field has the focus");
    game_->GetInput().ReportText(text);
    Step();
    // A field may close as the letters arrive, and then the Enter would press whichever button answers to it.
    if (!game_->GetInput().HasTextFocus()) Fail("the field lost the focus before Enter");
    PressKey(Key::Enter);
}

void Driver::PressKey(Key key, float seconds) {
    game_->GetInput().ReportKey(key, true);
    Step(std::max(FramesIn(seconds), 1));
    game_->GetInput().ReportKey(key, false);
    Step();
}

Object& Driver::Find(const Target& target) const {
    Object* object = target.In(GetWorld());
    if (object == nullptr) Fail(fmt::format("there is no active object \"{}\"", target.Name()));
    return *object;
}

DataNode Driver::GetField(const Target& target, std::string_view component, std::string_view field) const {
    if (component == kTransform) return GetTransformField(Find(target), field);
    const std::optional<DataNode> value = ComponentOf(target, component).GetField(field);
    if (!value) FailNoField(component, field);
    return *value;
}

void Driver::SetField(const Target& target, std::string_view component, std::string_view field, const DataNode& value) {
    if (component == kTransform) return SetTransformField(Find(target), field, value);
    ComponentOf(target, component).SetField(field, value);
}

void Driver::Call(const Target& target, std::string_view component, std::string_view method, std::string_view text) {
    GetWorld().StartPending();
    Component& receiver = ComponentOf(target, component);
    if (!receiver.Call(method, {text, &receiver.Self()}))
        Fail(fmt::format("{} has no method \"{}\"", component, method));
}

Object& Driver::Spawn(std::string_view template_name, Vec3 position) {
    const Object* original = content_.FindTemplate(template_name);
    if (original == nullptr) Fail(fmt::format("there is no template \"{}\"", template_name));
    return GetWorld().Instantiate(original, position);
}

Component& Driver::ComponentOf(const Target& target, std::string_view name) const {
    const Object& object = Find(target);
    Component* component = object.GetComponent(name);
    if (component == nullptr) Fail(fmt::format("{} has no {}", object.Path(), name));
    return *component;
}

}  // namespace holdout
