// The animation-state vocabularies and the demo player's animator, which must carry every name of them.
#include "engine/core/Resources.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/AnimatorController.h"
#include "game/world/AnimationStateAdmiral.h"
#include "game/world/AnimationStateLulu.h"
#include "game/world/AnimationStateMarin.h"
#include "game/world/AnimationStateVerevuv.h"
#include "game/world/AnimationStateZizo.h"
#include "game/world/AnimationStateZizoAdult.h"
#include "game/world/AnimationStateZuva.h"
#include "game/world/AnimationStateZuzu.h"
#include "game/world/PlayerController.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace velmo::test {
namespace {

template <class E> void CheckVocabulary(const char* name, size_t count, const char* last) {
    SCOPED_TRACE(name);
    const auto& values = EnumInfo<E>::values;
    ASSERT_EQ(std::size(values), count);
    std::set<std::string> seen;
    for (size_t i = 0; i < std::size(values); ++i) {
        EXPECT_EQ(static_cast<size_t>(values[i].first), i) << "numbered from 0 in table order";
        EXPECT_TRUE(seen.insert(values[i].second).second) << values[i].second << " twice";
    }
    EXPECT_STREQ(values[0].second, "sameAsPrevious");
    EXPECT_STREQ(values[count - 1].second, last);
}

TEST(WorldAnimationStates, EveryVocabularyHasItsValuesInOrder) {
    CheckVocabulary<AnimationStateZuzu>("Zuzu", 193, "helpHarbourBIdle");
    CheckVocabulary<AnimationStateZizo>("Zizo", 108, "sickKneeltoIdle");
    CheckVocabulary<AnimationStateZizoAdult>("ZizoAdult", 18, "umbrellaToIdleBehind");
    CheckVocabulary<AnimationStateVerevuv>("Verevuv", 43, "sitRaiseToIdle");
    CheckVocabulary<AnimationStateZuva>("Zuva", 64, "cakeWalk");
    CheckVocabulary<AnimationStateMarin>("Marin", 36, "scaredTalk");
    CheckVocabulary<AnimationStateLulu>("Lulu", 48, "walkTurn");
    CheckVocabulary<AnimationStateAdmiral>("Admiral", 35, "wBraceTurn");
    // Spot checks of names whose case binds content.
    EXPECT_STREQ(EnumName(AnimationStateZuzu::runturn), "runturn");
    EXPECT_STREQ(EnumName(AnimationStateZuzu::openbookOrrindive), "openbookOrrindive");
    EXPECT_EQ(static_cast<int>(AnimationStateZuzu::idle), 1);
    EXPECT_STREQ(EnumName(AnimationStateZuva::onBike_coughToDisgust), "onBike_coughToDisgust");
}

TEST(WorldAnimationStates, TheDemoPlayerAnimatorCarriesEveryStateAndTheEventsThePlayerNeeds) {
    TestEngine te(std::filesystem::path(VELMO_CONTENT_DIR));
    auto zuzu = te.engine().GetResources().Load<AnimatorController>("Anim/Zuzu");
    ASSERT_TRUE(zuzu);
    for (auto& [value, name] : EnumInfo<AnimationStateZuzu>::values) {
        if (value != AnimationStateZuzu::sameAsPrevious) {
            EXPECT_GE(zuzu->FindState(name), 0) << name;
        }
    }
    using N = PlayerController::AnimationName;
    for (const char* name : {N::IDLE, N::WALK, N::OPENBOOK, N::CLOSEBOOK, N::RUN, N::RUNTURN, N::BRAKE,
                             N::WALKTURN, N::OPENBOOK_ORRINDIVE})
        EXPECT_GE(zuzu->FindState(name), 0) << name;

    auto events = [&](const char* state) {
        std::set<std::string> out;
        const int i = zuzu->FindState(state);
        if (i >= 0)
            for (auto& e : zuzu->states[static_cast<size_t>(i)].clip->events)
                out.insert(e.function);
        return out;
    };
    EXPECT_TRUE(events(N::WALK).count("SetReadyToMove"));
    EXPECT_TRUE(events(N::WALK).count("stepSound"));
    EXPECT_TRUE(events(N::RUN).count("SetReadyToMove"));
    EXPECT_TRUE(events(N::RUN).count("EmitRunParticle"));
    EXPECT_TRUE(events(N::WALKTURN).count("FinishTurn"));
    EXPECT_TRUE(events(N::RUNTURN).count("FinishTurn"));
    EXPECT_TRUE(events(N::BRAKE).count("BrakeEnd"));
    for (const char* variant : N::IDLE_VARIANTS)
        EXPECT_TRUE(events(variant).count("ResetIdleTimer")) << variant;
}

} // namespace
} // namespace velmo::test
