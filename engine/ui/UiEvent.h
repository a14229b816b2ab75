#pragma once
#include "engine/core/FieldIO.h"
#include "engine/core/OpValue.h"
#include "engine/ui/OperationBinding.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace velmo {

// A scene-bound event: the content's operation bindings (written as a list in the component's field)
// run first, in order, then the listeners added from code. Invoke is synchronous. When a callback
// destroys the event's owner the remaining callbacks do not run; listeners removed during an invoke do
// not run, those added run from the next one.
template <class... Args> class UiEvent {
public:
    std::vector<OperationBinding> bindings;

    UiEvent() : state_(std::make_shared<State>()) {}
    ~UiEvent() {
        if (state_) state_->alive = false;
    }
    UiEvent(UiEvent&& o) noexcept : bindings(std::move(o.bindings)), state_(std::move(o.state_)) {}
    UiEvent& operator=(UiEvent&& o) noexcept {
        if (this != &o) {
            if (state_) state_->alive = false;
            bindings = std::move(o.bindings);
            state_ = std::move(o.state_);
        }
        return *this;
    }
    UiEvent(const UiEvent&) = delete;
    UiEvent& operator=(const UiEvent&) = delete;

    int AddListener(std::function<void(Args...)> fn) {
        Live().listeners.push_back({++Live().lastId, std::move(fn)});
        return Live().lastId;
    }
    void RemoveListener(int id) {
        std::erase_if(Live().listeners, [id](const Listener& l) { return l.id == id; });
    }
    void RemoveAllListeners() { Live().listeners.clear(); }
    size_t ListenerCount() const { return state_ ? state_->listeners.size() : 0; }

    void Invoke(Args... args) {
        std::shared_ptr<State> st = state_;
        if (!st) return;
        OpValue value;
        const OpValue* valuePtr = nullptr;
        if constexpr (sizeof...(Args) == 1) {
            value = ToOpValue(args...);
            if (!std::holds_alternative<std::monostate>(value)) valuePtr = &value;
        }
        const std::vector<OperationBinding> calls = bindings;
        for (const OperationBinding& b : calls) {
            b.Invoke(valuePtr);
            if (!st->alive) return;
        }
        const std::vector<Listener> listeners = st->listeners;
        for (const Listener& l : listeners) {
            const bool registered = std::any_of(st->listeners.begin(), st->listeners.end(),
                                                [&](const Listener& x) { return x.id == l.id; });
            if (!registered) continue;
            l.fn(args...);
            if (!st->alive) return;
        }
    }

    void ReadContent(const nlohmann::json& j, const FieldSite& s) { fieldio::Read(j, bindings, s); }

private:
    struct Listener {
        int id;
        std::function<void(Args...)> fn;
    };
    struct State {
        bool alive = true;
        int lastId = 0;
        std::vector<Listener> listeners;
    };
    State& Live() {
        if (!state_) state_ = std::make_shared<State>();
        return *state_;
    }
    template <class A> static OpValue ToOpValue(const A& a) {
        using D = std::decay_t<A>;
        if constexpr (std::is_same_v<D, bool>)
            return a;
        else if constexpr (std::is_integral_v<D>)
            return static_cast<int>(a);
        else if constexpr (std::is_floating_point_v<D>)
            return static_cast<float>(a);
        else if constexpr (std::is_same_v<D, std::string>)
            return a;
        else
            return std::monostate{};
    }

    std::shared_ptr<State> state_;
};

} // namespace velmo
