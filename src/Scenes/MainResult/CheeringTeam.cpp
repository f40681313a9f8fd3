// Dresses the figures that cheer over the result in the player's costume and companions.

#include "API/Master/ItemTables.h"
#include "API/Player/CollectionTables.h"
#include "Common/Assets/AssetManager.h"

namespace Zd::Scenes::MainResult {

// Each picture has a load of its own that Start doesn't await, so a slow one doesn't hold up the
// others.
class CheeringTeam : public Component {
    Bound<Image> costume{this, "costume"};
    BoundList<Image> companions{this, "companion"};

    void Start() override {
        // Without an equipped costume the image stays as the layout has it.
        if (const auto worn = APIData::userCosplayHolder.GetByEquiptment()) {
            ShowWhenLoaded(costume, AssetManager::LoadCosplayCheer(worn->cosplayId));
        }
        const auto equipped = APIData::userSupporterHolder.GetByEquiptmentAll();
        // The shorter list sets the end. With three companions and two images the third companion
        // is left out; with one companion the second image is untouched.
        for (std::size_t i = 0; i < std::min(equipped.size(), companions.size()); ++i) {
            ShowWhenLoaded(companions.at(i),
                           AssetManager::LoadDetail(InventoryData::IdSupporter, equipped[i]->supporterId, true));
        }
    }
};

REGISTER_COMPONENT(CheeringTeam);

}  // namespace Zd::Scenes::MainResult
