// Fills the asset cache with the art that later screens need at once. A slow download is not waited for long.

#include "API/Master/HomeTables.h"
#include "API/Player/AccountTable.h"
#include "Common/Assets/AssetManager.h"
#include "Common/AsyncTaskExtension.h"
#include "Common/InitializerTask.h"

namespace Zd::Scenes::Home {
namespace {

template <class T>
Wait AtMost(double seconds, Task<T> load) {
    return WaitUntilTimer(seconds, [load] { return load.IsDone(); });
}

}  // namespace

class HomeSceneInitializer : public InitializerTask {
    Task<> Initialize() override {
        co_await AtMost(10, AssetManager::LoadClassIcon(APIData::userHolder.GetLoginUser()->runClassId));
        co_await AtMost(10, AssetManager::LoadMissionCharacterAll());
        co_await AtMost(10, AssetManager::LoadMissionIconAll());
        for (const Row<LoadingTipEntity>& tip : APIData::loadingTipHolder.GetAll()) {
            co_await AtMost(5, AssetManager::LoadLoadingTip(tip->abCode));
        }
    }
};

REGISTER_COMPONENT(HomeSceneInitializer);

}  // namespace Zd::Scenes::Home
