/*
 * Builds a rig from JSON as a parts list in which parents precede children, plus the sorted order
 * for drawing them.
 */
#include "engine/animation/SpriteRig.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace engine {

int SpriteRig::FindPart(const std::string& name) const {
    for (std::size_t i = 0; i < Parts.size(); ++i)
        if (Parts[i].Name == name) return static_cast<int>(i);
    return -1;
}

void from_json(const nlohmann::json& json, SpriteRig& rig) {
    rig.Parts.clear();
    for (const auto& entry : json.value("parts", nlohmann::json::array())) {
        RigPart part = entry.get<RigPart>();
        if (rig.FindPart(part.Name) >= 0) throw std::invalid_argument("part \"" + part.Name + "\" is listed twice");
        if (!part.Parent.empty()) {
            // Only parts already stored are searched, so a parent's index is below its child's,
            // and a part naming itself is rejected.
            part.ParentIndex = rig.FindPart(part.Parent);
            if (part.ParentIndex < 0)
                throw std::invalid_argument("part \"" + part.Name + "\" names parent \"" + part.Parent +
                                            "\", which is not listed before it");
        }
        rig.Parts.push_back(std::move(part));
    }
    rig.DrawOrder.resize(rig.Parts.size());
    std::iota(rig.DrawOrder.begin(), rig.DrawOrder.end(), 0);
    // Stability keeps ties in listing order: parts with Order 5, 0, 5 give the draw order 1, 0, 2.
    std::stable_sort(rig.DrawOrder.begin(), rig.DrawOrder.end(),
                     [&](int a, int b) { return rig.Parts[a].Order < rig.Parts[b].Order; });
}

} // namespace engine
