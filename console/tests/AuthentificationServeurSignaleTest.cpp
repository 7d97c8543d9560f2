// The administrator's login on a signalled server: against the test
// server over its pipe and over TCP (the token, the dialog and its
// attempts, the server's refusals, the channel keyed by the login, the
// first super-administrator, the silent re-authentication), and against a
// scripted authentication service for the answers no real server gives.

#include <gtest/gtest.h>

#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "application/administration/ServiceAdministrationApplicatifServeur.vxd.h"
#include "console/serveurs/GestionASMessagesServeur.h"
#include "console/serveurs/GestionServeurAdministreSignale.h"
#include "console/tests/ReponsesDialoguesEssai.h"
#include "console/tests/ServeurSignaleEssai.h"
#include "console/users/FicheCreationNouvelUtilisateur.h"
#include "console/users/FicheVerificationMDP.h"
#include "foundation/core/Exception.h"
#include "foundation/text/Utf.h"
#include "testing/DossierTemporaire.h"
#include "testing/serveur_essai/clients/ComptesSansSuperAdministrateurEssai.h"
#include "testing/serveur_essai/clients/ControleServeurEssai.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionMotDePasse.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/drawing/images/InscriptionCacheImages.h"
#include "ui/window/fiches/OrdreFenetres.h"
#include "users/securite/ServiceAS_GestionUtilisateurs.vxd.h"
#include "users/sessions/Type_Login.h"
#include "users/sessions/Type_SecretAuthentification.h"
#include "users/tests/ServiceASAuthentificationScripte.h"

namespace vx::tests {
namespace {

constexpr char16_t kEssai[] = u"essai";
constexpr char16_t kMotDePasseEssai[] = u"Essai-mot-de-passe";
constexpr char16_t kLecteur[] = u"lecteur";
constexpr char16_t kMotDePasseLecteur[] = u"Lecteur-mot-de-passe";

const std::string kIncorrect = "Identifiant ou mot de passe incorrect";
const std::string kNonAuthentique =
    "Ce serveur n'est pas authentique, veuillez contacter votre administrateur.";

// The console lock of the tests, noting also the locks forced.
class TVerrouillageLoginNote : public TVerrouillageASNote {
public:
    void ChangerVerrouillage(bool AVerrou) override {
        Forcages.push_back(AVerrou);
        TVerrouillageASNote::ChangerVerrouillage(AVerrou);
    }
    std::vector<bool> Forcages;
};

// A signalled server whose authentication is the scripted one; its other
// services are those of the server it reaches, if any.
class TServeurScripte : public TServeurSignaleEssai {
public:
    using TServeurSignaleEssai::TServeurSignaleEssai;

    bool TryGetServiceDeGuid(const TGUID& AGuid, RefPtr<IInterface>& AService) override {
        if (AGuid != IServiceASAuthentification::IID)
            return TServeurSignaleEssai::TryGetServiceDeGuid(AGuid, AService);
        AService = RefPtr<IInterface>(Authentification.get());
        return AService != nullptr;
    }

    RefPtr<IServiceASAuthentification> Authentification;
};

class AuthentificationServeurSignale : public TestServeurSignale {
protected:
    AuthentificationServeurSignale() {
        // The console reaches the server as a real one does: without the
        // tests' key, its channel keyed only by the login.
        AvecCle = false;
        Verrou = Verrous;
    }
    ~AuthentificationServeurSignale() override {
        if (Serveur)
            Serveur->AbonnesEvenementLogin().Invocateur()->Desabonner(
                static_cast<IAbonneEvenementLoginServeurAdministre*>(Abonne.get()));
    }

    void ConnecterAbonne(TransportSignale ATransport,
                         const std::vector<std::string>& AOptions = {}) {
        Connecter(ATransport, AOptions);
        if (HasFatalFailure()) return;
        Serveur->AbonnesEvenementLogin().Invocateur()->Abonner(
            static_cast<IAbonneEvenementLoginServeurAdministre*>(Abonne.get()), false);
    }

