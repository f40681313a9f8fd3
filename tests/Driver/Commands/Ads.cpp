// The advertising networks, and plays without the screens that start them.

#include "Platform/Ads/Ads.h"

#include "Driver/Commands/Shell.h"
#include "Runtime/Strings.h"
#include "Service/Ads/AdNetworkServices.h"
#include "Service/Loading/LoadingService.h"
#include "Service/Manager/Ads.h"
#include "Service/Manager/Audio.h"
#include "Service/Manager/Loading.h"

namespace Driver {
namespace {

using namespace Zd;

// Filled by the callbacks of Play and read by `ads answer`. It is global because a callback may
// come long after the command that started the play has returned.
std::vector<std::string> answers;

// The device has to be powered on before its services can be asked for, so the commands that steer
// a network go through here.
Platform::Ads& Networks(Journey& journey) {
    journey.PowerOn();
    return Provided<Platform::Ads>();
}

// The network is a template argument so that each instance has the plain signature a Command
// takes.
template <int network>
void SetOutcome(Journey& journey, Words& words) {
    Networks(journey).OutcomeOf(network) = ParseEnum<Platform::AdOutcome>(words.Take());
}

template <void (*play)(Manager::AdFinished, AdPlaceCode)>
void Play(Journey&, Words& words) {
    // Emptied for each play, so `ads answer` does not show the answers of the one before.
    answers.clear();
    play([](bool isSuccess) { answers.emplace_back(isSuccess ? "yes" : "no"); }, ParseEnum<AdPlaceCode>(words.Take()));
}

void Connect(Journey& journey, Words&) {
    InitializeAdNetworks(false);
    Manager::Audio::PlayBGM(BGMList::bgm001);
    journey.Step(2);
}

void SetBanner(Journey& journey, Words& words) {
    if (words.TakeIf("show")) return Manager::BannerAd::Show();
    if (words.TakeIf("hide")) return Manager::BannerAd::Hide();
    // `filled` gives true and `empty` false. Unlike show and hide, this only changes what the
    // network has to offer and asks for no banner.
    Networks(journey).hasBanner = words.TakeIf("filled") || !words.TakeIf("empty");
}

// These words go through ParseEnum, so they must be spelled as the names in Platform::AdOutcome.
constexpr auto outcomes = "watched|closed|failed|empty";

const Command networkA("ads A", outcomes, "How the first network's movies go in this launch.", SetOutcome<1>);
const Command networkB("ads B", outcomes, "The same for the second.", SetOutcome<2>);
const Command banner("ads banner", "show|hide|empty|filled", "Asks as a scene does, or steers its loads.", SetBanner);

const Command connect("ads connect", "", "After `login`: passes the unit ids and plays music, as Home does.", Connect);
const Command reward("ads reward", "PLACE", "Starts a rewarded movie.", Play<Manager::MovieReward::Play>);
const Command interstitial("ads interstitial", "PLACE", "Starts an interstitial.", Play<Manager::Interstitial::Play>);

const Command loading("ads loading", "", "Raises the loading screen with an interstitial, and asks it to end.",
                      [](Journey&, Words&) {
                          // No frame passes between the two calls, so the end is requested while
                          // the interstitial is only just starting.
                          LoadingService::instance->LoadingAdStart();
                          Manager::LoadingEnd();
                      });

// Two callbacks read as `yes no`. Before the first one the text is empty but still a value, so
// `expect ads answer` holds at once; name the wanted answer to wait for it.
const Value answered("ads answer", "", "Each yes or no that the last such play has called back with.",
                     [](Journey&, Words&) { return Join(" ", answers); });

const Condition music("background music", "", "It is playing, and not paused.",
                      [](Journey&, Words&) { return Manager::Audio::IsPlayBGM(); });

}  // namespace
}  // namespace Driver
