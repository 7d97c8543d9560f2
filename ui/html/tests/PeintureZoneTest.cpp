// A painting whose host tells the part of the target that shows steps over
// the blocks its last paintings laid out outside it. Whatever it steps
// over, the pixels inside the part, every node's rects and marks and the
// draw's result must be those of a painting of everything in the same rect.

#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <string>

#include "foundation/text/Utf.h"
#include "ui/html/DrawHTML.h"
#include "ui/html/HoteCanvas.h"
#include "ui/window/Bitmap.h"
#include "ui/window/tests/OutilsPixels.h"

namespace vx {
namespace {

constexpr int kLargeur = 420;
constexpr int kHauteur = 4200;

struct TPeint {
    TBitmap Image;
    std::unique_ptr<THoteCanvas> Hote;
    std::unique_ptr<THtmlDocument> Document;
    TypeDrawErrors Erreurs;

    explicit TPeint(StringView ASource) {
        tests::PreparerPolices();
        tests::PreparerBlanc(Image, kLargeur, kHauteur);
        Hote = std::make_unique<THoteCanvas>(Image.Canvas());
        Document = std::make_unique<THtmlDocument>(Hote.get());
        Document->SetCouleursAuto(false);
        Document->SetHTMLString(ASource);
        Document->SetDefaultFont(u"Arial", 10, {});
    }
    TRect Peindre(const TRect& ARect) { return Document->Draw(ARect, {doViewerMode}, Erreurs); }
    const QImage& Pixels() { return *Image.Canvas().Image(); }
};

// The first pixel of AZone where the images differ, as text; empty when
// none does.
std::string PremiereDifference(const QImage& A, const QImage& B, const TRect& AZone) {
    for (int y = AZone.Top; y < AZone.Bottom; ++y)
        for (int x = AZone.Left; x < AZone.Right; ++x)
            if (A.pixel(x, y) != B.pixel(x, y))
                return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return {};
}

bool Contient(const QImage& AImage, const TRect& AZone, QRgb ACouleur) {
    for (int y = AZone.Top; y < AZone.Bottom; ++y)
        for (int x = AZone.Left; x < AZone.Right; ++x)
            if ((AImage.pixel(x, y) & 0xFFFFFF) == (ACouleur & 0xFFFFFF)) return true;
    return false;
}

String Repeter(StringView AMotif, int AFois) {
    String s;
    for (int i = 0; i < AFois; ++i) {
        String m(AMotif);
        // Each copy tells itself apart (its number for each "@"), so that a copy painted in
        // another's place shows.
        const String n = Utf8VersUtf16(std::to_string(i));
        for (std::size_t p = m.find(u'@'); p != String::npos; p = m.find(u'@', p + n.size()))
            m.replace(p, 1, n);
        s += m;
    }
    return s;
}

// One painting of the sequence: the part shown and the rect's bottom.
struct TEtape {
    int ZoneHaut, ZoneBas, Bas;
};

TEST(PeintureZone, PartShownGivesThePixelsAndRectsOfAFullPainting) {
    struct Cas {
        const char* Nom;
        String Source;
    };
    const Cas cas[] = {
        {"paragraphs",
         Repeter(u"<p>Paragraph @ with <b>bold words</b>, <i>an italic part</i>, <a "
                 u"href=\"#n\">a link</a>, <code>code</code>, <mark>marked</mark>, "
                 u"x<sup>2</sup> and H<sub>2</sub>O, long enough to wrap.</p><h3>Title @</h3><hr>",
                 45)},
        {"lists",
         Repeter(u"<ol><li>one @</li><li>two<ul><li>inner @</li><li>inner two</li></ul></li>"
                 u"<li>three</li></ol><ul><li>bullet @</li></ul>",
                 50)},
        {"table", u"<table border=\"1\" cellpadding=\"2\">" +
                      Repeter(u"<tr><td rowspan=\"2\">group @</td><td>name @</td><td "
                              u"style=\"background-color:#E0FFE0\"><b>value</b> @</td></tr><tr><td "
                              u"colspan=\"2\">joined cells of row @ with a longer text</td></tr>",
                              90) +
                      u"</table>"},
        {"boxes",
         Repeter(u"<div style=\"border:2px solid navy;border-radius:6px;outline:2px dotted "
                 u"red;background-color:#ffffe0\">A box @</div><p style=\"text-align:center\">"
                 u"centred @</p><p style=\"text-align:justify\">Justified text @ over several "
                 u"lines, whose last line stays at the left as it should.</p><blockquote>A "
                 u"quote @</blockquote><fieldset><legend>Legend @</legend>Content</fieldset>"
                 u"<pre>pre @\n  kept</pre>",
                 20)},
        // Tables in cells under a background: the background's measure
        // lays the cells out again, and leaves its own rects in them.
        {"nested tables",
         Repeter(u"<div style=\"background-color:#FFE0E0\"><table border=\"1\"><tr><td>c @"
                 u"<table border=\"1\" width=\"100%\"><tr><th>e @<table border=\"1\"><tr>"
                 u"<td>inner @</td></tr></table></th></tr></table></td><td>d</td></tr></table>"
                 u"</div>",
                 40)},
    };
    // Down the document, back up with a shorter rect, then down to its end:
    // each painting steps over what the ones before it painted.
    const TEtape etapes[] = {{0, 300, kHauteur},
                             {1500, 1800, kHauteur},
                             {900, 1200, 1700},
                             {2400, 2700, kHauteur},
                             {3500, 3800, kHauteur}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The same paintings with nothing said of what shows: everything
        // is walked, and the nodes hold what the same history leaves.
        TPeint entier(c.Source);
        TPeint zone(c.Source);
        int reprisAuMoins = 0;
        for (const TEtape& e : etapes) {
            SCOPED_TRACE("part " + std::to_string(e.ZoneHaut) + ".." + std::to_string(e.ZoneBas));
            const TRect rect{0, 0, kLargeur, e.Bas};
            const TRect part{0, e.ZoneHaut, kLargeur, e.ZoneBas};
            const TRect attendu = entier.Peindre(rect);
            zone.Hote->DefinirZonePeinte(part);
            const TRect obtenu = zone.Peindre(rect);
            EXPECT_EQ(obtenu, attendu);
            EXPECT_EQ(zone.Erreurs, entier.Erreurs);
            EXPECT_EQ(PremiereDifference(zone.Pixels(), entier.Pixels(), part), "");
            EXPECT_EQ(Utf16VersUtf8(DumpDisposition(*zone.Document)),
                      Utf16VersUtf8(DumpDisposition(*entier.Document)));
            reprisAuMoins = std::max(reprisAuMoins, zone.Document->NoeudsRepris());
        }
        // The paintings after the first did step over blocks.
        EXPECT_GT(reprisAuMoins, 5);
    }
}

TEST(PeintureZone, WhatOverflowsItsBlockIsPaintedWhenOnlyTheOverflowShows) {
    struct Cas {
        const char* Nom;
        String Bloc;
        QRgb Couleur;
    };
    const Cas cas[] = {
        // An outline is drawn outside the border box.
        {"outline", u"<div style=\"border:1px solid navy;outline:12px solid red\">boxed</div>",
         0xFF0000},
        // A shadow moved down falls below the block holding its text.
        {"shadow", u"<div><span style=\"text-shadow:0px 40px #0000FF\">WWWW MMMM</span></div>",
         0x0000FF},
    };
    const String avant = Repeter(u"<p>paragraph @ above</p>", 40);
    const String apres = Repeter(u"<p>paragraph @ below</p>", 40);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const String source = avant + c.Bloc + apres;
        const TRect rect{0, 0, kLargeur, kHauteur};
        TPeint entier(source);
        entier.Peindre(rect);
        // The block is the document's 41st child.
        const THtmlContent& bloc = *entier.Document->FChildNodes.at(40);
        ASSERT_GE(bloc.FRects.size(), 2u);
        // The part shown: the rows below the block's box that its
        // overflow reaches.
        const int bas = bloc.FRects[0].Bottom;
        int dernier = bas;
        for (int y = bas; y < bas + 80; ++y)
            if (Contient(entier.Pixels(), {0, y, kLargeur, y + 1}, c.Couleur)) dernier = y + 1;
        ASSERT_GT(dernier, bas + 2);
        const TRect part{0, bas, kLargeur, dernier};

        TPeint zone(source);
        zone.Hote->DefinirZonePeinte({0, 0, kLargeur, 200});
        zone.Peindre(rect);
        zone.Hote->DefinirZonePeinte(part);
        zone.Peindre(rect);
        EXPECT_GE(zone.Document->NoeudsRepris(), 30);
        EXPECT_EQ(PremiereDifference(zone.Pixels(), entier.Pixels(), part), "");
    }
}

TEST(PeintureZone, ChangesForgetWhatWasKept) {
    // An input's new value widens it and moves what follows on its line;
    // a painting after it lays the block out again instead of stepping
    // over it with the old state.
    const String source = Repeter(u"<p>line @ of text</p>", 30) +
                          u"<p><input type=\"text\" value=\"a\"> after the input</p>" +
                          Repeter(u"<p>line @ below</p>", 30);
    const TRect rect{0, 0, kLargeur, kHauteur};
    TPeint zone(source);
    zone.Hote->DefinirZonePeinte({0, 0, kLargeur, 100});
    zone.Peindre(rect);
    zone.Peindre(rect);
    EXPECT_GT(zone.Document->NoeudsRepris(), 20);
    THtmlInLine* entree = nullptr;
    for (THtmlContent* n : zone.Document->FFlatChildNodes)
        if (THtmlDocument::TestInLineType(n, {hiInput})) entree = static_cast<THtmlInLine*>(n);
    ASSERT_NE(entree, nullptr);
    entree->SetValue(u"a much longer value than before");
    zone.Peindre(rect);

    TPeint entier(source);
    entier.Document->PrepareDocument();
    for (THtmlContent* n : entier.Document->FFlatChildNodes)
        if (THtmlDocument::TestInLineType(n, {hiInput}))
            static_cast<THtmlInLine*>(n)->SetValue(u"a much longer value than before");
    entier.Peindre(rect);
    EXPECT_EQ(Utf16VersUtf8(DumpDisposition(*zone.Document)),
              Utf16VersUtf8(DumpDisposition(*entier.Document)));

    // A measure in between, at another width, leaves other rects in the
    // nodes: the next painting walks them again.
    TypeDrawErrors e;
    zone.Document->Draw({0, 0, 200, kHauteur}, {doCalcSize, doViewerMode}, e);
    zone.Peindre(rect);
    EXPECT_EQ(zone.Document->NoeudsRepris(), 0);
    EXPECT_EQ(Utf16VersUtf8(DumpDisposition(*zone.Document)),
              Utf16VersUtf8(DumpDisposition(*entier.Document)));
}

}  // namespace
}  // namespace vx
