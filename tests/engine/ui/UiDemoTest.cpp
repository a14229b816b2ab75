// The bundled demo scene's panel: a rich-text message and a button that answers mouse and touch.
#include "engine/core/LogCapture.h"
#include "engine/platform/Platform.h"
#include "engine/render/FrameBuffer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using namespace velmo;
using namespace velmo::test;

TEST(UiDemo, ThePanelsButtonAnswersTouchAndMouse) {
    TestEngine te(std::filesystem::path(VELMO_CONTENT_DIR));
    std::string error;
    ASSERT_TRUE(te.Scenes().LoadScene("Demo", LoadSceneMode::Single, &error)) << error;
    te.Step();
    GameObject* buttonGo = te.Scenes().Find("UI/Panel/Button");
    GameObject* messageGo = te.Scenes().Find("UI/Panel/Message");
    ASSERT_TRUE(buttonGo && messageGo);
    auto* message = messageGo->GetComponent<TextLabel>();
    EXPECT_EQ(message->GetLayout().lines.size(), 2u);
    auto* canvas = te.Scenes().Find("UI")->GetComponent<Canvas>();
    auto buttonCenter = [&] {
        return canvas->LocalToFrame(*buttonGo, nullptr).Apply(RectTransform::Of(*buttonGo).Rect().Center());
    };
    Vec2 at = buttonCenter();
    // The panel sits over the sky, laid out around its two children.
    const FrameBuffer& f = FrameBuffer::Of(te.engine().Frame());
    const uint32_t sky = f.At(600, 20);
    EXPECT_NE(f.At(10, 10), sky);
    EXPECT_GT(RectTransform::Of(*buttonGo->Parent()).Size().y, 18 + message->GetLayout().height);

    int clicks = 0;
    buttonGo->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.x = at.x / static_cast<float>(f.Width());
    e.tfinger.y = at.y / static_cast<float>(f.Height());
    Platform::Current()->Inject(e);
    te.Step();
    e.type = SDL_FINGERUP;
    Platform::Current()->Inject(e);
    te.Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_NE(message->GetText().find("button pressed"), std::string::npos);

    // The new message has one line: the panel shrinks around it and the button moves up.
    te.Step();
    EXPECT_EQ(message->GetLayout().lines.size(), 1u);
    EXPECT_LT(buttonCenter().y, at.y);
    at = buttonCenter();
    SDL_Event m{};
    m.type = SDL_MOUSEMOTION;
    m.motion.x = static_cast<int>(at.x);
    m.motion.y = static_cast<int>(at.y);
    Platform::Current()->Inject(m);
    te.Step();
    m = {};
    m.type = SDL_MOUSEBUTTONDOWN;
    m.button.button = SDL_BUTTON_LEFT;
    m.button.x = static_cast<int>(at.x);
    m.button.y = static_cast<int>(at.y);
    Platform::Current()->Inject(m);
    te.Step();
    m.type = SDL_MOUSEBUTTONUP;
    Platform::Current()->Inject(m);
    te.Step();
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(LogCapture::Contains("UI binding"));
}
