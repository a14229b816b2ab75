// The bundled demo scene's flowchart answers its message by switching the lamp.
#include "engine/core/LogCapture.h"
#include "engine/flow/Flowchart.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::test;

TEST(FlowDemo, LightSwitchMessageTogglesTheLamp) {
    TestEngine te(std::filesystem::path(VELMO_CONTENT_DIR));
    ASSERT_TRUE(te.Scenes().LoadScene("Demo"));
    te.Step();
    EXPECT_TRUE(LogCapture::Contains("Demo story ready; the lamp is on: True"));
    GameObject* lamp = te.Scenes().GetActiveScene()->Find("Lamp");
    ASSERT_TRUE(lamp);
    EXPECT_TRUE(Flowchart::BroadcastMessage("lightswitch"));
    EXPECT_FALSE(lamp->ActiveSelf());
    EXPECT_TRUE(Flowchart::BroadcastMessage("LightSwitch"));
    EXPECT_TRUE(lamp->ActiveSelf());
    EXPECT_TRUE(LogCapture::Contains("Lamp switched 2 time(s); on: True"));
    EXPECT_FALSE(Flowchart::BroadcastMessage("Something else"));
}
