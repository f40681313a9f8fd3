/*
 * Turns a text of patterns and a text of course lists into tables of road objects. Both go through
 * ReadSections, which splits them into named sections. AddPatterns must run before Compose,
 * because ReadUse looks the words of a course up in patterns_. ComposeOne picks the rules by the
 * course's name, works out the gap between patterns, lays them one behind the other and, for a
 * normal course, counts coins and treasure slots. Within puts the section's name in front of an
 * error.
 */
#include "Baker/Courses/Composer.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>

namespace Baker {

namespace {

constexpr float laneWidth = 1.5F;

// How the courses whose names begin with `prefix` are laid out.
struct Rules {
    std::string_view prefix;
    float from, to;
    // The least room between two patterns.
    float gap;
    // A normal course is spread over its length. The others are rarely seen to their end, and are packed to the front.
    bool normal;
    // Added to every height: the rider of the rocket sits high.
    float lift;
};

// The order of these does not matter, because no prefix here is the beginning of another.
constexpr Rules allRules[] = {
    {"Course", -128, 138, 14, true, 0},
    {"FireCourse", -150, 140, 3, false, 0},
    {"Rocket", -298, 290, 3, false, 0.35F},
};

// "NAME", mirrored if an apostrophe follows, and then perhaps "+SIGN" for its prize.
struct Use {
    // Points into the composer's map, whose elements do not move when others are added.
    const Pattern* pattern = nullptr;
    bool mirrored = false;
    // 0 if no prize was asked for; the pattern's '*' then stays, and is laid as SilverMunchel.
    char prize = 0;
};

struct Section {
    std::string name;
    std::vector<std::vector<std::string>> lines;
};

// The words of each line, under the "NAME:" that came last. Comments begin with '#'.
std::vector<Section> ReadSections(const std::string& text) {
    std::vector<Section> sections;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream stream(line.substr(0, line.find('#')));
        std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
        // Words after the name already form the section's first line: "A: o . ." opens A with the
        // row "o . .", while "A:" alone opens it without rows.
        if (!words.empty() && words[0].ends_with(':')) {
            sections.push_back({words[0].substr(0, words[0].size() - 1), {}});
            words.erase(words.begin());
        }
        if (words.empty()) continue;
        if (sections.empty()) throw std::runtime_error("\"" + line + "\" comes before any name");
        sections.back().lines.push_back(std::move(words));
    }
    return sections;
}

template <class Work>
void Within(const Section& section, Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        // Faults of other kinds, such as std::stoi's out_of_range for a huge xN, also leave as
        // std::runtime_error here.
        throw std::runtime_error(section.name + ": " + error.what());
    }
}

// The prize is cut off before the apostrophe is looked for, so their order is fixed: "jump'+M"
// gives the prize 'M' and then a mirrored "jump".
Use ReadUse(std::string word, const std::map<std::string, Pattern>& patterns) {
    Use use;
    if (word.size() > 2 && word[word.size() - 2] == '+') {
        use.prize = word.back();
        word.resize(word.size() - 2);
    }
    use.mirrored = word.ends_with('\'');
    if (use.mirrored) word.pop_back();
    if (!patterns.contains(word)) throw std::runtime_error("there is no pattern \"" + word + "\"");
    use.pattern = &patterns.at(word);
    // The prize takes the place of '*'. Without a '*' it would be lost, and with two it would be
    // laid twice.
    if (use.prize && std::ranges::count(use.pattern->Pieces(), Pattern::prizeSign, &Piece::sign) != 1) {
        throw std::runtime_error("\"" + word + "\" needs one place for a prize");
    }
    return use;
}

const Rules& RulesFor(const std::string& name) {
    for (const Rules& rules : allRules) {
        if (name.starts_with(rules.prefix)) return rules;
    }
    throw std::runtime_error("no kind of course has such a name");
}

