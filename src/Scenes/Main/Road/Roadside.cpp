// Plants rows of pictures on both sides of the road, from its object forwards.
//
//     <Roadside length="300">
//       <row sprites="a b" every="6" x="5 5.5" height="3 3.5" y="0 0" along="0 150"/>
//
// A pair of numbers is a range to draw from, but `along` is the stretch that the row covers.

#include "Common/Prelude.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Runtime/Random.h"

namespace Zd::Scenes::Main {

namespace {

class Roadside : public Component {
    struct PlantRow {
        std::vector<Sprite> sprites;
        float every;
        Vector2 x, y, height, along;
    };

    void Configure(const LayoutNode& node) override {
        const auto length = node.Require<float>("length");
        for (const LayoutNode* row : node.Data("row")) {
            Vector2 along = row->Get("along", Vector2(0, length));
            along.y = std::min(along.y, length);
            rows_.push_back({row->Require<std::vector<Sprite>>("sprites"), row->Require<float>("every"),
                             row->Require<Vector2>("x"), row->Get("y", Vector2(0)), row->Require<Vector2>("height"),
                             along});
            if (rows_.back().every <= 0) row->Fail("\"every\" must be above 0.");
        }
    }

    void Awake() override {
        for (const PlantRow& row : rows_) {
            PlantSide(row, -1, 0);
            PlantSide(row, 1, 0.5F);
        }
    }

    // The sprites come in turn, so that no two neighbours are alike.
    void PlantSide(const PlantRow& row, float side, float stagger) const {
        const auto draw = [](Vector2 range) { return Random::Scenery().Range(range.x, range.y); };
        const int first = Random::Scenery().Range(0, static_cast<int>(row.sprites.size()));
        for (int i = 0;; ++i) {
            const float z = row.along.x + row.every * (static_cast<float>(i) + stagger);
            if (z >= row.along.y) return;
            const auto picture = Object::Create("plant", GetObject())->AddComponent<SpriteRenderer>();
            picture->GetTransform().SetLocalPosition({side * draw(row.x), draw(row.y), z});
            picture->SetSprite(At(row.sprites, Remainder(first + i, std::ssize(row.sprites))));
            picture->extent = {0, draw(row.height)};
            picture->origin = {0.5F, 0.02F};
            picture->billboard = true;
        }
    }

    std::vector<PlantRow> rows_;
};

}  // namespace

REGISTER_COMPONENT(Roadside);

}  // namespace Zd::Scenes::Main
