#pragma once

// A fixture for the run: a world, the shipped catalogue on a day with a treasure event, and the records of a run
// without skills.

#include "API/Player/CollectionTables.h"
#include "Common/Util.h"
#include "Model/MainResultData.h"
#include "Model/MainServerData.h"
#include "Runtime/Random.h"
#include "Scenes/Main/RunPreparation.h"
#include "Support/EngineTest.h"
#include "Support/Tables.h"

namespace Testing {

class RunTest : public EngineTest {
protected:
    RunTest() {
        LoadCatalogue();
        LoadRows(Zd::API::APIData::userCosplayHolder, R"([{"cosplay_id": 1000, "level": 1, "equipment": true}])");
        Zd::Common::Util::SetServerDateTime({2024, 1, 3});
        Prepare(1);
    }
    ~RunTest() override { Zd::API::APIData::Refresh(); }

    static void Prepare(std::uint64_t seed) {
        Runtime::Random::Seed(seed);
        Zd::Scenes::Main::RunPreparation::FillFromTables();
        Settings().skillIdInfo.clear();
    }

    static Zd::MainServerData& Settings() { return *Zd::MainServerData::instance(); }
    static Zd::MainResultData& Result() { return *Zd::MainResultData::instance(); }
};

}  // namespace Testing
