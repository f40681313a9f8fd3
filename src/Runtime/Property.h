#pragma once

// A value that can be followed: it delivers what it holds on subscription, then every change.

#include "Runtime/Stream.h"

namespace Runtime {

template <class T>
class Property {
public:
    Property() = default;
    explicit Property(T value) : value_(std::move(value)) {}

    // A copy holds the same value and has no subscribers.
    Property(const Property& other) : value_(other.value_) {}
    Property& operator=(const Property& other) { return *this = other.value_; }
    ~Property() { Detach(); }

    const T& Get() const { return value_; }
    operator const T&() const { return value_; }
    const T* operator->() const { return &value_; }

    // Writing the value it already holds does nothing.
    void Set(T value) {
        if constexpr (std::equality_comparable<T>) {
            if (value == value_) return;
        }
        SetAndNotify(std::move(value));
    }

    void SetAndNotify(T value) {
        value_ = std::move(value);
        if (!channel_) return;
        // A copy, because a subscriber may write again.
        const T delivered = value_;
        channel_->Publish(&delivered);
    }

    Property& operator=(T value) {
        Set(std::move(value));
        return *this;
    }
    void operator+=(const T& amount) { Set(value_ + amount); }
    void operator-=(const T& amount) { Set(value_ - amount); }

    Stream<T> AsStream() const {
        if (!channel_) channel_ = std::make_shared<Current>(&value_);
        return Stream<T>(channel_);
    }

    // Without the value it holds now.
    Stream<T> Changes() const { return AsStream().Skip(1); }

    template <class Callback>
    Subscription Subscribe(Callback onNext, std::function<void()> onCompleted = {}) const {
        return AsStream().Subscribe(std::move(onNext), std::move(onCompleted));
    }

    // Ends the subscriptions made so far. The value stays, and can be followed anew.
    void Dispose() {
        if (const auto channel = Detach()) channel->Complete();
    }

private:
    struct Current : Detail::Channel {
        explicit Current(const T* value) : value(value) {}
        void Attach(const std::shared_ptr<Detail::Subscriber>& subscriber) override {
            if (!value) return subscriber->Complete();
            const T delivered = *value;
            Channel::Attach(subscriber);
            subscriber->Next(&delivered);
        }
        const T* value;
    };

    std::shared_ptr<Current> Detach() {
        if (channel_) channel_->value = nullptr;
        return std::move(channel_);
    }

    T value_{};
    // Made on first use: the tables hold thousands of properties that nobody follows.
    mutable std::shared_ptr<Current> channel_;
};

}  // namespace Runtime
