#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace velmo {

// A list of callbacks for a runtime signal (a save point was added or loaded, a flowchart was created).
// Slots may connect or disconnect while the signal is being emitted; a disconnected slot is not called.
template <class... Args> class Signal {
public:
    using Slot = std::function<void(Args...)>;

    int Connect(Slot slot) {
        slots_.emplace_back(nextId_, std::move(slot));
        return nextId_++;
    }
    void Disconnect(int id) {
        std::erase_if(slots_, [id](auto& s) { return s.first == id; });
    }
    void Emit(Args... args) {
        auto copy = slots_;
        for (auto& [id, slot] : copy)
            if (Connected(id)) slot(args...);
    }
    bool Connected(int id) const {
        return std::any_of(slots_.begin(), slots_.end(), [id](auto& s) { return s.first == id; });
    }
    size_t Count() const { return slots_.size(); }

private:
    std::vector<std::pair<int, Slot>> slots_;
    int nextId_ = 1;
};

} // namespace velmo
