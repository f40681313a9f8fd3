#pragma once

// The home screen's two rewards for watching a movie: the daily balls, and a multiple of what a UFO carries.

#include "API/Player/AccountTable.h"
#include "API/Player/RecordTables.h"
#include "Common/Prelude.h"

namespace Zd::View {

// Whether the player may take another bonus today.
bool HasAdBonusLeft(const UserEntity& user);

// Plays the movie, takes the bonus, and leads to one of the next two.
struct ModalBonusAdForm {
    static constexpr auto layout = "ModalBonusAd";
};

struct ModalBonusAdResultForm {
    static constexpr auto layout = "ModalBonusAdResult";
};

struct ModalBonusAdErrorForm {
    static constexpr auto layout = "ModalBonusAdError";
};

struct ModalBonusAdNonStockForm {
    static constexpr auto layout = "ModalBonusAdNonStock";
};

// Plays the movie but sends nothing. One of the callbacks runs when it has closed.
struct ModalUfoBonusAdForm {
    static constexpr auto layout = "ModalUfoBonusAd";
    Row<UserUfoEntity> userUfo;
    // After a play: whether it counted.
    std::function<void(bool)> closeAdResultCallback;
    Action closeCallback;
};

struct ModalUfoBonusAdErrorForm {
    static constexpr auto layout = "ModalUfoBonusAdError";
    Action closeCallback;
};

struct ModalUfoBonusAdResultForm {
    static constexpr auto layout = "ModalUfoBonusAdResult";
    int inventoryId = 0;
    int inventoryCount = 0;
    int inventoryBonusCount = 0;
    Action closeCallback;
};

}  // namespace Zd::View
