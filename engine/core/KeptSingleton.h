#pragma once
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

namespace velmo {

enum class SingletonPolicy { FirstWins, LastWins };

// The one instance of a manager component that lives across scene loads. Call Claim(this) in Awake: with
// FirstWins a later copy destroys its own object and Claim returns false; with LastWins the newcomer takes
// over and the older object is destroyed. The winner's root object is kept across loads.
template <class T> class KeptSingleton {
public:
    static T* Get() { return instance_.Get(); }
    static bool Claim(T* self, SingletonPolicy policy) {
        T* current = instance_.Get();
        if (current && current != self && !static_cast<Component*>(current)->IsDestroyPending()) {
            if (policy == SingletonPolicy::FirstWins) {
                Engine::Get().Destroy(self->gameObject());
                return false;
            }
            Engine::Get().Destroy(current->gameObject());
        }
        instance_ = self;
        Engine::Get().Scenes().DontDestroyOnLoad(self->gameObject()->Root());
        return true;
    }
    static void Release(T* self) {
        if (instance_.Get() == self) instance_.Reset();
    }

private:
    static inline Ref<T> instance_;
};

} // namespace velmo
