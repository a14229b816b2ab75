#pragma once
#include "engine/core/Asset.h"
#include "engine/flow/Command.h"

#include <memory>

namespace velmo {

// Loads a slot record from a text asset (as exported), one frame later, like loading a slot.
class LoadSaveData : public Command {
public:
    std::shared_ptr<TextAsset> saveFile;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("saveFile", saveFile);
    }
    std::string GetSummary() const override { return saveFile ? saveFile->Name() : std::string(); }

protected:
    void OnEnter() override;
};

} // namespace velmo
