#pragma once

// What the announcements of the home screen share.

#include "Common/DateTimeExtension.h"
#include "Service/Manager/Audio.h"

namespace Zd::View {

// The fanfare, and Pibo's word on the matter.
inline void Announce(VoiceList voice) {
    Manager::Audio::PlaySE(SEList::se062);
    Manager::Audio::PlayVOICE(voice);
}

// "12/24 23:59 まで", for a period that ends on the 25th at midnight.
inline std::string UntilText(DateTime end) {
    return Format("{0} まで", DateTimeExtension::FormatPtPeriod(end, true));
}

}  // namespace Zd::View
