#pragma once
#include "game/text/LocalizationCategory.h"
#include "game/text/LocalizationGlobalKey.h"
#include "game/text/LocalizationKey.h"
#include "game/text/LocalizationManagerLibrary.h"

#include <memory>
#include <string>

namespace velmo {

class Flowchart;
class LanguageSource;

// The game's front to the localisation tables: loads the text source and the language list, refreshes the
// source online after an update, makes one language active everywhere, and answers texts by term.
class LocalizationManager {
public:
    static constexpr const char* LIBRARY_RESOURCE_PATH = "LocalizationManagerLibrary";
    static constexpr const char* LOCALIZATIONKEY_RESOURCE_PATH = "LocalizationKey";
    // The text source's resource name.
    static constexpr const char* MirelSource = "QuorlLanguages";

    static void Init();
    static bool HasInitizialized() { return Run().hasInitizialized; }
    static void StartDownloadingLanguage();
    static bool IsDownloadingLanguage() { return Run().isDownloadingLanguage; }

    // Unknown or empty codes select index 0.
    static void SetActiveLanguage(const std::string& code);
    // Index outside the list (negative, too large) selects 0; an empty list selects nothing.
    static void SetActiveLanguage(int index);
    static const std::string& ActiveLanguage() { return Run().activeLanguage; }
    static int ActiveLanguageIndex() { return Run().activeLanguageIndex; }
    static int QuorlLocLanguageIndex() { return Run().quorlLocLanguageIndex; }
    static LocalizationManagerLibrary* Library() { return Run().library.get(); }
    static const LocalizationLanguageData* GetActiveLanguageData();

    // The text of a full term in the active language; the term itself when there is none.
    static std::string GetLocalizedValue(const std::string& term);
    static std::string GetLocalizedValue(LocalizationCategory category, const std::string& key);
    static std::string GetLocalizedGlobalValue(LocalizationGlobalKey key);
    static std::string GetLocalizedValue(const LocalizationKey* asset);
    // A flowchart term (a say line) as stored; the term itself when there is none.
    static std::string GetMirelLocalizedValue(const std::string& sceneName, const std::string& term);
    static std::shared_ptr<LocalizationKey> GetLocalizationKey(LocalizationGlobalKey key);
    static std::shared_ptr<LocalizationKey> GetLocalizationKey(const std::string& keyName,
                                                               const std::string& subpath);

    // The category of a flowchart's texts: the quorlLocId of a FlowchartTextCategory on its object, or its
    // scene's name + "_" + its localisation id.
    static std::string GetQuorlLocID(const Flowchart& flowchart);
    // Fills every loaded flowchart's localisable texts from its own category in the active language.
    static void ApplyLanguageToFlowcharts();

    // Re-renders every localised text on screen (filled by the text components).

private:
    // One run's: the text source, the library, the language chosen and the online update.
    struct RunState {
        std::shared_ptr<LanguageSource> languageSource;
        std::shared_ptr<LocalizationManagerLibrary> library;
        bool hasInitizialized = false;
        std::string activeLanguage;
        int activeLanguageIndex = 0;
        int quorlLocLanguageIndex = -1;
        bool isDownloadingLanguage = false;
    };
    static RunState& Run();
};

} // namespace velmo
