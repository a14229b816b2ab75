#pragma once

namespace velmo {

class RectTransform;

// Layout runs on demand. Marking a rectangle queues the top of its chain of layout groups (or the
// rectangle itself when it has a layout controller); the queue is rebuilt before the UI handles input
// and before it draws. A rebuild asks the horizontal sizes bottom-up, sets widths top-down, then does
// the same for heights, so nested groups and fitters settle in one rebuild.
class LayoutRebuilder {
public:
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Lays out the subtree under `rect` now.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    static void RebuildDirty();
    static void Clear();
    static bool HasPending();
};

} // namespace velmo
