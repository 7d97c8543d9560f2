// The installation mode of remote administration, run in this process: it
// switches the console's list of remote servers on in "<executable>.xcfg"
// of the application's folder, shows nothing, and its loop ends at once.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BoitesMessagesNotees.h"
#include "SectionsEssai.h"
#include "application/dossiers/DossierSpecial.h"
#include "application/identite/InformationApplication.h"
#include "application/modes/ApplicationInstallationAdminADistance.h"
#include "application/serveursdistants/ListeServeursAdministresADistance.h"
#include "platform/synchronisation/MutexNomme.h"
#include "testing/DossierTemporaire.h"
#include "testing/ParametresEssai.h"
#include "testing/ReglagesRestaures.h"

namespace vx {
namespace {

using tests::LireOctetsFichier;

class InstallationAdminADistance : public tests::TestReglagesRestaures {
protected:
    void SetUp() override {
        plateforme::DefinirDossierVerrousMachine((FDossier / "verrous").string());
        ReglerVers<std::vector<String>>(&tests::DefinirParametresEssai, {},
                                        {u"/opt/velmont/Console", u"INSTALLATION_ADMINADISTANCE"});
        ReglerEchange(&DefinirAfficheurBoitesMessages, RefPtr<IAfficheurBoitesMessages>(FBoites));
    }
    void TearDown() override { plateforme::DefinirDossierVerrousMachine(""); }

    std::filesystem::path Chemin() const { return FDossier / "app" / "Console.xcfg"; }
    void Executer() {
        TApplicationInstallationAdminADistance mode(FInformation.get());
        const RefPtr<IDossierSpecial> dossiers(
            Creer<TDossierSpecial>(FInformation.get(), nullptr, nullptr));
        ASSERT_TRUE(dossiers->SetDossierApplication(Utf8VersUtf16((FDossier / "app").string())));
        mode.AjouterExtension(IDossierSpecial::IID, dossiers.get());
        mode.Execute();
        EXPECT_EQ(mode.GetCodeSortie(), 0);
    }
    std::string Section() const {
        return tests::SectionFichier(Chemin(), u"LISTESERVEURSADMINADISTANCE");
    }

