// The scene loader: a scene file loads or is refused with a message, and a loaded scene runs a few frames.
#include "fuzz/FuzzSupport.h"

#include "engine/core/SceneManager.h"

using namespace velmo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    fuzz::FuzzGame& game = fuzz::FuzzGame::Get();
    fuzz::WriteFile(game.ScenePath("Fuzz"), data, size);
    std::string error;
    if (!game.engine().Scenes().LoadScene("Fuzz", LoadSceneMode::Single, &error)) {
        if (error.empty()) fuzz::Die("refused without a message");
        return 0;
    }
    for (int i = 0; i < 3; ++i)
        game.engine().Step(1.0f / 60.0f);
    return 0;
}
