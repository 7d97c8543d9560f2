#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/text/Utf.h"
#include "ui/html/DrawHTML.h"
#include "ui/html/HoteCanvas.h"
#include "ui/html/PagesHtml.h"

namespace vx {
namespace {

// With the fixed metrics a line is 16 px of text plus 6 of spacing and the
// document's margin is 3: the lines of a page rect {0, 0, W, 106} start at
// 3, 25, 47... and the page holds 100 px, so four lines of 22 px.
constexpr int kMarge = 3;
constexpr int kLigne = 22;

String Lignes(int ANombre) {
    std::string s;
    for (int i = 0; i < ANombre; ++i) s += (i ? "<br>l" : "l") + std::to_string(i);
    return Utf8VersUtf16(s);
}

// One text drawn by a page draw: its top and its text.
struct TTexte {
    int Haut;
    std::string Texte;
};

struct TImpression {
    THoteMetriquesFixes Hote;
    THtmlDocument Document{&Hote};

    explicit TImpression(StringView ASource) { Document.SetHTMLString(ASource); }

    // The texts of the last draw, from the host's record
    // "Texte(x,y) "text" colour".
    std::vector<TTexte> Textes() const {
        std::vector<TTexte> r;
        for (const std::string& d : Hote.FDessins) {
            if (!d.starts_with("Texte(")) continue;
            const std::size_t virgule = d.find(',');
            const std::size_t debut = d.find('"');
            const std::size_t fin = d.find('"', debut + 1);
            r.push_back({std::stoi(d.substr(virgule + 1)), d.substr(debut + 1, fin - debut - 1)});
        }
        return r;
    }

