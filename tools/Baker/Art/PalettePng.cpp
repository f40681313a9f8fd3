/*
 * Writes a picture as an indexed PNG, chunk by chunk. The distinct colours are ranked by how often
 * they occur, a palette is chosen from them, and each pixel becomes the index of the nearest
 * palette entry. The same list of colours serves for the choice and for the mapping, so each pixel
 * finds an index. Colours stay premultiplied all the way until the palette is written.
 */
#include "Baker/Art/PalettePng.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace Baker {

namespace {

using Colour = Picture::Pixel;
using Palette = std::vector<Colour>;

constexpr size_t paletteSize = 256;
constexpr int alphaShift = 24;

int Channel(Colour colour, int shift) {
    return colour >> shift & 0xFF;
}

// Alpha counts like the other channels, and since the colours are premultiplied, nearly
// transparent ones are close together whatever their hue. The largest sum, 4 * 255 * 255 = 260100,
// fits an int.
int SquaredDistance(Colour a, Colour b) {
    int sum = 0;
    for (const int shift : {0, 8, 16, 24}) {
        const int difference = Channel(a, shift) - Channel(b, shift);
        sum += difference * difference;
    }
    return sum;
}

std::vector<Colour> ColoursByFrequency(const Picture& picture) {
    std::unordered_map<Colour, int> counts;
    for (const Colour pixel : picture.Pixels()) ++counts[pixel];
    std::vector<std::pair<int, Colour>> ranked;
    ranked.reserve(counts.size());
    for (const auto& [colour, count] : counts) ranked.emplace_back(count, colour);
    // Equal counts are ordered by colour value, so the result does not depend on the order of the
    // hash map.
    std::ranges::sort(ranked, std::greater());
    std::vector<Colour> colours;
    colours.reserve(ranked.size());
    for (const auto& [count, colour] : ranked) colours.push_back(colour);
    return colours;
}

// The commonest colours, which are the fills, come first and stay exact. Each later one is taken only if no earlier one
// is near, and "near" widens until the palette is small enough.
Palette ChoosePalette(const std::vector<Colour>& colours) {
    // The limit runs 32, 48, 72, 108 and so on. Two colours that differ by 5 in one channel (25)
    // merge at once; a difference of 6 (36) survives until 48. The loop ends at the latest when
    // the limit exceeds the largest distance, as then a single colour is left.
    for (int near = 32;; near += near / 2) {
        Palette palette;
        for (const Colour colour : colours) {
            const auto isNear = [&](Colour taken) { return SquaredDistance(taken, colour) < near; };
            if (std::ranges::none_of(palette, isNear)) palette.push_back(colour);
            // One entry too many is enough to know that this attempt has failed.
            if (palette.size() > paletteSize) break;
        }
        if (palette.size() <= paletteSize) return palette;
    }
}

std::string Rows(const Picture& picture, const std::vector<Colour>& colours, const Palette& palette) {
    std::unordered_map<Colour, char> indexOf;
    for (const Colour colour : colours) {
        const auto distance = [&](Colour entry) { return SquaredDistance(entry, colour); };
        // The search runs once per distinct colour, not per pixel. On a tie the earlier, commoner
        // entry wins. Indices above 127 may turn negative as char, but the byte written is the
        // same.
        indexOf[colour] = static_cast<char>(std::ranges::min_element(palette, {}, distance) - palette.begin());
    }
    std::string rows;
    const size_t width = picture.Width();
    for (auto rest = picture.Pixels(); !rest.empty(); rest = rest.subspan(width)) {
        rows += '\0';  // The row is not filtered.
        for (const Colour pixel : rest.first(width)) rows += indexOf[pixel];
    }
    return rows;
}

std::string Deflate(const std::string& bytes) {
    // compress needs room for the worst case and then sets size to the length really used.
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                 bytes.size()) != Z_OK) {
        throw std::runtime_error("the picture cannot be compressed");
    }
    packed.resize(size);
    return packed;
}

std::string BigEndian(uint32_t number) {
    return {static_cast<char>(number >> 24), static_cast<char>(number >> 16), static_cast<char>(number >> 8),
            static_cast<char>(number)};
}

// The length counts the data alone, while the checksum covers the type as well.
std::string Chunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    return BigEndian(data.size()) + body +
           BigEndian(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

std::string PaletteChunks(const Palette& palette) {
    std::string colours;
    std::string alphas;
    for (const Colour colour : palette) {
        const int alpha = Channel(colour, alphaShift);
        // PNG wants colours that are not premultiplied, so the alpha is divided out: red 64 at
        // alpha 128 becomes 64 * 255 / 128 = 127. An alpha of 0 would divide by zero and gives
        // black instead.
        for (const int shift : {16, 8, 0})
            colours += static_cast<char>(alpha ? Channel(colour, shift) * 255 / alpha : 0);
        alphas += static_cast<char>(alpha);
    }
    return Chunk("PLTE", colours) + Chunk("tRNS", alphas);
}

}  // namespace

std::string ToPalettePng(const Picture& picture) {
    const std::vector<Colour> colours = ColoursByFrequency(picture);
    const Palette palette = ChoosePalette(colours);
    // Bit depth 8 and colour type 3, which is indexed, then the standard compression and filter
    // methods and no interlacing.
    const std::string eightBitIndexed{8, 3, 0, 0, 0};
    return "\x89PNG\r\n\x1A\n" +
           Chunk("IHDR", BigEndian(picture.Width()) + BigEndian(picture.Height()) + eightBitIndexed) +
           PaletteChunks(palette) + Chunk("IDAT", Deflate(Rows(picture, colours, palette))) + Chunk("IEND", "");
}

}  // namespace Baker
