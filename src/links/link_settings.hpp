#pragma once
// Settings of the build for the portal pages: the hosts of the two web
// portals and of the maker's site, and the maker's accounts in the three
// stores. The paths and query keys built on them are fixed (portal_pages.hpp);
// the pages of single games are in the link table's data file.

namespace links::settings {

// The maker's company web site (site root).
inline constexpr const char* kMakerSite = "https://www.zandorentertainment.example/";
// The maker's children's-games web portal ("KMR") and the web portal of the
// Pomsy games ("QVG"), as site roots without the closing "/". The family
// portal's home page is also what the preloader's logos open.
inline constexpr const char* kMakerPortal = "https://www.kmrkidsgames.example";
inline constexpr const char* kFamilyPortal = "https://www.qvgames.example";

inline constexpr const char* kGooglePlay = "https://play.google.com";
inline constexpr const char* kGooglePlayAccount = "Pomsy+Games+Studio";

inline constexpr const char* kAppStore = "https://itunes.apple.com";
inline constexpr const char* kAppStoreMakerName = "zandor-entertainment-kids";
inline constexpr const char* kAppStoreDeveloperId = "1048213577";

inline constexpr const char* kAmazon = "https://www.amazon.com";
inline constexpr const char* kAmazonBrand = "Zandor+Kids";

// Fixed addresses of level 1's own link clips.
inline constexpr const char* kPomsyFacebookPage = "https://www.facebook.com/PomsyGamesStudio";
inline constexpr const char* kPomsyVideo = "https://youtu.be/qV7pomsyD4k";

}  // namespace links::settings
