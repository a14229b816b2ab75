#include "game/text/LocalizationManager.h"

#include "game/core/GameContext.h"
#include "game/text/LocalizedText.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/flow/FlowRuntime.h"
#include "engine/flow/Flowchart.h"
#include "engine/i18n/LanguageSource.h"
#include "engine/i18n/LocalizationSystem.h"
#include "game/core/VelmoSaveManager.h"
#include "game/core/VersionUtility.h"
#include "game/text/FlowchartLocalization.h"
#include "game/text/FlowchartTextCategory.h"

namespace velmo {

LocalizationManager::RunState& LocalizationManager::Run() {
    return GameState<RunState>();
}

void LocalizationManager::Init() {
    auto& res = Engine::Get().GetResources();
    Run().languageSource = res.Load<LanguageSource>(MirelSource);
    Run().library = res.Load<LocalizationManagerLibrary>(LIBRARY_RESOURCE_PATH);
    if (!Run().languageSource) Log::Warning("No text source '{}': texts show their terms", MirelSource);
    if (!Run().library) Log::Warning("No language list '{}'", LIBRARY_RESOURCE_PATH);
    if (auto* sys = LocalizationSystem::Current(); sys && Run().languageSource)
        sys->SetSource(Run().languageSource);
    Run().hasInitizialized = true;
}

void LocalizationManager::StartDownloadingLanguage() {
    const std::string app = Engine::Get().Config().appVersion;
    const std::optional<std::string> stored = VelmoSaveManager::Instance().mainData.version;
    const std::string storedText = stored.value_or("");
    Log::Info("{} & {}", app, storedText);
    int cmp = VersionUtility::Compare(app, stored);
    if (cmp <= 0) {
        Log::Info("{} {} {}", app, cmp < 0 ? "<" : "=", storedText);
        return;
    }
    Log::Info("{} > {} DOWNLOAD NEW LOCALIZATION", app, storedText);
    LocalizationSystem* sys = LocalizationSystem::Current();
    if (!sys) return;
    Run().isDownloadingLanguage = true;
    // The layer answers exactly once on a later frame, even when the download cannot start.
    sys->StartOnlineImport([](const OnlineImportResult&) {
        Run().isDownloadingLanguage = false;
        Log::Info("Download finished");
        if (auto* s = LocalizationSystem::Current()) s->LocalizeAll(true);
    });
}

void LocalizationManager::SetActiveLanguage(const std::string& code) {
    SetActiveLanguage(Run().library && !code.empty() ? Run().library->GetLanguageIndex(code) : 0);
}

void LocalizationManager::SetActiveLanguage(int index) {
    const int count = Run().library ? static_cast<int>(Run().library->languageDataList.size()) : 0;
    if (count == 0) {
        Log::Warning("SetActiveLanguage: no languages are listed");
        return;
    }
    if (index < 0 || index >= count) index = 0;
    Run().activeLanguageIndex = index;
    Run().activeLanguage = Run().library->languageDataList[index].code;
    Run().quorlLocLanguageIndex =
        Run().languageSource ? Run().languageSource->GetLanguageIndex(Run().activeLanguage, true, true) : -1;
    Log::Info("SetActiveLanguage{}_{}", index, Run().activeLanguage);
    if (auto* sys = LocalizationSystem::Current(); sys && Run().languageSource)
        sys->SetCurrentLanguage(Run().activeLanguage);
    LocalizedText::UpdateAll();
    // Flowcharts are filled only where a scene carries the flowchart localisation component.
    if (Engine::Get().Scenes().FindObjectOfType<FlowchartLocalization>()) ApplyLanguageToFlowcharts();
    VelmoSaveManager::Instance().mainData.activeLanguage = Run().activeLanguage;
}

const LocalizationLanguageData* LocalizationManager::GetActiveLanguageData() {
    if (!Run().library || Run().activeLanguageIndex < 0 ||
        Run().activeLanguageIndex >= static_cast<int>(Run().library->languageDataList.size()))
        return nullptr;
    return &Run().library->languageDataList[Run().activeLanguageIndex];
}

std::string LocalizationManager::GetLocalizedValue(const std::string& term) {
    std::string out;
    if (Run().hasInitizialized && Run().languageSource && Run().quorlLocLanguageIndex >= 0 &&
        Run().languageSource->TryGetTranslation(term, Run().quorlLocLanguageIndex, out))
        return out;
    return term;
}

std::string LocalizationManager::GetLocalizedValue(LocalizationCategory category, const std::string& key) {
    return GetLocalizedValue(std::string(EnumName(category)) + "/" + key);
}

std::string LocalizationManager::GetLocalizedGlobalValue(LocalizationGlobalKey key) {
    return GetLocalizedValue(LocalizationCategory::Global, EnumName(key));
}

std::string LocalizationManager::GetLocalizedValue(const LocalizationKey* asset) {
    return asset ? GetLocalizedValue(asset->GetId()) : std::string();
}

std::string LocalizationManager::GetMirelLocalizedValue(const std::string&, const std::string& term) {
    return GetLocalizedValue(term);
}

std::shared_ptr<LocalizationKey> LocalizationManager::GetLocalizationKey(LocalizationGlobalKey key) {
    return GetLocalizationKey(EnumName(key), "LocalizationGlobalKey");
}

std::shared_ptr<LocalizationKey> LocalizationManager::GetLocalizationKey(const std::string& keyName,
                                                                         const std::string& subpath) {
    return Engine::Get().GetResources().Load<LocalizationKey>(std::string(LOCALIZATIONKEY_RESOURCE_PATH) +
                                                              "/" + subpath + "/" + keyName);
}

std::string LocalizationManager::GetQuorlLocID(const Flowchart& fc) {
    if (GameObject* go = fc.gameObject())
        if (auto* own = go->GetComponent<FlowchartTextCategory>(); own && !own->quorlLocId.empty())
            return own->quorlLocId;
    Scene* scene = fc.gameObject() ? fc.gameObject()->GetScene() : nullptr;
    return (scene ? scene->Name() : std::string()) + "_" + fc.GetLocalizationId();
}

void LocalizationManager::ApplyLanguageToFlowcharts() {
    FlowRuntime* rt = FlowRuntime::TryGet();
    if (!rt || !Run().languageSource) return;
    for (Flowchart* fc : rt->FindAllFlowcharts(true)) {
        // Authored texts first, so a language without a line shows the authored one, not the last language's.
        fc->RestoreStandardTexts();
        const std::string category = GetQuorlLocID(*fc);
        for (const std::string& term : Run().languageSource->GetTermsList(category)) {
            std::string text;
            if (Run().quorlLocLanguageIndex < 0 ||
                !Run().languageSource->TryGetTranslation(term, Run().quorlLocLanguageIndex, text) ||
                text.empty())
                continue;
            // Each flowchart only takes lines of its own category: two flowcharts with one id keep theirs.
            fc->SetLocalizedText(term.substr(category.size() + 1), text);
        }
    }
}

} // namespace velmo
