#pragma once

namespace velmo {

class BaseInputModule;
class EventSystem;
class GameObject;

// What every UI event carries. A handler may mark it used (a selected object that took the update event
// stops navigation for that frame).
class BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem = nullptr) : eventSystem_(eventSystem) {}
    virtual ~BaseEventData() = default;

    bool used = false;
    void Use() { used = true; }
    void Reset() { used = false; }

    EventSystem* GetEventSystem() const { return eventSystem_; }
    GameObject* SelectedObject() const;
    BaseInputModule* CurrentInputModule() const;

private:
    EventSystem* eventSystem_;
};

} // namespace velmo
