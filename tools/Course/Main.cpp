// pirorun-course: exports a course that has been laid out in an authoring file, or counts its objects.

#include <CLI/CLI.hpp>

#include "Course/RoadCreateController.h"
#include "Runtime/Files.h"

// Reads the arguments, loads the whole course, then writes one file and prints its path. The check
// lets only the two commands through, so testing for one of them settles the choice. Bad arguments
// and --help return from within CLI11_PARSE; a standard exception from reading or writing ends as
// a message on stderr and exit code 1.
int main(int argc, char** argv) try {
    std::string command;
    std::string file;
    std::string folder = ".";

    CLI::App app("Exports a course from an authoring file.");
    app.add_option("command", command, "CreateJson writes the course file, CountObjectToText a count of each kind")
        ->required()
        ->check(CLI::IsMember({"CreateJson", "CountObjectToText"}));
    app.add_option("file", file, "The authoring file")->required();
    app.add_option("--output", folder, "The folder to write into")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    const Course::RoadCreateController course(Runtime::ReadFile(file));
    const auto written = command == "CreateJson" ? course.CreateJson(folder) : course.CountObjectToText(folder);
    fmt::print("Wrote {}\n", written.string());
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
