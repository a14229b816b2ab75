#pragma once
#include "engine/flow/Flowchart.h"
#include "game/core/LogDialogData.h"

#include <string>
#include <vector>

namespace velmo {

// The one flowchart that lives for the whole run: one public variable per global variable asset, the
// dialogue log (newest 50 lines) and the once-list. Every flowchart creates it when it is created, so its
// variables exist before any block runs.
class GlobalFlowchart : public Flowchart {
public:
    static constexpr const char* GLOBAL_FLOWCHART_RESOURCE_PATH = "GlobalFlowchart";
    static constexpr const char* GLOBAL_FLOWCHART_NAME = "GlobalFlowchart";
    static constexpr const char* GLOBAL_VARIABLE_RESOURCE_FOLDER_PATH = "GlobalVariable/";

    std::vector<LogDialogData> logDialogList;
    std::vector<std::string> encounteredCommandOnceList;

    // Creates it on first use.
    static GlobalFlowchart* GetFlowchart();
    // The instance if it exists, never creating it.
    static GlobalFlowchart* Existing();
    // Once per run: instantiates the "GlobalFlowchart" template (a plain one when the content has none).
    static void InitInstance();
    static bool Instantiated() { return Run().instantiated; }

    // The runtime's reset, then an empty log and once-list, then the main data's universal values.
    void Reset(bool resetCommands, bool resetVariables) override;
    void AddEncounteredCommandOnce(const std::string& onceId);
    bool CheckIfEncounteredCommandOnce(const std::string& onceId) const;
    // cID: the speaker's name asset, or empty.
    void AddLogDialog(const std::string& dialogId, const std::string& characterName);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // One run's global flowchart, and whether it was made (it is made once per run).
    struct RunState {
        Ref<GlobalFlowchart> instance;
        bool instantiated = false;
    };
    static RunState& Run();
};

} // namespace velmo
