/*
 * Records a frame's commands, appending their points and text to shared arenas that the commands
 * address by start and length.
 */
#include "engine/render/DrawList.h"

namespace engine {

void DrawList::Clear() {
    _commands.clear();
    _points.clear();
    _text.clear();
}

void DrawList::Add(DrawCommand command, std::span<const Vector2> points) {
    // The start has to be read before the append: with 4 points stored, adding 3 gives start 4 and
    // size 3.
    command.DataStart = static_cast<std::uint32_t>(_points.size());
    command.DataSize = static_cast<std::uint32_t>(points.size());
    _points.insert(_points.end(), points.begin(), points.end());
    _commands.push_back(command);
}

void DrawList::Add(DrawCommand command, std::string_view text) {
    command.DataStart = static_cast<std::uint32_t>(_text.size());
    command.DataSize = static_cast<std::uint32_t>(text.size());
    _text.append(text);
    _commands.push_back(command);
}

// The span looks into the list's own storage, so use it before the next Add or Clear.
std::span<const Vector2> DrawList::PointsOf(const DrawCommand& command) const {
    return std::span<const Vector2>(_points).subspan(command.DataStart, command.DataSize);
}

std::string_view DrawList::TextOf(const DrawCommand& command) const {
    return std::string_view(_text).substr(command.DataStart, command.DataSize);
}

} // namespace engine
