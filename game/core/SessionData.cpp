#include "game/core/SessionData.h"

#include <algorithm>

namespace velmo {

SessionData SessionData::NewSessionData(int pageLibraryLength) {
    SessionData s;
    s.collectedItemList = {"Baton", "Ladder"};
    s.collectedVerevuvStoryList.assign(static_cast<size_t>(std::max(0, pageLibraryLength)), false);
    if (pageLibraryLength > STARTING_PAGE) s.collectedVerevuvStoryList[STARTING_PAGE] = true;
    return s;
}

void SessionData::AddPlayTime(double seconds) {
    // Re-seed from the stored float whenever something else (a load) changed it.
    if (playTimeExact_ < 0 || playTime != playTimeSeen_) playTimeExact_ = playTime;
    playTimeExact_ += seconds;
    playTime = static_cast<float>(playTimeExact_);
    playTimeSeen_ = playTime;
}

void SessionData::RepairData(const SessionRepairContext& ctx) {
    auto i = [&](const char* k) { return ctx.IntVar(k); };
    auto f = [&](const char* k) { return ctx.FloatVar(k); };
    auto b = [&](const char* k) { return ctx.BoolVar(k); };
    const int c = i("general_chapter");
    const float s = f("general_chapterState");

    // 1. Pages, only when the library grew since the record was made.
    auto& pages = collectedVerevuvStoryList;
    const int libraryLength = ctx.PageLibraryLength();
    if (static_cast<int>(pages.size()) < libraryLength) {
        pages.resize(static_cast<size_t>(libraryLength), false);
        auto set = [&](size_t index, bool value) {
            if (index < pages.size()) pages[index] = value;
        };
        set(0, f("ch5_verevuvSequence") >= 2.1f);
        set(1, c >= 3 || (c == 2 && s >= 5.85f));
        set(2, i("ch3_luluOrrindive_step") > 6);
        set(3, c >= 5 || (c == 4 && s >= 7.0f));
        set(4, i("ch1_cinemaStep") > 5);
        set(5, b("ch1_crashToMarinInFrontOfClass"));
        set(6, b("YomanSidequest_SQYomanDone"));
        set(7, b("ConcertSidequest_SQConcertDone"));
        set(8, b("MinigameArcade_SQArcadeDone"));
        set(9, b("MinigameBottlecap_SQBottleCapDone"));
        set(10, b("PetAnimalSidequest_SQPetAnimalDone"));
        if (c > 4 && s >= 0.1f) set(11, true);
    }

    // 2. The bucket list appears once the prologue is behind, and is never rebuilt.
    if ((c > 1 || (c == 1 && s >= 1.0f)) && bucketList.empty()) {
        const std::pair<const char*, bool> entries[] = {
            {"BucketList_ZizoThrowParty", c > 4},
            {"BucketList_ZuzuCollectBottleCap", b("MinigameBottlecap_SQBottleCapDone")},
            {"BucketList_ZizoEatCake", c > 2},
            {"BucketList_ZuzuPetAnimal", b("PetAnimalSidequest_SQPetAnimalDone")},
            {"BucketList_ZizoWatchMovie", c > 1},
            {"BucketList_ZuzuListenMusic", b("ConcertSidequest_SQConcertDone")},
            {"BucketList_ZizoHavePet", (c == 1 && s >= 4.0f) || c > 1},
            {"BucketList_ZuzuUltraFighter", b("MinigameArcade_SQArcadeDone")},
            {"BucketList_ZizoLaunchFirework", c > 3},
            {"BucketList_ZuzuYoman", b("YomanSidequest_SQYomanDone")},
            {"BucketList_ZizoFindTreasure", false},
        };
        for (auto& [key, done] : entries) {
            QuestSaveData q = ctx.NewQuest(key);
            q.progress = done ? 1.0f : 0.0f;
            bucketList.push_back(q);
        }
    }

    // 3. Achievements already earned by this record are reported again (harmless when held).
    if (ctx.OnceListHas("Library.Common.TV_Interact.480")) ctx.UnlockAchievement("WatchTV");
    if (c > 0) ctx.UnlockAchievement("CompletePrologue");
    if (c > 1) ctx.UnlockAchievement("CompleteChapter1");
}

} // namespace velmo
