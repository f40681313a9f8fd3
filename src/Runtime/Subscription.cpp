/*
 * Delivers values to subscribers and ends subscriptions, even from inside a running callback. A
 * Channel and a Subscription share each Subscriber, whose active flag decides whether values still
 * reach it. Ending clears that flag and releases what the subscriber holds; the channel drops its
 * ended entries later, when no delivery is walking the list.
 */
#include "Runtime/Subscription.h"

#include "Runtime/Errors.h"

namespace Runtime {
namespace {

int activeCount = 0;

}  // namespace

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    // The old subscriber ends when this local is destroyed, after the new one is in place.
    const Subscription replaced(std::exchange(subscriber_, std::move(other.subscriber_)));
    return *this;
}

void Subscription::Dispose() {
    // Moving the pointer out first makes a repeated Dispose, or one reached from End, do nothing.
    if (const auto subscriber = std::move(subscriber_)) subscriber->End();
}

bool Subscription::IsActive() const {
    return subscriber_ && subscriber_->active;
}

int Subscription::Count() {
    return activeCount;
}

void Subscriptions::Add(Subscription subscription) {
    // Ended subscriptions are cleared out only when the vector would have to grow, so most calls
    // skip the scan.
    if (subscriptions_.size() == subscriptions_.capacity()) {
        std::erase_if(subscriptions_, [](const Subscription& held) { return !held.IsActive(); });
    }
    subscriptions_.push_back(std::move(subscription));
}

void Subscriptions::Dispose() {
    const auto ending = std::exchange(subscriptions_, {});
}

namespace Detail {

Subscriber::Subscriber(std::function<void(const void*)> onNext, std::function<void()> onCompleted)
    : onNext_(std::move(onNext)), onCompleted_(std::move(onCompleted)) {
    ++activeCount;
}

void Subscriber::Next(const void* value) {
    if (!active) return;
    ++callDepth_;
    Guarded([&] { onNext_(value); });
    // Only the outermost call may release the callback, since a nested Next can end the subscriber
    // while outer calls still run it.
    if (--callDepth_ == 0 && !active) onNext_ = nullptr;
}

void Subscriber::Complete() {
    if (!active) return;
    // Taken out before End, which clears the member. The callback then runs with the subscriber
    // already inactive.
    const auto onCompleted = std::move(onCompleted_);
    End();
    if (onCompleted) Guarded(onCompleted);
}

void Subscriber::End() {
    if (!std::exchange(active, false)) return;
    --activeCount;
    // The upstream subscriptions end when this local goes, after the fields below are settled.
    const auto upstream = std::move(upstream_);
    onCompleted_ = nullptr;
    // A running callback is released when it returns.
    if (callDepth_ == 0) onNext_ = nullptr;
}

void Subscriber::Hold(Subscription upstream) {
    // If the subscriber has already ended, the parameter's destructor ends the upstream
    // subscription.
    if (active) upstream_.push_back(std::move(upstream));
}

Channel::~Channel() {
    for (const auto& subscriber : subscribers_) subscriber->End();
}

void Channel::Attach(const std::shared_ptr<Subscriber>& subscriber) {
    if (completed_) return subscriber->Complete();
    if (subscribers_.size() == subscribers_.capacity()) DropEnded();
    subscribers_.push_back(subscriber);
}

void Channel::Publish(const void* value) {
    if (completed_ || subscribers_.empty()) return;
    // A callback may drop the last other reference to this channel, so the delivery holds one
    // itself.
    const auto self = shared_from_this();
    bool anyEnded = false;
    ++publishDepth_;
    // Indexes stay valid if a callback attaches a subscriber and the vector reallocates.
    for (std::size_t i = 0, count = subscribers_.size(); i < count; ++i) {
        Subscriber& subscriber = *subscribers_[i];
        if (subscriber.active && (!subscriber.gate || *subscriber.gate)) subscriber.Next(value);
        anyEnded |= !subscriber.active;
    }
    --publishDepth_;
    if (anyEnded) DropEnded();
}

void Channel::Complete() {
    if (std::exchange(completed_, true)) return;
    for (const auto& subscriber : std::vector(subscribers_)) subscriber->Complete();
}

void Channel::DropEnded() {
    // Erasing during a delivery would shift the entries under the loop in Publish.
    if (publishDepth_ == 0) std::erase_if(subscribers_, [](const auto& subscriber) { return !subscriber->active; });
}

}  // namespace Detail
}  // namespace Runtime
