/*
 * Passes given values straight on to texts and a bar and keeps no copy of them, so a view changes
 * only when its setter is called.
 */
#pragma once

// Samples of views that only display what they are given.

#include "Common/Prelude.h"

namespace Zd::Debug {

class HPView : public Component {
public:
    void SetHp(const std::string& hp) const { textHp->SetText(hp); }

private:
    Bound<Text> textHp{this, "textHp"};
};

class CounterView : public Component {
public:
    void Set(const std::string& value) const { text->SetText(value); }

private:
    Bound<Text> text{this, "text"};
};

class ParameterBarView : public Component {
public:
    void SetRate(float max, float value) const {
        // A max of 0 gives an empty bar instead of a division by zero; 50 of 200 gives an x scale
        // of 0.25.
        valueRect->transform.SetLocalScale({max == 0 ? 0 : value / max, 1, 1});
    }

private:
    Bound<Object> valueRect{this, "valueRect"};
};

}  // namespace Zd::Debug
