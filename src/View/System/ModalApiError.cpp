/*
 * Tells the player that a request failed, then either retries or restarts once the dialog has
 * closed. The form's error type decides the text, the button's label and what follows, so these
 * three must be kept in step.
 */
#include "Service/AndroidBackKeyService.h"
#include "Service/Manager.h"
#include "Service/Modal/Modal.h"
#include "View/System/ErrorDialogs.h"

namespace Zd::View {
namespace {

std::string Message(const ModalApiErrorForm& form) {
    const auto retry = [](std::string_view advice, std::string_view supportCode) {
        return Format("通信に失敗しました\r\n\r\n{0}\r\nもう一度お試しください\r\n\r\nサポートコード\r\n{1}", advice,
                      supportCode);
    };
    switch (form.errorType) {
        case APIErrorKind::TimeOut: return retry("少し時間をおいてから", "[410010]");
        case APIErrorKind::NetworkError: return retry("通信環境をご確認の上", "[410011]");
        // The status is padded to three digits behind 410, so 404 gives [410404]. The two cases
        // above have no status and use fixed codes.
        case APIErrorKind::HTTPStatusError: return retry("少し時間をおいてから", Format("[410{0:D3}]", form.code));
        // Reboot ends here, and so would a kind without a case of its own.
        default:
            return "エラーが発生しました\r\n\r\nアプリの再起動を行ってください\r\n\r\n"
                   "サポートコード\r\n[419999]\r\n\r\n\r\nタイトルに戻ります";
    }
}

}  // namespace

class ModalApiError : public Modal<ModalApiErrorForm> {
    Bound<Text> text{this, "text"};
    Bound<Text> textButton{this, "textButton"};
    Bound<ButtonOnClick> buttonOK{this, "buttonOK"};

    bool IsForceReboot() const { return form->errorType == APIErrorKind::Reboot; }

    void OnAwake() override {
        // The usual closing by the back key is switched off and the key is watched instead, so
        // that it closes the dialog just as the button does.
        isAllowBackKeyClose = false;
        CloseOn(buttonOK);
        Watch(Manager::DeviceBackKey::onClickBackKey(), [this] { Close(); });
    }

    void OnInit() override {
        text->SetText(Message(*form));
        textButton->SetText(IsForceReboot() ? "タイトルに戻る" : "リトライ");
        Manager::Audio::PlaySE(SEList::se009);
    }

    Task<> PostClosedAsyncTask() override {
        // A reboot wins even when a callback is present. Without a callback there is nothing to
        // send again, so that restarts too.
        if (IsForceReboot() || !form->closeCallback) co_return co_await Manager::Restart();
        form->closeCallback();
    }
};

REGISTER_MODAL(ModalApiError);

}  // namespace Zd::View
