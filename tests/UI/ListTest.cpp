/*
 * Checks lists that show many rows with few cell objects, by reading which rows stand in a scroll
 * window. ShowList builds the window inactive, Activate turns it on and lets a frame pass, and
 * Visible reads the rows in reading order. NumberCell just remembers the row it was last given,
 * and Numbers counts from 0, so the data is also the expected order on screen.
 */
#include "Support/WidgetTest.h"
#include "UI/Lists/ListInitializer.h"

#include <numeric>

using namespace Zd;

namespace {

struct NumberCell : Component {
    void Fill(int row) { shown = row; }
    // -1 marks a cell that was never filled, as no row has that number.
    int shown = -1;
};

using NumberList = CellList<int, &NumberCell::Fill>;
using NumberTiles = TileList<int, &NumberCell::Fill>;
// The aliases are needed here: a template name with a comma in it would reach the macro as two
// arguments.
REGISTER_COMPONENT(NumberCell);
REGISTER_COMPONENT(NumberList);
REGISTER_COMPONENT(NumberTiles);

std::vector<int> Numbers(int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

class ListTest : public Testing::WidgetTest {
protected:
    void ShowList(const std::string& setup, const std::string& prototype) {
        Show(
            "<Object name='view' with='ScrollView' size='400' active='false'><Object name='list' "
            "with='RecycleScrollView " +
            setup + "'>" + prototype + "</Object></Object>");
    }

    void Activate() const {
        canvas->Child("view")->SetActive(true);
        Step();
    }

    // The rows of the cells that show in the window, as they are read.
    std::vector<int> Visible() const {
        // Keyed by minus y and then x, so the map sorts from top to bottom, as y grows upwards,
        // and then from left to right. A cell counts when its centre is inside the window.
        std::map<std::pair<float, float>, int> rows;
        for (const auto& cell : canvas->FindComponentsInChildren<NumberCell>()) {
            const Vector2 centre = HitTest::WindowRect(*cell->GetObject()).Center();
            if (RectOf("view").Contains(centre)) rows[{-centre.y, centre.x}] = cell->shown;
        }
        std::vector<int> ordered;
        ordered.reserve(rows.size());
        for (const auto& [place, row] : rows) ordered.push_back(row);
        return ordered;
    }
};

TEST_F(ListTest, AHandfulOfViewsFollowsTheScrollThroughManyRows) {
    ShowList("NumberList", "<Object with='NumberCell' size='fill 90' margin='0 5 0 5'/>");
    Get<NumberList>("list")->Show(Numbers(500));
    Activate();
    const auto list = Get<RecycleScrollView>("list");
    EXPECT_TRUE(list->isInitializeDefault);
    EXPECT_THAT(Visible(), testing::ElementsAre(0, 1, 2, 3));

    // A row takes 100 of height, 90 and its margins, so a window of 400 shows four rows and a drag
    // of 300 moves on by three.
    Drag("view", {0, 300});
    EXPECT_THAT(Visible(), testing::ElementsAre(3, 4, 5, 6));
    Drag("view", {0, -200});
    EXPECT_THAT(Visible(), testing::ElementsAre(1, 2, 3, 4));
    Get<ScrollView>("view")->SetNormalizedPosition(1);
    EXPECT_THAT(Visible(), testing::ElementsAre(497, 498, 499));
    EXPECT_LE(list->GetObject()->Children().size(), 6U);

    Get<NumberList>("list")->Show(Numbers(20));
    // The list stood at its end, and with fewer rows it must move back to the new end.
    EXPECT_THAT(Visible(), testing::ElementsAre(17, 18, 19));
    list->StartRoutine(list->PostionReset(0.5F));
    // Half a second is 30 frames, so 32 see the reset through.
    Step(32);
    EXPECT_THAT(Visible(), testing::ElementsAre(0, 1, 2, 3));

    canvas->Child("view")->transform.SetSize({400, 700});
    Step();
    EXPECT_EQ(Visible(), Numbers(7));
}

TEST_F(ListTest, TilesBeyondTheLastRowAreHidden) {
    ShowList("NumberTiles", R"(<Object with='Grid' columns='3' size='fill 100'>
        <NumberCell name='0' size='80'/><NumberCell name='1' size='80'/><NumberCell name='2' size='80'/></Object>)");
    Activate();
    // The height is 50 plus 100 for each line of three tiles: 7 tiles need three lines, 350, and
    // leave two tiles hidden, which 9 must bring back; 0 tiles leave 50.
    for (const auto& [rows, height] : {std::pair(7, 350), {0, 50}, {9, 350}}) {
        Get<NumberTiles>("list")->Show(Numbers(rows));
        Step();
        EXPECT_EQ(Visible(), Numbers(rows));
        EXPECT_EQ(RectOf("list").Size().y, height);
    }
}

}  // namespace
