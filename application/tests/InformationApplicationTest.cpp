#include <gtest/gtest.h>

#include <string>

#include "application/identite/InformationApplication.h"
#include "application/identite/InformationApplicationCommune.h"
#include "foundation/registre/ObjRegistre.h"
#include "foundation/text/Utf.h"
#include "platform/registre/Registre.h"
#include "testing/DossierTemporaire.h"
#include "testing/ParametresEssai.h"
#include "testing/ReglagesRestaures.h"

namespace vx {
namespace {

RefPtr<IInformationApplication> Console(const TypeVersion& AVersion = {2024, 1, 0, 5},
                                        TypeSourceEnvironnement ASource = 0) {
    return RefPtr<IInformationApplication>(
        Creer<TInformationApplication>(u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, AVersion,
                                       TypePlateforme::win64, FRANCE, ASource));
}

TEST(InformationApplication, IdentiteDeLaConsole) {
    const auto c = Console();
    EXPECT_EQ(c->GetNom(), u"ORVANNE");
    EXPECT_EQ(c->GetNomProduit(), u"ORVANNE");
    EXPECT_EQ(c->GetLibelle(), u"Administration ORVANNE.net");
    EXPECT_EQ(c->GetCodeGenre(), u"ADMINSERVEURHTTP");
    EXPECT_EQ(c->GetTexteAnnee(), u"2024");
    EXPECT_EQ(c->GetNomEtAnnee(), u"ORVANNE 2024");
    EXPECT_FALSE(c->GetEnvironnementModifiable());
}

TEST(InformationApplication, LibellesVersionnes) {
    const auto c = Console();
    EXPECT_EQ(c->GetLibelleVersion(3, kLibelleAvecGenre), u"Administration ORVANNE.net 2024.1.0.5");
    EXPECT_EQ(c->GetLibelleVersion(4, kLibelleAvecGenre), u"Administration ORVANNE.net 2024.1.0.5");
    EXPECT_EQ(c->GetLibelleVersion(1, kLibelleAvecGenre), u"Administration ORVANNE.net 2024");
    EXPECT_EQ(c->GetLibelleVersion(0, 0), u"ORVANNE");
    EXPECT_EQ(c->GetLibelleVersion(0, kLibelleAvecPlateforme), u"ORVANNE (64bit)");
    EXPECT_EQ(c->GetLibelleVersion(2, kLibelleSansNom), u" 2024.1.0.5");
    // A year of 2000 or less: the numbers, cut or padded to the count.
    EXPECT_EQ(c->GetLibelleDeVersion({3, 2}, 3, 0), u"ORVANNE - 3.2.0");
    // Another product with the program's kind.
    EXPECT_EQ(
        c->GetLibelleProduitVersion({15, 0}, 1, kLibelleAvecGenre, PZX_KLX, GAI_AdminServeurHttp),
        u"Administration KLX.net 2009");
    // The calendar product's versions 22 and 23 belong to KLX and CARNELIS.
    EXPECT_EQ(c->GetLibelleProduitVersion({22, 0, 1}, 1, 0, PZX_AGENDA, GAI_Client), u"KLX 2012");
}

TEST(InformationApplication, AnneesDesVersions) {
    struct Cas {
        TypeProduitVelmont Produit;
        std::uint32_t Majeure;
        std::uint32_t Annee;
    };
    const Cas cas[] = {{PZX_KLX, 15, 2009},      {PZX_CARNELIS, 8, 2006},
                       {PZX_KLX, 25, 2014},      {PZX_OV, 2024, 2024},
                       {PZX_OV, 15, 2017},       {PZX_OV, 3, 3},
                       {PZX_AGENDA, 21, 2011},   {PZX_AGENDA, 30, 30},
                       {PZX_CARNELIS, 23, 2012}, {PZX_BASEUTILISATEUR, 8, 8}};
    for (const Cas& c : cas)
        EXPECT_EQ(AnneeVersion(c.Produit, c.Majeure), c.Annee) << c.Produit << " " << c.Majeure;
}

TEST(InformationApplication, LibellesParGenre) {
    EXPECT_EQ(LibelleGenre(u"X", GAI_Monoposte), u"X Monoposte");
    EXPECT_EQ(LibelleGenre(u"X", GAI_ServeurHttp), u"X.net");
    EXPECT_EQ(LibelleGenre(u"X", GAI_AdminServiceWeb), u"Administration Service web X");
    EXPECT_EQ(LibelleGenre(u"X", GAI_AdminClientEchangeData), u"Administration X.data");
    EXPECT_EQ(LibelleGenre(u"X", GAI_Controleur), u"Contrôleur X");
    EXPECT_EQ(LibelleGenre(u"X", GAI_Indefini), u"Application X");
    const auto indefini = RefPtr<IInformationApplication>(Creer<TInformationApplication>(
        u"Outil", PZX_OV, GAI_Indefini, TypeVersion{}, TypePlateforme::win32, FRANCE, 0));
    EXPECT_EQ(indefini->GetLibelle(), u"Outil");
    EXPECT_EQ(indefini->GetCodeGenre(), u"");
    EXPECT_EQ(indefini->GetNomEtAnnee(), u"Outil");
    EXPECT_EQ(indefini->GetTexteAnnee(), u"");
}

TEST(InformationApplication, EstMemeApplicationSelonLeNombreDeNumeros) {
    const auto a = Console({2024, 1, 0, 5});
    const auto b = Console({2024, 1, 2, 0});
    EXPECT_TRUE(EstMemeApplication(a.get(), b.get(), 2));
    EXPECT_FALSE(EstMemeApplication(a.get(), b.get(), 3));
    const auto italie = RefPtr<IInformationApplication>(
        Creer<TInformationApplication>(u"ORVANNE", PZX_OV, GAI_AdminServeurHttp,
                                       TypeVersion{2024, 1}, TypePlateforme::win64, ITALIE, 0));
    EXPECT_FALSE(EstMemeApplication(a.get(), italie.get(), 2));
}

class EnvironnementDeploiement : public tests::TestReglagesRestaures {
protected:
    void SetUp() override {
        ReglerVers<std::vector<String>>(&tests::DefinirParametresEssai, {},
                                        {u"/opt/velmont/Console"});
        plateforme::DefinirDossierRegistre(plateforme::RacineRegistre::UtilisateurCourant,
                                           FDossier.Chemin().string());
    }
    void TearDown() override {
        plateforme::DefinirDossierRegistre(plateforme::RacineRegistre::UtilisateurCourant, "");
    }
    void Ecrire(StringView ATexte) {
        ObjRegistre::TRegistre registre;
        registre.EcrireUserClef(kClefEnvironnementDeploiement, u"/opt/velmont/Console", ATexte);
        ASSERT_FALSE(registre.WasError());
    }
    tests::TDossierTemporaire FDossier;
};

TEST_F(EnvironnementDeploiement, LuDansLeRegistreSansEgardALaCasse) {
    Ecrire(u"Staging");
    EXPECT_EQ(Console({2024}, 1)->GetEnvironnement(), 1);
    Ecrire(u"test");
    EXPECT_EQ(Console({2024}, 1)->GetEnvironnement(), 0);
    // Without a source, the registry is not read.
    Ecrire(u"development");
    EXPECT_EQ(Console({2024}, 0)->GetEnvironnement(), 0);
}

TEST_F(EnvironnementDeploiement, EcritDansLeRegistreQuandCEstLaSource) {
    const auto c = Console({2024}, 1);
    EXPECT_TRUE(c->GetEnvironnementModifiable());
    c->SetEnvironnement(2);
    EXPECT_EQ(Console({2024}, 1)->GetEnvironnement(), 2);
}

TEST_F(EnvironnementDeploiement, LuDansLaVariable) {
    tests::TVariableEnvironnement variable("VX_ENVIRONNEMENT", "DEVELOPMENT");
    EXPECT_EQ(Console({2024}, 2)->GetEnvironnement(), 2);
}

TEST(PaysDistribution, FichierDistrib) {
    tests::TDossierTemporaire dossier;
    struct Cas {
        const char* Contenu;
        TypePaysDistribution Pays;
        bool Incorrect;
    };
    const Cas cas[] = {{"paysdistribution=italie\n", ITALIE, false},
                       {"\xEF\xBB\xBF PAYSDISTRIBUTION=USA\r\n", USA, false},
                       {"PAYSDISTRIBUTION = ITALIE", BELGIQUE, true},
                       {"PAYSDISTRIBUTION=ESPAGNE", BELGIQUE, true},
                       {"", BELGIQUE, true}};
    for (const Cas& c : cas) {
        const auto f = dossier.Ecrire("Console.distrib", c.Contenu);
        bool incorrect = false;
        EXPECT_EQ(LirePaysDistribution(Utf8VersUtf16(f.string()), BELGIQUE, incorrect), c.Pays)
            << c.Contenu;
        EXPECT_EQ(incorrect, c.Incorrect) << c.Contenu;
    }
    bool incorrect = false;
    EXPECT_EQ(LirePaysDistribution(Utf8VersUtf16((dossier / "absent.distrib").string()), FRANCE,
                                   incorrect),
              FRANCE);
    EXPECT_TRUE(incorrect);
}

TEST(PaysDistribution, ApplicationCommune) {
    tests::TDossierTemporaire dossier;
    const auto f = dossier.Ecrire("Console.distrib", "paysdistribution=italie\n");
    const auto lue = RefPtr<IInformationApplication>(Creer<TInformationApplicationCommuneVelmont>(
        PZX_OV, GAI_AdminServeurHttp, true, FRANCE, 0, Utf8VersUtf16(f.string()),
        TypeVersion{2024, 1, 0, 5}, TypePlateforme::win64));
    EXPECT_EQ(lue->GetPaysDistribution(), ITALIE);
    EXPECT_EQ(lue->GetNom(), u"ORVANNE");
    EXPECT_FALSE(lue->GetInstallationIncorrecte());
    const auto absente =
        RefPtr<IInformationApplication>(Creer<TInformationApplicationCommuneVelmont>(
            PZX_OV, GAI_AdminServeurHttp, true, FRANCE, 0, Utf8VersUtf16((dossier / "x").string()),
            TypeVersion{2024, 1, 0, 5}, TypePlateforme::win64));
    EXPECT_EQ(absente->GetPaysDistribution(), FRANCE);
    EXPECT_TRUE(absente->GetInstallationIncorrecte());
    // Not asked to read: the default, and nothing is wrong.
    const auto nonLue =
        RefPtr<IInformationApplication>(Creer<TInformationApplicationCommuneVelmont>(
            PZX_OV, GAI_AdminServeurHttp, false, SUISSE, 0, Utf8VersUtf16((dossier / "x").string()),
            TypeVersion{2024, 1, 0, 5}, TypePlateforme::win64));
    EXPECT_EQ(nonLue->GetPaysDistribution(), SUISSE);
    EXPECT_FALSE(nonLue->GetInstallationIncorrecte());
}

}  // namespace
}  // namespace vx
