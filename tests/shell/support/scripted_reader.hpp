#pragma once
// A module file reader for tests: serves art built in code, finishing each
// read after a set number of polls (between-frame moments), or failing.

#include <map>
#include <string>
#include <vector>

#include "shell/module_file_reader.hpp"

namespace shelltest {

class ScriptedReader final : public shell::ModuleFileReader {
public:
    struct Entry {
        std::optional<platform::ArtFile> file;  // none: the read fails
        int polls = 1;                           // polls until the read is done
    };

    void serve(const std::string& mainClass, platform::ArtFile file, int polls = 1) {
        entries_[mainClass] = Entry{std::move(file), polls};
    }
    void fail(const std::string& mainClass, int polls = 1) { entries_[mainClass] = Entry{std::nullopt, polls}; }

    void start(const std::string& mainClass, platform::ArtKnownClass) override {
        started.push_back(mainClass);
        current_ = mainClass;
        remaining_ = entries_.count(mainClass) ? entries_[mainClass].polls : 1;
        busy_ = true;
    }

    std::optional<shell::ModuleFileResult> poll() override {
        if (!busy_ || --remaining_ > 0) return std::nullopt;
        busy_ = false;
        shell::ModuleFileResult r;
        r.mainClass = current_;
        auto it = entries_.find(current_);
        if (it != entries_.end() && it->second.file)
            r.file = it->second.file;
        else
            r.errors.push_back("art: " + current_ + ".json: no such file");
        return r;
    }

    std::vector<std::string> started;  // every file asked for, in order

private:
    std::map<std::string, Entry> entries_;
    std::string current_;
    int remaining_ = 0;
    bool busy_ = false;
};

}  // namespace shelltest
