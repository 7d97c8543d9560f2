// The test server's services as a whole, from another process through the
// remote-invocation layer: its information, the notifications it pushes,
// and what its control socket makes it do (push a message, close every
// link, refuse the next call).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "application/administration/ServiceASAdministrationDistance.vxd.h"
#include "application/administration/ServiceASInfoServeur.vxd.h"
#include "application/administration/ServiceAdministrationApplicatifServeur.vxd.h"
#include "database/session/I_MessagesServeur.vxd.h"
#include "invocation/recherche/FournisseurInterlocuteur.h"
#include "invocation/tests/ConnexionServeurEssai.h"
#include "testing/DossierTemporaire.h"
#include "testing/VerificationExceptions.h"
#include "testing/serveur_essai/clients/ControleServeurEssai.h"
#include "users/tests/AvecBouclePropre.h"

namespace vx::essai {
namespace {

// What the server pushed to the client, as lines.
class TRecepteurNotifications : public Implements<TObjetInterfacable, INotificationMessagesServeur,
                                                  INotifieurCSAdministrationApplicatifServeur> {
public:
    std::vector<std::string> Messages, Libelles;
    void SurAjoutMessage(const String& AMessage, const String& ATitre, bool AFormatHTML) override {
        Messages.push_back(Utf16VersUtf8(ATitre) + " | " + Utf16VersUtf8(AMessage) +
                           (AFormatHTML ? " | html" : ""));
    }
    void SurChangementsLibelles(const String& ANom, const String& ADescriptif) override {
        Libelles.push_back(Utf16VersUtf8(ANom) + " | " + Utf16VersUtf8(ADescriptif));
    }
};

class ServicesServeurEssai : public ::testing::Test,
                             protected AvecBouclePropre,
                             protected TConnexionServeurEssai {
protected:
    // The server with its control socket in the test's own folder; by TCP,
    // the server's folder too (a second start finds the first's settings),
    // by its pipe, the one the client looks in.
    void Demarrer(const std::vector<std::string>& AOptions = {},
                  TransportEssai ATransport = TransportEssai::Tcp) {
        std::vector<std::string> options = {"--controle", CheminControle()};
        if (ATransport == TransportEssai::Tcp)
            options.insert(options.end(), {"--dossier", Dossier.Chemin().string()});
        options.insert(options.end(), AOptions.begin(), AOptions.end());
        Connecter(Attente, ATransport, options);
        if (HasFatalFailure()) return;
        Info = Service<IServiceASInfoServeur>();
        ASSERT_TRUE(Info) << "the server's information was not handed out";
    }
    void TearDown() override {
        Info = nullptr;
        Deconnecter();
    }
    std::string CheminControle() const { return (Dossier / "controle").string(); }
    TControleServeurEssai Controle() const { return TControleServeurEssai(CheminControle()); }

    // Subscribed to both notifications the server pushes.
    RefPtr<TRecepteurNotifications> Abonner() {
        RefPtr<TRecepteurNotifications> r = Creer<TRecepteurNotifications>();
        Distant->GetGestionnaireInvocateursMultiples()
            .GetInvocateurMultiple<INotificationMessagesServeur>()
            .Abonner(static_cast<INotificationMessagesServeur*>(r.get()));
        Distant->GetGestionnaireInvocateursMultiples()
            .GetInvocateurMultiple<INotifieurCSAdministrationApplicatifServeur>()
            .Abonner(static_cast<INotifieurCSAdministrationApplicatifServeur*>(r.get()));
        return r;
    }

    tests::TDossierTemporaire Dossier;
    RefPtr<IServiceASInfoServeur> Info;
};

TEST_F(ServicesServeurEssai, LInformationDonneLesLibellesActuelsLaVersionEtUnGuidQuiDure) {
    Demarrer(
        {"--nom", "Serveur nord", "--description", "Publication d'été", "--version", "2025.3.1.7"});
    if (HasFatalFailure()) return;
    // The settings file is made only when something is to be kept there.
    const auto fichier = Dossier / "serveur.xcfg";
    EXPECT_FALSE(std::filesystem::exists(fichier));
    TypeInfosServeur infos = Info->GetInformations();
    EXPECT_TRUE(std::filesystem::exists(fichier));
    EXPECT_EQ(infos.Nom, u"Serveur nord");
    EXPECT_EQ(infos.Descriptif, u"Publication d'été");
    EXPECT_EQ(infos.Version, (std::vector<std::uint32_t>{2025, 3, 1, 7}));
    TGUID guid;
    ASSERT_TRUE(TryTexteEnGuid(infos.GUID, guid)) << Utf16VersUtf8(infos.GUID);
    EXPECT_FALSE(guid.EstNul());
    const String premier = infos.GUID;

    // The labels as the administration holds them now.
    Service<IServiceAdministrationApplicatifServeur>()->AffecterLibelles(u"Sud", u"Hiver");
    infos = Info->GetInformations();
    EXPECT_EQ(infos.Nom, u"Sud");
    EXPECT_EQ(infos.Descriptif, u"Hiver");

    // Restarted in the same folder: the same server.
    Info = nullptr;
    Deconnecter();
    Demarrer();
    if (HasFatalFailure()) return;
    EXPECT_EQ(Info->GetInformations().GUID, premier);

    // A GUID given replaces it.
    Info = nullptr;
    Deconnecter();
    Demarrer({"--guid", "{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}"});
    if (HasFatalFailure()) return;
    EXPECT_EQ(Info->GetInformations().GUID, u"{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}");
}

TEST_F(ServicesServeurEssai, LesMessagesEtLesLibellesArriventAuxAbonnes) {
    Demarrer();
    if (HasFatalFailure()) return;
    const RefPtr<TRecepteurNotifications> r = Abonner();
    // Texts that the control line must carry whole.
    ASSERT_TRUE(
        Controle().PousserMessage(u"Arrêt à 18 h", u"Le serveur\ts'arrête\nbientôt \\o/", false));
    ASSERT_TRUE(Controle().PousserMessage(u"Info", u"<b>gras</b>", true));
    AttendreQue([&] { return r->Messages.size() >= 2; });
    EXPECT_EQ(r->Messages,
              (std::vector<std::string>{"Arrêt à 18 h | Le serveur\ts'arrête\nbientôt \\o/",
                                        "Info | <b>gras</b> | html"}));

    Service<IServiceAdministrationApplicatifServeur>()->AffecterLibelles(u"Nom", u"Descriptif");
    AttendreQue([&] { return !r->Libelles.empty(); });
    EXPECT_EQ(r->Libelles, std::vector<std::string>{"Nom | Descriptif"});
}

TEST_F(ServicesServeurEssai, LesConsolesTrouventLApplicationEtSaBaseUtilisateurs) {
    Demarrer();
    if (HasFatalFailure()) return;
    const RefPtr<TFournisseurInterlocuteur> fournisseur =
        Creer<TFournisseurInterlocuteur>(RefPtr<IInterlocuteur>(Peer.get()));
    for (const std::int32_t fonctions : {256, 8}) {
        SCOPED_TRACE(fonctions);
        EXPECT_EQ(fournisseur->TrouverInterlocuteur(fonctions), Distant);
    }
    EXPECT_EQ(fournisseur->TrouverInterlocuteur(2), nullptr);
}

TEST_F(ServicesServeurEssai, UneCommandeInconnueEstRefusee) {
    // Refused before anything is sent, with or without clients.
    static constexpr char kGuidEssai[] = "{8A1C2E3F-4B5D-4E6F-9A7B-8C9D0E1F2A3B}";
    Demarrer();
    if (HasFatalFailure()) return;
    const TControleServeurEssai controle = Controle();
    for (const std::vector<std::string>& champs : std::vector<std::vector<std::string>>{
             {"INCONNUE"},
             {kCommandeMessage, "titre", "2", "texte"},
             {kCommandeEchec},
             {kCommandeProgression, kProgressionValeur, kGuidEssai, "douze"},
             {kCommandeProgression, kProgressionAfficher, "pas un GUID"},
             {kCommandeProgression, kProgressionInstancier, kGuidEssai},
             {kCommandeProgression, "OUVRIR", kGuidEssai}}) {
        SCOPED_TRACE(champs.front());
        const std::optional<std::string> reponse = controle.Envoyer(champs);
        ASSERT_TRUE(reponse);
        EXPECT_EQ(reponse->rfind(kReponseControleErreur, 0), 0u) << *reponse;
    }
    // Nothing was armed by the refused ones.
    EXPECT_NO_THROW(Info->GetInformations());
}

TEST_F(ServicesServeurEssai, LeProchainAppelEchoueUneFoisAvecLeMessageDonne) {
    Demarrer();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Controle().FaireEchouerProchainAppel(u"Panne simulée du serveur"));
    // Whichever service the call is for.
    const RefPtr<IServiceASAdministrationDistance> distance =
        Service<IServiceASAdministrationDistance>();
    ASSERT_TRUE(distance);
    tests::AttendreErreur([&] { distance->InitialiserParametres(); }, u"Panne simulée du serveur");
    EXPECT_NO_THROW(distance->InitialiserParametres());
    EXPECT_NO_THROW(Info->GetInformations());

