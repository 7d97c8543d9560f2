// The grid under the mouse: presses, moves and releases sent as the window
// layer sends them, on a shown grid bound to a flat data source.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/shell/OuvertureBureau.h"
#include "testing/DossierTemporaire.h"
#include "testing/PompeQt.h"
#include "testing/ReglagesRestaures.h"
#include "ui/controls/dessines/DrawControls.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/grid/tests/ColonneEditionEssai.h"
#include "ui/grid/tests/ColonneHtmlEssai.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/grid/tests/SourceArbreEssai.h"
#include "ui/grid/tests/SourceLignesEssai.h"
#include "ui/html/DrawHTML.h"
#include "ui/lists/InfosCell.h"
#include "ui/window/Messages.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/curseurs/Curseurs.h"

namespace vx {
namespace {

using tests::Pomper;

namespace fs = std::filesystem;

// A panel that notes the mouse events the grid passes on to it.
class TListeSouris : public TVXCustomSkinListe {
public:
    using TVXCustomSkinListe::TVXCustomSkinListe;

    // The calls in the order they came. Tests compare the whole list when the order matters, or
    // look for one entry with A().
    std::vector<std::string> Appels;
    // Makes DoMouseDownGrille throw, as a failing handler of a screen would.
    bool LeverSurAppui = false;
    // A pop-up of the panel over the grid, open until the grid closes it.
    bool PopupOuvert = false;

    bool PopupGrilleOuvert() const override { return PopupOuvert; }
    // Clears the flag as well as noting the call, so that PopupGrilleOuvert answers false from
    // then on.
    void FermerPopupGrille() override {
        Appels.push_back("FermerPopup");
        PopupOuvert = false;
    }

    // The call is noted before the exception, so "Down" is in the list even for a failing press;
    // the base class is then not reached.
    void DoMouseDownGrille(TMouseButton AButton, TShiftState AShift, int X, int Y) override {
        Appels.push_back("Down");
        if (LeverSurAppui) throw std::runtime_error("gestionnaire en échec");
        TVXCustomSkinListe::DoMouseDownGrille(AButton, AShift, X, Y);
    }
    void DoMouseUpGrille(TMouseButton AButton, TShiftState AShift, int X, int Y) override {
        Appels.push_back("Up");
        TVXCustomSkinListe::DoMouseUpGrille(AButton, AShift, X, Y);
    }
    void DoDblClick() override {
        Appels.push_back("DblClick");
        TVXCustomSkinListe::DoDblClick();
    }
    // Replaces the base method altogether: the request is noted and no statistics are computed.
    void RafraichirStatistiques() override { Appels.push_back("Stats"); }
    // The number of cells is part of the entry: a selection of one cell gives "Tableur 1".
    void DoSelectionTableur(const std::vector<TypeInfosCell>& ACellules,
                            std::int32_t ALigne) override {
        Appels.push_back("Tableur " + std::to_string(ACellules.size()));
        TVXCustomSkinListe::DoSelectionTableur(ACellules, ALigne);
    }
    // Compares whole entries: "Tableur" alone does not match "Tableur 1".
    bool A(const std::string& AAppel) const {
        return std::find(Appels.begin(), Appels.end(), AAppel) != Appels.end();
    }
};

// A column whose every cell is a mail or a link with the same text.
class TColonneLien : public TInfoColonne {
public:
    TColonneLien(const String& ANom, TypeDrawCell AGenre)
        : TInfoColonne(ANom, 80, u""), Genre(AGenre) {}
    // Answers the same cell whatever the key. The fields are read at each call, so a test can
    // change Genre, Texte or Procedure between two clicks without rebuilding the column.
    bool GetInfosCell(std::uint32_t, TListKlxDrawState&, TypeInfosCell& AInfos) override {
        AInfos = Genre == dwMail ? TypeInfosCell::CreateMail(Texte)
                                 : TypeInfosCell::CreateLink(Texte, Procedure);
        return true;
    }
    TypeDrawCell Genre;
    String Texte;
    TLinkProc Procedure;
};

class Souris : public tests::GrilleEnFenetre<TListeSouris> {
protected:
    // The column numbers used in the tests come from this order: 0 is "Fixe", 1 is "A", 2 is "B",
    // 3 is "C". Six data rows follow the fixed ones, numbered 1 to 6 by Ligne().
    Souris() : GrilleEnFenetre(96, {0, 0}, 500, 240) {
        AjouterColonnes({u"Fixe", u"A", u"B", u"C"});
        Source = RefPtr<tests::TSourceLignesEssai>(Creer<tests::TSourceLignesEssai>());
        Grille->SetInterfaceur(Source);
        Grille->SetRowCount(Grille->FixedRows() + 6);
        Montrer();
    }

