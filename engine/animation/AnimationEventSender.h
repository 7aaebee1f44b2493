#pragma once

#include <set>
#include <string>

namespace engine {

class GameObject;

/// Delivers animation events: calls a named method (Component::RegisterMethod) on every component
/// of an object that has one, in component order. A method that none of them has is logged as an
/// error once per sender and name, and skipped after that.
class AnimationEventSender {
public:
    /// `clip` names the clip in the error text. Components added or destroyed by a called method are
    /// handled safely: ones added now are not called, destroyed ones are skipped.
    void Send(GameObject& target, const std::string& method, const std::string& clip);

private:
    std::set<std::string> _reported;
};

} // namespace engine