    ASSERT_TRUE(Controle().FaireEchouerProchainAppel(u"Encore"));
    tests::AttendreErreur([&] { Info->GetInformations(); }, u"Encore");
}

class CoupureLiensServeurEssai : public ServicesServeurEssai,
                                 public ::testing::WithParamInterface<TransportEssai> {};

TEST_P(CoupureLiensServeurEssai, LesLiensCoupesLeServeurResteEtLeClientSeReconnecte) {
    Demarrer({}, GetParam());
    if (HasFatalFailure()) return;
    const RefPtr<IInterlocuteur> avant = Distant;
    // Armed across the reconnection, which calls only the peer's own
    // services: the first call of a service after it gets the refusal.
    ASSERT_TRUE(Controle().FaireEchouerProchainAppel(u"Après reconnexion"));
    ASSERT_TRUE(Controle().CouperLiens());
    AttendreQue([&] { return !avant->EstConnecte(); });
    ASSERT_FALSE(avant->EstConnecte()) << "the server's channel stayed open";
    Info = nullptr;

    // The server still listens: the client connects again.
    Reconnecter();
    if (HasFatalFailure()) return;
    Info = Service<IServiceASInfoServeur>();
    ASSERT_TRUE(Info);
    tests::AttendreErreur([&] { Info->GetInformations(); }, u"Après reconnexion");
    EXPECT_NO_THROW(Info->GetInformations());
    // And a second cut finds the new link.
    const RefPtr<IInterlocuteur> apres = Distant;
    ASSERT_TRUE(Controle().CouperLiens());
    AttendreQue([&] { return !apres->EstConnecte(); });
    EXPECT_FALSE(apres->EstConnecte());
}

INSTANTIATE_TEST_SUITE_P(Transports, CoupureLiensServeurEssai,
                         ::testing::Values(TransportEssai::Tube, TransportEssai::Tcp),
                         [](const ::testing::TestParamInfo<TransportEssai>& AInfo) {
                             return AInfo.param == TransportEssai::Tube ? "Tube" : "Tcp";
                         });

}  // namespace
}  // namespace vx::essai
