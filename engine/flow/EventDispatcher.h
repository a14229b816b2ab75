#pragma once
#include <cstdint>
#include <functional>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace velmo {

// Typed flowchart events through one dispatcher: any struct is an event type. Listeners added while an
// event is being dispatched hear only later events; listeners removed meanwhile are not called again.
class EventDispatcher {
public:
    using ListenerId = uint64_t;

    template <class E> ListenerId AddListener(std::function<void(const E&)> fn) {
        return Add(typeid(E), [f = std::move(fn)](const void* e) { f(*static_cast<const E*>(e)); });
    }
    void RemoveListener(ListenerId id);
    template <class E> void Raise(const E& event) { Dispatch(typeid(E), &event); }
    size_t ListenerCount() const;

private:
    struct Listener {
        ListenerId id = 0; // 0 once removed
        std::function<void(const void*)> fn;
    };
    struct PendingAdd {
        std::type_index type;
        Listener listener;
    };

    ListenerId Add(std::type_index type, std::function<void(const void*)> fn);
    void Dispatch(std::type_index type, const void* event);
    void Settle();

    std::unordered_map<std::type_index, std::vector<Listener>> byType_;
    std::vector<PendingAdd> pending_;
    ListenerId nextId_ = 1;
    int dispatching_ = 0;
    bool removedWhileDispatching_ = false;
};

} // namespace velmo
