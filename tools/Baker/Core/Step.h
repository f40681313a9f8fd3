// What a kind of source has to supply to be baked. A step looks at the sources and plans jobs; the baker runs those
// whose inputs it has not seen before, in parallel, and gathers their products into packages.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Baker/Core/Products.h"
#include "Baker/Core/Sources.h"

namespace Baker {

struct Job {
    // The file to name when the job fails.
    std::string source;
    // Everything that the products depend on, their names included. The job runs again only when this changes.
    std::vector<std::string> inputs;
    // Called on a worker thread, after planning has ended: capture by value. Fails by throwing.
    std::function<void(Products&)> run;
};

struct Step {
    std::string name;
    // Raise this when a change to the step's code changes what it makes.
    int version = 1;
    // Runs on every bake, so it has to be quick.
    std::function<std::vector<Job>(const Sources&)> plan;
};

}  // namespace Baker
