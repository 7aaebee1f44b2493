/*
 * Keeps preferences in one JSON object in memory, filled from the file at construction and written
 * back whole after each change. Getters answer from memory and give the default when a value is
 * absent or of the wrong kind. A file that was read but does not parse is moved aside before
 * anything new is saved. When the old file may not be opened or cannot be moved, _writable turns
 * false and changes last only for this run.
 */
#include "engine/storage/PreferenceStore.h"

#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/BoundedJson.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <system_error>

namespace engine {
namespace {

constexpr const char* FileName = "prefs.json";

/// The parsed object, or nullopt when the text is not a JSON object or nests too deep (logged).
std::optional<nlohmann::json> ParseObject(const std::string& text, const std::filesystem::path& file) {
    try {
        // Broken JSON and too deep nesting both arrive as exceptions and end in the same nullopt.
        nlohmann::json parsed = BoundedJson::Parse<nlohmann::json>(text);
        if (parsed.is_object()) return parsed;
        Log::ErrorF("The preferences file {} holds no JSON object", file.string());
    } catch (const std::exception& error) {
        Log::ErrorF("The preferences file {} cannot be read: {}", file.string(), error.what());
    }
    return std::nullopt;
}

/// `prefs.json.corrupt`, else the first free `prefs.json.corrupt.<n>`.
std::filesystem::path FreeCorruptPath(const std::filesystem::path& file) {
    std::filesystem::path candidate = file;
    candidate += ".corrupt";
    for (int n = 1; AtomicFile::Exists(candidate); ++n) {
        candidate = file;
        candidate += fmt::format(".corrupt.{}", n);
    }
    return candidate;
}

} // namespace

PreferenceStore::PreferenceStore(const std::filesystem::path& folder) : _file(folder / FileName) { Load(); }

void PreferenceStore::Load() {
    // On a first run there is no file, and the store starts without values or a log line.
    if (!AtomicFile::Exists(_file)) return;
    AtomicFile::ReadError error = AtomicFile::ReadError::None;
    std::optional<std::string> text = AtomicFile::Read(_file, error);
    if (error == AtomicFile::ReadError::AccessDenied) {
        Log::ErrorF("The preferences file {} may not be read; it is left as it is and preferences will not be "
                    "saved this run",
                    _file.string());
        // The contents may be good, so a save must not replace them.
        _writable = false;
        return;
    }
    // A failed read leaves text empty and takes the same way out as a text that does not parse.
    std::optional<nlohmann::json> parsed = text ? ParseObject(*text, _file) : std::nullopt;
    if (parsed) {
        _values = std::move(*parsed);
        return;
    }
    Log::ErrorF("The preferences file {} is not a readable JSON object", _file.string());
    KeepCorruptFileAside();
}

void PreferenceStore::KeepCorruptFileAside() {
    std::filesystem::path aside = FreeCorruptPath(_file);
    if (std::rename(_file.c_str(), aside.c_str()) != 0) {
        Log::ErrorF("Could not keep {} aside as {}: {}; preferences will not be saved this run", _file.string(),
                    aside.string(), std::system_category().message(errno));
        // The unreadable file is still at its old place, and the next save would overwrite it.
        _writable = false;
        return;
    }
    Log::WarningF("Kept the unreadable preferences aside as {}; starting with none", aside.string());
}

bool PreferenceStore::HasKey(const std::string& key) const { return _values.contains(key); }

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    auto found = _values.find(key);
    // A number written with a fraction, such as 12.0, is not an integer here and gives the
    // default.
    if (found == _values.end() || !found->is_number_integer()) return defaultValue;
    // The parser stores non-negative integers as unsigned. They are compared as such, because
    // 18446744073709551615 read as signed would turn into -1 and seem to fit. 3000000000 is above
    // the int maximum of 2147483647 and gives the default.
    if (found->is_number_unsigned()) {
        auto value = found->get<std::uint64_t>();
        return value <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(value)
                                                                                    : defaultValue;
    }
    auto value = found->get<std::int64_t>();
    // Checked in 64 bits before the cast, so -3000000000 gives the default rather than a cut-off
    // number.
    bool fits = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(value) : defaultValue;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    auto found = _values.find(key);
    // Integers pass too, so a stored 3 reads as 3.0.
    if (found == _values.end() || !found->is_number()) return defaultValue;
    return found->get<float>();
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto found = _values.find(key);
    if (found == _values.end() || !found->is_string()) return defaultValue;
    return found->get<std::string>();
}

void PreferenceStore::SetInt(const std::string& key, int value) { Store(key, value); }

void PreferenceStore::SetFloat(const std::string& key, float value) {
    // JSON has no form for NaN or infinity; they would be written as null and read back as the
    // default.
    if (!std::isfinite(value)) {
        Log::WarningF("The preference {} cannot hold {}; kept the old value", key, value);
        return;
    }
    Store(key, value);
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) { Store(key, value); }

void PreferenceStore::DeleteKey(const std::string& key) {
    // erase gives the number of keys removed, so deleting an absent key does not touch the file.
    if (_values.erase(key) > 0) Save();
}

void PreferenceStore::DeleteAll() {
    // An empty object rather than null, since ParseObject accepts only an object on the next load.
    _values = nlohmann::json::object();
    Save();
}

void PreferenceStore::Store(const std::string& key, nlohmann::json value) {
    // Adds the key or replaces its value whatever kind it had; a text stored over a number makes
    // GetInt give its default.
    _values[key] = std::move(value);
    Save();
}

void PreferenceStore::Save() {
    // Changes still count in memory when saving is off.
    if (!_writable) return;
    // Text that is not valid UTF-8 would make a plain dump throw; replace writes a substitute
    // character instead.
    std::string text = _values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The whole object goes out each time, so a change missed by a failed write is part of the
    // next successful one.
    if (!AtomicFile::Write(_file, text))
        Log::ErrorF("Could not save the preferences; the change stays in memory and goes out with the next one");
}

} // namespace engine
