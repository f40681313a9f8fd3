// Moving an account to another device with a short-lived code.

#include "server/Data/Secrets.h"
#include "server/Rules/Account.h"

namespace Server {
namespace {

constexpr Number allowedAttempts = 5;

void Start(Call& call) {
    call.Account().Set({{"device_change_pw", NewTransferCode()}, {"device_change_started", call.now}});
    call.player.Notes().Set("transfer_attempts", 0);
}

void WithdrawCode(Call& call) {
    call.Account().Erase("device_change_pw");
    call.Account().Erase("device_change_started");
}

// Counts the attempt.
bool TryCode(Call& call) {
    const Row& account = call.Account();
    if (!account.Has("device_change_pw")) return false;
    const Number age = SecondsBetween(account.Int("device_change_started"), call.now);
    const bool isRight = age < call.catalogue.Config("device_change_expire_sec") &&
                         account.Int("device_change_pw") == call.request.Int("device_change_pw");
    call.player.Notes().Add("transfer_attempts", 1);
    if (isRight || call.player.Notes().Int("transfer_attempts") >= allowedAttempts) WithdrawCode(call);
    return isRight;
}

void End(Call& call) {
    call.player = call.store.Load(call.request.Int("input_playerid")).value_or(Player());
    if (TryCode(call)) {
        call.answer.values = Row{{"token", IssueToken(call)}};
    } else {
        // Until the new device logs in, a finished transfer can be replayed; nobody may go on guessing at that.
        if (!call.player.Notes().Has("session_hash")) call.store.Forget(call.request.Int("input_playerid"));
        call.isAnonymous = true;
        call.answer.Announce("message", {{"message", "IDかパスワードがちがうか、\n有効期限が切れています。"}});
    }
}

const Endpoints endpoints{
    {"user_device_change_start", Start},
    {"user_device_change_end", End, Access::Open, "input_playerid"},
};

}  // namespace
}  // namespace Server
