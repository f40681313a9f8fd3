/*
 * Shows one of two looks of the request overlay. Awake builds it hidden, ConnectStart picks the
 * look by isAnimationB, and ConnectEnd hides it and returns to the first look. The Manager
 * functions do nothing unless the service is alive.
 */
#include "Service/RequestConnectService.h"

#include "UI/SpriteParaParaAnimation.h"

namespace Zd::Service {

void RequestConnectService::Awake() {
    canvas_ = Instantiate("RequestConnect", GetObject());
    ConnectEnd();
}

void RequestConnectService::ConnectStart() const {
    canvas_->SetActive(true);
    canvas_->Child("animaA")->SetActive(!isAnimationB);
    canvas_->Child("animaB")->SetActive(isAnimationB);
    canvas_->GetComponentInChildren<SpriteParaParaAnimation>()->AnimationStart();
}

void RequestConnectService::ConnectEnd() {
    canvas_->SetActive(false);
    isAnimationB = false;
}

void Manager::Request::ConnectStart() {
    if (RequestConnectService::isAlive()) RequestConnectService::instance->ConnectStart();
}

void Manager::Request::ConnectEnd() {
    if (RequestConnectService::isAlive()) RequestConnectService::instance->ConnectEnd();
}

// Call it before ConnectStart, which reads the flag; the next ConnectEnd clears it.
void Manager::Request::AnimationExchange() {
    if (RequestConnectService::isAlive()) RequestConnectService::instance->isAnimationB = true;
}

}  // namespace Zd::Service
