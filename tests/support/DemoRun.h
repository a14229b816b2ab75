#pragma once
#include "support/TestEngine.h"

#include "engine/EngineSetup.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace velmo::test {

// The bundled demo played in-process with a scripted input, as `velmo --headless --input` plays it, for tests
// that look into the running game between frames.
class DemoRun {
public:
    // The text of tests/fixtures/demo-runs/<name>.
    static std::string Script(const std::string& name) {
        std::ifstream in(std::filesystem::path(VELMO_FIXTURES_DIR) / "demo-runs" / name);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // The demo started from its boot scene with this input script.
    static std::unique_ptr<TestEngine> Start(const std::string& script) {
        EngineSetupOptions options;
        std::string error;
        EXPECT_TRUE(options.script.Parse(script, error)) << error;
        auto te = std::make_unique<TestEngine>(std::filesystem::path(VELMO_CONTENT_DIR), std::move(options));
        EXPECT_TRUE(te->Scenes().LoadScene("Boot"));
        return te;
    }

    // Steps until the engine has run `frame` frames.
    static void StepTo(TestEngine& te, int frame) {
        while (Time::frameCount < frame)
            te.Step();
    }
};

} // namespace velmo::test
