#include <gtest/gtest.h>

#include <filesystem>

#include "application/identite/InformationApplication.h"
#include "platform/fichiers/InjectionPannes.h"
#include "testing/VerificationExceptions.h"
#include "users/connexion/InitialisateurContexteClientsServeurSecondaire.h"
#include "users/connexion/ParametresConnexionServiceNTClient.h"
#include "users/connexion/StockageParametresConnexionControleurOuServeur.h"
#include "users/droits/Qui.h"
#include "users/tests/FichierParametresEssai.h"

namespace vx {
namespace {

using Enfants = std::vector<std::string>;

// The connected administrator: login "admin", password value "secret".
class TQuiConnecte : public TQui {
public:
    std::uint32_t GetIdentUtilisateur() override { return 1; }
    std::uint32_t GetNumeroUtilisateur() override { return 1; }
    std::uint8_t GetGenreIndividuGUC() override { return 0; }
    String GetLibelle(std::uint8_t) override { return u"Administrateur"; }
    TypeLoginChiffre GetLogin() override { return TypeLoginChiffre::Create(u"admin"); }
    TypeMotDePasseChiffre GetEmpreinteMotDePasse() override {
        return TypeMotDePasseChiffre::Create(u"secret");
    }
};

class TSessionEssai : public Implements<TObjetInterfacable, ISessionUtilisateur> {
public:
    TQui* GetQui() override { return &FQui; }
    TDictionnaireExtensions* GetExtensions() override { return nullptr; }
    std::int32_t GetModeAcces() override { return 0; }

private:
    TQuiConnecte FQui;
};

class TSessionsEssai : public Implements<TObjetInterfacable, IAccesseurLectureSessionCourante> {
public:
    RefPtr<ISessionUtilisateur> GetSessionCourante() override { return Courante; }
    RefPtr<ISessionUtilisateur> Courante{Creer<TSessionEssai>()};
};

class InitialisateurContexte : public tests::TestFichierParametres {
protected:
    static RefPtr<IInformationApplication> Information(TypeGenreApplicationVelmont AGenre) {
        return RefPtr<IInformationApplication>(
            Creer<TInformationApplication>(u"ORVANNE", PZX_OV, AGenre, TypeVersion{2024, 1, 0, 5},
                                           TypePlateforme::win64, FRANCE, 0));
    }
    void Initialiser(TypeGenreApplicationVelmont AGenre, bool AInitialiserConnexion) {
        const RefPtr<IInformationApplication> information = Information(AGenre);
        const RefPtr<IInitialisateurContexte> i(
            Creer<TInitialisateurContexteClientsServeurSecondaire>(
                AGenre, &FStockage, information.get(), FSessions.get(),
                u"/opt/velmont/Serveur.Http.exe"));
        i->InitialiserContexte(u"CTX1", AInitialiserConnexion, u"Publication", u"Pour les élèves",
                               u"10.1.2.3", 21201);
    }
    // Where the contexts of that kind keep their files.
    std::string Fichier(TypeGenreApplicationVelmont AGenre) const {
        return (Commun() / "Velmont/ORVANNE" / Utf16VersUtf8(Information(AGenre)->GetCodeGenre()) /
                "VERSION 2024-1/FR/Serveurs/CTX1/Serveur.Http.xcfg")
            .string();
    }