    // Paints the pages one draw each, as a printer would, keeping per page
    // the texts that lie inside it; stops at the first draw that finishes
    // or after AMaximum draws.
    std::vector<std::vector<TTexte>> Imprimer(const TRect& APage, int AMaximum, bool& ATermine) {
        std::vector<std::vector<TTexte>> pages;
        ATermine = false;
        for (int i = 0; i < AMaximum && !ATermine; ++i) {
            Hote.FDessins.clear();
            TypeDrawErrors erreurs;
            Document.Draw(APage, {doMultiPages}, erreurs);
            ATermine = !erreurs.Contient(deNotFinished);
            std::vector<TTexte> page;
            for (const TTexte& t : Textes())
                if (t.Haut >= APage.Top) page.push_back(t);
            pages.push_back(std::move(page));
        }
        return pages;
    }
};

TEST(Pages, PaintingWithoutPageTableRaises) {
    TImpression i(Lignes(3));
    TypeDrawErrors erreurs;
    try {
        i.Document.Draw({0, 0, 200, 106}, {doMultiPages}, erreurs);
        FAIL() << "no exception";
    } catch (const EMultiPageException& e) {
        EXPECT_EQ(e.Message(),
                  u"Il faut d'abord faire appel à GetPagesHeights avant d'utiliser "
                  u"le mode multi-pages");
    }
    // Any draw that is not a page draw empties the table again.
    i.Document.GetPagesHeights({0, 0, 200, 106});
    ASSERT_FALSE(i.Document.PagesHeights().empty());
    i.Document.Draw({0, 0, 200, 106}, {}, erreurs);
    EXPECT_TRUE(i.Document.PagesHeights().empty());
    EXPECT_THROW(i.Document.Draw({0, 0, 200, 106}, {doMultiPages}, erreurs), EMultiPageException);
}

TEST(Pages, MeasureCutsOncePerPageAndReturnsFullHeight) {
    TImpression i(Lignes(10));
    // Lines at 3, 25, 47, 69, 91 (bottom 113 > 3 + 100: cut), then the page
    // from 91 holds up to 191: 113, 135, 157, 179 (bottom 201: cut)...
    const std::vector<int> hauteurs = i.Document.GetPagesHeights({0, 0, 200, 106});
    EXPECT_EQ(i.Document.SuggestedCuts(), (std::vector<int>{91, 179}));
    EXPECT_EQ(hauteurs, (std::vector<int>{100, 100, 100}));
    EXPECT_EQ(i.Document.PagesHeights(), hauteurs);

    // The measuring draw is not stopped by its rect: the result reaches the
    // tenth line (a page draw's bottom is the top of its last line, plus the
    // margin) although the rect holds four.
    TypeDrawErrors erreurs;
    const TRect r = i.Document.Draw({0, 0, 200, 106}, {doCalcSize, doMultiPages}, erreurs);
    EXPECT_EQ(r.Bottom, kMarge + 9 * kLigne + kMarge);
    EXPECT_TRUE(erreurs.EstVide());
}

TEST(Pages, EachPageStartsAtItsTopAfterThePreviousCut) {
    TImpression i(Lignes(10));
    const TRect page{0, 0, 200, 106};
    i.Document.GetPagesHeights(page);
    bool termine = false;
    const auto pages = i.Imprimer(page, 10, termine);
    ASSERT_TRUE(termine);
    ASSERT_EQ(pages.size(), 3u);
    const std::vector<std::vector<std::string>> attendus{
        {"l0", "l1", "l2", "l3"}, {"l4", "l5", "l6", "l7"}, {"l8", "l9"}};
    for (std::size_t p = 0; p < pages.size(); ++p) {
        std::vector<std::string> textes;
        for (std::size_t l = 0; l < pages[p].size(); ++l) {
            textes.push_back(pages[p][l].Texte);
            EXPECT_EQ(pages[p][l].Haut, kMarge + static_cast<int>(l) * kLigne) << "page " << p;
        }
        EXPECT_EQ(textes, attendus[p]) << "page " << p;
    }
    EXPECT_EQ(i.Document.PageIndex(), 2);
}

TEST(Pages, EveryLineOnOnePageWhateverThePageHeight) {
    // Page ends falling on a line's text, on its spacing and on its end.
    // A page above the origin too: its cuts are negative.
    for (const int hauteur : {106, 112, 116, 118, 124, 133, 150, -400}) {
        TImpression i(Lignes(40));
        const TRect page = hauteur > 0 ? TRect{0, 0, 200, hauteur} : TRect{0, hauteur, 200, 0};
        const std::vector<int> hauteurs = i.Document.GetPagesHeights(page);
        bool termine = false;
        const auto pages = i.Imprimer(page, static_cast<int>(hauteurs.size()), termine);
        EXPECT_TRUE(termine) << hauteur;
        EXPECT_EQ(pages.size(), hauteurs.size()) << hauteur;
        int suivante = 0;
        for (const auto& p : pages)
            for (const TTexte& t : p) {
                EXPECT_EQ(t.Texte, "l" + std::to_string(suivante)) << hauteur;
                EXPECT_LE(t.Haut + 16, page.Bottom - kMarge) << hauteur << " " << t.Texte;
                ++suivante;
            }
        EXPECT_EQ(suivante, 40) << hauteur;
    }
}

TEST(Pages, WrappedParagraphsLoseAndRepeatNoWord) {
    // Lines ended by wrapping test the line after them before it is
    // started; page ends fall on text and on spacing.
    std::string source;
    for (int p = 0; p < 6; ++p) {
        source += "<p>";
        for (int m = 0; m < 30; ++m) source += "m" + std::to_string(p * 30 + m) + " ";
        source += "</p>";
    }
    for (const int hauteur : {106, 112, 133, 150}) {
        TImpression i(Utf8VersUtf16(source));
        const TRect page{0, 0, 200, hauteur};
        const std::vector<int> hauteurs = i.Document.GetPagesHeights(page);
        bool termine = false;
        const auto pages = i.Imprimer(page, static_cast<int>(hauteurs.size()), termine);
        EXPECT_TRUE(termine) << hauteur;
        int suivant = 0;
        for (const auto& p : pages)
            for (const TTexte& t : p) {
                std::string mot = t.Texte;
                while (!mot.empty() && mot.back() == ' ') mot.pop_back();
                EXPECT_EQ(mot, "m" + std::to_string(suivant)) << hauteur;
                EXPECT_LE(t.Haut + 16, hauteur - kMarge) << hauteur << " " << mot;
                ++suivant;
            }
        EXPECT_EQ(suivant, 180) << hauteur;
    }
}

TEST(Pages, VeryTallDocumentIsPagedToItsEnd) {
    // 5,000 lines, 110,000 px: far beyond 16-bit coordinates.
    constexpr int kLignes = 5000;
    TImpression i(Lignes(kLignes));
    const TRect page{0, 0, 300, 1006};
    const std::vector<int> hauteurs = i.Document.GetPagesHeights(page);
    EXPECT_GT(hauteurs.size(), static_cast<std::size_t>(kLignes * kLigne / 1000));
    bool termine = false;
    const auto pages = i.Imprimer(page, static_cast<int>(hauteurs.size()), termine);
    ASSERT_TRUE(termine);
    EXPECT_EQ(pages.size(), hauteurs.size());
    // Every line on exactly one page, in order, inside the page.
    int suivante = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        ASSERT_FALSE(pages[p].empty()) << "page " << p;
        EXPECT_EQ(pages[p].front().Haut, kMarge) << "page " << p;
        for (const TTexte& t : pages[p]) {
            ASSERT_EQ(t.Texte, "l" + std::to_string(suivante)) << "page " << p;
            EXPECT_LE(t.Haut + 16, page.Bottom - kMarge) << t.Texte;
            ++suivante;
        }
    }
    EXPECT_EQ(suivante, kLignes);
}

TEST(Pages, PageOutsideTheTableEndsTheDrawUnfinished) {
    TImpression i(Lignes(10));
    const TRect page{0, 0, 200, 106};
    i.Document.GetPagesHeights(page);
    i.Document.FPagesHeights.resize(1);
    TypeDrawErrors erreurs;
    i.Document.Draw(page, {doMultiPages}, erreurs);
    EXPECT_TRUE(erreurs.Contient(deNotFinished));
    EXPECT_EQ(i.Document.PageIndex(), 1);
    // The second page has no height: "Index page incorrect !" is caught and
    // the draw reports that it did not finish, without moving on.
    i.Hote.FDessins.clear();
    EXPECT_NO_THROW(i.Document.Draw(page, {doMultiPages}, erreurs));
    EXPECT_TRUE(erreurs.Contient(deNotFinished));
    EXPECT_EQ(i.Document.PageIndex(), 1);
}

TEST(Pages, PagesLeavingTheCoordinateRangeRaise) {
    // Pages drawn at the bottom of the coordinates: the second page's
    // offset would leave their range.
    TImpression i(Lignes(10));
    const TRect page{0, kCoordonneeMaxDessin - 106, 200, kCoordonneeMaxDessin};
    ASSERT_GT(i.Document.GetPagesHeights(page).size(), 1u);
    TypeDrawErrors erreurs;
    i.Document.Draw(page, {doMultiPages}, erreurs);
    EXPECT_TRUE(erreurs.Contient(deNotFinished));
    try {
        i.Document.Draw(page, {doMultiPages}, erreurs);
        FAIL() << "no exception";
    } catch (const EContentException& e) {
        EXPECT_EQ(e.Message(), u"Dépassement de taille lors de l'impression !");
    }
}

TEST(Pages, ContentTallerThanAPageStillMovesOn) {
    // A block of 300 px on pages of 100: cutting at its top would give the
    // same empty page forever; it is painted from the page's top instead and
    // the text after it goes on the next page.
    TImpression i(u"<div style=\"height:300px\">a</div>b");
    const TRect page{0, 0, 200, 106};
    const std::vector<int> hauteurs = i.Document.GetPagesHeights(page);
    ASSERT_EQ(hauteurs.size(), 2u);
    bool termine = false;
    const auto pages = i.Imprimer(page, 5, termine);
    ASSERT_TRUE(termine);
    ASSERT_EQ(pages.size(), 2u);
    ASSERT_FALSE(pages[0].empty());
    EXPECT_EQ(pages[0].front().Texte, "a");
    ASSERT_EQ(pages[1].size(), 1u);
    EXPECT_EQ(pages[1].front().Texte, "b");
    EXPECT_EQ(pages[1].front().Haut, kMarge);
}

TEST(Pages, BlockWithBackgroundBreaksThePageToo) {
    // The content of a block with a background is measured, then painted
    // over the background: each line still lands on one page only.
    TImpression i(u"<div style=\"background-color:yellow\">" + Lignes(10) + u"</div>");
    const TRect page{0, 0, 200, 106};
    i.Document.GetPagesHeights(page);
    bool termine = false;
    const auto pages = i.Imprimer(page, 10, termine);
    ASSERT_TRUE(termine);
    ASSERT_GE(pages.size(), 2u);
    int lignes = 0;
    for (const auto& p : pages)
        for (const TTexte& t : p) {
            EXPECT_LE(t.Haut + 16, page.Bottom - kMarge) << t.Texte;
            ++lignes;
        }
    EXPECT_EQ(lignes, 10);
}

// The texts of every page, in order, each with the page it was painted on.
struct TTextePage {
    std::size_t Page;
    int Haut;
    std::string Texte;
};

// Top to bottom on each page (a legend is painted after its content).
std::vector<TTextePage> ALaSuite(const std::vector<std::vector<TTexte>>& APages) {
    std::vector<TTextePage> r;
    for (std::size_t p = 0; p < APages.size(); ++p) {
        std::vector<TTexte> page = APages[p];
        std::stable_sort(page.begin(), page.end(),
                         [](const TTexte& A, const TTexte& B) { return A.Haut < B.Haut; });
        for (const TTexte& t : page) r.push_back({p, t.Haut, t.Texte});
    }
    return r;
}

TEST(Pages, ALegendThatDoesNotFitOpensTheNextPage) {
    // Four lines fill the page down to 91; the legend (91 to 113) would
    // cross its end at 103: the page is cut at the fieldset's top, in the
    // measure as in the painting, and the legend heads the second page.
    // A legend that starts its page stays there even when it is taller than
    // the page; the content after it goes on.
    struct Cas {
        std::u16string Source;
        std::vector<int> Coupes;
        // Text, page and top of every text painted inside a page.
        std::vector<std::tuple<std::string, std::size_t, int>> Textes;
    };
    for (const Cas& c : {
             Cas{Lignes(4) + u"<fieldset><legend>L</legend>x</fieldset>z",
                 {91},
                 {{"l0", 0, 3},
                  {"l1", 0, 25},
                  {"l2", 0, 47},
                  {"l3", 0, 69},
                  {"L", 1, 3},
                  {"x", 1, 33},
                  {"z", 1, 63}}},
             // It fits: the page is cut further down, in the content.
             Cas{Lignes(2) + u"<fieldset><legend>L</legend>x<br>y</fieldset>",
                 {99},
                 {{"l0", 0, 3}, {"l1", 0, 25}, {"L", 0, 47}, {"x", 0, 77}, {"y", 1, 3}}},
             // Six lines of legend (132 px) on pages of 100.
             Cas{u"l0<fieldset><legend>a<br>b<br>c<br>d<br>e<br>f</legend>x</fieldset>",
                 {25, 157},
                 {{"l0", 0, 3},
                  {"a", 1, 3},
                  {"b", 1, 25},
                  {"c", 1, 47},
                  {"d", 1, 69},
                  {"e", 1, 91},
                  {"f", 1, 113},
                  {"x", 2, 11}}},
         }) {
        const std::string nom = Utf16VersUtf8(c.Source);
        TImpression i(c.Source);
        const TRect page{0, 0, 200, 106};
        const std::vector<int> hauteurs = i.Document.GetPagesHeights(page);
        EXPECT_EQ(i.Document.SuggestedCuts(), c.Coupes) << nom;
        bool termine = false;
        const auto pages = i.Imprimer(page, static_cast<int>(hauteurs.size()) + 2, termine);
        EXPECT_TRUE(termine) << nom;
        EXPECT_EQ(pages.size(), hauteurs.size()) << nom;
        std::vector<std::tuple<std::string, std::size_t, int>> textes;
        for (const TTextePage& t : ALaSuite(pages)) textes.emplace_back(t.Texte, t.Page, t.Haut);
        EXPECT_EQ(textes, c.Textes) << nom;
    }
}

TEST(Pages, ALegendTooWideForItsRectEndsThePage) {
    // The legend has no room at all (the fieldset is narrower than its
    // spacing): the measure stops there, and the page draw ends at the
    // fieldset's top instead of painting the same page again and again.
    TImpression i(u"l0<fieldset><legend>L</legend>x</fieldset>");
    const TRect page{0, 0, 30, 106};
    const std::vector<int> hauteurs = i.Document.GetPagesHeights(page);
    ASSERT_EQ(hauteurs.size(), 1u);
    TypeDrawErrors erreurs;
    i.Hote.FDessins.clear();
    i.Document.Draw(page, {doMultiPages}, erreurs);
    EXPECT_TRUE(erreurs.Contient(deNotFinished));
    EXPECT_EQ(i.Document.PageIndex(), 1);
    ASSERT_EQ(i.Textes().size(), 1u);
    EXPECT_EQ(i.Textes().front().Texte, "l0");
}

}  // namespace
}  // namespace vx
