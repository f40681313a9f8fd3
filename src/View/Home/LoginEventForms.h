#pragma once

// The announcements of the home screen, which the login events and the banners open. None sends a request or calls
// back.

#include "API/Master/RankingTables.h"
#include "Common/Prelude.h"

namespace Zd::View {

struct ModalLoginBonusForm {
    static constexpr auto layout = "ModalLoginBonus";
    int loginBonusNo = 0;
};

// ---- The ranking

struct ModalRankingStartForm {
    static constexpr auto layout = "ModalRankingStart";
    Row<RunRankingEntity> mRanking;
};

struct ModalRankingResultForm {
    static constexpr auto layout = "ModalRankingResult";
    int runClassId = 0;
    std::int64_t ranking = 0;
    std::int64_t hiscore = 0;
    std::string rankingName;
    int takeBallFree = 0;
    int takeMedal = 0;
    int takeCosplayId = 0;
    int takeCosplayCount = 0;
    int takeSupporterId = 0;
    int takeSupporterCount = 0;
};

struct ModalRankingClassUpForm {
    static constexpr auto layout = "ModalRankingClassUp";
    int beforeRunClassId = 0;
    int afterRunClassId = 0;
};

struct ModalRankingClassDownForm {
    static constexpr auto layout = "ModalRankingClassDown";
    int downRunRankingId = 0;
    // The class that the player has come down to.
    int downRunClassId = 0;
};

// ---- Missions and the treasure event

struct ModalMissionNewForm {
    static constexpr auto layout = "ModalMissionNew";
    int missionGroupId = 0;
    int missionGroupMissionSubno = 0;
};

struct ModalTreasureStartForm {
    static constexpr auto layout = "ModalTreasureStart";
};

struct ModalTreasureExtraStartForm {
    static constexpr auto layout = "ModalTreasureExtraStart";
};

// ---- For banners only; all that they say is in their layouts

struct ModalMissionNextForm {
    static constexpr auto layout = "ModalMissionNext";
};

struct ModalMissionClearForm {
    static constexpr auto layout = "ModalMissionClear";
};

struct ModalPresentReceiveTimeOverForm {
    static constexpr auto layout = "ModalPresentReceiveTimeOverForm";
};

struct ModalTwitterCollaborationForm {
    static constexpr auto layout = "ModalTwitterCollaboration";
};

}  // namespace Zd::View
