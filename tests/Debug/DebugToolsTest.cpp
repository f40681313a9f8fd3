/*
 * Checks the debug helpers: records turned into text and back, the frame rate stream, and a
 * settings asset. The record test needs no engine, while the samples run on the engine fixture,
 * where time passes only through Step.
 */
#include "API/Table/Field.h"
#include "Debug/DebugEnvSetting.h"
#include "Debug/Samples/FPSCounter.h"
#include "Debug/Samples/GameSetting.h"
#include "Support/EngineTest.h"

namespace Zd::Debug {
namespace {

struct Account : Record {
    Long id{this, "id"};
    String name{this, "name"};
};

// Has the very same fields as Account, so only the type itself can make Deserialize refuse it.
struct OtherAccount : Account {};

TEST(DebugEnvSetting, ASerializedRecordComesBackOnlyAsItsOwnType) {
    Account written, read;
    // Needs more than 32 bits, so a narrowing on the way would show.
    written.id = 1LL << 40;
    written.name = "ピボ";
    const std::string text = DebugEnvSetting::Serialize(written);

    DebugEnvSetting::Deserialize(text, read);
    EXPECT_EQ(read.PrintFields(), written.PrintFields());

    OtherAccount other;
    EXPECT_THROW(DebugEnvSetting::Deserialize(text, other), InvalidOperationError);
    for (const std::string& broken : {std::string(), std::string("%%%="), text.substr(0, 8)}) {
        EXPECT_THROW(DebugEnvSetting::Deserialize(broken, read), Error) << broken;
    }
}

using Samples = Testing::EngineTest;

TEST_F(Samples, TheFrameRateComesFromTheFifthFrameOn) {
    std::vector<float> rates;
    const Subscription watch = FPSCounter::Current().Subscribe([&](float rate) { rates.push_back(rate); });
    Step(4);
    EXPECT_TRUE(rates.empty());
    // Frames 5 and 6 give one rate each, hence two in all.
    Step(2);
    ASSERT_EQ(rates.size(), 2u);
    EXPECT_NEAR(rates.back(), 60, 0.01);
}

TEST_F(Samples, GameSettingCopiesAllOfItsAssetButTheList) {
    const auto setting = GameSetting::instance();
    EXPECT_EQ(setting->intArrayTest, (std::vector{1, 2, 3}));
    EXPECT_TRUE(setting->intListTest.empty());
    EXPECT_EQ(setting->gameSettingData->roadArrangementRatio[0][0].p[1], 30);
}

}  // namespace
}  // namespace Zd::Debug
