// The link opener: what each portal code opens, the prepared requests, the
// table lookups of the rate buttons, refusals and a broken table file.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "links/portal_pages.hpp"
#include "links/url_handler.hpp"
#include "platform/class_space.hpp"
#include "platform/headless/headless_links.hpp"
#include "shell/build_settings.hpp"

namespace links {
namespace {

// Runs the link opener in a class space of its own and reads back what reached a recording opener.
// The portal, its prepared pages and the table belong to that space, so separate Links do not
// affect one another. module() goes through the start of a screen: it builds the handler, sets GP
// and then the code under test. The helpers each fire one kind of link and return the last address
// opened, which lets a test compare a call directly with a page.
struct Links {
    platform::ClassSpace space;
    platform::HeadlessLinks opener;

    Links() { URLHandler::useOpener(space, &opener); }
    // As a module's constructor, then the host's hand-over.
    void module(const std::string& code) {
        (void)URLHandler(space);
        // GP is set first for every module and the wanted code replaces it, so module("GP") sets
        // the same portal twice.
        URLHandler::setPortal(space, "GP");
        URLHandler::setPortal(space, code);
    }
    // Gives an empty text when nothing has opened yet. A call that opens nothing leaves the
    // earlier address in place, so tests of refusals look at the opener's lists instead.
    std::string last() const { return opener.opened().empty() ? "" : opener.opened().back(); }
    std::string moreGames() {
        URLHandler::openAPKMoreGames(space);
        return last();
    }
    std::string home() {
        URLHandler::openMainSiteURL(space);
        return last();
    }
    std::string rate() {
        URLHandler::getGameLink(space, kOwnProductKey);
        return last();
    }
    std::string site() {
        URLHandler::openSiteURL(space);
        return last();
    }
};

// Written out in full, so a changed address in the shipped row makes the rate test fail.
const std::string kOwnGP = "https://play.google.com/store/apps/details?id=com.zandorentertainment.pomsyduckfamilycare";

TEST(UrlHandler, EachPortalCodeOpensItsPages) {
    struct Case {
        const char* code;
        std::string moreGames, home, rate;
    };
    // The game's own row has empty APPS and AZS cells, so its rate button falls back to the
    // more-games page there. The other three codes have an address of their own.
    const std::vector<Case> cases{
        {"GP", gpMore(), qvgLogo(), kOwnGP},
        {"APPS", appsMore(), qvgLogo(), appsMore()},
        {"AZS", azsMore(), qvgLogo(), azsMore()},
        {"KMR", kmrMore(), kmrLogo(), "https://www.kmrkidsgames.example/baby-pomsy-duck-family-care.html"},
        {"QVG", qvgMore("pet"), qvgLogo(), "https://www.qvgames.example/games/baby-pomsy-duck-family-care.html"},
    };
    for (const auto& c : cases) {
        Links l;
        l.module(c.code);
        EXPECT_EQ(l.moreGames(), c.moreGames) << c.code;
        EXPECT_EQ(l.home(), c.home) << c.code;
        EXPECT_EQ(l.rate(), c.rate) << c.code;
        EXPECT_EQ(l.site(), makerSite()) << c.code;
    }
}

TEST(UrlHandler, PortalPagesHaveTheirFixedPathsAndQueries) {
    // Other tests compare opened links with these same functions and would follow a changed page
    // unnoticed; the literal addresses here pin them down.
    EXPECT_EQ(gpMore(), "https://play.google.com/store/apps/developer?id=Pomsy+Games+Studio");
    EXPECT_EQ(appsMore(), "https://itunes.apple.com/us/developer/zandor-entertainment-kids/id1048213577");
    EXPECT_EQ(azsMore(),
              "https://www.amazon.com/s/ref=bl_sr_mobile-apps?_encoding=UTF8&field-brandtextbin=Zandor+Kids&node=2350149011");
    EXPECT_EQ(kmrMore(), "https://www.kmrkidsgames.example/games/baby-pomsy-games.html");
    EXPECT_EQ(qvgMore("pet"), "https://www.qvgames.example/pet-games");
    // The preloader's logos open the same family portal home.
    EXPECT_EQ(qvgLogo(), shell::settings::kFamilyPortalHomePage);
}

TEST(UrlHandler, NothingOpensBeforeTheFirstPortalAndTheHomeStartsAtTheMakerPortal) {
    Links l;
    (void)URLHandler(l.space);
    URLHandler::openAPKMoreGames(l.space);
    URLHandler::openMainSiteURL(l.space);
    URLHandler::openSiteURL(l.space);
    URLHandler::getGameLink(l.space, kOwnProductKey);
    EXPECT_TRUE(l.opener.opened().empty());
    // The home address already has a value at this point, yet the call above opened nothing:
    // opening depends on the prepared request, which only setting a portal provides.
    EXPECT_EQ(URLHandler::state(l.space).mainsiteURL, kmrLogo());
}

TEST(UrlHandler, AnUnknownCodeKeepsThePagesOfTheLastKnownOne) {
    Links l;
    l.module("APPS");
    // Differs from a known code only in letter case.
    URLHandler::setPortal(l.space, "gp");
    // The unknown code is stored even though the pages stay, so the table lookup below uses "gp"
    // as its column.
    EXPECT_EQ(URLHandler::state(l.space).PORTAL, "gp");
    EXPECT_EQ(l.moreGames(), appsMore());
    EXPECT_EQ(l.home(), qvgLogo());
    // No column is named "gp": every product opens the more-games page.
    EXPECT_EQ(l.rate(), appsMore());
    // A key without a row ends at the same page as a known key without a matching column.
    URLHandler::getGameLink(l.space, "QVNoSuchGame");
    EXPECT_EQ(l.last(), appsMore());
}

TEST(UrlHandler, SettingAPortalTwiceIsSettingItOnce) {
    Links once, twice;
    once.module("AZS");
    twice.module("AZS");
    // The twin gets one more call with the same code; afterwards the prepared requests must be
    // equal as well as the code.
    URLHandler::setPortal(twice.space, "AZS");
    const auto& a = URLHandler::state(once.space);
    const auto& b = URLHandler::state(twice.space);
    EXPECT_EQ(a.PORTAL, b.PORTAL);
    EXPECT_EQ(a.playmoregamesURLRequest, b.playmoregamesURLRequest);
    EXPECT_EQ(a.mainsiteURLRequest, b.mainsiteURLRequest);
    EXPECT_EQ(a.siteURLRequest, b.siteURLRequest);
}

TEST(UrlHandler, ARebuildAfterQvgKeepsThePreparedMoreGamesPage) {
    Links l;
    l.module("QVG");
    // Taken as a copy before the rebuild, so the later comparison is with the old value.
    const std::string prepared = *URLHandler::state(l.space).playmoregamesURLRequest;
    // Emptied so that finding the page again below proves it was filled anew and not just left
    // over.
    URLHandler::state(l.space).QVGMore.clear();
    (void)URLHandler(l.space);  // rebuilds the family portal page and the table
    EXPECT_EQ(URLHandler::state(l.space).QVGMore, qvgMore("pet"));
    EXPECT_EQ(*URLHandler::state(l.space).playmoregamesURLRequest, prepared);
    EXPECT_EQ(l.rate(), "https://www.qvgames.example/games/baby-pomsy-duck-family-care.html");
}

TEST(UrlHandler, StoreOnlyProductsOpenTheMoreGamesPageOnThePortals) {
    Links l;
    l.module("KMR");
    std::string storeOnly;
    for (const auto& [key, row] : URLHandler::table(l.space).gamesurls)
        if (!row.count("KMR")) storeOnly = key;
    // The loop keeps the last row without a KMR cell; any such row would do, but there has to be
    // one.
    ASSERT_FALSE(storeOnly.empty());
    URLHandler::getGameLink(l.space, storeOnly);
    EXPECT_EQ(l.last(), kmrMore());
}

TEST(UrlHandler, ARefusalByThePlatformIsIgnored) {
    Links l;
    l.module("GP");
    l.opener.setRefuseAll(true);
    URLHandler::getGameLink(l.space, kOwnProductKey);
    URLHandler::openAPKMoreGames(l.space);
    EXPECT_TRUE(l.opener.opened().empty());
    // Both requests got as far as the platform and were turned down there, unlike addresses that
    // are stopped earlier.
    EXPECT_EQ(l.opener.refused().size(), 2u);
    EXPECT_EQ(URLHandler::state(l.space).PORTAL, "GP");
}

TEST(UrlHandler, OnlyWebAddressesReachThePlatform) {
    Links l;
    for (const char* a : {"javascript:alert(1)", "file:///etc/passwd", "intent://x", "/relative", ""})
        URLHandler::openAddress(l.space, a);
    EXPECT_TRUE(l.opener.opened().empty());
    // No refusal is recorded either, so these addresses were dropped before the opener was asked.
    EXPECT_TRUE(l.opener.refused().empty());
}

TEST(UrlHandler, ABrokenTableFileIsReportedOnceAndTheRateButtonsOpenMoreGames) {
    auto file = std::filesystem::path(::testing::TempDir()) / "featherly_broken_game_urls.json";
    // The temporary stream closes at the end of this statement, so the text is completely written
    // before the table is read.
    std::ofstream(file) << R"({"category": "pet", "games": {"QVPlumewick": {"GP": "market://details?id=x"}}})";
    Links l;
    std::ostringstream errors;
    // Has to come before the first link that needs the table, as the file is read at that moment.
    URLHandler::useTableFile(l.space, file, &errors);
    l.module("GP");
    l.module("GP");  // a second module builds the table again
    EXPECT_EQ(errors.str(), "") << "the table is read when a link first needs it";
    EXPECT_EQ(l.rate(), gpMore());
    const std::string said = errors.str();
    EXPECT_NE(said.find("games.QVPlumewick.GP: \"market://details?id=x\" is not an absolute http or https address"),
              std::string::npos)
        << said;
    // The first and the last place of the words are the same when they occur no more than once.
    EXPECT_EQ(said.find("cannot be used"), said.rfind("cannot be used")) << "reported more than once:\n" << said;
    // Without the file's category the family portal's home page stands in.
    EXPECT_EQ(URLHandler::state(l.space).QVGMore, qvgLogo());
}

// Screens are built without reading the file; whichever link needs it first
// reads it, says why it cannot be used, and still opens a page.
TEST(UrlHandler, AnUnreadableTableIsReportedAtItsFirstUseAndLinksStillOpen) {
    // The folder in the middle is never created here, so the file cannot be there.
    const auto missing = std::filesystem::path(::testing::TempDir()) / "featherly_no_such_dir" / "game_urls.json";
    struct Case {
        const char* code;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        std::string (*use)(Links&);
        std::string opens;
    };
    const std::vector<Case> cases{
        {"GP", [](Links& l) { return l.rate(); }, gpMore()},
        {"AZS", [](Links& l) { return l.rate(); }, azsMore()},
        // The family portal's more-games page needs the file's category.
        {"QVG", [](Links& l) { return l.moreGames(); }, qvgLogo()},
        {"QVG", [](Links& l) { return l.rate(); }, qvgLogo()},
    };
    for (const auto& c : cases) {
        Links l;
        std::ostringstream errors;
        URLHandler::useTableFile(l.space, missing, &errors);
        (void)URLHandler(l.space);
        URLHandler::setPortal(l.space, "GP");
        EXPECT_EQ(errors.str(), "") << c.code << ": read before a link needed it";
        URLHandler::setPortal(l.space, c.code);
        // This is the first use that needs the file; the message is checked only after it.
        EXPECT_EQ(c.use(l), c.opens) << c.code;
        const std::string said = errors.str();
        EXPECT_NE(said.find("links: the link table cannot be used; the rate buttons open the more-games page"),
                  std::string::npos)
            << c.code << ": " << said;
        EXPECT_NE(said.find("game_urls.json: not found at " + missing.string()), std::string::npos)
            << c.code << ": " << said;
        (void)URLHandler(l.space);  // a later screen reports nothing again
        EXPECT_EQ(c.use(l), c.opens) << c.code;
        // The text is the same as before the second handler and the second use, so the failed read
        // was not reported again.
        EXPECT_EQ(errors.str(), said) << c.code;
    }
}

TEST(UrlHandler, BuildingTheTableAgainChangesNoLookup) {
    Links l;
    l.module("GP");
    // A copy, not a reference: the rebuild could change the table behind a reference and the
    // comparison would be with itself.
    const GameURL first = URLHandler::table(l.space);
    (void)URLHandler(l.space);
    EXPECT_EQ(URLHandler::table(l.space).gamesurls, first.gamesurls);
}

}  // namespace
}  // namespace links
