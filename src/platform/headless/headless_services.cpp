/*
 * Builds the headless services as one heap object; only storage and random take arguments, the
 * rest start from their defaults.
 */
#include "platform/headless/headless_services.hpp"

namespace platform {

HeadlessServices::HeadlessServices(std::filesystem::path dataDir, std::uint64_t seed)
    : storage(std::move(dataDir)), random(seed) {}

Services HeadlessServices::services() {
    // The list is positional, so its order must follow Services.
    return Services{storage, lifecycle, dialog, notifications, analytics, links, clock, random, sound};
}

std::unique_ptr<HeadlessServices> makeHeadlessServices(std::filesystem::path dataDir, std::uint64_t seed) {
    return std::make_unique<HeadlessServices>(std::move(dataDir), seed);
}

}  // namespace platform
