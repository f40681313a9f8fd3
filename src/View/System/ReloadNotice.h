#pragma once

// The notice that the client's tables have gone stale, because a period has turned over. Its button restarts the game.
//
//     Keep(ShowReloadNoticeAt(group->publishEnd, "ミッションが更新されました！"));

#include "Common/Prelude.h"
#include "Runtime/DateTime.h"

namespace Zd::View {

// For a row that should be live and is not.
void ShowReloadNotice();

// For a screen's own period; `headline` says what has changed.
void ShowReloadNotice(const std::string& headline);

// The same when the server's clock gets there, at once if it has, unless the subscription ends first. `beforeNotice`
// runs just before.
Subscription ShowReloadNoticeAt(DateTime moment, std::string headline, Action beforeNotice = {});

}  // namespace Zd::View
