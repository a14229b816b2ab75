#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace velmo::test {

// Records its lifecycle calls as "<object>.<label>:<Event>" into one shared list.
class Probe : public Component {
public:
    static std::vector<std::string>& Calls() {
        static std::vector<std::string> calls;
        return calls;
    }
    std::string label = "p";
    Ref<GameObject> other;
    template <class V> void Fields(V& v) {
        v("label", label);
        v("other", other);
    }
    void Record(const char* what) { Calls().push_back(gameObject()->name + "." + label + ":" + what); }

    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override {
        ++updates;
        if (logUpdates) Record("Update");
    }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

    int updates = 0;
    bool logUpdates = false;
};

} // namespace velmo::test
