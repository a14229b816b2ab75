#pragma once
#include "engine/core/EnumInfo.h"
#include "engine/flow/Command.h"

#include <string>

namespace velmo {

// Records a save point in the runtime's save manager. A start point is where the save manager starts
// the story after a whole-scene load; a save point that resumes on load continues its block after it
// once a save of its key was restored.
class SavePoint : public Command {
public:
    enum class KeyMode { BlockName, Custom };

    KeyMode keyMode = KeyMode::BlockName;
    std::string customKey;
    std::string description;
    bool isStartPoint = false;
    bool resumeOnLoad = true;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("keyMode", keyMode);
        v("customKey", customKey);
        v("description", description);
        v("isStartPoint", isStartPoint);
        v("resumeOnLoad", resumeOnLoad);
    }

    // The key the save point is recorded and resumed by; derived save points choose their own.
    virtual std::string GetSavePointKey() const;
    std::string GetSummary() const override { return GetSavePointKey(); }
    void OnLoaded(CommandLoadContext& ctx) override;

protected:
    void OnEnter() override;
};

template <> struct EnumInfo<SavePoint::KeyMode> {
    static constexpr std::pair<SavePoint::KeyMode, const char*> values[] = {
        {SavePoint::KeyMode::BlockName, "BlockName"}, {SavePoint::KeyMode::Custom, "Custom"}};
};

} // namespace velmo
