/*
 * Answers litehtml's questions about fonts, words and pictures while a page is laid out, then
 * takes its drawing calls and appends them to page_ as boxes and phrases. Measuring goes through
 * create_font, split_text and text_width, drawing through draw_background, draw_borders and
 * draw_text, and both use the same font handles. The order of the drawing calls matters, since
 * borders and text may alter the last box or phrase recorded.
 */
#include "Platform/Web/PageRecorder.h"

#include "Engine/Assets/Package.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Text/TextLayout.h"
#include "Runtime/Strings.h"

namespace Platform {

using namespace Engine;

namespace {

constexpr int boldWeight = 600;
constexpr int largestFont = 200;

int Rounded(float value) {
    return static_cast<int>(std::lround(value));
}

Color ToColor(litehtml::web_color color) {
    const auto channel = [](int value) { return static_cast<float>(value) / 255; };
    return {channel(color.red), channel(color.green), channel(color.blue), channel(color.alpha)};
}

// An address such as "app:bell" looks up "bell" among the built-in sprites. Any other address
// gives an empty sprite, which the callers treat as no picture.
Sprite PictureAt(std::string_view address) {
    constexpr std::string_view scheme = "app:";
    return address.starts_with(scheme) ? Resources::BuiltIn().FindSprite(address.substr(scheme.size())) : Sprite();
}

bool IsAmong(char32_t character, std::u32string_view characters) {
    return characters.find(character) != std::u32string_view::npos;
}

// Japanese may break anywhere, except before closing and small signs and after opening ones.
bool MayBreakBetween(char32_t before, char32_t after) {
    // Between two ASCII characters there is no break, so Latin words and numbers stay whole.
    // Blanks are dealt with before this is asked.
    if (before < 0x80 && after < 0x80) return false;
    return !IsAmong(before, U"（「『【※(") &&
           !IsAmong(after, U"、。！？）」』】…・ーぁぃぅぇぉっゃゅょァィゥェォッャュョ,.!?)%");
}

// Where blanks part the phrases, as in easy kana, a phrase is kept whole unless it is very long.
bool EndsPhrase(std::u32string_view word) {
    constexpr std::size_t longestPhrase = 12;
    return word.size() >= longestPhrase || IsAmong(word.back(), U"、。！？");
}

}  // namespace

// litehtml counts y downward and a WebPage upward, so the signs flip and top and bottom change
// places: top 10 and bottom 30 become max.y -10 and min.y -30.
Rect ToRect(const litehtml::position& position) {
    return {Vector2(position.left(), -position.bottom()), Vector2(position.right(), -position.top())};
}

PageRecorder::Handle PageRecorder::create_font(const char*, int size, int weight, litehtml::font_style, unsigned,
                                               litehtml::font_metrics* metrics) {
    // Sizes are held between 1 and 200. Even normal text is set in bold, and weights from 600 up
    // in extra bold.
    const Font font{static_cast<float>(std::clamp(size, 1, largestFont)),
                    weight >= boldWeight ? FontWeight::extraBold : FontWeight::bold};
    metrics->height = Rounded(font.size * TextLayout::lineHeight);
    metrics->ascent = Rounded(font.size * TextLayout::ascent);
    metrics->descent = metrics->height - metrics->ascent;
    metrics->x_height = Rounded(font.size * 0.7F);
    metrics->draw_spaces = true;
    fonts_.push_back(font);
    return fonts_.size();
}

int PageRecorder::text_width(const char* text, Handle font) {
    // Measured up to the caret, because a line's own width leaves its last blanks out.
    const TextLayout layout(text, FontOf(font).weight, {.fontSize = FontOf(font).size});
    return Rounded(layout.CaretRect(std::strlen(text)).min.x);
}

void PageRecorder::split_text(const char* text, const TextSink& onWord, const TextSink& onSpace) {
    // One blank anywhere switches the whole text to phrases, which then end only at blanks, after
    // one of the marks 、。！？ or once they are 12 characters long.
    const bool phrased = Runtime::Contains(text, " ");
    std::u32string word;
    const auto endWord = [&] {
        if (!word.empty()) onWord(Runtime::EncodeUtf8(std::exchange(word, {})).c_str());
    };
    for (const char32_t character : Runtime::DecodeUtf8(text)) {
        if (IsAmong(character, U" \t\n\r\f")) {
            endWord();
            onSpace(Runtime::EncodeUtf8(character).c_str());
            continue;
        }
        if (!word.empty() && MayBreakBetween(word.back(), character) && (!phrased || EndsPhrase(word))) endWord();
        word += character;
    }
    endWord();
}

void PageRecorder::draw_text(Handle, const char* text, Handle font, litehtml::web_color color,
                             const litehtml::position& position) {
    const WebPage::Phrase next{text, ToRect(position), ToColor(color), FontOf(font).size, FontOf(font).weight};
    if (!page_.phrases.empty()) {
        WebPage::Phrase& last = page_.phrases.back();
        // The last phrase's top right corner must be the next one's top left, so words that follow
        // each other on a line merge into one phrase, while a new line starts its own.
        const bool adjoins = last.rect.max == Vector2(next.rect.min.x, next.rect.max.y);
        if (adjoins && last.color == next.color && last.fontSize == next.fontSize && last.weight == next.weight) {
            last.text += next.text;
            last.rect.max = next.rect.max;
            return;
        }
    }
    page_.phrases.push_back(next);
}

void PageRecorder::get_image_size(const char* source, const char*, litehtml::size& size) {
    const Sprite picture = PictureAt(source ? source : "");
    size.width = picture ? Rounded(picture->size.x) : 0;
    size.height = picture ? Rounded(picture->size.y) : 0;
}

void PageRecorder::draw_background(Handle, const litehtml::background_paint& background) {
    // A picture takes precedence, and the colour that comes with it is not recorded. The root's
    // colour is dropped as well.
    if (const Sprite picture = PictureAt(background.image)) {
        page_.boxes.push_back({.rect = ToRect(background.clip_box), .picture = picture});
    } else if (background.color.alpha > 0 && !background.is_root) {
        const auto radius = static_cast<float>(background.border_radius.top_left_x);
        page_.boxes.push_back({ToRect(background.border_box), ToColor(background.color), radius});
    }
}

void PageRecorder::draw_borders(Handle, const litehtml::borders& borders, const litehtml::position& position, bool) {
    const Rect outer = ToRect(position);
    const Rect inner{outer.min + Vector2(borders.left.width, borders.bottom.width),
                     outer.max - Vector2(borders.right.width, borders.top.width)};
    if (inner == outer) return;

    // A rounded frame is its box in the frame's colour, with the background drawn again, smaller, on top.
    if (!page_.boxes.empty() && page_.boxes.back().rect == outer && page_.boxes.back().radius > 0) {
        WebPage::Box& frame = page_.boxes.back();
        // The box already recorded takes the border's colour, and its old colour moves to the new
        // inner box. With a radius of 12 and a border 2 wide, the inner radius is 10.
        const Color background = std::exchange(frame.color, ToColor(borders.top.color));
        page_.boxes.push_back({inner, background, frame.radius - static_cast<float>(borders.top.width)});
        return;
    }

    // The four strips overlap at the corners, where the later top and bottom strips cover the left
    // and right ones.
    const auto side = [this](const litehtml::border& border, Vector2 min, Vector2 max) {
        if (border.width > 0) page_.boxes.push_back({{min, max}, ToColor(border.color)});
    };
    side(borders.left, outer.min, {inner.min.x, outer.max.y});
    side(borders.right, {inner.max.x, outer.min.y}, outer.max);
    side(borders.top, {outer.min.x, inner.max.y}, outer.max);
    side(borders.bottom, outer.min, {outer.max.x, inner.min.y});
}

void PageRecorder::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = width_;
}

}  // namespace Platform
