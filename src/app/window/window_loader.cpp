// For the game's program: the window module is loaded from beside the
// program at the first call, and kept for the life of the process.

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <filesystem>

#include "app/window/window_entry.hpp"

namespace app {

namespace {

constexpr const char* kModuleName = "featherly_window.so";

std::filesystem::path programFolder() {
    char self[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return {};
    self[n] = '\0';
    return std::filesystem::path(self).parent_path();
}

struct Loaded {
    const WindowEntry* entry = nullptr;
    std::string why;
};

Loaded load() {
    Loaded out;
    std::filesystem::path module = programFolder() / kModuleName;
    void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* e = ::dlerror();
        out.why = "cannot load the window module " + module.string() + " (" + (e ? e : "unknown error") +
                  "); build the whole program again";
        return out;
    }
    using Entry = const WindowEntry* (*)();
    auto find = reinterpret_cast<Entry>(::dlsym(handle, "featherly_window_entry"));
    if (!find) {
        out.why = module.string() + " is not the window module of this program";
        return out;
    }
    out.entry = find();
    return out;
}

}  // namespace

const WindowEntry* windowEntry(std::string* why) {
    static const Loaded loaded = load();
    if (!loaded.entry && why) *why = loaded.why;
    return loaded.entry;
}

}  // namespace app
