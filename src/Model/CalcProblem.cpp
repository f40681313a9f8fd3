#include "Model/CalcProblem.h"

namespace Zd::Model {

// Every result from 10 to 98 has a candidate that fits: 10 itself does.
CalcProblem CalcProblem::MakeCalc(Runtime::Random& random) {
    const int result = random.Range(10, 99);
    while (true) {
        const int candidate = random.Range(10, 100);
        if (candidate + result <= 99) return {candidate + result, candidate, result, false};
        if (result - candidate >= 10) return {candidate, result - candidate, result, true};
    }
}

}  // namespace Zd::Model
