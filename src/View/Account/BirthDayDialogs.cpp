/*
 * Three dialogs that fill their texts from a form or from the logged-in user's row. The
 * confirmation prints the name and date that its caller put into the form, and hands control back
 * through the form's callback on OK. The information dialog takes no data from its caller and
 * reads the stored birth date itself.
 */
#include "View/Account/BirthDayDialogs.h"

#include "API/Player/AccountTable.h"
#include "Common/DateTimeUtil.h"
#include "Service/Manager.h"
#include "Service/Modal/Modal.h"

namespace Zd::View {
namespace {

constexpr auto birthDayFormat = "yyyy年M月d日";

}  // namespace

class ModalUserRegistConfirm : public Modal<ModalUserRegistConfirmForm> {
    Bound<Text> textName{this, "textName"};
    Bound<Text> textBirthDay{this, "textBirthDay"};
    Bound<ButtonOnClick> buttonOK{this, "buttonOK"};

    void OnAwake() override {
        // Closing comes first, because CloseAll after the callback would also close a dialog that
        // the callback had opened.
        Watch(buttonOK->onClick, [this] {
            Manager::Modal::CloseAll();
            Call(form->callback);
        });
    }

    // The form's date is printed as it stands, without the shift to Japan's date that the stored
    // one gets in ModalBirthDayInfo.
    void OnInit() override {
        textName->SetText(form->name);
        textBirthDay->SetText(form->birthday.ToString(birthDayFormat));
    }
};

class ModalBirthDayAttention : public Modal<ModalBirthDayAttentionForm> {};

class ModalBirthDayInfo : public Modal<ModalBirthDayInfoForm> {
    Bound<Text> textBirthDay{this, "textBirthDay"};

    // The row holds Japan's midnight as local time, which west of Japan is the day before.
    void OnAwake() override {
        const DateTime birthday = DateTimeUtil::JapanDate(APIData::userHolder.GetLoginUser()->birthday);
        textBirthDay->SetText(birthday.ToString(birthDayFormat));
    }
};

REGISTER_MODAL(ModalUserRegistConfirm);
REGISTER_MODAL(ModalBirthDayAttention);
REGISTER_MODAL(ModalBirthDayInfo);

}  // namespace Zd::View
