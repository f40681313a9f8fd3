/*
 * Lays out small pages at a fixed width and compares the phrases and pictures that come out, then
 * checks which texts count as web addresses.
 */
#include "Platform/Web/WebPage.h"

#include "Platform/Http/Url.h"
#include "Support/EngineTest.h"

namespace Platform {
namespace {

using testing::ElementsAre;
using testing::Field;

using WebPageTest = Testing::EngineTest;

auto Says(const char* text) {
    return Field(&WebPage::Phrase::text, text);
}

TEST_F(WebPageTest, JapaneseWrapsAnywhereButNeverBeforeAFullStop) {
    // At 20 pixels a character, five fit into 105. The second line could hold かきくけこ, but the full
    // stop would then begin the third, so こ moves down with it.
    const WebPage page = WebPage::LayOut("<body style='margin: 0; font-size: 20px'>あいうえおかきくけこ。</body>", 105);
    EXPECT_THAT(page.phrases, ElementsAre(Says("あいうえお"), Says("かきくけ"), Says("こ。")));
}

TEST_F(WebPageTest, PhrasesBetweenBlanksAreKeptWhole) {
    // After あいう there is still room for え, yet えおか moves down undivided.
    const WebPage page = WebPage::LayOut("<body style='margin: 0; font-size: 20px'>あいう えおか</body>", 105);
    EXPECT_THAT(page.phrases, ElementsAre(Says("あいう"), Says("えおか")));
}

TEST_F(WebPageTest, ShowsNoScriptAndOnlyBuiltInPictures) {
    // The second picture climbs out of its folder and the third is on the network. Both state a
    // size, so a box for either would show in the count.
    const WebPage page = WebPage::LayOut(
        "<script>alert(1)</script><p>text<img src='app:icon/star'><img src='app:../../etc/passwd' width=9 height=9>"
        "<img src='http://127.0.0.1/a.png' width=9 height=9><table><td><b>",
        300);
    EXPECT_THAT(page.phrases, ElementsAre(Says("text")));
    ASSERT_EQ(page.boxes.size(), 1U);
    EXPECT_EQ(page.boxes[0].picture->name, "icon/star");
}

TEST(WebAddressTest, OnlyAWholeHttpAddressMayGoToTheBrowser) {
    for (const char* text : {"https://a.example/b?c=1&d=%20", "http://a.example"}) EXPECT_TRUE(IsWebAddress(text));
    // The whole text must be the address: words before it, a blank or a line break are enough to
    // refuse it.
    for (const char* text : {"", "news_detail", "https://", "file:///etc/passwd#https://a.example/",
                             "see https://a.example/", "https://a.example/ --flag", "https://a.example/\n"}) {
        EXPECT_FALSE(IsWebAddress(text)) << text;
    }
}

}  // namespace
}  // namespace Platform
