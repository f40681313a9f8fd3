/*
 * Plans one job for each .courses file and bakes its courses into JSON files. Plan reads the texts
 * up front; a job later feeds the patterns to a Composer of its own and then composes its list, so
 * jobs share no state.
 */
#include "Baker/Courses/CourseStep.h"

#include <map>

#include "Baker/Core/BakeError.h"
#include "Baker/Courses/Composer.h"

namespace Baker {

namespace {

using Texts = std::map<std::string, std::string>;

void BakeCourses(const Texts& patterns, const std::string& list, Products& products) {
    Composer composer;
    for (const auto& file : patterns) Blaming(file.first, [&] { composer.AddPatterns(file.second); });
    for (const RoadObjectTable& course : composer.Compose(list)) {
        products.AddFile(Package::BuiltIn(), "Json/" + course.name + ".txt", course.CreateJson());
    }
}

std::vector<Job> Plan(const Sources& sources) {
    Texts patterns;
    for (const std::string& source : sources.List("courses", ".patterns")) patterns[source] = sources.Read(source);

    std::vector<Job> jobs;
    for (const std::string& source : sources.List("courses", ".courses")) {
        const std::string list = sources.Read(source);
        // Captured by value, because the job runs after these locals are gone.
        jobs.push_back({source, {list}, [=](Products& products) { BakeCourses(patterns, list, products); }});
        // A course may use a pattern from any file, so the text of each one counts as an input.
        for (const auto& file : patterns) jobs.back().inputs.push_back(file.second);
    }
    return jobs;
}

}  // namespace

Step CourseStep() {
    return {.name = "courses", .version = 4, .plan = Plan};
}

}  // namespace Baker
