#include <gtest/gtest.h>

#include "foundation/core/Exception.h"
#include "printing/imprimantes/GestionImprimante.h"
#include "printing/tests/OutilsImpression.h"

namespace vx {
namespace {

using tests::TBoite;

const std::string kTitre = "Impression impossible !";
const std::string kDriver = "Erreur à la récupération du driver d'imprimante";

// A print service that cannot be asked about its current printer.
class TListeEnPanne : public TListeImprimantesMemoire {
public:
    TListeEnPanne() : TListeImprimantesMemoire({tests::ImprimanteEssai("A", 600, 600)}, 0) {}
    TReglagesPeripherique* ReglagesCourants() override {
        throw Exception(String(u"service d'impression injoignable"));
    }
};

class GestionImprimanteTest : public ::testing::Test {
protected:
    tests::TBoitesInscrites Boites;
    std::vector<TBoite>& Vues() { return Boites.Boites->Boites; }
};

TEST_F(GestionImprimanteTest, SansImprimante) {
    tests::TImprimantesEssai aucune({}, -1);
    EXPECT_FALSE(TUtilitaireGestionImprimante::ImprimanteParDefautExiste());
    EXPECT_TRUE(Vues().empty());
    EXPECT_FALSE(TUtilitaireGestionImprimante::ImprimanteDisponible());
    EXPECT_EQ(
        Vues(),
        (std::vector<TBoite>{{kTitre, "Aucune imprimante n'est disponible", tmsInformation}}));
}

TEST_F(GestionImprimanteTest, SansImprimanteParDefaut) {
    tests::TImprimantesEssai liste({tests::ImprimanteEssai("A", 600, 600)}, -1);
    EXPECT_FALSE(TUtilitaireGestionImprimante::ImprimanteDisponible());
    EXPECT_EQ(Vues(),
              (std::vector<TBoite>{{kTitre, "Aucune imprimante par défaut", tmsInformation}}));
}

TEST_F(GestionImprimanteTest, UnIndexEgalAuNombreRevientALImprimanteParDefaut) {
    tests::TImprimantesEssai liste(
        {tests::ImprimanteEssai("A", 600, 600), tests::ImprimanteEssai("B", 300, 300)}, 1);
    liste.Liste->SetIndex(0);
    EXPECT_TRUE(TUtilitaireGestionImprimante::ImprimanteParDefautExiste());
    EXPECT_EQ(liste.Liste->Index(), 0);
    liste.Liste->SetIndex(2);
    EXPECT_TRUE(TUtilitaireGestionImprimante::ImprimanteParDefautExiste());
    EXPECT_EQ(liste.Liste->Index(), 1);  // -1 reads as the default printer
    ASSERT_TRUE(liste.Liste->Courante());
    EXPECT_EQ(liste.Liste->Courante()->Nom, u"B");
    EXPECT_TRUE(Vues().empty());
}

TEST_F(GestionImprimanteTest, ImprimanteDisponibleEtSesReglages) {
    TImprimante a = tests::ImprimanteEssai("A", 600, 600);
    a.Reglages.Copies = 3;
    a.Reglages.Orientation = poLandscape;
    tests::TImprimantesEssai liste({a}, 0);
    EXPECT_TRUE(TUtilitaireGestionImprimante::ImprimanteDisponible());
    EXPECT_TRUE(Vues().empty());

    TReglagesPeripherique* handle = nullptr;
    ASSERT_TRUE(TUtilitaireGestionImprimante::GetPrinterHandle(handle));
    TReglagesPeripherique* devMode = nullptr;
    ASSERT_TRUE(TUtilitaireGestionImprimante::GetDevMode(handle, devMode));
    EXPECT_EQ(devMode->Copies, 3);
    EXPECT_EQ(devMode->Orientation, poLandscape);
    // The settings are the printer's: a change through them stays.
    devMode->Copies = 5;
    EXPECT_EQ(liste.Liste->ReglagesCourants()->Copies, 5);
}

TEST_F(GestionImprimanteTest, UnIndexHorsDeLaListeChoisitLaPremiere) {
    tests::TImprimantesEssai liste(
        {tests::ImprimanteEssai("A", 600, 600), tests::ImprimanteEssai("B", 300, 300)}, 1);
    liste.Liste->SetIndex(7);
    TReglagesPeripherique* handle = nullptr;
    EXPECT_FALSE(TUtilitaireGestionImprimante::GetPrinterHandle(handle));
    EXPECT_EQ(handle, nullptr);
    EXPECT_EQ(liste.Liste->Index(), 0);
}

TEST_F(GestionImprimanteTest, UnePanneDuServiceMontreLeDetailPuisLErreur) {
    tests::TImprimantesEssai liste(std::make_unique<TListeEnPanne>());
    EXPECT_FALSE(TUtilitaireGestionImprimante::ImprimanteDisponible());
    EXPECT_EQ(Vues(),
              (std::vector<TBoite>{
                  {kTitre, kDriver + ":\r\nservice d'impression injoignable", tmsInformation},
                  {kTitre, kDriver, tmsInformation}}));
}

TEST_F(GestionImprimanteTest, GetDevModeSansReglagesAbandonneApresLaBoite) {
    TReglagesPeripherique* devMode = nullptr;
    try {
        TUtilitaireGestionImprimante::GetDevMode(nullptr, devMode);
        FAIL() << "no abort";
    } catch (const EAbort& e) {
        EXPECT_EQ(e.Message(), u"Impression impossible !");
    }
    ASSERT_EQ(Vues().size(), 1U);
    EXPECT_EQ(Vues()[0].Texte.rfind(kDriver + ":\r\n", 0), 0U) << Vues()[0].Texte;
}

}  // namespace
}  // namespace vx
