#pragma once
// The build platform ("android", "ios" or "amz") and what it selects: the
// analytics tracking id, whether a screen view is sent at start, and the
// portal code every screen module is handed for its links.

#include <optional>
#include <string>
#include <string_view>

namespace shell {

enum class BuildPlatform { Android, Ios, Amz };

std::optional<BuildPlatform> parseBuildPlatform(std::string_view word);
// The build's own platform (FEATHERLY_PLATFORM), "android" when unset or unknown.
BuildPlatform defaultBuildPlatform();
std::string_view platformName(BuildPlatform p);

std::string_view trackingId(BuildPlatform p);
bool sendsStartScreenView(BuildPlatform p);
// "GP", "APPS" or "AZS".
std::string_view portalCode(BuildPlatform p);

// The starting frame rate an iOS build picks from the device's
// operating-system string (first match wins).
double iosFrameRateFor(std::string_view operatingSystem);

}  // namespace shell
