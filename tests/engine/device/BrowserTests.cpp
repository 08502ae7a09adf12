/*
 * Checks which addresses the browser turns into a URL and which it refuses. Resolve is asked
 * directly for its answer, while OpenUrl is judged by its effects: what the opener is handed, what
 * OpenedUrls records and which warnings are logged. The fixture points the content folder at a
 * scratch folder for the length of a test, and an opener that only takes notes stands in for the
 * desktop.
 */
#include "engine/device/Browser.h"

#include "engine/storage/DataFolders.h"
#include "engine/storage/File.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class BrowserTest : public EngineTest {
protected:
    // The folder's name has a space and a letter outside ASCII, so a URL built from the bare path
    // would not match the expected one.
    BrowserTest() { DataFolders::SetStreamingAssets(_Folder / "Shipped content ü"); }
    // The content folder is a setting of the whole process, so the old one is put back for the
    // tests that follow.
    ~BrowserTest() override { DataFolders::SetStreamingAssets(_Shipped); }

    // Spells the escapes out by hand instead of asking the tested code: the space is %20 and ü is
    // its two UTF-8 bytes, %C3%BC.
    std::string ContentUrl() const { return "file://" + (_Folder / "Shipped%20content%20%C3%BC").generic_string(); }

    // Members are initialized before the constructor's body runs, so this still reads the folder
    // that was set before the test.
    const std::filesystem::path _Shipped = DataFolders::StreamingAssets();
    ScratchFolder _Folder;
    /// What the desktop was handed.
    std::vector<std::string> _Handed;
};

TEST_F(BrowserTest, AnAddressWithoutASchemeNamesAPageOfTheContentAndKeepsItsQuery) {
    const std::string content = ContentUrl();
    // Pairs of an address and the URL expected for it. An address with an allowed scheme comes
    // back as it was, even in capitals. Otherwise the path loses its dot steps and has its space
    // escaped, while the query and the fragment stay untouched, brackets and trailing & included.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"https://example.org/help?x=1", "https://example.org/help?x=1"},
        {"mailto:help@example.org", "mailto:help@example.org"},
        {"HTTP://example.org/", "HTTP://example.org/"},
        {"Documents/terms-of-use.html", content + "/Documents/terms-of-use.html"},
        {"Documents/./help page.html#top", content + "/Documents/help%20page.html#top"},
        {"Documents/support.html?p[name]=Ann&", content + "/Documents/support.html?p[name]=Ann&"},
    };
    for (const auto& [address, url] : cases) {
        EXPECT_EQ(Browser::Resolve(address), url) << address;
    }
}

TEST_F(BrowserTest, APathOutsideTheContentAnotherSchemeOrNoneIsRefusedWithAWarningAndNotHandedOn) {
    Browser& browser = Browser::Instance();
    browser.SystemOpener = [this](const std::string& url) { _Handed.push_back(url); };
    for (const std::string address :
         {"../private.txt", "Documents/../../private.txt", "/etc/hosts", "", "?p[name]=Ann"}) {
        browser.OpenUrl(address);
    }
    // As a promotion's link of a server's design data could be.
    for (const std::string address : {"file:///etc/hosts", "FILE:Documents/privacy.html", "javascript:alert(1)",
                                      "smb://elsewhere/share", "x-game:run?p[name]=Ann"}) {
        browser.OpenUrl(address);
    }
    EXPECT_THAT(_Handed, IsEmpty());
    EXPECT_THAT(browser.OpenedUrls, IsEmpty());
    // Every refused address leaves one line. The five without a scheme get this wording and the
    // five with one get the next.
    EXPECT_THAT(LinesWith("names no page of the content"), SizeIs(5));
    EXPECT_THAT(LinesWith("is no web or mail address"), SizeIs(5));
    // One address of each list has the name in its query, so both wordings have to leave the query
    // out.
    EXPECT_THAT(LinesWith("Ann"), IsEmpty()) << "the query can carry the player's name";
}

TEST_F(BrowserTest, OnlyThePagesOfTheDocumentsFolderOpenAndNoOtherFileOfTheContent) {
    // Beside the pages lie the bundles and the design data of the server, which a link must not reach, however it is
    // spelt.
    for (const std::string address :
         {"Bundles.json", "serverdesign.json", "Documents/../Bundles.json", "Documents/sub/../../serverdesign.json",
          "./Bundles.json", "Documents", "Documents/", "Documents/.", "documents/privacy.html",
          "Documents/%2E%2E/Bundles.json", "Documents%2F..%2FBundles.json", "Documents/..%2FBundles.json",
          "Documents/%2e%2e/serverdesign.json?x", "Documents\\..\\Bundles.json", "Documents/..\\Bundles.json"}) {
        // The escaped dots and slashes, the backslashes, the folder itself and its name in lower
        // case are refused just like the plain way out of the folder.
        EXPECT_EQ(Browser::Resolve(address), std::nullopt) << address;
    }
    // A step up is allowed while the path still ends inside the folder: sub/.. cancels out and
    // leaves privacy.html. The tests write no such page, so resolving does not depend on the file
    // being there.
    EXPECT_EQ(Browser::Resolve("Documents/sub/../privacy.html?x#y"), ContentUrl() + "/Documents/privacy.html?x#y");
    EXPECT_EQ(Browser::Resolve("Documents/pages.css"), ContentUrl() + "/Documents/pages.css");

    Browser& browser = Browser::Instance();
    browser.SystemOpener = [this](const std::string& url) { _Handed.push_back(url); };
    browser.OpenUrl("Documents/../serverdesign.json");
    EXPECT_THAT(_Handed, IsEmpty());
    EXPECT_THAT(LinesWith("The address \"Documents/../serverdesign.json\" names no page of the content, so it is not "
                          "opened."),
                SizeIs(1));
}

TEST_F(BrowserTest, TheOpenerGetsTheResolvedAddressAndItsRefusalIsAWarning) {
    Browser& browser = Browser::Instance();
    browser.OpenUrl("Documents/privacy.html");
    EXPECT_THAT(browser.OpenedUrls, ElementsAre(ContentUrl() + "/Documents/privacy.html")) << "recorded with no opener";

    // Takes its note before it throws, so the test can tell a failed opening from one never tried.
    browser.SystemOpener = [this](const std::string& url) {
        _Handed.push_back(url);
        throw Error("no opener on this desktop");
    };
    browser.OpenUrl("https://example.org/?p[name]=Ann");
    EXPECT_THAT(_Handed, ElementsAre("https://example.org/?p[name]=Ann"));
    // The address whose opening failed is recorded as well.
    EXPECT_THAT(browser.OpenedUrls, SizeIs(2));
    // The error stays inside OpenUrl and becomes a warning, which names the address without its
    // query.
    EXPECT_THAT(LinesWith("The browser did not open https://example.org/: no opener on this desktop"), SizeIs(1));
}

} // namespace
} // namespace Engine
