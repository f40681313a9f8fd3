/*
 * Turns a journey file into one flat list of lines, each with the place it was written at.
 * Includes and tours are read recursively into the same list, and repeats are written out as
 * copies, so whoever runs the list sees no nesting. Blank lines and comments are dropped, but
 * still count in the line numbers.
 */
#include "Driver/Script.h"

#include <iostream>
#include <set>

#include "Runtime/Files.h"
#include "Runtime/Strings.h"

namespace Driver {
namespace {

using namespace Runtime;

// A file that includes itself would never end, so the depth is bounded.
constexpr int deepestInclude = 16;

struct Repeat {
    std::size_t firstLine;
    int count;
};

std::filesystem::path FindInclude(const std::filesystem::path& from, const std::string& name) {
    const std::string file = name.ends_with(".journey") ? name : name + ".journey";
    const std::filesystem::path beside = from.parent_path() / file;
    return std::filesystem::exists(beside) ? beside : ProgramRoot() / "journeys" / file;
}

// The body is copied out first, because a vector cannot insert a range of its own elements. A
// count of 3 leaves three copies in all, and 0 removes the body.
void WriteOut(const Repeat& repeat, std::vector<Line>& lines) {
    const std::vector<Line> body(lines.begin() + static_cast<std::ptrdiff_t>(repeat.firstLine), lines.end());
    lines.resize(repeat.firstLine);
    for (int i = 0; i < repeat.count; ++i) lines.insert(lines.end(), body.begin(), body.end());
}

void Read(const std::filesystem::path& file, int depth, std::vector<Line>& lines);

void ReadTours(const std::filesystem::path& folder, const std::string& place, int depth, std::vector<Line>& lines) {
    // A directory is listed in no fixed order; the set sorts the paths, so the tours run in the
    // same order everywhere.
    const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(folder), {});
    for (const std::filesystem::path& file : files) {
        if (file.extension() != ".journey") continue;
        lines.push_back({place, "afresh " + file.stem().string()});
        Read(file, depth, lines);
    }
    // A last `afresh` without a name closes the final tour, so the lines after it do not belong to
    // that tour.
    lines.push_back({place, "afresh"});
}

void Read(const std::filesystem::path& file, int depth, std::vector<Line>& lines) {
    if (depth > deepestInclude) throw Error(file.string() + " includes itself.");
    const std::string source = file == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : ReadFile(file);
    std::vector<Repeat> repeats;
    int number = 0;
    for (const std::string& written : Split(source, "\n")) {
        const Line line{file.filename().string() + ":" + std::to_string(++number), Trim(written)};
        // Without a space, find gives npos, which min turns into the length, so the rest is empty.
        const std::string rest = Trim(line.text.substr(std::min(line.text.find(' '), line.text.size())));
        if (line.text.starts_with("include ")) {
            Read(FindInclude(file, rest), depth + 1, lines);
        } else if (line.text.starts_with("tours ")) {
            ReadTours(file.parent_path() / rest, line.place, depth + 1, lines);
        } else if (line.text.starts_with("repeat ") && TryParseInt(rest)) {
            // Keeps an index, as the list may move while it grows.
            repeats.push_back({lines.size(), ParseInt(rest)});
        } else if (line.text == "end" && !repeats.empty()) {
            // The innermost repeat ends first, so an outer one copies lines already written out.
            // An `end` with no open repeat goes on as an ordinary line.
            WriteOut(repeats.back(), lines);
            repeats.pop_back();
        } else if (!line.text.empty() && !line.text.starts_with('#')) {
            lines.push_back(line);
        }
    }
    // Repeats are kept per file, so one cannot be closed in an included file.
    if (!repeats.empty()) throw Error(file.string() + " has a repeat without an end.");
}

}  // namespace

std::vector<Line> ReadScript(const std::filesystem::path& file) {
    std::vector<Line> lines;
    Read(file, 0, lines);
    return lines;
}

}  // namespace Driver
