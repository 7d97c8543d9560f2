#include <gtest/gtest.h>

#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "printing/dessin/ConvertisseurUnites.h"
#include "printing/imprimantes/GestionImprimante.h"
#include "printing/tests/OutilsImpression.h"
#include "testing/ServeurImpressionEssai.h"

namespace vx {
namespace {

// The printers as the print service gives them, on a private server.
class ImprimantesSystemeTest : public ::testing::Test {
protected:
    ~ImprimantesSystemeTest() override { DefinirListeImprimantes(nullptr); }
    tests::TServeurImpressionEssai Serveur;
    tests::TBoitesInscrites Boites;
};

TEST_F(ImprimantesSystemeTest, SansFileAucuneImprimante) {
    DefinirListeImprimantes(ChargerImprimantesSysteme());
    EXPECT_EQ(ListeImprimantes().Nombre(), 0);
    EXPECT_FALSE(TUtilitaireGestionImprimante::ImprimanteDisponible());
    ASSERT_EQ(Boites.Boites->Boites.size(), 1U);
    EXPECT_EQ(Boites.Boites->Boites[0].Texte, "Aucune imprimante n'est disponible");
    TConvertisseurUnitesImp conv(ghcImprimante);
    EXPECT_EQ(conv.PixelsPerInchPrinter(), (TSize{600, 600}));
}

TEST_F(ImprimantesSystemeTest, LesFilesEtLeursReglages) {
    Serveur.AjouterFile("Bureau", 300, false);
    Serveur.AjouterFile("Atelier", 1200, true);
    DefinirListeImprimantes(ChargerImprimantesSysteme());
    IListeImprimantes& liste = ListeImprimantes();
    ASSERT_EQ(liste.Nombre(), 2);
    ASSERT_TRUE(liste.Courante());
    EXPECT_EQ(liste.Courante()->Nom, u"Atelier");  // the default one
    EXPECT_TRUE(TUtilitaireGestionImprimante::ImprimanteDisponible());
    EXPECT_TRUE(Boites.Boites->Boites.empty());

    TConvertisseurUnitesImp conv(ghcImprimante);
    EXPECT_EQ(conv.PixelsPerInchPrinter(), (TSize{1200, 1200}));
    const std::optional<TImprimante> courante = liste.Courante();
    const std::vector<std::int16_t>& papiers = courante->Papiers;
    EXPECT_NE(std::find(papiers.begin(), papiers.end(), 9), papiers.end());  // A4
    EXPECT_NE(std::find(papiers.begin(), papiers.end(), 11), papiers.end())  // A5
        << testing::PrintToString(papiers);
    const TReglagesPeripherique* reglages = liste.ReglagesCourants();
    ASSERT_NE(reglages, nullptr);
    EXPECT_EQ(reglages->Papier, 9);
    EXPECT_EQ(reglages->Largeur, 2100);
    EXPECT_EQ(reglages->Longueur, 2970);
    // The imageable area starts a quarter of an inch in.
    EXPECT_EQ(courante->DecalagePhysique.X, 300);
}

TEST_F(ImprimantesSystemeTest, UnTravailArriveDansLaFile) {
    Serveur.AjouterFile("Bureau", 300, true);
    QPrinter printer(QPrinterInfo::printerInfo(QStringLiteral("Bureau")), QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("essai"));
    {
        QPainter peintre(&printer);
        ASSERT_TRUE(peintre.isActive());
        peintre.drawText(100, 100, QStringLiteral("Bonjour"));
    }
    std::string recu;
    for (int i = 0; i < 100 && recu.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        recu = Serveur.Recu("Bureau");
    }
    EXPECT_EQ(recu.rfind("%PDF", 0), 0U) << recu.substr(0, 20);
}

}  // namespace
}  // namespace vx
