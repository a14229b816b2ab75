#pragma once

namespace velmo {

class SavePointData;

// Every part of a save point, each captured and restored by the subsystem that owns it, in the one order
// a restore must follow: flowchart variables before the once-list and the repair that read them, the
// player placed before the record that may move companions, the loaded signal last.
class SavePointParts {
public:
    // Fills the snapshot from the running game.
    static void Capture(SavePointData& snapshot);
    // What a load applies at once, before it leaves for the saved room.
    static void ApplyOnDecode(const SavePointData& snapshot);
    // What a load applies once the saved room is there.
    static void Restore(SavePointData& snapshot);
};

} // namespace velmo
