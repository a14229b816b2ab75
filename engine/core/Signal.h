#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace velmo {

// A list of callbacks raised together. Connect returns an id for Disconnect; a callback may connect or
// disconnect others while the signal is raised (those added run from the next Emit, those removed no more).
template <class... Args> class Signal {
public:
    using Callback = std::function<void(Args...)>;

    int Connect(Callback callback) {
        slots_.push_back({++lastId_, std::move(callback)});
        return lastId_;
    }
    void Disconnect(int id) {
        for (auto& s : slots_)
            if (s.id == id) s.id = 0;
        if (emitting_ == 0) Compact();
    }
    void Emit(Args... args) {
        ++emitting_;
        for (size_t i = 0, n = slots_.size(); i < n; ++i)
            if (slots_[i].id != 0) {
                Callback call = slots_[i].callback; // the slot list may grow while it runs
                call(args...);
            }
        if (--emitting_ == 0) Compact();
    }
    size_t Count() const {
        return static_cast<size_t>(std::count_if(slots_.begin(), slots_.end(), [](auto& s) { return s.id; }));
    }

private:
    struct Slot {
        int id;
        Callback callback;
    };
    void Compact() {
        slots_.erase(std::remove_if(slots_.begin(), slots_.end(), [](auto& s) { return s.id == 0; }),
                     slots_.end());
    }
    std::vector<Slot> slots_;
    int lastId_ = 0;
    int emitting_ = 0;
};

} // namespace velmo
