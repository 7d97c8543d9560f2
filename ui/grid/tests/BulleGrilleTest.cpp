// The grid's hint: an HTML link or title, the zones recorded by the paint,
// the panel's word on a cell, the paint spy's list; the reshow delay.

#include <gtest/gtest.h>

#include <memory>

#include "foundation/text/Utf.h"
#include "testing/PompeQt.h"
#include "ui/controls/dessines/DrawControls.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/grid/tests/ColonneHtmlEssai.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/grid/tests/SourceArbreEssai.h"
#include "ui/grid/tests/SourceLignesEssai.h"
#include "ui/html/DrawHTML.h"
#include "ui/html/HTMLUtils.h"
#include "ui/window/Messages.h"
#include "ui/window/bulles/Bulles.h"
#include "ui/window/controles/Fiche.h"

namespace vx {

namespace {

using tests::Pomper;

// A plain column painting its name as text, its title hint given.
class TColonneTexte : public TInfoColonne {
public:
    // The third argument is the title's hint, which the test on column titles expects to read
    // back.
    TColonneTexte(TVelmontListe* AGrille, const String& ANom)
        : TInfoColonne(ANom, 80, u"Nom de famille"), Grille(AGrille) {}
    void DessinerCellule(std::int32_t, std::int32_t, TRect& ARect,
                         TListKlxDrawState AState) override {
        // The cell is painted through DrawStdCell because the paint spy lists painters by name,
        // and its test expects this name alone. The row is not used, so all cells of the column
        // show the same text.
        Grille->DrawStdCell(ARect, Nom, AState);
    }
    TVelmontListe* Grille;
};

// The spy is one switch for the process: each test leaves it off.
struct TEspionCoupe {
    // The switch is cut on entry as well as on exit, so a test does not depend on what ran before
    // it. The destructor also covers a test that leaves early on a failed assertion.
    TEspionCoupe() { EspionPeinturesActif = false; }
    ~TEspionCoupe() { EspionPeinturesActif = false; }
};

class BulleGrille : public tests::GrilleEnFenetre<TVXCustomSkinListe> {
protected:
    // The text column has grid index 0 and the HTML column index 1, the numbers used with CellRect
    // below. The panel's handler, by contrast, counts columns from 1.
    BulleGrille() {
        Grille->AjouterColonne(std::make_unique<TColonneTexte>(Grille, u"Nom"));
        auto html = std::make_unique<tests::TColonneHtml>(String(), 200);
        html->Grille = Grille;
        // The pointer is taken before the column is moved into the grid, which owns it from then
        // on.
        Html = html.get();
        Grille->AjouterColonne(std::move(html));
        Source = RefPtr<tests::TSourceLignesEssai>(Creer<tests::TSourceLignesEssai>());
        Grille->SetInterfaceur(Source);
        Grille->SetRowCount(Grille->FixedRows() + 4);
        // The form is shown and its messages pumped so that the cells are really painted.
        Forme->Show();
        Pomper();
    }

    void Peindre(const String& AHtml) {
        Html->Html = AHtml;
        // The documents are emptied before the repaint, so that those found afterwards were built
        // from the new text and not from that of the previous case.
        Html->Documents.clear();
        Grille->Repaint();
        Pomper();
    }
    // Data row 1 is the first row after the fixed ones, so its grid row is FixedRows().
    std::int32_t Ligne(std::int32_t ADonnee) const { return Grille->FixedRows() - 1 + ADonnee; }
    // A point of the HTML cell of data row 1 on a node of its document
    // other than the document itself.
    TPoint PointSurNoeud() {
        const TRect cellule = Grille->CellRect(1, Ligne(1));
        const int y = (cellule.Top + cellule.Bottom) / 2;
        THtmlDocument* document = Html->Documents[Ligne(1)].get();
        EXPECT_NE(document, nullptr);
        // The middle line of the cell is searched pixel by pixel from the left, so the test
        // assumes nothing about fonts or margins. The document itself is refused as an answer
        // because it carries no title or link.
        for (int x = cellule.Left; document && x < cellule.Right; ++x) {
            THtmlContent* noeud = nullptr;
            if (document->HitTest(x, y, noeud) && noeud && noeud != document) return {x, y};
        }
        // The failure is recorded here, and a point is still returned so that the caller can go on
        // to its own checks.
        ADD_FAILURE() << "no node under the cell's middle line";
        return {cellule.Left, y};
    }
    TPoint Centre(std::int32_t ACol, std::int32_t ARow) const {
        const TRect r = Grille->CellRect(ACol, ARow);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    // The hint the grid answers for the cursor at a client point.
    THintInfo Bulle(TPoint APoint) {
        THintInfo info;
        info.CursorPos = APoint;
        // This text stands for a hint already in place. Finding it in a result would mean that the
        // grid had not written its own.
        info.HintStr = u"le hint du contrôle";
        // The structure goes by address in the message and the grid writes its answer into it. The
        // result must be 0 even when the text comes back empty.
        EXPECT_EQ(Grille->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info)), 0);
        return info;
    }

