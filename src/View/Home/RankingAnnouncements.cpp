// The login events of the ranking: a new period, the last one's result, and a change of class.

#include "API/Master/ItemTables.h"
#include "API/Player/AccountTable.h"
#include "Common/DateTimeExtension.h"
#include "Service/Modal/Modal.h"
#include "View/Home/Announcement.h"
#include "View/Home/LoginEventForms.h"
#include "View/Ranking/RankingClassInfo.h"
#include "View/Ranking/RankingRewardItemBase.h"
#include "View/Ranking/RankingTopItem.h"

namespace Zd::View {

class ModalRankingStart : public Modal<ModalRankingStartForm> {
    Bound<RankingClassInfo> rankingClassInfo{this, "rankingClassInfo"};
    Bound<Text> textRankingTitle{this, "textRankingTitle"};
    Bound<Text> textRankingPeriod{this, "textPeriod"};

    void OnInit() override {
        // An empty row leaves nothing to announce, so the dialog closes before the row is read or
        // the voice is heard.
        if (!form->mRanking) return Close();
        // The class comes from the player's present row, while the title and the end of the period
        // come from the ranking in the form.
        rankingClassInfo->UpdateRankingClassInfo(APIData::userHolder.GetLoginUser()->GetRunClassEntity());
        textRankingTitle->SetText(form->mRanking->name);
        textRankingPeriod->SetText(DateTimeExtension::UntilText(form->mRanking->rankingEnd));
        Announce(VoiceList::pibbo_185);
    }
};

class ModalRankingResult : public Modal<ModalRankingResultForm> {
    Bound<RankingClassInfo> rankingClassInfo{this, "rankingClassInfo"};
    Bound<RankingTopItem> rankingTopItem{this, "rankingTopItem"};
    Bound<Text> textRankingTitle{this, "textRankingTitle"};
    Bound<Object> rewards{this, "rewards"};
    Bound<Object> rewardBase{this, "reward"};

    void OnInit() override {
        // The row is empty when no cosplay is worn; the owner's item then gets 0 as the cosplay
        // id.
        const Row<UserCosplayEntity> worn = APIData::userCosplayHolder.GetByEquiptment();
        rankingClassInfo->UpdateRankingClassInfo(form->runClassId);
        rankingTopItem->UpdateItemOwner(form->ranking, form->hiscore, APIData::userHolder.GetLoginUser()->name,
                                        worn ? worn->cosplayId.Get() : 0, false);
        textRankingTitle->SetText(form->rankingName);
        // The four kinds are offered in a fixed order, and AddReward drops those without a count.
        // Balls and medals need no second id, so theirs is 0; a cosplay or a supporter is told
        // apart by it.
        AddReward({InventoryData::IdBallFree, 0, form->takeBallFree});
        AddReward({InventoryData::IdMedal, 0, form->takeMedal});
        AddReward({InventoryData::IdCosplay, form->takeCosplayId, form->takeCosplayCount});
        AddReward({InventoryData::IdSupporter, form->takeSupporterId, form->takeSupporterCount});
        Announce(VoiceList::pibbo_121);
    }

    void AddReward(const RankingReward& reward) const {
        // Returning before the container is switched on matters: a result without rewards leaves
        // it as the layout has it, instead of showing an empty frame.
        if (reward.count <= 0) return;
        rewards->SetActive(true);
        // The copy goes beside its pattern, under the same parent, so the rewards line up in the
        // order of the calls.
        Instantiate(rewardBase, rewardBase->Parent())->GetComponent<RankingRewardItemBase>()->UpdateReward(reward);
    }
};

// Common part of the two dialogs for a change of class. A derived dialog reads the two class ids
// from its own form and picks the jingle and the voice; the pictures and the wording are settled
// here.
template <class Form>
class RankingClassChange : public Modal<Form> {
protected:
    void ShowChange(int beforeId, int afterId, JingleList jingle, VoiceList voice) const {
        rankingClassInfo->UpdateRankingClassInfo(beforeId);
        rankingClassInfoAfter->UpdateRankingClassInfo(afterId);
        // The wording follows from the ids alone, a higher id being a higher class: 3 to 4 reads
        // as a rise, 4 to 3 as a fall. Equal ids would read as a fall.
        textClassUpDown->SetText(beforeId < afterId ? "クラスがあがりました！" : "クラスがさがりました…");
        Manager::Audio::PlayJingle(jingle);
        Manager::Audio::PlayVOICE(voice);
    }

private:
    Bound<RankingClassInfo> rankingClassInfo{this, "rankingClassInfo"};
    Bound<RankingClassInfo> rankingClassInfoAfter{this, "rankingClassInfoAfter"};
    Bound<Text> textClassUpDown{this, "textClassUpDownExtention"};
};

class ModalRankingClassUp : public RankingClassChange<ModalRankingClassUpForm> {
    void OnInit() override {
        ShowChange(form->beforeRunClassId, form->afterRunClassId, JingleList::jingle009, VoiceList::pibbo_123);
    }
};

class ModalRankingClassDown : public RankingClassChange<ModalRankingClassDownForm> {
    void OnInit() override {
        // The form holds just the class after the fall, so the one before is taken to be the next
        // higher: 3 is shown as a fall from 4. This also makes ShowChange choose the wording for a
        // fall.
        ShowChange(form->downRunClassId + 1, form->downRunClassId, JingleList::jingle010, VoiceList::pibbo_125);
    }
};

REGISTER_MODAL(ModalRankingStart);
REGISTER_MODAL(ModalRankingResult);
REGISTER_MODAL(ModalRankingClassUp);
REGISTER_MODAL(ModalRankingClassDown);

}  // namespace Zd::View