    // Perform hands the message straight to the grid, so its effects can be checked on the next
    // line; what the grid posts for later needs Pomper. The button's own bit is part of the state
    // during a press.
    void Appuyer(int X, int Y, TShiftState AShift = 0) {
        Grille->Perform(WM_LBUTTONDOWN, ssLeft | AShift, MakeLParam(X, Y));
    }
    void DoubleCliquer(int X, int Y) {
        Grille->Perform(WM_LBUTTONDBLCLK, ssLeft, MakeLParam(X, Y));
    }
    // The left button is held by default, which makes the move a drag; a test that only hovers
    // passes 0 or the keys alone.
    void Deplacer(int X, int Y, TShiftState AShift = ssLeft) {
        Grille->Perform(WM_MOUSEMOVE, AShift, MakeLParam(X, Y));
    }
    // The left button is absent from the state, since it is already up when the release is sent.
    void Relacher(int X, int Y, TShiftState AShift = 0) {
        Grille->Perform(WM_LBUTTONUP, AShift, MakeLParam(X, Y));
    }
    // Press and release at the same point with no move between them, which is what several tests
    // need to tell a click from a drag.
    void Cliquer(int X, int Y, TShiftState AShift = 0) {
        Appuyer(X, Y, AShift);
        Relacher(X, Y, AShift);
    }
    // The point is in the grid's client coordinates, those the mouse messages take. It is computed
    // on each call, so it follows a change of widths or heights.
    TPoint Centre(std::int32_t ACol, std::int32_t ARow) const {
        const TRect r = Grille->CellRect(ACol, ARow);
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
    // Data rows (1-based) selected, in order.
    std::vector<std::uint32_t> Selection() const {
        // The selection is read by rank, from 1, then sorted, so that the order in which rows were
        // selected does not matter to the comparisons.
        std::vector<std::uint32_t> lignes;
        for (std::int32_t i = 1; i <= Grille->GetNombreLignesSelectionnees(); ++i)
            lignes.push_back(Grille->GetLigneSelectionnee(i));
        std::sort(lignes.begin(), lignes.end());
        return lignes;
    }
    // Turns a data row into a grid row: data row 1 is the first row after the fixed ones. With 2
    // fixed rows, Ligne(3) is 4.
    std::int32_t Ligne(std::int32_t ADonnee) const { return Grille->FixedRows() - 1 + ADonnee; }
    // Adds to the options already set and removes none; a test that must take one out does it
    // itself.
    void Options(std::initializer_list<TListOption> AAjouts) {
        TListOptions options = Grille->Options();
        for (TListOption o : AAjouts) options.Inclure(o);
        Grille->SetOptions(options);
    }

    RefPtr<tests::TSourceLignesEssai> Source;
};

// --- Title clicks --------------------------------------------------------------

TEST_F(Souris, UnClicSurUnTitreTrieSelonSaColonneMaisPasUnGlisser) {
    struct Cas {
        const char* Nom;
        std::int32_t Col;  // clicked (1 A, 2 B)
        int Decalage;      // of the release from the press
        std::int8_t SensInitial;
        String CleAttendue;
        std::int8_t SensAttendu;
        bool TriSignale;
    };
    // Another column becomes the key and starts ascending even if the sense was -1; the key's own
    // column only turns its sense round. An offset of 2 pixels still counts as a click, 30 makes
    // it a drag that leaves key, sense and signal untouched.
    const Cas cas[] = {
        {"autre colonne: croissant", 2, 0, -1, u"B", 1, true},
        {"autre colonne, dans la tolérance", 2, 2, -1, u"B", 1, true},
        {"colonne de la clé: décroissant", 1, 0, 1, u"A", -1, true},
        {"colonne de la clé: croissant", 1, 0, -1, u"A", 1, true},
        {"glisser au-delà de la tolérance", 2, 30, -1, u"A", -1, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The previous case has sorted the list, so number of keys, key and sense are all set back
        // before the click.
        Liste->SetNombreTris(1);
        Liste->SetColonnesTri(u"A", u"");
        Source->SetSensTri({c.SensInitial, 1});
        std::vector<String> tris;
        Liste->SurTriTitre = [&](TComponent*, std::int32_t ACle, const String& ANom) {
            // Sort keys are numbered from 1, and there is just one here.
            EXPECT_EQ(ACle, 1);
            tris.push_back(ANom);
        };
        const TPoint p = Centre(c.Col, 0);
        Appuyer(p.X, p.Y);
        // Sent for a zero offset too: a move that stays in place must not turn the click into a
        // drag.
        Deplacer(p.X + c.Decalage, p.Y);
        Relacher(p.X + c.Decalage, p.Y);
        EXPECT_EQ(Liste->NomColonneTri(1), c.CleAttendue);
        EXPECT_EQ(Source->GetSensTri()[0], c.SensAttendu);
        EXPECT_EQ(tris.size(), c.TriSignale ? 1u : 0u);
    }
}

TEST_F(Souris, SansSourceUnClicSurLaColonneDeLaCleNeFaitRien) {
    // The sense of the sort lives in the source. A click on the key's own column has only that
    // sense to turn, so without a source nothing happens; a click on B changes the key's name,
    // which the panel holds, and is still signalled.
    Grille->SetInterfaceur(nullptr);
    Liste->SetNombreTris(1);
    Liste->SetColonnesTri(u"A", u"");
    bool trie = false;
    Liste->SurTriTitre = [&](TComponent*, std::int32_t, const String&) { trie = true; };
    const TPoint a = Centre(1, 0);
    Cliquer(a.X, a.Y);
    EXPECT_FALSE(trie);
    const TPoint b = Centre(2, 0);
    Cliquer(b.X, b.Y);
    EXPECT_TRUE(trie);
    EXPECT_EQ(Liste->NomColonneTri(1), u"B");
}

TEST_F(Souris, LePanneauPeutRefuserLeTriEtDeuxClesOuvrentLeMenu) {
    Liste->SetNombreTris(1);
    Liste->SetColonnesTri(u"A", u"");
    // Asked before the sort is applied: once refused, the key stays A.
    Liste->SurClicTitre = [](TComponent*, const String&, int, int, bool& AAccept) {
        AAccept = false;
    };
    const TPoint b = Centre(2, 0);
    Cliquer(b.X, b.Y);
    EXPECT_EQ(Liste->NomColonneTri(1), u"A");

    Liste->SurClicTitre = nullptr;
    // With two keys a click does not say which one to change, so the menu is asked for, at the
    // click's point in screen coordinates, and both keys stay as they were.
    Liste->SetNombreTris(2);
    Liste->SetColonnesTri(u"A", u"C");
    std::vector<TPoint> menus;
    Liste->SurMenuTri = [&](TComponent*, TPoint APoint) { menus.push_back(APoint); };
    Cliquer(b.X, b.Y);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0], Grille->ClientToScreen(b));
    EXPECT_EQ(Liste->NomColonneTri(1), u"A");
    EXPECT_EQ(Liste->NomColonneTri(2), u"C");
}

// --- Sizing and moving -----------------------------------------------------------

TEST_F(Souris, TirerLaBordureDUneColonneLaRedimensionneSaufAUnPixel) {
    Options({goColSizing});
    const std::int32_t initiale = Grille->GetColWidths(2);
    struct Cas {
        const char* Nom;
        int Vers;  // from the column's left edge
        std::int32_t LargeurAttendue;
    };
    // The cases run in order on the same column and inherit its width. From 64, the first gives
    // 94; the next two ask for 1 and 0 pixels and leave 94; the last asks for 2 and gets the
    // larger of 2 and the minimum width.
    const Cas cas[] = {
        {"plus large", initiale + 30, initiale + 30},
        {"un pixel: ignoré", 1, initiale + 30},
        {"sur le bord gauche: ignoré", 0, initiale + 30},
        // The setter keeps its own minimum width.
        {"deux pixels", 2, std::max(2, Grille->DefaultMinColWidth())},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Read again for each case, since the border to seize has moved with the width.
        const TRect r = Grille->CellRect(2, 0);
        const int y = (r.Top + r.Bottom) / 2;
        Appuyer(r.Right, y);
        ASSERT_EQ(Grille->GridState(), kGridColSizing);
        // The new width is the distance from the column's left edge to the pointer, so a pointer
        // at Left + Vers asks for a width of Vers.
        Deplacer(r.Left + c.Vers, y);
        Relacher(r.Left + c.Vers, y);
        EXPECT_EQ(Grille->GetColWidths(2), c.LargeurAttendue);
        EXPECT_EQ(Grille->GridState(), kGridNormal);
    }
}

TEST_F(Souris, UnAppuiSurLaBordureSansTirerNeChangeRien) {
    Options({goColSizing});
    const std::int32_t initiale = Grille->GetColWidths(2);
    const TRect r = Grille->CellRect(2, 0);
    Cliquer(r.Right, (r.Top + r.Bottom) / 2);
    EXPECT_EQ(Grille->GetColWidths(2), initiale);
    // A press on the border belongs to the grid, and a release that sized nothing is not passed on
    // to the panel either.
    EXPECT_FALSE(Liste->A("Up"));
}

TEST_F(Souris, DeplacerUneColonneParSonTitreEmporteSaLargeur) {
    Options({goColMoving});
    // A width unlike the others, so that it identifies the column after the move.
    Grille->SetColWidth(1, 90);
    std::vector<std::pair<std::int32_t, std::int32_t>> deplacements;
    Liste->OnColumnMoved = [&](TComponent*, std::int32_t ADe, std::int32_t AVers) {
        deplacements.emplace_back(ADe, AVers);
    };
    const TPoint de = Centre(1, 0);
    const TPoint vers = Centre(3, 0);
    Appuyer(de.X, de.Y);
    EXPECT_EQ(Grille->GridState(), kGridColMoving);
    Deplacer(vers.X, vers.Y);
    Relacher(vers.X, vers.Y);
    ASSERT_EQ(deplacements.size(), 1u);
    EXPECT_EQ(deplacements[0], std::make_pair(1, 3));
    EXPECT_EQ(Grille->GetColWidths(3), 90);
    // B has slid from position 1 + 1 to position 1 and brought its own width of 64 with it.
    EXPECT_EQ(Grille->GetColWidths(1), 64);
    EXPECT_EQ(Grille->GridState(), kGridNormal);
}

TEST_F(Souris, DeplacerUneLigneParLaColonneFixe) {
    // Only rows may move: the column permission does not apply to them.
    Options({goRowMoving});
    // A height unlike the usual 20 marks the row that moves, as the width does for a column.
    Grille->SetRowHeight(Ligne(2), 33);
    std::vector<std::pair<std::int32_t, std::int32_t>> deplacements;
    Liste->OnRowMoved = [&](TComponent*, std::int32_t ADe, std::int32_t AVers) {
        deplacements.emplace_back(ADe, AVers);
    };
    const TPoint de = Centre(0, Ligne(2));
    const TPoint vers = Centre(0, Ligne(4));
    Appuyer(de.X, de.Y);
    EXPECT_EQ(Grille->GridState(), kGridRowMoving);
    Deplacer(vers.X, vers.Y);
    Relacher(vers.X, vers.Y);
    ASSERT_EQ(deplacements.size(), 1u);
    EXPECT_EQ(deplacements[0], std::make_pair(Ligne(2), Ligne(4)));
    EXPECT_EQ(Grille->GetRowHeights(Ligne(4)), 33);
    // Data row 3 has come up into the place left free, with its height of 20.
    EXPECT_EQ(Grille->GetRowHeights(Ligne(2)), 20);
}

TEST_F(Souris, UnDeplacementRelacheSurSaPlaceNeDeplaceRien) {
    Options({goColMoving});
    bool deplace = false;
    Liste->OnColumnMoved = [&](TComponent*, std::int32_t, std::int32_t) { deplace = true; };
    const TPoint p = Centre(2, 0);
    // The press alone starts a move, since goColMoving is set; released over its own title, the
    // column has no new position and no event is raised.
    Cliquer(p.X, p.Y);
    EXPECT_FALSE(deplace);
}

TEST_F(Souris, LePanneauPeutInterdireLeDeplacementDUneColonne) {
    Options({goColMoving});
    std::vector<std::pair<std::int32_t, std::int32_t>> demandes;
    // The panel is asked at the press, before any movement: the position proposed is then the
    // column's own, hence the pair 2, 2. Its refusal keeps the grid in its normal state.
    Liste->SurAutoriserDeplacementColonne = [&](TComponent*, std::int32_t ACol, std::int32_t APos) {
        demandes.emplace_back(ACol, APos);
        return false;
    };
    const TPoint p = Centre(2, 0);
    Appuyer(p.X, p.Y);
    EXPECT_EQ(Grille->GridState(), kGridNormal);
    EXPECT_EQ(demandes, (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 2}}));
    Relacher(p.X, p.Y);
}

