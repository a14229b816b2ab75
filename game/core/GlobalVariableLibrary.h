#pragma once
#include "engine/core/Asset.h"
#include "game/core/VariableAsset.h"

#include <memory>
#include <string>
#include <type_traits>

namespace velmo {

// The global variables code reads by name, as one asset (resource "GlobalVariableLibrary").
class GlobalVariableLibrary : public Asset {
public:
    static constexpr const char* RESOURCE_PATH = "GlobalVariableLibrary";

    std::shared_ptr<VariableIntAsset> general_chapter;
    std::shared_ptr<VariableFloatAsset> general_chapterState;
    std::shared_ptr<VariableIntAsset> general_weatherLevel;
    std::shared_ptr<VariableBoolAsset> general_enableLocalization;
    std::shared_ptr<VariableBoolAsset> general_hasMagicRedBook;
    std::shared_ptr<VariableBoolAsset> general_isTrailerBuild;
    std::shared_ptr<VariableBoolAsset> general_isPrologue;
    std::shared_ptr<VariableBoolAsset> general_isExpoBuild;
    std::shared_ptr<VariableBoolAsset> ConcertSidequest_SQConcertDone;
    std::shared_ptr<VariableBoolAsset> PetAnimalSidequest_SQPetAnimalDone;
    std::shared_ptr<VariableBoolAsset> MinigameArcade_SQArcadeDone;
    std::shared_ptr<VariableBoolAsset> YomanSidequest_SQYomanDone;
    std::shared_ptr<VariableBoolAsset> MinigameBottlecap_SQBottleCapDone;
    std::shared_ptr<VariableBoolAsset> ch1_crashToMarinInFrontOfClass;
    std::shared_ptr<VariableIntAsset> ch1_cinemaStep;
    std::shared_ptr<VariableIntAsset> ch3_luluOrrindive_step;
    std::shared_ptr<VariableFloatAsset> ch5_verevuvSequence;

    // Loaded once per run and kept. A variable the content's library leaves out is taken from
    // "GlobalVariable/" by its key, else a stand-in of that key that reads as its kind's default; so every
    // field is set and the result is never null.
    static GlobalVariableLibrary* Instance();

    // The library's variable of this key and kind, or null.
    template <class A> A* Find(const std::string& key) {
        A* found = nullptr;
        auto visit = [&](const char*, auto& field) {
            if constexpr (std::is_same_v<std::decay_t<decltype(*field)>, A>)
                if (!found && field && field->Key() == key) found = field.get();
        };
        Fields(visit);
        return found;
    }

    template <class V> void Fields(V& v) {
        Asset::Fields(v);
        v("general_chapter", general_chapter);
        v("general_chapterState", general_chapterState);
        v("general_weatherLevel", general_weatherLevel);
        v("general_enableLocalization", general_enableLocalization);
        v("general_hasMagicRedBook", general_hasMagicRedBook);
        v("general_isTrailerBuild", general_isTrailerBuild);
        v("general_isPrologue", general_isPrologue);
        v("general_isExpoBuild", general_isExpoBuild);
        v("ConcertSidequest_SQConcertDone", ConcertSidequest_SQConcertDone);
        v("PetAnimalSidequest_SQPetAnimalDone", PetAnimalSidequest_SQPetAnimalDone);
        v("MinigameArcade_SQArcadeDone", MinigameArcade_SQArcadeDone);
        v("YomanSidequest_SQYomanDone", YomanSidequest_SQYomanDone);
        v("MinigameBottlecap_SQBottleCapDone", MinigameBottlecap_SQBottleCapDone);
        v("ch1_crashToMarinInFrontOfClass", ch1_crashToMarinInFrontOfClass);
        v("ch1_cinemaStep", ch1_cinemaStep);
        v("ch3_luluOrrindive_step", ch3_luluOrrindive_step);
        v("ch5_verevuvSequence", ch5_verevuvSequence);
    }
};

} // namespace velmo
