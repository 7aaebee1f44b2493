/*
 * Turns each event into one JSON object, appends it as a line when a file is set, then keeps it in
 * memory. The file is opened and closed for every event, so a folder change applies from the next
 * one. A failed append is logged and does not stop the event from being kept.
 */
#include "engine/storage/AnalyticsSink.h"

#include "engine/log/Log.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace engine {
namespace {

constexpr const char* FileName = "analytics.jsonl";

} // namespace

AnalyticsSink::AnalyticsSink(const std::filesystem::path& folder) { SetFolder(folder); }

void AnalyticsSink::SetFolder(const std::filesystem::path& folder) {
    // Joining an empty folder would give a relative path in the working directory, so empty stays
    // empty.
    _file = folder.empty() ? std::filesystem::path{} : folder / FileName;
}

void AnalyticsSink::Send(const std::string& eventName, nlohmann::ordered_json properties) {
    if (properties.is_null()) properties = nlohmann::ordered_json::object();
    nlohmann::ordered_json event = {{"event", eventName}, {"properties", std::move(properties)}};
    if (!_file.empty()) Append(event);
    // Moved last, because the move takes away the contents Append reads.
    _events.push_back(std::move(event));
}

void AnalyticsSink::Append(const nlohmann::ordered_json& event) {
    std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    std::FILE* stream = std::fopen(_file.c_str(), "ab");
    bool written = stream != nullptr && std::fwrite(line.data(), 1, line.size(), stream) == line.size() &&
                   std::fflush(stream) == 0;
    int savedErrno = errno;
    bool closed = stream != nullptr && std::fclose(stream) == 0;
    if (!written || !closed) {
        // fclose may change errno, so the failed write's own error is put back; a failed close
        // reports its own.
        if (!written) errno = savedErrno;
        Log::ErrorF("Could not append the analytics event {} to {}: {}", event["event"].get<std::string>(),
                    _file.string(), std::system_category().message(errno));
    }
}

} // namespace engine
