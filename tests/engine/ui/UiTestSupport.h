#pragma once
// A headless engine on the ui-basic fixture with an overlay canvas and an event system, and helpers to
// build rectangles and to send mouse and touch input (in screen points: frame pixels, y up).
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/platform/Platform.h"
#include "engine/render/FrameBuffer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiSystem.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <SDL.h>

namespace velmo::test {

class UiScene {
public:
    explicit UiScene(bool withEventSystem = true) : te("ui-basic") {
        EXPECT_TRUE(te.Scenes().LoadScene("Empty"));
        canvasGo = te.Scenes().CreateGameObject("Canvas");
        canvas = canvasGo->AddComponent<Canvas>();
        if (withEventSystem)
            eventSystem = te.Scenes().CreateGameObject("EventSystem")->AddComponent<EventSystem>();
    }

    Engine& engine() { return te.engine(); }
    void Step(int frames = 1) { te.Step(frames); }

    // A child rectangle placed by its anchors; `pos` is the anchored position.
    GameObject* Rect(const char* name, GameObject* parent, Vec2 size, Vec2 pos = {0, 0},
                     Vec2 anchorMin = {0.5f, 0.5f}, Vec2 anchorMax = {0.5f, 0.5f},
                     Vec2 pivot = {0.5f, 0.5f}) {
        GameObject* go = te.Scenes().CreateGameObject(name, parent ? parent : canvasGo);
        auto& rt = RectTransform::Of(*go);
        rt.anchorMin = anchorMin;
        rt.anchorMax = anchorMax;
        rt.pivot = pivot;
        rt.sizeDelta = size;
        rt.anchoredPosition = pos;
        rt.ForceUpdate();
        return go;
    }
    Image* Panel(const char* name, GameObject* parent, Vec2 size, Vec2 pos, Color color) {
        auto* img = Rect(name, parent, size, pos)->AddComponent<Image>();
        img->color = color;
        return img;
    }
    std::shared_ptr<Font> LoadFont(const char* path = "Fonts/Pixel") {
        auto f = engine().GetResources().Load<Font>(path);
        EXPECT_TRUE(f) << path;
        return f;
    }

    // Input arrives with the next Step.
    void Inject(const SDL_Event& e) { Platform::Current()->Inject(e); }
    SDL_Event MouseEvent(Uint32 type, Vec2 screen, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        const int x = static_cast<int>(screen.x), y = static_cast<int>(Height() - screen.y);
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = button;
        }
        return e;
    }
    void MouseMove(Vec2 p) { Inject(MouseEvent(SDL_MOUSEMOTION, p)); }
    void MouseDown(Vec2 p, Uint8 b = SDL_BUTTON_LEFT) {
        MouseMove(p);
        Inject(MouseEvent(SDL_MOUSEBUTTONDOWN, p, b));
    }
    void MouseUp(Vec2 p, Uint8 b = SDL_BUTTON_LEFT) {
        MouseMove(p);
        Inject(MouseEvent(SDL_MOUSEBUTTONUP, p, b));
    }
    void Finger(Uint32 type, Vec2 p, SDL_FingerID finger = 0) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = finger;
        e.tfinger.x = p.x / Width();
        e.tfinger.y = (Height() - p.y) / Height();
        Inject(e);
    }
    float Width() { return static_cast<float>(engine().Frame().Width()); }
    float Height() { return static_cast<float>(engine().Frame().Height()); }

    TestEngine te;
    GameObject* canvasGo = nullptr;
    Canvas* canvas = nullptr;
    EventSystem* eventSystem = nullptr;
};

} // namespace velmo::test
