// The console's login manager against the test server's controller-side
// login over TCP loopback, with the accounts of ComptesEssai.xml: the
// lock-out, the refusals, the answer's decoding, the channel's key, the
// tokens of a first login and of a re-login, the download of the users
// base, the client session, and the server's disconnection callback. Each
// runs over the communication service and over the order layer (a real
// controller client), whose channels are keyed each their own way.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <thread>
#include <utility>

#include "application/identite/InformationApplication.h"
#include "database/fichier/LectureEcritureCommandesModifications.h"
#include "foundation/text/Utf.h"
#include "invocation/recherche/FournisseurInterlocuteur.h"
#include "platform/memoire/Effacement.h"
#include "testing/DossierTemporaire.h"
#include "testing/serveur_essai/OptionsServeurEssai.h"
#include "testing/serveur_essai/clients/ConnexionOrdresEssai.h"
#include "testing/serveur_essai/clients/ControleServeurEssai.h"
#include "testing/serveur_essai/clients/CopieBaseUtilisateursEssai.h"
#include "testing/serveur_essai/clients/DetenteurBaseUtilisateursEssai.h"
#include "testing/serveur_essai/serveurhttp/CommandesServeurHttpEssai.h"
#include "testing/serveur_essai/utilisateurs/FichierBaseUtilisateursEssai.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"
#include "transport/chiffrement/Type_LoginChiffre.h"
#include "users/fichier/FluxBaseUtilisateurs.h"
#include "users/login/GestionnaireLoginClientVelmont.h"
#include "users/sessions/ServicesLoginControleur.vxd.h"
#include "users/sessions/Type_SecretAuthentification.h"
#include "users/tests/OutilsSessionsUtilisateurs.h"

