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

    /// Makes `folder` the data folder of this run, for everything that keeps files there; empty
    /// goes back to Resolve's default. Touches no file.
    static void Use(const std::filesystem::path& folder);
    /// The data folder of this run: the one given to Use, else Resolve's default.
    static std::filesystem::path Current();

private:
    static std::filesystem::path _inUse;
};

} // namespace engine
