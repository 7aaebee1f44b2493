#pragma once

#include "engine/math/Vector2.h"
#include "engine/render/DrawCommand.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A frame's drawing calls in order, with the points and texts they draw kept beside them. Two
/// lists that compare equal draw the same frame.
class DrawList {
public:
    void Clear();
    void Add(const DrawCommand& command) { _commands.push_back(command); }
    /// `command` with its points kept in the list.
    void Add(DrawCommand command, std::span<const Vector2> points);
    /// `command` with its text kept in the list.
    void Add(DrawCommand command, std::string_view text);

    const std::vector<DrawCommand>& Commands() const { return _commands; }
    std::span<const Vector2> PointsOf(const DrawCommand& command) const;
    std::string_view TextOf(const DrawCommand& command) const;
    bool IsEmpty() const { return _commands.empty(); }

    bool operator==(const DrawList&) const = default;

private:
    std::vector<DrawCommand> _commands;
    std::vector<Vector2> _points;
    std::string _text;
};

} // namespace engine
