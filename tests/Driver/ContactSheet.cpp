/*
 * Shrinks a journey's screenshots into the cells of a grid and saves each grid as a PNG file.
 * WriteContactSheets cuts the list of shots into runs, WriteSheet lays one run out row by row in a
 * single zeroed RGB buffer, and DrawCell scales a shot straight into its place in that buffer. A
 * shot that cannot be read or a sheet that cannot be written ends the work with a FileError.
 */
#include "Driver/ContactSheet.h"

#include <algorithm>
#include <memory>
#include <span>

#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include "Runtime/Files.h"

namespace Driver {
namespace {

constexpr int cellWidth = 375, cellHeight = 667, gap = 6;
constexpr int mostColumns = 5, shotsOnASheet = 10;
constexpr int channels = 3;

void DrawCell(const std::string& shot, unsigned char* corner, int stride) {
    int width = 0, height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(shot.c_str(), &width, &height, nullptr, channels),
                                                           stbi_image_free);
    if (!pixels) throw Runtime::FileError("Cannot read " + shot);
    // The tighter side sets the scale and the shape is kept: 750x1334 fills the cell, while
    // 1280x720 becomes 375x210 and leaves the rest of the cell black.
    stbir_resize_uint8(pixels.get(), width, height, 0, corner, std::min(cellWidth, width * cellHeight / height),
                       std::min(cellHeight, height * cellWidth / width), stride, channels);
}

void WriteSheet(std::span<const std::string> shots, const std::string& file) {
    const int count = static_cast<int>(shots.size());
    // Gaps lie only between cells, so the last one is taken off: 7 shots give 5 columns and 2
    // rows, 1899x1340 pixels.
    const int width = std::min(count, mostColumns) * (cellWidth + gap) - gap;
    const int height = (count + mostColumns - 1) / mostColumns * (cellHeight + gap) - gap;
    std::vector<unsigned char> sheet(static_cast<std::size_t>(width) * height * channels);
    for (int i = 0; i < count; ++i) {
        const int x = i % mostColumns * (cellWidth + gap), y = i / mostColumns * (cellHeight + gap);
        DrawCell(shots[i], &sheet[(static_cast<std::size_t>(y) * width + x) * channels], width * channels);
    }
    if (!stbi_write_png(file.c_str(), width, height, channels, sheet.data(), 0)) {
        throw Runtime::FileError("Cannot write " + file);
    }
}

}  // namespace

std::vector<std::string> WriteContactSheets(const std::vector<std::string>& shots,
                                            const std::filesystem::path& folder) {
    std::vector<std::string> sheets;
    if (shots.size() < 2) return sheets;
    std::filesystem::create_directories(folder);
    for (std::size_t first = 0; first < shots.size(); first += shotsOnASheet) {
        sheets.push_back(folder / ("sheet-" + std::to_string(sheets.size() + 1) + ".png"));
        // The last sheet takes what is left: 23 shots make sheets of 10, 10 and 3.
        WriteSheet(std::span(shots).subspan(first, std::min<std::size_t>(shotsOnASheet, shots.size() - first)),
                   sheets.back());
    }
    return sheets;
}

}  // namespace Driver
