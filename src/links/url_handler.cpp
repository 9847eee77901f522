#include "links/url_handler.hpp"

#include <iostream>

#include "links/portal_pages.hpp"
#include "links/web_address.hpp"
#include "platform/class_space.hpp"
#include "platform/node.hpp"
#include "platform/runtime.hpp"
#include "platform/services/link_opener.hpp"

namespace links {

namespace {

// Reads the data file once a run; a file that cannot be used is reported
// once and leaves the table empty.
LinkTableData* tableData(UrlHandlerShared& s) {
    if (!s.fileRead) {
        s.fileRead = true;
        LinkTableLoad load = loadLinkTable(s.tableFile.empty() ? defaultLinkTableFile() : s.tableFile);
        if (load.ok()) {
            s.fileData = std::move(load.data);
        } else {
            std::ostream& out = s.errors ? *s.errors : std::cerr;
            out << "links: the link table cannot be used; the rate buttons open the more-games page\n";
            for (const auto& e : load.errors) out << "  " << e << '\n';
        }
    }
    return s.fileData ? &*s.fileData : nullptr;
}

// The table and the family portal's more-games page, from the file's data.
void buildFromFile(UrlHandlerShared& s) {
    LinkTableData* data = tableData(s);
    // The table is read once a run and nothing changes it: the table built
    // first is the table, and the file's rows move into it.
    if (!data || !s.gameURLS) s.gameURLS = data ? std::move(data->table) : GameURL{};
    s.CATEGORY = data ? data->category : std::string();
    s.QVGMore = qvgMore(s.CATEGORY);
}

// What needs the table calls this first.
void useTable(UrlHandlerShared& s) {
    if (!s.fileRead || !s.gameURLS) buildFromFile(s);
}

}  // namespace

UrlHandlerShared::UrlHandlerShared() : mainsiteURL(kmrLogo()), siteURL(makerSite()) {}

UrlHandlerShared& URLHandler::state(platform::ClassSpace& space) { return space.shared<UrlHandlerShared>(); }

URLHandler::URLHandler(platform::ClassSpace& space) {
    UrlHandlerShared& s = state(space);
    if (s.fileRead) buildFromFile(s);
}

const GameURL& URLHandler::table(platform::ClassSpace& space) {
    UrlHandlerShared& s = state(space);
    useTable(s);
    return *s.gameURLS;
}

void URLHandler::setPortal(platform::ClassSpace& space, const std::string& portalName) {
    UrlHandlerShared& s = state(space);
    s.PORTAL = portalName;
    // Compared exactly, case included; any other code changes no page.
    if (portalName == "KMR") {
        s.playmoregamesURL = kmrMore();
        s.mainsiteURL = kmrLogo();
    } else if (portalName == "QVG") {
        useTable(s);  // the page is the file's category's
        s.playmoregamesURL = s.QVGMore;
        s.mainsiteURL = qvgLogo();
    } else if (portalName == "GP") {
        s.playmoregamesURL = gpMore();
        s.mainsiteURL = qvgLogo();
    } else if (portalName == "APPS") {
        s.playmoregamesURL = appsMore();
        s.mainsiteURL = qvgLogo();
    } else if (portalName == "AZS") {
        s.playmoregamesURL = azsMore();
        s.mainsiteURL = qvgLogo();
    }
    // The requests are prepared afresh whether or not a page changed.
    s.playmoregamesURLRequest = s.playmoregamesURL;
    s.mainsiteURLRequest = s.mainsiteURL;
    s.siteURLRequest = s.siteURL;
}

void URLHandler::getGameLink(platform::ClassSpace& space, const std::string& gamename) {
    UrlHandlerShared& s = state(space);
    std::optional<std::string> page;
    const GameURL& games = table(space);
    if (s.PORTAL) page = games.lookup(gamename, *s.PORTAL);
    if (page)
        openAddress(space, *page);
    else
        openAPKMoreGames(space);
}

void URLHandler::openAPKMoreGames(platform::ClassSpace& space) {
    UrlHandlerShared& s = state(space);
    if (s.playmoregamesURLRequest) openAddress(space, *s.playmoregamesURLRequest);
}

void URLHandler::openSiteURL(platform::ClassSpace& space) {
    UrlHandlerShared& s = state(space);
    if (s.siteURLRequest) openAddress(space, *s.siteURLRequest);
}

void URLHandler::openMainSiteURL(platform::ClassSpace& space) {
    UrlHandlerShared& s = state(space);
    if (s.mainsiteURLRequest) openAddress(space, *s.mainsiteURLRequest);
}

void URLHandler::openAddress(platform::ClassSpace& space, const std::string& address) {
    UrlHandlerShared& s = state(space);
    if (!s.opener || !isWebAddress(address)) return;
    // A refusal by the platform changes nothing.
    (void)s.opener->open(address);
}

std::string URLHandler::QVGLogo() { return qvgLogo(); }
std::string URLHandler::KMRLogo() { return kmrLogo(); }

void URLHandler::useOpener(platform::ClassSpace& space, platform::LinkOpener* opener) { state(space).opener = opener; }

void URLHandler::useTableFile(platform::ClassSpace& space, std::filesystem::path file, std::ostream* errors) {
    UrlHandlerShared& s = state(space);
    s.tableFile = std::move(file);
    s.errors = errors;
    s.fileRead = false;
    s.fileData.reset();
    s.gameURLS.reset();
}

platform::ClassSpace* classSpaceOf(const platform::Node& node) {
    platform::Runtime* rt = node.runtime();
    return rt ? &rt->classes() : nullptr;
}

}  // namespace links
