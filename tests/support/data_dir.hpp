#pragma once
// An empty data folder of the running test's own, named after the suite,
// the test and the process, so that no two runs share one.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace testplay {

inline std::filesystem::path freshDataDir(const std::string& kind) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string tag = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : tag)
        if (c == '/') c = '_';
    auto dir = std::filesystem::path(::testing::TempDir()) /
               ("featherly_" + kind + "_" + std::to_string(::getpid()) + "_" + tag);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace testplay
