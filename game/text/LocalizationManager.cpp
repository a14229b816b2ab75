#include "game/text/LocalizationManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/flow/FlowRuntime.h"
#include "engine/flow/Flowchart.h"
#include "engine/i18n/LanguageSource.h"
#include "engine/i18n/LocalizationSystem.h"
#include "game/core/VelmoSaveManager.h"
#include "game/core/VersionUtility.h"
#include "game/text/FlowchartTextCategory.h"

namespace velmo {

std::function<void()>& LocalizationManager::UpdateAllTextsHook() {
    static std::function<void()> hook;
    return hook;
}

void LocalizationManager::ResetStatics() {
    languageSource.reset();
    library.reset();
    hasInitizialized = false;
    activeLanguage.clear();
    activeLanguageIndex = 0;
    quorlLocLanguageIndex = -1;
    isDownloadingLanguage = false;
}

void LocalizationManager::Init() {
    auto& res = Engine::Get().GetResources();
    languageSource = res.Load<LanguageSource>(MirelSource);
    library = res.Load<LocalizationManagerLibrary>(LIBRARY_RESOURCE_PATH);
    if (!languageSource) Log::Warning("No text source '{}': texts show their terms", MirelSource);
    if (!library) Log::Warning("No language list '{}'", LIBRARY_RESOURCE_PATH);
    if (auto* sys = LocalizationSystem::Current(); sys && languageSource) sys->SetSource(languageSource);
    hasInitizialized = true;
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
    isDownloadingLanguage = true;
    // The layer answers exactly once on a later frame, even when the download cannot start.
    sys->StartOnlineImport([](const OnlineImportResult&) {
        isDownloadingLanguage = false;
        Log::Info("Download finished");
        if (auto* s = LocalizationSystem::Current()) s->LocalizeAll(true);
    });
}

void LocalizationManager::SetActiveLanguage(const std::string& code) {
    SetActiveLanguage(library && !code.empty() ? library->GetLanguageIndex(code) : 0);
}

void LocalizationManager::SetActiveLanguage(int index) {
    const int count = library ? static_cast<int>(library->languageDataList.size()) : 0;
    if (count == 0) {
        Log::Warning("SetActiveLanguage: no languages are listed");
        return;
    }
    if (index < 0 || index >= count) index = 0;
    activeLanguageIndex = index;
    activeLanguage = library->languageDataList[index].code;
    quorlLocLanguageIndex =
        languageSource ? languageSource->GetLanguageIndex(activeLanguage, true, true) : -1;
    Log::Info("SetActiveLanguage{}_{}", index, activeLanguage);
    if (auto* sys = LocalizationSystem::Current(); sys && languageSource)
        sys->SetCurrentLanguage(activeLanguage);
    if (auto& update = UpdateAllTextsHook()) update();
    ApplyLanguageToFlowcharts();
    VelmoSaveManager::Instance().mainData.activeLanguage = activeLanguage;
}

const LocalizationLanguageData* LocalizationManager::GetActiveLanguageData() {
    if (!library || activeLanguageIndex < 0 ||
        activeLanguageIndex >= static_cast<int>(library->languageDataList.size()))
        return nullptr;
    return &library->languageDataList[activeLanguageIndex];
}

std::string LocalizationManager::GetLocalizedValue(const std::string& term) {
    std::string out;
    if (hasInitizialized && languageSource && quorlLocLanguageIndex >= 0 &&
        languageSource->TryGetTranslation(term, quorlLocLanguageIndex, out))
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
    const std::string id = fc.localizationId.empty() ? fc.GetName() : fc.localizationId;
    return (scene ? scene->Name() : std::string()) + "_" + id;
}

void LocalizationManager::ApplyLanguageToFlowcharts() {
    FlowRuntime* rt = FlowRuntime::TryGet();
    if (!rt || !languageSource) return;
    for (Flowchart* fc : rt->FindAllFlowcharts(true)) {
        // Authored texts first, so a language without a line shows the authored one, not the last language's.
        fc->RestoreStandardTexts();
        const std::string category = GetQuorlLocID(*fc);
        for (const std::string& term : languageSource->GetTermsList(category)) {
            std::string text;
            if (quorlLocLanguageIndex < 0 ||
                !languageSource->TryGetTranslation(term, quorlLocLanguageIndex, text) || text.empty())
                continue;
            // Each flowchart only takes lines of its own category: two flowcharts with one id keep theirs.
            fc->SetLocalizedText(term.substr(category.size() + 1), text);
        }
    }
}

} // namespace velmo