namespace vx::essai {
namespace {

// The functions of the test server's peer.
constexpr std::int32_t kFonctionsServeurEssai = 256 | 8;

// The client module's disconnection entry.
class TModuleEssai : public Implements<TObjetInterfacable, IGestionDeconnexionApplicatif> {
public:
    std::vector<std::string> Appels;
    void Deconnecter(TypeModeDeconnexionApplicatif AMode, std::int64_t ADelaiMs,
                     bool AForce) override {
        Appels.push_back(std::to_string(static_cast<int>(AMode)) + " " + std::to_string(ADelaiMs) +
                         (AForce ? " force" : ""));
    }
};

// The token memory, which may fail once the server opened the session.
class TMemorisationJetonEssai : public TMemorisationJetonLogin {
public:
    bool EchouerMemorisation = false;
    void Memoriser(const TypeJetonLogin& AJeton) override {
        if (std::exchange(EchouerMemorisation, false)) throw Exception(u"Mémoire indisponible");
        TMemorisationJetonLogin::Memoriser(AJeton);
    }
};

struct TReponse {
    std::uint8_t Genre;
    std::uint32_t Ident;
    bool Relogin;
    TypeResultatReponseLogin Resultat;
};

enum class VoieLogin { ServiceCommunication, Ordres };

class LoginControleurEssai : public ::testing::TestWithParam<VoieLogin>,
                             protected AvecBouclePropre {
protected:
    void SetUp() override {
        RefPtr<IInterlocuteur> peer;
        RefPtr<TVxClientServeur> client;
        std::vector<std::string> options = {"--controle", Controle};
        options.insert(options.end(), OptionsServeur.begin(), OptionsServeur.end());
        if (ParOrdres()) {
            Ordres.Connecter(Attente, options);
            if (HasFatalFailure()) return;
            peer = Ordres.Peer;
            client = Ordres.Client;
        } else {
            Communication.Connecter(Attente, TransportEssai::Tcp, options, false);
            ASSERT_TRUE(Communication.Distant);
            peer = Communication.Peer;
            client = Creer<TVxClientServeur>(TypeVersion({2024, 1, 0, 7}));
        }
        Copie = std::make_unique<TCopieBaseUtilisateursEssai>(
            Distant(), [this](std::function<bool()> ATest) { AttendreQue(std::move(ATest)); });
        // The console's users base: the copy bound to the server, read from
        // the streams the login downloads.
        Detenteur = Creer<TDetenteurBaseUtilisateursEssai>(Copie->Base(), Copie->Moteur());
        TypeCollaborateursLoginClient c;
        c.InformationApplication = Creer<TInformationApplication>(
            u"ORVANNE", PZX_OV, GAI_AdminControleur, TypeVersion({2024, 1, 0, 7}),
            TypePlateforme::win64, FRANCE, 0);
        c.ModuleClient = Module;
        c.Client = client;
        c.Sessions = Sessions.G;
        c.MemorisationJeton = Jeton;
        c.GestionBase = Detenteur.get();
        c.FournisseurInterlocuteur = Creer<TFournisseurInterlocuteur>(peer);
        c.FonctionsInterlocuteur = ParOrdres() ? kFonctionsOrdresEssai : kFonctionsServeurEssai;
        Gestionnaire = Creer<TGestionnaireLoginClientVelmont>(std::move(c), nullptr, false);
        Gestionnaire->AffecterGestionnaireEvenements(&Evenements);
        Evenements.GetInvocateurMultipleMethode<TEvenementReponseLoginClient>()->Abonner(
            TypePtrMethode<TEvenementReponseLoginClient>::De<&LoginControleurEssai::SurReponse>(
                this));
    }
    void TearDown() override {
        Gestionnaire = nullptr;
        Copie.reset();
        if (ParOrdres())
            Ordres.Deconnecter();
        else
            Communication.Deconnecter();
    }

    bool ParOrdres() const { return GetParam() == VoieLogin::Ordres; }
    const RefPtr<IInterlocuteur>& Distant() const {
        return ParOrdres() ? Ordres.Distant : Communication.Distant;
    }
    void AttendreQue(std::function<bool()> ATest) {
        RefPtr<TConditionFonction> condition(Creer<TConditionFonction>(std::move(ATest)));
        Attente->Attendre(condition.get(), 10000);
    }
    // The server's service of interface I (nil: not handed out).
    template <class I>
    RefPtr<I> Service() const {
        if (!Distant() || !Distant()->GetListeProxies().ProxyRecense(I::IID)) return nullptr;
        return Supports<I>(Distant()->GetListeProxies().GetProxy(I::IID));
    }
    // The connection lost, the server still running.
    void Couper() {
        if (ParOrdres()) {
            Ordres.Couper();
            return;
        }
        Communication.Distant = nullptr;
        Communication.Connecteur->Activer(false);
        AttendreQue([&] { return Communication.PairDistant() == nullptr; });
    }

    void SurReponse(std::uint8_t AGenre, std::uint32_t AIdent, bool ARelogin, TypeStatutConnexion,
                    TypeStatutConnexion, bool, TypeResultatReponseLogin AResultat, String) {
        Reponses.push_back({AGenre, AIdent, ARelogin, AResultat});
    }

    RefPtr<TInfosLoginVelmont> Infos(StringView ALogin, StringView AMotDePasse) {
        return Creer<TInfosLoginVelmont>(
            u"", GBD_BasePubliee, u"", TypeLoginChiffre::Create(ALogin),
            TypeMotDePasseChiffre::Create(AMotDePasse), ML_ModeAdministratif, ML_Standard,
            DemandeModif, DJ_Oui, nullptr);
    }
    // Counts the ends of session told.
    void SuivreAnnulations() {
        Evenements.GetInvocateurMultipleMethode<TEvenementAnnulationLoginClient>()->Abonner(
            TypePtrMethode<TEvenementAnnulationLoginClient>::De<
                &LoginControleurEssai::SurAnnulation>(this));
    }
    void SurAnnulation() { ++Annulations; }
    // The server's RAPPEL command; true when it reached a callback.
    bool RappelerDepuisLeServeur(TypeModeDeconnexionApplicatif AMode) {
        TControleServeurEssai controle(Controle);
        bool rappele = false;
        // The server calls the console back while the command runs: the
        // console's loop must turn meanwhile.
        std::thread commande([&] { rappele = controle.Rappeler(AMode); });
        AttendreQue([&] { return !Module->Appels.empty(); });
        commande.join();
        return rappele;
    }
    TypeResultatReponseLogin Loguer(StringView ALogin, StringView AMotDePasse) {
        RefPtr<TInfosLoginVelmont> infos = Infos(ALogin, AMotDePasse);
        return Gestionnaire->Authentifier(*infos, false);
    }

    // The server's options besides its control socket.
    std::vector<std::string> OptionsServeur;
    TConnexionServeurEssai Communication;
    TConnexionOrdresEssai Ordres;
    tests::TDossierTemporaire Dossier;
    std::string Controle = (Dossier.Chemin() / "controle").string();
    tests::TSessionsEssai Sessions;
    RefPtr<TModuleEssai> Module = Creer<TModuleEssai>();
    RefPtr<TMemorisationJetonEssai> Jeton = Creer<TMemorisationJetonEssai>();
    std::unique_ptr<TCopieBaseUtilisateursEssai> Copie;
    RefPtr<TDetenteurBaseUtilisateursEssai> Detenteur;
    TGestionnaireInvocateursMultiples Evenements{geiAbandonner};
    RefPtr<TGestionnaireLoginClientVelmont> Gestionnaire;
    std::vector<TReponse> Reponses;
    int Annulations = 0;
};

TEST_P(LoginControleurEssai, UnLoginReussiChiffreLeCanalTelechargeLaBaseEtOuvreLaSession) {
    ASSERT_EQ(Loguer(u"essai", u"Essai-mot-de-passe"), RRL_LoginOk);
    ASSERT_EQ(Reponses.size(), 1u);
    EXPECT_EQ(Reponses[0].Genre, 0);
    EXPECT_EQ(Reponses[0].Ident, 513u);
    EXPECT_FALSE(Reponses[0].Relogin);
    EXPECT_EQ(Reponses[0].Resultat, RRL_LoginOk);
    EXPECT_EQ(Detenteur->Lectures, 1);
    const TGUID jeton = Jeton->GetJeton();
    EXPECT_NE(jeton, TGUID{});
    RefPtr<ISessionUtilisateurComplete> session = Sessions.Courante();
    ASSERT_TRUE(session);
    EXPECT_EQ(session->GetIdSession(), jeton);
    EXPECT_EQ(session->GetInfosConnexion().Statut, AutoriseModif);
    // The channel carries the session's calls under the proof's secret: the
    // server, keyed on its side, would lose a client that kept the default
    // key.
    EXPECT_TRUE(Copie->Synchroniser());
}

TEST_P(LoginControleurEssai, UnReloginPresenteLeJetonGardeUnPremierLoginNon) {
    RefPtr<TInfosLoginVelmont> infos = Infos(u"essai", u"Essai-mot-de-passe");
    ASSERT_EQ(Gestionnaire->Authentifier(*infos, false), RRL_LoginOk);
    const TGUID premier = Jeton->GetJeton();
    ASSERT_EQ(infos->GetJetonRelogin(), premier);
    // The server answers a re-login token of the same account with that
    // token: the session goes on.
    ASSERT_TRUE(Gestionnaire->SeReloguer(0, TVariant()));
    EXPECT_EQ(Jeton->GetJeton(), premier);
    ASSERT_EQ(Reponses.size(), 2u);
    EXPECT_TRUE(Reponses[1].Relogin);
    EXPECT_EQ(Detenteur->Lectures, 2);
    // A first login presents none, even with infos that hold the token: it
    // gets a session of its own.
    ASSERT_EQ(Gestionnaire->Authentifier(*infos, false), RRL_LoginOk);
    EXPECT_NE(Jeton->GetJeton(), premier);
    EXPECT_NE(Jeton->GetJeton(), TGUID{});
}

TEST_P(LoginControleurEssai, LesRefusDuServeurSontLeResultatSansTelechargement) {
    struct Cas {
        const char16_t* Login;
        const char16_t* MotDePasse;
        TypeResultatReponseLogin Attendu;
    };
    for (const Cas& cas :
         {Cas{u"essai", u"mauvais", RRL_MotDePasseIncorrect},
          Cas{u"inconnu", u"Essai-mot-de-passe", RRL_MotDePasseIncorrect},
          Cas{u"lecteur", u"Lecteur-mot-de-passe", RRL_DroitsInsuffisants},
          Cas{u"desactive", u"Desactive-mot-de-passe", RRL_UtilisateurDesactive}}) {
        Reponses.clear();
        EXPECT_EQ(Loguer(cas.Login, cas.MotDePasse), cas.Attendu) << Utf16VersUtf8(cas.Login);
        ASSERT_EQ(Reponses.size(), 1u);
        EXPECT_EQ(Reponses[0].Resultat, cas.Attendu);
    }
    EXPECT_EQ(Detenteur->Lectures, 0);
    EXPECT_EQ(Jeton->GetJeton(), TGUID{});
    EXPECT_FALSE(Sessions.Courante());
}

TEST_P(LoginControleurEssai, ApresTroisEchecsLeServeurBloqueSansReponseDeLogin) {
    // Three failed proofs in a row of this client: its next challenge is
    // refused.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Loguer(u"essai", u"mauvais"), RRL_MotDePasseIncorrect);
    Reponses.clear();
    try {
        Loguer(u"essai", u"Essai-mot-de-passe");
        ADD_FAILURE() << "no lock-out";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  u"Vous n'êtes temporairement plus autorisé à vous authentifier, "
                  u"veuillez réessayer plus tard.");
    }
    EXPECT_TRUE(Reponses.empty());
}

TEST_P(LoginControleurEssai, LaReponseDAuthentificationSeLitOctetParOctet) {
    TControleServeurEssai controle(Controle);
    struct Cas {
        std::string Reponse;
        TypeResultatReponseLogin Attendu;
        std::uint8_t Genre;
        std::uint32_t Ident;
    };
    const std::string secret = "00112233445566778899AABBCCDDEEFF";
    for (const Cas& cas : {// Kind 3, ident 10, then the channel's secret.
                           Cas{"030A000000" + secret, RRL_LoginOk, 3, 10},
                           // Read as kind 3, ident 10 and no secret: a channel
                           // without key does not carry the session request.
                           Cas{"030A000000", RRL_MotDePasseIncorrect, 3, 10},
                           // Four bytes are no answer: the user stays unknown.
                           Cas{"030A0000", RRL_MotDePasseIncorrect, 0, 0}}) {
        Reponses.clear();
        const int lectures = Detenteur->Lectures;
        ASSERT_TRUE(controle.RepondreAuthentification(cas.Reponse));
        EXPECT_EQ(Loguer(u"essai", u"Essai-mot-de-passe"), cas.Attendu) << cas.Reponse;
        ASSERT_EQ(Reponses.size(), 1u);
        EXPECT_EQ(Reponses[0].Genre, cas.Genre) << cas.Reponse;
        EXPECT_EQ(Reponses[0].Ident, cas.Ident) << cas.Reponse;
        EXPECT_EQ(Detenteur->Lectures, lectures + (cas.Attendu == RRL_LoginOk ? 1 : 0));
        if (cas.Attendu == RRL_LoginOk) Gestionnaire->SeDeloguer();
    }
}

// The sizes of the buffers wiped meanwhile.
std::vector<std::size_t> TaillesEffacees;
void NoterEffacement(const void*, std::size_t ATaille) {
    TaillesEffacees.push_back(ATaille);
}

TEST_P(LoginControleurEssai, LeSecretDuCanalEstEffaceUneFoisLeCanalChiffre) {
    TControleServeurEssai controle(Controle);
    // A 24-byte secret: its clear answer (29 bytes) and itself stand out
    // among the wipes of the ciphers' own keys.
    ASSERT_TRUE(controle.RepondreAuthentification("0001020000" + std::string(46, 'A') + "BC"));
    TaillesEffacees.clear();
    const plateforme::ObservateurEffacement avant =
        plateforme::DefinirObservateurEffacement(&NoterEffacement);
    const TypeResultatReponseLogin resultat = Loguer(u"essai", u"Essai-mot-de-passe");
    plateforme::DefinirObservateurEffacement(avant);
    ASSERT_EQ(resultat, RRL_LoginOk);
    for (std::size_t taille : {std::size_t{29}, std::size_t{24}})
        EXPECT_NE(std::find(TaillesEffacees.begin(), TaillesEffacees.end(), taille),
                  TaillesEffacees.end())
            << taille;
}

TEST_P(LoginControleurEssai, LeServeurRappelleLaRaisonDeDeconnexionAuModule) {
    ASSERT_EQ(Loguer(u"essai", u"Essai-mot-de-passe"), RRL_LoginOk);
    EXPECT_TRUE(RappelerDepuisLeServeur(MDA_DeconnexionParAdministrateur));
    EXPECT_EQ(Module->Appels, (std::vector<std::string>{"2 0"}));
}

TEST_P(LoginControleurEssai, LaFinDeSessionOublieLeJetonMemeSansServeur) {
    SuivreAnnulations();
    TControleServeurEssai controle(Controle);
    ASSERT_TRUE(controle.DonnerJetonReconnexion("reconnexion-2fa"));
    const auto reconnexion = [&] {
        return Utf16VersUtf8(
            Gestionnaire->IdentifiantsSourceConnexion().FJetonReconnexionDoubleAuth.EnClair());
    };
    ASSERT_EQ(Loguer(u"essai", u"Essai-mot-de-passe"), RRL_LoginOk);
    ASSERT_EQ(reconnexion(), "reconnexion-2fa");
    Gestionnaire->SeDeloguer();
    EXPECT_EQ(Annulations, 1);
    EXPECT_EQ(Jeton->GetJeton(), TGUID{});
    EXPECT_EQ(reconnexion(), "");
    // Both ends are back on the default key: a new login goes through.
    ASSERT_EQ(Loguer(u"essai", u"Essai-mot-de-passe"), RRL_LoginOk);
    ASSERT_EQ(reconnexion(), "reconnexion-2fa");
    // The connection gone, the session still ends here.
    Couper();
    Gestionnaire->SeDeloguer();
    EXPECT_EQ(Annulations, 2);
    EXPECT_EQ(Jeton->GetJeton(), TGUID{});
    EXPECT_EQ(reconnexion(), "");
}

TEST_P(LoginControleurEssai, UnEchecApresLOuvertureFermeLaSessionEtRemonte) {
    SuivreAnnulations();
    // The token memory fails once the server answered the session request.
    Jeton->EchouerMemorisation = true;
    EXPECT_THROW(Loguer(u"essai", u"Essai-mot-de-passe"), Exception);
    EXPECT_EQ(Annulations, 1);
    // The users base fails to read: the lock on its updates goes too.
    Detenteur->EchouerLecture = true;
    EXPECT_THROW(Loguer(u"essai", u"Essai-mot-de-passe"), Exception);
    EXPECT_EQ(Annulations, 2);
    ASSERT_NE(Copie->Moteur().GetJournalCommandes(), nullptr);
    EXPECT_FALSE(Copie->Moteur().GetJournalCommandes()->GetMajVerrouillee());
    EXPECT_EQ(Jeton->GetJeton(), TGUID{});
    EXPECT_FALSE(Sessions.Courante());
    // The server closed both sessions and gave its end of the channel
    // back: the next login is read.
    ASSERT_EQ(Loguer(u"essai", u"Essai-mot-de-passe"), RRL_LoginOk);
    EXPECT_TRUE(Copie->Synchroniser());
}

TEST_P(LoginControleurEssai, SansServeurJoignableLaTentativeEchoueEtSeTermine) {
    TControleServeurEssai controle(Controle);
    // The server fails the challenge, then the connection goes.
    ASSERT_TRUE(controle.FaireEchouerProchainAppel(u"Service indisponible"));
    EXPECT_EQ(Loguer(u"essai", u"Essai-mot-de-passe"), RRL_MotDePasseIncorrect);
    Couper();
    EXPECT_EQ(Loguer(u"essai", u"Essai-mot-de-passe"), RRL_MotDePasseIncorrect);
    ASSERT_EQ(Reponses.size(), 2u);
    for (const TReponse& reponse : Reponses) EXPECT_EQ(reponse.Resultat, RRL_MotDePasseIncorrect);
}

TEST_P(LoginControleurEssai, UnAbonneQuiEchoueNeChangePasLeResultat) {
    struct TAbonne {
        void Sur(std::uint8_t, std::uint32_t, bool, TypeStatutConnexion, TypeStatutConnexion, bool,
                 TypeResultatReponseLogin, String) {
            throw Exception(u"Abonné en échec");
        }
    } abonne;
    Evenements.GetInvocateurMultipleMethode<TEvenementReponseLoginClient>()->Abonner(
        TypePtrMethode<TEvenementReponseLoginClient>::De<&TAbonne::Sur>(&abonne));
    EXPECT_EQ(Loguer(u"essai", u"mauvais"), RRL_MotDePasseIncorrect);
    EXPECT_EQ(Loguer(u"essai", u"Essai-mot-de-passe"), RRL_LoginOk);
    EXPECT_EQ(Reponses.size(), 2u);
}

TEST_P(LoginControleurEssai, UnSeulRappelParClientApresPlusieursSessions) {
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(Loguer(u"essai", u"Essai-mot-de-passe"), RRL_LoginOk);
        Gestionnaire->SeDeloguer();
    }
    ASSERT_EQ(Loguer(u"essai", u"Essai-mot-de-passe"), RRL_LoginOk);
    EXPECT_TRUE(RappelerDepuisLeServeur(MDA_ArretFonctionServeur));
    EXPECT_EQ(Module->Appels, (std::vector<std::string>{"4 0"}));
}

