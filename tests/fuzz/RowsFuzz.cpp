// The author's spreadsheet import: any text is imported or refused with messages naming rows that exist,
// never a crash; what imports is a flowchart that the game loads, or refuses with a message.
#include "fuzz/FuzzSupport.h"

#include "engine/core/SceneManager.h"
#include "game/dialogue/SpreadsheetRowImport.h"

using namespace velmo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::map<std::string, std::string> objects = {{"Friend", "Friend"}, {"Npc", "Town/Npc"}};
    SpreadsheetRowImport::Options options;
    options.localizationId = "Fuzz";
    size_t lines = 1;
    for (char c : text)
        lines += c == '\n';
    for (const auto* scene : {static_cast<const std::map<std::string, std::string>*>(nullptr), &objects}) {
        options.sceneObjects = scene;
        const SpreadsheetRowImport::Result result = SpreadsheetRowImport::Import(text, options);
        for (const auto& problems : {result.errors, result.warnings})
            for (const auto& p : problems)
                if (p.row < 0 || static_cast<size_t>(p.row) > lines || p.message.empty())
                    fuzz::Die("a problem names no row of the input", SpreadsheetRowImport::Describe(p));
        if (!result.Ok() || !scene) continue;
        nlohmann::json sceneJson = {
            {"format", 1},
            {"objects",
             nlohmann::json::array(
                 {{{"name", "Friend"}},
                  {{"name", "Town"}, {"children", nlohmann::json::array({{{"name", "Npc"}}})}},
                  {{"name", "Flowchart"}, {"components", nlohmann::json::array({result.flowchart})}}})}};
        const std::string json = sceneJson.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        fuzz::FuzzGame& game = fuzz::FuzzGame::Get();
        fuzz::WriteFile(game.ScenePath("Fuzz"), reinterpret_cast<const uint8_t*>(json.data()), json.size());
        std::string error;
        if (!game.engine().Scenes().LoadScene("Fuzz", LoadSceneMode::Single, &error)) {
            if (error.empty()) fuzz::Die("refused without a message");
            // Imported rows are the game's own commands: a load refusing them is a fault of the import.
            fuzz::Die("an imported flowchart does not load", error);
        }
        for (int i = 0; i < 3; ++i)
            game.engine().Step(1.0f / 60.0f);
    }
    return 0;
}