// --- Double click on a column border -------------------------------------------

TEST_F(Souris, LeRelachementApresUnDoubleClicSurUneBordureNAtteintPasLePanneau) {
    Options({goColSizing});
    std::vector<std::int32_t> ajustees;
    Grille->SurAjusterColonne = [&](TVelmontListe*, std::int32_t ACol) {
        ajustees.push_back(ACol);
    };
    const TRect r = Grille->CellRect(2, 0);
    const int y = (r.Top + r.Bottom) / 2;
    // A double click reaches a window as a full click followed by a double-click message, so the
    // plain click comes first. The flag read below stays on until the next release.
    Cliquer(r.Right, y);
    DoubleCliquer(r.Right, y);
    EXPECT_TRUE(Grille->DoubleClicSurBordure());
    // Even a release that applies a new width stays the grid's.
    Deplacer(r.Right + 20, y);
    Relacher(r.Right + 20, y);
    // The drag sets the width from the pointer: the old width plus 20.
    EXPECT_EQ(Grille->GetColWidths(2), r.Right + 20 - r.Left);
    EXPECT_FALSE(Liste->A("Up"));
    EXPECT_FALSE(Grille->DoubleClicSurBordure());
    EXPECT_TRUE(Liste->A("DblClick"));
    EXPECT_TRUE(ajustees.empty());  // posted, not yet delivered
    // The fitting width is asked for before the queue runs, and must differ from the dragged one;
    // otherwise the last check could not tell whether the posted adjustment took place.
    const std::int32_t ajustee = Grille->AjusterLargeurColonne(2, false);
    ASSERT_GT(ajustee, 0);
    ASSERT_NE(ajustee, r.Right + 20 - r.Left);
    // Delivers the posted adjustment. It comes after the drag's release, so the fitted width
    // replaces the dragged one, and the handler has been told of column 2 once.
    Pomper();
    EXPECT_EQ(ajustees, std::vector<std::int32_t>{2});
    EXPECT_EQ(Grille->GetColWidths(2), ajustee) << "the column fits its content";

    // The same drag without a double click is the panel's release too.
    Liste->Appels.clear();
    // The border has moved with the adjustment, so its place is read again before the second drag.
    const TRect r2 = Grille->CellRect(2, 0);
    Appuyer(r2.Right, y);
    Deplacer(r2.Right + 20, y);
    Relacher(r2.Right + 20, y);
    EXPECT_TRUE(Liste->A("Up"));
}

// --- Selection -------------------------------------------------------------------

