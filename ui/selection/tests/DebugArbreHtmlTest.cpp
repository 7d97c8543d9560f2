// The layout-tree debugger's view of a document: the tree's captions in
// document order, a node's details, the rectangle check, the hints, and a
// node brought into the viewer's view with its outline.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <map>
#include <vector>

#include "foundation/text/Utf.h"
#include "ui/controls/tests/VisionneuseEssai.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/html/DrawHTML.h"
#include "ui/html/HTMLUtils.h"
#include "ui/selection/arbre/TypeTreeNode.h"
#include "ui/selection/arbre/VXTreeTabAffList.h"
#include "ui/selection/debughtml/DebugArbreHtml.h"

namespace vx {
namespace {

// What ParcourirArbreDebug asked to add, numbered from 1 as a tree would.
struct TAjout {
    // Numbers start at 1, so 0 means "no parent" and the parent's entry is at index Pere - 1.
    std::uint32_t Pere;
    String Legende;
    // Borrowed from the document, so it is valid only as long as the viewer keeps that document.
    THtmlContent* Noeud;
};

// The callback returns the size after the push, which is the number of the node just added. The
// walk hands it back as APere for that node's children, so a parent always comes before them.
std::vector<TAjout> Parcourir(THtmlDocument& ADocument) {
    std::vector<TAjout> ajouts;
    ParcourirArbreDebug(ADocument,
                        [&](std::uint32_t APere, const String& ALegende, THtmlContent& ANoeud) {
                            ajouts.push_back({APere, ALegende, &ANoeud});
                            return static_cast<std::uint32_t>(ajouts.size());
                        });
    return ajouts;
}

// Every caption except the root's must open with exactly this mark-up, as the captions are
// compared as whole strings.
constexpr StringView kBalise =
    u"<span style=\"font-weight: bold; color: red; font-family: Courier New;\">";

class DebugArbreHtml : public tests::TestVisionneuse {};

TEST_F(DebugArbreHtml, UnDocumentVideNeDonneQueLaRacine) {
    V->SetHTMLString(u"");
    // With no content the walk still adds the document itself, and its caption is the bare word,
    // without tag mark-up or colour chip.
    const auto ajouts = Parcourir(V->Document());
    ASSERT_EQ(ajouts.size(), 1u);
    EXPECT_EQ(ajouts[0].Pere, 0u);
    EXPECT_EQ(ajouts[0].Legende, u"html");
    EXPECT_EQ(ajouts[0].Noeud, &V->Document());
}

TEST_F(DebugArbreHtml, ChaqueNoeudVientSousSonPereAvecSaBaliseSaPastilleEtSaLigne) {
    // The source's "&lt;" becomes a plain "<" in the parsed text, so the caption has to encode it
    // again to show it.
    ASSERT_TRUE(V->SetHTMLString(u"<div><p>x &lt; y</p></div>"));
    const auto ajouts = Parcourir(V->Document());
    ASSERT_EQ(ajouts.size(), 4u);
    const char* balises[] = {"html", "div", "p", "txt"};
    for (std::size_t i = 0; i < ajouts.size(); ++i) {
        SCOPED_TRACE(i);
        // Each node under the one added just before it: html > div > p > txt.
        EXPECT_EQ(ajouts[i].Pere, i);
        EXPECT_EQ(Utf16VersUtf8(ajouts[i].Noeud->TypeToString()), balises[i]);
        // The root's plain caption is checked with the empty document; the mark-up below applies
        // to its descendants.
        if (i == 0) continue;
        const THtmlContent& n = *ajouts[i].Noeud;
        // No frame colour is set in this source, so the foreground colour stands in for it as the
        // third entry.
        const TColorsArray couleurs{n.ColorBack(), n.GetColorFont(),
                                    VXJeuxCouleurs::CouleurPremierPlan()};
        EXPECT_EQ(ajouts[i].Legende,
                  String(kBalise) + n.TypeToString() + u"&nbsp;</span>" +
                      VXHTMLUtils::SpanAttributsCouleursHtml(u"&nbsp;F&nbsp;", couleurs, u"") +
                      VXHTMLUtils::EncoderHTML(n.DebugLine(false)));
    }
    // The chip reads "&nbsp;F&nbsp;" as mark-up, the debug line as text.
    EXPECT_NE(ajouts[1].Legende.find(u">&nbsp;F&nbsp;<"), String::npos);
    const String& texte = ajouts[3].Legende;
    // The expected ending is nine characters long, counting "&lt;" as four.
    EXPECT_EQ(texte.substr(texte.size() - 9), u" x &lt; y") << Utf16VersUtf8(texte);
}

TEST_F(DebugArbreHtml, LesDeuxCentCinquanteSixNiveauxDuMoteurEntrentTous) {
    String source;
    // More levels than the engine keeps, and left unclosed, so that its depth limit is really
    // reached.
    for (int i = 0; i < 300; ++i) source += u"<div>";
    source += u"x";
    ASSERT_TRUE(V->SetHTMLString(source));
    const auto ajouts = Parcourir(V->Document());
    // Every node of the document, once, each at its own depth.
    ASSERT_EQ(ajouts.size(), V->Document().FFlatChildNodes.size() + 1);
    // Entry i holds the depth of node i + 1, the document being 0. A div numbered 2 under parent 1
    // gets profondeurs[0] + 1 = 1. This works because a parent is always added before its
    // children.
    std::vector<int> profondeurs{0};
    int plusProfond = 0, plusProfondDocument = 0;
    for (const THtmlContent* n : V->Document().FFlatChildNodes)
        plusProfondDocument = std::max(plusProfondDocument, n->FProfondeur);
    for (std::size_t i = 1; i < ajouts.size(); ++i) {
        profondeurs.push_back(profondeurs[ajouts[i].Pere - 1] + 1);
        EXPECT_EQ(profondeurs.back(), ajouts[i].Noeud->FProfondeur);
        plusProfond = std::max(plusProfond, profondeurs.back());
    }
    // The engine keeps 256 levels of divs (the text under the last one is
    // one deeper): all of them are in the tree.
    EXPECT_GE(plusProfondDocument, 256);
    // Compared with the document's own maximum, so a walk that stopped early would fail even if
    // the depths it reported were right.
    EXPECT_EQ(plusProfond, plusProfondDocument);
}

TEST_F(DebugArbreHtml, UneTableDArbreRemplieGardeLOrdreEtLesNiveauxDuDocument) {
    String source;
    for (int i = 0; i < 300; ++i) source += u"<div>";
    source += u"<p>x</p><p>y</p>";
    // The short branch first makes the walk come back up before the deep one, and the two
    // paragraphs at the bottom test siblings at the greatest depth.
    ASSERT_TRUE(V->SetHTMLString(u"<p>a <b>b</b></p>" + source));
    auto arbre = CreerPossede<TTableAffTreeList>();
    std::map<std::uint32_t, THtmlContent*> noeuds;
    // All the nodes are added inside one update, and the table is read only after it is closed.
    arbre->DebutMiseAJour();
    ParcourirArbreDebug(
        V->Document(), [&](std::uint32_t APere, const String& ALegende, THtmlContent& ANoeud) {
            const std::uint32_t n =
                arbre->AjouterFils(APere, 3, TypeTreeNode::DefaultTreeNode(ALegende, nullptr));
            // The table chooses the numbers, so the map is the only way back from a number to its
            // node. Returning the number lets the walk attach the children to it.
            noeuds[n] = &ANoeud;
            return n;
        });
    arbre->FinMiseAJour();
    // Display order is document order (the document first), each node one
    // level below its parent, down to the deepest the parser kept.
    std::vector<THtmlContent*> attendu{&V->Document()};
    attendu.insert(attendu.end(), V->Document().FFlatChildNodes.begin(),
                   V->Document().FFlatChildNodes.end());
    ASSERT_EQ(noeuds.size(), attendu.size());
    // Each slot starts null and is filled from the node's display rank, which counts from 1. A
    // missing or repeated rank would leave a null behind and fail the final comparison.
    std::vector<THtmlContent*> vus(attendu.size());
    for (const auto& [numero, noeud] : noeuds) {
        TypeTreeNode t;
        ASSERT_TRUE(arbre->LireNoeud(numero, t));
        ASSERT_GE(t.ChampTri, 1);
        vus[static_cast<std::size_t>(t.ChampTri - 1)] = noeud;
        // Levels count from 1 and depths from 0: the document has depth 0 and level 1.
        EXPECT_EQ(t.Level, noeud->FProfondeur + 1);
    }
    EXPECT_EQ(vus, attendu);
}

// A detached node with the given rects.
std::unique_ptr<THtmlContent> Noeud(TypeHtmlBlock AType, std::vector<TRect> ACalc,
                                    std::vector<TRect> ADessin) {
    // FCalcRects holds where the node was measured and FRects where it was painted; the checks
    // below compare the two.
    auto n = std::make_unique<THtmlBlock>(AType);
    n->FCalcRects = std::move(ACalc);
    n->FRects = std::move(ADessin);
    return n;
}

TEST(LegendeNoeud, UnCadreDonneGardeSaCouleurDansLaPastille) {
    auto div = Noeud(hbDiv, {}, {});
    // The order is background, font, frame, as in the chip. TColor keeps red in its low byte, so
    // 0x0000FF is red and 0xFF0000 is blue.
    div->FColors = {TColor(0x0000FF), TColor(0xFF0000), TColor(0x00FF00)};
    EXPECT_NE(LegendeNoeudDebug(*div).find(
                  VXHTMLUtils::SpanAttributsCouleursHtml(u"&nbsp;F&nbsp;", div->FColors, u"")),
              String::npos);
    // Only the missing frame colour is replaced by the foreground colour; the other two are
    // expected unchanged.
    div->FColors[fcsFrame] = clNone;
    const TColorsArray remplacees{TColor(0x0000FF), TColor(0xFF0000),
                                  VXJeuxCouleurs::CouleurPremierPlan()};
    EXPECT_NE(LegendeNoeudDebug(*div).find(
                  VXHTMLUtils::SpanAttributsCouleursHtml(u"&nbsp;F&nbsp;", remplacees, u"")),
              String::npos);
}

TEST(VerificationRectangles, SeulsLesNoeudsPeintsAilleursQueMesuresSontMarques) {
    const TRect r{0, 0, 50, 10};
    const TRect bas{0, 10, 50, 20};
    const TRect large{0, 0, 80, 10};
    const TRect haut{0, 0, 50, 30};
    // Rects are compared pair by pair, and one without a counterpart is ignored. An ordinary block
    // is marked for any difference. A cell may be moved down or widened, but is marked when its
    // height changes, as from 10 to 30.
    const struct {
        const char* Cas;
        TypeHtmlBlock Type;
        std::vector<TRect> Calc, Dessin;
        bool Marque;
    } kCas[] = {
        {"peint 10 px plus bas", hbDiv, {r}, {bas}, true},
        {"cellule peinte plus bas", hbTd, {r}, {bas}, false},
        {"entete peinte plus bas", hbTh, {r}, {bas}, false},
        {"peint ou mesure", hbDiv, {r}, {r}, false},
        {"jamais dispose", hbDiv, {}, {}, false},
        {"mesure sans peinture", hbDiv, {r}, {}, false},
        {"autre taille", hbDiv, {r}, {large}, true},
        {"cellule elargie", hbTd, {r}, {large}, false},
        {"cellule plus haute", hbTd, {r}, {haut}, true},
        {"second rect deplace", hbP, {r, r}, {r, bas}, true},
        {"rect peint en plus ignore", hbDiv, {r}, {r, bas}, false},
    };
    for (const auto& c : kCas) {
        SCOPED_TRACE(c.Cas);
        EXPECT_EQ(NoeudDeplaceDebug(*Noeud(c.Type, c.Calc, c.Dessin)), c.Marque);
    }
}

TEST(VerificationRectangles, LaMarqueEstUneCaseCocheeEnRouge) {
    TypeTreeNode n = TypeTreeNode::DefaultTreeNode(u"div", nullptr);
    // The node is changed in place: the tick and its box make the mark visible, and the font turns
    // red.
    MarquerNoeudDebug(n);
    EXPECT_TRUE(n.Checked);
    EXPECT_EQ(n.CheckType, ncCheck);
    EXPECT_EQ(n.FontColor, TColor(0x0000FF));
}

TEST(VerificationRectangles, LArbreMarqueSesNoeudsDeplacesEnUneMiseAJour) {
    auto arbre = CreerPossede<TTableAffTreeList>();
    int rafraichissements = 0;
    // Counts how often the tree asks to be redrawn, to prove that the marks are applied as one
    // change.
    arbre->SetEcouteurRafraichissement([&] { ++rafraichissements; });
    const TRect r{0, 0, 50, 10};
    const TRect bas{0, 10, 50, 20};
    // Owns the nodes; the map below only borrows them, so this has to live until the check is
    // done.
    std::vector<std::unique_ptr<THtmlContent>> contenus;
    contenus.push_back(Noeud(hbDiv, {r}, {bas}));           // moved: marked
    contenus.push_back(Noeud(hbTd, {r}, {bas}));            // a cell moved: not
    contenus.push_back(Noeud(hbP, {r}, {r}));               // in place: not
    contenus.push_back(Noeud(hbP, {r}, {{0, 0, 60, 10}}));  // resized: marked
    std::map<std::uint32_t, THtmlContent*> parNumero;
    const std::uint32_t racine =
        arbre->AjouterFils(0, 3, TypeTreeNode::DefaultTreeNode(u"html", nullptr));
    std::vector<std::uint32_t> numeros;
    for (auto& c : contenus) {
        numeros.push_back(
            arbre->AjouterFils(racine, 3, TypeTreeNode::DefaultTreeNode(u"n", nullptr)));
        parNumero[numeros.back()] = c.get();
    }
    // The insertions above may have notified the listener too, so only what the check itself
    // causes is counted.
    rafraichissements = 0;
    // The root has no entry in the map, so the check gets null for it and must pass over it. The
    // numbers it returns are those of the marked nodes.
    const auto marques = VerifierRectanglesDebug(*arbre, [&](std::uint32_t N) {
        auto it = parNumero.find(N);
        return it == parNumero.end() ? nullptr : it->second;
    });
    EXPECT_EQ(marques, (std::vector<std::uint32_t>{numeros[0], numeros[3]}));
    // Two nodes are marked but there is one refresh, so both changes are grouped in a single
    // update, which must be closed again at the end.
    EXPECT_EQ(rafraichissements, 1);
    for (std::size_t i = 0; i < numeros.size(); ++i) {
        SCOPED_TRACE(i);
        TypeTreeNode t;
        ASSERT_TRUE(arbre->LireNoeud(numeros[i], t));
        // Nodes that are not marked must keep their default look, with no box and a black font.
        const bool marque = i == 0 || i == 3;
        EXPECT_EQ(t.Checked, marque);
        EXPECT_EQ(t.CheckType, marque ? ncCheck : ncNone);
        EXPECT_EQ(t.FontColor, marque ? TColor(0x0000FF) : clBlack);
    }
    EXPECT_FALSE(arbre->EstEnMiseAJour());
}

TEST(DetailsNoeud, LesRectsQuiDiffèrentSuiventLaLigneEtLesInfos) {
    // The first pair of rects differs and the second is identical, so only the first may appear in
    // the details.
    auto deplace =
        Noeud(hbDiv, {{0, 0, 50, 10}, {0, 10, 50, 20}}, {{0, 10, 50, 20}, {0, 10, 50, 20}});
    // Gives the information line a known value to show.
    deplace->FWidth = 50;
    const auto lignes = DetailsNoeudDebug(*deplace);
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(lignes[0], deplace->DebugLine(false));
    EXPECT_EQ(lignes[1], deplace->InfosToString());
    EXPECT_NE(lignes[1].find(u"width:50"), String::npos);
    // Both rects share one entry, the measured one first. The size follows from the edges:
    // [0,10,50,20] is 50 wide and 20 - 10 = 10 high.
    EXPECT_EQ(lignes[2], u"Calc rect [0,0,50,10] 50x10\r\nDraw rect [0,10,50,20] 50x10");

    // Measured and painted at the same place, or never laid out: the two
    // lines alone.
    EXPECT_EQ(DetailsNoeudDebug(*Noeud(hbDiv, {{1, 2, 3, 4}}, {{1, 2, 3, 4}})).size(), 2u);
    EXPECT_EQ(DetailsNoeudDebug(*Noeud(hbDiv, {}, {})).size(), 2u);
}

TEST(BulleNoeud, LeTitreSAjouteEnTexte) {
    auto n = Noeud(hbDiv, {}, {});
    // The caption is already mark-up and passes through unchanged; only the title is encoded.
    EXPECT_EQ(BulleNoeudDebug(n.get(), u"<b>div</b>"), u"<b>div</b>");
    // A null node is allowed and leaves the caption alone.
    EXPECT_EQ(BulleNoeudDebug(nullptr, u"x"), u"x");
    n->SetTitle(u"a < b & \"c\"");
    EXPECT_EQ(BulleNoeudDebug(n.get(), u"x"),
              u"x<div>Title: " + VXHTMLUtils::EncoderHTML(u"a < b & \"c\"") + u"<div>");
    // The raw title must not slip through when there is no caption either.
    EXPECT_EQ(BulleNoeudDebug(n.get(), u"").find(u"a < b"), String::npos);
}

TEST(DefilementNoeud, LaVueNeBougeQuePourUnNoeudHorsDeVue) {
    const struct {
        const char* Cas;
        int Haut, Position, Attendue;
    } kCas[] = {
        {"dans la vue", 150, 100, 100},    {"au bord du haut", 100, 100, 100},
        {"au bord du bas", 400, 100, 100}, {"sous la vue", 401, 100, 381},
        {"au-dessus", 50, 100, 30},        {"tout en haut", 5, 100, 0},
    };
    for (const auto& c : kCas) {
        SCOPED_TRACE(c.Cas);
        // The view is 300 high from position 100, so it covers 100 to 400, both ends included.
        // Only the top of the node counts: at 400 nothing moves though the node ends at 410.
        // Otherwise the view stops 20 above it: 401 gives 381, 50 gives 30, and 5 would give -15
        // and is held at 0.
        auto n = Noeud(hbDiv, {}, {{0, c.Haut, 10, c.Haut + 10}});
        EXPECT_EQ(PositionDefilementDebug(*n, c.Position, 300), c.Attendue);
    }
    // A node never laid out leaves the view where it is; one measured but
    // not painted (below the painted band) is found by its measure.
    EXPECT_EQ(PositionDefilementDebug(*Noeud(hbDiv, {}, {}), 100, 300), 100);
    // The measured top of 900 less the margin of 20 gives 880.
    EXPECT_EQ(PositionDefilementDebug(*Noeud(hbDiv, {{0, 900, 10, 910}}, {}), 100, 300), 880);
}

TEST_F(DebugArbreHtml, UnDocumentPeintOuIlAEteMesureNeMarqueRien) {
    ASSERT_TRUE(V->SetHTMLString(
        u"<div style=\"margin: 4px 8px; padding: 3px;\"><p>un <b>deux</b></p>"
        u"<table border=\"1\"><tr><td>a</td><td>bb bb</td></tr><tr><th>c</th><td>d</td></tr>"
        u"</table><ul><li>e</li></ul></div>"));
    // Painting is what fills the painted rects; without it there would be nothing to compare with
    // the measures.
    V->Update();
    int mesures = 0;
    for (THtmlContent* n : V->Document().FFlatChildNodes) {
        SCOPED_TRACE(Utf16VersUtf8(n->TypeToString()));
        // Nodes lacking either rect pass without being compared, so those that have both are
        // counted.
        if (!n->FCalcRects.empty() && !n->FRects.empty()) ++mesures;
        EXPECT_FALSE(NoeudDeplaceDebug(*n));
    }
    // The check compared something: blocks and cells keep both rects.
    EXPECT_GT(mesures, 3);
}

TEST_F(DebugArbreHtml, UnNoeudMontreEstAmeneDansLaVueEtEncadre) {
    String source;
    // Enough paragraphs to push the target below the visible area, otherwise showing it would move
    // nothing.
    for (int i = 0; i < 60; ++i) source += u"<p>ligne</p>";
    source += u"<div id=\"cible\">ici</div>";
    ASSERT_TRUE(V->SetHTMLString(source));
    THtmlContent* cible = nullptr;
    for (THtmlContent* n : V->Document().FFlatChildNodes)
        if (n->FId == u"cible") cible = n;
    ASSERT_TRUE(cible);
    // Out of view, it was never painted: its measure says where it is.
    ASSERT_TRUE(cible->GetZoneRect().EstVide());
    ASSERT_FALSE(cible->FCalcRects.empty());
    // Counted from the top of the document, not of the window, and read before the view moves.
    const int haut = cible->FCalcRects.front().Top;
    ASSERT_GT(haut, V->ClientHeight());
    MontrerNoeudDebug(*V, *cible);
    // Lets the pending events run before the scroll position is read.
    tests::Pomper();
    const int position = V->VertScrollBar().Position();
    // The target is the last block, so the end of the document may stop the view before the margin
    // of 20 above it is reached.
    EXPECT_EQ(position, std::min(haut - 20, V->VertScrollBar().Range() - V->ClientHeight()));
    // The zone is still empty until the block is painted at the new position, and the outline
    // check relies on it.
    V->Update();
    const QImage image = V->Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Now painted, the block is outlined in red on its zone, not beside it.
    const TRect r = cible->GetZoneRect();
    ASSERT_FALSE(r.EstVide());
    // The zone is in document coordinates, so the scroll position is subtracted to find the pixel
    // in the grabbed window.
    EXPECT_EQ(image.pixel(r.Left, r.Top - position), qRgb(0xFF, 0, 0));
    EXPECT_NE(image.pixel(r.Left + 1, r.Top - position - 6), qRgb(0xFF, 0, 0));
    // The picture is kept to be looked at; its folder is created if needed, as saving would
    // otherwise fail.
    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    QDir().mkpath(dossier);
    EXPECT_TRUE(image.save(dossier + "/DebugArbreHtml.contour.png"));
}

}  // namespace
}  // namespace vx
