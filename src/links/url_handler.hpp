#pragma once
// The link opener: turns the portal code in force ("GP", "APPS", "AZS",
// "KMR", "QVG") into the pages the link buttons open, and opens them through
// the platform's opener. Its state is class-wide: one code and one set of
// pages for the whole run, shared by every module and kept in the run's
// class space, so a fresh run starts unset.
//
// Module constructors build a URLHandler and call setPortal("GP"); the host
// then hands each module the build's code, which the module passes on to
// setPortal. The link table's data file is read when a link first needs it
// (a rate button, or the family portal's code), not when a screen is built:
// most runs open no link at all. A file that cannot be used is reported
// then, once, and the rate buttons open the more-games page. Opening never
// reports a failure: a refusal by the platform is ignored, and only absolute
// http and https addresses are handed to it at all.

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "links/game_url.hpp"
#include "links/link_table_file.hpp"

namespace platform {
class ClassSpace;
class LinkOpener;
class Node;
}  // namespace platform

namespace links {

// The class-wide fields.
struct UrlHandlerShared {
    std::optional<std::string> PORTAL;  // unset until the first setPortal
    std::string CATEGORY;               // the family portal's category (from the data file)
    std::string playmoregamesURL;       // current more-games page ("" until a known code)
    std::string mainsiteURL;            // current home page (the maker portal's at first)
    std::string siteURL;                // the maker's site
    std::string QVGMore;                // the family portal's more-games page, built with the table
    // Prepared by every setPortal; the open operations use only these.
    std::optional<std::string> playmoregamesURLRequest;
    std::optional<std::string> mainsiteURLRequest;
    std::optional<std::string> siteURLRequest;
    std::optional<GameURL> gameURLS;    // none until the table's first use

    // Where links are opened (the device's browser or store); null opens nothing.
    platform::LinkOpener* opener = nullptr;
    // The table's data file, read once a run, at first use; empty:
    // defaultLinkTableFile().
    std::filesystem::path tableFile;
    std::ostream* errors = nullptr;     // null: standard error
    std::optional<LinkTableData> fileData;  // its rows move into gameURLS at their first use
    bool fileRead = false;

    UrlHandlerShared();
};

class URLHandler {
public:
    // Rebuilds the link table and the family portal's more-games page once
    // the data file has been read (before that, their first use builds
    // them). It changes neither the code, the current pages nor the
    // prepared requests.
    explicit URLHandler(platform::ClassSpace& space);

    static void setPortal(platform::ClassSpace& space, const std::string& portalName);
    // Opens the product's page for the code in force, or the more-games page
    // when the table holds none for it.
    static void getGameLink(platform::ClassSpace& space, const std::string& gamename);
    static void openAPKMoreGames(platform::ClassSpace& space);
    static void openSiteURL(platform::ClassSpace& space);
    static void openMainSiteURL(platform::ClassSpace& space);
    // Opens one address directly (the credits' portal links, level 1's fixed
    // links); refusals and addresses that are not web addresses do nothing.
    static void openAddress(platform::ClassSpace& space, const std::string& address);

    // The home pages of the two portals.
    static std::string QVGLogo();
    static std::string KMRLogo();

    static UrlHandlerShared& state(platform::ClassSpace& space);
    // The link table, its data file read if this is its first use (empty
    // when the file cannot be used).
    static const GameURL& table(platform::ClassSpace& space);
    // The device's opener; the host or the first module that can reach the
    // services sets it.
    static void useOpener(platform::ClassSpace& space, platform::LinkOpener* opener);
    // Another data file for the table (tests); read at its next use.
    static void useTableFile(platform::ClassSpace& space, std::filesystem::path file, std::ostream* errors = nullptr);
};

// The class space of the run a node belongs to, if it has one.
platform::ClassSpace* classSpaceOf(const platform::Node& node);

}  // namespace links
