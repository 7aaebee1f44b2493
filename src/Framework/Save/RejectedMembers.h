#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Collects, while it lives, the names of saved members that were there but could not be used
/// (another JSON type, a number out of range), so the save system can tell a player's value that
/// had to be dropped from one that was never written. The latest one created collects; it hands
/// the role back to the one before when it goes.
class RejectedMembers {
public:
    RejectedMembers();
    ~RejectedMembers();
    RejectedMembers(const RejectedMembers&) = delete;
    RejectedMembers& operator=(const RejectedMembers&) = delete;

    /// Adds `member` to the collecting instance; nothing happens when none lives.
    static void Note(std::string_view member);

    /// The members noted so far, in the order they were met.
    const std::vector<std::string>& Names() const { return _names; }

private:
    static RejectedMembers* _collecting;

    RejectedMembers* _previous;
    std::vector<std::string> _names;
};
