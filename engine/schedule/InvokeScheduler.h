#pragma once

#include "engine/scene/Weak.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Component;
struct Time;

/// Delayed calls of a component's named methods on game time: they stand still while the time
/// scale is 0 or the scene is suspended, survive deactivation and end with the component.
class InvokeScheduler {
public:
    /// Calls `name` after `delay` seconds; the time of `frame`, the frame it is scheduled in, does not count.
    void Schedule(Component& owner, const std::string& name, double delay, double repeatRate, std::int64_t frame);
    void Cancel(const Component& owner, const std::string& name);
    void CancelAll(const Component& owner);
    bool IsScheduled(const Component& owner, const std::string& name) const;
    /// The Invocations phase: counts down and calls what is due. With no scene suspended, no
    /// owner's scene needs asking whether its calls stand still.
    void RunFrame(const Time& time, bool someSceneSuspended = true);
    void Clear() { _entries.clear(); }

private:
    struct Entry {
        Weak<Component> Owner;
        std::string Name;
        double Remaining = 0;
        double RepeatRate = -1;
        std::int64_t ScheduledFrame = 0;
        bool Cancelled = false;
    };
    /// Whether the owner's scene is suspended, which holds its calls where they are.
    static bool StandsStill(const Entry& entry);

    std::vector<Entry> _entries;
};

} // namespace engine
