// The arithmetic test before a player's first purchase. The server remembers that it was passed.

#include "API/Endpoints/ShopEndpoints.h"
#include "Engine/Widgets/InputField.h"
#include "Model/CalcProblem.h"
#include "Runtime/Strings.h"
#include "Service/Modal/Modal.h"
#include "View/Shop/ShopForms.h"

namespace Zd::View {

// A right answer is reported to the server, and the purchase goes on through the form's callback
// after closing. A wrong one leads to the retry panel, which starts over.
class ModalPurchaseCalc : public Modal<ModalPurchaseCalcForm> {
    Bound<Object> panelCalc{this, "panelCalc"};
    Bound<Object> panelRetry{this, "panelRetry"};
    Bound<Text> textCalcX{this, "textCalcX"};
    Bound<Text> textCalcSymbol{this, "textCalcSymbol"};
    Bound<Text> textCalcZ{this, "textCalcZ"};
    Bound<InputField> inputAnswer{this, "inputAnswer"};
    Bound<ButtonOnClick> buttonOK{this, "buttonOK"};
    Bound<ButtonOnClick> buttonRetry{this, "buttonRetry"};
    Model::CalcProblem problem_;
    bool isCleared_ = false;

    void OnAwake() override {
        isEnableExchangeTarget = false;
        Watch(buttonOK->onClick, [this] { CalcAnswer(); });
        Watch(buttonRetry->onClick, [this] { DefaultStart(); });
        DefaultStart();
    }

    // Serves the first start and each retry. It empties the input and draws a new problem, so a
    // retry does not simply repeat the old one.
    void DefaultStart() {
        inputAnswer->SetText("");
        ShowRetry(false);
        problem_ = Model::CalcProblem::MakeCalc(Random::Game());
        textCalcX->SetText(std::to_string(problem_.calcX));
        textCalcSymbol->SetText(problem_.isPlus ? "+" : "-");
        textCalcZ->SetText(std::to_string(problem_.calcZ));
    }

    void ShowRetry(bool isShown) const {
        panelCalc->SetActive(!isShown);
        panelRetry->SetActive(isShown);
    }

    // The player has to find calcY, the number not put on the screen. Input that does not equal it
    // brings up the retry panel, and nothing is sent.
    void CalcAnswer() { TryParseInt(inputAnswer->text.Get()) == problem_.calcY ? Forget(Pass()) : ShowRetry(true); }

    Task<> Pass() {
        co_await APICalcTestClear{}.SendRequest();
        // Set only after the request, so the purchase cannot go on before the server has been
        // told.
        isCleared_ = true;
        if (IsAlive()) Close();
    }

    void OnPostClosed() override {
        // Closing the dialog without passing leaves the flag false, and the purchase ends there.
        if (isCleared_) Call(form->closeCalback);
    }
};

REGISTER_MODAL(ModalPurchaseCalc);

}  // namespace Zd::View
