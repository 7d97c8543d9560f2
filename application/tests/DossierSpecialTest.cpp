#include <gtest/gtest.h>

#include <filesystem>

#include "application/dossiers/DossierSpecial.h"
#include "application/identite/InformationApplication.h"
#include "foundation/lignecommande/ImplContexteExecution.h"
#include "foundation/paths/DossiersConnus.h"
#include "foundation/text/Utf.h"
#include "platform/registre/Registre.h"
#include "testing/DossierTemporaire.h"
#include "testing/ParametresEssai.h"
#include "testing/ReglagesRestaures.h"

namespace vx {
namespace {

class DossierSpecialTest : public tests::TestReglagesRestaures {
protected:
    void SetUp() override {
        Ligne({});
        plateforme::DefinirDossierRegistre(plateforme::RacineRegistre::MachineLocale,
                                           (FDossier / "registre").string());
        DossiersConnus::DefinirDossierDonneesMachine(Utf8VersUtf16(FCommun.string()));
    }
    void TearDown() override {
        plateforme::DefinirDossierRegistre(plateforme::RacineRegistre::MachineLocale, "");
        DossiersConnus::DefinirDossierDonneesMachine(u"");
    }
    void Ligne(std::vector<String> AMots) {
        AMots.insert(AMots.begin(), u"/opt/velmont/Console");
        ReglerVers<std::vector<String>>(&tests::DefinirParametresEssai, {}, std::move(AMots));
    }
    RefPtr<IDossierSpecial> Dossiers(TypeProduitVelmont AProduit = PZX_OV,
                                     const TypeVersion& AVersion = {2024, 1, 0, 5},
                                     IContexteExecution* AContexte = nullptr) {
        FInformation = Creer<TInformationApplication>(u"ORVANNE", AProduit, GAI_AdminServeurHttp,
                                                      AVersion, TypePlateforme::win64, FRANCE, 0);
        return RefPtr<IDossierSpecial>(
            Creer<TDossierSpecial>(FInformation.get(), AContexte, nullptr));
    }
    String Commun(const std::string& ASuite) const {
        return Utf8VersUtf16((FCommun / ASuite).string());
    }

    tests::TDossierTemporaire FDossier;
    std::filesystem::path FCommun = FDossier / "commun";
    RefPtr<IInformationApplication> FInformation;
};

TEST_F(DossierSpecialTest, DossierDeLaConsoleCree) {
    const String dossier = Dossiers()->GetDossierApplication();
    EXPECT_EQ(dossier, Commun("Velmont/ORVANNE/ADMINSERVEURHTTP/VERSION 2024-1/FR/"));
    EXPECT_TRUE(std::filesystem::is_directory(Utf16VersUtf8(dossier)));
}

TEST_F(DossierSpecialTest, NiveauxEtVersions) {
    const auto d = Dossiers();
    EXPECT_EQ(d->GetDossier(kBaseDonneesCommunes, NDS_Societe, 0, {}), Commun("Velmont/"));
    EXPECT_EQ(d->GetDossier(kBaseDonneesCommunes, NDS_Produit, 0, {}), Commun("Velmont/ORVANNE/"));
    EXPECT_EQ(d->GetDossierNomme(u"AUTRE", kBaseDonneesCommunes, NDS_ApplicationCommun, 0, u"Sous"),
              Commun("Velmont/ORVANNE/AUTRE/TOUTES VERSIONS/Sous/"));
    EXPECT_FALSE(std::filesystem::exists(FCommun)) << "nothing made without option 1";
    // A version year that is not the major number is shown beside it.
    const auto klx = Dossiers(PZX_KLX, {15, 0});
    EXPECT_EQ(klx->GetDossier(kBaseDonneesCommunes, NDS_AppliVersionnee, 0, {}),
              Commun("Velmont/ORVANNE/ADMINSERVEURHTTP/VERSION 15-0 (2009)/"));
    // A base the system does not give: the program's folder, no sub-folder.
    const String autre = d->GetDossier(9, NDS_AppliVersionnee, kDossierAvecPays, {});
    EXPECT_TRUE(autre.ends_with(u"/FR/")) << Utf16VersUtf8(autre);
    EXPECT_EQ(autre.find(u"Velmont/"), String::npos);
}

TEST_F(DossierSpecialTest, InstanceEnDernierSousDossier) {
    Ligne({u"-instance", u"B2"});
    EXPECT_EQ(Dossiers()->GetDossier(kBaseDonneesCommunes, NDS_AppliVersionnee, kDossierAvecPays,
                                     u"Sous"),
              Commun("Velmont/ORVANNE/ADMINSERVEURHTTP/VERSION 2024-1/FR/Sous/B2/"));
}

TEST_F(DossierSpecialTest, InstanceQuiNEstPasUnSimpleNomRefusee) {
    for (const String& valeur :
         {String(u"../../etc"), String(u"a/b"), String(u".."), String(u"a\\b")}) {
        Ligne({u"-instance", valeur});
        EXPECT_THROW(Dossiers()->GetDossierApplication(), Exception) << Utf16VersUtf8(valeur);
    }
}

TEST_F(DossierSpecialTest, DossiersDesContextes) {
    const auto d = Dossiers();
    const String base = Commun("Velmont/ORVANNE/ADMINSERVEURHTTP/VERSION 2024-1/");
    const auto serveur = RefPtr<IContexteExecution>(Creer<TContexteExecution>(0, u"Srv1"));
    EXPECT_EQ(d->GetDossierContexte(serveur.get()), base + u"FR/Serveurs/Srv1/");
    const auto installation = RefPtr<IContexteExecution>(Creer<TContexteExecution>(2, u"I"));
    EXPECT_EQ(d->GetDossierContexte(installation.get()), base + u"FR/Installations/I/");
    const auto propre = RefPtr<IContexteExecution>(Creer<TContexteExecution>(3, u"X"));
    EXPECT_EQ(d->GetDossierContexte(propre.get()), base);
    // A context given at creation is the application's folder.
    EXPECT_EQ(Dossiers(PZX_OV, {2024, 1}, serveur.get())->GetDossierApplication(),
              base + u"FR/Serveurs/Srv1/");
}

TEST_F(DossierSpecialTest, DossierImpossibleACreer) {
    FDossier.Ecrire("commun", "un fichier, pas un dossier");
    EXPECT_THROW(Dossiers()->GetDossierApplication(), EInOutError);
}

}  // namespace
}  // namespace vx
