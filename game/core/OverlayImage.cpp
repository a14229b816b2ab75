#include "game/core/OverlayImage.h"

#include "engine/render/FrameBuffer.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace velmo {

namespace {

void BlendRect(FrameBuffer& frame, int x0, int y0, int x1, int y1, Color c) {
    x0 = std::clamp(x0, 0, frame.Width());
    x1 = std::clamp(x1, 0, frame.Width());
    y0 = std::clamp(y0, 0, frame.Height());
    y1 = std::clamp(y1, 0, frame.Height());
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    if (a <= 0 || x0 >= x1 || y0 >= y1) return;
    const uint32_t src = c.WithAlpha(1).ToArgb();
    const uint32_t sa = static_cast<uint32_t>(std::lround(a * 256));
    const uint32_t da = 256 - sa;
    uint32_t* px = frame.Pixels();
    for (int y = y0; y < y1; ++y) {
        uint32_t* row = px + static_cast<size_t>(y) * static_cast<size_t>(frame.Width());
        for (int x = x0; x < x1; ++x) {
            if (sa >= 256) {
                row[x] = src;
                continue;
            }
            const uint32_t d = row[x];
            auto mix = [&](int shift) {
                return ((((src >> shift) & 0xFF) * sa + ((d >> shift) & 0xFF) * da) >> 8) << shift;
            };
            row[x] = 0xFF000000u | mix(16) | mix(8) | mix(0);
        }
    }
}

} // namespace

void OverlayImage::OnEnable() {
    if (Renderer* r = Renderer::Get())
        drawer_ = r->AddOverlayDrawer(
            [this](Camera* camera, FrameBuffer& frame) {
                if (!camera) Draw(frame);
            },
            order);
}

void OverlayImage::OnDisable() {
    if (drawer_)
        if (Renderer* r = Renderer::Get()) r->RemoveOverlayDrawer(drawer_);
    drawer_ = 0;
}

void OverlayImage::Draw(FrameBuffer& frame) const {
    const float fw = static_cast<float>(frame.Width()), fh = static_cast<float>(frame.Height());
    const float k = canvasWidth > 0 ? fw / canvasWidth : 1;
    const float w = size.x * k, h = size.y * k, mx = margin.x * k, my = margin.y * k;
    float x0 = 0, y0 = 0, x1 = fw, y1 = fh; // frame pixels, y down
    switch (anchor) {
    case Anchor::Stretch:
        x0 = mx, y0 = my, x1 = fw - mx, y1 = fh - my;
        break;
    case Anchor::Top:
        x0 = (fw - w) / 2, x1 = x0 + w, y0 = my, y1 = my + h;
        break;
    case Anchor::Bottom:
        x0 = (fw - w) / 2, x1 = x0 + w, y1 = fh - my, y0 = y1 - h;
        break;
    case Anchor::Center:
        x0 = (fw - w) / 2, x1 = x0 + w, y0 = (fh - h) / 2, y1 = y0 + h;
        break;
    case Anchor::BottomRight:
        x1 = fw - mx, x0 = x1 - w, y1 = fh - my, y0 = y1 - h;
        break;
    }
    auto px = [](float v) { return static_cast<int>(std::lround(v)); };
    if (frameThickness <= 0) {
        BlendRect(frame, px(x0), px(y0), px(x1), px(y1), color);
        return;
    }
    const int t = std::max(1, px(frameThickness * k));
    const int a = px(x0), b = px(y0), c = px(x1), d = px(y1);
    BlendRect(frame, a, b, c, std::min(d, b + t), color);
    BlendRect(frame, a, std::max(b + t, d - t), c, d, color);
    BlendRect(frame, a, b + t, std::min(c, a + t), d - t, color);
    BlendRect(frame, std::max(a + t, c - t), b + t, c, d - t, color);
}

} // namespace velmo
