#pragma once

// The way from the start button to a run. Each step may put a dialog before the next.

namespace Zd::View::RunStart {

// The start button: the reload notice if a period ended while the game was paused, else the run menu while the booster
// gacha runs, else the next step.
void Begin();

// Warns that today's medals are nearly all taken, unless the player has turned that off for the day.
void PreGameStart();

void GameStart();

}  // namespace Zd::View::RunStart
