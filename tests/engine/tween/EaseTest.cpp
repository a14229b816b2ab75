#include "engine/tween/Ease.h"
#include "engine/core/ContentError.h"
#include "engine/core/FieldIO.h"
#include "engine/core/LoadContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace velmo;

namespace {

// The standard curves written out independently (double precision, normalised to 0..1).
const double PI = 3.14159265358979323846;
double BounceOut(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}
double Reference(Ease e, double t) {
    const double s = 1.70158, s2 = s * 1.525;
    switch (e) {
    case Ease::Unset:
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * PI / 2);
    case Ease::OutSine:
        return std::sin(t * PI / 2);
    case Ease::InOutSine:
        return -(std::cos(PI * t) - 1) / 2;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
        return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - std::pow(1 - t, 3);
    case Ease::InOutCubic:
        return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
    case Ease::InQuart:
        return std::pow(t, 4);
    case Ease::OutQuart:
        return 1 - std::pow(1 - t, 4);
    case Ease::InOutQuart:
        return t < 0.5 ? 8 * std::pow(t, 4) : 1 - std::pow(-2 * t + 2, 4) / 2;
    case Ease::InQuint:
        return std::pow(t, 5);
    case Ease::OutQuint:
        return 1 - std::pow(1 - t, 5);
    case Ease::InOutQuint:
        return t < 0.5 ? 16 * std::pow(t, 5) : 1 - std::pow(-2 * t + 2, 5) / 2;
    case Ease::InExpo:
        return std::pow(2, 10 * t - 10);
    case Ease::OutExpo:
        return 1 - std::pow(2, -10 * t);
    case Ease::InOutExpo:
        return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
    case Ease::InCirc:
        return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
        return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                       : (std::sqrt(1 - std::pow(-2 * t + 2, 2)) + 1) / 2;
    case Ease::InElastic: { // period 0.3, amplitude 1
        const double p = 0.3;
        return -std::pow(2, 10 * (t - 1)) * std::sin((t - 1 - p / 4) * 2 * PI / p);
    }
    case Ease::OutElastic: {
        const double p = 0.3;
        return std::pow(2, -10 * t) * std::sin((t - p / 4) * 2 * PI / p) + 1;
    }
    case Ease::InOutElastic: { // period 0.45
        const double p = 0.45, u = 2 * t - 1;
        if (u < 0) return -0.5 * std::pow(2, 10 * u) * std::sin((u - p / 4) * 2 * PI / p);
        return 0.5 * std::pow(2, -10 * u) * std::sin((u - p / 4) * 2 * PI / p) + 1;
    }
    case Ease::InBack:
        return t * t * ((s + 1) * t - s);
    case Ease::OutBack:
        return 1 + (s + 1) * std::pow(t - 1, 3) + s * std::pow(t - 1, 2);
    case Ease::InOutBack:
        return t < 0.5 ? std::pow(2 * t, 2) * ((s2 + 1) * 2 * t - s2) / 2
                       : (std::pow(2 * t - 2, 2) * ((s2 + 1) * (t * 2 - 2) + s2) + 2) / 2;
    case Ease::InBounce:
        return 1 - BounceOut(1 - t);
    case Ease::OutBounce:
        return BounceOut(t);
    case Ease::InOutBounce:
        return t < 0.5 ? (1 - BounceOut(1 - 2 * t)) / 2 : (1 + BounceOut(2 * t - 1)) / 2;
    }
    return -1;
}

struct EaseHolder {
    Ease ease = Ease::Unset;
    template <class V> void Fields(V& v) { v("ease", ease); }
};

} // namespace

TEST(TweenEase, EveryCurveMatchesTheStandardFormulaAtSamplePoints) {
    const float samples[] = {0.05f, 0.1f, 0.25f, 0.3f, 0.5f, 0.6f, 0.75f, 0.9f, 0.95f};
    for (auto& [ease, name] : EnumInfo<Ease>::values) {
        if (ease == Ease::Unset) continue;
        for (float t : samples)
            EXPECT_NEAR(EaseValue(ease, t), Reference(ease, t), 2e-4) << name << " at " << t;
        // Exact ends whatever the curve, so a tween never stops a hair short.
        EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f) << name;
        EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f) << name;
        EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f) << name;
        EXPECT_EQ(EaseValue(ease, 1.5f), 1.0f) << name;
    }
}

TEST(TweenEase, ShapesThatContentRelyOn) {
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f);  // dips below the start
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.0f); // overshoots the end
    EXPECT_GT(EaseValue(Ease::OutElastic, 0.1f), 1.0f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::InOutQuart, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(EaseValue(Ease::OutBounce, 1 / 2.75f), 1.0f); // first landing
}

TEST(TweenEase, UnsetMeansTheOneDefaultCurve) {
    EXPECT_EQ(ResolveEase(Ease::Unset), DEFAULT_EASE);
    EXPECT_NE(DEFAULT_EASE, Ease::Unset);
    EXPECT_EQ(ResolveEase(Ease::Linear), Ease::Linear);
    for (float t : {0.1f, 0.5f, 0.8f})
        EXPECT_EQ(EaseValue(Ease::Unset, t), EaseValue(DEFAULT_EASE, t));
}

TEST(TweenEase, ContentNamesTheCurvesAndAnUnknownNameIsAContentError) {
    LoadContext ctx;
    for (auto& [ease, name] : EnumInfo<Ease>::values) {
        EaseHolder h;
        const nlohmann::json j{{"ease", name}};
        FieldReader r(j, ctx, "Scene 'A': object 'Cam': component 'Mover'");
        h.Fields(r);
        EXPECT_EQ(h.ease, ease) << name;
    }
    EaseHolder h;
    const nlohmann::json bad{{"ease", "OutQuadd"}};
    try {
        FieldReader r(bad, ctx, "Scene 'A': object 'Cam': component 'Mover'");
        h.Fields(r);
        FAIL() << "an unknown curve name was accepted";
    } catch (const ContentError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("'OutQuadd'"), std::string::npos) << what;
        EXPECT_NE(what.find("field 'ease'"), std::string::npos) << what;
        EXPECT_NE(what.find("component 'Mover'"), std::string::npos) << what;
    }
}
