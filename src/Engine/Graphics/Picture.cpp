/*
 * Converts between encoded picture files and pixels in memory by means of the stb libraries.
 */
#include "Engine/Graphics/Picture.h"

#include <cstring>
#include <memory>

#include <stb_image.h>
#include <stb_image_write.h>

#include "Runtime/Errors.h"

namespace Engine {

Picture Picture::Decode(std::string_view file) {
    glm::ivec2 size(0);
    // Asks for four channels whatever the file holds, so that the result can be copied straight
    // into Pixels. The pointer frees the buffer even if creating the picture throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), static_cast<int>(file.size()), &size.x,
                              &size.y, nullptr, sizeof(Pixel)),
        stbi_image_free);
    if (!decoded) throw Runtime::FormatError("The picture cannot be decoded.");
    Picture picture(size);
    std::memcpy(picture.pixels.data(), decoded.get(), picture.pixels.size() * sizeof(Pixel));
    return picture;
}

std::string Picture::EncodePng() const {
    std::string file;
    const auto append = [](void* target, void* bytes, int count) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), count);
    };
    // The library hands over the file in pieces, which append collects. A stride of 0 means that
    // the rows are tightly packed.
    stbi_write_png_to_func(append, &file, size.x, size.y, sizeof(Pixel), pixels.data(), 0);
    return file;
}

}  // namespace Engine
