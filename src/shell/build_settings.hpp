#pragma once
// Settings of the build that the host reads. The tracking ids come from the
// CMake cache (FEATHERLY_TRACKING_ID_*); the values here serve when the build
// gives none. Each is an analytics property id: two letters, a hyphen, the
// eight-digit account, a hyphen and the property number.

#ifndef FEATHERLY_TRACKING_ID_ANDROID
#define FEATHERLY_TRACKING_ID_ANDROID "UA-58291746-11"
#endif
#ifndef FEATHERLY_TRACKING_ID_IOS
#define FEATHERLY_TRACKING_ID_IOS "UA-58291746-12"
#endif
#ifndef FEATHERLY_TRACKING_ID_AMZ
#define FEATHERLY_TRACKING_ID_AMZ "UA-58291746-9"
#endif
#ifndef FEATHERLY_DEFAULT_PLATFORM
#define FEATHERLY_DEFAULT_PLATFORM "android"
#endif

namespace shell::settings {

inline constexpr const char* kTrackingIdAndroid = FEATHERLY_TRACKING_ID_ANDROID;
inline constexpr const char* kTrackingIdIos = FEATHERLY_TRACKING_ID_IOS;
inline constexpr const char* kTrackingIdAmz = FEATHERLY_TRACKING_ID_AMZ;
inline constexpr const char* kDefaultPlatform = FEATHERLY_DEFAULT_PLATFORM;

// The one screen view sent at start on the Android and Amazon builds.
inline constexpr const char* kStartScreenName = "QVWrenhollow";

// The rate the intro, the preloader and the title menu run at (until the map
// or a level sets 30); a setting of the host's movie, not of its code.
inline constexpr double kHostStartingFrameRate = 30;

// The family portal's home page, opened by the logo links of the preloader
// (the same page the link table keeps as the portal's home).
inline constexpr const char* kFamilyPortalHomePage = "https://www.qvgames.example/";

}  // namespace shell::settings
