#pragma once
#include "engine/core/Signal.h"
#include "engine/flow/SaveHistoryBase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace velmo {

// The runtime's save manager: the play-through's one save history, and one pending action that runs in
// the next frame's step (loading a save, the save-point-loaded handlers, the start point), so that the
// command or menu that asked for it finishes its own frame first. A second request in the same frame
// replaces the first.
class SaveManager {
public:
    SaveManager();
    ~SaveManager();

    // The game installs its own history type here (and a duplicate of a slot's history on load).
    void SetHistory(std::unique_ptr<SaveHistoryBase> history);
    SaveHistoryBase& History() { return *history_; }
    // Stamps the modified time, then returns the history.
    SaveHistoryBase& GetSaveHistory();
    bool CheckIfThereIsSavePoint() const { return history_->CheckIfThereIsSavePoint(); }

    // Scene name: the active scene's.
    void AddSavePoint(const std::string& key, const std::string& description);
    void AddSavePoint(const std::string& key, const std::string& sceneName, const std::string& description);
    // (key, description) after each save point is added.
    Signal<const std::string&, const std::string&> savePointAdded;

    // Pending: load the saved game of that key through loadSavedGame.
    void Load(const std::string& key);
    // Finds the record of a key and restores it (the game's save manager); false when there is none.
    std::function<bool(const std::string& key)> loadSavedGame;
    // Pending: the caller's own load (a record given whole).
    void SetPendingAction(std::function<void()> action);
    bool HasPendingAction() const { return static_cast<bool>(pending_); }

    // A save point was restored: the signal now; in the next frame the save-point-loaded handlers of
    // that key, and the save-point command of that key that resumes on load continues its block.
    void NotifySavePointLoaded(const std::string& key);
    Signal<const std::string&> savePointLoaded;

    // Runs the block of the first start-point save point of the active flowcharts, from that command.
    bool ExecuteStartPoint();
    // At the runtime's start and after each whole-scene load: the start point, unless a load is pending.
    void OnWholeSceneLoaded();

    // Once a frame: runs the pending action of an earlier frame, then clears it.
    void Update();

private:
    std::unique_ptr<SaveHistoryBase> history_;
    std::function<void()> pending_;
    int64_t pendingFrame_ = 0;
};

} // namespace velmo