float GapBetween(const std::vector<Use>& uses, const Rules& rules) {
    float room = rules.to - rules.from;
    for (const Use& use : uses) room -= use.pattern->Length();
    // There is one gap fewer than there are patterns; the max keeps the divisor at 1 for a single
    // pattern or none.
    const float widest = room / std::max(1.0F, static_cast<float>(uses.size()) - 1);
    if (widest < rules.gap) throw std::runtime_error(fmt::format("only {:.1f} m are left between patterns", widest));
    // Rounding down to half metres keeps the last pattern from ending beyond `to`. Four patterns
    // of 45 m on 266 m leave 86 m, so 28.67 m for each of three gaps, which becomes 28.5.
    return rules.normal ? std::floor(widest * 2) / 2 : rules.gap;
}

// Relies on the order of the enumerators: a type that lies between `first` and `last` is counted
// too, and both ends are included.
void CheckCount(const RoadObjectTable& course, const char* what, RoadObjectType first, RoadObjectType last, int least,
                int most) {
    const auto count =
        std::ranges::count_if(course.list, [&](const auto& o) { return o.type >= first && o.type <= last; });
    if (count >= least && count <= most) return;
    throw std::runtime_error(fmt::format("it has {} {}, not {} to {}", count, what, least, most));
}

void Lay(RoadObjectTable& course, const Use& use, const Rules& rules, float z, int look) {
    for (Piece piece : use.pattern->Pieces()) {
        // The swap comes first, so that the check, the height and the type below are those of the
        // prize: 'M' starts from 0.75 m where '*' starts from 0.5.
        if (piece.sign == Pattern::prizeSign && use.prize) piece.sign = use.prize;
        if (piece.IsFatal() && !rules.normal) throw std::runtime_error("only normal courses have obstacles");
        const float y = std::round((use.pattern->HeightOf(piece) + rules.lift) * 100) / 100;
        // The flipped lane is kept apart from the piece, because HeightOf compares piece.lane with
        // the pattern's unmirrored pieces.
        const int lane = use.mirrored ? -piece.lane : piece.lane;
        // Sweets differ from their neighbours, and a row of hurdles or gates is all of one look.
        const int ownLook = look + (piece.sign == 'X' ? lane + 1 : 0);
        course.Add(piece.Type(ownLook), static_cast<float>(lane) * laneWidth, y, z + piece.z);
    }
}

}  // namespace

void Composer::AddPatterns(const std::string& text) {
    for (const Section& section : ReadSections(text)) {
        Within(section, [&] {
            // patterns_ outlives the call, so this also finds a name that an earlier text has
            // used.
            if (patterns_.contains(section.name)) throw std::runtime_error("two patterns have this name");
            Pattern& pattern = patterns_[section.name];
            for (const auto& row : section.lines) pattern.AddRow(row);
        });
    }
}

std::vector<RoadObjectTable> Composer::Compose(const std::string& text) const {
    std::vector<RoadObjectTable> courses;
    for (const Section& section : ReadSections(text)) {
        std::vector<std::string> uses;
        for (const auto& line : section.lines) uses.insert(uses.end(), line.begin(), line.end());
        Within(section, [&] { courses.push_back(ComposeOne(section.name, uses)); });
    }
    return courses;
}

RoadObjectTable Composer::ComposeOne(const std::string& name, const std::vector<std::string>& words) const {
    using enum RoadObjectType;
    const Rules& rules = RulesFor(name);
    std::vector<Use> uses;
    uses.reserve(words.size());
    for (const std::string& word : words) uses.push_back(ReadUse(word, patterns_));

    RoadObjectTable course{.name = name, .list = {}};
    if (rules.normal) course.Add(FixedRoad300m, 0, 0, -150);
    const float gap = GapBetween(uses, rules);
    float z = rules.from;
    // The last character of the name seeds the looks, so the same name gives the same looks. A
    // name that matched a prefix is not empty. For '1' (49), sweets in the first pattern get 49,
    // 50 and 51 across the lanes, which Type takes modulo 4 as 1, 2 and 3.
    int look = static_cast<unsigned char>(name.back());
    for (const Use& use : uses) {
        Lay(course, use, rules, z, look++);
        z += use.pattern->Length() + gap;
    }
    if (rules.normal) {
        CheckCount(course, "coins", NormalMunchal, RainbowMunchel, 60, 100);
        CheckCount(course, "treasure slots", TreasureEvent, TreasureEvent, 2, 3);
    }
    return course;
}

}  // namespace Baker
