#pragma once

// Events as streams of values. Delivery is synchronous, in subscription order and re-entrant.

#include <optional>
#include <type_traits>

#include "Runtime/Subscription.h"
#include "Runtime/Task.h"
#include "Runtime/Time.h"

namespace Runtime {

// The value of a stream that only says "now".
struct Unit {
    bool operator==(const Unit&) const = default;
};

// One subscriber, as the maker of a stream sees it.
template <class T>
class Sink {
public:
    explicit Sink(std::shared_ptr<Detail::Subscriber> subscriber) : subscriber_(std::move(subscriber)) {}

    void OnNext(const T& value) const { std::shared_ptr(subscriber_)->Next(&value); }
    void OnCompleted() const { std::shared_ptr(subscriber_)->Complete(); }

private:
    std::shared_ptr<Detail::Subscriber> subscriber_;
};

// The listening side of a stream: a cheap handle that can be copied and returned.
template <class T = Unit>
class Stream {
public:
    explicit Stream(std::shared_ptr<Detail::Source> source) : source_(std::move(source)) {}

    // A stream that calls `connect` for each subscriber. What that returns ends with the subscription.
    static Stream Create(std::function<Subscription(Sink<T>)> connect) {
        struct Connector : Detail::Source {
            explicit Connector(std::function<Subscription(Sink<T>)> connect) : connect(std::move(connect)) {}
            void Attach(const std::shared_ptr<Detail::Subscriber>& subscriber) override {
                subscriber->Hold(connect(Sink<T>(subscriber)));
            }
            std::function<Subscription(Sink<T>)> connect;
        };
        return Stream(std::make_shared<Connector>(std::move(connect)));
    }

    // `onNext` takes the value, or nothing. Components call Watch instead, which keeps the subscription for them.
    template <class Callback>
    Subscription Subscribe(Callback onNext, std::function<void()> onCompleted = {}) const {
        return Attach(std::make_shared<Detail::Subscriber>(Untyped(std::move(onNext)), std::move(onCompleted)));
    }

    // Values are passed over while `gate`, which must outlive the subscription, reads false.
    template <class Callback>
    Subscription SubscribeWhile(const bool& gate, Callback onNext) const {
        auto subscriber = std::make_shared<Detail::Subscriber>(Untyped(std::move(onNext)), nullptr);
        subscriber->gate = &gate;
        return Attach(std::move(subscriber));
    }

    // The next value. If the stream ends without one, whoever awaits this is unwound.
    Task<T> Next() const { return NextOf(*this); }

    template <class Predicate>
    Stream Where(Predicate accepts) const {
        return Chain<T>([accepts](const T& value, const Sink<T>& sink) mutable {
            if (Call(accepts, value)) sink.OnNext(value);
        });
    }

    template <class Function>
    auto Select(Function convert) const {
        using Result = std::decay_t<decltype(Call(convert, std::declval<const T&>()))>;
        return Chain<Result>(
            [convert](const T& value, const Sink<Result>& sink) { sink.OnNext(Call(convert, value)); });
    }

    Stream Skip(int count) const {
        return Where([count]() mutable { return count == 0 || count-- < 0; });
    }

    // The first value only.
    Stream First() const {
        return Chain<T>([taken = false](const T& value, const Sink<T>& sink) mutable {
            if (std::exchange(taken, true)) return;
            const Sink<T> held = sink;
            held.OnNext(value);
            held.OnCompleted();
        });
    }

    Stream DistinctUntilChanged() const {
        return Where(
            [last = std::optional<T>()](const T& value) mutable { return std::exchange(last, value) != value; });
    }

    // Passes a value and drops those of the following seconds, which also pass at time scale 0.
    Stream ThrottleFirst(double seconds) const {
        return Where([seconds, opensAt = 0.0]() mutable {
            if (Time::Real() < opensAt) return false;
            opensAt = Time::Real() + seconds - Time::step / 2;
            return true;
        });
    }

protected:
    std::shared_ptr<Detail::Source> source_;

private:
    template <class Callback>
    static decltype(auto) Call(Callback& callback, const T& value) {
        if constexpr (std::is_invocable_v<Callback&, const T&>) {
            return callback(value);
        } else {
            return callback();
        }
    }

    template <class Callback>
    static std::function<void(const void*)> Untyped(Callback callback) {
        return [callback = std::move(callback)](const void* value) mutable {
            Call(callback, *static_cast<const T*>(value));
        };
    }

    Subscription Attach(std::shared_ptr<Detail::Subscriber> subscriber) const {
        std::shared_ptr(source_)->Attach(subscriber);
        return Subscription(std::move(subscriber));
    }

    // Each subscriber gets its own copy of `step`, and so its own state.
    template <class Result, class Step>
    Stream<Result> Chain(Step step) const {
        return Stream<Result>::Create([upstream = *this, step](Sink<Result> sink) {
            return upstream.Subscribe([step, sink](const T& value) mutable { step(value, sink); },
                                      [sink] { sink.OnCompleted(); });
        });
    }

    static Task<T> NextOf(Stream stream) {
        std::optional<Completion<T>> next(std::in_place);
        Task<T> task = next->GetTask();
        // Only the callback holds the completion, and nothing here the stream, so that its end unwinds this task.
        const Subscription subscription = stream.Subscribe([next = *next](const T& value) { next.SetResult(value); });
        next.reset();
        stream.source_.reset();
        co_return co_await std::move(task);
    }
};

// A stream and its publishing side. Copies publish on the same stream.
template <class T = Unit>
class Subject : public Stream<T> {
public:
    Subject() : Stream<T>(std::make_shared<Detail::Channel>()) {}

    void OnNext(const T& value = {}) const { GetChannel().Publish(&value); }
    void OnCompleted() const { GetChannel().Complete(); }

private:
    Detail::Channel& GetChannel() const { return static_cast<Detail::Channel&>(*this->source_); }
};

// Publishes one value and ends; those who subscribe later still receive it.
template <class T = Unit>
class OneShot : public Stream<T> {
public:
    OneShot() : Stream<T>(std::make_shared<Replay>()) {}

    bool HasFired() const { return static_cast<Replay&>(*this->source_).value.has_value(); }

    void Fire(const T& value = {}) const {
        if (HasFired()) return;
        const auto replay = std::static_pointer_cast<Replay>(this->source_);
        replay->Publish(&replay->value.emplace(value));
        replay->Complete();
    }

private:
    struct Replay : Detail::Channel {
        void Attach(const std::shared_ptr<Detail::Subscriber>& subscriber) override {
            if (!value) return Channel::Attach(subscriber);
            subscriber->Next(&*value);
            subscriber->Complete();
        }
        std::optional<T> value;
    };
};

}  // namespace Runtime
