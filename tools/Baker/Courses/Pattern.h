// A hand-made stretch of road, drawn as text: a row for every 1.5 m and a cell for each lane. docs/courses.md has the
// signs.
#pragma once

#include <string>
#include <vector>

#include "Scenes/Main/Road/Format/RoadObjectType.h"

namespace Baker {

using Zd::Scenes::Main::RoadObjectType;

struct Piece {
    // The sign that it was drawn with.
    char sign = 0;
    // For a box, its size; for a cloud, its storey.
    int size = 0;
    // -1, 0 or 1.
    int lane = 0;
    float z = 0;

    bool IsCoin() const;
    bool IsPickup() const;
    // Whether running into it ends the run.
    bool IsFatal() const;
    float Length() const;
    // How high a runner on it stands; 0 if it cannot be stood on.
    float Top() const;
    // Hurdles, gates and standing sweets have several looks, which `look` chooses from.
    RoadObjectType Type(int look) const;
};

class Pattern {
public:
    static constexpr char prizeSign = '*';

    // Three cells, and then perhaps "xN" for N such rows. Throws std::runtime_error.
    void AddRow(const std::vector<std::string>& words);

    const std::vector<Piece>& Pieces() const { return pieces_; }
    // With the room that a dash needs.
    float Length() const;
    // A pickup lies where the runner will be: in the arc of a jump, on top of a box, low under a gate.
    float HeightOf(const Piece& piece) const;

private:
    void AddCell(const std::string& cell, int lane);

    std::vector<Piece> pieces_;
    float nextZ_ = 0;
};

}  // namespace Baker