    tests::TDossierTemporaire FDossier;
    tests::TVariableEnvironnement FExecution{"XDG_RUNTIME_DIR", FDossier.Dossier("run").string()};
    RefPtr<tests::TBoitesMessagesNotees> FBoites{Creer<tests::TBoitesMessagesNotees>()};
    RefPtr<IInformationApplication> FInformation{Creer<TInformationApplication>(
        u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion{2024, 1, 0, 5}, TypePlateforme::win64,
        FRANCE, 0)};
};

TEST_F(InstallationAdminADistance, SansListeElleEstCreeeActiveEtVidePuisLaissee) {
    Executer();
    EXPECT_TRUE(FBoites->Textes.empty());
    EXPECT_EQ(Section(), "LISTESERVEURSADMINADISTANCE[VERSION=1](ACTIVE=true,SERVEURS=)");
    const std::string premier = LireOctetsFichier(Chemin());
    Executer();
    EXPECT_EQ(LireOctetsFichier(Chemin()), premier);
    EXPECT_TRUE(FBoites->Textes.empty());
}

TEST_F(InstallationAdminADistance, LesServeursDejaListesRestentDansLeurOrdre) {
    FDossier.Ecrire("app/Console.xcfg",
                    "<ROOT VERSION=\"2024.1.0.5\"><LISTESERVEURSADMINADISTANCE VERSION=\"1\">"
                    "<ACTIVE>false</ACTIVE><SERVEURS>"
                    "<SERVEUR><NOMDOMAINE>b.exemple</NOMDOMAINE><PORTTCP>8292</PORTTCP><NOM>B</NOM>"
                    "<DESCRIPTION>dB</DESCRIPTION><FAMILLEADRESSERETENUE>2</FAMILLEADRESSERETENUE>"
                    "<ADRESSERETENUE>10.0.0.2</ADRESSERETENUE></SERVEUR>"
                    "<SERVEUR><NOMDOMAINE>a.exemple</NOMDOMAINE><PORTTCP>8293</PORTTCP><NOM>A</NOM>"
                    "<DESCRIPTION>dA</DESCRIPTION><FAMILLEADRESSERETENUE>0</FAMILLEADRESSERETENUE>"
                    "<ADRESSERETENUE></ADRESSERETENUE></SERVEUR>"
                    "</SERVEURS></LISTESERVEURSADMINADISTANCE></ROOT>");
    Executer();
    EXPECT_EQ(Section(),
              "LISTESERVEURSADMINADISTANCE[VERSION=1](ACTIVE=true,SERVEURS("
              "SERVEUR(NOMDOMAINE=b.exemple,PORTTCP=8292,NOM=B,DESCRIPTION=dB,"
              "FAMILLEADRESSERETENUE=2,ADRESSERETENUE=10.0.0.2),"
              "SERVEUR(NOMDOMAINE=a.exemple,PORTTCP=8293,NOM=A,DESCRIPTION=dA,"
              "FAMILLEADRESSERETENUE=0,ADRESSERETENUE=)))");
    EXPECT_TRUE(FBoites->Textes.empty());
}

TEST_F(InstallationAdminADistance, UnFichierQuiNePeutEtreOuvertEstMontreEtLaisse) {
    const std::string contenu =
        "<ROOT><LISTESERVEURSADMINADISTANCE><ACTIVE>false</ACTIVE></LISTESERVEURSADMINADISTANCE>"
        "</ROOT>";
    FDossier.Ecrire("app/Console.xcfg", contenu);
    // The file's lock cannot be had: its folder is a plain file.
    plateforme::DefinirDossierVerrousMachine(FDossier.Ecrire("pas-un-dossier").string());
    Executer();
    ASSERT_EQ(FBoites->Textes.size(), 1u);
    EXPECT_NE(FBoites->Textes[0].find(Utf8VersUtf16(Chemin().string())), String::npos)
        << Utf16VersUtf8(FBoites->Textes[0]);
    EXPECT_EQ(LireOctetsFichier(Chemin()), contenu);
}

TEST_F(InstallationAdminADistance, UneEntreeIllisibleEstDiteSurLaSortieDErreurAvecSaCopie) {
    const std::string contenu =
        "<ROOT VERSION=\"2024.1.0.5\"><LISTESERVEURSADMINADISTANCE VERSION=\"1\">"
        "<ACTIVE>false</ACTIVE><SERVEURS>"
        "<SERVEUR><NOMDOMAINE>a.exemple</NOMDOMAINE><PORTTCP>8293</PORTTCP><NOM>A</NOM>"
        "<DESCRIPTION>dA</DESCRIPTION><FAMILLEADRESSERETENUE>0</FAMILLEADRESSERETENUE>"
        "<ADRESSERETENUE></ADRESSERETENUE></SERVEUR>"
        "<SERVEUR><NOMDOMAINE>perdu.exemple</NOMDOMAINE><PORTTCP>70000</PORTTCP><NOM>Perdu</NOM>"
        "</SERVEUR></SERVEURS></LISTESERVEURSADMINADISTANCE></ROOT>";
    FDossier.Ecrire("app/Console.xcfg", contenu);
    testing::internal::CaptureStderr();
    Executer();
    const std::string erreurs = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(FBoites->Textes.empty());

    std::vector<std::filesystem::path> copies;
    for (const auto& e : std::filesystem::directory_iterator(FDossier / "app"))
        if (e.path().filename().string().starts_with("Console_")) copies.push_back(e.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(LireOctetsFichier(copies[0]), contenu);
    EXPECT_EQ(erreurs,
              "Le serveur administré à distance \"Perdu\" (perdu.exemple) ne peut pas être lu : le "
              "port TCP 70000 n'est pas compris entre 1 et 65535. Il est ignoré ; il sera retiré "
              "du fichier de paramètres à la prochaine modification de la liste, qui en gardera "
              "d'abord une copie datée.\n"
              "Le fichier de paramètres tel qu'il était, avec ces serveurs, est conservé dans \"" +
                  copies[0].string() + "\".\n");
    EXPECT_EQ(Section(),
              "LISTESERVEURSADMINADISTANCE[VERSION=1](ACTIVE=true,SERVEURS("
              "SERVEUR(NOMDOMAINE=a.exemple,PORTTCP=8293,NOM=A,DESCRIPTION=dA,"
              "FAMILLEADRESSERETENUE=0,ADRESSERETENUE=)))");
}

}  // namespace
}  // namespace vx