TEST_P(LoginControleurEssai, UneEmpreinteDonneeServiceSansLeMotDePasse) {
    // The digest of the account's password with the salt the server gives
    // it, as a login information that already holds one carries it.
    RefPtr<IServiceLoginVelmont> service = Service<IServiceLoginVelmont>();
    ASSERT_TRUE(service);
    Octets opaques = service->InitialiserLogin(9, PZX_OV, ML_ModeAdministratif, ML_Standard, u"",
                                               GBD_BasePubliee, u"", 0);
    const TypeReponseIdentificationUtilisateurLoginVelmont id = service->IdentifierUtilisateur(
        opaques, CreerChiffreurAESLogin(u"essai")->Chiffrer(opaques));
    const TypeMotDePasseChiffre empreinte =
        HacherMotDePasseChiffre(TypeMotDePasseChiffre::Create(u"Essai-mot-de-passe"),
                                TypeMotDePasseChiffre::CreateHexa(id.AleaPourEmpreinteMotDePasse),
                                !id.ModeComparaisonMotDePasse.EstVide());
    // A wrong password typed: only the digest can prove the account.
    RefPtr<TInfosLoginVelmont> infos = Infos(u"essai", u"faux");
    infos->SetEmpreinte(empreinte);
    EXPECT_EQ(Gestionnaire->Authentifier(*infos, false), RRL_LoginOk);
}