TEST_F(Souris, AvecDragMultiUnClicSansBougerNeGardeQueLaLigneCliquee) {
    struct Cas {
        const char* Nom;
        TShiftState Touches;
        bool PlageAuGlisser;
        std::vector<std::uint32_t> Attendues;
    };
    const Cas cas[] = {
        {"clic simple", 0, false, {2}},
        // Ctrl takes the clicked row out on the press; the release keeps
        // what is left.
        {"avec Ctrl", ssCtrl, false, {1, 3}},
        {"sélection par glisser", 0, true, {1, 2, 3}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Grille->SetKlxOptions({AvecMultiSelec, AvecDragMulti});
        // Options last from one case to the next, so goRangeSelect is put in or taken out
        // explicitly.
        TListOptions options = Grille->Options();
        if (c.PlageAuGlisser)
            options.Inclure(goRangeSelect);
        else
            options.Exclure(goRangeSelect);
        Grille->SetOptions(options);
        // Rows 1 to 3 are selected directly, without the mouse, so that each case presses on row 2
        // of the same starting selection.
        TypeEnsemble<std::uint32_t> trois;
        for (std::uint32_t l : {1u, 2u, 3u}) trois.Add(l);
        Grille->AffecterSelectionLignes(trois);
        const TPoint p = Centre(1, Ligne(2));
        Appuyer(p.X, p.Y, c.Touches);
        // A plain press on a row already selected changes nothing yet, because it may begin a drag
        // of the three rows. The release decides: {2} for a simple click, all three when dragging
        // selects ranges. With Ctrl the press itself has already acted.
        if (c.Touches == 0) {  // kept for a drag
            EXPECT_EQ(Selection(), (std::vector<std::uint32_t>{1, 2, 3}));
        }
        Relacher(p.X, p.Y, c.Touches);
        EXPECT_EQ(Selection(), c.Attendues);
    }
}

TEST_F(Souris, GlisserSurLesLignesNEtendLaSelectionQueSansDragDropNiSuppression) {
    struct Cas {
        const char* Nom;
        TKlxOptions Options;
        bool Etendue;
    };
    const Cas cas[] = {
        {"multisélection", {AvecMultiSelec}, true},
        {"avec glisser-déposer", {AvecMultiSelec, AvecDragDrop}, false},
        {"avec suppression", {AvecMultiSelec, AvecSuppression}, false},
    };
    // Range selection is on for the three cases, so the difference between them comes from the Klx
    // options alone.
    Options({goRangeSelect});
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Grille->SetKlxOptions(c.Options);
        Liste->Appels.clear();
        const TPoint de = Centre(1, Ligne(1));
        const TPoint vers = Centre(1, Ligne(3));
        Appuyer(de.X, de.Y);
        // A stop halfway, over row 2: with rows 20 high, row 3 is 40 below row 1 and the stop is
        // at 20. The drag thus crosses the rows as a hand would.
        Deplacer(de.X, (de.Y + vers.Y) / 2);
        Deplacer(vers.X, vers.Y);
        const std::vector<std::uint32_t> attendues =
            c.Etendue ? std::vector<std::uint32_t>{1, 2, 3} : std::vector<std::uint32_t>{1};
        EXPECT_EQ(Selection(), attendues);
        // Checked with the button still down: the selecting state lasts until the release, and the
        // statistics are refreshed during the drag, not after it.
        EXPECT_EQ(Grille->GridState(), c.Etendue ? kGridSelecting : kGridNormal);
        EXPECT_EQ(Liste->A("Stats"), c.Etendue);
        Relacher(vers.X, vers.Y);
        EXPECT_EQ(Grille->GridState(), kGridNormal);
    }
}

TEST_F(Souris, SansPlageLeGlisserNeSelectionnePas) {
    // Several rows may be selected here, but goRangeSelect is not set, and both are needed for a
    // drag to extend the selection.
    Grille->SetKlxOptions({AvecMultiSelec});
    const TPoint de = Centre(1, Ligne(1));
    const TPoint vers = Centre(1, Ligne(4));
    Appuyer(de.X, de.Y);
    Deplacer(vers.X, vers.Y);
    EXPECT_FALSE(Grille->EstLigneSelectionnee(4));
    EXPECT_EQ(Grille->GridState(), kGridNormal);
    Relacher(vers.X, vers.Y);
}

TEST_F(Souris, EnModeTableurLeRelachementDonneLesCellulesAuxStatistiques) {
    Options({goCellSelect});
    const TPoint p = Centre(1, Ligne(2));
    // Outside the spreadsheet mode, selecting by cells does not change the release: the panel gets
    // its ordinary event.
    Cliquer(p.X, p.Y);
    EXPECT_TRUE(Liste->A("Up"));

    Liste->SetModeTableurStatistiques(true);
    Appuyer(p.X, p.Y);
    EXPECT_TRUE(Liste->A("Down"));
    // Emptied between press and release, so that the list compared below holds the release alone:
    // the cells first, then the statistics, and no "Up".
    Liste->Appels.clear();
    Relacher(p.X, p.Y);
    EXPECT_EQ(Liste->Appels, (std::vector<std::string>{"Tableur 1", "Stats"}));
    EXPECT_EQ(Grille->GridState(), kGridNormal);
    // The value (-1, -1) stands for no press under way; the release has put it back.
    EXPECT_EQ(Grille->PointAppui(), (TPoint{-1, -1}));
}

// --- Drawn controls and the search bar --------------------------------------------

TEST_F(Souris, UnControleDessineRecoitLAppuiEtLeClicAvantLaGrille) {
    auto possede = CreerPossede<TTransparentZoneClick>(
        Grille, &Grille->Bitmap().Canvas(), Grille->GetCanvasControle(), false, crDefault);
    // Taken before the pointer is moved into the grid, which then holds the control. The address
    // stays usable for as long as the control is kept there.
    TTransparentZoneClick* zone = possede.get();
    zone->SetZoneRect(Grille->CellRect(2, Ligne(3)));
    int clics = 0;
    zone->SetOnClick([&](TObject*) { ++clics; });
    Grille->AjouterControleDessine(std::move(possede));
    std::vector<std::pair<std::uint32_t, String>> notes;
    // Gives the key of the row and the column that lie under the control, here data row 3 and B.
    // The dash would stand for a control over no column.
    Liste->OnDrawControlClick = [&](TComponent*, TDrawControl* AControl, std::uint32_t ACle,
                                    TAbstractInfoColonne* AColonne) {
        EXPECT_EQ(AControl, zone);
        notes.emplace_back(ACle, AColonne ? AColonne->Nom : String(u"-"));
    };
    const TPoint p = Centre(2, Ligne(3));

    Appuyer(p.X, p.Y);
    EXPECT_TRUE(zone->Pressed());
    // The control keeps the press for itself, so the row beneath it is not selected.
    EXPECT_FALSE(Grille->EstLigneSelectionnee(3));
    Relacher(p.X, p.Y);
    EXPECT_EQ(clics, 1);
    EXPECT_EQ(notes, (std::vector<std::pair<std::uint32_t, String>>{{3u, u"B"}}));
    EXPECT_FALSE(Liste->A("Up"));

    // Dragged away, the press ends on the control without a click.
    Appuyer(p.X, p.Y);
    // Sixty pixels down is three rows of 20, well outside the control's rectangle, yet the release
    // still goes to the control that took the press.
    Deplacer(p.X, p.Y + 60);
    Relacher(p.X, p.Y + 60);
    EXPECT_FALSE(zone->Pressed());
    EXPECT_EQ(clics, 1);
    EXPECT_EQ(notes.size(), 1u);
    EXPECT_FALSE(Liste->A("Up"));

    // A control removed while it holds the press (a paint pass remakes
    // some) is not reached any more: the release is an ordinary one.
    Appuyer(p.X, p.Y);
    // From here on the test no longer uses zone, which the grid may have destroyed. The "Up"
    // expected below shows that the release went on to the panel.
    Grille->RetirerControleDessine(zone);
    Deplacer(p.X, p.Y + 60);
    Relacher(p.X, p.Y + 60);
    EXPECT_TRUE(Liste->A("Up"));
}

