#pragma once
#include "engine/core/Object.h"

#include <memory>
#include <type_traits>

namespace velmo {

// Weak reference to an Object: Get() is null once the object is destroyed. Every pointer to a scene
// object held beyond one call is one of these.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {
        if (p) handle_ = static_cast<const Object*>(p)->Handle();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : handle_(other.RawHandle()) {}

    T* Get() const { return handle_ && handle_->ptr ? static_cast<T*>(handle_->ptr) : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // Alive and not queued for destruction.
    bool IsValid() const {
        T* p = Get();
        return p && !static_cast<const Object*>(p)->IsDestroyPending();
    }
    void Reset() { handle_.reset(); }
    // True when the reference was set to an object at some point (even if that object is gone now).
    bool WasAssigned() const { return handle_ != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

    const std::shared_ptr<ObjectHandle>& RawHandle() const { return handle_; }

    // For casts down the hierarchy; null when the object is not a U.
    template <class U> Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(Get())); }

private:
    std::shared_ptr<ObjectHandle> handle_;
};

} // namespace velmo
