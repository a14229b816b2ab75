#pragma once
#include "engine/core/Component.h"
#include "engine/physics/Collider.h"

#include <functional>
#include <string>
#include <vector>

namespace velmo::test {

// Records every contact callback of its object as "<object> <Callback> <other object>" in one shared list,
// and can run an action inside a callback (to change the world from there).
class ContactProbe : public Component {
public:
    static inline std::vector<std::string> log;
    // Called after recording, with the callback's name ("TriggerEnter", ...).
    std::function<void(ContactProbe& self, const std::string& callback, Collider& other)> onContact;

    void OnTriggerEnter(Collider& o) override { Record("TriggerEnter", o); }
    void OnTriggerStay(Collider& o) override { Record("TriggerStay", o); }
    void OnTriggerExit(Collider& o) override { Record("TriggerExit", o); }
    void OnCollisionEnter(Collider& o) override { Record("CollisionEnter", o); }
    void OnCollisionStay(Collider& o) override { Record("CollisionStay", o); }
    void OnCollisionExit(Collider& o) override { Record("CollisionExit", o); }

    // The log since the last call, then cleared.
    static std::vector<std::string> Take() {
        std::vector<std::string> out = std::move(log);
        log.clear();
        return out;
    }

private:
    void Record(const std::string& callback, Collider& other) {
        // Reading the other's object and tag proves it is still alive when the callback runs.
        log.push_back(gameObject()->name + " " + callback + " " + other.gameObject()->name +
                      (other.Tag() == "Untagged" ? "" : "#" + other.Tag()));
        if (onContact) onContact(*this, callback, other);
    }
};

} // namespace velmo::test
