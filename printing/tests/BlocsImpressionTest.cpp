/*
 * Checks the parts that printing builds on: cell geometry inside a block, the grid chosen for a
 * number of copies, page number rectangles, exceptions turned into message boxes, and saving a
 * font. The block tests are sequences, where each expectation depends on the calls made before it
 * on the same object. The grid and exception tests run through tables of cases instead. The
 * exception tests share a fixture that records the boxes, so they can compare title, text and kind
 * without a user to answer.
 */
#include <gtest/gtest.h>

#include "printing/blocs/ImpressionBloc.h"
#include "printing/blocs/ImpressionUtil.h"
#include "printing/tests/OutilsImpression.h"
#include "ui/window/CanvasEnregistreur.h"

namespace vx {
namespace {

using tests::TBoite;

TEST(BlocImpressionTest, LignesEtLigneDeReference) {
    TCanvasEnregistreur canvas;
    TBlocImpression bloc;
    bloc.Reset(&canvas, TRect{20, 50, 220, 150});
    // With no cell height set yet, the whole block counts as one line.
    EXPECT_EQ(bloc.NbLignesLibres(), 1);
    bloc.SetHauteurCellule(10);
    EXPECT_EQ(bloc.NbLignesLibres(), 10);
    bloc.AvancerLigneRef(3, true);
    EXPECT_EQ(bloc.NbLignesLibres(), 7);
    EXPECT_EQ(bloc.NumLigneRef(), 3);
    EXPECT_EQ(bloc.PremierPixelYLibre(), 80);
    EXPECT_EQ(bloc.GetLignes(bloc.NumLigneRef(), 2), (TRect{20, 80, 220, 100}));
    EXPECT_EQ(bloc.GetLignes(5, 1), (TRect{20, 100, 220, 110}));

    // Moving without numbering: the same line number stands lower.
    bloc.AvancerLigneRef(2, false);
    EXPECT_EQ(bloc.NumLigneRef(), 3);
    EXPECT_EQ(bloc.GetLignes(3, 1), (TRect{20, 100, 220, 110}));

    bloc.SetReserve(25);
    EXPECT_EQ(bloc.NbLignesLibres(), 2);  // (100 - 25 - 50) div 10
    // A height of -1 takes the space left: 100 - 25 reserved - 50 already passed gives 25, so
    // exactly one line remains.
    bloc.SetHauteurCellule(-1);
    EXPECT_EQ(bloc.HauteurCellule(), 25);
    EXPECT_EQ(bloc.NbLignesLibres(), 1);
}

TEST(BlocImpressionTest, UnBlocSansHauteurNAAucuneLigne) {
    TBlocImpression bloc;
    // Top and bottom are both 10. An empty block must report no line, not the single line that a
    // block without a cell height otherwise gets.
    bloc.Reset(nullptr, TRect{0, 10, 100, 10});
    EXPECT_EQ(bloc.NbLignesLibres(), 0);
}

TEST(BlocImpressionTest, DesColonnesDemandentUneDisposition) {
    class TColonnesFixes : public TColonnesImprimable {
    public:
        int NbColonnes() const override { return 3; }
        int GetOffsetColonne(int ANum) const override { return ANum * 30; }
        int GetLargeurColonne(int) const override { return 30; }
    };
    TBlocImpression bloc;
    bloc.Reset(nullptr, TRect{10, 0, 110, 100});
    bloc.SetHauteurCellule(10);
    EXPECT_THROW(bloc.GetCellulesParNombre(0, 1, 1, 1), EArgumentException);
    TColonnesFixes colonnes;
    bloc.SetColonnes(&colonnes);
    EXPECT_EQ(bloc.GetCellulesParNombre(1, 1, 2, 1), (TRect{40, 10, 70, 30}));
    // A column count of -1 extends to the block's right edge: 110, where the third column alone
    // would stop at 10 + 60 + 30 = 100.
    EXPECT_EQ(bloc.GetCellulesParNombre(0, 2, 1, -1), (TRect{70, 0, 110, 10}));
}

TEST(RepartiteurBlocTest, Grilles) {
    struct Cas {
        int Copies;
        TPrinterOrientation Orientation;
        TSize Grille;
    };
    const TRepartiteurBloc repartiteur;
    // Sizes are columns by rows. Seven copies need eight cells, and landscape swaps 2 x 4 into 4 x
    // 2. Both 0 and 65 fall back to a single cell.
    for (const Cas& c :
         {Cas{7, poPortrait, {2, 4}}, Cas{7, poLandscape, {4, 2}}, Cas{9, poLandscape, {3, 3}},
          Cas{65, poPortrait, {1, 1}}, Cas{0, poPortrait, {1, 1}}, Cas{2, poLandscape, {2, 1}},
          Cas{14, poPortrait, {3, 5}}, Cas{17, poPortrait, {3, 6}}, Cas{30, poLandscape, {6, 6}},
          Cas{64, poPortrait, {8, 8}}}) {
        EXPECT_EQ(repartiteur.RepartirBlocs(c.Copies, c.Orientation), c.Grille)
            << c.Copies << " " << int(c.Orientation);
    }
    // The exact numbers are those whose grid holds no empty cell.
    for (int n = 1; n <= 64; ++n) {
        const TSize g = repartiteur.RepartirBlocs(n, poPortrait);
        // For example 7 gives 2 x 4 = 8 cells and must be absent from the set, while 64 gives 8 x
        // 8 and must be present.
        EXPECT_EQ(repartiteur.NbExactsPourRepartirBlocs().contains(static_cast<std::uint8_t>(n)),
                  g.cx * g.cy == n)
            << n;
    }
}

TEST(ReservationNumeroPageTest, Rectangles) {
    TReservationRectsNumeroPage reservation;
    EXPECT_EQ(reservation.GetRectPageNumero(1), TRect{});
    EXPECT_EQ(reservation.DernierRect(), TRect{});
    reservation.SetDernierRect(TRect{1, 1, 2, 2});  // nothing reserved: ignored
    EXPECT_EQ(reservation.Count(), 0);
    EXPECT_EQ(reservation.Alignment(), taRightJustify);
    EXPECT_TRUE(reservation.AvecPageTotale);
    EXPECT_EQ(reservation.Police.TailleMin, 3);
    EXPECT_EQ(TReservationRectsNumeroPage::StrPage(), u"Page");

    reservation.Ajouter(1, TRect{0, 0, 10, 10});
    reservation.Ajouter(2, TRect{0, 20, 10, 30});
    // Page 1 is reserved twice on purpose: lookup by page keeps returning the first rectangle,
    // while the last rectangle is the most recent addition, whatever its page.
    reservation.Ajouter(1, TRect{0, 40, 10, 50});
    EXPECT_EQ(reservation.GetRectPageNumero(1), (TRect{0, 0, 10, 10}));  // the first
    EXPECT_EQ(reservation.GetRectPageNumero(2), (TRect{0, 20, 10, 30}));
    reservation.SetDernierRect(TRect{5, 5, 6, 6});
    EXPECT_EQ(reservation.DernierRect(), (TRect{5, 5, 6, 6}));
    reservation.Vider();
    EXPECT_EQ(reservation.GetRectPageNumero(2), TRect{});
}

class ExceptionImpressionTest : public ::testing::Test {
protected:
    tests::TBoitesInscrites Boites;
    std::vector<TBoite>& Vues() { return Boites.Boites->Boites; }
};

TEST_F(ExceptionImpressionTest, ChaqueGenreEstDitOuTu) {
    struct Cas {
        std::function<bool()> Traiter;
        bool Resultat;
        std::vector<TBoite> Boites;
    };
    // The inner lambda holds its own copy of the exception, with its concrete type, because the
    // temporaries in the table are gone by the time the loop runs the cases.
    auto traiter = [](const auto& E) { return [E] { return TExceptionImpression::Traiter(E); }; };
    const std::string titre = "Impression impossible !";
    // Three outcomes are covered: handled with a box, handled silently (interruption, or an error
    // already reported), and not handled, which returns false and shows nothing. An empty detail
    // adds no line break after the space message.
    const std::vector<Cas> cas{
        {traiter(EExceptionImpressionImpossibleEspace(String())),
         true,
         {{titre, "Espace trop restreint sur la page.", tmsErreur}}},
        {traiter(EExceptionImpressionImpossibleEspace(String(u"Tableau des notes"))),
         true,
         {{titre, "Espace trop restreint sur la page.\r\nTableau des notes", tmsErreur}}},
        {traiter(EExceptionImpressionAucuneDonnee()),
         true,
         {{"", "Aucune donnée à imprimer !", tmsErreur}}},
        {traiter(EExceptionImpressionAnnoncee(String(u"Le modèle est illisible"))),
         true,
         {{"", "Le modèle est illisible", tmsErreur}}},
        {traiter(EExceptionImpressionInterruption(String(u"stop"))), true, {}},
        {traiter(EExceptionImpressionErreur(String(u"déjà dit"))), true, {}},
        {traiter(EExceptionImpression(String(u"autre"))), false, {}},
        {traiter(EAbortImpression(String(u"abandon"))), false, {}},
        {traiter(std::runtime_error("pas d'impression")), false, {}},
    };
    for (std::size_t i = 0; i < cas.size(); ++i) {
        // The recorder accumulates boxes, so without this a box from one case would be counted in
        // the next.
        Vues().clear();
        EXPECT_EQ(cas[i].Traiter(), cas[i].Resultat) << i;
        EXPECT_EQ(Vues(), cas[i].Boites) << i;
    }
}

TEST(FontSauvegardeTest, RemetLaPolice) {
    TFont police(96);
    police.SetName(u"Arial");
    police.SetHeight(-20);
    {
        // The changes must happen while this object lives: its destruction at the closing brace
        // puts back name, height and style together.
        TFontSauvegarde sauvegarde(police);
        police.SetName(u"Tahoma");
        police.SetHeight(-7);
        police.SetStyle(TFontStyles{fsBold});
    }
    EXPECT_EQ(police.Name(), u"Arial");
    EXPECT_EQ(police.Height(), -20);
    EXPECT_TRUE(police.Style().EstVide());
}

}  // namespace
}  // namespace vx
