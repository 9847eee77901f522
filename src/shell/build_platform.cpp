/*
 * Maps the build's platform word to an enum value and answers from that value what differs between
 * platforms. Where no known platform is given, the answers are Android's. The iOS frame rate
 * stands apart and depends only on the device string.
 */
#include "shell/build_platform.hpp"

#include "shell/build_settings.hpp"

namespace shell {

// Matches the whole word in lower case: "Android" gives nullopt, which leaves the choice of a
// fallback to the caller.
std::optional<BuildPlatform> parseBuildPlatform(std::string_view word) {
    if (word == "android") return BuildPlatform::Android;
    if (word == "ios") return BuildPlatform::Ios;
    if (word == "amz") return BuildPlatform::Amz;
    return std::nullopt;
}

BuildPlatform defaultBuildPlatform() {
    return parseBuildPlatform(settings::kDefaultPlatform).value_or(BuildPlatform::Android);
}

std::string_view platformName(BuildPlatform p) {
    switch (p) {
        case BuildPlatform::Android: return "android";
        case BuildPlatform::Ios: return "ios";
        case BuildPlatform::Amz: return "amz";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "android";
}

std::string_view trackingId(BuildPlatform p) {
    switch (p) {
        case BuildPlatform::Android: return settings::kTrackingIdAndroid;
        case BuildPlatform::Ios: return settings::kTrackingIdIos;
        case BuildPlatform::Amz: return settings::kTrackingIdAmz;
    }
    return settings::kTrackingIdAndroid;
}

bool sendsStartScreenView(BuildPlatform p) { return p != BuildPlatform::Ios; }

std::string_view portalCode(BuildPlatform p) {
    switch (p) {
        case BuildPlatform::Android: return "GP";
        case BuildPlatform::Ios: return "APPS";
        case BuildPlatform::Amz: return "AZS";
    }
    return "GP";
}

double iosFrameRateFor(std::string_view os) {
    // "iPad6" is tried first because it also contains "iPad".
    if (os.find("iPad6") != std::string_view::npos) return 15;
    if (os.find("iPad") != std::string_view::npos) return 22;
    // Substring matches again: "iPhone4,1" gives 22, while "iPhone5,2" or an empty string falls
    // through to 18.
    if (os.find("iPhone4") != std::string_view::npos || os.find("iPhone3") != std::string_view::npos) return 22;
    return 18;
}

}  // namespace shell
