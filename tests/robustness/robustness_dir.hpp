#pragma once
// A fresh, empty data folder per test (a fresh install), removed afterwards.

#include <filesystem>
#include <string>

#include "support/data_dir.hpp"

namespace robustness {

inline std::filesystem::path freshFolder(const std::string& tag) { return testplay::freshDataDir(tag); }

struct FreshFolder {
    explicit FreshFolder(const std::string& tag) : path(freshFolder(tag)) {}
    ~FreshFolder() { std::filesystem::remove_all(path); }
    FreshFolder(const FreshFolder&) = delete;
    FreshFolder& operator=(const FreshFolder&) = delete;
    std::filesystem::path path;
};

}  // namespace robustness