    // The server's application answers a call of a service the login grants.
    bool ServiceAccordeRepond() {
        RefPtr<IServiceAdministrationApplicatifServeur> administration;
        if (!Serveur->TryGetService(administration)) return false;
        administration->SetConfigRapportErreur(true);
        return administration->GetConfigRapportErreur();
    }

    std::vector<std::string> SansSuperAdministrateur() {
        return {"--comptes",
                Dossier.Ecrire("comptes.xml", essai::kComptesSansSuperAdministrateur).string()};
    }

    bool Deverrouille() const {
        return std::find(Verrous->Demandes.begin(), Verrous->Demandes.end(), false) !=
               Verrous->Demandes.end();
    }

    RefPtr<TVerrouillageLoginNote> Verrous = Creer<TVerrouillageLoginNote>();
    RefPtr<TAbonneServeurNote> Abonne = Creer<TAbonneServeurNote>();
    TReponsesDialogues Reponses;
    TInscriptionCacheImages Images;
    TDossierTemporaire Dossier;
};

TEST_F(AuthentificationServeurSignale, SurLeTubeLeJetonSuffitSansDialogue) {
    ConnecterAbonne(TransportSignale::Tube);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(ServiceAccordeRepond()) << "granted before any login";

    EXPECT_TRUE(Serveur->VerifierAuthentification());
    EXPECT_TRUE(Reponses.LoginsProposes.empty());
    EXPECT_NE(Serveur->MemorisationJetonLogin().GetJeton(), TypeJetonLogin{});
    EXPECT_EQ(Abonne->Journal, (std::vector<std::string>{"ReussiteLogin", "MemorisationLogin"}));
    EXPECT_TRUE(Deverrouille());
    // The channel now goes under the login's key, and the server reads it.
    EXPECT_TRUE(ServiceAccordeRepond());
}

// The pipe's peer without its proxies (as between the connection and their
// fetching, or when fetching them failed): no login service found means
// nothing then, and the dialog is needed.
TEST_F(AuthentificationServeurSignale, SansSesProxiesLePairLocalNeDispensePasDuLogin) {
    ConnecterAbonne(TransportSignale::Tube);
    ASSERT_FALSE(HasFatalFailure());
    Serveur->InterlocuteurDistant()->DesactiverProxies(
        &Serveur->Interlocuteur()->GetGestionnaireInvocateursMultiples());
    EXPECT_FALSE(Serveur->PairLocalVerifie());
    Reponses.Logins = {std::nullopt};

    EXPECT_FALSE(Serveur->VerifierAuthentification());
    EXPECT_EQ(Reponses.LoginsProposes.size(), 1u);
    EXPECT_TRUE(Serveur->AuthentificationNecessaire());
    EXPECT_FALSE(Deverrouille());
    EXPECT_TRUE(Abonne->Journal.empty());
}

// The test server's application peer is its users database too: the login
// subscribers hear that the database is ready.
TEST_F(AuthentificationServeurSignale, LeServeurQuiEstAussiLaBaseAnnonceLaBasePrete) {
    DemarrerServeurEssai();
    ASSERT_FALSE(HasFatalFailure());
    CreerServeur(TransportSignale::Tube);
    Serveur->AbonnesEvenementLogin().Invocateur()->Abonner(
        static_cast<IAbonneEvenementLoginServeurAdministre*>(Abonne.get()), false);
    AttendreQue([&] { return ConnexionActive(); });
    ASSERT_TRUE(ConnexionActive());
    ASSERT_TRUE(Serveur->InterlocuteurDistant()->GetFonctions() & kFonctionApplicationServeur);
    ASSERT_TRUE(Serveur->InterlocuteurDistant()->GetFonctions() & kFonctionBaseUtilisateurs);
    EXPECT_EQ(Abonne->Journal, std::vector<std::string>{"BaseUtilisateursPret"});
}

// A lock logs the server out as well as the console: a new login keys
// both ends again, and what the server pushes is read again.
TEST_F(AuthentificationServeurSignale, ApresUnVerrouillageLeLoginEtLesMessagesReprennent) {
    TDossierTemporaire controle;
    const std::string chemin = (controle / "controle").string();
    ConnecterAbonne(TransportSignale::Tcp, {"--controle", chemin});
    ASSERT_FALSE(HasFatalFailure());
    TGestionASMessages* file = Serveur->GetExtension<TGestionASMessages>();
    ASSERT_NE(file, nullptr);
    Reponses.Logins = {Identifiants{kEssai, kMotDePasseEssai}};
    ASSERT_TRUE(Serveur->VerifierAuthentification());
    ASSERT_TRUE(ServiceAccordeRepond());

    Serveur->SetAuthentificationNecessaire(true);
    Reponses.Logins = {Identifiants{kEssai, kMotDePasseEssai}};
    EXPECT_TRUE(Serveur->VerifierAuthentification());
    EXPECT_EQ(Reponses.LoginsProposes.size(), 2u);
    EXPECT_TRUE(ServiceAccordeRepond());
    ASSERT_TRUE(essai::TControleServeurEssai(chemin).PousserMessage(u"Reprise", u"lu", false));
    AttendreQue([&] { return !file->Messages().empty(); });
    ASSERT_EQ(file->Messages().size(), 1u);
    EXPECT_EQ(file->Messages()[0].Titre, u"Reprise");
    EXPECT_EQ(Reponses.Imprevus, 0);
}

// A login subscriber that raises as the server locks: the server is
// logged out and the channel keyed by default all the same, so that the
// old login grants nothing and a new one goes through.
TEST_F(AuthentificationServeurSignale, UnAbonneQuiLeveNEpargnePasLeCanal) {
    ConnecterAbonne(TransportSignale::Tcp);
    ASSERT_FALSE(HasFatalFailure());
    Reponses.Logins = {Identifiants{kEssai, kMotDePasseEssai}};
    ASSERT_TRUE(Serveur->VerifierAuthentification());
    ASSERT_TRUE(ServiceAccordeRepond());

    Abonne->PendantDeLogin = [] { throw Exception(u"abonné en échec"); };
    EXPECT_THROW(Serveur->SetAuthentificationNecessaire(true), Exception);
    Abonne->PendantDeLogin = nullptr;
    EXPECT_TRUE(Serveur->AuthentificationNecessaire());
    bool accorde = false;
    try {
        accorde = ServiceAccordeRepond();
    } catch (const Exception&) {
    }
    EXPECT_FALSE(accorde);

    Reponses.Logins = {Identifiants{kEssai, kMotDePasseEssai}};
    EXPECT_TRUE(Serveur->VerifierAuthentification());
    EXPECT_TRUE(ServiceAccordeRepond());
}

// A token answer that does not read, from the checked pipe: the dialog,
// without a word, and nothing changes.
TEST_F(AuthentificationServeurSignale, UnJetonIllisibleMeneAuDialogue) {
    DemarrerServeurEssai();
    ASSERT_FALSE(HasFatalFailure());
    essai::ServeurAuthentificationDistant scripte;
    RefPtr<TServeurScripte> serveur = Creer<TServeurScripte>(
        PointDAttache(TransportSignale::Tube),
        RefPtr<IVerrouillageAdministrationAuthentification>(Verrous.get()),
        RefPtr<IGestionTraitementDiffere>(Traitements), InformationConsoleEssai(),
        RefPtr<IClientSvcMajSecondaire>(ClientMaj.get()), Attente, Octets{}, Horloge);
    serveur->Authentification = scripte.Authentification();
    Serveur = serveur;
    AttendreQue([&] { return ConnexionActive(); });
    ASSERT_TRUE(Serveur->PairLocalVerifie());

    const struct {
        const char* Cas;
        Octets Reponse;
    } cas[] = {
        {"garbled", Octets{0x13, 0x37, 0x00, 0x42, 0x99, 0x01, 0x02}},
        {"4 bytes", CreerChiffreurAESAuthentificationFixe()->Chiffrer(Octets{0x01, 0x02, 0, 0})},
    };
    std::size_t dialogues = 0;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        scripte.Service->ReponseJeton = c.Reponse;
        Serveur->MemoriserLogin(u"ancien", u"ancien-mot-de-passe");
        Reponses.Logins = {std::nullopt};

        EXPECT_FALSE(Serveur->VerifierAuthentification());
        EXPECT_EQ(Reponses.LoginsProposes.size(), ++dialogues);
        EXPECT_TRUE(Messages->Textes.empty());
        EXPECT_EQ(Serveur->MemorisationJetonLogin().GetJeton(), TypeJetonLogin{});
        String login, motDePasse;
        EXPECT_TRUE(Serveur->ExtraireLoginMemorise(login, motDePasse));
        EXPECT_EQ(login, u"ancien");
    }
    EXPECT_EQ(scripte.Service->DemandesJeton, 2);
    EXPECT_FALSE(Deverrouille());
    serveur->Authentification = nullptr;
}

TEST_F(AuthentificationServeurSignale, SurTcpLeDialogueEtLeLoginClefLeCanal) {
    ConnecterAbonne(TransportSignale::Tcp);
    ASSERT_FALSE(HasFatalFailure());
    Reponses.Logins = {Identifiants{kEssai, kMotDePasseEssai}};

    EXPECT_TRUE(Serveur->VerifierAuthentification());
    EXPECT_EQ(Reponses.LoginsProposes, (std::vector<String>{u""}));
    EXPECT_TRUE(Messages->Textes.empty());
    EXPECT_EQ(Serveur->LoginSaisi().EnClair(), kEssai);
    EXPECT_NE(Serveur->MemorisationJetonLogin().GetJeton(), TypeJetonLogin{});
    EXPECT_EQ(Abonne->Journal, (std::vector<std::string>{"ReussiteLogin", "MemorisationLogin"}));
    EXPECT_TRUE(Deverrouille());
    EXPECT_TRUE(ServiceAccordeRepond());
    String login, motDePasse;
    EXPECT_TRUE(Serveur->ExtraireLoginMemorise(login, motDePasse));
    EXPECT_EQ(login, kEssai);
    EXPECT_EQ(motDePasse, kMotDePasseEssai);
}

// Three wrong proofs end the login; the server then refuses to start one
// for a while, which uses up no attempt.
TEST_F(AuthentificationServeurSignale, TroisEchecsPuisLeServeurRefuseUnTemps) {
    ConnecterAbonne(TransportSignale::Tcp);
    ASSERT_FALSE(HasFatalFailure());
    for (int i = 0; i < 4; ++i) Reponses.Logins.push_back(Identifiants{kEssai, u"faux"});

    EXPECT_FALSE(Serveur->VerifierAuthentification());
    EXPECT_EQ(Messages->Textes, (std::vector<std::string>(3, kIncorrect)));
    EXPECT_EQ(Messages->Types, (std::vector<TypeMessageSimple>(3, tmsInformation)));
    EXPECT_EQ(Reponses.LoginsProposes, (std::vector<String>{u"", kEssai, kEssai}));
    EXPECT_EQ(Reponses.Logins.size(), 1u) << "a fourth attempt was offered";
    EXPECT_FALSE(Deverrouille());
    EXPECT_TRUE(Serveur->AuthentificationNecessaire());
    EXPECT_FALSE(Serveur->EstLoginMemorise());
    EXPECT_TRUE(Abonne->Journal.empty());

    Messages->Textes.clear();
    Reponses.Logins = {Identifiants{kEssai, kMotDePasseEssai},
                       Identifiants{kEssai, kMotDePasseEssai}, std::nullopt};
    EXPECT_FALSE(Serveur->VerifierAuthentification());
    const std::string refus =
        "Vous n'êtes temporairement plus autorisé à vous authentifier, veuillez réessayer "
        "plus tard.";
    EXPECT_EQ(Messages->Textes, (std::vector<std::string>{refus, refus}));
    EXPECT_TRUE(Reponses.Logins.empty()) << "the refusals used up attempts";
    EXPECT_EQ(Reponses.Imprevus, 0);
    EXPECT_FALSE(Deverrouille());
}

TEST_F(AuthentificationServeurSignale, UnRefusDeDroitsNUsePasDeTentative) {
    ConnecterAbonne(TransportSignale::Tcp);
    ASSERT_FALSE(HasFatalFailure());
    for (int i = 0; i < 4; ++i)
        Reponses.Logins.push_back(Identifiants{kLecteur, kMotDePasseLecteur});
    Reponses.Logins.push_back(std::nullopt);

    EXPECT_FALSE(Serveur->VerifierAuthentification());
    EXPECT_EQ(Reponses.LoginsProposes.size(), 5u);
    EXPECT_EQ(Reponses.Imprevus, 0);
    EXPECT_EQ(Messages->Textes, (std::vector<std::string>(4, "Vos droits sont insuffisants.")));
    EXPECT_FALSE(Deverrouille());
    EXPECT_EQ(Serveur->MemorisationJetonLogin().GetJeton(), TypeJetonLogin{});
}

TEST_F(AuthentificationServeurSignale, DejaAuthentifieReussitEtDeverrouille) {
    ConnecterAbonne(TransportSignale::Tcp);
    ASSERT_FALSE(HasFatalFailure());
    Serveur->SetAuthentificationNecessaire(false);

    EXPECT_TRUE(Serveur->VerifierAuthentification());
    EXPECT_TRUE(Reponses.LoginsProposes.empty());
    EXPECT_EQ(Abonne->Journal, (std::vector<std::string>{"MemorisationLogin"}));
    EXPECT_EQ(Verrous->Demandes, (std::vector<bool>{false}));
}

// A server whose users database has no super-administrator offers one to
// the local console that got a token; the console then logs in as him.
TEST_F(AuthentificationServeurSignale, ApresUnJetonLaCreationDuSuperAdministrateur) {
    ConnecterAbonne(TransportSignale::Tube, SansSuperAdministrateur());
    ASSERT_FALSE(HasFatalFailure());
    // The first login is taken: refused, the dialog comes back with the
    // entries kept.
    Reponses.Creations = {NouvelAdministrateur{u"Martin", u"Anne", u"lecteur", u"Soleil-2024-x"},
                          NouvelAdministrateur{u"Martin", u"Anne", u"amartin", u"Soleil-2024-x"}};

    EXPECT_TRUE(Serveur->VerifierAuthentification());
    EXPECT_TRUE(Reponses.LoginsProposes.empty());
    const String titre = u"Création d'un superadministrateur";
    EXPECT_EQ(Reponses.TitresCreation, (std::vector<String>{titre, titre}));
    const String explication =
        ChargerChaineRessource(GestionServeurAdministreSignale_RS_ExplicationSuperAdministrateur);
    EXPECT_EQ(Reponses.ExplicationsCreation, (std::vector<String>{explication, explication}));
    EXPECT_EQ(Reponses.NomsProposes, (std::vector<String>{u"", u"Martin"}));
    EXPECT_EQ(Messages->Textes,
              (std::vector<std::string>{"L'identifiant « lecteur » est déjà utilisé."}));
    EXPECT_EQ(Messages->Types, (std::vector<TypeMessageSimple>{tmsErreur}));
    EXPECT_EQ(Reponses.RestesOuverts, 0);
    EXPECT_EQ(Serveur->LoginSaisi().EnClair(), u"amartin");
    // The token's login, then the new user's.
    EXPECT_EQ(Abonne->Journal,
              (std::vector<std::string>{"ReussiteLogin", "ReussiteLogin", "MemorisationLogin"}));
    EXPECT_TRUE(Deverrouille());
    EXPECT_TRUE(Verrous->Forcages.empty());
    EXPECT_TRUE(ServiceAccordeRepond());

    // The server knows him by his password.
    std::uint32_t ident = 0;
    Serveur->MemoriserLogin(u"amartin", u"Soleil-2024-x");
    Serveur->ReAuthentifier(ident, false);
    EXPECT_TRUE(Verrous->Forcages.empty());
    EXPECT_NE(ident, 0u);
}

TEST_F(AuthentificationServeurSignale, LaCreationAnnuleeEchoueEtForceLeVerrou) {
    ConnecterAbonne(TransportSignale::Tube, SansSuperAdministrateur());
    ASSERT_FALSE(HasFatalFailure());
    Reponses.Creations = {std::nullopt};

    EXPECT_FALSE(Serveur->VerifierAuthentification());
    EXPECT_EQ(Reponses.TitresCreation.size(), 1u);
    EXPECT_EQ(Verrous->Forcages, (std::vector<bool>{true}));
    EXPECT_FALSE(Deverrouille());
}

TEST_F(AuthentificationServeurSignale, ReAuthentifierAvecLeLoginMemorise) {
    ConnecterAbonne(TransportSignale::Tcp);
    ASSERT_FALSE(HasFatalFailure());
    Reponses.Logins = {Identifiants{kEssai, kMotDePasseEssai}};
    ASSERT_TRUE(Serveur->VerifierAuthentification());
    const TypeJetonLogin premier = Serveur->MemorisationJetonLogin().GetJeton();
    Abonne->Journal.clear();

    std::uint32_t ident = 0;
    Serveur->ReAuthentifier(ident, true);
    EXPECT_EQ(ident, 513u);
    EXPECT_NE(Serveur->MemorisationJetonLogin().GetJeton(), premier);
    EXPECT_NE(Serveur->MemorisationJetonLogin().GetJeton(), TypeJetonLogin{});
    EXPECT_EQ(Abonne->Journal, (std::vector<std::string>{"ReussiteLogin"}));
    EXPECT_TRUE(Verrous->Forcages.empty());
    EXPECT_TRUE(ServiceAccordeRepond());

    // The memorised login was taken: nothing is left to log in with.
    Serveur->ReAuthentifier(ident, true);
    EXPECT_EQ(Verrous->Forcages, (std::vector<bool>{true}));
    EXPECT_EQ(Reponses.LoginsProposes.size(), 1u) << "a dialog came up";
}

TEST_F(AuthentificationServeurSignale, ReAuthentifierRefuseeForceLeVerrou) {
    ConnecterAbonne(TransportSignale::Tcp);
    ASSERT_FALSE(HasFatalFailure());
    Serveur->MemoriserLogin(kEssai, u"faux");
    std::uint32_t ident = 0;
    Serveur->ReAuthentifier(ident, true);
    EXPECT_EQ(Verrous->Forcages, (std::vector<bool>{true}));
    EXPECT_TRUE(Abonne->Journal.empty());
    EXPECT_EQ(Serveur->MemorisationJetonLogin().GetJeton(), TypeJetonLogin{});
}

// ---------------------------------------------------------------------------
// Answers a real server would not give, from a scripted authentication
// service served by a peer of this process.

class AuthentificationServeurScripte : public TestDialogues {
protected:
    AuthentificationServeurScripte() {
        Serveur = Creer<TServeurScripte>(
            nullptr, RefPtr<IVerrouillageAdministrationAuthentification>(Verrous.get()),
            RefPtr<IGestionTraitementDiffere>(Traitements), InformationConsoleEssai(),
            RefPtr<IClientSvcMajSecondaire>(), Attente, Octets{}, Horloge);
        Serveur->Authentification = Distant.Authentification();
        Distant.Service->Alea = TypeMotDePasseChiffre::Create(u"sel").EnHexa();
    }

