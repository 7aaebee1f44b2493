#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// What the command line asked for, checked: every number is a whole number in decimal digits
/// within its stated range, every file or folder named is not empty.
struct ProgramOptions {
    bool Headless = false;
    /// Frames to run before quitting; none: until the player quits.
    std::optional<std::int64_t> Frames;
    std::string DataDir;
    std::string AssetsDir;
    std::string Window = "720x1280";
    std::string SafeArea = "0,0,0,0";
    std::string Screenshot;
    std::string Room;
    std::string InputFile;
    std::string RecordFile;
    std::optional<std::uint32_t> Seed;

    /// Reads the command line. nullopt when the program goes on; otherwise the exit code to end
    /// with at once: 0 after --help, 2 after a message about a bad option.
    static std::optional<int> Parse(int argc, char** argv, ProgramOptions& options);
};
