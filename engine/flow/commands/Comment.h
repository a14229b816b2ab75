#pragma once
#include "engine/flow/Command.h"

#include <string>

namespace velmo {

// A note for the content author; does nothing.
class Comment : public Command {
public:
    std::string commenterName;
    std::string commentText;

    template <class V> void Fields(V& v) {
        Command::Fields(v);
        v("commenterName", commenterName);
        v("commentText", commentText);
    }
    std::string GetSummary() const override {
        return commenterName.empty() ? commentText : commenterName + ": " + commentText;
    }
};

} // namespace velmo
