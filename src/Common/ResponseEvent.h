#pragma once

// The board on which the server's events wait for whichever screen cares. An event overwrites its record and raises the
// flag; the reader clears the flag and leaves the rest. The board lives as long as the process.

#include "API/Response/RunSaveResult.h"

namespace Zd {
struct GachaAnimaParametor;
}

namespace Zd::API {
NAMED_ENUM(EnumTermsType, tos, pp);
}

namespace Zd::Common::ResponseEvent {

// ---- Forced conditions, which the request layer reads after every answer

inline struct MaintenanceRecord {
    bool isMaintenance = false;
    std::string maintenanceMessage;
} Maintenance;

inline struct ForceReloadRecord {
    bool isForceReload = false;
    std::string forceReloadMessage;
} ForceReload;

inline struct AppUpdateRecord {
    bool isForceAppUpdate = false;
} AppUpdate;

inline struct DeviceChangeCompleteLoginInfoDeleteRecord {
    bool isDeviceChangeCompleteLoginInfoDelete = false;
} DeviceChangeCompleteLoginInfoDelete;

inline struct ForceReloadDailyRecord {
    bool isForceReloadDaily = false;
    std::string forceReloadMessage;
} ForceReloadDaily;

// ---- The title

// Why a transfer was refused.
inline struct MessageRecord {
    std::string message;
} Message;

inline struct TermsRecord {
    bool isTerms = false;
    API::EnumTermsType termsType{};
} Terms;

// The result of a run that was left unfinished.
inline struct RunSaveRecord : API::APIResponseValuesRunSave {
    bool isRunSave = false;
} RunSave;

// ---- The home screen's chain of dialogs

inline struct NewsListRecord {
    bool isNewList = false;
} NewsList;

inline struct LoginBonusRecord {
    bool isLoginBonus = false;
    int loginBonusNo = 0;
} LoginBonus;

inline struct RunRankingResultRecord {
    bool isRankingResult = false;
    int runRankingResultRunClassId = 0;
    std::int64_t runRankingResultRanking = 0;
    std::int64_t runRankingResultHiscore = 0;
    std::string runRankingResultRankingName;
    int runRankingResultTakeBallFree = 0;
    int runRankingResultTakeMedal = 0;
    int runRankingResultTakeCosplayId = 0;
    int runRankingResultTakeCosplayCount = 0;
    int runRankingResultTakeSupporterId = 0;
    int runRankingResultTakeSupporterCount = 0;
} RunRankingResult;

inline struct RunClassDownRecord {
    bool isRankingClassDown = false;
    int runRankingClassDownRunRankingId = 0;
    int runRankingClassDownRunClassId = 0;
} RunClassDown;

inline struct RunRunClassUpRecord {
    bool isRankingClassUp = false;
    int runRankingClassUpBeforeRunClassId = 0;
    int runRankingClassUpAfterRunClassId = 0;
} RunRunClassUp;

inline struct NextMissionRecord {
    bool isNextMission = false;
    int missionGroupId = 0;
    int missionGroupMissionSubno = 0;
} NextMission;

inline struct TreasurEventStartRecord {
    bool isTreasurEventStart = false;
    int treasureEventId = 0;
} TreasurEventStart;

inline struct TreasurEventExtraStartRecord {
    bool isTreasurEventExtraStart = false;
    int treasureEventId = 0;
} TreasurEventExtraStart;

inline struct RunRankingStartRecord {
    bool isRankingStart = false;
    int isRankingStartRunClassId = 0;
    int isRankingStartRunRankingId = 0;
} RunRankingStart;

// ---- Purchases

inline struct PaymentSuccessRecord {
    bool paymentSuccess = false;
    int beforeBall = 0;
    int afterBall = 0;
    int beforeBallPaid = 0;
    int afterBallPaid = 0;
} PaymentSuccess;

inline struct PaymentFailedRecord {
    bool paymentFailuer = false;
} PaymentFailed;

// ---- Gacha

inline struct GachaSingleResultRecord {
    int gachaId = 0;
    int inventoryId = 0;
    int inventoryForeignId = 0;
    int inventoryCount = 0;
    bool possibleLevelup = false;
    bool newable = false;
    // For copies over the limit.
    int barterMedal = 0;
} GachaSingleResult;

inline struct GachaBundleResultRecord {
    int gachaId = 0;
    std::vector<int> inventoryIds;
    std::vector<int> inventoryForeignIds;
    std::vector<int> inventoryCounts;
    std::vector<bool> possibleLevelups;
    std::vector<bool> newables;
    std::vector<int> barterMedals;
} GachaBundleResult;

// No event: the gacha scene leaves this for the presentation.
inline struct GachaResultRecord {
    bool isSingle = true;
    std::shared_ptr<const GachaAnimaParametor> gachaAnimaParametor;
} GachaResult;

}  // namespace Zd::Common::ResponseEvent
