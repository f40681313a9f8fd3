/*
 * Takes a laid-out page, prepares once what painting needs, and draws it whenever it is asked.
 * Show shapes the text and puts a button over each link; Paint then only moves the page's
 * coordinates to the top left corner of the view and draws the boxes before the text. A tap on a
 * button sends the link's address, still unresolved, through onLink.
 */
#include "Platform/Web/PageView.h"

#include <numbers>

#include "Engine/Engine.h"
#include "Engine/Graphics/Painter.h"
#include "Engine/Widgets/Button.h"

namespace Platform {

using namespace Engine;

REGISTER_COMPONENT(PageView);

namespace {

// Slices from the middle, each with a rim that fades out and so smooths the edge.
void DrawRounded(Painter& painter, const Rect& rect, float wantedRadius, Color color) {
    constexpr int pointsPerCorner = 7;
    constexpr int points = 4 * pointsPerCorner;
    constexpr float rim = 0.6F;
    const Vector2 half = rect.Size() * 0.5F;
    // No corner may take more than half of a side: a box of 100 by 40 with a wanted radius of 30
    // gets 20.
    const float radius = std::min({wantedRadius, half.x, half.y});

    const auto edge = [&](int index, float outwards, Color shade) {
        // The corners run anticlockwise from the top right, seven points each. Index 28 wraps to
        // 0, which closes the outline.
        const int corner = index % points / pointsPerCorner;
        // The turn reaches 1 at a corner's last point, so index 6 and index 7 both lie at 90
        // degrees, and the line between them is the straight top side.
        const float turn = static_cast<float>(index % pointsPerCorner) / (pointsPerCorner - 1);
        const float angle = (static_cast<float>(corner) + turn) * std::numbers::pi_v<float> / 2;
        const Vector2 side(corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1);
        const Vector2 centre = rect.Center() + side * (half - radius);
        return Painter::Corner{centre + Vector2(std::cos(angle), std::sin(angle)) * (radius + outwards), {}, shade};
    };
    const Color clear = color.WithAlpha(0);
    for (int i = 0; i < points; ++i) {
        const Painter::Corner from = edge(i, -rim, color);
        const Painter::Corner to = edge(i + 1, -rim, color);
        painter.DrawPolygon({}, std::array{Painter::Corner{rect.Center(), {}, color}, from, to}, 1);
        painter.DrawPolygon({}, std::array{from, edge(i, rim, clear), edge(i + 1, rim, clear), to}, 1);
    }
}

}  // namespace

void PageView::Show(WebPage page) {
    page_ = std::move(page);
    // shaped_ must keep the order and number of the phrases, since Paint pairs the two by index.
    shaped_.clear();
    for (const WebPage::Phrase& phrase : page_.phrases) {
        shaped_.emplace_back(phrase.text, phrase.weight, TextFormat{.fontSize = phrase.fontSize});
    }

    if (links_) links_->Destroy();
    links_ = Object::Create("links", GetObject());
    links_->transform.SetAnchors({0, 1}, {0, 1});
    for (const WebPage::Link& link : page_.links) AddLink(link);
    GetObject()->MarkLayoutDirty();
}

void PageView::AddLink(const WebPage::Link& link) {
    const Ref<Object> area = Object::Create("link", links_);
    area->transform.SetAnchoredPosition(link.rect.Center());
    area->transform.SetSize(link.rect.Size());
    const Ref<Button> button = area->AddComponent<Button>();
    // The address is copied, because page_ and its links are replaced by the next Show.
    button->Watch(button->onClick, [this, address = link.address] { onLink.OnNext(address); });
}

void PageView::Paint(Painter& painter) const {
    const Rect area = GetTransform().LocalRect();
    const Vector2 origin(area.min.x, area.max.y);
    for (const WebPage::Box& box : page_.boxes) {
        const Rect rect{box.rect.min + origin, box.rect.max + origin};
        if (box.radius > 1) {
            DrawRounded(painter, rect, box.radius, box.color);
        } else {
            painter.DrawSprite(box.picture, rect, box.color);
        }
    }
    for (std::size_t i = 0; i < shaped_.size(); ++i) {
        const WebPage::Phrase& phrase = page_.phrases[i];
        painter.DrawText(shaped_[i], origin + Vector2(phrase.rect.min.x, phrase.rect.max.y), {phrase.color});
    }
}

}  // namespace Platform
