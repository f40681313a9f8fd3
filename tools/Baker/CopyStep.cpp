/*
 * Plans one job for each file that ships unchanged, and picks its package and path from the folder
 * it lies in. Planning reads the bytes and makes them the job's only input, so an unchanged file
 * is not handled again. The job adds those same bytes to its products.
 */
#include "Baker/CopyStep.h"

#include "Baker/Core/BakeError.h"
#include "Baker/Core/Xml.h"

namespace Baker {

namespace {

// "layouts/Gacha/Top.xml" has the top folder "layouts", the subfolder "Gacha" and the rest "Top.xml".
struct NestedPath {
    explicit NestedPath(const std::string& path) {
        // For "layouts/Gacha/Top.xml", start is 8 and end is 13. "layouts/Top.xml" has no second
        // slash and is refused.
        const size_t start = path.find('/') + 1;
        const size_t end = path.find('/', start);
        if (end == std::string::npos) throw BakeError(path, "belongs in a subfolder");
        subfolder = path.substr(start, end - start);
        rest = path.substr(end + 1);
    }

    std::string subfolder;
    std::string rest;
};

std::vector<Job> Plan(const Sources& sources) {
    std::vector<Job> jobs;
    const auto copy = [&](const std::string& source, const Package& package, const std::string& path) {
        const std::string bytes = sources.Read(source);
        jobs.push_back({source, {bytes}, [=](Products& products) {
                            // The parsed document is thrown away: this only makes malformed XML
                            // fail the bake.
                            if (source.ends_with(".xml")) ParseXml(source, bytes);
                            products.AddFile(package, path, bytes);
                        }});
    };
    for (const std::string& source : sources.List("layouts", ".xml")) {
        // The subfolder is dropped, so two layouts of one name in different subfolders clash when
        // they are published.
        copy(source, Package::BuiltIn(), "layouts/" + NestedPath(source).rest);
    }
    for (const std::string& source : sources.List("bundles", ".xml")) {
        const NestedPath path(source);
        // Package::Bundle complains without naming a file, so Blaming adds the source.
        copy(source, Blaming(source, [&] { return Package::Bundle(path.subfolder); }), "layouts/" + path.rest);
    }
    for (const std::string& source : sources.List("resources")) {
        copy(source, Package::BuiltIn(), source.substr(source.find('/') + 1));
    }
    for (const char* folder : {"catalogue", "web"}) {
        for (const std::string& source : sources.List(folder)) copy(source, Package::Loose(), source);
    }
    return jobs;
}

}  // namespace

Step CopyStep() {
    return {.name = "copy", .version = 1, .plan = Plan};
}

}  // namespace Baker
