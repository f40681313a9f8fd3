#pragma once

// The sum that keeps small children from buying: calcX, the symbol, a gap for calcY, and the result calcZ. All three
// have two digits.

#include "Runtime/Random.h"

namespace Zd::Model {

struct CalcProblem {
    static CalcProblem MakeCalc(Runtime::Random& random);

    int calcX = 0;
    int calcY = 0;
    int calcZ = 0;
    bool isPlus = true;
};

}  // namespace Zd::Model
