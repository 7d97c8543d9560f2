// The grid's factory of drawn controls and the panel's forwarding of it:
// where each kind of control lives, the standard sizes, the glyphs and
// handlers a creation gives, the radio groups, the lookups and removals by
// class, the placement in a cell, the ready-made buttons and the manager
// the data source keeps.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/controls/dessines/DrawButton.h"
#include "ui/controls/dessines/DrawCases.h"
#include "ui/controls/dessines/DrawCombobox.h"
#include "ui/controls/dessines/DrawGroupButtons.h"
#include "ui/controls/dessines/DrawImage.h"
#include "ui/controls/dessines/DrawInterrupteur.h"
#include "ui/controls/dessines/DrawZoneRects.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/grid/colonnes/BoutonCellule.h"
#include "ui/grid/colonnes/BoutonsGroupesCellule.h"
#include "ui/grid/colonnes/CelluleCombo.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/colonnes/ZoneClicCellule.h"
#include "ui/grid/tests/GrilleEssai.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/icones/OrnafontCodes.h"
#include "ui/lists/GroupeColonne.h"
#include "ui/window/Messages.h"

namespace vx {
namespace {

// The creations are given this kind next to dckFixedRightCells, and both must make them answer
// nil.
constexpr TypeDrawCtrlKind kGenreHorsEnumeration = static_cast<TypeDrawCtrlKind>(9);

// The grid here is a TVXCustomSkinListe held in a test window, with Grille as the grid and Liste
// as its panel. Controls added through either one land in the grid's single list, which the tests
// count and search.
class FabriqueControles : public tests::GrilleEnFenetre<TVXCustomSkinListe> {
protected:
    // A row of 22 gives the sides 18, 14, 12 and 10 for classes 0 to 3. The sizes expected in the
    // tests below rest on it, so another height here would shift them.
    FabriqueControles() { Grille->SetDefaultRowHeight(22); }

