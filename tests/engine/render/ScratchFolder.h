/*
 * Gives a gtest test its own folder on disk: the constructor creates it, Write fills it with
 * files, and the destructor deletes the whole tree, so a path handed out must not be used once the
 * object is gone.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace engine::testing {

/// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class ScratchFolder {
public:
    ScratchFolder() {
        std::random_device seed;
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Outside a running test the test info is null and "test" stands in; the random number
        // separates runs of one test.
        std::string name = std::string("nightgate-") + (test ? test->name() : "test") + "-" + std::to_string(seed());
        _path = std::filesystem::temp_directory_path() / name;
        std::filesystem::create_directories(_path);
    }
    ~ScratchFolder() {
        // With an error_code, remove_all reports a failed delete without a filesystem exception
        // leaving the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path Write(const std::string& file, std::string_view text) const {
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the path is returned.
        std::ofstream(_path / file) << text;
        return _path / file;
    }

private:
    std::filesystem::path _path;
};

} // namespace engine::testing
