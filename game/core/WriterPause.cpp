#include "game/core/WriterPause.h"

#include "game/core/GameContext.h"

#include <algorithm>

namespace velmo {

namespace {
struct Paused {
    std::vector<Ref<Object>> owners;
};
} // namespace

std::vector<Ref<Object>>& WriterPause::Owners() {
    return GameState<Paused>().owners;
}

void WriterPause::Prune() {
    auto& owners = Owners();
    owners.erase(std::remove_if(owners.begin(), owners.end(), [](const Ref<Object>& r) { return !r.Get(); }),
                 owners.end());
}

void WriterPause::Hold(const Object* owner) {
    if (!owner || IsHeldBy(owner)) return;
    Owners().emplace_back(const_cast<Object*>(owner));
}

void WriterPause::Release(const Object* owner) {
    auto& owners = Owners();
    owners.erase(std::remove_if(owners.begin(), owners.end(),
                                [owner](const Ref<Object>& r) { return !r.Get() || r.Get() == owner; }),
                 owners.end());
}

bool WriterPause::IsHeldBy(const Object* owner) {
    Prune();
    for (auto& r : Owners())
        if (r.Get() == owner) return true;
    return false;
}

bool WriterPause::IsPaused() {
    Prune();
    return !Owners().empty();
}

void WriterPause::Clear() {
    Owners().clear();
}

} // namespace velmo