INSTANTIATE_TEST_SUITE_P(Voies, LoginControleurEssai,
                         ::testing::Values(VoieLogin::ServiceCommunication, VoieLogin::Ordres),
                         [](const ::testing::TestParamInfo<VoieLogin>& AInfo) {
                             return AInfo.param == VoieLogin::Ordres ? "Ordres"
                                                                     : "ServiceCommunication";
                         });

// The server started with a users base of its own: the login downloads
// that base, not an empty one.
class LoginControleurBaseDonneeEssai : public LoginControleurEssai {
protected:
    void SetUp() override {
        const std::string fichier = (Dossier.Chemin() / "base.flux").string();
        std::unique_ptr<TBaseUtilisateursEssai> base =
            TBaseUtilisateursEssai::Serveur([](const Octets&, const TGUID&) {});
        base->Executer([&] {
            for (const char16_t* nom : {u"Dubois", u"Lefèvre"}) {
                TypeUtilisateur u;
                base->Base().Utilisateur->RemplirValeursParDefaut(u);
                u.Nom = nom;
                u.SecretAuthentification.Login = TypeLoginChiffre::Create(String(nom) + u".login");
                ASSERT_TRUE(base->Base().Utilisateur->CreerArticleCS(u));
            }
        });
        EcrireFichierBaseUtilisateursEssai(*base, fichier);
        OptionsServeur = {"--base-utilisateurs", fichier};
        LoginControleurEssai::SetUp();
    }
};

