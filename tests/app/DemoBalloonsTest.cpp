// The bundled demo's speakers, run through the real game from its boot scene: whoever speaks in the town
// (the neighbour, grandma, the diary, the gardener and the boy) has the balloon over their head in the
// frame as drawn, never over the figure itself.
#include "support/TestEngine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "game/core/MirelMessage.h"
#include "game/core/SceneLoad.h"
#include "game/dialogue/DialogBox.h"
#include "game/world/PlayerController.h"

#include <gtest/gtest.h>

using namespace velmo;
using velmo::test::TestEngine;

namespace {

struct FrameBox {
    int minX = 0, maxX = -1, minY = 0, maxY = -1; // frame pixels, y down
};

// A figure's sprite as the frame shows it.
FrameBox OnScreen(const SpriteRenderer& sr, const FrameBuffer& f) {
    Vec2 lo, hi;
    FrameBox b;
    Camera* cam = Camera::Main();
    if (!cam || !sr.WorldBounds(lo, hi)) return b;
    const Vec3 a = cam->WorldToScreenPoint({lo.x, lo.y, 0}), c = cam->WorldToScreenPoint({hi.x, hi.y, 0});
    b.minX = static_cast<int>(a.x), b.maxX = static_cast<int>(c.x);
    b.minY = f.Height() - static_cast<int>(c.y), b.maxY = f.Height() - static_cast<int>(a.y);
    // The head is the sprite's first row with anything drawn, not the top of its rectangle.
    const Sprite* sprite = sr.sprite.get();
    if (!sprite || !sprite->texture || sprite->rect.h <= 0) return b;
    int empty = 0;
    for (bool blank = true; blank && empty < sprite->rect.h; empty += blank) {
        const uint32_t* row = sprite->texture->Pixels() +
                              static_cast<size_t>(sprite->rect.y + empty) * sprite->texture->Width();
        for (int x = sprite->rect.x; x < sprite->rect.x + sprite->rect.w; ++x)
            blank = blank && (row[x] >> 24) == 0;
    }
    b.minY += (b.maxY - b.minY) * empty / sprite->rect.h;
    return b;
}

} // namespace

TEST(AppDemoBalloons, EverySpeakersBalloonStandsOverTheirHead) {
    TestEngine te(std::filesystem::path(VELMO_CONTENT_DIR));
    std::string error;
    ASSERT_TRUE(te.Scenes().LoadScene("Boot", LoadSceneMode::Single, &error)) << error;
    auto settle = [&](const char* room) {
        for (int i = 0; i < 900; ++i) {
            te.Step();
            const Scene* s = te.Scenes().GetActiveScene();
            if (s && s->Name() == room && SceneLoad::Instance() && !SceneLoad::Instance()->IsLoading() &&
                SceneLoad::Instance()->OneFrameAfterIsLoadingFalse())
                break;
        }
        te.Step(30);
        ASSERT_EQ(te.Scenes().GetActiveScene()->Name(), room);
    };
    settle("Street");

    struct Case {
        const char* room;
        const char* message; // what talking to them (or using the thing) sends
        const char* speaker; // the figure the balloon belongs to; "" for the boy
        float boyX;          // where the boy stands
    };
    // The neighbour's talk goes on into a choice, so it comes last.
    const Case cases[] = {
        {"House", "TalkToGrandma", "Grandma", 2.8f},  {"House", "WriteDiary", "Diary", -0.5f},
        {"Lane", "TalkToGardener", "Gardener", 2.8f}, {"Shed", "OpenCrate", "", -1.4f},
        {"Street", "TalkToNpc", "Npc", 3.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.room) + " " + c.message);
        if (te.Scenes().GetActiveScene()->Name() != c.room) {
            SceneLoadSetting s;
            s.sceneName = c.room;
            s.fadeType = SceneLoadFadeType::None;
            s.moveToPosition = {c.boyX, -1.02f};
            ASSERT_TRUE(SceneLoad::MoveScene(s, false));
            settle(c.room);
        } else if (PlayerController* boy = PlayerController::Instance()) {
            boy->transform().SetPosition({c.boyX, -1.02f, boy->transform().Position().z});
            te.Step(10);
        }
        MirelMessage::BroadcastMirelMessage(c.message);
        te.Step(45); // the balloon pops in
        const FrameBuffer& f = FrameBuffer::Of(te.engine().Frame());
        DialogBox* balloon = DialogBox::MainDialogBox();
        ASSERT_TRUE(balloon && balloon->box.Get());
        const uint32_t colour = balloon->box.Get()->color.WithAlpha(1).ToArgb();
        const SpriteRenderer* figure = nullptr;
        if (*c.speaker) {
            GameObject* go = te.Scenes().Find(c.speaker);
            ASSERT_NE(go, nullptr);
            figure = go->GetComponent<SpriteRenderer>();
        } else {
            figure = PlayerController::Instance()->gameObject()->GetComponent<SpriteRenderer>();
        }
        ASSERT_NE(figure, nullptr);
        const FrameBox head = OnScreen(*figure, f);
        ASSERT_LE(head.minX, head.maxX);
        int over = 0, onFigure = 0, aboveHead = 0;
        for (int y = 0; y < f.Height(); ++y)
            for (int x = 0; x < f.Width(); ++x) {
                if (f.At(x, y) != colour) continue;
                const bool inColumns = x >= head.minX && x <= head.maxX;
                if (y > head.minY && y <= head.maxY && inColumns) ++onFigure;
                if (y <= head.minY) ++over;
                if (y <= head.minY && inColumns) ++aboveHead;
            }
        EXPECT_GT(over, 400) << "the balloon shows above the head's top at y " << head.minY;
        EXPECT_GT(aboveHead, 0) << "some of it right over the head (x " << head.minX << ".." << head.maxX
                                << ")";
        EXPECT_EQ(onFigure, 0) << "the balloon covers the figure";
        balloon->ForceHide(true);
        te.Step(60); // the talk's hand-back of control
    }
}
