/*
 * Edits one collection's filter through a list of switches and a reset button, with a single
 * template serving costumes and companions. A tap changes the filter object first, and the whole
 * dialog is then redrawn from the model, so no widget keeps a state of its own. The sort dialogs
 * share a second template that passes a click on any of their buttons to the one callback in the
 * form.
 */
#include "Model/Collection/CollectionFilter.h"
#include "Service/Modal/Modal.h"
#include "UI/Buttons/ButtonImageOnOff.h"
#include "View/Collection/CollectionSides.h"

namespace Zd::View {

template <class Side>
class ModalFilter : public Modal<typename Side::FilterForm> {
    using StateType = Model::CollectionFilter::StateType;
    using ButtonState = ButtonImageOnOff::ButtonState;

    // In the order of StateType.
    BoundList<ButtonImageOnOff> switches{this, "switches"};
    Bound<Text> textHaveOnOff{this, "textHaveOnOff"};
    Bound<Text> textLevelupOnOff{this, "textLevelupOnOff"};
    Bound<ButtonOnClick> buttonReset{this, "buttonReset"};
    Model::CollectionFilter filter_{Side::Items().Filter()};
    // Set by any tap and not cleared again, so switching a state on and back off still causes a
    // reload.
    bool isReload_ = false;

    void OnAwake() override {
        for (int i = 0; i < switches.Count(); ++i) {
            // The position in the layout's list is cast to the state, so moving a switch there
            // would make it drive another state. The type is captured by value because `i` is gone
            // when the handler runs.
            this->Watch(switches[i]->onPostUpdateState, [this, type = static_cast<StateType>(i)](ButtonState state) {
                filter_.SwitchState(state == ButtonState::On, type);
                OnTouched();
            });
        }
        this->Watch(buttonReset->onClick, [this] {
            filter_.ResetState();
            OnTouched();
        });
        // Draws directly and not through OnTouched, so that merely opening the dialog does not
        // count as a change.
        UpdateState();
    }

    void OnTouched() {
        isReload_ = true;
        UpdateState();
    }

    void UpdateState() const {
        for (int i = 0; i < switches.Count(); ++i) {
            const bool on = filter_.IsOn(static_cast<StateType>(i));
            switches[i]->UpdateState(on ? ButtonState::On : ButtonState::Off, false);
            switches[i]->UpdateImage();
        }
        textHaveOnOff->SetText(filter_.IsOn(StateType::Have) ? "ON" : "OFF");
        textLevelupOnOff->SetText(filter_.IsOn(StateType::Lavelup) ? "ON" : "OFF");
        buttonReset->bInteractable = Side::Items().Filter().IsNarrowing();
    }

    // Waiting for the close means that several taps cost the list one reload.
    void OnPostClosed() override {
        if (isReload_) Call(this->form->reload);
    }
};

template <class Form>
class ModalSort : public Modal<Form> {
    BoundList<ButtonOnClick> buttons{this, "buttons"};

    void OnAwake() override {
        for (const auto& button : buttons) this->Watch(button->onClick, [this] { Call(this->form->callbackExec); });
    }
};

using ModalFilterCosplay = ModalFilter<CosplaySide>;
using ModalFilterOtomo = ModalFilter<OtomoSide>;
using ModalCosplaySort = ModalSort<ModalCosplaySortForm>;
using ModalOtomoSort = ModalSort<ModalOtomoSortForm>;

REGISTER_MODAL(ModalFilterCosplay);
REGISTER_MODAL(ModalFilterOtomo);
REGISTER_MODAL(ModalCosplaySort);
REGISTER_MODAL(ModalOtomoSort);

}  // namespace Zd::View
