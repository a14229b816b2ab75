#pragma once

namespace velmo {

// Mixed into a component whose text depends on the language: LocalizationSystem::LocalizeAll calls it
// on every such component of the loaded scenes (the active ones; inactive ones localise when enabled).
class LocalizedComponent {
public:
    virtual ~LocalizedComponent() = default;
    // The language or the texts changed: show the text again. `force` asks to redo it even when the
    // component thinks nothing changed.
    virtual void OnLocalize(bool force) = 0;
};

} // namespace velmo