    // The answer the console can read, as the service's cipher for this
    // login and password makes it.
    Octets Chiffrer(const Octets& AClair) {
        const PChiffreur chiffreur = CreerChiffreurAESLoginMotDePasse(
            TypeLoginChiffre::Create(kEssai),
            OptionsComparaisonDepuisEchange(TypeOptionsComparaisonEchange{0}),
            HacherMotDePasseChiffre(TypeMotDePasseChiffre::Create(kMotDePasseEssai),
                                    TypeMotDePasseChiffre::CreateHexa(Distant.Service->Alea),
                                    false));
        return chiffreur->Chiffrer(AClair);
    }

    std::int64_t Horloge = 0;
    RefPtr<IAttente> Attente =
        Creer<TAttenteBouclePrincipale>(RefPtr<IBouclePrincipale>(Boucle.get()));
    RefPtr<TGestionTraitementDiffere> Traitements = Creer<TGestionTraitementDiffere>();
    RefPtr<TVerrouillageLoginNote> Verrous = Creer<TVerrouillageLoginNote>();
    essai::ServeurAuthentificationDistant Distant;
    RefPtr<TServeurScripte> Serveur;
    TReponsesDialogues Reponses;
};

// Bytes that do not decipher, an answer too short to hold the record, one
// without a secret: the server is not authentic, nothing changes.
TEST_F(AuthentificationServeurScripte, UneReponseIllisibleLaisseToutEnPlace) {
    const struct {
        const char* Cas;
        Octets Reponse;
    } cas[] = {
        {"garbled", Octets{0x13, 0x37, 0x00, 0x42, 0x99, 0x01, 0x02}},
        {"4 bytes", Chiffrer(Octets{0x01, 0x02, 0x00, 0x00})},
        {"no secret", Chiffrer(Octets{0x01, 0x02, 0x00, 0x00, 0x00})},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        Distant.Service->Reponse = c.Reponse;
        Serveur->MemoriserLogin(u"ancien", u"ancien-mot-de-passe");
        Messages->Textes.clear();
        Reponses.Logins = {Identifiants{kEssai, kMotDePasseEssai}, std::nullopt};

        EXPECT_FALSE(Serveur->VerifierAuthentification());
        EXPECT_EQ(Messages->Textes, (std::vector<std::string>{kNonAuthentique}));
        EXPECT_TRUE(Reponses.Logins.empty());
        EXPECT_TRUE(Verrous->Demandes.empty()) << "the lock was asked to change";
        EXPECT_TRUE(Serveur->AuthentificationNecessaire());
        EXPECT_EQ(Serveur->MemorisationJetonLogin().GetJeton(), TypeJetonLogin{});
        String login, motDePasse;
        EXPECT_TRUE(Serveur->ExtraireLoginMemorise(login, motDePasse));
        EXPECT_EQ(login, u"ancien");
        EXPECT_EQ(motDePasse, u"ancien-mot-de-passe");
    }
}

// A server not reached through the checked pipe is not even asked for a
// token, however ready it is to give one.
TEST_F(AuthentificationServeurScripte, HorsDuTubeAucunJetonNestDemande) {
    ASSERT_FALSE(Serveur->PairLocalVerifie());
    Octets reponse(kTailleMinReponseAuthentification, 0);
    reponse.push_back(0x55);
    Distant.Service->ReponseJeton = CreerChiffreurAESAuthentificationFixe()->Chiffrer(reponse);
    Reponses.Logins = {std::nullopt};

    EXPECT_FALSE(Serveur->VerifierAuthentification());
    EXPECT_EQ(Distant.Service->DemandesJeton, 0);
    EXPECT_EQ(Reponses.LoginsProposes.size(), 1u);
    EXPECT_TRUE(Verrous->Demandes.empty());
}

}  // namespace
}  // namespace vx::tests
