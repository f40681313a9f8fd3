/*
 * Shows the player's current class beside the one above it, with the score needed to rise and the
 * score below which the player falls. The current class comes from the login user's row and leads
 * to the next one. An empty next row means the top class, and the dialog then swaps the next-class
 * part for a note.
 */
#include "View/Ranking/ModalRankingClassDetail.h"

#include "API/Player/AccountTable.h"
#include "Service/Modal/Modal.h"
#include "View/Ranking/RankingClassInfo.h"

namespace Zd::View {

class ModalRankingClassDetail : public Modal<ModalRankingClassDetailForm> {
    Bound<RankingClassInfo> classCurrent{this, "classCurrent"};
    Bound<Object> next{this, "next"};
    Bound<RankingClassInfo> classNext{this, "classNext"};
    Bound<Object> noteTopClass{this, "noteTopClass"};
    Bound<Object> classUp{this, "classUp"};
    Bound<Text> textClassUpScore{this, "textClassUpScore"};
    Bound<Object> classDown{this, "classDown"};
    Bound<Text> textClassDownScore{this, "textClassDownScore"};

    void OnInit() override {
        const Row<RunClassEntity> current = APIData::userHolder.GetLoginUser()->GetRunClassEntity();
        classCurrent->UpdateRankingClassInfo(current);
        ShowNext(current->GetRunClassNext());
        // A class with a down score of 0 has no way down, so the line is hidden.
        classDown->SetActive(current->downScore > 0);
        textClassDownScore->SetText(Format("{0:#,0}未満", current->downScore));
    }

    void ShowNext(const Row<RunClassEntity>& above) const {
        noteTopClass->SetActive(!above);
        next->SetActive(static_cast<bool>(above));
        classUp->SetActive(above && above->minScore > 0);
        // The visibility above is settled for both cases first; from here on the row is read and
        // must exist.
        if (!above) return;
        classNext->UpdateRankingClassInfo(above);
        textClassUpScore->SetText(Format("{0:#,0}以上", above->minScore));
    }
};

REGISTER_MODAL(ModalRankingClassDetail);

}  // namespace Zd::View