    // A zone of that size, registered, to place.
    TTransparentZoneClick* Zone(int ALargeur, int AHauteur) {
        // The grid owns the zone and the pointer is only borrowed. It dies with
        // SupprimerDrawControl or with the grid.
        TTransparentZoneClick* zone = Grille->AjouterZoneClic(u"z", {}, {}, dckInnerCells);
        zone->SetWidth(ALargeur);
        zone->SetHeight(AHauteur);
        return zone;
    }
};

// --- Standard sizes ---------------------------------------------------------

TEST_F(FabriqueControles, UnBoutonSansTailleEstLeCarreStandardDeClasse1) {
    // Width and height 0 ask for the standard side. At a row of 22, class 1 takes 22 - 8 = 14.
    TDrawButton* bouton =
        Grille->AjouterBoutonCaractere(u"b", 0xF013, u"h", {}, 0, 0, dckInnerCells);
    ASSERT_NE(bouton, nullptr);
    EXPECT_EQ(bouton->GetWidth(), 14);
    EXPECT_EQ(bouton->GetHeight(), 14);
    // A size given on one side only: the other takes the standard side.
    TDrawButton* large =
        Grille->AjouterBoutonCaractere(u"l", 0xF013, u"h", {}, 30, 0, dckInnerCells);
    // The glyph's height is 14 although the button is 30 wide: it follows the side left at 0, not
    // the width given.
    EXPECT_EQ(large->GetWidth(), 30);
    EXPECT_EQ(large->HauteurPicto(), 14);
}

TEST_F(FabriqueControles, LesCotesStandardSuiventLaHauteurDeLigneBorneeA22) {
    // One row height and the sides it gives, indexed by class from 0 to 3.
    struct Cas {
        std::int32_t HauteurLigne;
        std::array<std::int32_t, 4> Cotes;
    };
    // The heights stand at, under and over the bound. Classes 0 to 3 take 4, 8, 10 and 12 off the
    // row, so 18 gives 14, 10, 8 and 6, while 30 counts as 22 and gives the same sides as 22.
    for (const Cas& cas :
         {Cas{22, {18, 14, 12, 10}}, Cas{18, {14, 10, 8, 6}}, Cas{30, {18, 14, 12, 10}}}) {
        // The same grid goes through the three heights, so a side kept from an earlier height
        // would fail the next case.
        Grille->SetDefaultRowHeight(cas.HauteurLigne);
        for (std::int32_t k = 0; k < 4; ++k)
            EXPECT_EQ(Grille->CoteTailleStandard(k), cas.Cotes[static_cast<std::size_t>(k)])
                << "row height " << cas.HauteurLigne << ", class " << k;
    }
}

// This window is at 192, twice the usual 96. No row height is set in the constructor, since the
// test gives its own in pixels at that resolution.
class FabriqueControles192 : public tests::GrilleEnFenetre<TVXCustomSkinListe> {
protected:
    FabriqueControles192() : GrilleEnFenetre(192) {}
};

TEST_F(FabriqueControles192, LesCotesStandardSontALaResolutionSansLaCompterDeuxFois) {
    Montrer();
    // The pixel sizes below only mean something at 192, hence a check that stops the test.
    ASSERT_EQ(Grille->ResolutionGrille(), 192);
    // The row height is held at the resolution: 22 there is 44 pixels.
    Grille->SetDefaultRowHeight(44);
    // 40 - 12 = 28, twice the 14 that class 1 has in a row of 22. Scaling a row height that is
    // already in real pixels would give more.
    EXPECT_EQ(Grille->CoteTailleStandard(1), 40 - 2 * 6);
    // A row lower than the bound limits the square, at the resolution too.
    Grille->SetDefaultRowHeight(36);
    // 36 - 4 - 4 = 28: a row of 36 here matches 18 at the usual resolution, where class 0 has 14.
    EXPECT_EQ(Grille->CoteTailleStandard(0), 36 - 4 - 2 * 2);
}

// --- Kinds ------------------------------------------------------------------

TEST_F(FabriqueControles, ChaqueGenreDonneSonHoteSesCanvasEtSonGenre) {
    // The same checkbox is made for three kinds, so that what differs between them comes from the
    // kind alone.
    TDrawControl* cellule = Grille->AjouterCaseACocher(u"c", u"", u"", {}, dckInnerCells);
    TDrawControl* dessus = Grille->AjouterCaseACocher(u"d", u"", u"", {}, dckInnerCellsOverlay);
    TDrawControl* bas = Grille->AjouterCaseACocher(u"b", u"", u"", {}, dckFixedBottomCells);
    ASSERT_TRUE(cellule && dessus && bas);

    EXPECT_EQ(cellule->Host(), Grille);
    // A cell control paints on the grid's bitmap, not straight on the window.
    EXPECT_TRUE(cellule->UtiliseCanvas(&Grille->Bitmap().Canvas()));
    EXPECT_FALSE(cellule->Direct());
    EXPECT_EQ(Grille->GetTypeDrawControl(cellule), dckInnerCells);

    // Host and canvas are the same as for a cell control. What sets the overlay apart is Direct(),
    // and GetTypeDrawControl must still tell the two kinds from each other.
    EXPECT_EQ(dessus->Host(), Grille);
    EXPECT_TRUE(dessus->UtiliseCanvas(&Grille->Bitmap().Canvas()));
    EXPECT_TRUE(dessus->Direct()) << "an overlay paints on the window";
    EXPECT_EQ(Grille->GetTypeDrawControl(dessus), dckInnerCellsOverlay);

    // The grid makes this control, but its host is the panel, so its coordinates are not the
    // grid's.
    EXPECT_EQ(bas->Host(), Liste);
    // With false the call only reports the picture and does not make one, so a result here shows
    // that adding the control made it.
    TCanvas* image = Liste->CanvasImageFixedBottomRows(false);
    ASSERT_NE(image, nullptr) << "the bottom rows' picture is made for the first control";
    EXPECT_EQ(image, &Liste->ImageFixedBottomRows().Canvas());
    EXPECT_TRUE(bas->UtiliseCanvas(image));
    EXPECT_EQ(Grille->GetTypeDrawControl(bas), dckFixedBottomCells);

    // The mouse and the hover find controls by the kind they carry.
    EXPECT_EQ(cellule->GetKind(), static_cast<std::uint8_t>(dckInnerCells));
    EXPECT_EQ(dessus->GetKind(), static_cast<std::uint8_t>(dckInnerCellsOverlay));
    EXPECT_EQ(bas->GetKind(), static_cast<std::uint8_t>(dckFixedBottomCells));
    // Nil gets the same answer as a cell control, so a caller must test the pointer itself before
    // trusting the kind.
    EXPECT_EQ(Grille->GetTypeDrawControl(nullptr), dckInnerCells);
}

// The kind rests on the canvas as well as the host: being hosted by the panel is not enough to
// count as a bottom control.
TEST_F(FabriqueControles, UnControleDuPanneauHorsDeLImageDuBasEstDitDesCellules) {
    // A control of the panel's that does not paint on the bottom rows'
    // picture (none exists yet) is not in those rows.
    auto autre = CreerPossede<TDrawCheckbox>(Liste, nullptr, nullptr, false, crDefault);
    // Ownership passes to the grid. The release leaves autre empty, so the control has to be found
    // again through the grid.
    Grille->AjouterControleDessine(Possede<TDrawControl>(autre.release()));
    TDrawControl* controle = Grille->TrouverDrawControl<TDrawCheckbox>(u"");
    ASSERT_NE(controle, nullptr);
    EXPECT_EQ(Grille->GetTypeDrawControl(controle), dckInnerCells);
    // The question must stay free of side effects: the picture is made when a bottom control is
    // added, not when a kind is read.
    EXPECT_EQ(Liste->CanvasImageFixedBottomRows(false), nullptr)
        << "asking the kind does not make the picture";
}

// Every creation of the factory, for one kind: each gives its control the
// name "n" (but the zones, nameless) and the hint "h" (but those that take
// no hint).
using TCreation = std::function<TDrawControl*(TVelmontListe&, TypeDrawCtrlKind)>;
// One row of the table the two tests below walk through. The flags default to true, so only the
// creations without a name or a hint spell them out.
struct Creation {
    const char* Nom;
    TCreation Creer;
    bool Nomme = true;
    bool AvecHint = true;
};

// Both the success test and the nil test run over this table, so a creation added here gets both
// checks.
std::vector<Creation> Creations() {
    // The lambdas that use this glyph capture it by value, because the local is gone once the
    // table is returned.
    const TypeInfoChar glyphe = TypeInfoChar::CreateBasic(0xF00C, clNone, efsNormal, rNormal);
    return {
        {"AjouterBoutonCellule",
         [](TVelmontListe& g, TypeDrawCtrlKind k) {
             // The tests check the control that comes back and not its picture, so nothing here
             // depends on what this resource name finds.
             return g.AjouterBoutonCellule(u"n", u"BtnAbsent", u"h", {}, k);
         }},
        {"AjouterBoutonsGroupes",
         [](TVelmontListe& g, TypeDrawCtrlKind k) { return g.AjouterBoutonsGroupes(u"n", {}, k); },
         true, false},
        {"AjouterZonesRects",
         [](TVelmontListe& g, TypeDrawCtrlKind k) { return g.AjouterZonesRects({}, k); }, false,
         false},
        {"AjouterComboCellule",
         [](TVelmontListe& g, TypeDrawCtrlKind k) {
             return g.AjouterComboCellule(u"n", u"h", {}, k);
         }},
        {"AjouterBoutonMenu",
         [](TVelmontListe& g, TypeDrawCtrlKind k) {
             return g.AjouterBoutonMenu(u"n", u"h", {}, k);
         }},
        {"AjouterBoutonCaractere",
         [](TVelmontListe& g, TypeDrawCtrlKind k) {
             return g.AjouterBoutonCaractere(u"n", 0xF00C, u"h", {}, 0, 0, k);
         }},
        {"AjouterBoutonCaracteres",
         [](TVelmontListe& g, TypeDrawCtrlKind k) {
             return g.AjouterBoutonCaracteres(u"n", 0xF00C, 0xF00D, u"h", {}, 0, 0, k);
         }},
        {"AjouterBoutonInfosCaracteres",
         [glyphe](TVelmontListe& g, TypeDrawCtrlKind k) {
             return g.AjouterBoutonInfosCaracteres(u"n", glyphe, glyphe, u"h", {}, 0, 0, k);
         }},
        {"AjouterBoutonInfoCaractere",
         [glyphe](TVelmontListe& g, TypeDrawCtrlKind k) {
             return g.AjouterBoutonInfoCaractere(u"n", glyphe, u"h", {}, 0, 0, k);
         }},
        {"AjouterCaseACocher",
         [](TVelmontListe& g, TypeDrawCtrlKind k) {
             return g.AjouterCaseACocher(u"n", u"Case", u"h", {}, k);
         }},
        {"AjouterBoutonRadio",
         [](TVelmontListe& g, TypeDrawCtrlKind k) {
             return g.AjouterBoutonRadio(u"n", u"Radio", u"h", 1, {}, k);
         }},
        {"AjouterInterrupteur",
         [](TVelmontListe& g, TypeDrawCtrlKind k) {
             return g.AjouterInterrupteur(u"n", u"Oui", u"Non", u"h", {}, k);
         }},
        {"AjouterImageRessource",
         [](TVelmontListe& g, TypeDrawCtrlKind k) {
             return g.AjouterImageRessource(u"n", u"ImageAbsente", u"h", k);
         }},
        {"AjouterImageCaractere",
         [glyphe](TVelmontListe& g, TypeDrawCtrlKind k) {
             return g.AjouterImageCaractere(u"n", glyphe, u"h", 0, k);
         }},
        {"AjouterZoneClic",
         [](TVelmontListe& g, TypeDrawCtrlKind k) { return g.AjouterZoneClic(u"n", u"h", {}, k); }},
    };
}

TEST_F(FabriqueControles, ChaqueCreationEnregistreSonControleNommeAvecLeCurseurDeClic) {
    for (const Creation& creation : Creations()) {
        // The count is read again on each turn, so the check is that one creation adds exactly one
        // control, whatever the list held before.
        const std::int32_t avant = Grille->NombreControlesDessines();
        TDrawControl* controle = creation.Creer(*Grille, dckInnerCells);
        ASSERT_NE(controle, nullptr) << creation.Nom;
        EXPECT_EQ(Grille->NombreControlesDessines(), avant + 1) << creation.Nom;
        // A creation that takes no name must leave it empty, not merely different from the others.
        EXPECT_EQ(controle->GetNom(), creation.Nomme ? u"n" : u"") << creation.Nom;
        EXPECT_EQ(controle->GetHint(), creation.AvecHint ? u"h" : u"") << creation.Nom;
        EXPECT_EQ(controle->GetCursor(), crCurseurClic) << creation.Nom;
        // The control gets these two callbacks from the grid when it is registered. Without the
        // check, a control could be made and listed yet not be tied to the grid.
        EXPECT_TRUE(controle->FOnCanPaint && controle->FOnPrepareFont)
            << creation.Nom << ": registered with the grid's callbacks";
        // Most creations use the same name, so each control goes before the next one comes.
        Grille->SupprimerDrawControl(controle);
    }
}

TEST_F(FabriqueControles, UnGenreQuiNeMontreAucunControleDonneNil) {
    for (const Creation& creation : Creations()) {
        // The first kind is a real one that holds no drawn control; the second stands outside the
        // enumeration. Both are refused in the same way.
        for (TypeDrawCtrlKind genre : {dckFixedRightCells, kGenreHorsEnumeration}) {
            // The refusal is a nil result and not an exception, so callers have to test the
            // pointer before they use it.
            EXPECT_EQ(creation.Creer(*Grille, genre), nullptr)
                << creation.Nom << ", kind " << static_cast<int>(genre);
        }
    }
    // 15 creations by 2 kinds make 30 refused calls, and none may leave a control behind in the
    // list.
    EXPECT_EQ(Grille->NombreControlesDessines(), 0) << "nothing made, nothing kept";
}

// --- What a creation gives --------------------------------------------------

TEST_F(FabriqueControles, LesCodesDonnentDesGlyphesDeBaseEtLAbsentEstVide) {
    TDrawButton* un = Grille->AjouterBoutonCaractere(u"1", 0xF013, {}, {}, 0, 0, dckInnerCells);
    // A bare code becomes a basic glyph with normal style and rotation, equal to the one built by
    // hand here.
    EXPECT_EQ(un->Glyphe(), TypeInfoChar::CreateBasic(0xF013, clNone, efsNormal, rNormal));
    // clNone means that the glyph fixes no colour of its own.
    EXPECT_EQ(un->Glyphe().FontColor, clNone);
    // With a single code the pressed glyph stays uninitialised, which is how the button shows that
    // it has none.
    EXPECT_FALSE(un->GlypheEnfonce().Initialized());

    TDrawButton* deux =
        Grille->AjouterBoutonCaracteres(u"2", 0xF013, 0xF107, {}, {}, 0, 0, dckInnerCells);
    EXPECT_EQ(deux->Glyphe().CodeChar(), 0xF013);
    // The second code is the pressed state's, and it is built with the same defaults as the first.
    EXPECT_EQ(deux->GlypheEnfonce(), TypeInfoChar::CreateBasic(0xF107, clNone, efsNormal, rNormal));

    TDrawButton* menu = Grille->AjouterBoutonMenu(u"m", {}, {}, dckInnerCells);
    EXPECT_TRUE(menu->TroisPoints());
    // The three dots are both a flag and an ordinary glyph, so code that reads the glyph sees them
    // too.
    EXPECT_EQ(menu->Glyphe().CodeChar(), C_icon_ellipsis_horizontal);

    TDrawImage* image = Grille->AjouterImageCaractere(
        u"i", TypeInfoChar::CreateBasic(0xF013, clNone, efsNormal, rNormal), {}, 0, dckInnerCells);
    EXPECT_EQ(image->HauteurPicto(), 14) << "size 0: the standard side of class 1";
    TDrawImage* grande = Grille->AjouterImageCaractere(
        u"g", TypeInfoChar::CreateBasic(0xF013, clNone, efsNormal, rNormal), {}, 20, dckInnerCells);
    // A size above 0 is taken as given, even when it exceeds class 0's side of 18.
    EXPECT_EQ(grande->HauteurPicto(), 20);
}

TEST_F(FabriqueControles, LesClassesDeLaListeEtLesReglagesDeCreation) {
    // The factory returns the base class. The casts check that it makes the grid's cell classes,
    // which other code relies on, as the options button does for its menu.
    EXPECT_NE(dynamic_cast<TCellButton*>(
                  Grille->AjouterBoutonCaractere(u"b", 0xF013, {}, {}, 0, 0, dckInnerCells)),
              nullptr);
    EXPECT_NE(dynamic_cast<TCellZoneClick*>(Grille->AjouterZoneClic(u"z", {}, {}, dckInnerCells)),
              nullptr);
    TDrawGroupButtons* groupes = Grille->AjouterBoutonsGroupes(u"g", {}, dckInnerCells);
    EXPECT_NE(dynamic_cast<TCellGroupedButton*>(groupes), nullptr);
    // 22 - 4 = 18, where a single button without a size takes class 1's 14.
    EXPECT_EQ(groupes->GetHeight(), 18) << "as high as the standard side of class 0";
    TDrawToggleSwitch* interrupteur =
        Grille->AjouterInterrupteur(u"i", u"Oui", u"Non", {}, {}, dckInnerCells);
    // The first text goes to the left and the second to the right; swapping the two arguments
    // would swap the sides.
    EXPECT_EQ(interrupteur->TexteGauche(), u"Oui");
    EXPECT_EQ(interrupteur->TexteDroite(), u"Non");
    TDrawRadioButton* radio = Grille->AjouterBoutonRadio(u"r", u"Matin", {}, 3, {}, dckInnerCells);
    EXPECT_EQ(radio->GetGroupe(), 3);
    EXPECT_EQ(radio->GetCaption(), u"Matin");
}

TEST_F(FabriqueControles, LeClicAppelleLeGestionnaireDonneAvecLeControle) {
    // The handler holds this vector by reference, so it must be declared before the button's
    // handler and outlive the clicks.
    std::vector<TObject*> clics;
    TDrawButton* bouton = Grille->AjouterBoutonCaractere(
        u"b", 0xF013, {}, [&](TObject* ASender) { clics.push_back(ASender); }, 0, 0, dckInnerCells);
    // The button needs bounds before the press, since the point below is taken from them.
    Grille->PlacerDrawControl(*bouton, {0, 0, 40, 22}, 2, false, 2);
    const TRect r = bouton->GetBoundsRect();
    // The middle of the bounds lies inside the button whatever its size, so the press does not
    // depend on the standard side.
    bouton->MouseDown({ssLeft}, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    bouton->Click();
    // Exactly one call, with the control itself as the sender: the press alone must not call the
    // handler.
    EXPECT_EQ(clics, (std::vector<TObject*>{bouton}));

    std::vector<int> zonesCliquees;
    TDrawZoneRects* zones = Grille->AjouterZonesRects(
        [&](TObject*, int AIndex) { zonesCliquees.push_back(AIndex); }, dckInnerCells);
    ASSERT_TRUE(zones->FOnZoneClick);
    // The callback is called directly, without a mouse, to check only that the factory passes the
    // handler on and that the index reaches it unchanged.
    zones->FOnZoneClick(zones, 2);
    EXPECT_EQ(zonesCliquees, (std::vector<int>{2}));
}

// --- Radio groups -----------------------------------------------------------

TEST_F(FabriqueControles, CocherUnRadioDecocheSeulementLesAutresDeSonGroupe) {
    TDrawRadioButton* a = Grille->AjouterBoutonRadio(u"a", u"A", {}, 1, {}, dckInnerCells);
    TDrawRadioButton* b = Grille->AjouterBoutonRadio(u"b", u"B", {}, 1, {}, dckInnerCells);
    TDrawRadioButton* c = Grille->AjouterBoutonRadio(u"c", u"C", {}, 2, {}, dckInnerCells);
    // b and c are checked before a, so that a's turn finds one radio to clear in its own group and
    // one to leave in group 2.
    b->SetChecked(true);
    c->SetChecked(true);
    a->SetChecked(true);
    EXPECT_TRUE(a->Checked());
    EXPECT_FALSE(b->Checked()) << "same group";
    EXPECT_TRUE(c->Checked()) << "another group";
}

// --- Lookups and removals ---------------------------------------------------

TEST_F(FabriqueControles, LaRechercheParNomTientCompteDeLaClasse) {
    // Names need not be unique: a checkbox and a button share this one, and the class asked for
    // decides which is found.
    TDrawCheckbox* caseX = Grille->AjouterCaseACocher(u"X", u"", {}, {}, dckInnerCells);
    TDrawButton* boutonX = Grille->AjouterBoutonMenu(u"X", {}, {}, dckInnerCells);
    EXPECT_EQ(Grille->TrouverDrawButton(u"X"), boutonX);
    EXPECT_EQ(Grille->TrouverDrawControl<TDrawCheckbox>(u"X"), caseX);
    // Both controls match the base class, so the order of registration decides. Adding the button
    // first would change the answer.
    EXPECT_EQ(Grille->TrouverDrawControl<TDrawControl>(u"X"), caseX) << "the first registered";
    // Two controls bear the name, but a name without the right class counts as not found.
    EXPECT_EQ(Grille->TrouverDrawControl<TDrawRadioButton>(u"X"), nullptr);
    EXPECT_EQ(Grille->TrouverDrawButton(u"Y"), nullptr);
}

TEST_F(FabriqueControles, SupprimerParClasseGardeLesAutres) {
    TDrawButton* bouton = Grille->AjouterBoutonMenu(u"b", {}, {}, dckInnerCells);
    Grille->AjouterCaseACocher(u"c1", u"", {}, {}, dckInnerCells);
    TDrawRadioButton* radio = Grille->AjouterBoutonRadio(u"r", u"", {}, 1, {}, dckInnerCells);
    // This checkbox is hosted by the panel but sits in the same list, so the removal by class must
    // reach it too.
    Grille->AjouterCaseACocher(u"c2", u"", {}, {}, dckFixedBottomCells);
    TDrawControl* zone = Grille->AjouterZoneClic(u"z", {}, {}, dckInnerCells);

    Grille->SupprimerDrawControlsDeClasse(DrawControlDeClasse<TDrawCheckbox>());
    // Five controls less the two checkboxes, c1 and c2.
    EXPECT_EQ(Grille->NombreControlesDessines(), 3);
    EXPECT_EQ(Grille->TrouverDrawControl<TDrawCheckbox>(u"c1"), nullptr);
    EXPECT_EQ(Grille->TrouverDrawControl<TDrawCheckbox>(u"c2"), nullptr);
    EXPECT_EQ(Grille->TrouverDrawButton(u"b"), bouton);
    // The radio button is not caught by the checkbox test, so the two can be removed separately.
    EXPECT_EQ(Grille->TrouverDrawControl<TDrawRadioButton>(u"r"), radio);
    EXPECT_EQ(Grille->TrouverDrawControl<TDrawControl>(u"z"), zone);
}

TEST_F(FabriqueControles, SupprimerUnControleRendSaPlaceEtUnInconnuRien) {
    Grille->AjouterZoneClic(u"a", {}, {}, dckInnerCells);
    TDrawControl* b = Grille->AjouterZoneClic(u"b", {}, {}, dckInnerCells);
    Grille->AjouterZoneClic(u"c", {}, {}, dckInnerCells);
    // The result is the place the control had, counted from 0: b was second, hence 1.
    EXPECT_EQ(Grille->SupprimerDrawControl(b), 1);
    EXPECT_EQ(Grille->NombreControlesDessines(), 2);
    EXPECT_EQ(Grille->SupprimerDrawControl(b), -1) << "no longer the grid's";
    // Nil is answered like an unknown control, with -1 and an unchanged list.
    EXPECT_EQ(Grille->SupprimerDrawControl(nullptr), -1);
    EXPECT_EQ(Grille->NombreControlesDessines(), 2);
    Grille->SupprimerDrawControls();
    EXPECT_EQ(Grille->NombreControlesDessines(), 0);
}

// A row's button whose handler removes the cell controls: the button
// outlives its own click, the release it ends and the panel's notice of
// it, and goes once the dispatch is over.
TEST_F(FabriqueControles, UnBoutonSupprimeParSonClicVitJusquALaFinDuClic) {
    std::vector<std::string> journal;
    // The callbacks below share this flag by value, so it stays readable even if the destruction
    // comes later than expected.
    auto vivant = std::make_shared<bool>(true);
    TDrawButton* bouton = Grille->AjouterBoutonCaractere(
        u"b", 0xF013, {},
        [&](TObject*) {
            journal.push_back("click");
            // The list is empty at once, while the button whose handler is running lives on.
            // Freeing it here would destroy the handler and the control in the middle of their own
            // call.
            Grille->SupprimerDrawControls();
            journal.push_back(Grille->NombreControlesDessines() == 0 ? "out of the list"
                                                                     : "still listed");
        },
        0, 0, dckInnerCells);
    // This tells the moment of destruction without reading the button, whose address must not be
    // followed afterwards.
    bouton->SetOnDestroy([&, vivant](TObject*) {
        *vivant = false;
        journal.push_back("freed");
    });
    // The panel's notice comes after the handler and still receives the control, so the deferred
    // destruction has to wait for it as well.
    Liste->OnDrawControlClick = [&, vivant](TComponent*, TDrawControl* AControl, std::uint32_t,
                                            TAbstractInfoColonne*) {
        journal.push_back(*vivant && AControl == bouton ? "notice, alive" : "notice, freed");
        EXPECT_FALSE(AControl->Pressed()) << "the click's release has run";
    };
    Grille->PlacerDrawControl(*bouton, {0, 0, 40, 22}, 2, false, 2);
    const TRect r = bouton->GetBoundsRect();
    const TPoint p{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    // The click goes through real window messages and not through Click(), because the delayed
    // destruction belongs to the dispatch of the release.
    Grille->Perform(WM_LBUTTONDOWN, ssLeft, MakeLParam(p.X, p.Y));
    ASSERT_TRUE(bouton->Pressed());
    Grille->Perform(WM_LBUTTONUP, 0, MakeLParam(p.X, p.Y));
    // The order is what is checked: out of the list inside the handler, then the notice with the
    // button alive, then the destruction.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"click", "out of the list", "notice, alive", "freed"}));
    EXPECT_FALSE(*vivant);
    EXPECT_EQ(Grille->NombreControlesDessines(), 0);
    // The next release reaches no freed control.
    Grille->Perform(WM_LBUTTONDOWN, ssLeft, MakeLParam(p.X, p.Y));
    Grille->Perform(WM_LBUTTONUP, 0, MakeLParam(p.X, p.Y));
    // A second press and release at the same point adds nothing to the four entries.
    EXPECT_EQ(journal.size(), 4u);
}

// The title buttons are the columns': the removals of the cell controls
// leave them, and the titles go on drawing them.
TEST_F(FabriqueControles, LesSuppressionsLaissentLesBoutonsDesTitres) {
    AjouterColonnes({u"A"});
    // The column just added is at index 1.
    TAbstractInfoColonne* colonne = Grille->GetColonne(1);
    ASSERT_NE(colonne, nullptr);
    colonne->DeclarerBtnTitreParametre(u"p", {});
    // The column keeps this address, which is why a removal meant for the cells must not free the
    // button behind it.
    TDrawControl* parametres = colonne->BtnTitleParametre();
    ASSERT_NE(parametres, nullptr);
    // The four ways to remove: all at once, by class, one by one, and through the manager. The
    // class given in the second also matches the title button, which must stay all the same.
    const std::vector<std::function<void()>> suppressions{
        [&] { Grille->SupprimerDrawControls(); },
        [&] { Grille->SupprimerDrawControlsDeClasse(DrawControlDeClasse<TDrawButton>()); },
        [&] {
            // Asked for by its address, the title button is refused with -1 although the grid
            // lists it. The cell button is then removed the same way and does go.
            EXPECT_EQ(Grille->SupprimerDrawControl(parametres), -1);
            Grille->SupprimerDrawControl(Grille->TrouverDrawButton(u"cellule"));
        },
        [&] { Liste->GestionnaireControlesDessines()->SupprimerDrawControls(); },
    };
    for (std::size_t i = 0; i < suppressions.size(); ++i) {
        // A new cell button on each turn gives the removal something to take: the list goes from
        // two controls to one.
        Grille->AjouterBoutonMenu(u"cellule", {}, {}, dckInnerCells);
        suppressions[i]();
        EXPECT_EQ(Grille->TrouverDrawButton(u"cellule"), nullptr) << "removal " << i;
        // The one left is the title button, so this count includes controls that the removals do
        // not touch.
        EXPECT_EQ(Grille->NombreControlesDessines(), 1) << "removal " << i;
        EXPECT_EQ(colonne->BtnTitleParametre(), parametres) << "removal " << i;
        EXPECT_EQ(Grille->TrouverDrawControl<TDrawButton>(parametres->GetNom()), parametres)
            << "removal " << i << ": still the grid's";
    }
    Montrer();
    // The title is drawn after the four removals, so its button must still be usable and not just
    // listed.
    EXPECT_TRUE(parametres->GetVisible()) << "the title painted it again";
}

// A group's title button made by the factory goes with the cell controls:
// the group keeps no address of it.
TEST_F(FabriqueControles, UnGroupeOublieSonBoutonSupprime) {
    AjouterColonnes({u"A", u"B"});
    Grille->DefinirGroupeColonnes(u"A", 7, 0, u"G");
    TGroupeColonne groupe;
    // The search fills a local copy of the group. Changes to it reach the grid only through
    // MajGroupe.
    ASSERT_TRUE(Grille->TrouverGroupeParId(7, groupe, 0));
    groupe.BtnParametres =
        Grille->AjouterBoutonCaractere(u"g", 0xF013, {}, {}, 0, 0, dckInnerCells);
    groupe.BtnAction = Grille->AjouterBoutonMenu(u"a", {}, {}, dckInnerCells);
    // Without this the grid's group would not know the two buttons, and the test would have
    // nothing to see forgotten.
    Grille->MajGroupe(groupe);
    Grille->SupprimerDrawControls();
    // The group is read again, because the local copy would still hold the addresses of the freed
    // buttons.
    ASSERT_TRUE(Grille->TrouverGroupeParId(7, groupe, 0));
    EXPECT_EQ(groupe.BtnParametres, nullptr);
    EXPECT_EQ(groupe.BtnAction, nullptr);
    // The group's title is drawn once more, now without its buttons.
    Montrer();
}

// A control's destruction that looks at the grid sees the list without
// it, whole.
TEST_F(FabriqueControles, UnControleDetruitVoitLaListeSansLui) {
    Grille->AjouterZoneClic(u"a", {}, {}, dckInnerCells);
    TDrawControl* b = Grille->AjouterZoneClic(u"b", {}, {}, dckInnerCells);
    Grille->AjouterZoneClic(u"c", {}, {}, dckInnerCells);
    // The three starting values are the opposite of what is expected, so the test fails if the
    // callback does not run.
    std::int32_t nombre = -1;
    bool bTrouve = true;
    bool cTrouve = false;
    // The callback counts and searches the list during the destruction. The grid must therefore
    // take the control out first and destroy it afterwards; the other order would let the search
    // meet a half-destroyed control.
    b->SetOnDestroy([&](TObject*) {
        nombre = Grille->NombreControlesDessines();
        bTrouve = Grille->TrouverDrawControl<TDrawControl>(u"b") != nullptr;
        cTrouve = Grille->TrouverDrawControl<TDrawControl>(u"c") != nullptr;
    });
    Grille->RetirerControleDessine(b);
    // Three zones less b. Finding c as well shows that the entries after the gap have already
    // closed up.
    EXPECT_EQ(nombre, 2);
    EXPECT_FALSE(bTrouve);
    EXPECT_TRUE(cTrouve);
    EXPECT_EQ(Grille->NombreControlesDessines(), 2);
}

// --- Placement --------------------------------------------------------------

TEST_F(FabriqueControles, PlacerSelonLesAlignementsEtLesMarges) {
    // Cell of 101 x 30 at (10, 20); the cell margin is 4, class 0's side 18,
    // class 3's 10.
    const TRect cellule{10, 20, 111, 50};
    // One placement and the bounds it must give. Horz is 0 for left, 1 for right and 2 for centre;
    // Vert is 0 for top, 1 for bottom and 2 for centre.
    struct Cas {
        const char* Nom;
        int Largeur, Hauteur;
        bool DemiMarge, Etire;
        std::int32_t Horz;
        bool AvecMarge;
        std::int32_t Vert;
        TRect Attendu;
    };
    // The cell margin takes 4 off the left and right only, leaving 14 to 107, or 93 wide. Centred,
    // 40 starts at 14 + (93 - 40) / 2 = 40. The half margin takes 2 off all four sides, so left
    // and top become 12 and 22. A width of 200 is cut to 93, a height of 30 to 18, placed at 20 +
    // (30 - 18) / 2 = 26, and a zone of 3 x 3 grows to 10 x 10.
    const Cas cas[] = {
        {"centre", 40, 10, false, false, 2, true, 2, {40, 30, 80, 40}},
        {"left top", 40, 10, false, false, 0, true, 0, {14, 20, 54, 30}},
        {"right bottom", 40, 10, false, false, 1, true, 1, {67, 40, 107, 50}},
        {"left without margin", 40, 10, false, false, 0, false, 0, {10, 20, 50, 30}},
        {"half margin", 40, 10, true, false, 0, false, 0, {12, 22, 52, 32}},
        {"half margin bottom right", 40, 10, true, false, 1, false, 1, {69, 38, 109, 48}},
        {"stretched goes centre", 40, 10, false, true, 0, true, 0, {14, 20, 107, 30}},
        {"wider than the cell", 200, 10, false, false, 0, true, 2, {14, 30, 107, 40}},
        {"taller than class 0", 40, 30, false, false, 0, true, 2, {14, 26, 54, 44}},
        {"smaller than class 3", 3, 3, false, false, 0, true, 0, {14, 20, 24, 30}},
    };
    for (const Cas& c : cas) {
        TTransparentZoneClick* zone = Zone(c.Largeur, c.Hauteur);
        // This is the control's own half margin, separate from the AvecMarge argument, which
        // brings in the cell's margin.
        zone->SetAvecMarges(c.DemiMarge);
        // A stretched control takes the whole width left by the margins, whatever its own width.
        zone->SetFillWidth(c.Etire);
        const TRect place = Grille->PlacerDrawControl(*zone, cellule, c.Horz, c.AvecMarge, c.Vert);
        EXPECT_EQ(place, c.Attendu) << c.Nom;
        // The placement both returns the rectangle and sets it on the control, and the two must
        // agree.
        EXPECT_EQ(zone->GetBoundsRect(), c.Attendu) << c.Nom;
        // Placing a control also makes it visible.
        EXPECT_TRUE(zone->GetVisible()) << c.Nom;
        Grille->SupprimerDrawControl(zone);
    }
}

// --- Ready-made buttons -----------------------------------------------------

TEST_F(FabriqueControles, BoutonParametresDeuxFoisFaitUnBoutonEtChangeSonHint) {
    // The pointer goes in and comes out: nil asks for a new button, and an existing one is reused.
    // It must therefore be set to nil before the first call.
    TDrawButton* bouton = nullptr;
    Grille->BoutonParametres(u"", {}, bouton);
    ASSERT_NE(bouton, nullptr);
    TDrawButton* premier = bouton;
    EXPECT_EQ(bouton->GetHint(), u"Ouvrir les paramètres");
    EXPECT_EQ(bouton->Glyphe().CodeChar(), 0xF013);
    EXPECT_EQ(bouton->GetNom(), u"");
    EXPECT_EQ(bouton->GetWidth(), 14);
    EXPECT_EQ(Grille->GetTypeDrawControl(bouton), dckInnerCells);

    // The second call works on the button it is given: same address, same count, only the hint is
    // new.
    Grille->BoutonParametres(u"Régler", {}, bouton);
    EXPECT_EQ(bouton, premier);
    EXPECT_EQ(Grille->NombreControlesDessines(), 1);
    EXPECT_EQ(bouton->GetHint(), u"Régler");
    Grille->BoutonParametres(u"", {}, bouton);
    EXPECT_EQ(bouton->GetHint(), u"Ouvrir les paramètres");
}

TEST_F(FabriqueControles, BoutonOptionsPrendSonMenuALaCreationSeulement) {
    // The test holds its own references, so both menus outlive the calls and their addresses can
    // be compared.
    RefPtr<TVXPopupMenu> menu(Creer<TVXPopupMenu>());
    RefPtr<TVXPopupMenu> autre(Creer<TVXPopupMenu>());
    TDrawButton* bouton = nullptr;
    Grille->BoutonOptions(menu.get(), u"", {}, bouton);
    // The popup menu is read through TCellButton, hence the cast from the general button.
    auto* cellule = dynamic_cast<TCellButton*>(bouton);
    ASSERT_NE(cellule, nullptr);
    EXPECT_EQ(cellule->PopupMenu(), menu.get());
    EXPECT_EQ(bouton->GetHint(), u"Afficher les options");
    EXPECT_EQ(bouton->Glyphe().CodeChar(), 0xF107);

    // On an existing button the menu argument is ignored while the hint is still applied.
    Grille->BoutonOptions(autre.get(), u"Options", {}, bouton);
    EXPECT_EQ(bouton, cellule);
    EXPECT_EQ(cellule->PopupMenu(), menu.get()) << "an existing button keeps its menu";
    EXPECT_EQ(bouton->GetHint(), u"Options");
}

TEST_F(FabriqueControles, BoutonInfoCaractereDonneSaLegendeAChaqueAppel) {
    const TypeInfoChar glyphe = TypeInfoChar::CreateBasic(0xF00C, clNone, efsNormal, rNormal);
    TDrawButton* bouton = nullptr;
    Grille->BoutonInfoCaractere(glyphe, u"h1", {}, u"Un", bouton);
    ASSERT_NE(bouton, nullptr);
    EXPECT_EQ(bouton->Glyphe(), glyphe);
    EXPECT_EQ(bouton->GetCaption(), u"Un");
    EXPECT_EQ(bouton->GetHint(), u"h1");
    TDrawButton* premier = bouton;
    // Caption and hint are renewed on each call. The glyph is the same both times, so this test
    // does not tell what a different one would do.
    Grille->BoutonInfoCaractere(glyphe, u"h2", {}, u"Deux", bouton);
    EXPECT_EQ(bouton, premier);
    EXPECT_EQ(bouton->GetCaption(), u"Deux");
    EXPECT_EQ(bouton->GetHint(), u"h2");
    EXPECT_EQ(Grille->NombreControlesDessines(), 1);
}

// --- Combo boxes and the shared list ----------------------------------------

TEST_F(FabriqueControles, LesCombosPartagentLaListeDeLaGrille) {
    // Read before a combo box exists: asking whether the list is shown must work without one.
    EXPECT_FALSE(Grille->ListeDeroulanteVisible());
    TDrawCombobox* a = Grille->AjouterComboCellule(u"a", {}, {}, dckInnerCells);
    TDrawCombobox* b = Grille->AjouterComboCellule(u"b", {}, {}, dckInnerCellsOverlay);
    ASSERT_NE(a->FListe, nullptr);
    // One list serves the whole grid, even for combo boxes of different kinds.
    EXPECT_EQ(a->FListe, b->FListe);
    EXPECT_NE(dynamic_cast<TCellComboBox*>(a), nullptr);
    // A cell's combo box has the grid's own coordinates, so its list needs no conversion and the
    // callback stays empty.
    EXPECT_FALSE(a->FOnPositionListe) << "a cell's combo box is already in the grid";
    EXPECT_FALSE(Grille->ListeDeroulanteVisible()) << "made, not shown";
}

TEST_F(FabriqueControles, LaListeDUnComboDuBasSePlaceDansLaGrille) {
    // The grid stands at (1, 1) in the panel; the bottom area at (0, 150).
    Grille->SetBounds(1, 1, 398, 140);
    Liste->SetOriginesZonesFixes({0, 150}, {0, 0});
    TDrawCombobox* combo = Grille->AjouterComboCellule(u"c", {}, {}, dckFixedBottomCells);
    // A bottom combo box is hosted by the panel, while the list is placed in the grid, so this one
    // must have the callback.
    ASSERT_TRUE(combo->FOnPositionListe);
    TPoint p{5, 5};
    combo->FOnPositionListe(combo, p);
    // The point goes from the bottom area to the panel by adding (0, 150), then to the grid by
    // taking off (1, 1): 5 + 0 - 1 = 4 and 5 + 150 - 1 = 154.
    EXPECT_EQ(p, (TPoint{4, 154}));
}

// --- The panel and the data source's manager -------------------------------

TEST_F(FabriqueControles, LePanneauTransmetASaGrille) {
    TDrawCheckbox* caseACocher = Liste->AjouterCaseACocher(u"c", u"", u"h", {}, dckInnerCells);
    ASSERT_NE(caseACocher, nullptr);
    // Created through the panel, a cell control is still hosted by the grid.
    EXPECT_EQ(caseACocher->Host(), Grille);
    EXPECT_EQ(Grille->TrouverDrawControl<TDrawCheckbox>(u"c"), caseACocher);
    // The grid's nil for a refused kind comes back through the panel unchanged.
    EXPECT_EQ(Liste->AjouterBoutonMenu(u"m", {}, {}, dckFixedRightCells), nullptr);
    Liste->AjouterZoneClic(u"z", {}, {}, dckInnerCells);
    Liste->SupprimerDrawControlsDeClasse(DrawControlDeClasse<TDrawCheckbox>());
    // The zone remains: the panel's removal by class works on the grid's list with the same
    // selection.
    EXPECT_EQ(Grille->NombreControlesDessines(), 1);
    // Panel and grid hand out the same manager, so it does not matter which of them the data
    // source asked.
    EXPECT_EQ(Liste->GestionnaireControlesDessines().get(),
              Grille->GestionnaireControlesDessines().get());
}

TEST(GestionnaireControlesDessines, TransmetALaGrillePuisNeFaitPlusRienApresElle) {
    // The reference is declared outside the block, so the manager outlives the grid, as it may
    // when a data source still holds it.
    RefPtr<IDrawControlManager> gestionnaire;
    {
        tests::ListeEssai essai;
        gestionnaire = essai.Liste->GestionnaireControlesDessines();
        EXPECT_EQ(gestionnaire.get(), essai.Grille->GestionnaireControlesDessines().get())
            << "one manager for the grid's life";
        TDrawControl* caseACocher =
            gestionnaire->AjouterCaseACocher(u"c", u"", {}, {}, dckInnerCells);
        ASSERT_NE(caseACocher, nullptr);
        EXPECT_EQ(essai.Grille->TrouverDrawControl<TDrawCheckbox>(u"c"), caseACocher);
        // The checkbox was the only control, so its place was 0.
        EXPECT_EQ(gestionnaire->SupprimerDrawControl(caseACocher), 0);
    }
    // With the grid gone, creations give nil, the same answer as for a refused kind.
    EXPECT_EQ(gestionnaire->AjouterCaseACocher(u"c", u"", {}, {}, dckInnerCells), nullptr);
    EXPECT_EQ(gestionnaire->AjouterBoutonCaractere(u"b", 0xF013, {}, {}, 0, 0, dckInnerCells),
              nullptr);
    EXPECT_EQ(gestionnaire->SupprimerDrawControl(nullptr), -1);
    // These two return nothing to compare: they must simply come back without reaching for the
    // destroyed grid.
    gestionnaire->SupprimerDrawControls();
    gestionnaire->SupprimerDrawControlsDeClasse(DrawControlDeClasse<TDrawCheckbox>());
}

}  // namespace
}  // namespace vx
