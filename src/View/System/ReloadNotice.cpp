/*
 * Builds the reload notice, at once or at a given moment, as a ModalForceReloadForm whose dialog
 * does the restart.
 */
#include "View/System/ReloadNotice.h"

#include "Common/CountdownTimer.h"
#include "Service/Manager/Modals.h"
#include "View/System/ErrorDialogs.h"

namespace Zd::View {

void ShowReloadNotice() {
    Manager::Modal::Create(ModalForceReloadForm{.message = "データが更新されました！\nタイトル画面にもどります"});
}

void ShowReloadNotice(const std::string& headline) {
    Manager::Modal::Create(ModalForceReloadForm{.message = headline + "\r\nタイトル画面に戻ります"});
}

Subscription ShowReloadNoticeAt(DateTime moment, std::string headline, Action beforeNotice) {
    // The headline and the action are moved into the closure, because it outlives this call.
    const auto show = [headline = std::move(headline), beforeNotice = std::move(beforeNotice)] {
        Call(beforeNotice);
        ShowReloadNotice(headline);
    };
    // Nothing is done while the timer counts; only its end matters. Dropping the returned
    // subscription cancels the notice.
    return CountdownTimer::CreateCountdownTimer(moment).Subscribe([] {}, show);
}

}  // namespace Zd::View