    TEspionCoupe Espion;
    tests::TColonneHtml* Html = nullptr;
    RefPtr<tests::TSourceLignesEssai> Source;
};

TEST_F(BulleGrille, UnLienHtmlAvecTitreMontreSonAdresseSouligneeEtLeConseilDeCtrl) {
    // The address is the cell's text: it must reach the hint as text.
    Peindre(
        u"<a href=\"https://exemple.fr/p?q=&lt;b&gt;\" title=\"Voir\">le lien vers la page</a>");
    const THintInfo info = Bulle(PointSurNoeud());
    // This is an assertion because the marker is removed just below, which makes sense only for a
    // text that carries it.
    ASSERT_TRUE(VXHTMLUtils::EstTexteHTML(info.HintStr)) << Utf16VersUtf8(info.HintStr);
    int largeur = -1;
    const String html = VXHTMLUtils::RetirerMarqueurHTML(info.HintStr, largeur, 0);
    // The address is decoded from the attribute and escaped again for the hint, so &lt;b&gt; shows
    // as text and does not turn into a bold tag. The title "Voir" does not appear: the address
    // takes precedence over it.
    EXPECT_EQ(html,
              u"<span style=\"color: #1452D2; text-decoration: underline;\">"
              u"https://exemple.fr/p?q=&lt;b&gt;</span><br /><i>Maintenir la touche ctrl "
              u"enfoncée, et cliquer pour naviguer</i>");
    EXPECT_EQ(info.ReshowTimeout, 400);
}

TEST_F(BulleGrille, LeTitreDuNoeudOuDUnParentDonneLeTexteSeul) {
    struct Cas {
        const char* Nom;
        const char16_t* Html;
        const char16_t* Attendu;
    };
    // The expected texts are plain, with no HTML marker. In the second case the bold node has no
    // title and its parent's is taken; in the third the entity is decoded; in the last a link with
    // no address falls back on its title.
    const Cas cas[] = {
        {"titre du noeud", u"<span title=\"Infobulle\">un texte assez long ici</span>",
         u"Infobulle"},
        {"titre du parent",
         u"<span title=\"Parent\"><b>un texte assez long ici et encore</b></span>", u"Parent"},
        {"titre avec entités", u"<span title=\"Dupont &amp; fils\">un texte assez long ici</span>",
         u"Dupont & fils"},
        {"lien sans adresse", u"<a title=\"Sans adresse\">un texte assez long ici</a>",
         u"Sans adresse"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The cell is painted before the point is looked for, since the place of the node depends
        // on the text of each case.
        Peindre(c.Html);
        const THintInfo info = Bulle(PointSurNoeud());
        EXPECT_EQ(info.HintStr, c.Attendu);
        EXPECT_EQ(info.ReshowTimeout, 400);
    }
}

TEST_F(BulleGrille, SansTitreLeMotDuPanneauSurLaCelluleEstPris) {
    std::vector<std::pair<std::int32_t, std::int32_t>> demandes;
    Liste->SurAccederHint = [&](TComponent*, std::int32_t AColonne, std::int32_t ALigne,
                                const String& ANom, std::int32_t& ALargeurSup) {
        demandes.emplace_back(AColonne, ALigne);
        EXPECT_EQ(ANom, u"Html");
        // Wider than the cell with the pictures it stands for.
        ALargeurSup = 1000;
        return String(u"mot du panneau");
    };
    Peindre(u"<b>un texte assez long sans titre</b>");
    const THintInfo info = Bulle(PointSurNoeud());
    // The expected value is built by the grid's own method, so the test fixes where the words come
    // from and not how they are marked up.
    EXPECT_EQ(info.HintStr, Grille->TexteHTMLCellule(u"mot du panneau", {}, TFontStyles()));
    EXPECT_EQ(info.ReshowTimeout, 400);
    // 1-based grid column and data row.
    EXPECT_EQ(demandes, (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 1}}));
}

