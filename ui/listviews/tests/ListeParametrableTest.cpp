/*
 * Checks how a print-column organiser turns widths in millimetres into screen pixels and back, and
 * what it reports while a column is dragged. The first test exercises the conversion type alone;
 * the others build a real organiser, 500 pixels wide, through the fixture's Organiseur. A test
 * then changes a width, a ratio or a column position through the inner list or grid and reads back
 * widths, hints, the separator's place and the events. Units differ along that path: column widths
 * are stored in tenths of a millimetre, while the printable width and the displayed texts are in
 * millimetres.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QWidget>
#include <memory>
#include <vector>

#include "foundation/core/Interface.h"
#include "foundation/text/ConversionsTexte.h"
#include "testing/PompeQt.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/grid/tests/GrilleFenetreEssai.h"
#include "ui/listviews/impression/EchelleImpression.h"
#include "ui/listviews/impression/VXSkinListeParametrable.h"
#include "ui/window/Bitmap.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/curseurs/Curseurs.h"

namespace vx {
namespace {

TEST(EchelleImpression, ArrondiAuPairEtConversions) {
    struct Cas {
        std::int32_t Dixiemes;
        std::int32_t Millimetres;
    };
    // Ties go to the even neighbour: 505 is 50.5 mm and gives 50, 515 is 51.5 and gives 52, while
    // 504 and 506 round as usual to 50 and 51. Rounding halves upward would fail on 505 and on 5.
    for (const Cas& c : std::vector<Cas>{
             {505, 50}, {515, 52}, {500, 50}, {504, 50}, {506, 51}, {0, 0}, {5, 0}, {15, 2}})
        EXPECT_EQ(TEchelleImpression::MillimetresImprimes(c.Dixiemes), c.Millimetres) << c.Dixiemes;
    // 190 mm spread over 400 pixels: 50 mm is 50 * 400 / 190 = 105.26, hence 105. Backwards, 84
    // pixels are 84 * 190 / 400 = 39.9 mm, which is 399 tenths, or 40 once rounded to whole
    // millimetres.
    const TEchelleImpression e{190, 400};
    EXPECT_EQ(e.PixelsDeMillimetres(50), 105);
    EXPECT_EQ(e.DixiemesDePixels(84), 399);
    EXPECT_EQ(ArrondiPair(e.MillimetresDePixels(84)), 40);
    // Without a zone or a width nothing is scaled.
    EXPECT_EQ((TEchelleImpression{0, 400}).PixelsDeMillimetres(50), 0);
    // This direction divides by the zone, so the zero is put there; the line above has it in the
    // printable width, the divisor of the opposite conversion.
    EXPECT_EQ((TEchelleImpression{190, 0}).MillimetresDePixels(84), 0);
    EXPECT_EQ((TEchelleImpression{190, 0}).DixiemesDePixels(84), 0);
}

// A recording column manager.
class TGestionnaireEssai : public Implements<TObjetInterfacable, IGestionnaireColonnes> {
public:
    // Names of the noted calls, in order. TrierColonnes is noted too, so comparing the whole
    // vector also proves that a move asks for no sort.
    std::vector<std::string> Appels;
    void ActualiserPointeurInfosColonne() override { Appels.push_back("Actualiser"); }
    void ColonneDeplacee() override { Appels.push_back("ColonneDeplacee"); }
    void TrierColonnes(TypeTrisChanges) override { Appels.push_back("Trier"); }
    bool AutoriserBoutonBas() override { return true; }
    bool AutoriserBoutonHaut() override { return true; }
    void ListeChange() override {}
    bool RequetePassage(std::uint32_t) override { return true; }
    void DeplacerElement(TComponent*, std::uint32_t, std::uint32_t) override {}
    String InfoDragDestination(TComponent*, std::int32_t, std::int32_t) override { return {}; }
    String InfoDragOrigine(TComponent*, std::int32_t, std::int32_t) override { return {}; }
};

class ListeParametrable : public ::testing::Test {
protected:
    ListeParametrable() : Forme(tests::OuvrirFormeEssai(96, {0, 0, 560, 260})) {}
    ~ListeParametrable() override { tests::FermerFormeEssai(Forme); }

    // An organiser 500 pixels wide over columns of the given widths (tenths
    // of millimetres), printable width L.
    TVXSkinListeParametrable* Organiseur(double ALargeurMM, std::vector<std::int32_t> ADixiemes) {
        auto* o = new TVXSkinListeParametrable(Forme.get());
        o->LargeurImprimableMM = ALargeurMM;
        // The widths are captured by value because the event stays on the organiser after this
        // function has returned. It is assigned before the bounds, the parent and the first
        // RecalculerZone, so the columns can be built by the time the zone is fitted.
        o->SurDefinirColonne = [o, ADixiemes](TComponent*) {
            int n = 0;
            for (const std::int32_t d : ADixiemes) {
                auto c = std::make_unique<TInfoColonne>(u"C" + IntToStr(++n), 40, u"");
                // Despite its name this field holds tenths of a millimetre: 500 stands for 50 mm.
                // LargeurImprimableMM is in whole millimetres, so columns of 600, 600 and 700 fill
                // a printable width of 190.
                c->LargeurMM = d;
                o->Liste()->AjouterColonne(std::move(c));
            }
        };
        o->SetBounds(10, 10, 500, 200);
        o->SetParent(Forme.get());
        o->RecalculerZone();
        return o;
    }
    static std::int32_t LargeurColonne(TVXSkinListeParametrable* AO, std::int32_t ARang) {
        return AO->Liste()->GetColWidth(ARang);
    }
    // Finds a column by its rank among the visible ones. SetLargeurColonne and
    // DoTailleColonneChangee take the column's Numero instead, which the tests read from the
    // result.
    static TAbstractInfoColonne* Colonne(TVXSkinListeParametrable* AO, std::int32_t ARang) {
        return AO->Liste()->Grille()->ColonnesVisibles().Items(ARang);
    }

    std::unique_ptr<TForm> Forme;
};

TEST_F(ListeParametrable, LaZoneEtLesLargeursSuiventLEchelle) {
    TVXSkinListeParametrable* o = Organiseur(190, {500});
    // The zone is 0.8 of the organiser's 500 pixels. Row 0 is the title and has no hint; the data
    // row's hint gives the width in whole millimetres.
    EXPECT_EQ(o->ZonePixels(), 400);
    EXPECT_EQ(LargeurColonne(o, 0), 105);
    EXPECT_EQ(o->TexteZone(), u"Zone imprimée : 190 mm");
    EXPECT_EQ(o->HintCellule(0, 0), u"");
    EXPECT_EQ(o->HintCellule(0, 1), u"50 mm");

    // The user drags the border to 84 pixels: 39.9 mm stored, 40 shown.
    int signalements = 0;
    // Assigned after the set-up, so the counter sees the drag and not the first building of the
    // columns. One finished drag must give exactly one notice.
    o->ActualiserPointeurInfosColonne = [&](TComponent*) { ++signalements; };
    o->Liste()->SetLargeurColonne(Colonne(o, 0)->Numero, 84);
    o->Liste()->DoTailleColonneChangee(Colonne(o, 0)->Numero);
    EXPECT_EQ(Colonne(o, 0)->LargeurMM, 399);
    EXPECT_EQ(signalements, 1);
    // The feedback measures the rectangle it receives, here 84 pixels wide like the column itself.
    const auto retour = o->RetourRedimensionnement(0, {0, 0, 84, 20});
    EXPECT_EQ(retour.Texte, u"40 mm");
    EXPECT_TRUE(retour.Mesure);
}

TEST_F(ListeParametrable, LesDemisVontAuPair) {
    TVXSkinListeParametrable* o = Organiseur(190, {505, 515});
    EXPECT_EQ(o->HintCellule(0, 1), u"50 mm");
    EXPECT_EQ(o->HintCellule(1, 1), u"52 mm");
}

TEST_F(ListeParametrable, LeRapportHorsDeSesBornesNeChangeRien) {
    TVXSkinListeParametrable* o = Organiseur(190, {500});
    int signalements = 0;
    o->ActualiserPointeurInfosColonne = [&](TComponent*) { ++signalements; };
    // Refused ratios are dropped, not clamped: 1.5 leaves 0.8 in place instead of becoming 1, and
    // no notice goes out. The bound 1 itself is accepted below and gives the zone all 500 pixels.
    for (const double rapport : {0.0, 1.5, -0.2}) {
        o->SetRapportPositionHorsZone(rapport);
        EXPECT_DOUBLE_EQ(o->RapportPositionHorsZone(), 0.8) << rapport;
        EXPECT_EQ(o->ZonePixels(), 400) << rapport;
    }
    EXPECT_EQ(signalements, 0);
    o->SetRapportPositionHorsZone(1);
    EXPECT_EQ(o->ZonePixels(), 500);
    EXPECT_EQ(signalements, 1);
    // 50 mm of 190 over 500 pixels.
    EXPECT_EQ(LargeurColonne(o, 0), 132);
}

TEST_F(ListeParametrable, DesColonnesQuiRemplissentLaLargeurMontrentLesFleches) {
    TVXSkinListeParametrable* o = Organiseur(190, {600, 600, 700});
    // 60 mm is 60 * 400 / 190 = 126.3, hence 126 pixels, and 70 mm is 147.4, hence 147.
    EXPECT_EQ(LargeurColonne(o, 0), 126);
    EXPECT_EQ(LargeurColonne(o, 2), 147);
    const std::int32_t trait = o->Liste()->ListLineWidth();
    // The separator ends where the third column's 70 mm end.
    EXPECT_EQ(o->PanelSeparation()->Left(),
              o->PanelZoneImprimee()->Left() + 2 * (126 + trait) + 147);
    // The third column dragged at its own width: the columns still fill 190 mm.
    const auto exact = o->RetourRedimensionnement(2, {0, 0, 147, 20});
    // Converted back, 147 pixels are 69.8 mm and the three columns add up to 189.8, so a strict
    // comparison with 190 would miss this fit. XBarre counts from the list's left edge, hence the
    // subtraction on the next line.
    EXPECT_TRUE(exact.AjustementExact);
    EXPECT_EQ(exact.XBarre, o->PanelSeparation()->Left() - o->Liste()->Left());
    // Narrower, it no longer fills: the bar stands where the columns end,
    // every line left of the separator counted.
    const auto court = o->RetourRedimensionnement(2, {0, 0, 100, 20});
    // 100 pixels are 47.5 mm, so the columns cover 167.5 mm of the 190.
    EXPECT_FALSE(court.AjustementExact);
    EXPECT_EQ(court.XBarre, 2 * (126 + trait) + trait + 100);
}

TEST_F(ListeParametrable, SansLargeurImprimableRienNEstMisALEchelle) {
    TVXSkinListeParametrable* o = Organiseur(0, {500});
    const std::int32_t gaucheSeparateur = o->PanelSeparation()->Left();
    // With no printable width a further pass must leave the separator where Organiseur's own pass
    // put it.
    o->RecalculerZone();
    EXPECT_EQ(o->PanelSeparation()->Left(), gaucheSeparateur);
    EXPECT_EQ(o->TexteZone(), u"Zone imprimée : 0 mm");
    const auto retour = o->RetourRedimensionnement(0, {0, 0, 84, 20});
    EXPECT_FALSE(retour.Mesure);
    EXPECT_EQ(retour.Texte, u"0 mm");
}

TEST_F(ListeParametrable, DeuxLignesDeTitreDonnentTroisLignesDontDeuxFixes) {
    TVXSkinListeParametrable* o = Organiseur(190, {500});
    o->SetNombreLignesTitre(2);
    EXPECT_EQ(o->Liste()->RowCount(), 3);
    EXPECT_EQ(o->Liste()->FixedRows(), 2);
}

TEST_F(ListeParametrable, UnDeplacementVaAuxEvenementsSinonAuGestionnaire) {
    TVXSkinListeParametrable* o = Organiseur(190, {500, 600});
    RefPtr<TGestionnaireEssai> gestionnaire(Creer<TGestionnaireEssai>());
    o->SetGestionnaire(gestionnaire);
    // No event is assigned yet, so the manager is told, the refresh coming before the move.
    o->Liste()->DoColumnMoved(0, 1);
    EXPECT_EQ(gestionnaire->Appels, (std::vector<std::string>{"Actualiser", "ColonneDeplacee"}));

    std::vector<std::string> evenements;
    o->ActualiserPointeurInfosColonne = [&](TComponent*) { evenements.push_back("Actualiser"); };
    o->SurColonneDeplacee = [&](TComponent*, std::int32_t ADe, std::int32_t AVers) {
        evenements.push_back("Deplacee " + std::to_string(ADe) + " " + std::to_string(AVers));
    };
    // Emptied so that the final check proves the assigned events replace the manager instead of
    // adding to it.
    gestionnaire->Appels.clear();
    o->Liste()->DoColumnMoved(1, 0);
    EXPECT_EQ(evenements, (std::vector<std::string>{"Actualiser", "Deplacee 1 0"}));
    EXPECT_TRUE(gestionnaire->Appels.empty());
}

TEST_F(ListeParametrable, LeCurseurDoubleClicSurLaLigneDeDonnees) {
    TVXSkinListeParametrable* o = Organiseur(190, {500});
    TVelmontListe& g = *o->Liste()->Grille();
    const TRect titre = g.CellRect(0, 0);
    const TRect donnee = g.CellRect(0, 1);
    // The grid's handler is called directly with a point 3 pixels inside the cell, so the test
    // needs no real pointer.
    g.OnMouseMove(&g, {}, donnee.Left + 3, donnee.Top + 3);
    EXPECT_EQ(g.Cursor, crCurseurDoubleClic);
    // Its picture, not the arrow an empty entry draws.
    EXPECT_EQ(CurseurQt(crCurseurDoubleClic).shape(), Qt::BitmapCursor);
    g.OnMouseMove(&g, {}, titre.Left + 3, titre.Top + 3);
    EXPECT_EQ(g.Cursor, crDefault);
}

// A picture for review: the organiser over three columns filling 190 mm,
// the third one's border being dragged at its own width (the two arrows
// point at the red bar on the separator).
TEST_F(ListeParametrable, ImageDuRetourPendantLeRedimensionnement) {
    TVXSkinListeParametrable* o = Organiseur(190, {600, 600, 700});
    Forme->Show();
    tests::Pomper();
    // Fitted again once the form is shown, with the messages pumped before and after, so that the
    // grab below finds a grid in its final layout.
    o->RecalculerZone();
    tests::Pomper();
    TVelmontListe& g = *o->Liste()->Grille();
    const QImage grille = g.Widget()->grab().toImage();
    TBitmap image(grille.width(), grille.height());
    image.Canvas().DessinerImage({0, 0, grille.width(), grille.height()}, grille,
                                 {0, 0, grille.width(), grille.height()}, 255);
    const TRect cellule = g.CellRect(2, 1);
    ASSERT_TRUE(static_cast<bool>(g.SurDessinerRedimensionnement));
    // The handler paints over the copied picture, not over the widget. Its rectangle has the
    // column's own borders and runs from the grid's top to the bottom of the data row.
    g.SurDessinerRedimensionnement(&g, image.Canvas(), 2,
                                   {cellule.Left, 0, cellule.Right, cellule.Bottom});
    // The red bar stands on the separator.
    const int x = o->PanelSeparation()->Left() - o->Liste()->Left() - g.Left();
    EXPECT_EQ(image.Canvas().Pixel(x, cellule.Top + 2), VXJeuxCouleurs::CouleurRouge(false));
    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    QDir().mkpath(dossier);
    ASSERT_NE(image.Canvas().Image(), nullptr);
    EXPECT_TRUE(image.Canvas().Image()->save(dossier +
                                             QStringLiteral("/organiseur-redimensionnement.png")));
}

}  // namespace
}  // namespace vx
