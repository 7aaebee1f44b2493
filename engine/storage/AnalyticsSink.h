#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// Where the game's analytics events go: each one is appended as one JSON line,
/// {"event": name, "properties": {...}}, to `analytics.jsonl` in the data folder, and kept in
/// memory for tests. Properties keep the order they were given in. Nothing leaves the machine.
class AnalyticsSink {
public:
    /// Keeps events in memory only until SetFolder names a folder.
    AnalyticsSink() = default;
    explicit AnalyticsSink(const std::filesystem::path& folder);

    /// Appends the following events to `folder/analytics.jsonl`; an empty path stops writing.
    void SetFolder(const std::filesystem::path& folder);
    /// Records the event in memory and appends its line, flushed, to the file. A failed append is
    /// logged; the event is still kept in memory. Text that is not valid UTF-8 is written with
    /// U+FFFD in place of the bad bytes.
    void Send(const std::string& eventName, nlohmann::ordered_json properties = nlohmann::ordered_json::object());
    /// Every event sent to this sink, oldest first, in the same form as its line.
    const std::vector<nlohmann::ordered_json>& Events() const { return _events; }
    /// The file lines are appended to; empty while memory only.
    const std::filesystem::path& File() const { return _file; }

private:
    void Append(const nlohmann::ordered_json& event);

    std::filesystem::path _file;
    std::vector<nlohmann::ordered_json> _events;
};

} // namespace engine
