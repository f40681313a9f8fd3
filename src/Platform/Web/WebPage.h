#pragma once

// An HTML page, laid out for one width, as what there is to draw and to tap. Positions count from its top left corner,
// y upward. No script runs and nothing is fetched: a picture is shown only if its address is "app:" and the name of
// one of the program's own.

#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Text/Fonts.h"

namespace Platform {

struct WebPage {
    struct Box {
        Engine::Rect rect;
        Engine::Color color;
        float radius = 0;
        Engine::Sprite picture;
    };

    // A part of a line, in one font and colour.
    struct Phrase {
        std::string text;
        Engine::Rect rect;
        Engine::Color color;
        float fontSize = 0;
        Engine::FontWeight weight{};
    };

    struct Link {
        // As the page has it, so perhaps relative.
        std::string address;
        Engine::Rect rect;
    };

    static WebPage LayOut(const std::string& html, float width);

    // From back to front, and all behind the text.
    std::vector<Box> boxes;
    std::vector<Phrase> phrases;
    std::vector<Link> links;
    float height = 0;
};

}  // namespace Platform