// A disabled drawn control is not there for the mouse: neither the press
// nor the release reaches it, and the release ends as an ordinary one.
TEST_F(Souris, UnControleDessineDesactiveLaisseLeClicALaGrille) {
    auto possede = CreerPossede<TTransparentZoneClick>(
        Grille, &Grille->Bitmap().Canvas(), Grille->GetCanvasControle(), false, crDefault);
    TTransparentZoneClick* zone = possede.get();
    zone->SetZoneRect(Grille->CellRect(2, Ligne(3)));
    // The zone is placed exactly as in the test above, so the disabled state is the one difference
    // behind the opposite results.
    zone->SetEnabled(false);
    int clics = 0, notes = 0;
    zone->SetOnClick([&](TObject*) { ++clics; });
    Grille->AjouterControleDessine(std::move(possede));
    Liste->OnDrawControlClick = [&](TComponent*, TDrawControl*, std::uint32_t,
                                    TAbstractInfoColonne*) { ++notes; };
    const TPoint p = Centre(2, Ligne(3));

    Cliquer(p.X, p.Y);
    EXPECT_FALSE(zone->Pressed());
    EXPECT_EQ(clics, 0);
    EXPECT_EQ(notes, 0);
    EXPECT_TRUE(Grille->EstLigneSelectionnee(3));
    EXPECT_TRUE(Liste->A("Up"));
}

