#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace engine {

/// Shared by an object or component and every Weak that points at it; the owner drops it when it
/// is deleted, which is how a Weak learns that its target is gone.
using LifeToken = std::shared_ptr<const bool>;

/// Makes the life tokens of objects and components and keeps a record of those that have ended:
/// how many, and which of the latest. A holder of weak handles that it asks every frame (a tween
/// and its owners) reads this record, which stays in cache, in place of each handle's shared
/// count, which lies in its own cold allocation. Objects and components live and die on the main
/// thread, so the record is not locked.
class LifeTokens {
public:
    /// A token of a new object or component; its end adds one to Ended().
    static LifeToken Make();
    /// Tokens ended so far in this process. Equal to a count read earlier: no object or component
    /// has been deleted since.
    static std::uint64_t Ended() { return _ended; }
    /// An id of the living token `token` points at, unique among living tokens (another may take
    /// it after this one ends). Null once it has ended or for a token not made by Make.
    static const void* IdOf(const std::weak_ptr<const bool>& token);
    /// Whether a token whose id satisfies `watched` has ended since Ended() read `since`, all of
    /// them living then. Empty when too many tokens have ended since for the record to tell.
    template <class Watched> static std::optional<bool> AnyEndedSince(std::uint64_t since, Watched watched) {
        if (_ended - since > Remembered) return std::nullopt;
        for (std::uint64_t i = since; i < _ended; ++i)
            if (watched(_latest[i % Remembered])) return true;
        return false;
    }

private:
    struct CountEnd {
        void operator()(const bool*) const;
    };

    /// Ends remembered by id. Between two frames some tens end at most; a scene unload ends more,
    /// and then holders ask each handle.
    static constexpr std::uint64_t Remembered = 64;

    static std::uint64_t _ended;
    static std::array<const void*, Remembered> _latest;
};

} // namespace engine
