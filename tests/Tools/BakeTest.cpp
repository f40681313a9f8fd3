/*
 * Bakes a small folder of sources and checks the files that come out, how many jobs had to run and
 * which errors are reported. The constructor adds to the fixture's sources; each test then bakes,
 * changes files on disk and bakes again. The job counts depend on these sources: three sprites
 * (dotted, panel, ufo_01) and four copied files make the 7 of a first bake, so another source here
 * shifts the numbers below.
 */
#include <nlohmann/json.hpp>

#include "Tools/BakerFixture.h"

namespace Baker {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace testing;

class BakeTest : public BakerFixture {
protected:
    BakeTest() {
        WriteWidgets("#00f");
        Write("bundles/ufo.svg", R"(<svg><symbol id="ufo_01" data-bundle="UFO" viewBox="0 0 4 4"/></svg>)");
        Write("bundles/ufo/model.xml", "<Image/>");
        Write("layouts/Shop/Dialogs/Buy.xml", "<Dialog/>");
        Write("resources/Json/note.json", "{}");
        Write("web/help.html", "<p/>");
    }

    // Only dotted uses _dot, so a new colour reaches one sprite and leaves panel alone. _dot
    // yields no sprite itself.
    void WriteWidgets(const std::string& dotColour) {
        Write("art/ui/widgets.svg", R"(<svg><symbol id="_dot"><use href="#square" fill=")" + dotColour + R"("/></symbol>
            <symbol id="dotted" viewBox="0 0 4 4"><use href="#_dot"/></symbol>
            <symbol id="panel" viewBox="0 0 8 4" data-scale="2" data-border="1 2 3 1" data-repeat="true">
              <use href="#square" x="4" class="red"/></symbol></svg>)");
    }
};

TEST_F(BakeTest, PutsEachSourceInItsPackage) {
    BakeCleanly();

    EXPECT_THAT(ListFiles(baked / "resources"), ElementsAre("Json/note.json", "index.json", "layouts/Dialogs/Buy.xml",
                                                            "sprites/ui/dotted.png", "sprites/ui/panel.png"));
    EXPECT_THAT(Bundle("ufo"),
                ElementsAre(Key("index.json"), Pair("layouts/model.xml", "<Image/>"), Key("sprites/ufo_01.png")));
    EXPECT_EQ(Baked("web/help.html"), "<p/>");
    EXPECT_EQ(json::parse(Baked("resources/index.json"))["sprites"]["ui/panel"],
              R"({"size": [8, 4], "pixels": [16, 8], "border": [1, 2, 3, 1], "repeat": true})"_json);
    // A scale of 2 turns the 8 by 4 view into 16 by 8 pixels, and the square at x 4 begins at
    // column 8; column 7 is still empty.
    EXPECT_EQ(PixelAt(Baked("resources/sprites/ui/panel.png"), 7, 7), 0u);
    EXPECT_EQ(PixelAt(Baked("resources/sprites/ui/panel.png"), 8, 7), red);

    const std::string zip = Baked("bundles/ufo");
    const json entry{{"sha256", Sha256(zip)}, {"size", zip.size()}, {"dependencies", json::array()}};
    EXPECT_EQ(json::parse(Bundle("Android").at("manifest.json"))["bundles"], json({{"ufo", entry}}));
    // A ZIP local header keeps time and date in bytes 10 to 13, low byte first, and 0x0021 is 1
    // January 1980. The literal holds zero bytes, so its length must be given.
    EXPECT_EQ(zip.substr(10, 4), std::string("\0\0\x21\0", 4)) << "an entry's date must not be the time of the bake";
}

TEST_F(BakeTest, BakesAgainOnlyWhatAChangeReaches) {
    EXPECT_EQ(BakeCleanly(), 7u);
    // The record of finished jobs lies in .cache under the baked folder and moves with it, so no
    // job may depend on where the two folders are.
    fs::rename(sources, folder / "moved sources");
    fs::rename(baked, folder / "moved bake");
    sources = folder / "moved sources";
    baked = folder / "moved bake";
    EXPECT_EQ(BakeCleanly(), 0u);

    WriteWidgets("#f00");
    EXPECT_EQ(BakeCleanly(), 1u);
    EXPECT_EQ(PixelAt(Baked("resources/sprites/ui/dotted.png"), 1, 1), red);

    // dotted reaches the square through _dot and panel uses it directly; ufo_01 does not, hence 2.
    Write("art/shared.svg", R"(<svg><rect id="square" width="2" height="2"/></svg>)");
    EXPECT_EQ(BakeCleanly(), 2u);

    // CopyStep is last in the fixture's list, so its new version reruns just the four copies.
    ++steps.back().version;
    EXPECT_EQ(BakeCleanly(), 4u);
}

TEST_F(BakeTest, RemovesWhatNoSourceMakesAndRestoresWhatIsLost) {
    BakeCleanly();
    fs::remove_all(sources / "bundles");
    fs::remove(sources / "web/help.html");
    fs::remove(baked / "resources/Json/note.json");
    BakeCleanly();

    EXPECT_THAT(ListFiles(baked / "bundles"), ElementsAre("Android"));
    EXPECT_THAT(Bundle("Android").at("manifest.json"), Not(HasSubstr("ufo")));
    EXPECT_THAT(ListFiles(baked / "web"), IsEmpty());
    EXPECT_EQ(Baked("resources/Json/note.json"), "{}");

    // The sources left make two sprites and two copies. Lost products, or a ledger cut off in
    // mid-JSON, must lead to those 4 jobs again and not to an error.
    fs::remove_all(baked / ".cache/products");
    EXPECT_EQ(BakeCleanly(), 4u);
    WriteFile(baked / ".cache/ledger.json", "{\"jobs\": ");
    EXPECT_EQ(BakeCleanly(), 4u);
}

TEST_F(BakeTest, NamesTheSourceOfAFaultAndKeepsTheLastGoodBake) {
    // The third case clashes because the first folder under layouts is dropped:
    // Title/Dialogs/Buy.xml and Shop/Dialogs/Buy.xml both become Dialogs/Buy.xml.
    const struct {
        std::string path, text, message;
    } faults[] = {
        {"layouts/Home/Top.xml", "<A>\n<B>\n</A>", "layouts/Home/Top.xml:3"},
        {"layouts/Top.xml", "<A/>", "belongs in a subfolder"},
        {"layouts/Title/Dialogs/Buy.xml", "<A/>", "is also made by layouts/Shop/Dialogs/Buy.xml"},
        {"art/ui/a.svg", R"(<svg><symbol id="a" viewBox="0 0 4 4"><use href="#lost"/></symbol></svg>)", "the id lost"},
        {"art/ui/a.svg", R"(<svg><symbol id="a" viewBox="0 0 4"/></svg>)", "#a: viewBox needs four numbers"},
        {"bundles/a.svg", R"(<svg><symbol id="a" viewBox="0 0 4 4" data-bundle="../a"/></svg>)", "name of a bundle"},
    };
    BakeCleanly();
    for (const auto& [path, text, message] : faults) {
        Write(path, text);
        EXPECT_THAT(Attempt().errors, ElementsAre(AllOf(StartsWith(path), HasSubstr(message))));
        EXPECT_EQ(PixelAt(Baked("resources/sprites/ui/dotted.png"), 1, 1), blue);
        fs::remove(sources / path);
        // Nothing has to run once the fault is gone, so a failed attempt must leave the record of
        // finished jobs usable.
        EXPECT_EQ(BakeCleanly(), 0u);
    }
}

}  // namespace
}  // namespace Baker
