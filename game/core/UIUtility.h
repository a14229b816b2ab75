#pragma once

namespace velmo {

class RectTransform;

class UIUtility {
public:
    // Depth first, children before their parent: layout groups lay out their children, fitters rebuild,
    // so a list whose entries changed size ends with the right size in one call. Inactive subtrees are
    // skipped.
    static void RefreshContentFitter(RectTransform* transform);
};

} // namespace velmo
