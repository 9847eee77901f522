/*
 * Sets the starting values: compile-time macros pick the processor name, while the system name
 * starts as "Linux" on every build.
 */
#include "platform/headless/headless_lifecycle.hpp"

namespace platform {

namespace {

const char* builtArchitecture() {
#if defined(__x86_64__)
    return "x86_64";
#elif defined(__aarch64__)
    return "arm64";
#elif defined(__arm__)
    return "arm";
#elif defined(__i386__)
    return "x86";
#else
    return "unknown";
#endif
}

}  // namespace

HeadlessLifecycle::HeadlessLifecycle() : architecture_(builtArchitecture()), operatingSystem_("Linux") {}

}  // namespace platform