TEST_F(Souris, UnAppuiAvecLaRechercheVideLaFermeSansSelectionner) {
    struct Cas {
        const char* Nom;
        const char16_t* Texte;
        bool Fermee;
    };
    const Cas cas[] = {{"recherche vide", u"", true}, {"recherche en cours", u"ab", false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The second case selects row 2, so the selection is emptied first and neither case
        // depends on the other.
        Grille->AnnulerSelection();
        Liste->SetBarreRecherche(true, c.Texte);
        const TPoint p = Centre(1, Ligne(2));
        // With an empty search the whole click is spent on closing the bar and row 2 stays
        // unselected. With "ab" typed, the bar stays open and the click selects as usual.
        Cliquer(p.X, p.Y);
        EXPECT_EQ(Liste->BarreRechercheVisible(), !c.Fermee);
        EXPECT_EQ(Grille->EstLigneSelectionnee(2), !c.Fermee);
    }
}

// --- Edit on click and the creation row ------------------------------------------

// A scripted column that starts its edit on a single click.
class TColonneAuClic : public tests::TColonneScriptee {
public:
    using TColonneScriptee::TColonneScriptee;
    // The scripted column it derives from waits for a double click, as the column "Double" shows;
    // this is the one difference.
    TypeActionEdition GetActionEdition(std::uint32_t, std::int32_t) override { return aeClick; }
};

// Two scripted columns after the fixture's: "Clic" (col 4) edits on a
// click, "Double" (col 5) on a double click.
class SourisEdition : public Souris {
protected:
    SourisEdition() {
        Script.Grille = Grille;
        // The base fixture has already added columns 0 to 3, which is why these two get 4 and 5.
        Grille->AjouterColonne(std::make_unique<TColonneAuClic>(u"Clic", Script));
        Grille->AjouterColonne(std::make_unique<tests::TColonneScriptee>(u"Double", Script));
    }
    tests::TScriptEdition Script;
};

TEST_F(SourisEdition, LeClicOuLeDoubleClicQuiConvientOuvreLEdition) {
    struct Cas {
        const char* Nom;
        std::int32_t Col;
        bool Double;
        TShiftState Touches;
        bool Modification;
        std::vector<std::string> Editions;
    };
    // An edit is noted as name, column and row. A single click edits only where the column accepts
    // it, modification is allowed and Ctrl is not held, Ctrl being kept for the selection.
    const Cas cas[] = {
        {"clic sur une colonne au clic", 4, false, 0, true, {"Clic@4,3"}},
        {"Ctrl+clic", 4, false, ssCtrl, true, {}},
        {"sans modification", 4, false, 0, false, {}},
        {"clic sur une colonne au double clic", 5, false, 0, true, {}},
        {"double clic sur une colonne au double clic", 5, true, 0, true, {"Double@5,3"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Script.Notes.clear();
        TKlxOptions options{AvecMultiSelec};
        if (c.Modification) options.Inclure(AvecModification);
        Grille->SetKlxOptions(options);
        const TPoint p = Centre(c.Col, Ligne(3));
        Cliquer(p.X, p.Y, c.Touches);
        // The first click of the pair has gone before, and by the fourth case it opens nothing in
        // this column: the edit noted comes from the double click.
        if (c.Double) {
            DoubleCliquer(p.X, p.Y);
            Relacher(p.X, p.Y);
        }
        EXPECT_EQ(Script.Cellules(), c.Editions);
        if (!c.Editions.empty()) {
            EXPECT_EQ(Selection(), std::vector<std::uint32_t>{3});
        }
        // Whatever the click did, a double click elsewhere must not count
        // as its second press.
        Pomper();
        Grille->Perform(WM_MOUSEMOVE, 0, MakeLParam(p.X, p.Y + 60));
    }
}

// A press while a cell of the loop is being edited belongs to its editor:
// the grid keeps its press point and its selection, on the loop's first
// cell as on the next ones.
TEST_F(SourisEdition, UnAppuiPendantLEditionDUneCelluleDeLaBoucleResteALEditeur) {
    Grille->SetKlxOptions({AvecMultiSelec, AvecModification});
    // A row other than the edited one, so that a press wrongly handled by the grid would show in
    // the selection.
    const TPoint ailleurs = Centre(1, Ligne(5));
    struct Appui {
        std::int32_t Col;
        TPoint PointAppui;
        bool LigneSelectionnee;
    };
    std::vector<Appui> appuis;
    Script.PendantEdition = [&](const tests::TEditionNotee& ANote) {
        // Sent from inside the edit, which has not returned yet. The grid's state is noted at
        // once, since the end of the loop could change it.
        Appuyer(ailleurs.X, ailleurs.Y);
        appuis.push_back({ANote.Col, Grille->PointAppui(), Grille->EstLigneSelectionnee(5)});
    };
    // The first answer tabs on to the next column, the second ends the loop: column 4 then column
    // 5 are edited, and one press is noted in each.
    Script.Reponses = {{tvTabulationAvant, true}, {tvAucune, false}};
    const TPoint avant = Grille->PointAppui();
    // If the press point were already there, finding it unchanged would prove nothing.
    ASSERT_NE(avant, ailleurs);

    Grille->EditerCellule({4, Ligne(3)});

    ASSERT_EQ(Script.Cellules(), (std::vector<std::string>{"Clic@4,3", "Double@5,3"}));
    ASSERT_EQ(appuis.size(), 2u);
    for (const Appui& a : appuis) {
        SCOPED_TRACE(a.Col);
        EXPECT_EQ(a.PointAppui, avant);
        EXPECT_FALSE(a.LigneSelectionnee);
    }
    // Ends the presses sent during the edits, so that the grid is not left with a button held.
    Relacher(ailleurs.X, ailleurs.Y);
}

TEST_F(SourisEdition, UnAppuiSurLaLigneDeCreationYEntreDepuisSaPremiereColonne) {
    Grille->SetKlxOptions({AvecMultiSelec, AvecCreation});
    // The bound for the click: column 1 is before it and does not enter the creation row, column 3
    // is after it and does.
    Grille->SetPremiereColonneCreation(2);
    // Only the scripted columns take part in the creation.
    for (std::int32_t c = 0; c < 4; ++c) Grille->GetColonneGrille(c)->SetEditable(false);
    // The creation row is the last of the fixed rows, just above data row 1.
    const std::int32_t creation = Grille->FixedRows() - 1;
    struct Cas {
        std::int32_t Col;
        bool Creation;
    };
    for (const Cas c : {Cas{1, false}, Cas{3, true}}) {
        SCOPED_TRACE(c.Col);
        Script.Notes.clear();
        const TPoint p = Centre(c.Col, creation);
        Appuyer(p.X, p.Y);
        Relacher(p.X, p.Y);
        ASSERT_EQ(Script.Notes.empty(), !c.Creation);
        if (c.Creation) {
            // Column 3 is itself not editable, so the edit opens in a scripted column; what
            // matters is that the first one noted is on the creation row.
            EXPECT_EQ(Script.Notes.front().Row, creation);
        }
    }
}

// --- The panel's press ------------------------------------------------------------

TEST_F(Souris, LesEvenementsSourisDuPanneauRecoiventSesCoordonnees) {
    std::vector<std::string> recus;
    // Writes an event as its name and its point, so that one comparison covers both the order of
    // the events and their coordinates.
    auto note = [&](const char* AQuoi, int X, int Y) {
        recus.push_back(std::string(AQuoi) + " " + std::to_string(X) + "," + std::to_string(Y));
    };
    Liste->OnMouseDown = [&](TControl* ASender, TMouseButton, TShiftState, int X, int Y) {
        EXPECT_EQ(ASender, Liste);
        note("down", X, Y);
    };
    Liste->OnMouseMove = [&](TControl*, TShiftState, int X, int Y) { note("move", X, Y); };
    Liste->OnMouseUp = [&](TControl*, TMouseButton, TShiftState, int X, int Y) {
        note("up", X, Y);
    };
    Liste->OnDblClick = [&](TControl*) { recus.push_back("double"); };
    // The panel's layout keeps the grid inside its frame, away from the
    // panel's corner: the two coordinates differ.
    Liste->Actualiser();
    ASSERT_EQ(Grille->Left(), 1);
    ASSERT_EQ(Grille->Top(), 1);
    const TPoint p = Centre(1, Ligne(2));
    // The grid is at (1, 1) in the panel, so a point (100, 50) of the grid must arrive as (101,
    // 51).
    const int x = p.X + Grille->Left(), y = p.Y + Grille->Top();
    const std::string ici = std::to_string(x) + "," + std::to_string(y);
    Appuyer(p.X, p.Y);
    Deplacer(p.X, p.Y);
    Relacher(p.X, p.Y);
    DoubleCliquer(p.X, p.Y);
    // The double-click message gives the panel its double click first and then a press. No second
    // "up" is expected because no second release is sent.
    EXPECT_EQ(recus, (std::vector<std::string>{"down " + ici, "move " + ici, "up " + ici, "double",
                                               "down " + ici}));
}

TEST_F(Souris, UnGestionnaireDAppuiEnEchecNArretePasLAppui) {
    Liste->LeverSurAppui = true;
    const TPoint p = Centre(1, Ligne(3));
    // The exception stays inside the press, which goes on: the row is selected, the press point is
    // kept, and the release that follows is an ordinary one.
    EXPECT_NO_THROW(Appuyer(p.X, p.Y));
    EXPECT_TRUE(Liste->A("Down"));
    EXPECT_TRUE(Grille->EstLigneSelectionnee(3));
    EXPECT_EQ(Grille->PointAppui(), p);
    Relacher(p.X, p.Y);
    EXPECT_TRUE(Liste->A("Up"));
}

// A press closes the panel's pop-up over the grid first, then goes on as
// any press; with no pop-up nothing is closed.
TEST_F(Souris, UnAppuiFermeLePopupOuvertSurLaGrille) {
    for (const bool ouvert : {true, false}) {
        SCOPED_TRACE(ouvert);
        Liste->Appels.clear();
        Liste->PopupOuvert = ouvert;
        // Another row for the second case, since row 1 may still be selected from the first and
        // would make its check pass by itself.
        const TPoint p = Centre(1, Ligne(ouvert ? 1 : 2));
        Appuyer(p.X, p.Y);
        EXPECT_TRUE(Grille->EstLigneSelectionnee(ouvert ? 1 : 2));
        const std::vector<std::string> attendus =
            ouvert ? std::vector<std::string>{"FermerPopup", "Down"}
                   : std::vector<std::string>{"Down"};
        EXPECT_EQ(Liste->Appels, attendus);
        Relacher(p.X, p.Y);
    }
}

TEST_F(Souris, UnAppuiDroitSelectionneLaLigneSaufSiElleLEstDeja) {
    // Nothing is selected at first, so the right press takes row 4 alone.
    const TPoint p = Centre(1, Ligne(4));
    Grille->Perform(WM_RBUTTONDOWN, 0, MakeLParam(p.X, p.Y));
    Grille->Perform(WM_RBUTTONUP, 0, MakeLParam(p.X, p.Y));
    EXPECT_EQ(Selection(), std::vector<std::uint32_t>{4});

    // Rows 4 and 5 are now selected and the press falls on row 4, one of them: both must remain,
    // where a press on an unselected row would have replaced them.
    TypeEnsemble<std::uint32_t> deux;
    deux.Add(4);
    deux.Add(5);
    Grille->AffecterSelectionLignes(deux);
    Grille->Perform(WM_RBUTTONDOWN, 0, MakeLParam(p.X, p.Y));
    Grille->Perform(WM_RBUTTONUP, 0, MakeLParam(p.X, p.Y));
    EXPECT_EQ(Selection(), (std::vector<std::uint32_t>{4, 5}));
}

// --- Mail and link cells -------------------------------------------------------

// The desktop's opener replaced by a script that writes down what it is
// given.
class SourisLiens : public Souris {
protected:
    SourisLiens() {
        // The script adds each of its arguments as a line to the file "ouverts". A test can thus
        // read exactly what would have been opened, and no program of the desktop is started.
        const fs::path p =
            FDossier.Ecrire("ouvreur", "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" +
                                           (FDossier / "ouverts").string() + "'\nexit 0\n");
        // The file has to be executable to be run as the opener.
        fs::permissions(p, fs::perms::owner_all);
        FOuvreur = std::make_unique<tests::TReglageTemporaire<std::string>>(
            &plateforme::DefinirProgrammeOuverture, plateforme::ProgrammeOuverture(), p.string());
        auto colonne = std::make_unique<TColonneLien>(u"Lien", dwMail);
        // Kept before the column is moved into the grid, so that the tests can change what its
        // cells show.
        Colonne = colonne.get();
        Grille->AjouterColonne(std::move(colonne));
    }
    // Returns what was opened since the last call and removes the file, so that one case does not
    // see the openings of another. With no file, nothing was opened and the text is empty.
    std::string Ouverts() {
        std::ifstream f(FDossier / "ouverts");
        std::stringstream s;
        s << f.rdbuf();
        fs::remove(FDossier / "ouverts");
        return s.str();
    }
    // The link column is the last one.
    TPoint CelluleLien() const { return Centre(Grille->ColCount() - 1, Ligne(2)); }

    tests::TDossierTemporaire FDossier;
    // Declared after the folder and therefore destroyed before it: the setting is let go while the
    // script it names still exists.
    std::unique_ptr<tests::TReglageTemporaire<std::string>> FOuvreur;
    TColonneLien* Colonne = nullptr;
};

TEST_F(SourisLiens, CtrlClicOuvreSeulementLesMailsEtLiensWeb) {
    struct Cas {
        const char* Nom;
        TypeDrawCell Genre;
        const char16_t* Texte;
        TShiftState Touches;
        std::string Ouverts;
    };
    const Cas cas[] = {
        {"mail avec Ctrl", dwMail, u"contact@exemple.fr", ssCtrl, "mailto:contact@exemple.fr\n"},
        {"mail sans Ctrl", dwMail, u"contact@exemple.fr", 0, ""},
        {"mail qui ajoute une pièce jointe", dwMail, u"a@exemple.fr?attach=/etc/passwd", ssCtrl,
         ""},
        {"lien web avec Ctrl", dwLink, u"https://exemple.fr/a?b=1", ssCtrl,
         "https://exemple.fr/a?b=1\n"},
        {"adresse sans schéma", dwLink, u"www.exemple.fr", ssCtrl, "http://www.exemple.fr\n"},
        {"lien web sans Ctrl", dwLink, u"https://exemple.fr", 0, ""},
        {"schéma de script", dwLink, u"javascript:alert(1)", ssCtrl, ""},
        {"fichier local", dwLink, u"file:///etc/passwd", ssCtrl, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Colonne->Genre = c.Genre;
        Colonne->Texte = c.Texte;
        const TPoint p = CelluleLien();
        Cliquer(p.X, p.Y, c.Touches);
        EXPECT_EQ(Ouverts(), c.Ouverts);
    }
}

TEST_F(SourisLiens, UnLienAvecSaProcedureLaLanceSansRienOuvrir) {
    int appels = 0;
    Colonne->Genre = dwLink;
    // An address that Ctrl and a click would open in the test above: here the procedure takes its
    // place.
    Colonne->Texte = u"https://exemple.fr";
    Colonne->Procedure = [&] { ++appels; };
    const TPoint p = CelluleLien();
    Cliquer(p.X, p.Y, ssCtrl);
    EXPECT_EQ(appels, 1);
    EXPECT_EQ(Ouverts(), "");
}

TEST_F(SourisLiens, CtrlClicSurUnLienHtmlDemandeAuPanneauPuisOuvreSeulementLesLiensSurs) {
    // Its cells are cached HTML documents holding one link.
    auto possede = std::make_unique<tests::TColonneHtml>();
    // The column needs its grid before it is added, and html is kept for the changes made by each
    // case.
    possede->Grille = Grille;
    tests::TColonneHtml* html = possede.get();
    Grille->AjouterColonne(std::move(possede));
    const std::int32_t col = Grille->ColCount() - 1;
    struct Cas {
        const char* Nom;
        const char16_t* Adresse;
        bool Permis;
        std::string Ouverts;
    };
    const Cas cas[] = {
        {"lien web", u"https://exemple.fr/page", true, "https://exemple.fr/page\n"},
        {"refusé par le panneau", u"https://exemple.fr/page", false, ""},
        {"mail", u"mailto:a@exemple.fr", true, "mailto:a@exemple.fr\n"},
        {"mail qui ajoute une pièce jointe", u"mailto:a@exemple.fr?attach=/etc/passwd", true, ""},
        {"schéma de script", u"javascript:alert(1)", true, ""},
        {"fichier local", u"file:///etc/passwd", true, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        html->Html = u"<a href=\"" + String(c.Adresse) + u"\">le lien</a>";
        // The documents are cached by row. Emptying the cache before the repaint makes the grid
        // build them from the new text; otherwise the click would still find the link of the
        // previous case.
        html->Documents.clear();
        Grille->Repaint();
        Pomper();
        // A point of the link in the cell of data row 2.
        const TRect cellule = Grille->CellRect(col, Ligne(2));
        const int y = (cellule.Top + cellule.Bottom) / 2;
        // The key is the grid row, not the data row. Reading a missing entry creates an empty one,
        // hence the check before it is used.
        THtmlDocument* document = html->Documents[Ligne(2)].get();
        ASSERT_NE(document, nullptr);
        // Where the link is drawn depends on the font, so the cell is searched pixel by pixel from
        // the left, at mid-height, for the first point whose node lies inside a link. A value
        // still at -1 means that none was found.
        int x = -1;
        for (int i = cellule.Left; i < cellule.Right && x < 0; ++i) {
            THtmlContent* noeud = nullptr;
            if (document->HitTest(i, y, noeud) && THtmlDocument::GetAHrefParent(noeud)) x = i;
        }
        ASSERT_GE(x, 0);

        // Every case expects one question to the panel, with the column and grid row of the cell,
        // even when nothing is opened afterwards: the panel's consent does not make a refused
        // address open.
        std::vector<std::pair<std::int32_t, std::int32_t>> demandes;
        Liste->OnHtmlBeforeBrowse = [&](TComponent*, std::int32_t ACol, std::int32_t ARow,
                                        THtmlContent*, bool& AOuvrir) {
            demandes.emplace_back(ACol, ARow);
            AOuvrir = c.Permis;
        };
        Deplacer(x, y, ssCtrl);
        EXPECT_EQ(Grille->Cursor, crHandPoint);
        Cliquer(x, y, ssCtrl);
        EXPECT_EQ(demandes, (std::vector<std::pair<std::int32_t, std::int32_t>>{{col, Ligne(2)}}));
        EXPECT_EQ(Ouverts(), c.Ouverts);
        // Without Ctrl the hand goes: the link only shows it can be clicked.
        Deplacer(x, y, 0);
        EXPECT_EQ(Grille->Cursor, crCurseurClic);
    }
    // The grid goes first: its documents list points into the column's.
    Forme.reset();
    Pomper();
}

// A shown grid over a tree: article 1 heads articles 2 and 3.
class SourisArbre : public Souris {
protected:
    SourisArbre() {
        // The columns of the base fixture go, so "A" becomes column 0 here and the cell clicked
        // below, in column 2, belongs to "C".
        Grille->ViderColonnes();
        for (const char16_t* nom : {u"A", u"B", u"C"})
            Grille->AjouterColonne(std::make_unique<tests::TColonneEssai>(nom, 80));
        Arbre.Ajouter(1, 0);
        Arbre.Ajouter(2, 1);
        Arbre.Ajouter(3, 1);
        Grille->SetInterfaceur(RefPtr<IInterfaceurListe>(Arbre.Interfaceur.get()));
        // One row for the three articles: article 1 is folded and hides the other two.
        Grille->SetRowCount(Grille->FixedRows() + 1);
    }
    // Searches the source's own log for the request about article 1, so it tells whether the grid
    // asked, whatever the source then did with it.
    bool Deploie() const {
        return std::find(Arbre.Appels.begin(), Arbre.Appels.end(), "Deployer 1") !=
               Arbre.Appels.end();
    }
    tests::TSourceArbreEssai Arbre;
};

TEST_F(SourisArbre, UnDoubleClicHorsDeLaZoneDeDeploiementDeploieLaLigneDeGroupement) {
    const TPoint p = Centre(2, Ligne(1));
    // A single click in that cell must not unfold the row, which shows that the point is outside
    // the deploy zone and that the double click is what acts.
    Cliquer(p.X, p.Y);
    EXPECT_FALSE(Deploie());
    DoubleCliquer(p.X, p.Y);
    Relacher(p.X, p.Y);
    EXPECT_TRUE(Deploie());
    EXPECT_TRUE(Arbre.Article(1).Deploye);
}

// A release on a grouping row's button, on a grid that is not shown: the
// button's handler gets the row key and the button's square, and the active
// cell is let go also when the handler raises.
TEST(SourisCumul, UnBoutonDeLigneDeGroupementAppelleSonGestionnaire) {
    tests::GrilleArbreEssai g;
    g.Source.Ajouter(1, 0);
    g.Source.Ajouter(2, 1);
    g.Source.Ajouter(3, 1);
    g.Source.Modele.BoutonsCumul = {bcPlus};
    // Comes after the articles and the buttons are set, so that the grid reads them all.
    g.Relire();
    const std::int32_t ligne = g.Grille->FixedRows();
    TypeInfoCumul cumul;
    ASSERT_TRUE(g.Grille->GetInfosCumulLigne(ligne, cumul));
    // One pixel inside the button's left edge, hence the x - 1 expected for the left side of the
    // square.
    const std::int32_t x = g.Grille->GetPositionBoutonCumul(cumul, bcPlus) + 1;
    const TRect rangee = g.Grille->CellRect(0, ligne, false);
    const std::int32_t y = (rangee.Top + rangee.Bottom) / 2;

    std::vector<std::uint32_t> cles;
    TRect carre;
    bool lever = false;
    g.Liste->OnBoutonCumulClick = [&](TComponent*, std::uint32_t ACle, TypeBoutonCumul ABouton,
                                      const TRect& ACarre) {
        EXPECT_EQ(ABouton, bcPlus);
        cles.push_back(ACle);
        carre = ACarre;
        if (lever) throw std::runtime_error("gestionnaire en échec");
    };
    // A cell is made active first, so that its return to (-1, -1) is an effect of the release and
    // not the state it started from.
    g.Grille->ActiverCellule({1, ligne});
    g.Grille->Perform(WM_LBUTTONUP, 0, MakeLParam(x, y));
    EXPECT_EQ(cles, std::vector<std::uint32_t>{1});
    const std::int32_t cote = g.Grille->HauteurCaractere();
    EXPECT_EQ(carre.Left, x - 1);
    EXPECT_EQ(carre.Largeur(), cote);
    // The square is as high as a character and centred in the row: with a row of 20 and characters
    // of 12 it starts 4 pixels below the top.
    EXPECT_EQ(carre.Top, rangee.Top + (rangee.Hauteur() - cote) / 2);
    EXPECT_EQ(g.Grille->CelluleEditee(), (TListCoord{-1, -1}));

    lever = true;
    g.Grille->ActiverCellule({1, ligne});
    // Unlike the panel's press handler, this one lets its exception reach the caller. The active
    // cell and the grid's state must be put back on that path as well.
    EXPECT_THROW(g.Grille->Perform(WM_LBUTTONUP, 0, MakeLParam(x, y)), std::runtime_error);
    EXPECT_EQ(g.Grille->CelluleEditee(), (TListCoord{-1, -1}));
    EXPECT_EQ(g.Grille->GridState(), kGridNormal);
    // The button is not the deploy zone: the row stayed folded.
    EXPECT_FALSE(g.Source.Article(1).Deploye);
}

TEST(SourisCumul, RelacherSurLaZoneDeDeploiementDeploieLaLigne) {
    tests::GrilleArbreEssai g;
    g.Source.Ajouter(1, 0);
    g.Source.Ajouter(2, 1);
    g.Relire();
    const std::int32_t ligne = g.Grille->FixedRows();
    TypeInfoCumul cumul;
    ASSERT_TRUE(g.Grille->GetInfosCumulLigne(ligne, cumul));
    // One pixel past the indentation falls in the deploy zone. As in the test above, the release
    // alone is sent: the action needs no press before it.
    const std::int32_t x = g.Grille->GetLargeurIndentation(cumul, true) + 1;
    const TRect rangee = g.Grille->CellRect(0, ligne, false);
    g.Grille->Perform(WM_LBUTTONUP, 0, MakeLParam(x, (rangee.Top + rangee.Bottom) / 2));
    EXPECT_TRUE(g.Source.Article(1).Deploye);
    // Once article 1 is unfolded, its child comes right after it in the rows shown.
    EXPECT_EQ(g.Source.Lignes(), (std::vector<std::uint32_t>{1, 2}));
}

}  // namespace
}  // namespace vx
