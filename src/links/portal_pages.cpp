/*
 * Joins the configured site roots with fixed paths into a new string at each call, storing and
 * checking nothing. The portal and store roots have no closing "/", so each path begins with one.
 */
#include "links/portal_pages.hpp"

#include "links/link_settings.hpp"

namespace links {

std::string kmrMore() { return std::string(settings::kMakerPortal) + "/games/baby-pomsy-games.html"; }

// "pet" gives the path "/pet-games". The category goes in without any escaping, so it must already
// be fit for an address.
std::string qvgMore(const std::string& category) {
    if (category.empty()) return qvgLogo();
    return std::string(settings::kFamilyPortal) + "/" + category + "-games";
}

// The account name is joined as it stands, its "+" signs already in query form.
std::string gpMore() {
    return std::string(settings::kGooglePlay) + "/store/apps/developer?id=" + settings::kGooglePlayAccount;
}

std::string appsMore() {
    return std::string(settings::kAppStore) + "/us/developer/" + settings::kAppStoreMakerName + "/id" +
           settings::kAppStoreDeveloperId;
}

std::string azsMore() {
    return std::string(settings::kAmazon) + "/s/ref=bl_sr_mobile-apps?_encoding=UTF8&field-brandtextbin=" +
           settings::kAmazonBrand + "&node=2350149011";
}

std::string kmrLogo() { return std::string(settings::kMakerPortal) + "/"; }
std::string qvgLogo() { return std::string(settings::kFamilyPortal) + "/"; }
std::string makerSite() { return settings::kMakerSite; }

}  // namespace links
