// A localisation table as content writes it (JSON, loaded through the resources like any asset): it loads
// or is refused with a message, and every lookup on what loaded answers.
#include "fuzz/FuzzSupport.h"

#include "engine/core/Resources.h"
#include "engine/i18n/LanguageSource.h"

using namespace velmo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    fuzz::FuzzGame& game = fuzz::FuzzGame::Get();
    fuzz::WriteFile(game.ResourcePath("FuzzTexts"), data, size);
    Resources& resources = game.engine().GetResources();
    resources.ClearCache();
    std::string error;
    auto source = std::dynamic_pointer_cast<LanguageSource>(resources.LoadAsset("FuzzTexts", &error));
    if (!source) return 0;
    std::string out;
    for (const std::string& category : source->GetCategories())
        for (const std::string& term : source->GetTermsList(category))
            for (int l = 0; l < source->LanguageCount(); ++l)
                source->TryGetTranslation(term, l, out);
    for (const LanguageData& l : source->languages) {
        source->GetLanguageIndex(l.name);
        source->GetLanguageIndexFromCode(l.code);
    }
    return 0;
}
