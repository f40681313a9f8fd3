/*
 * Reads rows of signs into pieces and works out where things lie. AddRow passes the three cells to
 * AddCell, which appends to pieces_ at nextZ_, and then moves nextZ_ on by one row. Length and
 * HeightOf work from the pieces gathered so far, so the rows must be complete before they are
 * asked. HeightOf puts a pickup on the path of a runner, with Lift telling how far another piece
 * in the lane raises him.
 */
#include "Baker/Courses/Pattern.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace Baker {

namespace {

using enum RoadObjectType;

constexpr float rowLength = 1.5F;
constexpr float roomAfterDash = 40;
constexpr float tallBox = 2;
constexpr float lowBox = 0.8F;
// The height of one storey: a cloud of size 3 is stood on at 1.2 m.
constexpr float cloudStep = 0.4F;

bool IsOneOf(char sign, std::string_view signs) {
    return signs.find(sign) != std::string_view::npos;
}

// The signs that a digit follows.
constexpr std::string_view boxSigns = "CcBb";
constexpr std::string_view cloudSigns = "~=";

// How high the runner's feet are, that far past the peak of a jump at a middling speed.
float JumpHeight(float past) {
    constexpr float peak = 1.1F;
    constexpr float reach = 5.2F;
    return peak * (1 - past * past / (reach * reach));
}

// The same, that far past a spring.
float SpringHeight(float past) {
    constexpr float ceiling = 4;
    constexpr float rising = 0.7F;
    const float t = past / 10;
    return t < rising ? t * (8.5F - 4 * t) : ceiling - (t - rising) * (1 + 4 * (t - rising));
}

// How far `under` lifts a runner who is `past` its front.
float Lift(const Piece& under, float past) {
    if (under.sign == 'H') return JumpHeight(past);
    if (under.sign == '^') return SpringHeight(past);
    // A low box is jumped onto, with the peak at its front edge, so pickups before it rise in an
    // arc. A tall box lifts nothing before its front.
    if (past < 0) return IsOneOf(under.sign, "cb") ? JumpHeight(past) : 0;
    return past < under.Length() ? under.Top() : 0;
}

}  // namespace

bool Piece::IsCoin() const {
    return IsOneOf(sign, "osgr");
}

bool Piece::IsPickup() const {
    return IsCoin() || IsOneOf(sign, "MR?T*");
}

bool Piece::IsFatal() const {
    return IsOneOf(sign, "HGX") || IsOneOf(sign, boxSigns);
}

float Piece::Length() const {
    if (IsOneOf(sign, boxSigns)) return 2 * static_cast<float>(size);
    // The size of a cloud is its storey and does not change its length, unlike that of a box,
    // which is 2 m for each step of size.
    if (IsOneOf(sign, cloudSigns)) return sign == '=' ? 10 : 5;
    return 0;
}

float Piece::Top() const {
    if (IsOneOf(sign, boxSigns)) return IsOneOf(sign, "cb") ? lowBox : tallBox;
    return IsOneOf(sign, cloudSigns) ? cloudStep * static_cast<float>(size) : 0;
}

RoadObjectType Piece::Type(int look) const {
    // A look that is listed twice comes up twice as often. `look` must not be negative, as the
    // modulo is unsigned.
    const auto oneOf = [look](std::vector<RoadObjectType> looks) { return looks[look % looks.size()]; };
    switch (sign) {
        case 'o': return NormalMunchal;
        case 's':
        case Pattern::prizeSign: return SilverMunchel;
        case 'g': return GoldMuncheli;
        case 'r': return RainbowMunchel;
        case 'M': return MagnetItem;
        case 'R': return RocketItem;
        case '?': return BoosterRandom;
        case 'T': return TreasureEvent;
        case '>': return dashplate;
        case '^': return spring;
        case 'H': return oneOf({road_closed_sign01, road_closed_sign02, road_closed_sign01, color_cone_bar});
        case 'G': return oneOf({standing_signboard, road_closed_sign03, standing_signboard, ladder});
        case 'X': return oneOf({carrot01, bellpepper_g01, carrot01, bellpepper_g02});
        case 'C':
        case 'c': return BoxType(covered_object03_1, size, sign == 'c');
        case 'B':
        case 'b': return BoxType(grobbin_block_1, size, sign == 'b');
        case '~':
        case '=': return Zd::Scenes::Main::CloudType(size, sign == '=');
        default: throw std::runtime_error(std::string("'") + sign + "' is no sign");
    }
}

void Pattern::AddRow(const std::vector<std::string>& words) {
    // At least one digit must follow the 'x', so that std::stoi has something to read. "x3" lays
    // the row at 0, 1.5 and 3 m and leaves nextZ_ at 4.5; "x0" lays nothing.
    const bool repeats = words.size() == 4 && words[3].size() > 1 && words[3][0] == 'x' &&
                         words[3].find_first_not_of("0123456789", 1) == std::string::npos;
    if (words.size() != 3 && !repeats) throw std::runtime_error("a row has three cells, and then perhaps xN");
    for (int rows = repeats ? std::stoi(words[3].substr(1)) : 1; rows > 0; --rows) {
        for (int lane = -1; lane <= 1; ++lane) AddCell(words[lane + 1], lane);
        nextZ_ += rowLength;
    }
}

// Boxes and clouds of one cell are laid end to end.
void Pattern::AddCell(const std::string& cell, int lane) {
    if (cell == ".") return;
    float end = nextZ_;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        Piece piece{.sign = cell[i], .lane = lane, .z = nextZ_};
        if (IsOneOf(piece.sign, boxSigns) || IsOneOf(piece.sign, cloudSigns)) {
            // If the sign is the last character, cell[cell.size()] is the terminating zero, which
            // gives -48 and is refused by the check below.
            piece.size = cell[++i] - '0';
            const int largest = piece.sign == 'C' ? 5 : IsOneOf(piece.sign, cloudSigns) ? 7 : 9;
            if (piece.size < 1 || piece.size > largest || (piece.sign == 'c' && piece.size != 2)) {
                throw std::runtime_error("\"" + cell + "\" needs a size that there is");
            }
            // Takes the old end as this piece's start and moves the end on: "C3C2" at 0 puts the
            // first box at 0 and the second at 6, with the end at 10. Other signs in the cell stay
            // at the row's own z.
            piece.z = std::exchange(end, end + piece.Length());
        }
        // Called just for its exception, so that an unknown sign is reported while its row is
        // read.
        piece.Type(0);
        pieces_.push_back(piece);
    }
}

float Pattern::Length() const {
    float length = 0;
    for (const Piece& piece : pieces_) {
        // Measured from the pieces, so blank rows at the end add nothing. A dash at 3 m makes the
        // pattern at least 43 m long.
        length = std::max(length, piece.z + (piece.sign == '>' ? roomAfterDash : piece.Length()));
    }
    return length;
}

float Pattern::HeightOf(const Piece& piece) const {
    if (!piece.IsPickup()) return 0;
    float height = piece.IsCoin() || piece.sign == prizeSign ? 0.5F : 0.75F;
    float lift = 0;
    for (const Piece& other : pieces_) {
        if (other.lane != piece.lane) continue;
        // The highest lift wins; lifts are not added up. The piece meets itself here too, which is
        // harmless because a pickup has no length or top.
        lift = std::max(lift, Lift(other, piece.z - other.z));
        // Within one row of a gate, before or behind, the base height drops to 0.3 m; a lift still
        // counts on top of it.
        if (other.sign == 'G' && std::abs(piece.z - other.z) <= rowLength) height = 0.3F;
    }
    return height + lift;
}

}  // namespace Baker