TEST_P(LoginControleurBaseDonneeEssai, LeTelechargementDonneLaBaseDuFichier) {
    ASSERT_EQ(Loguer(u"essai", u"Essai-mot-de-passe"), RRL_LoginOk);
    std::vector<String> noms;
    for (const TArticle<TypeUtilisateur>* u : Copie->Base().Utilisateur->GetEnumerator())
        noms.push_back(u->FContenu.Nom);
    EXPECT_THAT(noms, ::testing::IsSupersetOf({String(u"Dubois"), String(u"Lefèvre")}));
}

INSTANTIATE_TEST_SUITE_P(Voies, LoginControleurBaseDonneeEssai,
                         ::testing::Values(VoieLogin::ServiceCommunication, VoieLogin::Ordres),
                         [](const ::testing::TestParamInfo<VoieLogin>& AInfo) {
                             return AInfo.param == VoieLogin::Ordres ? "Ordres"
                                                                     : "ServiceCommunication";
                         });

// The accounts' users served (--utilisateurs-des-comptes 1): the copy
// knows the logged-in user under his account's ident, names and functions,
// but no password of his.
class LoginControleurComptesServisEssai : public LoginControleurEssai {
protected:
    void SetUp() override {
        OptionsServeur = {"--utilisateurs-des-comptes", "1"};
        LoginControleurEssai::SetUp();
    }
};

