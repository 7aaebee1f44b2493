#pragma once

#include <filesystem>
#include <optional>

namespace engine {

/// Where the game keeps what outlives a run (preferences, saves, the log, analytics lines).
class DataFolder {
public:
    /// The folder to use: `explicitPath` when not empty (the --data-dir option), else
    /// $XDG_DATA_HOME/nightgate when that variable holds an absolute path, else
    /// ~/.local/share/nightgate. Empty when no home folder can be found. Touches no file.
    static std::filesystem::path Resolve(const std::filesystem::path& explicitPath = {});
    /// Resolves the folder and creates it with its parents. nullopt, logged, when it cannot.
    static std::optional<std::filesystem::path> Prepare(const std::filesystem::path& explicitPath = {});
};

} // namespace engine
