#pragma once

// Base of the dialogs that offer a reward for a movie. The dialog hides while the movie plays, and closes after it.

#include "Engine/Graphics/CanvasGroup.h"
#include "Service/Manager/Ads.h"
#include "Service/Modal/Modal.h"

namespace Zd::View {

template <class Form>
class MovieOffer : public Modal<Form> {
protected:
    // For the watch button, "buttonAd".
    virtual void PlayMovie(Manager::AdFinished finished) = 0;

    // Whether the movie counted; nothing if none was asked for.
    std::optional<bool> isSuccessAd;

private:
    void OnAwake() final {
        this->Watch(buttonAd->onClick, [this] { Accept(); });
    }

    void Accept() {
        isSuccessAd = false;
        this->baseCanvasGroup()->interactable = false;
        this->baseCanvasGroup()->alpha = 0;
        PlayMovie([self = Ref<MovieOffer>(this)](bool isSuccess) {
            if (!self) return;
            self->isSuccessAd = isSuccess;
            self->Close();
        });
    }

    Bound<ButtonOnClick> buttonAd{this, "buttonAd"};
};

}  // namespace Zd::View
