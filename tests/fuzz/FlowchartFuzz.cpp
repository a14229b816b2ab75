// The flowchart compiler: the input is one Flowchart component's fields (variables, blocks, ...), loaded in a
// scene of its own; it compiles or is refused with a message, and what compiled runs a few frames.
#include "fuzz/FuzzSupport.h"

#include "engine/core/JsonFile.h"
#include "engine/core/SceneManager.h"

using namespace velmo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    nlohmann::json fields;
    std::string error;
    if (!ParseJson(std::string(reinterpret_cast<const char*>(data), size), fields, error) ||
        !fields.is_object())
        return 0;
    fields["type"] = "Flowchart";
    nlohmann::json scene = {
        {"format", 1},
        {"objects",
         nlohmann::json::array({{{"name", "Flowchart"}, {"components", nlohmann::json::array({fields})}}})}};
    const std::string text = scene.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    fuzz::FuzzGame& game = fuzz::FuzzGame::Get();
    fuzz::WriteFile(game.ScenePath("Fuzz"), reinterpret_cast<const uint8_t*>(text.data()), text.size());
    if (!game.engine().Scenes().LoadScene("Fuzz", LoadSceneMode::Single, &error)) {
        if (error.empty()) fuzz::Die("refused without a message");
        return 0;
    }
    for (int i = 0; i < 3; ++i)
        game.engine().Step(1.0f / 60.0f);
    return 0;
}
