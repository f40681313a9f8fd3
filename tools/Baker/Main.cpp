// pirorun-bake: turns the sources in assets/ into the packages that the game and the local server read.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "Baker/Art/ContactSheet.h"
#include "Baker/Core/Bake.h"
#include "Baker/Core/Files.h"
#include "Baker/Steps.h"

namespace {

namespace fs = std::filesystem;

// Prints the errors to stderr and returns false if there were any. Otherwise it reports how many
// jobs ran, and stays silent when nothing had to be baked.
bool BakeAndReport(const fs::path& sources, const fs::path& output) {
    const Baker::BakeReport report = Baker::Bake(Baker::AllSteps(), Baker::Sources(sources), output);
    for (const std::string& error : report.errors) fmt::print(stderr, "error: {}\n", error);
    if (!report.errors.empty()) return false;
    if (report.jobsRun > 0) fmt::print("Baked {} of {} assets.\n", report.jobsRun, report.jobs);
    return true;
}

}  // namespace

// The try covers the whole body, so an exception from finding the folders, baking or drawing ends
// as a message and exit code 1.
int main(int argc, char** argv) try {
    // Linux gives the running program's path here, so the defaults do not depend on the working
    // folder. For /w/build/x/bin/pirorun-bake the build folder is /w/build/x, and the sources are
    // /w/assets.
    const fs::path buildFolder = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    std::string sources = (buildFolder / "../../assets").lexically_normal();
    std::string output = buildFolder / "assets";
    std::string sheetFile;
    Baker::ContactSheet sheet;

    CLI::App app("Bakes the game's assets. Only what has changed is baked again.");
    // Must come before the options, since it applies to those added later: their help then shows
    // the default values.
    app.option_defaults()->always_capture_default();
    app.add_option("--sources", sources, "The folder of sources")->check(CLI::ExistingDirectory);
    app.add_option("--output", output, "The folder to bake into");
    auto* sheetOption = app.add_option("--sheet", sheetFile, "After baking, draw a contact sheet into this PNG file");
    app.add_option("--cell", sheet.cell, "The size of a cell of the sheet")->check(CLI::PositiveNumber);
    app.add_option("--columns", sheet.columns, "The number of cells in a row")->check(CLI::PositiveNumber);
    app.add_option("patterns", sheet.patterns, "Sprites for the sheet, such as 'ui/*' or 'otomo*_game:icon'")
        ->needs(sheetOption);
    CLI11_PARSE(app, argc, argv);

    // The sheet is drawn from the output folder, so it has to wait for a bake without errors.
    if (!BakeAndReport(sources, output)) return 1;
    if (!sheetFile.empty()) Baker::WriteFile(sheetFile, sheet.Draw(output));
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