TEST_P(LoginControleurComptesServisEssai, LaCopieConnaitLesUtilisateursDesComptes) {
    ASSERT_EQ(Loguer(u"essai", u"Essai-mot-de-passe"), RRL_LoginOk);
    const TXiUtilisateur& table = *Copie->Base().Utilisateur;
    struct Attendu {
        std::uint32_t Ident;
        const char16_t* Nom;
        const char16_t* Login;
        bool Desactive;
    };
    for (const Attendu& a :
         {Attendu{513, u"Essai", u"essai", false}, Attendu{514, u"Lecteur", u"lecteur", false},
          Attendu{515, u"Désactivé", u"desactive", true}}) {
        SCOPED_TRACE(Utf16VersUtf8(a.Login));
        const std::uint32_t numero = table.GetNumeroDIdent(a.Ident);
        ASSERT_NE(numero, 0u);
        const TypeUtilisateur* u = table.Contenu(numero);
        EXPECT_EQ(u->Nom, a.Nom);
        EXPECT_EQ(u->SecretAuthentification.Login.EnClair(), a.Login);
        EXPECT_EQ(TXiUtilisateur::ConnexionInterdite(*u), a.Desactive);
        EXPECT_FALSE(u->SecretAuthentification.EstUnMotDePassePersonnalise());
        EXPECT_TRUE(u->SecretAuthentification.EmpreinteNumerique_.EnClair().empty());
    }
    EXPECT_TRUE(table.Contenu(table.GetNumeroDIdent(513))
                    ->FonctionsUtilisateur.Contient(FU_SuperAdministrateur));
    // An article created later takes an ident after the accounts'.
    EXPECT_GE(table.GetDernierIdent(), 515);
}

