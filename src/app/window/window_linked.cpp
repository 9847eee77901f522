// For programs that link the window's parts in (the tests, the benchmarks).

#include "app/window/window_entry.hpp"

namespace app {

const WindowEntry* windowEntry(std::string*) { return &linkedWindowEntry(); }

}  // namespace app
