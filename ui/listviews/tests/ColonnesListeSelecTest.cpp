// The selection list's columns on a real list: declared and current widths,
// their fitting into the space of the frame, the check column, title rows,
// editable columns, names, the sort columns kept in step with the grid's
// sort keys, and the rectangles of runs of adjacent columns.

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "foundation/core/Exception.h"
#include "foundation/text/ConversionsTexte.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/listeselec/InfoColonneListeSelec.h"
#include "ui/listviews/tests/ListeSelecEssai.h"
#include "ui/window/Dpi.h"

namespace vx::tests {
namespace {

using Entiers = std::vector<std::int32_t>;

// SurChangementTriGrille's changes: bit 1 is key 1, bit 2 key 2.
constexpr std::int32_t kCle1 = 2;
// Bits are counted from zero, so key 1 is 1 << 1 = 2 and key 2 is 1 << 2 = 4; the value is a mask,
// not a key number.
constexpr std::int32_t kCle2 = 4;

// Helpers shared by the tests below. The width readers return values in the order of the columns
// asked for, so that one comparison covers a whole list. Widths read from the list carry a sign:
// positive for a column that stretches, negative for one that keeps its width. The grid holds the
// plain magnitude.
class ColonnesListeSelecTest : public ListeSelecEssai {
protected:
    // A list of the given columns, attached to a content of ALignes rows
    // whose cells read "<column>.<row>".
    TListeSelec* ListeAttachee(const Entiers& AColonnes, const Entiers& ALargeurs,
                               const TypeOptionsListeSelec& AOptions, std::int32_t ALignes = 5,
                               const Entiers& AMasquees = {}) {
        // The columns are declared and the content is filled before SetContenu, so that the list
        // is set up with its final columns, row count and texts.
        TListeSelec* liste = CreerListe();
        liste->DefinirColonnes(AColonnes, ALargeurs, AMasquees);
        Contenu->NbLignes = ALignes;
        // One content may serve several lists: a test's lists share it.
        for (const std::int32_t c : AColonnes) {
            std::vector<String>& textes = Contenu->Textes[c];
            // Emptied first because a second list in the same test may use the same column
            // numbers; without this its rows would be appended after the old ones.
            textes.clear();
            for (std::int32_t r = 0; r < ALignes; ++r)
                textes.push_back(IntToStr(c) + u"." + IntToStr(r));
        }
        // An EXPECT and not an ASSERT: the fatal macros of GoogleTest return without a value,
        // which does not compile in a function that returns a pointer. The fixture keeps the
        // ownership of the content.
        EXPECT_TRUE(liste->SetContenu(Contenu.get(), AOptions));
        return liste;
    }
    static Entiers Courantes(TListeSelec* AListe, const Entiers& AColonnes) {
        Entiers w;
        for (const std::int32_t c : AColonnes) w.push_back(AListe->GetLargeurCourante(c));
        return w;
    }
    static Entiers Declarees(TListeSelec* AListe, const Entiers& AColonnes) {
        Entiers w;
        for (const std::int32_t c : AColonnes) w.push_back(AListe->GetLargeurDeclaree(c));
        return w;
    }
    // Looks the columns up by name, not by position, so the result does not depend on a check
    // column or on a changed order. A column declared at -50 is read here as 50.
    static Entiers LargeursGrille(TListeSelec* AListe, const Entiers& AColonnes) {
        Entiers w;
        for (const std::int32_t c : AColonnes)
            w.push_back(AListe->ListeChoix->GetLargeurColonneParNom(AListe->GetNomColonne(c)));
        return w;
    }
    // Names by rank, from 1 to the column count. Unlike the readers above it starts from the grid,
    // so it also shows columns that the list did not declare, such as the check column.
    static std::vector<String> NomsGrille(TListeSelec* AListe) {
        std::vector<String> noms;
        TVXSkinListe* grille = AListe->ListeChoix;
        for (std::int32_t n = 1; n <= grille->GetNombreColonnes(); ++n)
            noms.push_back(grille->GetNomColonne(n));
        return noms;
    }
};

// --- Declared and current widths ------------------------------------------------

TEST_F(ColonnesListeSelecTest, LargeursDeclareesGardentLeSigneEtUnMinimumDeDix) {
    struct Cas {
        int Dpi;
        Entiers Courantes;
    };
    // 144 dpi is 1.5 times 96. The minimum applies before the scaling: a declared 5 becomes 10,
    // then 10 x 1.5 = 15. Scaling first would give 7.5, raised to 10. A width of 0 is not raised
    // to the minimum.
    for (const Cas& cas : {Cas{96, {100, -30, 10, 0}}, Cas{144, {150, -45, 15, 0}}}) {
        SCOPED_TRACE(cas.Dpi);
        RouvrirFormeA(cas.Dpi);
        TListeSelec* liste = CreerListe();
        liste->DefinirColonnes({1, 2, 3, 4}, {100, -30, 5, 0});
        EXPECT_EQ(Declarees(liste, {1, 2, 3, 4}), (Entiers{100, -30, 10, 0}));
        EXPECT_EQ(Courantes(liste, {1, 2, 3, 4}), cas.Courantes);
        // A small negative width keeps its sign.
        liste->DefinirColonnes({1}, {-4});
        // The minimum applies to the magnitude: -4 becomes -10, not 10, which would turn a fixed
        // column into a stretchable one. The declared value is the same at both resolutions.
        EXPECT_EQ(liste->GetLargeurDeclaree(1), -10);
        // A column no longer declared has no width.
        EXPECT_EQ(liste->GetLargeurDeclaree(2), 0);
        EXPECT_EQ(liste->GetLargeurCourante(2), 0);
    }
}

TEST_F(ColonnesListeSelecTest, LargeurDesColonnesNeCompteQueLesColonnesAffichees) {
    RouvrirFormeA(144);
    TListeSelec* liste = CreerListe();
    liste->DefinirColonnes({1, 2, 3, 4}, {100, -30, 5, 40}, {4});
    // With true the sum is in declared units, with false in pixels at the form's resolution.
    // Magnitudes are added, so -30 counts as 30, and the hidden column 4 leaves its 40 out: 140
    // and 210.
    EXPECT_EQ(liste->GetLargeurColonnes(true), 100 + 30 + 10);
    EXPECT_EQ(liste->GetLargeurColonnes(false), 150 + 45 + 15);
    // Before set-up the frame takes its ideal width.
    EXPECT_EQ(liste->Width(), liste->GetLargeurIdeale());
}

TEST_F(ColonnesListeSelecTest, UneLargeurMinimaleDuCadreVaALaDerniereColonneEtirable) {
    TListeSelec* liste = CreerListe();
    // Clears the constraints first, so that the ideal width measured next comes from the columns
    // and not from a minimum.
    liste->SetConstraints({0, 0, 0, 0});
    liste->DefinirColonnes({1, 2, 3}, {100, 50, -40});
    const std::int32_t ideale = liste->GetLargeurIdeale();
    // The minimum leaves 60 more than the columns need. Column 3 is last but fixed at -40, so
    // column 2 takes it all: 50 + 60 = 110. Column 1 keeps its 100, as the surplus is not shared.
    liste->SetConstraints({ideale + 60, 0, 0, 0});
    liste->DefinirColonnes({1, 2, 3}, {100, 50, -40});
    EXPECT_EQ(Courantes(liste, {1, 2, 3}), (Entiers{100, 110, -40}));
}

TEST_F(ColonnesListeSelecTest, SetLargeurColonneAttendLaMiseEnPlace) {
    RouvrirFormeA(144);
    TListeSelec* liste = CreerListe();
    liste->DefinirColonnes({1, 2}, {100, 60});
    // No content is attached yet, so the call has no effect: column 1 stays at 100 x 1.5 = 150.
    liste->SetLargeurColonne(1, 20, true);
    EXPECT_EQ(liste->GetLargeurCourante(1), 150);

    Contenu->NbLignes = 2;
    ASSERT_TRUE(liste->SetContenu(Contenu.get(), {cSansAjusterLargeurAuto}));
    // With true the width is in pixels and changes the current width and the grid. The declared
    // width stays at 100.
    liste->SetLargeurColonne(1, 70, true);
    EXPECT_EQ(liste->GetLargeurCourante(1), 70);
    EXPECT_EQ(liste->GetLargeurDeclaree(1), 100);
    EXPECT_EQ(LargeursGrille(liste, {1}), (Entiers{70}));

    // With false the width is in declared units: 40 is stored as such, and the current width
    // follows at 40 x 1.5 = 60, in the list and in the grid.
    liste->SetLargeurColonne(2, 40, false);
    EXPECT_EQ(liste->GetLargeurDeclaree(2), 40);
    EXPECT_EQ(liste->GetLargeurCourante(2), 60);
    EXPECT_EQ(LargeursGrille(liste, {2}), (Entiers{60}));

    // Setting the width of an undeclared column throws, whereas reading one gives 0.
    EXPECT_THROW(liste->SetLargeurColonne(9, 40, false), std::out_of_range);
}

TEST_F(ColonnesListeSelecTest, UnCadreDeclareAvantDEtrePoseSuitLaResolutionDeSaForme) {
    // Columns declared while the frame is not yet on its form, then the
    // frame placed: the form's resolution scales the frame once. The
    // container sizes the frame, so its width is the one it was given.
    const auto largeurPosee = [this](int ADpi) {
        // The list is made by hand and not by CreerListe, because the columns have to be declared
        // before SetParent. That order is what this test is about.
        RouvrirFormeA(ADpi);
        TListeSelec* liste = TListeSelec::Create(Forme.get(), &Container);
        liste->DefinirColonnes({1, 2}, {140, -80});
        liste->SetParent(Forme.get());
        Contenu->NbLignes = 3;
        EXPECT_TRUE(liste->SetContenu(Contenu.get(), {cSansAjusterLargeurAuto}));
        return std::pair{liste->Width(), Courantes(liste, {1, 2})};
    };
    // The same steps run once at each resolution, each time with a new form and a new list; the
    // lambda hands back plain values to compare afterwards.
    const auto [largeur96, courantes96] = largeurPosee(96);
    const auto [largeur144, courantes144] = largeurPosee(144);
    EXPECT_EQ(courantes96, (Entiers{140, -80}));
    // Scaled once: 140 x 1.5 = 210 and -80 x 1.5 = -120. Scaling at the declaration and again at
    // the placing would give 315 and -180.
    EXPECT_EQ(courantes144, (Entiers{210, -120}));
    // One pixel of tolerance, since an odd width has no exact integer value at one and a half
    // times its size.
    EXPECT_NEAR(largeur144, largeur96 * 3 / 2, 1) << largeur96;
}

// --- Fitting --------------------------------------------------------------------

TEST_F(ColonnesListeSelecTest, AjustementPartageLEspaceEntreLesColonnesEtirables) {
    struct Cas {
        const char* Nom;
        Entiers Declarees;
        std::int32_t Espace;
        Entiers Grille;
        Entiers Courantes;
    };
    // The fixed widths F are taken off the space first. The remainder S is shared in proportion to
    // the declared widths of the stretchable columns, so 10 and 30 in a space of 90 get 90 x 10 /
    // 40 = 22.5 and 90 x 30 / 40 = 67.5 before rounding.
    const Cas cas[] = {
        // F = 50, S = 370: the fixed column keeps its width.
        {"deux parts et une fixe", {100, 100, -50}, 420, {185, 185, 50}, {185, 185, -50}},
        // 7.5 rounds to 8, below 10: nothing changes at all.
        {"trop peu de place", {100, 100}, 15, {100, 100}, {100, 100}},
        // 33 each; the rest of 1 goes to the last column's stored width.
        {"reste d'arrondi", {10, 10, 10}, 100, {33, 33, 33}, {33, 33, 34}},
        // Halves to even: 22.5 gives 22, 67.5 gives 68.
        {"moitie vers le pair", {10, 30}, 90, {22, 68}, {22, 68}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TListeSelec* liste = CreerListe();
        // Without constraints no minimum width of the frame can enlarge the columns before the
        // fitting under test.
        liste->SetConstraints({0, 0, 0, 0});
        Entiers colonnes;
        for (std::size_t i = 0; i < c.Declarees.size(); ++i)
            colonnes.push_back(static_cast<std::int32_t>(i) + 1);
        liste->DefinirColonnes(colonnes, c.Declarees);
        // Options must have been set, even empty ones, or AjusterLargeursColonnes does nothing.
        // Setting them here avoids attaching a content.
        liste->SetOptions({});
        liste->AjusterLargeursColonnes(c.Espace, true, 0);
        // The grid and the list are checked apart because they may differ: with three columns in
        // 100 the grid keeps 33 for the last one while the list stores 34. Fixed columns also keep
        // their minus sign in the list.
        EXPECT_EQ(LargeursGrille(liste, colonnes), c.Grille);
        EXPECT_EQ(Courantes(liste, colonnes), c.Courantes);
    }
}

TEST_F(ColonnesListeSelecTest, AjustementDeduitCeQuiNEstPasColonneDeLaLargeurDuCadre) {
    TListeSelec* liste = CreerListe();
    liste->SetConstraints({0, 0, 0, 0});
    liste->DefinirColonnes({1, 2, 3}, {100, 100, -50});
    liste->SetOptions({});
    // With false the first argument is the width of the whole frame, and the part that is not
    // columns is deducted before the sharing. Adding that part here leaves 420 for the columns:
    // (420 - 50) / 2 = 185.
    liste->AjusterLargeursColonnes(420 + liste->GetLargeurHorsColonnes(), false, 0);
    EXPECT_EQ(LargeursGrille(liste, {1, 2, 3}), (Entiers{185, 185, 50}));

    // A minimum larger than the frame gives the columns that much room.
    liste->AjusterLargeursColonnes(100, true, 520 + liste->GetLargeurHorsColonnes());
    EXPECT_EQ(LargeursGrille(liste, {1, 2}), (Entiers{235, 235}));
}

TEST_F(ColonnesListeSelecTest, AjustementAttendLesOptionsEtSuitLesLargeursManuelles) {
    TListeSelec* liste = CreerListe();
    liste->SetConstraints({0, 0, 0, 0});
    liste->DefinirColonnes({1, 2}, {100, 100});
    // No options yet: no fitting.
    liste->AjusterLargeursColonnes(400, true, 0);
    EXPECT_EQ(Courantes(liste, {1, 2}), (Entiers{100, 100}));

    // User-sized columns: their current proportions (1 : 3) hold, not the
    // declared ones.
    Contenu->NbLignes = 2;
    ASSERT_TRUE(
        liste->SetContenu(Contenu.get(), {cSelecAvecColonnesManuelles, cSansAjusterLargeurAuto}));
    // These widths can be set only once the content is attached. They make the proportions 50 :
    // 150, so a space of 400 gives 100 and 300; the declared 100 : 100 would give 200 and 200.
    liste->SetLargeurColonne(1, 50, true);
    liste->SetLargeurColonne(2, 150, true);
    liste->AjusterLargeursColonnes(400, true, 0);
    EXPECT_EQ(Courantes(liste, {1, 2}), (Entiers{100, 300}));
}

// --- Check column, title rows, editable columns -------------------------------------

TEST_F(ColonnesListeSelecTest, ColonneCocheEnTeteEtSeuleFixe) {
    TListeSelec* liste = ListeAttachee({4, 7, 9}, {60, 60, 60}, {cSelecAvecCheck});
    TVXSkinListe* grille = liste->ListeChoix;
    // The cast also checks that the check column is of the list's own column type. The ASSERT
    // below stops the test before a null pointer is used.
    auto* coche = dynamic_cast<TInfoColonneListeSelec*>(grille->GetColonneParNom(u"Check"));
    ASSERT_NE(coche, nullptr);
    // The check column shows no column of the content, hence -1 where a declared column would have
    // its number.
    EXPECT_EQ(coche->ColContenu(), -1);
    EXPECT_EQ(coche->Largeur, 18);
    EXPECT_TRUE(coche->Editable());
    // Ranks start at 1. The check column takes the first, so the three declared columns move to 2,
    // 3 and 4 in their declared order.
    EXPECT_EQ(grille->GetRangColonneParNom(u"Check"), 1);
    for (const auto& [colonne, rang] : {std::pair{4, 2}, std::pair{7, 3}, std::pair{9, 4}})
        EXPECT_EQ(grille->GetRangColonneParNom(liste->GetNomColonne(colonne)), rang);
    EXPECT_EQ(grille->FixedCols(), 1);

    // Once only.
    liste->AjouterColonneCoche();
    EXPECT_EQ(grille->GetNombreColonnes(), 4);
}

TEST_F(ColonnesListeSelecTest, UneDeclarationApresLaMiseEnPlaceRemetLaColonneCoche) {
    TListeSelec* liste = ListeAttachee({1, 2}, {60, 60}, {cSelecAvecCheck});
    // Declaring again on an attached list replaces the grid's columns: column 2 goes, column 3
    // comes in, and the check column has to be put back at the head.
    liste->DefinirColonnes({3, 1}, {40, 40});
    TVXSkinListe* grille = liste->ListeChoix;
    EXPECT_EQ(grille->GetRangColonneParNom(u"Check"), 1);
    EXPECT_EQ(grille->GetRangColonneParNom(liste->GetNomColonne(3)), 2);
    EXPECT_EQ(grille->GetRangColonneParNom(liste->GetNomColonne(1)), 3);
    EXPECT_EQ(grille->GetNombreColonnes(), 3);
    // Grid columns count from 0 and ranks from 1: column 1 has rank 3 here, hence grid column 2.
    EXPECT_EQ(liste->GetColonneGrille(1), 2);
}

TEST_F(ColonnesListeSelecTest, LignesDeTitreGardentLesLignesDeDonnees) {
    struct Cas {
        TypeOptionsListeSelec Options;
        std::int32_t Fixes;
    };
    // Two title rows, plus one more fixed row when the creation line is shown. That row must not
    // be counted as a title row or as data.
    for (const Cas& cas : {Cas{{}, 2}, Cas{{cSelecAvecLigneNouveau}, 3}}) {
        SCOPED_TRACE(cas.Fixes);
        TListeSelec* liste = ListeAttachee({1}, {60}, cas.Options, 7);
        // One height per title row, so the size of the vector sets their number. The grid has to
        // grow by a row, otherwise the new fixed row would take the place of one of the 7 data
        // rows.
        liste->SetHauteursLignesTitre({1.0, 1.5});
        EXPECT_EQ(liste->ListeChoix->FixedRows(), cas.Fixes);
        EXPECT_EQ(LignesGrille(liste), 7);
        EXPECT_EQ(liste->GetHauteursLignesTitre(), (std::vector<double>{1.0, 1.5}));
        // Back to one title row.
        liste->SetHauteursLignesTitre({1.0});
        EXPECT_EQ(liste->ListeChoix->FixedRows(), cas.Fixes - 1);
        EXPECT_EQ(LignesGrille(liste), 7);
    }
}

TEST_F(ColonnesListeSelecTest, ColonnesEditablesEtDeCreationRendentEditable) {
    TListeSelec* liste = CreerListe();
    liste->DefinirColonnes({1, 2, 5, 7}, {40, 40, 40, 40});
    // The first list holds the columns editable in the rows, the second those of the creation
    // line. Either is enough, and column 2 may be in both.
    liste->SetColonnesEditables({2}, {2, 5});
    std::vector<bool> editables;
    for (const std::int32_t c : {1, 2, 5, 7})
        editables.push_back(
            liste->ListeChoix->GetColonneParNom(liste->GetNomColonne(c))->Editable());
    EXPECT_EQ(editables, (std::vector<bool>{false, true, true, false}));

    // Nothing is made non-editable; the rows' editable columns make the
    // grid columns again editable when they are rebuilt.
    liste->SetColonnesEditables({}, {});
    EXPECT_TRUE(liste->ListeChoix->GetColonneParNom(liste->GetNomColonne(5))->Editable());
    liste->SetColonnesEditables({7}, {});
    // Rebuilding starts from new grid columns, so the editable state left over from earlier calls
    // is lost. Column 7 is in the current list and becomes editable; column 2 is not in it any
    // more and does not.
    liste->CreerColonnes();
    EXPECT_TRUE(liste->ListeChoix->GetColonneParNom(liste->GetNomColonne(7))->Editable());
    EXPECT_FALSE(liste->ListeChoix->GetColonneParNom(liste->GetNomColonne(2))->Editable());
}

// The creation line is entered in its columns' order; the first column
// follows them unless it is one of them.
TEST_F(ColonnesListeSelecTest, ColonnesDeCreationEnTeteDansLeurOrdre) {
    struct Cas {
        std::vector<std::int32_t> Creation;
        std::vector<std::int32_t> Ordre;  // the declared columns by rank
    };
    for (const Cas& c :
         {Cas{{1, 2, 5}, {1, 2, 5, 7}}, Cas{{2, 5}, {2, 5, 1, 7}}, Cas{{5, 1}, {5, 1, 2, 7}}}) {
        SCOPED_TRACE(c.Creation.front());
        TListeSelec* liste = CreerListe();
        liste->DefinirColonnes({1, 2, 5, 7}, {40, 40, 40, 40});
        // The creation columns are given before SetContenu, and the order is checked once the
        // option for the creation line is in force. With {2, 5}, columns 2 and 5 come first, then
        // column 1, then 7.
        liste->SetColonnesEditables({}, c.Creation);
        liste->SetContenu(Contenu.get(), {cSelecAvecLigneNouveau});
        for (std::size_t rang = 0; rang < c.Ordre.size(); ++rang)
            EXPECT_EQ(liste->ListeChoix->GetRangColonneParNom(liste->GetNomColonne(c.Ordre[rang])),
                      static_cast<std::int32_t>(rang) + 1)
                << "column " << c.Ordre[rang];
        // Detached so that the next case starts with its own list alone on the shared content.
        liste->DetacherContenu();
    }
}

// --- Names ------------------------------------------------------------------------

TEST_F(ColonnesListeSelecTest, NomsDonnesOuNomDeClasseEtNumero) {
    TListeSelec* liste = CreerListe();
    liste->DefinirColonnes({7, 3}, {40, 40});
    EXPECT_EQ(liste->GetNomColonne(7), u"TListeSelec_7");
    // The grid follows the order of the declaration, 7 then 3, and not the order of the numbers.
    EXPECT_EQ(NomsGrille(liste), (std::vector<String>{u"TListeSelec_7", u"TListeSelec_3"}));
    EXPECT_EQ(liste->GetNumeroColonneParNom(u"TListeSelec_7"), 7);
    // The name has the right form but column 9 is not declared: the number is found among the
    // declared columns, not read from the end of the name.
    EXPECT_EQ(liste->GetNumeroColonneParNom(u"TListeSelec_9"), -1);

    // Names go with the columns by position. Given names replace the generated ones, which then no
    // longer find a column.
    liste->DefinirColonnes({7, 3}, {40, 40}, {}, {u"Nom", u"Prenom"});
    EXPECT_EQ(NomsGrille(liste), (std::vector<String>{u"Nom", u"Prenom"}));
    EXPECT_EQ(liste->GetNumeroColonneParNom(u"Prenom"), 3);
    // Exact comparison, case included.
    EXPECT_EQ(liste->GetNumeroColonneParNom(u"prenom"), -1);
    EXPECT_EQ(liste->GetNumeroColonneParNom(u"TListeSelec_7"), -1);
}

TEST_F(ColonnesListeSelecTest, TableauxTropCourtsRefusesAvantToutChangement) {
    struct Cas {
        const char* Nom;
        Entiers Largeurs;
        std::vector<String> Noms;
        // What the message says is wrong.
        String Motif;
    };
    const Cas cas[] = {
        {"une largeur de moins", {40, 40}, {}, u"2 largeur(s) pour 3 colonne(s)"},
        {"une largeur de trop", {40, 40, 40, 40}, {}, u"4 largeur(s) pour 3 colonne(s)"},
        {"un nom de moins", {40, 40, 40}, {u"X", u"Y"}, u"2 nom(s) pour 3 colonne(s)"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TListeSelec* liste = ListeAttachee({1, 2}, {60, -30}, {cSelecAvecCheck});
        // A sort column is set first, so that the checks below can tell whether the refused
        // declaration touched it.
        liste->DefinirColonnesTri(2);
        const std::vector<String> avant = NomsGrille(liste);
        // The lists of the three cases share one content, whose record of sorts keeps growing. The
        // count is therefore compared with its value just before the call, not with zero.
        const std::int32_t triesAvant = static_cast<std::int32_t>(Contenu->Tris.size());
        // A try block and not EXPECT_THROW, because the text of the message is checked too: it
        // must name the method and give both counts.
        try {
            liste->DefinirColonnes({1, 2, 3}, c.Largeurs, {}, c.Noms);
            ADD_FAILURE() << "no error";
        } catch (const EArgumentException& e) {
            EXPECT_NE(e.Message().find(u"DefinirColonnes"), String::npos);
            EXPECT_NE(e.Message().find(c.Motif), String::npos);
        }
        EXPECT_EQ(liste->GetColonnes(), (TLignesSelec{1, 2}));
        // Only the fixed column is compared: column 1 is stretchable, so attaching the content may
        // have fitted it to the frame and its width need not be 60.
        EXPECT_EQ(Courantes(liste, {1, 2}).back(), -30);
        EXPECT_EQ(liste->GetLargeurDeclaree(3), 0);
        EXPECT_EQ(NomsGrille(liste), avant);
        EXPECT_EQ(liste->GetColonneTri1(), 2);
        EXPECT_EQ(static_cast<std::int32_t>(Contenu->Tris.size()), triesAvant);
    }
}

// --- Sort columns -------------------------------------------------------------------

TEST_F(ColonnesListeSelecTest, ColonneDeTriMasqueeRemplaceeParLaPremiereDeclaree) {
    struct Cas {
        const char* Nom;
        std::int32_t Tri1, Tri2;
        Entiers Colonnes, Masquees;
        std::int32_t Attendu1, Attendu2;
    };
    const Cas cas[] = {
        {"premiere masquee", 3, -1, {1, 2, 3}, {3}, 1, -1},
        {"la seconde affichee reste", 3, 2, {1, 2, 3}, {3}, 1, 2},
        // Equal to the repaired first: the second declared column, even
        // hidden.
        {"la seconde devient la deuxieme declaree", 3, 2, {1, 2, 3}, {3, 2}, 1, 2},
        // The first declared one replaces it even when hidden too.
        {"une seule colonne", 3, 2, {5}, {5}, 5, -1},
        // Not repaired while the first one is shown.
        {"seule la seconde masquee", 1, 3, {1, 2, 3}, {3}, 1, 3},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TListeSelec* liste = CreerListe();
        liste->DefinirColonnes({1, 2, 3, 4}, {40, 40, 40, 40});
        // The sort columns are chosen while four columns are shown. The declaration that follows
        // hides or drops some of them, and it is that call which has to repair the choice.
        liste->DefinirColonnesTri(c.Tri1, c.Tri2);
        liste->DefinirColonnes(c.Colonnes, Entiers(c.Colonnes.size(), 40), c.Masquees);
        // No content is attached, so this covers the list's stored numbers alone; the next test
        // follows the change to the grid and the content. When no second declared column exists,
        // the second sort column becomes -1.
        EXPECT_EQ(liste->GetColonneTri1(), c.Attendu1);
        EXPECT_EQ(liste->GetColonneTri2(), c.Attendu2);
    }
}

TEST_F(ColonnesListeSelecTest, ApresLaMiseEnPlaceLaColonneRemplaceeVaSurLaCleEtAuContenu) {
    TListeSelec* liste = ListeAttachee({1, 2, 3}, {40, 40, 40}, {cSelecAvecCheck});
    liste->DefinirColonnesTri(3);
    EXPECT_EQ(liste->ListeChoix->GetNomColonneTri(1), liste->GetNomColonne(3));
    // Counted before the declaration, so that a refill made during set-up or by the first sort
    // cannot pass for the expected one.
    const std::size_t remplissages = Contenu->Remplissages.size();

    liste->DefinirColonnes({1, 2, 3}, {40, 40, 40}, {3});
    EXPECT_EQ(liste->GetColonneTri1(), 1);
    EXPECT_EQ(liste->ListeChoix->GetNomColonneTri(1), liste->GetNomColonne(1));
    // Fatal, because back() on an empty vector is undefined.
    ASSERT_FALSE(Contenu->Tris.empty());
    EXPECT_EQ(Contenu->Tris.back().Liste, liste);
    EXPECT_EQ(Contenu->Tris.back().Colonne1, 1);
    EXPECT_EQ(Contenu->Tris.back().Colonne2, -1);
    // Refilled, keeping the selection.
    ASSERT_GT(Contenu->Remplissages.size(), remplissages);
    EXPECT_TRUE(Contenu->Remplissages.back().GarderSelection);
}

TEST_F(ColonnesListeSelecTest, LesColonnesDeTriAfficheesSurviventAUneNouvelleDeclaration) {
    TListeSelec* liste = ListeAttachee({1, 2, 3}, {40, 40, 40}, {cSelecAvecCheck});
    liste->DefinirColonnesTri(2, 3);
    // Reordered, column 1 hidden: both sort columns are still shown.
    liste->DefinirColonnes({3, 1, 2}, {40, 40, 40}, {1});
    EXPECT_EQ(liste->GetColonneTri1(), 2);
    EXPECT_EQ(liste->GetColonneTri2(), 3);
    // Both keys are looked up by name again, since the declaration has replaced the grid's columns
    // and changed their ranks.
    EXPECT_EQ(liste->ListeChoix->GetNomColonneTri(1), liste->GetNomColonne(2));
    EXPECT_EQ(liste->ListeChoix->GetNomColonneTri(2), liste->GetNomColonne(3));
    ASSERT_FALSE(Contenu->Tris.empty());
    EXPECT_EQ(Contenu->Tris.back().Colonne1, 2);
    EXPECT_EQ(Contenu->Tris.back().Colonne2, 3);
}

TEST_F(ColonnesListeSelecTest, DefinirColonnesTriCreeLesClesEtPrevientLeContenu) {
    TListeSelec* liste = ListeAttachee({1, 2, 3}, {40, 40, 40}, {});
    liste->DefinirColonnesTri(2, 3);
    EXPECT_EQ(liste->ListeChoix->NombreTris(), 2);
    EXPECT_EQ(liste->ListeChoix->GetNomColonneTri(1), liste->GetNomColonne(2));
    EXPECT_EQ(liste->ListeChoix->GetNomColonneTri(2), liste->GetNomColonne(3));
    ASSERT_FALSE(Contenu->Tris.empty());
    EXPECT_EQ(Contenu->Tris.back().Colonne1, 2);
    EXPECT_EQ(Contenu->Tris.back().Colonne2, 3);

    // The keys swap their columns.
    liste->DefinirColonnesTri(3, 2);
    EXPECT_EQ(liste->ListeChoix->GetNomColonneTri(1), liste->GetNomColonne(3));
    EXPECT_EQ(liste->ListeChoix->GetNomColonneTri(2), liste->GetNomColonne(2));

    // A second column without a first one is none.
    liste->DefinirColonnesTri(-1, 3);
    EXPECT_EQ(liste->GetColonneTri2(), -1);
    EXPECT_EQ(liste->ListeChoix->NombreTris(), 0);
}

TEST_F(ColonnesListeSelecTest, TriDeLUtilisateurSuitLaColonneDeLaCle) {
    struct Cas {
        const char* Nom;
        TypeOptionsListeSelec Options;
        Entiers Masquees;
        // The column moved to rank 1 of the grid's order first (-1: none).
        std::int32_t Deplacee;
    };
    // Column 3 has a different rank in each case: 3 in the plain list, 4 after the check column, 3
    // again with column 2 hidden, and 1 once moved. A number worked out from the rank alone would
    // be wrong in some of them.
    const Cas cas[] = {
        {"liste simple", {}, {}, -1},
        {"liste a cocher", {cSelecAvecCheck}, {}, -1},
        {"une colonne masquee avant", {cSelecAvecCheck}, {2}, -1},
        {"colonnes deplacees", {}, {}, 3},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TListeSelec* liste = ListeAttachee({1, 2, 3}, {40, 40, 40}, c.Options, 5, c.Masquees);
        // Creates key 1 on column 1, so that the change below moves an existing key, as a user's
        // sort does.
        liste->DefinirColonnesTri(1);
        if (c.Deplacee >= 0)
            liste->ListeChoix->SetRangColonneParNom(liste->GetNomColonne(c.Deplacee), 1);
        // The user sorts on column 3 (the grid's key moves and reports it).
        liste->ListeChoix->SetNomColonneTri(1, liste->GetNomColonne(3));
        EXPECT_EQ(liste->GetColonneTri1(), 3);
        ASSERT_FALSE(Contenu->Tris.empty());
        EXPECT_EQ(Contenu->Tris.back().Liste, liste);
        EXPECT_EQ(Contenu->Tris.back().Colonne1, 3);
        EXPECT_TRUE(Contenu->Remplissages.back().GarderSelection);
    }
}

TEST_F(ColonnesListeSelecTest, UneCleHorsDesColonnesDeclareesRevientALaPrecedente) {
    TListeSelec* liste = ListeAttachee({1, 2, 3}, {40, 40, 40}, {cSelecAvecCheck});
    liste->DefinirColonnesTri(2);
    // A grid column the list did not declare.
    liste->ListeChoix->AjouterColonne(
        std::make_unique<TInfoColonneListeSelec>(liste, u"Autre", 99, 40, String(), false));
    for (const String& nom : {String(u"Check"), String(u"Autre")}) {
        // Copies the name character by character into a narrow string for the trace, which is
        // enough for these ASCII names.
        SCOPED_TRACE(std::string(nom.begin(), nom.end()));
        // The list gets the report, finds no declared column under this name and puts the key back
        // on column 2. Without that the grid would show a sort that the list and the content do
        // not know.
        liste->ListeChoix->SetNomColonneTri(1, nom);
        EXPECT_EQ(liste->GetColonneTri1(), 2);
        EXPECT_EQ(liste->ListeChoix->GetNomColonneTri(1), liste->GetNomColonne(2));
    }

    // Key 2 without a sort column of its own is left on no column.
    liste->ListeChoix->SetNomColonneTri(2, u"Check");
    // Called directly with the mask of key 2. There is no earlier second column to go back to, so
    // the key's name becomes empty, while column 2 stays under key 1.
    liste->SurChangementTriGrille(kCle2);
    EXPECT_EQ(liste->GetColonneTri2(), -1);
    EXPECT_TRUE(liste->ListeChoix->GetNomColonneTri(2).empty());
    // Changes of key 1 leave key 2 alone, and the other way round.
    liste->SurChangementTriGrille(kCle1);
    EXPECT_EQ(liste->GetColonneTri1(), 2);
}

// --- Runs of adjacent columns -------------------------------------------------------

TEST_F(ColonnesListeSelecTest, RectanglesDesSuitesDeColonnesAdjacentes) {
    using Suite = std::pair<std::int32_t, std::int32_t>;
    struct Cas {
        const char* Nom;
        TypeOptionsListeSelec Options;
        Entiers Masquees;
        Entiers Colonnes;
        std::vector<Suite> Suites;
    };
    // Plain list: grid column = rank; check list: rank + 1.
    const Cas cas[] = {
        {"liste simple", {}, {}, {11, 12, 13, 16}, {{1, 3}, {6, 6}}},
        {"desordre et doublons", {}, {}, {16, 12, 11, 13, 12}, {{1, 3}, {6, 6}}},
        {"liste a cocher", {cSelecAvecCheck}, {}, {10, 11, 12, 15}, {{1, 3}, {6, 6}}},
        // Hidden or undeclared columns have no grid column.
        {"colonne masquee ou inconnue", {}, {14}, {11, 14, 12, 99}, {{1, 2}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TListeSelec* liste =
            ListeAttachee({10, 11, 12, 13, 14, 15, 16}, Entiers(7, -30), c.Options, 6, c.Masquees);
        std::vector<TRect> rects;
        Entiers premieres;
        // Rows 1 to 3 are data rows counted from 0. The call gives one rectangle per run and, in
        // the last argument, the grid column where each run starts. In the plain list 11, 12, 13
        // and 16 are grid columns 1, 2, 3 and 6, hence the runs 1-3 and 6-6.
        liste->GetRectsColonnes(rects, c.Colonnes, 1, 3, premieres);
        Entiers attendues;
        for (const Suite& s : c.Suites) attendues.push_back(s.first);
        EXPECT_EQ(premieres, attendues);
        ASSERT_EQ(rects.size(), c.Suites.size());
        // From the top-left of the run's first cell to the bottom-right of
        // its last, as the grid places its cells.
        TVXSkinListe* grille = liste->ListeChoix;
        // The grid counts its fixed rows too, so data row 1 is grid row 1 + fixes.
        const std::int32_t fixes = grille->FixedRows();
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const TRect debut = grille->GetRectCellule(c.Suites[i].first, 1 + fixes, false);
            const TRect fin = grille->GetRectCellule(c.Suites[i].second, 3 + fixes, false);
            EXPECT_EQ(rects[i], (TRect{debut.Left, debut.Top, fin.Right, fin.Bottom}));
        }
    }
}

TEST_F(ColonnesListeSelecTest, RectanglesSuiventLeDefilement) {
    TListeSelec* liste =
        ListeAttachee({10, 11, 12, 13, 14, 15, 16}, Entiers(7, -80), {cSelecAvecCheck}, 30);
    // Narrower than its columns, so that the grid scrolls across.
    liste->SetBounds(0, 0, 300, 400);
    TVXSkinListe* grille = liste->ListeChoix;
    grille->SetLeftCol(3);
    // The first data row shown is row 4, so rows 6 and 7 are in view and the run is cut off on the
    // left side only.
    grille->SetTopRow(grille->FixedRows() + 4);
    // Checks that the grid really scrolled; at its first position the run would be fully visible
    // and the checks on its left edge would prove nothing.
    ASSERT_EQ(grille->GetLeftCol(), 3);
    std::vector<TRect> rects;
    Entiers premieres;
    // Columns of grid columns 2-4 (the first scrolled out), rows 6-7.
    liste->GetRectsColonnes(rects, {11, 12, 13}, 6, 7, premieres);
    ASSERT_EQ(rects.size(), 1u);
    const TRect visible = grille->GetRectCellule(3, 6 + grille->FixedRows(), true);
    const TRect fin = grille->GetRectCellule(4, 7 + grille->FixedRows(), true);
    // The run starts one column (and its line) left of the first shown one.
    EXPECT_EQ(rects[0].Left, visible.Left - grille->GetColWidth(2) - 1);
    EXPECT_EQ(rects[0].Top, visible.Top);
    EXPECT_EQ(rects[0].Right, fin.Right);
    EXPECT_EQ(rects[0].Bottom, fin.Bottom);
}

TEST_F(ColonnesListeSelecTest, LargeurDuGroupeDeLaColonne) {
    TListeSelec* liste = CreerListe();
    // Nearly every width is different, so that a sum over the wrong columns shows. Signs are
    // ignored in the sum: -31, 32 and -33 give 96.
    liste->DefinirColonnes({10, 11, 12, 13, 14, 15, 16}, {-30, -31, 32, -33, -34, -35, 36});
    const Entiers groupe{11, 12, 13, 16};
    struct Cas {
        std::int32_t Colonne, Largeur, Premiere;
    };
    for (const Cas& c : {Cas{12, 31 + 32 + 33, 11}, Cas{16, 36, 16},
                         // In no run: the first one.
                         Cas{14, 31 + 32 + 33, 11}}) {
        SCOPED_TRACE(c.Colonne);
        // A copy, because the call overwrites its argument: it goes in as the column looked for
        // and comes out as the first column of the run. For 12 the run is 11 to 13, so it returns
        // 11.
        std::int32_t colonne = c.Colonne;
        EXPECT_EQ(liste->GetLargeurGroupeColonne(groupe, colonne), c.Largeur);
        EXPECT_EQ(colonne, c.Premiere);
    }
}

// --- Widths the content needs, layout store ------------------------------------------

TEST_F(ColonnesListeSelecTest, LargeurUtileSuitLeContenuLePlusLarge) {
    TListeSelec* liste = ListeAttachee({1, 2}, {60, 60}, {cSelecAvecCheck}, 3);
    // The width comes from the grid's own measure, taken at the grid column of column 2. The check
    // column shifts that position, so the number has to be converted first.
    const std::int32_t courte = liste->GetLargeurUtileColonne(2);
    EXPECT_EQ(courte,
              liste->ListeChoix->Grille()->LargeurContenuColonne(liste->GetColonneGrille(2)));
    // The text is changed without refilling the list, so the larger result shows that the width is
    // measured at the time of the call.
    Contenu->Textes[2][1] = u"Un texte nettement plus long que les autres";
    EXPECT_GT(liste->GetLargeurUtileColonne(2), courte);
}

TEST_F(ColonnesListeSelecTest, PersistanceAvecBoutonCle) {
    TListeSelec* liste = ListeAttachee({1}, {60}, {});
    // With both flags false the grid has no bCle button. With both true the button appears and
    // takes the given text as its hint, even though no store is passed.
    liste->SetPersistanceColonnes(nullptr, false, u"", false);
    EXPECT_FALSE(liste->ListeChoix->AvecBouton(bCle));
    liste->SetPersistanceColonnes(nullptr, true, u"Colonnes de la liste", true);
    EXPECT_TRUE(liste->ListeChoix->AvecBouton(bCle));
    EXPECT_EQ(liste->ListeChoix->GetBouton(bCle)->Hint, u"Colonnes de la liste");
}

}  // namespace
}  // namespace vx::tests
