#include "engine/flow/EventDispatcher.h"

#include <algorithm>

namespace velmo {

EventDispatcher::ListenerId EventDispatcher::Add(std::type_index type, std::function<void(const void*)> fn) {
    ListenerId id = nextId_++;
    // While dispatching, a listener vector must not grow: the call in progress lives in it.
    if (dispatching_ > 0)
        pending_.push_back({type, {id, std::move(fn)}});
    else
        byType_[type].push_back({id, std::move(fn)});
    return id;
}

void EventDispatcher::RemoveListener(ListenerId id) {
    if (id == 0) return;
    auto p = std::find_if(pending_.begin(), pending_.end(), [id](auto& a) { return a.listener.id == id; });
    if (p != pending_.end()) {
        pending_.erase(p);
        return;
    }
    for (auto& [type, list] : byType_)
        for (auto& l : list)
            if (l.id == id) {
                l.id = 0;
                if (dispatching_ > 0)
                    removedWhileDispatching_ = true;
                else
                    std::erase_if(list, [](const Listener& x) { return x.id == 0; });
                return;
            }
}

void EventDispatcher::Dispatch(std::type_index type, const void* event) {
    auto it = byType_.find(type);
    if (it == byType_.end()) return;
    ++dispatching_;
    auto& list = it->second;
    for (size_t i = 0, n = list.size(); i < n; ++i)
        if (list[i].id != 0) list[i].fn(event);
    if (--dispatching_ == 0) Settle();
}

void EventDispatcher::Settle() {
    if (removedWhileDispatching_) {
        for (auto& [type, list] : byType_)
            std::erase_if(list, [](const Listener& x) { return x.id == 0; });
        removedWhileDispatching_ = false;
    }
    auto adds = std::move(pending_);
    pending_.clear();
    for (auto& a : adds)
        byType_[a.type].push_back(std::move(a.listener));
}

size_t EventDispatcher::ListenerCount() const {
    size_t n = pending_.size();
    for (auto& [type, list] : byType_)
        for (auto& l : list)
            n += l.id != 0;
    return n;
}

} // namespace velmo
