#pragma once
#include "game/core/VerevuvStoryLibrary.h"

#include <memory>
#include <string>

namespace velmo {

// The fairy-tale pages: the library the start-up names, and which pages this play-through has unlocked.
class VerevuvStoryManager {
public:
    static void Init(std::shared_ptr<VerevuvStoryLibrary> library);
    static VerevuvStoryLibrary* Library();
    static int PageCount();
    // The page's text (category FairyTale, the index in decimal).
    static std::string GetDesc(int indexStory);
    // False for a page outside the record.
    static bool CheckIfPageUnlocked(int page);
    // Sets the page; false when it was set already or lies outside the library (logged).
    static bool UnlockPage(int page);
};

} // namespace velmo