INSTANTIATE_TEST_SUITE_P(Voies, LoginControleurComptesServisEssai,
                         ::testing::Values(VoieLogin::ServiceCommunication, VoieLogin::Ordres),
                         [](const ::testing::TestParamInfo<VoieLogin>& AInfo) {
                             return AInfo.param == VoieLogin::Ordres ? "Ordres"
                                                                     : "ServiceCommunication";
                         });

// A web server (--profil serveur-http): its users base names it, under
// its GUID, as a secondary server of its database's data server, whose
// system name the control socket changes as a change of the base.
class LoginControleurServeurHttpEssai : public LoginControleurEssai {
protected:
    static constexpr char kGuid[] = "{3A7C1E52-9B4D-4F0E-8C2A-6D5B7E9F1A3C}";
    void SetUp() override {
        OptionsServeur = {"--profil", "serveur-http",  "--guid",
                          kGuid,      "--nom-systeme", "Lycée d'essai"};
        LoginControleurEssai::SetUp();
    }
    // The web server's article in the copy; nil when there is none.
    const TypeServeurSecondaire* ArticleServeurWeb() {
        for (const TArticle<TypeServeurSecondaire>* s :
             Copie->Base().ServeurSecondaire->GetEnumerator())
            if (s->FContenu.GUID == Utf8VersUtf16(kGuid)) return &s->FContenu;
        return nullptr;
    }
    String NomSysteme(std::uint32_t AServeurDonnees) {
        TypeServeurDonnees donnees;
        Copie->Base().ServeurDonnees->LireExistant(AServeurDonnees, donnees);
        return donnees.NomSysteme;
    }
};

