/*
 * Keeps one entry for each started coroutine, with a stack of handles whose top is the innermost
 * child being run. Start drives a new entry at once; later RunFrame and RunEndOfFrame pick the
 * entries whose wait is over and hand them to Drive, which resumes the top and records its next
 * wait. Stopping only finishes an entry and leaves it in the list, so loops over the list keep
 * their indices; Compact removes finished entries at the end of RunFrame.
 */
#include "engine/schedule/RoutineScheduler.h"

#include "engine/log/CallbackGuard.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/schedule/Time.h"

#include <algorithm>

namespace engine {

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineScheduler::Id RoutineScheduler::StartRoutine(Component& owner, Routine routine, std::int64_t frame) {
    return Start(&owner, std::move(routine), frame, false);
}

RoutineScheduler::Id RoutineScheduler::StartTask(Component* owner, Routine routine, std::int64_t frame) {
    return Start(owner, std::move(routine), frame, true);
}

RoutineScheduler::Id RoutineScheduler::Start(Component* owner, Routine routine, std::int64_t frame, bool isTask) {
    if (!routine.IsValid()) return 0;
    auto entry = std::make_unique<Entry>();
    // Ids start at 1, which leaves 0 free to mean that nothing is left running.
    entry->EntryId = ++_nextId;
    entry->Stack.push_back(routine.Release());
    entry->IsTask = isTask;
    if (owner) {
        entry->Owner = owner->GetWeak();
        entry->HasOwner = true;
    }
    // The entry has its own allocation, so this reference holds even when the routine starts
    // others and _entries grows.
    Entry& ref = *entry;
    _entries.push_back(std::move(entry));
    Drive(ref, frame);
    return ref.Finished ? 0 : ref.EntryId;
}

void RoutineScheduler::Drive(Entry& entry, std::int64_t frame) {
    // Counts nested Drive calls, since a running routine may start another. While it is above zero
    // Compact erases nothing, so the entries being driven stay alive.
    ++_depth;
    while (!entry.Finished && !entry.Stack.empty()) {
        Routine::Handle top = entry.Stack.back();
        entry.Resuming = true;
        top.resume();
        entry.Resuming = false;
        // Destroy could only mark the entry while the coroutine ran; now that it has suspended,
        // its stack can be freed. This comes before the error check, so a stopped entry logs no
        // error.
        if (entry.StopRequested) {
            entry.StopRequested = false;
            Destroy(entry);
            break;
        }
        auto& promise = top.promise();
        // An error in a child ends the whole stack; it is logged here and not rethrown into the
        // caller.
        if (promise.Error) {
            CallbackGuard::LogStored(promise.Error, entry.IsTask ? "task" : "routine");
            Destroy(entry);
            break;
        }
        // The exchange clears the field, so the same child is not pushed again when its caller
        // resumes.
        if (promise.PendingChild) {
            entry.Stack.push_back(std::exchange(promise.PendingChild, {}));
            continue; // a child starts at once
        }
        if (!top.done()) break; // waits
        // The final suspend keeps a finished coroutine's frame allocated, which is why done()
        // could be read; it has to be destroyed by hand.
        top.destroy();
        entry.Stack.pop_back();
        // the caller of a finished child goes on at once
    }
    if (entry.Stack.empty()) entry.Finished = true;
    else {
        const Wait& wait = entry.Stack.back().promise().CurrentWait;
        entry.WaitKind = wait.WaitKind;
        entry.Remaining = wait.Remaining;
    }
    entry.SuspendedFrame = frame;
    --_depth;
}

bool RoutineScheduler::OwnerGone(const Entry& entry) { return entry.HasOwner && !entry.Owner.Get(); }

bool RoutineScheduler::OwnerStandsStill(const Entry& entry) const {
    const Component* owner = entry.HasOwner ? entry.Owner.Get() : nullptr;
    return owner && owner->IsInSuspendedScene();
}

bool RoutineScheduler::IsDue(Entry& entry, const Time& time, bool endOfFrame, bool someSceneSuspended) {
    if (endOfFrame) return entry.WaitKind == Wait::Kind::EndOfFrame;
    if (entry.WaitKind == Wait::Kind::EndOfFrame) return false;
    if (entry.SuspendedFrame == time.FrameCount) return false; // nothing resumes in the frame it waited
    // Asked lazily, because it visits the owner. Only game-time waits call it; real-time waits and
    // conditions go on in a suspended scene.
    auto standsStill = [&] { return someSceneSuspended && OwnerStandsStill(entry); };
    switch (entry.WaitKind) {
    case Wait::Kind::NextFrame: return !standsStill();
    case Wait::Kind::Seconds:
        if (standsStill()) return false;
        entry.Remaining -= time.DeltaTime;
        // The tolerance absorbs rounding from repeated subtraction. A wait of 0.05 s at 0.02 s per
        // frame goes 0.03, 0.01, -0.01 and is due on the third frame after it began.
        return entry.Remaining <= 1e-9;
    case Wait::Kind::RealSeconds: entry.Remaining -= time.UnscaledDeltaTime; return entry.Remaining <= 1e-9;
    case Wait::Kind::Until: {
        const Wait& wait = entry.Stack.back().promise().CurrentWait;
        // The condition stays in the coroutine's promise and is called there; an empty one counts
        // as met.
        return !wait.Condition || wait.Condition();
    }
    case Wait::Kind::EndOfFrame: return false;
    }
    return false;
}

void RoutineScheduler::RunFrame(const Time& time, bool someSceneSuspended) {
    // Entries added during the pass lie beyond count and are left for the next one; Start has
    // already run them to their first wait.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count && i < _entries.size(); ++i) {
        // Each entry lives in an allocation of its own: asked for ahead, it arrives while the
        // entries before it are looked at, where each would be waited for in turn.
        if (i + 8 < _entries.size()) __builtin_prefetch(_entries[i + 8].get());
        Entry& entry = *_entries[i];
        if (entry.Finished) continue;
        // Asking the owner costs a visit to it; a wait that only counts time touches nothing of the
        // owner, so it asks once something of the routine would run: a condition or a resume.
        if (entry.WaitKind == Wait::Kind::Until && OwnerGone(entry)) {
            Destroy(entry);
            continue;
        }
        if (!IsDue(entry, time, false, someSceneSuspended)) continue;
        if (OwnerGone(entry)) Destroy(entry);
        else Drive(entry, time.FrameCount);
    }
    Compact();
}

