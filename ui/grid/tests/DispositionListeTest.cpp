// The list panel's structure: what it makes, the layout of its grid, bands
// and free zone, its update bracket, the arrow buttons' rule, its painting
// and its debug report.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>

#include "foundation/text/ConversionsTexte.h"
#include "ui/controls/barres/VXScrollBar.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/grid/panneau/InfosZoneLibre.h"
#include "ui/grid/panneau/VXAscenseurHListe.h"
#include "ui/grid/panneau/VXAscenseurVListe.h"
#include "ui/grid/tests/ClavierEssai.h"
#include "ui/grid/tests/GrilleEssai.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/grid/tests/ListeSansBandesEssai.h"
#include "ui/window/MetriquesSysteme.h"

namespace vx {
namespace {

using tests::ListeEssai;
using tests::ListePlateEssai;

// Compares whole entries, so a notice recorded with a suffix, such as "ContenuChange -
// memes-lignes", is not counted under its bare name.
std::int32_t Compter(const std::vector<std::string>& AAppels, const std::string& AAppel) {
    return static_cast<std::int32_t>(std::count(AAppels.begin(), AAppels.end(), AAppel));
}

// Right and bottom are the first pixels outside the control, so the width and height of the
// rectangle equal those of the control.
TRect Bornes(const TControl& AControle) {
    return {AControle.Left(), AControle.Top(), AControle.Left() + AControle.Width(),
            AControle.Top() + AControle.Height()};
}

// --- Construction -------------------------------------------------------------

class TGrilleDerivee : public TVelmontListe {
public:
    explicit TGrilleDerivee(IPanneauGrille* AListe) : TVelmontListe(AListe) {}
};

TEST(StructureListe, LaConstructionFaitLeMoteurSansMiseEnPage) {
    TVXCustomSkinListe liste(nullptr);
    TVelmontListe* g = liste.Grille();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Name(), u"Liste");
    EXPECT_EQ(g->Parent(), &liste);
    EXPECT_FALSE(liste.MajEnCours());
    // No relayout yet: the engine keeps its own place, the panel its size.
    EXPECT_EQ(g->Left(), 0);
    EXPECT_EQ(g->Top(), 0);
    EXPECT_EQ(liste.Width(), g->Width());
    EXPECT_EQ(liste.Height(), g->Height());
    EXPECT_EQ(liste.DefaultRowHeight(), 22);
    EXPECT_EQ(liste.ScrollBars(), ssBoth);
    EXPECT_TRUE(liste.AvecCadre());
    EXPECT_TRUE(liste.OptionVisuTableAff());
    // The 2 extra pixels are not scaled: at 192 DPI the system metric grows but the same 2 is
    // added.
    EXPECT_EQ(liste.GetLargeurAscenseurV(), GetSystemMetricsForDpi(SM_CXVSCROLL, 96) + 2);
    EXPECT_EQ(liste.GetHauteurAscenseurH(), GetSystemMetricsForDpi(SM_CYHSCROLL, 96) + 2);
    ASSERT_NE(liste.GetZoneLibre(), nullptr);
    EXPECT_FALSE(liste.GetZoneLibre()->Visible());
}

TEST(StructureListe, UnDescendantDonneSonMoteurParSaFabrique) {
    TGrilleDerivee* faite = nullptr;
    // The factory runs inside the panel's constructor, so the captured pointer is already set when
    // the next line reads it. It receives the panel still under construction.
    TVXCustomSkinListe liste(nullptr, [&faite](TVXCustomSkinListe& AListe) {
        faite = new TGrilleDerivee(&AListe);
        return faite;
    });
    ASSERT_NE(faite, nullptr);
    EXPECT_EQ(liste.Grille(), faite);
    EXPECT_EQ(faite->Name(), u"Liste") << "named and parented by the panel";
    EXPECT_EQ(faite->Parent(), &liste);
}

// --- Layout -------------------------------------------------------------------

TEST(DispositionListe, SansBandeNiZoneLaGrilleOccupeLePanneauMoinsLeCadre) {
    ListeEssai essai;
    tests::RetirerBandes(*essai.Liste);
    essai.Liste->Actualiser();
    // The panel is 400 by 200 and the frame takes one pixel on each side, which leaves 398 by 198.
    EXPECT_EQ(Bornes(*essai.Grille), (TRect{1, 1, 399, 199}));
}

// Two scrolling columns of 50 behind a fixed one, far narrower than the
// panel.
struct ColonnesEtroites : ListeEssai {
    ColonnesEtroites() {
        AjouterColonnes({u"A", u"B", u"C"}, 50);
        Liste->SetScrollBars(ssBoth);
    }
    std::int32_t Ligne() const {
        return Grille->Options().Contient(goVertLine) ? Grille->ListLineWidth() : 0;
    }
    // Three columns have two lines between them; the line after the last column is left out
    // because it falls outside the grid. With lines of one pixel, three columns of 50 make 152.
    std::int32_t LargeurColonnes() const {
        return Grille->GetColWidths(0) + Grille->GetColWidths(1) + Grille->GetColWidths(2) +
               2 * Ligne();
    }
};

TEST(DispositionListe, ToutesLesColonnesVisiblesLaBandeVerticaleSuitLaDerniere) {
    ColonnesEtroites essai;
    TVXCustomSkinListe& liste = *essai.Liste;
    liste.Actualiser();
    // Nothing to scroll across: the horizontal bar is disabled.
    EXPECT_FALSE(liste.AscenseurHorizontal()->ScrollBar()->Enabled());
    const std::int32_t largeur = essai.LargeurColonnes();
    // Guards the premise: the columns must end well before the right edge of the 400 pixel panel,
    // or the band could not be told apart from one placed at the edge.
    ASSERT_LT(largeur, 300);
    EXPECT_EQ(essai.Grille->Left(), 1);
    EXPECT_EQ(essai.Grille->Width(), largeur) << "no wider than its columns";
    const TRect v = Bornes(*liste.AscenseurVertical());
    EXPECT_EQ(v.Left, essai.Grille->Left() + largeur) << "right after the last column";
    EXPECT_EQ(v.Largeur(), liste.GetLargeurAscenseurV());
    // The band covers the grid and the frame pixel above and below it, hence the 2. The horizontal
    // band's width has the same 2, for the pixels left and right.
    EXPECT_EQ(v.Hauteur(), essai.Grille->Height() + 2);
    const TRect h = Bornes(*liste.AscenseurHorizontal());
    EXPECT_EQ(h, (TRect{0, 200 - liste.GetHauteurAscenseurH(), largeur + 2, 200}));
    EXPECT_TRUE(liste.AscenseurHorizontal()->AscenseurRaccourci());
    EXPECT_EQ(liste.AscenseurHorizontal()->GaucheMinAscenseur(),
              essai.Grille->GetColWidths(0) + essai.Ligne() + 1)
        << "the fixed column's right edge, its line and a pixel";
}

TEST(DispositionListe, UnAscenseurHorizontalActifLaisseLaBandeVerticaleAuBord) {
    ListeEssai essai;
    // Nine columns of 60 need 540 pixels before any line is counted, more than the 400 of the
    // panel, so the horizontal bar has something to scroll.
    essai.AjouterColonnes({u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H", u"I"}, 60);
    TVXCustomSkinListe& liste = *essai.Liste;
    liste.SetScrollBars(ssBoth);
    liste.Actualiser();
    ASSERT_TRUE(liste.AscenseurHorizontal()->ScrollBar()->Enabled()) << "the columns are cut";
    EXPECT_EQ(liste.AscenseurVertical()->Left(), 400 - liste.GetLargeurAscenseurV());
    EXPECT_FALSE(liste.AscenseurHorizontal()->AscenseurRaccourci());
    // The horizontal band stops where the vertical one starts, so the two never overlap in the
    // corner.
    EXPECT_EQ(liste.AscenseurHorizontal()->Width(), liste.AscenseurVertical()->Left());
}

TEST(DispositionListe, LesBandesReserventLeurTaillePlusUnPixelDeCadre) {
    ListeEssai essai;
    essai.AjouterColonnes({u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H", u"I"}, 60);
    TVXCustomSkinListe& liste = *essai.Liste;
    liste.SetScrollBars(ssBoth);
    liste.Actualiser();
    // The last column is cut: the grid takes all the room the bands leave.
    EXPECT_EQ(essai.Grille->Width(), 400 - (liste.GetLargeurAscenseurV() + 1));
    EXPECT_EQ(essai.Grille->Height(), 200 - (liste.GetHauteurAscenseurH() + 1));
    EXPECT_EQ(liste.AscenseurHorizontal()->Top(), 200 - liste.GetHauteurAscenseurH());
}

TEST(DispositionListe, UneZoneLibreDUneLignePrendUneHauteurEtDemieDeLigne) {
    ListeEssai essai;
    TVXCustomSkinListe& liste = *essai.Liste;
    tests::RetirerBandes(liste);
    liste.SetZoneLibre(true, u"  Trois éléments  ");
    EXPECT_EQ(liste.GetZoneLibre()->Caption(), u"Trois éléments") << "trimmed";
    // The cast drops the fraction. At the default row height of 22 the zone takes 33 pixels, which
    // leaves the grid 198 - 33 = 165.
    const std::int32_t attendue = static_cast<std::int32_t>(liste.DefaultRowHeight() * 1.5);
    EXPECT_EQ(liste.HauteurZoneLibre(), attendue);
    EXPECT_EQ(essai.Grille->Height(), 198 - attendue) << "taken off the grid";

    struct Cas {
        bool Visible;
        const char16_t* Texte;
    };
    // The zone takes room only when it is visible and its text is not blank. It is showing when
    // the loop starts, so the first case also checks that its height goes back to the grid.
    for (const Cas& c : {Cas{false, u"Trois éléments"}, Cas{true, u""}, Cas{true, u"   "}}) {
        liste.SetZoneLibre(c.Visible, c.Texte);
        EXPECT_EQ(liste.HauteurZoneLibre(), 0) << c.Visible;
        EXPECT_EQ(essai.Grille->Height(), 198);
    }
}

TEST(DispositionListe, UneZoneLibreDePlusieursLignesSuitSonTexte) {
    ListeEssai essai;
    TVXCustomSkinListe& liste = *essai.Liste;
    tests::RetirerBandes(liste);
    // The narrow width forces the text to wrap. The wrapped height depends on the font, so the
    // test asks for more than the one-line height and checks that grid and zone share the 300
    // pixels less 2 of frame.
    liste.SetBounds(0, 0, 120, 300);
    liste.SetZoneLibre(true,
                       u"Une explication bien plus longue que la largeur de la liste, "
                       u"qui passe à la ligne plusieurs fois avant sa fin");
    EXPECT_GT(liste.HauteurZoneLibre(), static_cast<std::int32_t>(liste.DefaultRowHeight() * 1.5));
    EXPECT_EQ(essai.Grille->Height() + liste.HauteurZoneLibre(), 298);
}

TEST(DispositionListe, LaZoneLibreNeRemetEnPageQuUnPanneauVisibleEtUnChangement) {
    ListeEssai essai;
    TInfosZoneLibre& zone = *essai.Liste->GetZoneLibre();
    auto& appels = essai.Liste->Appels;
    appels.clear();
    zone.SetCaption(u"Texte");
    EXPECT_EQ(Compter(appels, "ZonesFixes"), 1);
    zone.SetCaption(u" Texte ");
    EXPECT_EQ(Compter(appels, "ZonesFixes"), 1) << "the same text, trimmed: no change";
    // The log is not cleared from here on, so the expected count stays at 1. The hidden panel must
    // still store the new value, which the last check reads back.
    essai.Liste->SetVisible(false);
    zone.SetVisible(true);
    EXPECT_EQ(Compter(appels, "ZonesFixes"), 1) << "a hidden panel waits";
    EXPECT_TRUE(zone.Visible());
}

TEST(DispositionListe, EnModeTableurLaGrilleLaissePlaceAuxEntetes) {
    ListeEssai essai;
    TVXCustomSkinListe& liste = *essai.Liste;
    tests::RetirerBandes(liste);
    liste.SetModeTableurStatistiques(true);
    liste.Actualiser();
    TVelmontListe& g = *essai.Grille;
    // The row headers are as wide as the row count written after two spaces, so the width is
    // measured with the grid's own canvas rather than fixed here. The column headers' height
    // likewise follows the character height.
    const std::int32_t RH = g.GetCanvasDessin()->TextWidth(u"  " + IntToStr(g.RowCount()));
    const std::int32_t CH = static_cast<std::int32_t>(1.2 * g.HauteurCaractere());
    ASSERT_GT(RH, 0);
    ASSERT_GT(CH, 0);
    // The headers replace the frame pixel at the left and top, while the right and bottom edges
    // each give up 2 pixels.
    EXPECT_EQ(Bornes(g), (TRect{RH, CH, 400 - 2, 200 - 2}));
}

// A panel with fixed bottom rows of 40 pixels under its grid.
class TListeLignesBas : public TVXCustomSkinListe {
public:
    using TVXCustomSkinListe::TVXCustomSkinListe;
    std::int32_t HauteurFixedBottomRows() const override { return 40; }
};

TEST(DispositionListe, LesLignesDuBasSuiventLaDerniereLigneEtPortentLaBandeHorizontale) {
    TForm forme(nullptr);
    auto* liste = new TListeLignesBas(&forme);
    liste->SetParent(&forme);
    liste->SetBounds(0, 0, 400, 300);
    TVelmontListe& g = *liste->Grille();
    g.ChangeSize(3, 5);
    liste->Actualiser();
    const std::int32_t ligne = g.Options().Contient(goHorzLine) ? g.ListLineWidth() : 0;
    std::int32_t lignes = 0;
    for (std::int32_t r = 0; r < g.RowCount(); ++r) lignes += g.GetRowHeights(r) + ligne;
    // Keeps the rows short enough for the 40 pixels of bottom rows and the horizontal band to fit
    // in the 300 pixel panel. With taller rows the grid would be cut and the position under the
    // last row would not be tested.
    ASSERT_LT(lignes, 200);
    // The loop above adds a line after each row, so the line of the last one is taken off again.
    EXPECT_EQ(g.Height(), lignes - ligne) << "no taller than its rows";
    EXPECT_EQ(liste->AscenseurHorizontal()->Top(), g.Top() + g.Height() + 40)
        << "under the bottom rows, not at the panel's bottom";
    EXPECT_EQ(liste->AscenseurVertical()->Height(), g.Height() + 2);
}

// The bar's state is the new layout's own: nothing set by hand, the
// bands follow whether the columns fit at the new width.
TEST(DispositionListe, ElargiJusquAToutesLesColonnesLaBandeVerticaleSuitLaDerniere) {
    ListeEssai essai;
    essai.AjouterColonnes({u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H", u"I"}, 60);
    TVXCustomSkinListe& liste = *essai.Liste;
    liste.SetScrollBars(ssBoth);
    liste.Actualiser();
    const TVXAscenseurHListe& h = *liste.AscenseurHorizontal();
    EXPECT_FALSE(h.AscenseurRaccourci()) << "cut at 400: the bar scrolls";
    EXPECT_EQ(liste.AscenseurVertical()->Left(), 400 - liste.GetLargeurAscenseurV());
    essai.Forme.SetBounds(0, 0, 900, 220);
    // The form is widened before the panel so that the panel fits in it. Actualiser is not called
    // afterwards: the resize itself has to lay the panel out and decide whether the bar is still
    // needed.
    liste.SetBounds(0, 0, 800, 200);
    TVelmontListe& g = *essai.Grille;
    const std::int32_t ligne = g.Options().Contient(goVertLine) ? g.ListLineWidth() : 0;
    std::int32_t colonnes = 0;
    for (std::int32_t c = 0; c < g.ColCount(); ++c) colonnes += g.GetColWidths(c) + ligne;
    colonnes -= ligne;
    ASSERT_LT(colonnes, 800 - liste.GetLargeurAscenseurV());
    EXPECT_TRUE(h.AscenseurRaccourci()) << "every column fits at 800";
    EXPECT_FALSE(h.ScrollBar()->Enabled());
    EXPECT_EQ(g.Width(), colonnes);
    EXPECT_EQ(liste.AscenseurVertical()->Left(), g.Left() + colonnes)
        << "right after the last column";
    EXPECT_EQ(h.Width(), colonnes + 2);
}

// A selection moves nothing: the panel is repainted, not laid out again.
TEST(DispositionListe, UnChangementDeSelectionNeRemetPasEnPage) {
    ListeEssai essai;
    essai.AjouterColonnes({u"A", u"B"});
    essai.Grille->ChangeSize(essai.Grille->ColCount(), 6);
    essai.Liste->Actualiser();
    essai.Liste->Appels.clear();
    int notifiees = 0;
    // The handler proves that the selection change reached the panel. Without it, a count of zero
    // layouts would also be met by a notice that never arrived.
    essai.Liste->SurSelection = [&notifiees](TComponent*) { ++notifiees; };
    essai.Grille->SelectionnerUniquementCellule({1, 2});
    ASSERT_EQ(notifiees, 1) << "the panel heard of the change";
    EXPECT_EQ(Compter(essai.Liste->Appels, "ZonesFixes"), 0);
}

// --- Update bracket -------------------------------------------------------------

// A panel that counts what its bracket's end does.
class TListeEtats : public tests::TListeEnregistreuse {
public:
    using TListeEnregistreuse::TListeEnregistreuse;
    // Records the call before passing it on, so the log keeps the order in which the panel asked
    // for things. The tests compare that order with the layout's own entry.
    void ActualiserEtatBoutons() override {
        Appels.push_back("EtatBoutons");
        TListeEnregistreuse::ActualiserEtatBoutons();
    }
};

TEST(CrochetListe, LesBandesEtLaMiseEnPageAttendentLaFinDuCrochet) {
    TForm forme(nullptr);
    auto* liste = new TListeEtats(&forme);
    liste->SetParent(&forme);
    liste->SetBounds(0, 0, 400, 200);
    // The counts would keep the horizontal band showing.
    liste->AscenseurHorizontal()->LabelExtraction()->SetVisible(false);
    liste->AscenseurHorizontal()->LabelSelection()->SetVisible(false);
    liste->Appels.clear();
    EXPECT_FALSE(liste->DifererRafraichissementAscenseurs()) << "no bracket: at once";
    ASSERT_TRUE(liste->DebutMaj());
    EXPECT_TRUE(liste->DifererRafraichissementAscenseurs());
    // Each of these three requests could lay the panel out by itself. Inside the bracket they are
    // merged into one layout that uses the final size and the final choice of bars.
    liste->SetBounds(0, 0, 300, 150);
    liste->SetScrollBars(ssVertical);
    liste->Actualiser();
    EXPECT_EQ(Compter(liste->Appels, "ZonesFixes"), 0);
    liste->FinMaj();
    EXPECT_EQ(liste->Appels, (std::vector<std::string>{"ZonesFixes", "EtatBoutons"}))
        << "one relayout, then the buttons' states";
    // Only the vertical bar is asked for and the count labels are hidden, so no horizontal band
    // takes room: 150 less 2 of frame gives 148.
    EXPECT_EQ(Bornes(*liste->Grille()).Hauteur(), 148) << "laid out at the last size";
}

// The engine's end of bracket fails (a width handler raises): the panel
// still closes its bracket and runs the relayout it had put off.
TEST(CrochetListe, UnEchecDuMoteurEnFinDeCrochetLaisseLaMiseEnPageSeFaire) {
    ListeEssai essai;
    essai.AjouterColonnes({u"A", u"B"});
    tests::TListeEnregistreuse& liste = *essai.Liste;
    liste.OnColWidthsChanged = [](TComponent*) { throw Exception(u"refus"); };
    liste.Appels.clear();
    ASSERT_TRUE(liste.DebutMaj());
    // Inside the bracket the new width only leaves a notice pending, so the handler does not throw
    // here but when FinMaj lets the engine close its own bracket.
    essai.Grille->SetColWidth(1, 90);
    liste.SetBounds(0, 0, 300, 150);
    liste.Actualiser();
    ASSERT_EQ(Compter(liste.Appels, "ZonesFixes"), 0);
    EXPECT_THROW(liste.FinMaj(), Exception) << "the failure goes on to the caller";
    EXPECT_FALSE(liste.MajEnCours());
    EXPECT_EQ(Compter(liste.Appels, "ZonesFixes"), 1) << "the relayout put off ran";
    // The horizontal band may or may not show here, so the room it takes is worked out from its
    // state: its height and one frame pixel, or the two frame pixels without it.
    const std::int32_t bande =
        liste.AscenseurHorizontal()->Visible() ? liste.GetHauteurAscenseurH() + 1 : 2;
    EXPECT_EQ(Bornes(*essai.Grille).Hauteur(), 150 - bande) << "laid out at the last size";
    // With the handler gone, an empty bracket must do nothing. A layout request kept after the
    // failure would show up as one more entry.
    liste.OnColWidthsChanged = nullptr;
    liste.Appels.clear();
    ASSERT_TRUE(liste.DebutMaj());
    liste.FinMaj();
    EXPECT_EQ(Compter(liste.Appels, "ZonesFixes"), 0) << "nothing left over for the next bracket";
}

TEST(CrochetListe, LeDeploiementEtLeDepotActualisentLesBoutons) {
    TForm forme(nullptr);
    auto* liste = new TListeEtats(&forme);
    liste->Appels.clear();
    liste->DoDeploiement(true, 0);
    EXPECT_EQ(Compter(liste->Appels, "EtatBoutons"), 1);
    liste->DoDropInfos(nullptr, dtiReceiveDrop, {-1, -1}, {-1, -1});
    EXPECT_EQ(Compter(liste->Appels, "EtatBoutons"), 1) << "no drop handler: nothing";
    // An empty handler is enough: the buttons are refreshed because a handler was there to be
    // called, not because of anything it did.
    liste->OnDropInfos = [](TComponent*, TDragControlVelmont*, TDropTargetInfo, TListCoord,
                            TListCoord) {};
    liste->DoDropInfos(nullptr, dtiReceiveDrop, {-1, -1}, {-1, -1});
    EXPECT_EQ(Compter(liste->Appels, "EtatBoutons"), 2);
}

// --- Arrow buttons ------------------------------------------------------------

TEST(FlechesListe, LaFlecheHautSuitLaLigneSelectionnee) {
    // Up is refused on row 1 and allowed on row 2 in both modes, although the creation cases have
    // two fixed rows. In creation mode the top row is thus one above the first scrolling row.
    struct Cas {
        bool Creation;
        std::int32_t FixedRows;
        std::int32_t Ligne;
        bool Haut, Bas;
    };
    const Cas cas[] = {
        {false, 1, 1, false, true}, {false, 1, 2, true, true}, {false, 1, 5, true, false},
        {true, 2, 1, false, true},  {true, 2, 2, true, true},
    };
    for (const Cas& c : cas) {
        ListePlateEssai essai(5);
        TVelmontListe& g = *essai.Grille;
        if (c.Creation) g.SetKlxOptions(g.KlxOptions() + TKlxOptions{AvecCreation});
        // Gives five scrolling rows whatever the fixed count. With one fixed row they are rows 1
        // to 5, so row 5 is the last and cannot go down. The count is raised before the fixed rows
        // are set, since fixed rows cannot exceed it.
        g.ChangeSize(g.ColCount(), c.FixedRows + 5);
        g.SetFixedRows(c.FixedRows);
        ASSERT_TRUE(g.SelectionnerLigne(c.Ligne)) << c.Ligne;
        const auto etat = essai.Liste->EtatFlechesParDefaut();
        EXPECT_EQ(etat.Haut, c.Haut) << c.Creation << " row " << c.Ligne;
        EXPECT_EQ(etat.Bas, c.Bas) << c.Creation << " row " << c.Ligne;
    }
}

TEST(FlechesListe, SansSelectionUniqueOuEnModeTableurAucuneFleche) {
    ListePlateEssai essai(5);
    TVelmontListe& g = *essai.Grille;
    auto aucune = [&essai] {
        const auto etat = essai.Liste->EtatFlechesParDefaut();
        return !etat.Haut && !etat.Bas;
    };
    EXPECT_TRUE(aucune()) << "nothing selected";
    g.SelectionnerLigne(2);
    // Selecting a row adds it to the selection instead of replacing it. That is why the selection
    // is emptied before row 3 is tried alone.
    g.SelectionnerLigne(3);
    EXPECT_TRUE(aucune()) << "two rows selected";
    g.ViderSelection();
    g.SelectionnerLigne(3);
    // Row 3 of 5 can move, so the arrows are known to be available just before the mode changes.
    // The last check then depends on the mode alone.
    ASSERT_FALSE(aucune());
    essai.Liste->SetModeTableurStatistiques(true);
    EXPECT_TRUE(aucune()) << "spreadsheet mode";
}

TEST(FlechesListe, LeGestionnaireDecideEtLeClicPasseSonTag) {
    ListeEssai essai;
    TVXCustomSkinListe& liste = *essai.Liste;
    bool bas = false, haut = false;
    // The returned flag tells the caller whether a handler decided. On false the values in the two
    // arguments are not an answer.
    EXPECT_FALSE(liste.DoUpdateEtatBoutonsFleches(bas, haut)) << "no handler";
    // Both flags are plain bool references, so swapping them would still compile; setting them to
    // different values is what reveals the order.
    liste.SurUpdateEtatBoutonsFleches = [](TComponent*, bool& ABas, bool& AHaut) {
        ABas = true;
        AHaut = false;
    };
    EXPECT_TRUE(liste.DoUpdateEtatBoutonsFleches(bas, haut));
    EXPECT_TRUE(bas) << "the down arrow's flag comes first";
    EXPECT_FALSE(haut);
    std::vector<std::intptr_t> tags;
    liste.OnBoutonFlecheClick = [&](TComponent* ASender, std::int32_t ATag) {
        EXPECT_EQ(ASender, &liste);
        tags.push_back(ATag);
    };
    liste.DoBoutonFlecheClick(-1);
    liste.DoBoutonFlecheClick(1);
    EXPECT_EQ(tags, (std::vector<std::intptr_t>{-1, 1}));
}

TEST(FlechesListe, LesBoutonsSuiventLaSelectionSaufEnModeTableur) {
    ListePlateEssai essai(5);
    TVXCustomSkinListe& liste = *essai.Liste;
    liste.SetAvecBoutonsFleches(true);
    TVXFlatBoutonImage* haut = liste.GetBouton(bFlecheHaut);
    TVXFlatBoutonImage* bas = liste.GetBouton(bFlecheBas);
    ASSERT_NE(haut, nullptr);
    ASSERT_NE(bas, nullptr);
    // Refreshes the buttons before reading them, so each call reflects the current selection and
    // mode. The pair gives up first, then down, the reverse of the handler's arguments.
    auto etats = [&] {
        liste.ActualiserEtatBoutons();
        return std::pair{haut->Enabled(), bas->Enabled()};
    };
    essai.Grille->SelectionnerLigne(1);
    EXPECT_EQ(etats(), std::pair(false, true)) << "the first row cannot go up";
    essai.Grille->ViderSelection();
    essai.Grille->SelectionnerLigne(2);
    EXPECT_EQ(etats(), std::pair(true, true));
    liste.SetModeTableurStatistiques(true);
    EXPECT_EQ(etats(), std::pair(false, false)) << "spreadsheet mode, whatever the selection";
    liste.SetModeTableurStatistiques(false);
    liste.SurUpdateEtatBoutonsFleches = [](TComponent*, bool& ABas, bool& AHaut) {
        ABas = false;
        AHaut = true;
    };
    // With nothing selected the default rule would disable both arrows, so an enabled up arrow can
    // only come from the handler.
    essai.Grille->ViderSelection();
    EXPECT_EQ(etats(), std::pair(true, false)) << "the handler decides";
}

TEST(FlechesListe, LaRechercheNEstActiveQuAvecDesLignes) {
    ListePlateEssai essai(3);
    TVXCustomSkinListe& liste = *essai.Liste;
    liste.SetAvecBoutonRecherche(true);
    TVXFlatBoutonImage* recherche = liste.GetBouton(bRecherche);
    ASSERT_NE(recherche, nullptr);
    liste.ActualiserEtatBoutons();
    EXPECT_TRUE(recherche->Enabled());
    // Leaves only the fixed rows. The columns are still there, so it is the lack of scrolling rows
    // that disables the search button.
    essai.Grille->ChangeSize(essai.Grille->ColCount(), essai.Grille->FixedRows());
    liste.ActualiserEtatBoutons();
    EXPECT_FALSE(recherche->Enabled());
}

// --- Debug report -----------------------------------------------------------------

// Asked as the developer tools ask: through the debug interfaces.
TEST(DebugListe, LeRapportAjouteLesLignesDuPanneauACellesDuMoteur) {
    ListeEssai essai;
    TVXCustomSkinListe& liste = *essai.Liste;
    essai.AjouterColonnes({u"Nom", u"Ville"});
    liste.SetNombreTris(2);
    liste.SetColonnesTri(u"Nom", u"Ville");
    liste.SetSansCalculHauteursTitres(true);
    RefPtr<IInfoDebug> source = Supports<IInfoDebug>(&liste);
    ASSERT_TRUE(source);
    auto infos = source->GetInfosDebug();
    // The text is a reference into the report, so the report is held in a local variable for as
    // long as the text is read.
    const String& texte = (*infos)[dgInfos];
    for (const char16_t* ligne :
         {u"FixedRows: 1", u"Calcul automatique des hauteurs titre désactivé", u"NombreTris: 2",
          u"- Tri1 : Nom", u"- Tri2 : Ville"})
        EXPECT_NE(texte.find(ligne), String::npos)
            << QString::fromStdU16String(ligne).toStdString();
    EXPECT_EQ(texte.find(u"FixedBottomRows"), String::npos) << "none";
    RefPtr<ICommandesDebug> commandes = Supports<ICommandesDebug>(&liste);
    ASSERT_TRUE(commandes);
    const TDbgCommandList panneau = commandes->GetCommandesDebug();
    const TDbgCommandList moteur = essai.Grille->GetCommandesDebug();
    ASSERT_EQ(panneau.size(), moteur.size());
    // The panel hands out the engine's commands under the same names and in the same order, and
    // adds none of its own.
    for (std::size_t i = 0; i < panneau.size(); ++i) EXPECT_EQ(panneau[i].Name, moteur[i].Name);
}

TEST(DebugListe, LeNomDUneColonneDeTriEstEchappeDansLeRapport) {
    ListeEssai essai;
    TVXCustomSkinListe& liste = *essai.Liste;
    essai.AjouterColonnes({u"<b>Nom</b> & co", u"Ville"});
    liste.SetNombreTris(1);
    liste.SetColonnesTri(u"<b>Nom</b> & co", u"");
    // The panel keeps the name as it was given; escaping belongs to the report, so code that looks
    // a column up by this name still finds it.
    ASSERT_EQ(liste.NomColonneTri(1), u"<b>Nom</b> & co");
    RefPtr<IInfoDebug> source = Supports<IInfoDebug>(&liste);
    ASSERT_TRUE(source);
    // The report is a temporary here and is gone at the end of the statement, so the text is
    // copied, not bound by reference.
    const String texte = (*source->GetInfosDebug())[dgInfos];
    EXPECT_NE(texte.find(u"- Tri1 : &lt;b&gt;Nom&lt;/b&gt; &amp; co"), String::npos)
        << QString::fromStdU16String(texte).toStdString();
    // Searches for the tag together with the name, so other markup in the report would not make
    // the check fail.
    EXPECT_EQ(texte.find(u"<b>Nom"), String::npos);
}

// --- Painting -----------------------------------------------------------------------

class PeintureListe : public tests::GrilleEnFenetre<TVXCustomSkinListe> {
protected:
    PeintureListe() : GrilleEnFenetre(96, {0, 0}, 360, 220) {}
};

TEST_F(PeintureListe, LePanneauMisEnPageAvecSaZoneLibreEstEnregistre) {
    AjouterColonnes({u"Nom", u"Prénom", u"Classe"}, 80);
    Grille->ChangeSize(Grille->ColCount(), 5);
    Liste->SetScrollBars(ssBoth);
    Liste->SetZoneLibre(true, u"Trois élèves");
    Montrer();
    Liste->Repaint();
    // Runs the pending events so that the window is really painted before its pixels are read.
    tests::Pomper();
    const QImage image = Liste->WidgetFenetre()->grab().toImage();
    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    QDir().mkpath(dossier);
    const QString fichier = dossier + QStringLiteral("/liste-disposition-zone-libre.png");
    EXPECT_TRUE(image.save(fichier)) << fichier.toStdString();

    const QImage panneau = Liste->ImageSurface();
    // A QRgb carries an alpha byte and has red above blue, so the channels are passed through RGB
    // to be comparable with what ColorToRGB returns.
    auto pixel = [&panneau](int X, int Y) {
        const QRgb p = panneau.pixel(X, Y);
        return RGB(qRed(p), qGreen(p), qBlue(p));
    };
    const TColor cadre = ColorToRGB(Grille->CouleurLignes());
    const TRect v = Bornes(*Liste->AscenseurVertical());
    const TRect h = Bornes(*Liste->AscenseurHorizontal());
    EXPECT_EQ(pixel(0, 100), cadre) << "the frame's left edge";
    EXPECT_EQ(pixel(Grille->Width() / 2, 0), cadre) << "its top edge";
    // Halfway between the vertical band and the panel's right edge. Three columns of 80 and the
    // band leave free room in the 360 pixels, and the top edge must not be drawn there.
    const std::int32_t xApres = (v.Right + Liste->Width()) / 2;
    EXPECT_NE(pixel(xApres, 0), cadre) << "the frame ends with the vertical band";
    // The zone: the grid's bottom edge drawn, the caption centred in it.
    const std::int32_t haut = Grille->Top() + Grille->Height();
    EXPECT_EQ(pixel(Grille->Width() / 2, haut), cadre) << "the line over the zone";
    std::int32_t gauche = -1, droite = -1;
    // The bounds leave out the frame at the sides, the line over the zone and the edge of the
    // horizontal band. Those pixels also differ from the background and would be taken for text.
    for (int x = 2; x < Grille->Width() - 1; ++x)
        for (int y = haut + 1; y < h.Top - 1; ++y)
            if (pixel(x, y) != ColorToRGB(Liste->Color())) {
                // x only grows, so the first differing pixel found is the leftmost one and the
                // last is the rightmost. Both stay at -1 if nothing was painted.
                if (gauche < 0) gauche = x;
                droite = x;
            }
    ASSERT_GE(gauche, 0) << "the caption is painted";
    const std::int32_t milieu = (Grille->Width()) / 2;
    // The inked pixels of a text do not fill its measured width exactly and the halves are rounded
    // down, so a gap of 3 pixels is accepted.
    EXPECT_LE(std::abs((gauche + droite) / 2 - milieu), 3) << "centred on its one line";
    // No bottom rows to draw yet: what the paint does with the fixed areas
    // is to take the pending request to repaint them.
    EXPECT_FALSE(Liste->ZonesFixesARepeindre()) << "the paint took the repaint request";
    Liste->Invalidate();
    EXPECT_TRUE(Liste->ZonesFixesARepeindre());
}

class EchelleListe : public tests::GrilleEnFenetre<TVXCustomSkinListe> {
protected:
    EchelleListe() : GrilleEnFenetre(192) {}
};

TEST_F(EchelleListe, LesTaillesReserveesSuiventLaResolution) {
    Montrer();
    ASSERT_EQ(Liste->CurrentPPI(), 192);
    EXPECT_EQ(Liste->GetLargeurAscenseurV(), GetSystemMetricsForDpi(SM_CXVSCROLL, 192) + 2);
    EXPECT_EQ(Liste->GetHauteurAscenseurH(), GetSystemMetricsForDpi(SM_CYHSCROLL, 192) + 2);
    Liste->InitialiserHauteurs(2);
    EXPECT_EQ(Liste->DefaultRowHeight(), 52) << "26 at 96 DPI";
    EXPECT_EQ(Grille->HauteurTitre(), 60);
}

// A list's standard metrics: the rows of the mode's size class at the
// panel's resolution, and the panel back to the standard font whatever a
// screen set before.
TEST(MetriquesListe, ChaqueModeDonneSaHauteurDeLigneALaResolutionDuPanneau) {
    // Each pair is a mode and its row height at 96 DPI. In this order the height first shrinks
    // from 26 to 18, then grows to 22; at 192 DPI the same modes give 52, 36 and 44.
    const std::pair<std::int32_t, std::int32_t> modes[] = {{2, 26}, {0, 18}, {1, 22}};
    for (const int dpi : {96, 192}) {
        SCOPED_TRACE(dpi);
        std::unique_ptr<TForm> forme = tests::OuvrirFormeEssai(dpi, {0, 0, 420, 220});
        auto* liste = tests::PoserListeEssai<TVXCustomSkinListe>(*forme, {0, 0, 400, 200});
        forme->Show();
        tests::Pomper();
        ASSERT_EQ(liste->CurrentPPI(), dpi);
        TFont standard;
        VXJeuxCouleurs::InitialiserPoliceTailleCourante(&standard);
        for (const auto& [mode, hauteur96] : modes) {
            // The font is spoiled again before each mode, so every call has to restore it by
            // itself and cannot pass on the work of the one before.
            liste->Font().SetName(u"Liberation Mono");
            liste->Font().SetSize(20);
            liste->AppliquerMetriques(mode);
            EXPECT_EQ(liste->DefaultRowHeight(), hauteur96 * dpi / 96) << "mode " << mode;
            // Reads the first scrolling row as well, because a changed default alone would not
            // show that the rows in place were resized.
            EXPECT_EQ(liste->Grille()->GetRowHeights(liste->FixedRows()), hauteur96 * dpi / 96);
            EXPECT_EQ(liste->Font().Name(), standard.Name()) << "mode " << mode;
            EXPECT_EQ(liste->Font().Size(), standard.Size()) << "mode " << mode;
        }
        tests::FermerFormeEssai(forme);
    }
}

TEST(MetriquesListe, UnModeInconnuEstRefuseSansRienChanger) {
    ListeEssai essai;
    // Mode 2 gives 26, which differs from the 22 a new panel has. A refused mode that fell back to
    // the starting height would therefore be noticed.
    essai.Liste->AppliquerMetriques(2);
    // -1 and 3 lie just outside the accepted modes 0 to 2. The exception is caught by hand because
    // its message is checked too, and a mode that is accepted fails the test without stopping the
    // loop.
    for (const std::int32_t mode : {-1, 3, 255}) {
        try {
            essai.Liste->AppliquerMetriques(mode);
            ADD_FAILURE() << "mode " << mode << " taken";
        } catch (const EArgumentException& e) {
            EXPECT_NE(e.Message().find(u"inconnu"), String::npos) << e.what();
        }
        EXPECT_EQ(essai.Liste->DefaultRowHeight(), 26) << "mode " << mode;
    }
}

// Shown at 96 DPI, then its form goes to 192: the bands take the new
// reserved sizes in the layout that follows the scale.
class EchelleChangeeListe : public tests::GrilleEnFenetre<TVXCustomSkinListe> {
protected:
    EchelleChangeeListe() : GrilleEnFenetre(96) {}
};

TEST_F(EchelleChangeeListe, ApresUnChangementDeResolutionLesBandesOntLeurNouvelleTaille) {
    Liste->SetScrollBars(ssBoth);
    Montrer();
    ASSERT_EQ(Liste->AscenseurVertical()->Width(), GetSystemMetricsForDpi(SM_CXVSCROLL, 96) + 2);
    // The arguments are a ratio, 2 to 1, so 96 DPI becomes 192. It is applied to the form, and the
    // panel must follow without being scaled or laid out directly.
    Forme->ChangeScale(2, 1);
    ASSERT_EQ(Liste->CurrentPPI(), 192);
    EXPECT_EQ(Liste->AscenseurVertical()->Width(), GetSystemMetricsForDpi(SM_CXVSCROLL, 192) + 2);
    EXPECT_EQ(Liste->AscenseurHorizontal()->Height(),
              GetSystemMetricsForDpi(SM_CYHSCROLL, 192) + 2);
    EXPECT_EQ(Liste->AscenseurVertical()->Left(), Grille->Left() + Grille->Width())
        << "laid out again with the wider band";
}

TEST_F(EchelleChangeeListe, ALaNouvelleResolutionLaBarreBasseToucheLaDerniereLigne) {
    // A list of nine rows whose title row was given the row height, as a
    // list with relative title heights does; the panel as tall as its rows.
    AjouterColonnes({u"Salle", u"Places"});
    Grille->SetRowCount(10);
    Liste->SetScrollBars(ssBoth);
    Liste->InitialiserHauteurs(0);
    // Asks for the 18 pixels of mode 0, but the title row keeps its own height of 30, which is why
    // 60 and not 36 is expected after the scale.
    Grille->SetRowHeight(0, Liste->DefaultRowHeight());
    Montrer();
    Forme->ChangeScale(2, 1);
    ASSERT_EQ(Liste->CurrentPPI(), 192);
    // The ideal height is read after the scale, when the rows, lines and band have their new
    // sizes; a height read earlier would be too small for them.
    Liste->SetHeight(Liste->GetHauteurIdeale());

    EXPECT_EQ(Grille->GetRowHeights(0), 60) << "the title row scales with the others";
    TypeInfosDessin info;
    Grille->CalcDrawInfo(info);
    // Ten rows, the title included, make 9 the index of the last one: every row is fully visible.
    EXPECT_EQ(info.DerniereLigComplete, 9);
    // The last row's line is the panel's frame, under the grid.
    EXPECT_EQ(info.FinLignesCompletes, Grille->Height() + 1) << "no room under the last row";
    const TVXAscenseurHListe& h = *Liste->AscenseurHorizontal();
    EXPECT_EQ(h.Top(), Grille->Top() + Grille->Height()) << "the band right under the grid";
    EXPECT_EQ(h.Top() + h.Height(), Liste->Height());
    const TVXScrollBar& barre = *Liste->AscenseurVertical()->ScrollBar();
    EXPECT_FALSE(barre.Enabled());
    // A page as long as the whole range means there is nothing to scroll, which agrees with the
    // bar being disabled.
    EXPECT_EQ(barre.PageSize(), barre.Max()) << "no thumb over rows that all fit";
}

}  // namespace
}  // namespace vx
