#pragma once

// A subscription to a stream, and the untyped list of subscribers that every kind of stream delivers through.

#include <functional>
#include <memory>
#include <vector>

namespace Runtime {

namespace Detail {
struct Subscriber;
}

// Ends when it is disposed or destroyed, also in the middle of a delivery.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<Detail::Subscriber> subscriber) : subscriber_(std::move(subscriber)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Dispose(); }

    void Dispose();
    bool IsActive() const;

    // How many are active in the process.
    static int Count();

private:
    std::shared_ptr<Detail::Subscriber> subscriber_;
};

// Subscriptions that end together.
class Subscriptions {
public:
    void Add(Subscription subscription);
    void Dispose();

private:
    std::vector<Subscription> subscriptions_;
};

namespace Detail {

// One subscriber's callbacks. A failure in either is reported, and the subscription goes on.
struct Subscriber : std::enable_shared_from_this<Subscriber> {
    Subscriber(std::function<void(const void*)> onNext, std::function<void()> onCompleted);
    Subscriber(const Subscriber&) = delete;
    Subscriber& operator=(const Subscriber&) = delete;
    ~Subscriber() { End(); }

    void Next(const void* value);
    void Complete();
    void End();
    // Ties what feeds this subscriber to its life.
    void Hold(Subscription upstream);

    bool active = true;
    // When set, values are delivered only while it reads true.
    const bool* gate = nullptr;

private:
    std::function<void(const void*)> onNext_;
    std::function<void()> onCompleted_;
    std::vector<Subscription> upstream_;
    int callDepth_ = 0;
};

// Where a stream's values come from.
struct Source {
    virtual ~Source() = default;
    virtual void Attach(const std::shared_ptr<Subscriber>& subscriber) = 0;
};

// Delivers to its subscribers at once, in the order they came. Those who come during a delivery miss that value.
class Channel : public Source, public std::enable_shared_from_this<Channel> {
public:
    void Attach(const std::shared_ptr<Subscriber>& subscriber) override;
    void Publish(const void* value);
    void Complete();
    bool IsCompleted() const { return completed_; }

    ~Channel() override;

private:
    void DropEnded();

    std::vector<std::shared_ptr<Subscriber>> subscribers_;
    int publishDepth_ = 0;
    bool completed_ = false;
};

}  // namespace Detail
}  // namespace Runtime
