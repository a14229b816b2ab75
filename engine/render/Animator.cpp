#include "engine/render/Animator.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/AnimatorSystem.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

namespace velmo {

namespace {
// Times within this of each other are the same instant (frame times add up in floats).
constexpr double EPS = 1e-6;
// A chain of transitions longer than this in one update is cut (content that loops on itself).
constexpr int MAX_TRANSITIONS_PER_UPDATE = 8;
constexpr int64_t MAX_PASSES_PER_UPDATE = 1000;
const std::string EMPTY;
} // namespace

void Animator::Awake() {
    Bind();
}

void Animator::OnEnable() {
    if (AnimatorSystem* s = AnimatorSystem::Get()) s->Add(this);
}

void Animator::OnDisable() {
    if (AnimatorSystem* s = AnimatorSystem::Get()) s->Remove(this);
}

void Animator::Bind() {
    if (bound_ == controller.get()) return;
    bound_ = controller.get();
    params_.clear();
    state_ = -1;
    if (!bound_) return;
    for (auto& p : bound_->parameters)
        params_.push_back(p.defaultValue);
    Enter(bound_->DefaultStateIndex(), 0);
}

void Animator::SetController(std::shared_ptr<AnimatorController> c) {
    controller = std::move(c);
    bound_ = nullptr;
    state_ = -1;
    Bind();
}

const AnimationClip* Animator::Clip() const {
    if (!bound_ || state_ < 0) return nullptr;
    return bound_->states[static_cast<size_t>(state_)].clip.get();
}

void Animator::Enter(int state, double normalizedTime) {
    state_ = state;
    const AnimationClip* clip = Clip();
    time_ = clip ? std::max(0.0, normalizedTime) * clip->Length() : 0.0;
    fresh_ = true;
    endNotified_ = false;
    ++serial_;
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
    Bind();
    const std::string who = gameObject() ? gameObject()->name : "?";
    if (layer != 0) {
        Log::Warning("Animator on '{}': layer {} does not exist (only layer 0)", who, layer);
        return;
    }
    if (!bound_) {
        Log::Warning("Animator on '{}' has no controller to play '{}'", who, state);
        return;
    }
    const int index = bound_->FindState(state);
    if (index < 0) {
        Log::Warning("Animator on '{}': no state '{}' in '{}'", who, state, bound_->Path());
        return;
    }
    Enter(index, std::isfinite(normalizedTime) ? normalizedTime : 0.0f);
}

void Animator::Update(float deltaTime) {
    Bind();
    if (state_ < 0) return;
    Advance(std::max(0.0, static_cast<double>(deltaTime) * std::max(0.0f, speed)));
    ApplyPose();
}

bool Animator::Applies(const AnimatorTransition& t) const {
    if (t.fromIndex >= 0) return t.fromIndex == state_;
    return t.toIndex != state_; // from any state, but never back into the one playing
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const auto& c : t.conditions) {
        const float v = params_[static_cast<size_t>(c.parameterIndex)];
        bool ok = false;
        switch (c.mode) {
        case AnimatorConditionMode::If:
            ok = v != 0;
            break;
        case AnimatorConditionMode::IfNot:
            ok = v == 0;
            break;
        case AnimatorConditionMode::Greater:
            ok = v > c.threshold;
            break;
        case AnimatorConditionMode::Less:
            ok = v < c.threshold;
            break;
        case AnimatorConditionMode::Equals:
            ok = v == c.threshold;
            break;
        case AnimatorConditionMode::NotEqual:
            ok = v != c.threshold;
            break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    for (const auto& c : t.conditions)
        if (bound_->parameters[static_cast<size_t>(c.parameterIndex)].type == AnimatorParameterType::Trigger)
            params_[static_cast<size_t>(c.parameterIndex)] = 0;
}

void Animator::Advance(double dt) {
    double remaining = dt;
    for (int hop = 0; hop <= MAX_TRANSITIONS_PER_UPDATE && state_ >= 0; ++hop) {
        const AnimatorState& st = bound_->states[static_cast<size_t>(state_)];
        const double length = st.clip->Length();
        const double from = time_;
        const double to = from + remaining * st.speed;

        // The first exit-time transition whose point this step reaches cuts the step there.
        const AnimatorTransition* exit = nullptr;
        double exitAt = 0;
        for (const auto& t : bound_->transitions) {
            if (!t.hasExitTime || !Applies(t) || !ConditionsHold(t)) continue;
            const double at = t.exitTime * length;
            const bool reached = at <= to + EPS && (fresh_ ? at >= from - EPS : at > from + EPS);
            if (reached && (!exit || at < exitAt)) {
                exit = &t;
                exitAt = at;
            }
        }
        const double end = exit ? std::max(from, exitAt) : to;
        const uint64_t serial = serial_;
        if (!FireSpan(from, end) || serial_ != serial) return; // a callback played another state
        time_ = end;
        fresh_ = false;
        remaining = st.speed > 0 ? std::max(0.0, remaining - (end - from) / st.speed) : 0.0;
        if (exit) {
            ConsumeTriggers(*exit);
            Enter(exit->toIndex, 0);
            continue;
        }
        const AnimatorTransition* next = nullptr;
        for (const auto& t : bound_->transitions)
            if (!t.hasExitTime && Applies(t) && ConditionsHold(t)) {
                next = &t;
                break;
            }
        if (!next) return;
        ConsumeTriggers(*next);
        Enter(next->toIndex, 0);
        remaining = 0; // the new state starts now; its first events fire in the next hop
    }
}

bool Animator::FireSpan(double from, double to) {
    const AnimationClip& clip = *Clip();
    const double length = clip.Length();
    const uint64_t serial = serial_;
    if (length <= 0) {
        if (!fresh_) return true;
        if (!FireEvents(clip, 0, true, 0)) return false;
        if (!endNotified_) {
            endNotified_ = true;
            return NotifyEnd() && serial_ == serial;
        }
        return true;
    }
    if (!clip.loop) {
        if (!FireEvents(clip, std::min(from, length), fresh_, std::min(to, length))) return false;
        if (!endNotified_ && to + EPS >= length) {
            endNotified_ = true;
            return NotifyEnd() && serial_ == serial;
        }
        return true;
    }
    const int64_t first = static_cast<int64_t>(std::floor((from + EPS) / length));
    const int64_t last =
        std::min(first + MAX_PASSES_PER_UPDATE, static_cast<int64_t>(std::floor((to + EPS) / length)));
    for (int64_t k = first; k <= last; ++k) {
        const double base = static_cast<double>(k) * length;
        const double a = k == first ? from - base : 0.0;
        const double b = std::min(to - base, length);
        if (!FireEvents(clip, a, k > first || fresh_, b)) return false;
        if (k < last && (!NotifyEnd() || serial_ != serial)) return false;
    }
    return true;
}

bool Animator::FireEvents(const AnimationClip& clip, double a, bool inclusive, double b) {
    const uint64_t serial = serial_;
    for (const auto& e : clip.events) {
        const double t = e.time;
        if (t > b + EPS) break; // sorted by time
        if (inclusive ? t < a - EPS : t <= a + EPS) continue;
        InvokeEvent(e, clip);
        if (serial_ != serial || IsDestroyPending()) return false;
    }
    return true;
}

bool Animator::NotifyEnd() {
    if (endListeners_.empty()) return true;
    const std::string state = CurrentStateName();
    auto listeners = endListeners_; // a listener may remove itself
    const uint64_t serial = serial_;
    for (auto& [id, fn] : listeners) {
        fn(*this, state);
        if (serial_ != serial) return false;
    }
    return true;
}

void Animator::InvokeEvent(const AnimationEvent& e, const AnimationClip& clip) {
    GameObject* go = gameObject();
    Engine* engine = Engine::TryGet();
    if (!go || !engine) return;
    const OperationRegistry& ops = engine->Types().Operations();
    std::vector<Component*> targets;
    for (auto& c : go->Components())
        if (!c->IsDestroyPending()) targets.push_back(c.get());
    int received = 0;
    for (Component* c : targets) {
        const OperationRegistry::Operation* op = ops.Find(*c, e.function);
        if (!op) continue;
        std::vector<OpValue> args;
        for (OpArgType type : op->args) {
            switch (type) {
            case OpArgType::Float:
                args.emplace_back(e.floatParameter);
                break;
            case OpArgType::Int:
                args.emplace_back(e.intParameter);
                break;
            case OpArgType::String:
                args.emplace_back(e.stringParameter);
                break;
            case OpArgType::Bool:
                args.emplace_back(e.intParameter != 0);
                break;
            default:
                args.emplace_back(std::monostate{});
                break;
            }
        }
        std::string error;
        if (ops.Invoke(*c, e.function, args, &error))
            ++received;
        else if (warned_.insert(e.function + "\n" + error).second)
            Log::Warning("Animation event '{}' of clip '{}' on '{}': {}", e.function, clip.Name(), go->name,
                         error);
    }
    if (received == 0 && warned_.insert(e.function).second)
        Log::Warning("Animation event '{}' of clip '{}' has no receiver on '{}'", e.function, clip.Name(),
                     go->name);
}

void Animator::ApplyPose() {
    const AnimationClip* clip = Clip();
    if (!clip || !gameObject()) return;
    const double length = clip->Length();
    double t = time_;
    if (length <= 0)
        t = 0;
    else if (clip->loop)
        t = std::max(0.0, t - std::floor((t + EPS) / length) * length);
    else
        t = std::min(t, length);

    SpriteRenderer* sr = renderer_.Get();
    if (!sr) {
        sr = gameObject()->GetComponent<SpriteRenderer>();
        renderer_ = Ref<SpriteRenderer>(sr);
    }
    if (sr) {
        if (auto* frame = clip->FrameAt(t)) sr->sprite = *frame;
        if (!clip->color.empty()) sr->color = AnimationClip::Sample(clip->color, t);
        if (!clip->alpha.empty()) sr->color.a = AnimationClip::Sample(clip->alpha, t);
        for (auto& [name, keys] : clip->materialFloats)
            if (!keys.empty()) sr->GetMaterial().SetFloat(name, AnimationClip::Sample(keys, t));
    }
    if (!clip->position.empty()) transform().localPosition = AnimationClip::Sample(clip->position, t);
}

bool Animator::HasState(const std::string& state) const {
    return controller && controller->FindState(state) >= 0;
}

const std::string& Animator::CurrentStateName() const {
    if (!bound_ || state_ < 0) return EMPTY;
    return bound_->states[static_cast<size_t>(state_)].name;
}

const std::string& Animator::CurrentClipName() const {
    const AnimationClip* clip = Clip();
    return clip ? clip->Name() : EMPTY;
}

bool Animator::IsInState(const std::string& state) const {
    return bound_ && state_ >= 0 && bound_->FindState(state) == state_;
}

float Animator::NormalizedTime() const {
    const AnimationClip* clip = Clip();
    if (!clip) return 0;
    if (clip->Length() <= 0) return 1;
    return static_cast<float>(time_ / clip->Length());
}

float Animator::CurrentClipLength() const {
    const AnimationClip* clip = Clip();
    return clip ? clip->Length() : 0;
}

int Animator::ParamIndex(const std::string& name, AnimatorParameterType type, bool warn) const {
    const int i = bound_ ? bound_->FindParameter(name) : -1;
    const bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    if (i >= 0) {
        const auto actual = bound_->parameters[static_cast<size_t>(i)].type;
        const bool actualFlag =
            actual == AnimatorParameterType::Bool || actual == AnimatorParameterType::Trigger;
        if (actual == type || (flag && actualFlag)) return i;
    }
    if (warn)
        Log::Warning("Animator on '{}': no {} parameter '{}'", gameObject() ? gameObject()->name : "?",
                     EnumName(type), name);
    return -1;
}

void Animator::SetBool(const std::string& name, bool value) {
    Bind();
    if (int i = ParamIndex(name, AnimatorParameterType::Bool, true); i >= 0)
        params_[static_cast<size_t>(i)] = value;
}

bool Animator::GetBool(const std::string& name) const {
    int i = ParamIndex(name, AnimatorParameterType::Bool, false);
    return i >= 0 && static_cast<size_t>(i) < params_.size() && params_[static_cast<size_t>(i)] != 0;
}

void Animator::SetTrigger(const std::string& name) {
    Bind();
    if (int i = ParamIndex(name, AnimatorParameterType::Trigger, true); i >= 0)
        params_[static_cast<size_t>(i)] = 1;
}

void Animator::ResetTrigger(const std::string& name) {
    Bind();
    if (int i = ParamIndex(name, AnimatorParameterType::Trigger, true); i >= 0)
        params_[static_cast<size_t>(i)] = 0;
}

void Animator::SetFloat(const std::string& name, float value) {
    Bind();
    if (int i = ParamIndex(name, AnimatorParameterType::Float, true); i >= 0)
        params_[static_cast<size_t>(i)] = value;
}

float Animator::GetFloat(const std::string& name) const {
    int i = ParamIndex(name, AnimatorParameterType::Float, false);
    return i >= 0 && static_cast<size_t>(i) < params_.size() ? params_[static_cast<size_t>(i)] : 0.0f;
}

void Animator::SetInteger(const std::string& name, int value) {
    Bind();
    if (int i = ParamIndex(name, AnimatorParameterType::Int, true); i >= 0)
        params_[static_cast<size_t>(i)] = static_cast<float>(value);
}

int Animator::GetInteger(const std::string& name) const {
    int i = ParamIndex(name, AnimatorParameterType::Int, false);
    return i >= 0 && static_cast<size_t>(i) < params_.size()
               ? static_cast<int>(params_[static_cast<size_t>(i)])
               : 0;
}

int Animator::AddEndListener(EndListener listener) {
    const int id = nextListenerId_++;
    endListeners_.emplace_back(id, std::move(listener));
    return id;
}

void Animator::RemoveEndListener(int id) {
    std::erase_if(endListeners_, [id](auto& p) { return p.first == id; });
}

} // namespace velmo
