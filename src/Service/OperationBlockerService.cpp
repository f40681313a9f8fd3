/*
 * Builds the blocking sheet once and switches it on request; without an instance, requests do
 * nothing.
 */
#include "Service/OperationBlockerService.h"

namespace Zd::Service {

void OperationBlockerService::Awake() {
    blocker_ = Instantiate("OperationBlocker", GetObject())->Child("blocker");
}

void OperationBlockerService::OperationBlock(bool block) {
    if (instance) instance->blocker_->SetActive(block);
}

}  // namespace Zd::Service
