#pragma once
// A fresh, empty data folder per test (a fresh install), removed afterwards.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace robustness {

inline std::filesystem::path freshFolder(const std::string& tag) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name)
        if (c == '/') c = '_';
    auto dir = std::filesystem::temp_directory_path() /
               ("featherly-" + tag + "-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

struct FreshFolder {
    explicit FreshFolder(const std::string& tag) : path(freshFolder(tag)) {}
    ~FreshFolder() { std::filesystem::remove_all(path); }
    FreshFolder(const FreshFolder&) = delete;
    FreshFolder& operator=(const FreshFolder&) = delete;
    std::filesystem::path path;
};

}  // namespace robustness
