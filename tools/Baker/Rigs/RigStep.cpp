/*
 * Plans and runs the baking of rigged characters. For each character the plan puts its id into the
 * family's outputs.xml, parses the result and makes a job of each package element meant for that
 * character; nothing is drawn until a job runs. The job's PackageBaker takes the stills first and
 * then fills in the layouts, all through one Studio, so flip-books of the same package can share
 * sprites. Models and framings are looked up by name among the siblings of the package element.
 */
#include "Baker/Rigs/RigStep.h"

#include <fmt/format.h>

#include "Baker/Core/BakeError.h"
#include "Baker/Core/Xml.h"
#include "Baker/Rigs/Family.h"
#include "Baker/Rigs/Studio.h"

namespace Baker {

namespace {

std::string WithId(std::string text, const std::string& id) {
    constexpr std::string_view placeholder = "{id}";
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at))
        text.replace(at, placeholder.size(), id);
    return text;
}

pugi::xml_node Named(pugi::xml_node outputs, const char* tag, const std::string& name) {
    const pugi::xml_node found = outputs.find_child_by_attribute(tag, "name", name.c_str());
    if (!found) throw std::invalid_argument(fmt::format("there is no {} named \"{}\"", tag, name));
    return found;
}

// Fills one <package> of outputs.xml for one character.
class PackageBaker {
public:
    // package_ has to be declared before studio_: members are initialised in the order of their
    // declaration, and the studio is built from package_. The studio keeps references to the rig
    // and the motions, so the family must outlive this object.
    PackageBaker(const Family& family, const Character& character, pugi::xml_node order, Products& products)
        : order_(order),
          package_(order.attribute("bundle") ? Package::Bundle(order.attribute("bundle").value()) : Package::BuiltIn()),
          products_(products),
          studio_(character.rig, family.motions, package_, products) {}

    void Bake() {
        for (const pugi::xml_node sprite : order_.children("sprite")) {
            studio_.Still(Prefix() + sprite.attribute("name").value(), sprite.attribute("pose").value(),
                          FramingOf(sprite));
        }
        for (const pugi::xml_node layout : order_.children("layout")) BakeLayout(layout);
    }

private:
    void BakeLayout(pugi::xml_node layout) {
        pugi::xml_document model;
        // The model is filled in as a copy, since outputs.xml stays constant and several layouts
        // may name the same model.
        model.append_copy(Named(order_.parent(), "model", layout.attribute("model").value()).first_child());
        for (pugi::xml_node element : ElementsOf(model)) {
            for (pugi::xml_attribute attribute : element.attributes()) {
                // "@walk" turns into the names of the sprites of the motion walk, one for each
                // frame, with spaces between. The attribute is a handle into `model`, so assigning
                // to it changes the copy.
                if (attribute.value()[0] == '@')
                    attribute = SpriteList(attribute.value() + 1, FramingOf(element)).c_str();
            }
        }
        // This needs a loop of its own: while sprites are being filled in, FramingOf still climbs
        // to the framing of outer elements.
        for (pugi::xml_node element : ElementsOf(model)) element.remove_attribute("framing");
        products_.AddLayout(package_, layout.attribute("name").value(), ToText(model, pugi::format_indent));
    }

    std::string SpriteList(const std::string& motion, const Framing& framing) {
        return fmt::format("{}", fmt::join(studio_.FlipBook(Prefix(), motion, framing), " "));
    }

    // The one named by the element itself or by the nearest element round it.
    Framing FramingOf(pugi::xml_node element) const {
        while (element && !element.attribute("framing")) element = element.parent();
        return Framing::Read(Named(order_.parent(), "framing", element.attribute("framing").value()));
    }

    std::string Prefix() const { return order_.attribute("prefix").value(); }

    pugi::xml_node order_;
    Package package_;
    Products& products_;
    Studio studio_;
};

void PlanCharacter(const std::shared_ptr<const Family>& family, const std::string& id, const Sources& sources,
                   std::vector<Job>& jobs) {
    const Character& character = family->characters.at(id);
    const std::string path = family->folder + "/outputs.xml";
    // The id goes in before parsing, so {id} may stand anywhere in the file. That is why each
    // character gets a parsed document of its own.
    const std::string text = WithId(sources.Read(path), id);
    const auto outputs = std::make_shared<const pugi::xml_document>(ParseXml(path, text));
    for (const pugi::xml_node order : outputs->document_element().children("package")) {
        // Without the attribute the default is the id itself, so the package is made for every
        // character.
        if (order.attribute("only").as_string(id.c_str()) != id) continue;
        Job job{character.source, character.inputs};
        // The order names models and framings that stand elsewhere in the file, so its own text
        // would not show a change to them; the whole text does.
        job.inputs.insert(job.inputs.end(), {text, ToText(order)});
        // `order` points into `outputs`, which the job therefore keeps.
        job.run = [family, id, outputs, order](Products& products) {
            // The captured family keeps alive the rig and the motions that the baker refers to.
            PackageBaker(*family, family->characters.at(id), order, products).Bake();
        };
        jobs.push_back(std::move(job));
    }
}

std::vector<Job> Plan(const Sources& sources) {
    std::vector<Job> jobs;
    for (const std::string& name : Family::Names(sources)) {
        const auto family = std::make_shared<const Family>(sources, name);
        for (const auto& [id, character] : family->characters) PlanCharacter(family, id, sources, jobs);
    }
    return jobs;
}

}  // namespace

Step RigStep() {
    return {.name = "rigs", .version = 1, .plan = Plan};
}

}  // namespace Baker
