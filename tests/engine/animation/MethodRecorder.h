#pragma once

#include "engine/scene/Component.h"
#include "engine/schedule/Time.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine::testing {

/// Registers methods by name and records each call with the frame it came in, as an animation
/// event's receiver would.
class MethodRecorder : public Component {
public:
    struct Call {
        std::string Method;
        std::int64_t Frame;
    };

    void Listen(const std::string& method) {
        RegisterMethod(method, [this, method] { Calls.push_back({method, GetTime().FrameCount}); });
    }
    int Count(const std::string& method) const {
        int n = 0;
        for (const Call& call : Calls) n += call.Method == method ? 1 : 0;
        return n;
    }

    std::vector<Call> Calls;
};

} // namespace engine::testing
