#pragma once

#include "engine/scene/Weak.h"
#include "engine/schedule/Routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Component;
struct Time;

/// Runs routines (owned by a component; stopped when it is destroyed or its object deactivated) and
/// tasks (owned by the app or by a component whose destruction cancels them; deactivation does
/// not stop them). A failing routine or task logs its error as an exception and ends.
class RoutineScheduler {
public:
    using Id = std::uint64_t;

    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    /// Starts `routine` for `owner` and runs it at once up to its first wait. Returns 0 when the
    /// routine finished right away (or was empty).
    Id StartRoutine(Component& owner, Routine routine, std::int64_t frame);
    /// Starts a task; `owner` null means the app owns it.
    Id StartTask(Component* owner, Routine routine, std::int64_t frame);

    void Stop(Id id);
    /// Ends every routine (not task) of `owner`; used when its object is deactivated.
    void StopRoutinesOf(const Component& owner);
    /// Ends routines and tasks of `owner`; used when it is destroyed.
    void StopAllOf(const Component& owner);
    bool IsRunning(Id id) const;
    std::size_t Count() const;

    /// The Routines phase: advances waits by this frame's time and resumes what is due. With no
    /// scene suspended, no owner's scene needs asking whether its game-time waits stand still.
    void RunFrame(const Time& time, bool someSceneSuspended = true);
    /// The EndOfFrame phase: resumes what waits for the end of the frame.
    void RunEndOfFrame(const Time& time);
    /// Ends everything (engine shutdown).
    void Clear();

private:
    struct Entry {
        // What the frame's pass reads of every entry comes first, in one cache line.
        bool Finished = false;
        bool HasOwner = false;
        /// The top coroutine's wait, copied out when it suspends: most waits are checked every
        /// frame, and reading them here spares a visit to each coroutine's frame.
        Wait::Kind WaitKind = Wait::Kind::NextFrame;
        double Remaining = 0;
        std::int64_t SuspendedFrame = 0;
        Id EntryId = 0;
        std::vector<Routine::Handle> Stack;
        Weak<Component> Owner;
        bool IsTask = false;
        /// Between resuming the top of the stack and its return: a stop then only marks the entry,
        /// since the coroutine that asked for it (directly or by deactivating its owner) is running.
        bool Resuming = false;
        bool StopRequested = false;
    };

    Id Start(Component* owner, Routine routine, std::int64_t frame, bool isTask);
    /// Resumes the top of the entry's stack and keeps going through child starts and child ends
    /// until something waits; marks the entry finished when its outermost coroutine ends.
    void Drive(Entry& entry, std::int64_t frame);
    bool IsDue(Entry& entry, const Time& time, bool endOfFrame, bool someSceneSuspended);
    bool OwnerStandsStill(const Entry& entry) const;
    /// The entry's owner was destroyed without its routines being stopped.
    static bool OwnerGone(const Entry& entry);
    static void Destroy(Entry& entry);
    void Compact();

    std::vector<std::unique_ptr<Entry>> _entries;
    Id _nextId = 0;
    int _depth = 0;
};

} // namespace engine
