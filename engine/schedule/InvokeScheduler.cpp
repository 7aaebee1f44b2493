#include "engine/schedule/InvokeScheduler.h"

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/schedule/Time.h"

#include <algorithm>

namespace engine {

void InvokeScheduler::Schedule(Component& owner, const std::string& name, double delay, double repeatRate,
                               std::int64_t frame) {
    _entries.push_back({owner.GetWeak(), name, delay, repeatRate, frame, false});
}

void InvokeScheduler::Cancel(const Component& owner, const std::string& name) {
    for (auto& entry : _entries)
        if (entry.Owner.GetUnchecked() == &owner && entry.Name == name) entry.Cancelled = true;
}

void InvokeScheduler::CancelAll(const Component& owner) {
    for (auto& entry : _entries)
        if (entry.Owner.GetUnchecked() == &owner) entry.Cancelled = true;
}

bool InvokeScheduler::IsScheduled(const Component& owner, const std::string& name) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& entry) {
        return !entry.Cancelled && entry.Owner.Get() == &owner && entry.Name == name;
    });
}

bool InvokeScheduler::StandsStill(const Entry& entry) {
    const Component* owner = entry.Owner.Get();
    return owner && owner->IsInSuspendedScene();
}

void InvokeScheduler::RunFrame(const Time& time, bool someSceneSuspended) {
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = _entries[i];
        if (entry.Cancelled || (someSceneSuspended && StandsStill(entry))) continue;
        // That frame's time had passed before the call was made, as for a routine's wait.
        if (entry.ScheduledFrame != time.FrameCount) entry.Remaining -= time.DeltaTime;
        if (entry.Remaining > 1e-9) continue;
        // Only a due call visits its owner: a crowded wave keeps hundreds waiting, and a destroyed
        // owner has cancelled its own calls already.
        Component* owner = entry.Owner.Get();
        if (!owner || owner->IsDestroyed()) {
            entry.Cancelled = true;
            continue;
        }
        std::string name = entry.Name; // the call may schedule more and move the entries
        if (entry.RepeatRate > 0) entry.Remaining += entry.RepeatRate;
        else entry.Cancelled = true;
        owner->CallMethod(name);
    }
    std::erase_if(_entries, [](const Entry& entry) { return entry.Cancelled; });
}

} // namespace engine
