#pragma once

// The few things that the client keeps on the device, and the values that live as long as the process: the session,
// what one scene hands to the next, and the overrides of the debug screens.

#include "Common/SavedSetting.h"
#include "Runtime/DateTime.h"
#include "Runtime/Property.h"

namespace Zd::Common::AppParmanentData {

// ---- Saved on the device

inline Saved<std::int64_t> playerId{"ZdPlayerId"};
inline Saved<std::string> token{"ZdToken"};

// Volumes, 0 to 10.
inline Saved<int> bgm{"ZdBGM"};
inline Saved<int> se{"ZdSE"};
inline Saved<int> voice{"ZdVoice"};
// A volume changed and the server has not been told.
inline Saved<bool> optionUpdate{"ZdKeyOptionUpdate"};

inline SavedOnce<true> firstBoot{"ZdFirstBoot"};
inline Saved<bool> remoteNotification{"ZdRemoteNotification"};
inline Saved<bool> localNotification{"ZdLocalNotification"};
inline SavedOnce<false> localNotificationInitialize{"ZdLocalNotificationInitialize"};

// Clear the downloads at the next start.
inline Saved<bool> cacheClear{"ZdcacheClear"};
// When the player last turned the daily medal warning off, as Util::StringNow gives it.
inline Saved<std::string> medalLimitedCheck{"ZdKeyKeyMedalLimitedCheck"};
inline Saved<bool> attentionMissionAlert{"ZdKeyAttentionMissionAlert"};

inline SavedFilter filterCosplay{"ZdFilterCosplay"};
inline SavedFilter filterOtomo{"ZdFilterOtomo"};
inline bool isFilterCosplay() {
    return filterCosplay.IsNarrowing();
}
inline bool isFilterOtomo() {
    return filterOtomo.IsNarrowing();
}

inline Saved<int> debugEnv{"ZdDebugEnv"};

// Leaves the values below as they are.
inline void DeleteAll() {
    DeleteAllSaved();
}

// ---- The session

// 10600 for "1.6.0".
int appVersion();

inline std::string sessionToken;
inline std::int64_t abVersion = 0;
inline std::int64_t masterVersion = 0;
// Written by the push service when its token arrives; the login reports it.
inline std::string pushToken;

// The time of the last answer, as local time, and the real-time clock when it came. Util::DateTimeNow reads these.
inline Runtime::DateTime serverDatetime;
inline float serverDatetimeOffsetSeconds = 0;

// ---- Handed from scene to scene

// The counts that the home header last showed, and animates from.
inline int ballBeforeAfter = 0;
inline int medalBeforeAfter = 0;

inline bool userRegistToTutorial = false;

// What a scene opens with on arrival; 0 for nothing.
inline int cosplaySceneOpenCosplayDetailCosplayId = 0;
inline int otomoSceneOpenOtomoDetailSupporterId = 0;
inline int newsSceneDefaultNewsId = 0;
inline int gachaSceneDefaultGachaId = 0;

// Whether the run menu must ask the server for its booster, or can reuse this one.
inline bool isRunMenuRefresh = true;
inline int runMenuBoosterId = 0;

// A period has ended, so the next run start goes back to the title.
inline bool isRefreshForGameStart = false;

// ---- Overrides of the debug screens

inline bool debugAdBonusInfinite = false;
inline bool debugAdForceFaild = false;
inline bool debugAdInterstatialForceFaild = false;

inline Runtime::Property<bool> debugTopUFOGrid;
inline Runtime::Property<bool> debugTopUFOSetting;
inline Runtime::Property<bool> debugTopAdPlayView;
inline Runtime::Subject<> debugTopUFOActiveSubject;
inline int debugUFOAnimation = 0;
inline int debugUFOPlace = 0;

// Replaces the costume's skills by this one, given as the number of its skill id.
inline bool debugDataUpdateCosplaySkill = false;
inline int debugDataUpdateCosplaySkillSkillId = 1;
inline float debugDataUpdateCosplaySkillEffectParam = 0;

inline float debugMunchelNumInFireMode = 0;
inline float debugFireModeTimer = 0;
inline bool debugAllTreasureItemActive = false;
inline bool debugTambeloSoulEndless = false;

// What a run starts with.
inline std::int64_t debugGameStartScore = 0;
inline int debugMunchelNormal = 0;
inline int debugMunchelSilver = 0;
inline int debugMunchelGold = 0;
inline int debugMunchelRainbow = 0;
inline int debugAddTreasureItem = 0;

// -1 forces nothing.
inline int debugCourseId = -1;
inline int debugCourseSpeed = -1;
inline int debugFireCourseId = -1;
inline int debugRocketCourseId = -1;
inline int debugFireRocketCourseId = -1;
inline int debugBoosterRunStartId = -1;

}  // namespace Zd::Common::AppParmanentData