TEST_F(BulleGrille, UnControleDessineDeCelluleDonneSonHintEnHtml) {
    Peindre(u"<b>x</b>");
    // The cell chosen is in the text column, where there is no HTML node to answer before the
    // drawn control.
    const TRect cellule = Grille->CellRect(0, Ligne(2));
    auto possede = CreerPossede<TTransparentZoneClick>(
        Grille, &Grille->Bitmap().Canvas(), Grille->GetCanvasControle(), false, crDefault);
    // The plain pointer stays usable after ownership passes to the grid, as long as the grid keeps
    // the control.
    TTransparentZoneClick* zone = possede.get();
    zone->SetZoneRect(cellule);
    zone->SetHint(u"Ouvrir la fiche");
    Grille->AjouterControleDessine(std::move(possede));
    const TPoint p = Centre(0, Ligne(2));

    struct Cas {
        const char* Nom;
        TypeDrawCtrlKind Genre;
        bool Attendu;
    };
    const Cas cas[] = {{"contrôle de cellule", dckInnerCells, true},
                       {"contrôle des lignes fixes du bas", dckFixedBottomCells, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Only the kind changes between the two cases, with the same control, place and hint, so
        // the kind alone decides whether the hint is shown.
        zone->SetKind(static_cast<std::uint8_t>(c.Genre));
        const THintInfo info = Bulle(p);
        if (!c.Attendu) {
            EXPECT_EQ(info.HintStr, u"");
            continue;
        }
        ASSERT_TRUE(VXHTMLUtils::EstTexteHTML(info.HintStr)) << Utf16VersUtf8(info.HintStr);
        EXPECT_EQ(info.HintStr, Grille->TexteHTMLCellule(u"Ouvrir la fiche", {}, TFontStyles()));
        EXPECT_EQ(info.ReshowTimeout, 400);
    }
}

TEST_F(BulleGrille, SansAucunTexteLaBulleEstVideEtNeRevientPas) {
    Peindre(u"<b>un texte</b>");
    // The control's own hint is not the grid's: the text starts empty.
    const THintInfo info = Bulle(Centre(0, Ligne(2)));
    EXPECT_EQ(info.HintStr, u"");
    // The delay is 0 when there is no text, against 400 when a cell gives one.
    EXPECT_EQ(info.ReshowTimeout, 0);
}

TEST_F(BulleGrille, LesTitresDeColonneNOntDeBulleQuAvecShowHintTitre) {
    // Row 0 is the title row, and column 0 is the one whose title was given a hint.
    const TPoint titre = Centre(0, 0);
    EXPECT_EQ(Bulle(titre).HintStr, u"");
    Liste->SetShowHintTitre(true);
    EXPECT_EQ(Bulle(titre).HintStr, u"Nom de famille");
}

TEST_F(BulleGrille, LaZoneDeHintEstLaDernierePictoSinonLaDerniereEnregistree) {
    struct Zone {
        const char16_t* Texte;
        TRect Rect;
        bool Picto;
    };
    struct Cas {
        const char* Nom;
        std::vector<Zone> Zones;
        TPoint Point;
        const char16_t* Attendu;
    };
    const TRect grand{0, 0, 100, 100}, petit{10, 10, 30, 30};
    // The zones of a case are recorded in the order listed. In the fourth case the text zone comes
    // later and covers the picture's, yet the picture wins. In the last, x = 30 is the right edge
    // of a zone from 10 to 30 and falls outside it.
    const Cas cas[] = {
        {"aucune zone", {}, {15, 15}, u""},
        {"point hors des zones", {{u"a", petit, false}}, {50, 50}, u""},
        {"la dernière des zones textes",
         {{u"a", grand, false}, {u"b", petit, false}},
         {15, 15},
         u"b"},
        {"un picto l'emporte, même enregistré avant",
         {{u"picto", petit, true}, {u"texte", grand, false}},
         {15, 15},
         u"picto"},
        {"le dernier picto", {{u"p1", grand, true}, {u"p2", petit, true}}, {15, 15}, u"p2"},
        {"bord droit exclu", {{u"a", petit, false}}, {30, 15}, u""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Grille->Repaint();  // a paint empties the zones
        for (const Zone& z : c.Zones) Grille->AjouterZoneHint(z.Texte, z.Rect, z.Picto);
        EXPECT_EQ(Grille->GetTexteZoneHint(c.Point), c.Attendu);
    }
}

TEST_F(BulleGrille, AvecLEspionLaBulleFinitParLaListeNumeroteeDesProcedures) {
    Liste->SurAccederHint = [](TComponent*, std::int32_t, std::int32_t, const String&,
                               std::int32_t& ALargeurSup) {
        ALargeurSup = 1000;
        return String(u"Dupont & fils");
    };
    Peindre(u"<b>x</b>");
    // The switch goes on after the paint, so the list in the hint does not depend on the spy
    // having been on while the cell was painted.
    EspionPeinturesActif = true;
    const THintInfo info = Bulle(Centre(0, Ligne(2)));
    ASSERT_TRUE(VXHTMLUtils::EstTexteHTML(info.HintStr)) << Utf16VersUtf8(info.HintStr);
    int largeur = 0;
    const String html = VXHTMLUtils::RetirerMarqueurHTML(info.HintStr, largeur, 0);
    // The cell's hint (its text escaped, in HTML), then the list of the one
    // painter of the cell, then the table that tells how the cell is built.
    int largeurCellule = 0;
    // The marker is removed from the cell's part too, because the list is added inside the HTML
    // and the whole carries a single marker at its start.
    const String cellule = VXHTMLUtils::RetirerMarqueurHTML(
        Grille->TexteHTMLCellule(u"Dupont & fils", {}, TFontStyles()), largeurCellule, 0);
    const String attendu = cellule +
                           u"<br/><b><u>Liste des proc peinture</b></u><ol>"
                           u"<li>DrawStdCell</li></ol>";
    EXPECT_NE(cellule.find(u"Dupont &amp; fils"), String::npos) << Utf16VersUtf8(cellule);
    // Only the beginning is compared. The table that follows is just looked for by its title, so
    // its contents may change freely.
    EXPECT_EQ(html.substr(0, attendu.size()), attendu) << Utf16VersUtf8(html);
    EXPECT_NE(html.find(u"Info colonne"), String::npos);
    EXPECT_EQ(info.ReshowTimeout, 400);
}

TEST_F(BulleGrille, SansLEspionNiVueDeDebugAucuneProcedureNiTable) {
    Liste->SurAccederHint = [](TComponent*, std::int32_t, std::int32_t, const String&,
                               std::int32_t& ALargeurSup) {
        ALargeurSup = 1000;
        return String(u"Dupont");
    };
    Peindre(u"<b>x</b>");
    const THintInfo info = Bulle(Centre(0, Ligne(2)));
    // The comparison is on the whole text, so anything added after the cell's words would fail.
    EXPECT_EQ(info.HintStr, Grille->TexteHTMLCellule(u"Dupont", {}, TFontStyles()));
}

// Over a grouping row's button the owner's words stand alone: no other
// source, no paint list, the reshow delay left as it was.
TEST(BulleCumul, LeBoutonDUneLigneDeGroupementDonneLeMotDuProprietaire) {
    // This test has no fixture, so it needs its own guard to leave the switch off.
    TEspionCoupe espion;
    tests::GrilleArbreEssai g;
    g.Source.Ajouter(1, 0);
    g.Source.Ajouter(2, 1);
    g.Source.Modele.BoutonsCumul = {bcPlus};
    g.Relire();
    const std::int32_t ligne = g.Grille->FixedRows();
    TypeInfoCumul cumul;
    // The rest relies on the first data row being a grouping row above the deepest level, so both
    // conditions are asserted before the button's position is computed.
    ASSERT_TRUE(g.Grille->GetInfosCumulLigne(ligne, cumul));
    ASSERT_LT(cumul.FLevel, cumul.FLevelMax);
    const TRect rangee = g.Grille->CellRect(0, ligne, false);
    // The point is one pixel in from the position given by the grid, to be inside the button and
    // not on its edge, and halfway down the row.
    const TPoint surBouton{g.Grille->GetPositionBoutonCumul(cumul, bcPlus) + 1,
                           (rangee.Top + rangee.Bottom) / 2};
    g.Liste->SurAccederHint = [](TComponent*, std::int32_t, std::int32_t, const String&,
                                 std::int32_t& ALargeurSup) {
        ALargeurSup = 1000;
        return String(u"mot de la cellule");
    };
    auto bulle = [&] {
        THintInfo info;
        info.CursorPos = surBouton;
        // The value 77 is a marker: the grid writes 400 when it sets the delay itself, so finding
        // 77 again shows that it left the delay alone.
        info.ReshowTimeout = 77;
        g.Grille->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info));
        return info;
    };

    // Without a handler the button is an ordinary place of the cell.
    THintInfo info = bulle();
    EXPECT_EQ(info.HintStr, g.Grille->TexteHTMLCellule(u"mot de la cellule", {}, TFontStyles()));
    EXPECT_EQ(info.ReshowTimeout, 400);

    std::vector<std::pair<std::uint32_t, TypeBoutonCumul>> demandes;
    g.Liste->OnBoutonCumulHint = [&](std::uint32_t ACle, TypeBoutonCumul ABouton) {
        demandes.emplace_back(ACle, ABouton);
        return String(u"Ajouter un membre");
    };
    // The spy is turned on to show that even then no list of painters is added to the owner's
    // words.
    EspionPeinturesActif = true;
    info = bulle();
    EXPECT_EQ(info.HintStr, u"Ajouter un membre");
    EXPECT_EQ(info.ReshowTimeout, 77);
    // The handler gets the key of the grouping row, 1, and the kind of button under the cursor,
    // and is asked once for one hint.
    EXPECT_EQ(demandes, (std::vector<std::pair<std::uint32_t, TypeBoutonCumul>>{{1u, bcPlus}}));
}

}  // namespace

}  // namespace vx
