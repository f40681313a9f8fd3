/*
 * Plans one job for each sprite symbol in the SVG sheets under art and bundles. A Planner holds
 * what the sheets have in common: the style, the shared definitions and the cast. Planning already
 * cuts each symbol out as a self-contained SVG text; the job carries that text as its input and
 * draws it to PNG only when it is run.
 */
#include "Baker/Art/SheetStep.h"

#include <cmath>

#include "Baker/Art/Picture.h"
#include "Baker/Art/Sheet.h"
#include "Baker/Core/BakeError.h"
#include "Baker/Core/Xml.h"
#include "Baker/Rigs/Cast.h"

namespace Baker {

namespace {

constexpr auto stylePath = "art/style.css";
constexpr auto sharedPath = "art/shared.svg";

std::array<double, 4> FourNumbers(pugi::xml_node symbol, const std::string& attribute) {
    const std::vector<double> numbers = ParseNumbers(symbol.attribute(attribute.c_str()).value());
    if (numbers.size() != 4) throw std::runtime_error(attribute + " needs four numbers");
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

// The size stays in view box units, while pixels are scaled and rounded: 33 x 10 with a data-scale
// of 1.5 gives 50 x 15. A side that rounds to 0 is refused. Without data-scale the scale is 1.
SpriteInfo InfoOf(pugi::xml_node symbol) {
    const auto [left, top, width, height] = FourNumbers(symbol, "viewBox");
    const double scale = symbol.attribute("data-scale").as_double(1);
    const auto toPixels = [scale](double units) { return static_cast<int>(std::lround(units * scale)); };
    SpriteInfo info{.size = {width, height},
                    .pixels = {toPixels(width), toPixels(height)},
                    .repeat = symbol.attribute("data-repeat").as_bool()};
    if (info.pixels[0] < 1 || info.pixels[1] < 1) throw std::runtime_error("the picture has no size");
    if (symbol.attribute("data-border")) info.border = FourNumbers(symbol, "data-border");
    return info;
}

class Planner {
public:
    explicit Planner(const Sources& sources)
        : sources_(sources), style_(sources.Read(stylePath)), shared_(sources, sharedPath), cast_(sources) {}

    // The sheet and its nodes are gone when this returns, so a job may keep only copies of what it
    // needs.
    void AddSheet(const std::string& path, std::vector<Job>& jobs) {
        const Sheet sheet(sources_, path);
        for (const pugi::xml_node symbol : sheet.Sprites()) {
            const std::string source = path + "#" + symbol.attribute("id").value();
            // InfoOf and CutOut throw errors that do not say which symbol they concern, so the
            // source is passed along here.
            jobs.push_back(Blaming(source, [&] { return SpriteJob(source, sheet, symbol); }));
        }
    }

private:
    Job SpriteJob(const std::string& source, const Sheet& sheet, pugi::xml_node symbol) {
        const bool isBuiltIn = source.starts_with("art/");
        const Package package =
            isBuiltIn ? Package::BuiltIn() : Package::Bundle(symbol.attribute("data-bundle").value());
        // A built-in sprite is named by folder and id, without its file:
        // "art/ui/widgets.svg#panel" becomes "ui/panel". Ids must therefore differ between the
        // sheets of one folder. A bundle's sprite goes by its id alone.
        const std::string name = (isBuiltIn ? FolderOf(source) : "") + symbol.attribute("id").value();
        const SpriteInfo info = InfoOf(symbol);
        const std::string svg = sheet.CutOut(symbol, style_, [this](const std::string& id) { return FindCommon(id); });
        // Captured by value, because the job runs after the planner and the sheet are gone.
        return {source, {svg}, [=](Products& products) {
                    products.AddSprite(package, name, Picture::FromSvg(svg, info.pixels[0], info.pixels[1]).ToPng(),
                                       info);
                }};
    }

    // "ui/" for "art/ui/widgets.svg#panel".
    static std::string FolderOf(const std::string& source) {
        // In "art/ui/widgets.svg#panel" start is 4 and the last slash before the # is at 6, which
        // leaves 6 + 1 - 4 = 3 characters. A sheet directly in art gives an empty folder.
        // Searching back from the # ignores slashes within the id.
        const size_t start = source.find('/') + 1;
        return source.substr(start, source.rfind('/', source.find('#')) + 1 - start);
    }

    // The id goes to the cast with its "rig:" prefix still on. An empty node from either place
    // makes CutOut throw.
    pugi::xml_node FindCommon(const std::string& id) {
        return id.starts_with("rig:") ? cast_.Find(id) : shared_.Find(id);
    }

    const Sources& sources_;
    std::string style_;
    Sheet shared_;
    Cast cast_;
};

std::vector<Job> Plan(const Sources& sources) {
    Planner planner(sources);
    std::vector<Job> jobs;
    for (const char* folder : {"art", "bundles"}) {
        for (const std::string& path : sources.List(folder, ".svg")) {
            // The shared sheet only lends its definitions to others, so its symbols become no
            // sprites.
            if (path != sharedPath) planner.AddSheet(path, jobs);
        }
    }
    return jobs;
}

}  // namespace

Step SheetStep() {
    return {.name = "sheets", .version = 1, .plan = Plan};
}

}  // namespace Baker