// There is no SuspendedFrame check here, so a routine that begins this wait in the Routines phase
// resumes in the same frame. One that waits for the end of the frame again is resumed once per
// call, as the loop does not revisit it.
void RoutineScheduler::RunEndOfFrame(const Time& time) {
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count && i < _entries.size(); ++i) {
        Entry& entry = *_entries[i];
        if (entry.Finished || entry.WaitKind != Wait::Kind::EndOfFrame) continue;
        if (OwnerGone(entry)) continue;
        Drive(entry, time.FrameCount);
    }
}

void RoutineScheduler::Destroy(Entry& entry) {
    // A coroutine may not be destroyed while it runs. Finished is set already, so IsRunning and
    // Count leave it out at once, and Drive frees the stack when the resume returns.
    if (entry.Resuming) {
        entry.StopRequested = true;
        entry.Finished = true;
        return;
    }
    // Innermost first, so a caller never outlives the child it is suspended on.
    while (!entry.Stack.empty()) {
        entry.Stack.back().destroy();
        entry.Stack.pop_back();
    }
    entry.Finished = true;
}

void RoutineScheduler::Stop(Id id) {
    for (auto& entry : _entries)
        if (entry->EntryId == id && !entry->Finished) Destroy(*entry);
}

// Compares the raw pointer without asking whether the owner is alive, so entries still match once
// its life token has expired.
void RoutineScheduler::StopRoutinesOf(const Component& owner) {
    for (auto& entry : _entries)
        if (!entry->IsTask && entry->HasOwner && entry->Owner.GetUnchecked() == &owner) Destroy(*entry);
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    for (auto& entry : _entries)
        if (entry->HasOwner && entry->Owner.GetUnchecked() == &owner) Destroy(*entry);
}

bool RoutineScheduler::IsRunning(Id id) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](auto& entry) { return entry->EntryId == id && !entry->Finished; });
}

std::size_t RoutineScheduler::Count() const {
    return std::count_if(_entries.begin(), _entries.end(), [](auto& entry) { return !entry->Finished; });
}

void RoutineScheduler::Compact() {
    if (_depth > 0) return;
    std::erase_if(_entries, [](auto& entry) { return entry->Finished; });
}

void RoutineScheduler::Clear() {
    // The stack holds plain handles that free nothing themselves, so clearing the list alone would
    // leak the coroutines.
    for (auto& entry : _entries) Destroy(*entry);
    _entries.clear();
}

} // namespace engine
