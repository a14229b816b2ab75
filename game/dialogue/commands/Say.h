#pragma once
#include "engine/flow/Command.h"
#include "engine/flow/Localizable.h"

#include <string>

namespace velmo {

// A say line of a flowchart: its story text is filled per language under "SAY.<flowchart id>.<item id>.".
// Show-count rules: unless showAlways, a line shown showCount times is passed over.
class Say : public Command, public Localizable {
public:
    std::string storyText;
    std::string description;
    bool extendPrevious = false;
    bool fadeWhenDone = true;
    bool waitForClick = true;
    bool showAlways = true;
    int showCount = 1;
    std::string voiceOverClip;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("storyText", storyText);
        v("description", description);
        v("extendPrevious", extendPrevious);
        v("fadeWhenDone", fadeWhenDone);
        v("waitForClick", waitForClick);
        v("showAlways", showAlways);
        v("showCount", showCount);
        v("voiceOverClip", voiceOverClip);
    }

    std::string GetStringId() const override;
    std::string GetStandardText() const override { return storyText; }
    void SetStandardText(const std::string& text) override { storyText = text; }
    std::string GetDescription() const override { return description; }
    std::string GetSummary() const override;
    int ExecutionCount() const { return executionCount_; }

protected:
    void OnReset() override { executionCount_ = 0; }
    int executionCount_ = 0;
};

} // namespace velmo
