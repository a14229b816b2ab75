#pragma once
#include <string>

namespace velmo {

// One line of the dialogue history: the line's id and the speaker's name asset (or empty).
struct LogDialogData {
    std::string scene; // never filled
    std::string dID;
    std::string cID;
    template <class V> void Fields(V& v) {
        v("scene", scene);
        v("dID", dID);
        v("cID", cID);
    }
};

} // namespace velmo
