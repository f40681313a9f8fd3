// A small folder of sources, and the baker to run over it.
#pragma once

#include <gmock/gmock.h>

#include "Baker/Art/Picture.h"
#include "Baker/Art/SheetStep.h"
#include "Baker/CopyStep.h"
#include "Baker/Core/Bake.h"
#include "Baker/Core/Files.h"
#include "Baker/Core/Zip.h"
#include "Baker/Rigs/RigStep.h"
#include "Support/TemporaryFolder.h"

namespace Baker {

// Members are built before the constructor body, so Write can already use sources there. folder
// must stay declared ahead of sources and baked, which are derived from it.
class BakerFixture : public testing::Test {
protected:
    static constexpr Picture::Pixel red = 0xFFFF0000;
    static constexpr Picture::Pixel blue = 0xFF0000FF;

    BakerFixture() {
        Write("art/style.css", ".red { fill: #f00 }");
        Write("art/shared.svg", R"(<svg><rect id="square" width="4" height="4"/></svg>)");
    }

    void Write(const std::string& path, const std::string& text) { WriteFile(sources / path, text); }
    // Sources is built afresh on each call, so files and paths changed between two bakes are seen.
    BakeReport Attempt() { return Bake(steps, Sources(sources), baked); }

    // Returns how many jobs had to run.
    size_t BakeCleanly() {
        const BakeReport report = Attempt();
        // EXPECT, because ASSERT returns without a value and does not compile in a function that
        // returns a count.
        EXPECT_THAT(report.errors, testing::IsEmpty());
        return report.jobsRun;
    }

    std::string Baked(const std::string& path) const { return ReadFile(baked / path); }
    ZipEntries Bundle(const std::string& name) const { return Unzip(Baked("bundles/" + name)); }

    static Picture::Pixel PixelAt(const std::string& png, int x, int y) {
        const Picture picture = Picture::FromPng(png);
        // Pixels lie row by row: (8, 7) in a picture 16 wide is index 120. x must stay below the
        // width, or the index falls in another row.
        return picture.Pixels()[y * picture.Width() + x];
    }

    Testing::TemporaryFolder folder;
    std::filesystem::path sources = folder / "sources";
    std::filesystem::path baked = folder / "baked";
    std::vector<Step> steps{RigStep(), SheetStep(), CopyStep()};
};

}  // namespace Baker
