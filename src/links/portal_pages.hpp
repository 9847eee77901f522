#pragma once
// The pages a portal code leads to, built from the settings with their fixed
// paths and query keys.

#include <string>

namespace links {

// The maker portal's page of Pomsy games.
std::string kmrMore();
// The family portal's category page; without a category there is no such
// page, and its home page stands in.
std::string qvgMore(const std::string& category);
// The developer page of the Pomsy games account on Google Play.
std::string gpMore();
// The maker's developer page in the App Store.
std::string appsMore();
// A search of the Amazon store's mobile apps by the maker's brand.
std::string azsMore();
// The home pages of the maker portal and of the family portal.
std::string kmrLogo();
std::string qvgLogo();
// The maker's company site.
std::string makerSite();

}  // namespace links
