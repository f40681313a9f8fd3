#pragma once

// A fixture with one canvas that is worked through real input.

#include "Engine/Input/HitTest.h"
#include "Engine/Input/InputQueue.h"
#include "Support/EngineTest.h"

namespace Testing {

class WidgetTest : public EngineTest {
protected:
    // Puts the elements on a canvas and lets them start and settle.
    void Show(const std::string& elements) {
        canvas = Load("<Object with='Canvas'>" + elements + "</Object>");
        Step(2);
    }

    template <class T>
    Engine::Ref<T> Get(std::string_view path) const {
        return canvas->Child(path)->GetComponent<T>();
    }

    Engine::Rect RectOf(std::string_view path) const { return Engine::HitTest::WindowRect(*canvas->Child(path)); }

    static void Drain() {
        while (!Engine::InputQueue::IsEmpty()) Step();
    }

    static void TapAt(Engine::Vector2 point) {
        Engine::InputQueue::Press(point);
        Engine::InputQueue::Release(point);
        Drain();
    }

    void Tap(std::string_view path) const { TapAt(RectOf(path).Center()); }

    // Presses at the object's centre, moves evenly, rests and lets go.
    void Drag(std::string_view path, Engine::Vector2 travel, int frames = 5, int restingFrames = 20) const {
        const Engine::Vector2 from = RectOf(path).Center();
        Engine::InputQueue::Press(from);
        for (int i = 1; i <= frames; ++i) {
            Step();
            Engine::InputQueue::Move(from + travel * static_cast<float>(i) / static_cast<float>(frames));
        }
        Step(restingFrames);
        Engine::InputQueue::Release(from + travel);
        Drain();
    }

    // Counts a stream's values for as long as the test runs.
    template <class Source>
    const int& Count(const Source& source) {
        const auto count = std::make_shared<int>(0);
        kept.Add(source.Subscribe([count] { ++*count; }));
        return *counts_.emplace_back(count);
    }

    Engine::Ref<Engine::Object> canvas;
    Runtime::Subscriptions kept;

private:
    std::vector<std::shared_ptr<int>> counts_;
};

}  // namespace Testing
