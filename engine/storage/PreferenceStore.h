#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace engine {

/// The player's key-value preferences: `prefs.json` in the data folder, one JSON object of key to
/// value. Every change is written through at once, atomically. A failed write is logged and the
/// value stays in memory, to be written with the next change.
class PreferenceStore {
public:
    /// Loads `folder/prefs.json`. A missing file means no preferences yet. A file that cannot be
    /// read or is not a JSON object is logged, kept aside as `prefs.json.corrupt` (or
    /// `prefs.json.corrupt.<n>`, never over an older one), and the store starts empty. A file the
    /// account may not open is logged and left as it is: the store starts empty and writes nothing.
    explicit PreferenceStore(const std::filesystem::path& folder);

    /// Whether a value of any kind is stored under `key`.
    bool HasKey(const std::string& key) const;
    /// The integer under `key`; `defaultValue` when the key is missing or holds another kind.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    /// The number under `key` (an integer one too); `defaultValue` when missing or not a number.
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    /// The text under `key`; `defaultValue` when the key is missing or holds another kind.
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    /// Stores `value` under `key`, replacing a value of any kind, and writes the file.
    void SetInt(const std::string& key, int value);
    /// As SetInt. NaN and infinities have no JSON form: they are refused with a warning and the
    /// old value stays.
    void SetFloat(const std::string& key, float value);
    /// As SetInt. Text that is not valid UTF-8 is written with U+FFFD in place of the bad bytes.
    void SetString(const std::string& key, const std::string& value);
    /// Removes `key` (nothing happens when it is missing) and writes the file.
    void DeleteKey(const std::string& key);
    /// Removes every key and writes the file.
    void DeleteAll();

    /// The file this store reads and writes.
    const std::filesystem::path& File() const { return _file; }

private:
    void Load();
    void KeepCorruptFileAside();
    void Store(const std::string& key, nlohmann::json value);
    void Save();

    std::filesystem::path _file;
    nlohmann::json _values = nlohmann::json::object();
    /// False once a corrupt file could not be moved aside: writing would destroy it.
    bool _writable = true;
};

} // namespace engine