    RefPtr<TPersistanceParametresApplicatif> FConsole = Ouvrir("console.xcfg");
    TStockageParametresConnexionControleurOuServeur FStockage{
        FConsole.get(), ParametresConnexionControleurOuServeurParDefaut()};
    RefPtr<TSessionsEssai> FSessions{Creer<TSessionsEssai>()};
};

const Enfants kIdentite{"VERSION=1", "NOM=Publication", "DESCRIPTIF=Pour les élèves"};

TEST_F(InitialisateurContexte, ServeurDeDonneesSeulementLIdentite) {
    for (const bool connexion : {true, false}) {
        SCOPED_TRACE(connexion);
        Initialiser(GAI_ServeurDonnees, connexion);
        const std::string f = Fichier(GAI_ServeurDonnees);
        EXPECT_EQ(Sections(f), (Enfants{"PARAMETRESADMINISTRATIONADISTANCE"}));
        EXPECT_EQ(EnfantsDe("PARAMETRESADMINISTRATIONADISTANCE", f), kIdentite);
        std::filesystem::remove(f);
    }
}

TEST_F(InitialisateurContexte, ServeurWebSansConnexionSeulementLIdentite) {
    Initialiser(GAI_ServeurHttp, false);
    EXPECT_EQ(Sections(Fichier(GAI_ServeurHttp)), (Enfants{"PARAMETRESADMINISTRATIONADISTANCE"}));
}

TEST_F(InitialisateurContexte, ClientsDeServiceAvecLaConnexionDeLAdministrateur) {
    for (const auto genre : {GAI_ServeurHttp, GAI_ServiceWeb, GAI_ClientEchangeData}) {
        SCOPED_TRACE(static_cast<int>(genre));
        Initialiser(genre, true);
        const std::string f = Fichier(genre);
        EXPECT_EQ(Sections(f),
                  (Enfants{"PARAMETRESADMINISTRATIONADISTANCE", "PARAMETRESSERVICENT"}));
        EXPECT_EQ(EnfantsDe("PARAMETRESADMINISTRATIONADISTANCE", f), kIdentite);
        const Enfants service = EnfantsDe("PARAMETRESSERVICENT", f);
        ASSERT_EQ(service.size(), 8u);
        EXPECT_EQ(Enfants(service.begin(), service.begin() + 5),
                  (Enfants{"VERSION=1", "IDENTSERVEURDONNEES=0", "IDENTSERVEURSECONDAIRE=0",
                           "ADRESSEIPSERVEUR=10.1.2.3", "PORTTCPSERVEUR=21201"}));
        EXPECT_TRUE(service[5].starts_with("LOGIN=")) << service[5];
        EXPECT_TRUE(service[6].starts_with("EMPREINTENUMERIQUE=")) << service[6];
        EXPECT_EQ(service[7], "METHODELOGIN=0");
        EXPECT_EQ(Droits(f), 0600);
        const std::string contenu = Contenu(f);
        EXPECT_EQ(contenu.find("admin"), std::string::npos);
        EXPECT_EQ(contenu.find("secret"), std::string::npos);

        const auto fichier = Ouvrir(f);
        const RefPtr<TParametresConnexionServiceNTClient> relu(
            Creer<TParametresConnexionServiceNTClient>(fichier.get(), nullptr));
        EXPECT_EQ(relu->GetLogin().EnClair(), u"admin");
        EXPECT_EQ(relu->GetEmpreinteNumerique().EnClair(), u"secret");
        EXPECT_TRUE(relu->EstComplet());
    }
}

TEST_F(InitialisateurContexte, SansSessionLaConnexionSansIdentifiants) {
    FSessions->Courante = nullptr;
    Initialiser(GAI_ServeurHttp, true);
    const auto fichier = Ouvrir(Fichier(GAI_ServeurHttp));
    const RefPtr<TParametresConnexionServiceNTClient> relu(
        Creer<TParametresConnexionServiceNTClient>(fichier.get(), nullptr));
    EXPECT_EQ(relu->GetAdresseIPServeur(), u"10.1.2.3");
    EXPECT_EQ(relu->GetLogin().EnClair(), u"");
    EXPECT_FALSE(relu->EstComplet());
    EXPECT_TRUE(relu->LoginASaisir());
}

TEST_F(InitialisateurContexte, UneEcritureRefuseeLeve) {
    const String message =
        u"Les paramètres de connexion n'ont pas pu être enregistrés dans le fichier de "
        u"paramètres.";
    // The identity's write refused.
    {
        plateforme::TPanneArmee refus(0, plateforme::FormePanne::Echec);
        tests::AttendreErreur([&] { Initialiser(GAI_ServeurDonnees, false); }, message);
    }
    EXPECT_FALSE(std::filesystem::exists(Fichier(GAI_ServeurDonnees)));

    // The identity written, the service client's first write refused.
    plateforme::CompterOperationsFichier();
    Initialiser(GAI_ServeurDonnees, false);
    const std::uint64_t operationsIdentite = plateforme::OperationsFichierComptees();
    plateforme::DesarmerPanne();
    {
        plateforme::TPanneArmee refus(operationsIdentite, plateforme::FormePanne::Echec);
        tests::AttendreErreur([&] { Initialiser(GAI_ServeurHttp, true); }, message);
    }
    EXPECT_EQ(Sections(Fichier(GAI_ServeurHttp)), (Enfants{"PARAMETRESADMINISTRATIONADISTANCE"}));
}

}  // namespace
}  // namespace vx
