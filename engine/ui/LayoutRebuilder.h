#pragma once

namespace engine {

class RectTransform;

/// Layout on demand, for code that reads positions right after changing a layout's children.
class LayoutRebuilder {
public:
    /// Rebuilds every enabled layout group on `root`'s object and its active descendants now,
    /// parents before children, dirty or not.
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

} // namespace engine
