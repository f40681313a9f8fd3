/*
 * Takes the waiting notices from HomeData one at a time, fills the bubble and plays its whole
 * sequence before taking the next. A present also sends medal icons to the header and then lets
 * the medal counter go on. The header has held those medals back by means of WaitingMedals, so
 * both sides must reckon with the same queue.
 */
#include "Scenes/Home/Header/HomeFriendNotice.h"

#include "API/Master/ItemTables.h"
#include "API/Player/AccountTable.h"
#include "Engine/Tween/Tweens.h"
#include "Model/HomeData.h"
#include "Service/Manager/Audio.h"

namespace Zd::Scenes::Home {

using NoticeType = FriendUserFollowNoticeEntity::NoticeTypeEnum;

void HomeFriendNotice::ViewNotice() {
    fukidashi->SetActive(false);
    StartRoutine(ViewAll());
}

int HomeFriendNotice::WaitingMedals() {
    int medals = 0;
    // A negative amount counts as none, so it can't raise what the header shows.
    for (const auto& notice : Model::HomeData::instance().friendNotices()) medals += std::max<int>(notice->param2, 0);
    return medals;
}

Routine HomeFriendNotice::ViewAll() {
    while (const Model::HomeData::Notice notice = Model::HomeData::instance().FriendNotice()) {
        // An unknown kind is passed over without a pause, and its bubble stays hidden.
        if (!Fill(*notice)) continue;
        fukidashi->transform.SetLocalScale(0);
        fukidashi->SetActive(true);
        // For a score notice param2 is no medal count here, so 0 goes in and nothing flies.
        co_await Pop(notice->noticeType == NoticeType::Present ? notice->param2.Get() : 0);
        fukidashi->SetActive(false);
    }
}

bool HomeFriendNotice::Fill(const FriendUserFollowNoticeEntity& notice) const {
    const bool isScore = notice.noticeType != NoticeType::Present;
    nameGroup->SetActive(isScore);
    showDetail->SetActive(isScore);
    textName->SetText(notice.friendName);
    switch (notice.noticeType.Get()) {
        case NoticeType::UpdateScore:
            textNamePostfix->SetText("さんが");
            textMessage->SetText("さいこうスコアを更新しました！");
            return true;
        case NoticeType::OverrideScore:
            textNamePostfix->SetText("さんの");
            textMessage->SetText("さいこうスコアをこえました！");
            return true;
        case NoticeType::Present:
            textMessage->SetText(Format("フォロワー{0}人から\nメダルx{1}が届きました！", notice.param1, notice.param2));
            return true;
    }
    return false;
}

Tween HomeFriendNotice::Pop(int medals) {
    // The bubble is full size from 0.8 to 3.8 seconds and gone at 4.1. The callbacks are inserted
    // at absolute times, so a changed interval here must be matched there: the icons have to leave
    // at 2.5, while the bubble is still open.
    Tween sequence = Tweens::Sequence(this)
                         .AppendInterval(0.5F)
                         .Append(Tweens::Scale(fukidashi, 1.1F, 0.2F))
                         .Append(Tweens::Scale(fukidashi, 1, 0.1F))
                         .AppendInterval(3)
                         .Append(Tweens::Scale(fukidashi, 1.1F, 0.1F))
                         .Append(Tweens::Scale(fukidashi, 0, 0.2F))
                         .InsertCallback(0.7F, [] { Manager::Audio::PlaySE(SEList::se063); });
    if (medals <= 0) return sequence;
    const auto fly = [this, medals] {
        gainItemContorller->MakeGainAnimation(fukidashi->transform.Position(), InventoryData::IdMedal, medals, false);
    };
    return sequence.InsertCallback(2.5F, fly).InsertCallback(2.7F, [this] { HandOverMedals(); });
}

// To the real balance: if that has been shown since the notice was taken, the counter has these medals already.
void HomeFriendNotice::HandOverMedals() const {
    // With a balance of 120 and presents of 10 and 5, the header shows 105. Taking the first
    // leaves 5 waiting, so this counts to 115; the second brings 120.
    userMedal->CountOnTo(APIData::userHolder.GetLoginUser()->medal - WaitingMedals());
}

REGISTER_COMPONENT(HomeFriendNotice);

}  // namespace Zd::Scenes::Home
