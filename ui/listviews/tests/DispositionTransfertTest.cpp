// The transfer list's layout after a resize (the lists share the width,
// the odd pixel to the destination, the buttons stacked in the middle),
// its columns' widths, and a picture of it for review.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>

#include "foundation/text/Utf.h"
#include "testing/EvenementsQt.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/bulles/VXHint.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/listviews/tests/TransfertEssai.h"
#include "ui/window/bulles/Bulles.h"

namespace vx::tests {
namespace {

class DispositionTransfert : public TransfertEssai {};

// The grid's hint pipeline at a point of its cells, as the mouse resting
// there would run it.
class TSourceBulleGrille : public ISourceBulle {
public:
    TSourceBulleGrille(TVXSkinListe& AListe, TPoint APoint) : Liste(AListe), Point(APoint) {}
    String GetHint() override { return {}; }
    bool GetShowHint() override { return true; }
    TRect GetClientRect() override { return Liste.Grille()->ClientRect(); }
    TPoint ClientToScreen(TPoint APoint) override { return Liste.Grille()->ClientToScreen(APoint); }
    bool DemanderBulle(THintInfo& AInfo) override {
        AInfo.CursorPos = Point;
        Liste.CalculerHintCellule(AInfo);
        return !AInfo.HintStr.empty();
    }
    TVXSkinListe& Liste;
    TPoint Point;
};

TEST_F(DispositionTransfert, LesListesSePartagentLaLargeurAutourDesBoutons) {
    Montrer();
    const int hauteurs[4] = {22, 30, 22, 26};
    for (int i = 0; i < 4; ++i) {
        TVXButton* b = i == 0   ? Transfert->BoutonVersDestination()
                       : i == 1 ? Transfert->BoutonVersOrigine()
                       : i == 2 ? Transfert->BoutonToutVersDestination()
                                : Transfert->BoutonToutVersOrigine();
        b->SetAutoSize(false);
        b->SetBounds(0, 0, i == 1 ? 40 : 30, hauteurs[i]);
    }
    Transfert->SetBounds(10, 10, 315, 200);
    // The layout comes after the resize, once the burst is over.
    ASSERT_TRUE(PomperJusqua([&] { return Origine->Width() == 137; }));
    EXPECT_EQ(Destination->Width(), 138);
    EXPECT_EQ(Destination->Left(), 177);
    EXPECT_EQ(Transfert->PanneauCentral()->Left(), 137);
    EXPECT_EQ(Transfert->PanneauCentral()->Width(), 40);
    EXPECT_EQ(Origine->Height(), 200);

    // Stacked in their order, centred: 200 - (24 + 32 + 24 + 28) = 92.
    int haut = 46;
    for (TVXButton* b :
         {Transfert->BoutonVersDestination(), Transfert->BoutonVersOrigine(),
          Transfert->BoutonToutVersDestination(), Transfert->BoutonToutVersOrigine()}) {
        EXPECT_EQ(b->Left(), 0);
        EXPECT_EQ(b->Width(), 40);
        EXPECT_EQ(b->Top(), haut);
        haut += b->Height() + 2;
    }
}

TEST_F(DispositionTransfert, LesColonnesSePartagentLaLargeurDeLaListe) {
    Transfert->AjouterColonne(true, std::make_unique<TInfoColonne>(u"B", 10, u""));
    Transfert->AjouterColonne(true, std::make_unique<TInfoColonne>(u"C", 10, u""));
    Remplir({1}, {2});
    Montrer();
    const std::int32_t barre =
        Destination->EstAscenseurVVisible() ? Destination->GetLargeurAscenseurV() : 0;
    const std::int32_t cellules =
        Destination->Width() - 2 - barre - 3 * Destination->ListLineWidth();
    const std::int32_t part = cellules / 3;
    // A refresh again gives the same widths: they do not follow the grid,
    // which narrows to its columns.
    for (int passe = 0; passe < 2; ++passe) {
        SCOPED_TRACE(passe);
        Transfert->Actualiser();
        EXPECT_EQ(Destination->GetLargeurColonne(1), part);
        EXPECT_EQ(Destination->GetLargeurColonne(2), part);
        EXPECT_EQ(Destination->GetLargeurColonne(3), part + cellules % 3) << "the rest to the last";
    }
    EXPECT_GT(part, 30);
}

TEST_F(DispositionTransfert, ImageAvecBullesEtGroupesDeColonnes) {
    for (const bool destination : {false, true}) {
        auto colonne = std::make_unique<TColonneTransfert>(
            u"Numero", 50, *Transfert, destination,
            [](std::uint32_t e) { return IntToStr(static_cast<std::int64_t>(e)); });
        colonne->TitreLong = destination ? u"Colonnes imprimées" : u"Colonnes disponibles";
        colonne->TitreCourt = u"N°";
        Transfert->AjouterColonne(destination, std::move(colonne));
    }
    Transfert->DefinirGroupesColonnes();
    Remplir({3, 7, 9, 12}, {10, 20});
    for (const std::uint32_t e : {3u, 7u, 9u, 12u, 10u, 20u})
        Transfert->AjouterHint(e, String(u"Élément numéro ") + IntToStr(e) + u" : à choisir");
    Selectionner(Origine, {2});
    Transfert->ActualiserBoutons();
    Montrer();
    ASSERT_EQ(Origine->FixedRows(), 2) << "the group's caption over the titles";

    // The hint of the origin's second row, as the mouse would bring it.
    TVelmontListe* g = Origine->Grille();
    const TRect r = g->CellRect(0, g->FixedRows() + 1);
    // The application's skinned hints, which lay the cell's HTML out.
    THintManager bulles;
    bulles.Installer();
    TSourceBulleGrille source(*Origine, {r.Left + 20, (r.Top + r.Bottom) / 2});
    Bulles().ActivateHint(&source, g->ClientToScreen(source.Point));
    Pomper();
    const THintWindow* bulle = Bulles().FenetreBulle();
    ASSERT_NE(bulle, nullptr);
    EXPECT_NE(bulle->Caption().find(u"Élément numéro 7 : à choisir"), String::npos)
        << Utf16VersUtf8(bulle->Caption());

    QWidget* fenetre = Forme->Widget();
    QImage image = fenetre->grab().toImage();
    QPainter peintre(&image);
    peintre.drawImage(fenetre->mapFromGlobal(bulle->mapToGlobal(QPoint(0, 0))),
                      const_cast<THintWindow*>(bulle)->grab().toImage());
    peintre.end();
    Bulles().CancelHint();
    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    QDir().mkpath(dossier);
    EXPECT_TRUE(image.save(dossier + QStringLiteral("/transfert-bulles-groupes.png")));
}

}  // namespace
}  // namespace vx::tests
