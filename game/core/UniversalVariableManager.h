#pragma once
#include <map>
#include <string>

namespace velmo {

// Values meant to survive a new game, kept in the main data's universal list. Nothing registers a key
// yet, so the list stays empty; the mechanism is kept for content that does.
class UniversalVariableManager {
public:
    static std::map<std::string, std::string>& Variables();
    static void AddVariable(const std::string& key, const std::string& value);
    // At the global flowchart's creation: saved values of registered keys, then the list rebuilt.
    static void SetInitialValues();
    // Every listed value back to the text of its variable's start value.
    static void Reset();
};

} // namespace velmo
