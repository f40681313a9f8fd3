/*
 * Turns HTML into boxes, phrases, links and a height by running litehtml once, with a PageRecorder
 * as its drawing surface. The recorder fills in boxes and phrases during the drawing, while links
 * are read from the finished element tree afterwards. litehtml's objects are gone when LayOut
 * returns, and only the plain WebPage remains.
 */
#include "Platform/Web/WebPage.h"

#include "Platform/Web/PageRecorder.h"

namespace Platform {
namespace {

// litehtml brings no style sheet of its own.
constexpr auto defaultStyle = R"(
    html, body, div, p, h1, h2, h3, ul, ol, li, hr, section, header, footer { display: block; }
    head, title, meta, style, link, script { display: none; }
    body { margin: 8px; }
    p, h1, h2, h3, ul, ol { margin: 0.6em 0; }
    h1, h2, h3, b, strong, th { font-weight: bold; }
    ul, ol { padding-left: 1em; }
    img { display: inline-block; }
    br { display: block; }
    table { display: table; border-collapse: separate; border-spacing: 0; }
    thead, tbody { display: table-row-group; }
    tr { display: table-row; }
    td, th { display: table-cell; vertical-align: middle; }
)";

void CollectLinks(const litehtml::element::ptr& root, std::vector<WebPage::Link>& links) {
    for (const litehtml::element::ptr& anchor : root->select_all("a[href]")) {
        const std::string address = anchor->get_attr("href", "");
        if (anchor->get_display() != litehtml::display_inline) {
            // The placement covers the content only. Adding the paddings makes the whole inside of
            // a button-like link tappable.
            litehtml::position box = anchor->get_placement();
            box += anchor->get_paddings();
            links.push_back({address, ToRect(box)});
            continue;
        }
        // A link within a text may run over several lines, so each of its words is a target.
        for (std::size_t i = 0; i < anchor->get_children_count(); ++i) {
            links.push_back({address, ToRect(anchor->get_child(static_cast<int>(i))->get_placement())});
        }
    }
}

}  // namespace

WebPage WebPage::LayOut(const std::string& html, float width) {
    WebPage page;
    PageRecorder recorder(page, static_cast<int>(width));
    litehtml::context context;
    context.load_master_stylesheet(defaultStyle);
    const litehtml::document::ptr document = litehtml::document::createFromUTF8(html.c_str(), &recorder, &context);
    // Without a root there is nothing to lay out, and the caller gets an empty page of height 0.
    if (!document || !document->root()) return page;

    // Rendering must come first, since it gives the elements the positions that draw and
    // CollectLinks read.
    document->render(static_cast<int>(width));
    document->draw(0, 0, 0, nullptr);
    CollectLinks(document->root(), page.links);
    page.height = static_cast<float>(document->height());
    return page;
}

}  // namespace Platform
