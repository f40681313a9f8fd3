// The scene SampleCounters: small examples of streams, timers and routines, each with a view that follows it.

#include <iostream>

#include "Common/Extensions.h"
#include "Debug/Samples/FPSCounter.h"
#include "Debug/Samples/SampleViews.h"
#include "Runtime/Timers.h"
#include "UI/Buttons/ButtonOnClick.h"

namespace Zd::Debug {

// Counts the clicks and publishes the new count, so the first click sends 1.
class ScoreCounter : public Component {
public:
    Subject<int> OnTimeChange;

private:
    void Awake() override {
        Watch(scoreUpdate->onClick, [this] { OnTimeChange.OnNext(++counter_); });
    }

    Bound<ButtonOnClick> scoreUpdate{this, "scoreUpdate"};
    int counter_ = 0;
};

// Shows the count as it arrives; until the first click the text stays as the layout has it.
class ScoreCounterView : public Component {
    Bound<ScoreCounter> scoreCounter{this, "scoreCounter"};
    Bound<Text> scoreText{this, "scoreText"};

    void Start() override {
        Watch(scoreCounter->OnTimeChange, [this](int score) { scoreText->SetText(ToString(score)); });
    }
};

class TimeCounter : public Component {
public:
    Subject<int> OnTimeChanged;

private:
    void Start() override { StartRoutine(CountDown()); }
    // After its views, so that they see the first value.
    int StartOrder() const override { return 1; }

    // Sends 100 values, 99 down to 0, one second apart. The first goes out before any delay, and
    // after 0 the routine ends.
    Routine CountDown() {
        for (int time = 99; time >= 0; --time) {
            OnTimeChanged.OnNext(time);
            co_await Delay(1);
        }
    }
};

class TimerView : public Component {
    Bound<TimeCounter> timeCounter{this, "timeCounter"};
    Bound<Text> counterText{this, "counterText"};

    void Start() override {
        Watch(timeCounter->OnTimeChanged, [this](int time) { counterText->SetText(ToString(time)); });
    }
};

// Gains a point each time that its countdown runs out.
class StatusPresenter : public Component {
    Bound<Text> textMP{this, "textMP"};
    Bound<Text> textMPHealCounter{this, "textMPHealCounter"};

    void Configure(const LayoutNode& node) override { node.Read("countLast", countLast_); }

    void Start() override {
        counter_ = countLast_;
        // A length of 0 or less starts no timer. Otherwise the counter would be below 1 at every
        // tick and a point would be gained each second.
        if (countLast_ > 0) Watch(Interval(1), [this] { Tick(); });
    }

    // With a length of 15 the text runs from 14 to 0, and the fifteenth tick adds the point. The
    // counter is then set back without being shown, so 0 stays visible until the next tick writes
    // 14.
    void Tick() {
        textMPHealCounter->SetText(ToString(--counter_));
        if (counter_ > 0) return;
        textMP->SetText(ToStringComma(++counterUp_));
        counter_ = countLast_;
    }

    int countLast_ = 15;
    int counter_ = 0;
    int counterUp_ = 0;
};

// Shows the rate twice, as a whole number and as a bar measured against 60. Both keep their first
// look until FPSCounter has its five frames.
class FPSView : public Component {
    static constexpr float fullRate = 60;

    Bound<CounterView> counter{this, "fpsCounter"};
    Bound<ParameterBarView> bar{this, "fpsBar"};

    void Start() override {
        Watch(FPSCounter::Current(), [this](float rate) {
            counter->Set(Format("{0:F0}", rate));
            bar->SetRate(fullRate, rate);
        });
    }
};

// Runs once: two seconds after the start it writes a line to the log stream and ends.
class RoutineTest : public Component {
    void Start() override { StartRoutine(Hoge()); }

    static Routine Hoge() {
        co_await Delay(2);
        std::clog << "hoge\n";
    }
};

// The first three components come from the included headers; the others are defined above.
REGISTER_COMPONENT(HPView);
REGISTER_COMPONENT(CounterView);
REGISTER_COMPONENT(ParameterBarView);
REGISTER_COMPONENT(ScoreCounter);
REGISTER_COMPONENT(ScoreCounterView);
REGISTER_COMPONENT(TimeCounter);
REGISTER_COMPONENT(TimerView);
REGISTER_COMPONENT(StatusPresenter);
REGISTER_COMPONENT(FPSView);
REGISTER_COMPONENT(RoutineTest);

}  // namespace Zd::Debug