TEST_P(LoginControleurServeurHttpEssai, LaBaseNommeLeServeurWebEtSonServeurDeDonnees) {
    ASSERT_EQ(Loguer(u"essai", u"Essai-mot-de-passe"), RRL_LoginOk);
    const TypeServeurSecondaire* article = ArticleServeurWeb();
    ASSERT_NE(article, nullptr) << "no secondary server under the server's GUID";
    EXPECT_EQ(article->Genre, GSS_ServeurHttp);
    const std::uint32_t donnees = article->NumeroServeurDonnees;
    ASSERT_NE(donnees, 0u);
    EXPECT_EQ(NomSysteme(donnees), u"Lycée d'essai");
    // The base as it started is no change: a copy that downloaded it is
    // in step.
    EXPECT_TRUE(Copie->Synchroniser());

    EXPECT_EQ(TControleServeurEssai(Controle).Envoyer({kCommandeNomSysteme, "Lycée renommé"}),
              "OK");
    ASSERT_TRUE(Copie->Synchroniser());
    EXPECT_EQ(NomSysteme(donnees), u"Lycée renommé");
    EXPECT_EQ(ArticleServeurWeb()->NumeroServeurDonnees, donnees);
}

INSTANTIATE_TEST_SUITE_P(Voies, LoginControleurServeurHttpEssai,
                         ::testing::Values(VoieLogin::ServiceCommunication, VoieLogin::Ordres),
                         [](const ::testing::TestParamInfo<VoieLogin>& AInfo) {
                             return AInfo.param == VoieLogin::Ordres ? "Ordres"
                                                                     : "ServiceCommunication";
                         });

// A base file that is missing or does not read stops the server before
// its ready line, rather than leaving it to serve an empty base.
TEST(ServeurEssaiBaseUtilisateurs, UnFichierDeBaseIllisibleArreteLeServeur) {
    const tests::TDossierTemporaire dossier;
    const std::string illisible = (dossier.Chemin() / "illisible.flux").string();
    std::ofstream(illisible, std::ios::binary) << "pas une base d'utilisateurs";
    for (const std::string& fichier : {(dossier.Chemin() / "absent.flux").string(), illisible}) {
        SCOPED_TRACE(fichier);
        TProcessusServeurEssai serveur({"--base-utilisateurs", fichier});
        ASSERT_TRUE(serveur.Demarre());
        EXPECT_FALSE(serveur.LigneDePret(std::chrono::seconds(10))) << "ready without its base";
        const int statut = serveur.Arreter(SIGTERM);
        EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 1) << "status " << statut;
    }
}

TEST(OptionsServeurEssai, UtilisateursDesComptes) {
    const auto defaut = LireOptionsServeurEssai({});
    ASSERT_TRUE(defaut);
    EXPECT_FALSE(defaut->UtilisateursDesComptes);
    for (const auto& [valeur, attendu] : {std::pair{"1", true}, std::pair{"0", false}}) {
        const auto lues = LireOptionsServeurEssai({"--utilisateurs-des-comptes", valeur});
        ASSERT_TRUE(lues) << valeur;
        EXPECT_EQ(lues->UtilisateursDesComptes, attendu) << valeur;
    }
    for (const char* refusee : {"2", "oui", ""})
        EXPECT_FALSE(LireOptionsServeurEssai({"--utilisateurs-des-comptes", refusee})) << refusee;
}

// A base file that already holds an account's login: the server does not
// start with two users of one login.
TEST(ServeurEssaiBaseUtilisateurs, UnCompteDejaDansLaBaseArreteLeServeur) {
    const tests::TDossierTemporaire dossier;
    const std::string fichier = (dossier.Chemin() / "base.flux").string();
    std::unique_ptr<TBaseUtilisateursEssai> base =
        TBaseUtilisateursEssai::Serveur([](const Octets&, const TGUID&) {});
    base->Executer([&] {
        TypeUtilisateur u;
        base->Base().Utilisateur->RemplirValeursParDefaut(u);
        u.Nom = u"Homonyme";
        u.SecretAuthentification.Login = TypeLoginChiffre::Create(u"essai");
        ASSERT_TRUE(base->Base().Utilisateur->CreerArticleCS(u));
    });
    EcrireFichierBaseUtilisateursEssai(*base, fichier);
    TProcessusServeurEssai serveur(
        {"--base-utilisateurs", fichier, "--utilisateurs-des-comptes", "1"});
    ASSERT_TRUE(serveur.Demarre());
    EXPECT_FALSE(serveur.LigneDePret(std::chrono::seconds(10))) << "ready with a login twice";
    const int statut = serveur.Arreter(SIGTERM);
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 1) << "status " << statut;
}

}  // namespace
}  // namespace vx::essai
