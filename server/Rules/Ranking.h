#pragma once

// Ranking periods and run classes. A score moves the player up at once; a weak period moves the player down when it
// is fixed.

#include "server/Rules/Call.h"

namespace Server {

// The period that takes scores now, or null.
const Row* RunningPeriod(const Call& call);

// The player's entry in a period, made when missing.
Row& RankingEntry(Call& call, Number runRankingId);

// Counts a finished run toward the class and the running period.
void EnterRanking(Call& call, Number playId, Number score);

// The place of an entry among the invented players of its class.
Number PlaceOf(const Call& call, const Row& entry);

// Makes the place final, sends its prizes and leaves the result to be announced.
void FixRanking(Call& call, Row& entry, Number place);
void FixEndedRankings(Call& call);

// The payload of "run-ranking-result" for an entry at this place.
Row RankingResult(const Call& call, const Row& entry, Number place);

// Announces the running period once.
void AnnounceRanking(Call& call);

}  // namespace Server
