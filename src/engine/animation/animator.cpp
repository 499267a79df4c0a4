/*
 * Plays a controller's states on an object, one step a frame. Advance takes a due transition,
 * moves the clip time on, has the Figure pose the objects and then fires the events passed on the
 * way. Play, CrossFade and transitions all meet in Enter, which alone changes the current state.
 * Clip time counts plays of the clip, not seconds.
 */
#include "engine/animation/animator.h"

#include "engine/animation/figure.h"

namespace holdout {
namespace {

constexpr std::string_view kLayerPrefix = "Base Layer.";
constexpr double kTransitionSeconds = 0.12;

}  // namespace

/// Advances every running animator, once a frame.
class Animation {
public:
    explicit Animation(App& app) {
        app.During(Phase::Animation, [&app] {
            for (Animator& animator : app.GetWorld().All<Animator>()) {
                app.Dispatch([&] { animator.Advance(); }, &animator);
            }
        });
    }
};

Animator::Animator() = default;

// Defined here, where Figure is complete: the header merely declares it, and the unique_ptr needs
// the full type to delete it.
Animator::~Animator() = default;

void Animator::Describe(Description<Animator>& d) {
    d.Field("Controller", &Animator::Controller);
    d.Property("State", &Animator::StateName);
    d.Property("NormalizedTime", &Animator::NormalizedTime);
}

void Animator::OnEnable() {
    Get<Animation>();
    if (figure_) figure_->RecallLimbs();
}

void Animator::OnDisable() {
    if (figure_ && !IsEnabled()) figure_->RememberLimbs();
}

size_t Animator::RequireState(std::string_view name) const {
    if (name.starts_with(kLayerPrefix)) name.remove_prefix(kLayerPrefix.size());
    const std::optional<size_t> state = Controller->FindState(name);
    if (!state) Fail(Self().Path() + " has no animator state '" + std::string(name) + "'");
    return *state;
}

void Animator::Play(std::string_view state) {
    // HasClip comes first because RequireState reads through Controller. Without a clip, even an
    // unknown name passes quietly.
    if (HasClip()) Enter(RequireState(state), 0);
}

void Animator::CrossFade(std::string_view state, float share) {
    if (HasClip()) FadeTo(RequireState(state), share);
}

void Animator::Play(int32_t hash) {
    if (!HasClip()) return;
    if (const std::optional<size_t> state = Controller->FindState(hash)) Enter(*state, 0);
}

void Animator::CrossFade(int32_t hash, float share) {
    if (!HasClip()) return;
    if (const std::optional<size_t> state = Controller->FindState(hash)) FadeTo(*state, share);
}

void Animator::FadeTo(size_t state, float share) {
    // The shorter of the two sets the pace, so that a long idle clip makes neither start nor stop sluggish.
    if (state != state_) Enter(state, share * std::min(State().length, Controller->states[state].length));
}

void Animator::Enter(size_t state, double fade_seconds) {
    state_ = state;
    time_ = 0;
    ++entries_;
    // Until the first Advance there is no figure, so a state entered before then starts without a
    // blend.
    if (figure_) figure_->StartFade(static_cast<float>(fade_seconds));
}

std::optional<size_t> Animator::FindParameter(std::string_view name) const {
    return Controller != nullptr ? Controller->FindParameter(name) : std::nullopt;
}

void Animator::SetFloat(std::string_view parameter, float value) {
    const std::optional<size_t> place = FindParameter(parameter);
    // A NaN let in here could reach time_ through a speed parameter and never leave it, so the old
    // value stays.
    if (!place || !std::isfinite(value)) return;
    while (values_.size() <= *place) values_.push_back(Value(values_.size()));
    // The gap below was filled with initial values: setting parameter 2 first also stores 0 and 1
    // as the controller gives them.
    values_[*place] = value;
}

float Animator::GetFloat(std::string_view parameter) const {
    const std::optional<size_t> place = FindParameter(parameter);
    return place ? Value(*place) : 0;
}

float Animator::Value(size_t parameter) const {
    return parameter < values_.size() ? values_[parameter] : Controller->parameters[parameter].initial;
}

void Animator::Advance() {
    if (!IsRunning() || !HasClip()) return;
    // Not earlier: a model makes its bones as it is created.
    if (!figure_) figure_ = std::make_unique<Figure>(Self(), *Controller);
    // Comes before State() and the old time are read, so that a new state is posed from its own
    // start in this same frame.
    TakeTransition();

    const AnimatorState& state = State();
    // A negative speed holds the clip still. At speed 1, a clip of 2 seconds takes 2 *
    // kFramesPerSecond frames.
    const float speed = state.speed_parameter ? std::max(Value(*state.speed_parameter), 0.0F) : 1;
    const float before = NormalizedTime();
    // However high the speed, a frame plays a clip at most once.
    time_ += std::min(speed / (kFramesPerSecond * state.length), 1.0);
    // At time_ 2.25 a looping state is posed at 0.25, while one that does not loop rests at 1.
    figure_->Pose(state, static_cast<float>(state.loops ? time_ - std::floor(time_) : std::min(time_, 1.0)));
    FireEvents(before, NormalizedTime());
}

void Animator::TakeTransition() {
    for (const AnimatorState::Transition& transition : State().transitions) {
        if ((Value(transition.parameter) != 0) == transition.when_set)
            return Enter(transition.target, kTransitionSeconds);
    }
}

void Animator::FireEvents(float from, float to) {
    // At speed 0 a clip held at its start would otherwise fire its events at time 0 again each
    // frame.
    if (from == to) return;
    const AnimatorState& state = State();
    // The count also tells when a method restarts the same state, which state_ would not show.
    const uint64_t entry = entries_;
    const int last_loop = state.loops ? static_cast<int>(to) : 0;
    for (int loop = static_cast<int>(from); loop <= last_loop; ++loop) {
        for (const AnimatorState::Call& event : state.events) {
            // An event's own method may have left the state.
            if (entries_ != entry || !IsRunning()) return;
            // Going from 0.95 to 1.05, an event at 0.02 is tried as 0.02 and as 1.02, and the
            // second fires.
            const float time = static_cast<float>(loop) + event.time;
            if ((time > from || from == 0) && time <= to) Send(event.method);
        }
    }
}

void Animator::Send(const std::string& method) {
    // Goes by index and asks for the size each time, since a called method may change the list.
    for (size_t i = 0; i < Self().Components().size(); ++i) {
        Component& receiver = *Self().Components()[i];
        if (!receiver.IsDestroyed()) GetApp().Contain([&] { receiver.Call(method); }, &receiver);
    }
}

}  // namespace holdout
