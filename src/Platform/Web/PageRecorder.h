/*
 * Implements litehtml's container so that a page's layout and drawing end up as plain data instead
 * of pixels. A document created with this recorder first measures through it and then draws on it.
 * Fonts are kept by number for the recorder's whole life, and the width given at construction
 * serves as both client and device width.
 */
#pragma once

// What litehtml measures text with and draws on: it writes the drawing down in a WebPage.

#include <litehtml/litehtml.h>

#include "Platform/Web/WebPage.h"

namespace Platform {

Engine::Rect ToRect(const litehtml::position& position);

class PageRecorder final : public litehtml::document_container {
public:
    // Only a reference is kept, so the page must outlive the recorder. It gains entries as
    // litehtml draws.
    PageRecorder(WebPage& page, int width) : page_(page), width_(width) {}

private:
    using Handle = litehtml::uint_ptr;
    using TextSink = std::function<void(const char*)>;

    struct Font {
        float size;
        Engine::FontWeight weight;
    };

    Handle create_font(const char* face, int size, int weight, litehtml::font_style style, unsigned decoration,
                       litehtml::font_metrics* metrics) override;
    int text_width(const char* text, Handle font) override;
    void split_text(const char* text, const TextSink& onWord, const TextSink& onSpace) override;
    void draw_text(Handle, const char* text, Handle font, litehtml::web_color color,
                   const litehtml::position& position) override;
    void get_image_size(const char* source, const char* base, litehtml::size& size) override;
    void draw_background(Handle, const litehtml::background_paint& background) override;
    void draw_borders(Handle, const litehtml::borders& borders, const litehtml::position& position, bool) override;
    // The height is given as 0, because only the width bounds the layout and a page grows as tall
    // as its content.
    void get_client_rect(litehtml::position& client) const override { client = {0, 0, width_, 0}; }
    void get_media_features(litehtml::media_features& media) const override;

    // A point is 1/72 inch and a CSS pixel 1/96, so 9 points give 12 pixels. 10 points give 13, as
    // the fraction is dropped.
    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return 24; }
    const char* get_default_font_name() const override { return "sans-serif"; }

    // What these pages do without.
    void delete_font(Handle) override {}
    void draw_list_marker(Handle, const litehtml::list_marker&) override {}
    void load_image(const char*, const char*, bool) override {}
    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void transform_text(std::string&, litehtml::text_transform) override {}
    void import_css(std::string&, const std::string&, std::string&) override {}
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    void get_language(std::string&, std::string&) const override {}
    // An empty pointer lets litehtml make its own element for the tag.
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        return {};
    }

    // Handles count from 1. A handle of 0 would wrap round to a huge index, on which at() throws.
    const Font& FontOf(Handle font) const { return fonts_.at(font - 1); }

    WebPage& page_;
    int width_;
    std::vector<Font> fonts_;
};

}  // namespace Platform
