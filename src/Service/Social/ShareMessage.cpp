/*
 * Joins a player's name, a sentence and a fixed ending into one text. The public functions choose
 * the sentence, and About puts the parts together.
 */
#include "Service/Social/ShareMessage.h"

#include "API/Player/AccountTable.h"
#include "Common/Prelude.h"
#include "Config/SettingText.h"
#include "Runtime/Random.h"

namespace Zd::Service::ShareMessage {
namespace {

// Holds only the key; the address is fetched by Get when a text is built.
constexpr Config::SettingText officialSiteUrl{"official_site_url"};

// The name goes directly before the text, so each sentence has to begin with the "さん" that follows
// a name.
std::string About(const Row<UserEntity>& user, const std::string& text) {
    return user->name.Get() + text + "\r\n" + officialSiteUrl.Get() + "\r\n#ピロルンダッシュ #もこもこピボ";
}

std::string AboutPlayer(const std::string& text) {
    return About(APIData::userHolder.GetLoginUser(), text);
}

// A draw of 1 gives the first text, any other draw the second.
const char* OneOf(const char* first, const char* second) {
    return Random::Game().Range(0, 2) == 1 ? first : second;
}

}  // namespace

std::string HishScore() {
    return AboutPlayer("さんが、さいこうスコアを更新したよ！おめでとう！");
}

std::string GameResult() {
    return AboutPlayer("さんが、さいこうスコアに挑戦中だよ！おうえんしてね！");
}

std::string MissionClear() {
    return AboutPlayer(
        OneOf("さんが、ミッションをクリアしたよ！やったね！", "さんが、ミッションをクリアしたよ！つぎもがんばろう！"));
}

std::string LevelUp() {
    return AboutPlayer(OneOf("さんが、レベルアップしたよ！すごい！", "さんが、レベルアップしたよ！おめでとう！"));
}

std::string TreasureClear() {
    return AboutPlayer("さんが、おたからあつめでごほうびゲット！やったね！");
}

std::string RankingResult(const std::string& className, const std::string& rankingNo) {
    return AboutPlayer("さんの" + className + "ランキングが" + rankingNo + "だったよ！次もがんばろう！");
}

// Uses the user it is given, who need not be the one logged in.
std::string SharePlayerId(const Row<UserEntity>& user) {
    return About(user, Format("さんがともだち募集中だよ！\r\nプレイヤーID：{0}", user->playerid));
}

}  // namespace Zd::Service::ShareMessage
