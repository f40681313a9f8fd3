/*
 * Turns a request path into a bundle or a finished web page. ServeFile splits the path and picks
 * the kind; ServePage then finds the template, has WithOdds fill in the lottery pages from the
 * catalogue, and puts the style sheet in last. Names taken from the request reach the disk through
 * ReadInside, and a miss at any step ends as a 404.
 */
#include "server/Http/Pages.h"

#include <fmt/format.h>

#include "Runtime/Files.h"
#include "Runtime/Strings.h"
#include "server/Rules/Items.h"

namespace Server {
namespace {

using Runtime::Replace;

const HttpResponse notFound{.status = 404};

std::optional<std::string> ReadInside(const std::filesystem::path& folder, const std::string& name) {
    // A name that is not a plain segment reads as a missing file, without touching the disk.
    return Runtime::IsPlainSegment(name) ? Runtime::TryReadFile(folder / name) : std::nullopt;
}

std::string Escaped(const std::string& text) {
    // The ampersand goes first; otherwise the one in a new "&lt;" would be escaped again.
    return Replace(Replace(text, "&", "&amp;"), "<", "&lt;");
}

std::string PrizeName(const Catalogue& catalogue, const Row& article) {
    // Booster articles are looked up directly by their id; the rest go through Item and its master
    // row.
    if (article.Has("booster_id")) return catalogue.ById("boosters", article.Int("booster_id")).Text("name");
    const Item item = Item::Of(article);
    const Row& master = MasterOf(catalogue, item);
    std::string name;
    // A `rearity` of 3 and a count of 2 give "★★★ NAME ×2"; with no stars, the leading space is
    // left out too.
    for (Number star = 0; star < master.Int("rearity"); ++star) name += "★";
    name += (name.empty() ? "" : " ") + master.Text("name");
    return item.count > 1 ? fmt::format("{} ×{}", name, item.count) : name;
}

// `lottery` is "gacha" or "booster_gacha".
std::optional<std::string> WithOdds(const std::string& page, const Catalogue& catalogue, const std::string& lottery,
                                    Number id) {
    const Row* master = catalogue[lottery + "s"].Find({{"id", id}});
    if (!master) return std::nullopt;
    const Table articles = catalogue[lottery + "_articles"].Where({{lottery + "_id", id}});
    std::string odds;
    for (const Row& article : articles) {
        // The share is taken of this lottery's own total, so ratios need not add up to 100: 1 and
        // 3 give 25.00% and 75.00%.
        const double share = static_cast<double>(article.Int("ratio")) / static_cast<double>(articles.Sum("ratio"));
        odds += fmt::format("<tr><td>{}</td><td class=\"rate\">{:.2f}%</td></tr>\n",
                            Escaped(PrizeName(catalogue, article)), 100 * share);
    }
    return Replace(Replace(page, "{{name}}", Escaped(master->Text("name"))), "{{odds}}", odds);
}

// The variant is the id after the page's name, or the tab of the query.
HttpResponse ServePage(const std::filesystem::path& folder, const Catalogue& catalogue, const std::string& name,
                       const std::string& variant) {
    // A page made for the variant wins over the general one: "help-2.html" is tried before
    // "help.html".
    auto page = ReadInside(folder, name + "-" + variant + ".html");
    if (!page) page = ReadInside(folder, name + ".html");
    // A variant that is no number becomes id 0. On the two lottery pages, an id without a master
    // row empties `page`, which gives the 404 below.
    const Number id = Runtime::TryParseLong(variant).value_or(0);
    if (page && name == "gacha-article") page = WithOdds(*page, catalogue, "gacha", id);
    if (page && name == "booster-gacha-article") page = WithOdds(*page, catalogue, "booster_gacha", id);
    if (!page) return notFound;
    return {.body = Replace(*page, "{{style}}", Runtime::ReadFile(folder / "style.css")),
            .contentType = "text/html; charset=utf-8"};
}

}  // namespace

HttpResponse ServeFile(const std::filesystem::path& assets, const Catalogue& catalogue, const HttpRequest& request) {
    const auto parts = Runtime::Split(request.path, "/");
    // The third part, the version, is accepted whatever it is and plays no role in finding the
    // bundle.
    if (parts.size() == 5 && request.path.starts_with("static/ab/") && parts[3] == "Android") {
        auto bundle = ReadInside(assets / "bundles", parts[4]);
        return bundle ? HttpResponse{.body = std::move(*bundle)} : notFound;
    }
    if ((parts.size() == 2 || parts.size() == 3) && parts[0] == "webview" && parts[1].ends_with(".do")) {
        // Only the last extension is cut: "gacha-article.do" becomes "gacha-article".
        const std::string name = parts[1].substr(0, parts[1].rfind('.'));
        return ServePage(assets / "web", catalogue, name, parts.size() == 3 ? parts[2] : request.tab);
    }
    return notFound;
}

}  // namespace Server
