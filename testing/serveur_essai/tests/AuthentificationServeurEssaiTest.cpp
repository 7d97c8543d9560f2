// The test server's authentication beyond the password login, from another
// process over its pipe and its TCP port, a client holding no channels' key:
// the token login, handed out to the pipe's clients only (the pipe checks
// each client's peer credentials; TCP checks nobody); the refusal after
// three failed proofs in a row; the creation of the first
// super-administrator that a token login opens on a server without one.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/proxies/ProxyGeneriqueServiceInvocable.h"
#include "invocation/tests/ConnexionServeurEssai.h"
#include "testing/DossierTemporaire.h"
#include "testing/VerificationExceptions.h"
#include "testing/serveur_essai/ServiceEssai.h"
#include "testing/serveur_essai/ServicesEssai.vxd.h"
#include "testing/serveur_essai/clients/ComptesSansSuperAdministrateurEssai.h"
#include "testing/serveur_essai/clients/CopieBaseUtilisateursEssai.h"
#include "testing/serveur_essai/clients/LoginServeurEssai.h"
#include "testing/serveur_essai/utilisateurs/ServiceASAuthentificationEssai.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"
#include "transport/constantes/ConstantesChiffrement.h"
#include "users/securite/ServiceAS_GestionUtilisateurs.vxd.h"
#include "users/securite/ServiceParametresSaisieMotsDePasse.vxd.h"
#include "users/services/ServiceUtilisateur.vxd.h"
#include "users/sessions/ExceptionsAuthentification.h"
#include "users/tests/AvecBouclePropre.h"

namespace vx::essai {
namespace {

using namespace std::chrono_literals;

TypeLoginChiffreV2 LoginV2(StringView ALogin) {
    return {ValeurChiffreeVelmont::ChiffrerTexte(ALogin), 1};
}
TypeMotDePasseChiffreV2 MotDePasseV2(StringView AMotDePasse) {
    return {ValeurChiffreeVelmont::ChiffrerTexte(AMotDePasse), 0};
}

class AuthentificationServeurEssai : public ::testing::Test,
                                     protected AvecBouclePropre,
                                     protected TConnexionServeurEssai {
protected:
    void Demarrer(TransportEssai ATransport, const std::vector<std::string>& AOptions = {}) {
        Connecter(Attente, ATransport, AOptions, false);
        if (HasFatalFailure()) return;
        AS = Service<IServiceASAuthentification>();
        ASSERT_TRUE(AS) << "the authentication service was not handed out";
    }
    void DemarrerSansSuperAdministrateur(TransportEssai ATransport) {
        Demarrer(
            ATransport,
            {"--comptes", Dossier.Ecrire("comptes.xml", kComptesSansSuperAdministrateur).string()});
    }
    void TearDown() override {
        AS = nullptr;
        Copie.reset();
        Deconnecter();
    }

    // The token answer, read as a console reads it (under the fixed
    // authentication key); nothing when the server answered empty.
    struct Jeton {
        Octets Opaques;
        TypeReponseAuthentificationASUtilisateur Reponse;
    };
    std::optional<Jeton> DemanderJeton() {
        Jeton j;
        const Octets reponse = AS->AuthentificationNecessaire(false, j.Opaques);
        if (reponse.empty()) {
            EXPECT_TRUE(j.Opaques.empty());
            return std::nullopt;
        }
        Octets clair;
        EXPECT_TRUE(CreerChiffreurAESAuthentificationFixe()->EssayerDechiffrer(reponse, clair));
        EXPECT_TRUE(LireReponseAuthentificationAS(clair, j.Reponse));
        return j;
    }
    // The login with the token's opaque data, under its secret; the proxies
    // are fetched again when it goes through.
    bool SeLoguerParJeton(const Jeton& AJeton) {
        ChiffrerCanal(Distant.get(), AJeton.Reponse.SecretChiffrement);
        TGUID jeton;
        String refus;
        const bool connecte = AS->SeLoguer(AJeton.Opaques, jeton, refus);
        if (connecte) ReactiverProxies(*Distant);
        return connecte;
    }

    // A proxy the client builds itself, as any party that knows a service's
    // GUID may: the server must refuse the call, whatever list it handed
    // out. It goes through the authentication proxy's invoker.
    template <class I>
    RefPtr<I> ProxyFaitMain(const RefPtr<IInfoServiceInvocable>& ADescription) const {
        RefPtr<TProxyGeneriqueServiceInvocable> p =
            Creer<TProxyGeneriqueServiceInvocable>(ADescription, -1, false);
        p->SetInvocateur(
            Distant->GetListeProxies().GetProxy(IServiceASAuthentification::IID)->GetInvocateur());
        return Supports<I>(p);
    }
    RefPtr<IServiceEssai> EssaiFaitMain() const {
        return ProxyFaitMain<IServiceEssai>(DescriptionServiceEssai());
    }
    // The call through a hand-made proxy goes through (True) or is refused
    // with the execution's message (False); anything else fails the test.
    bool EchoPasse(IServiceEssai& AEssai) {
        try {
            return AEssai.EchoOctets({7}) == Octets{7};
        } catch (const Exception& e) {
            EXPECT_EQ(Utf16VersUtf8(e.Message()), "Service non autorisé sur ce canal.");
            return false;
        }
    }

    RefPtr<IServiceASAuthentification> AS;
    tests::TDossierTemporaire Dossier;
    std::unique_ptr<TCopieBaseUtilisateursEssai> Copie;
};

TEST_F(AuthentificationServeurEssai, UnClientDuTubeSeConnecteParJeton) {
    Demarrer(TransportEssai::Tube);
    if (HasFatalFailure()) return;
    const std::optional<Jeton> j = DemanderJeton();
    ASSERT_TRUE(j) << "no token for a client the pipe checked";
    // The first super-administrator of the default accounts.
    EXPECT_EQ(j->Reponse.IdentUtilisateur, 513u);
    EXPECT_FALSE(j->Reponse.NecessiteCreationSuperAdministrateur);
    ASSERT_TRUE(SeLoguerParJeton(*j));
    RefPtr<IServiceEssai> essai = Service<IServiceEssai>();
    ASSERT_TRUE(essai) << "the token login opened nothing";
    EXPECT_EQ(essai->EchoOctets({1, 2, 3}), (Octets{1, 2, 3}));
}

TEST_F(AuthentificationServeurEssai, UnClientTcpNAJamaisDeJeton) {
    Demarrer(TransportEssai::Tcp);
    if (HasFatalFailure()) return;
    // Empty: the client must authenticate (its dialog), and can.
    EXPECT_FALSE(DemanderJeton());
    EXPECT_TRUE(SeLoguerServeurEssai(*Distant, u"essai", u"Essai-mot-de-passe").Connecte);
}

TEST_F(AuthentificationServeurEssai, SansJetonSurLeTubeLeDialogueEstNecessaire) {
    Demarrer(TransportEssai::Tube, {"--jeton-tube", "0"});
    if (HasFatalFailure()) return;
    EXPECT_FALSE(DemanderJeton());
}

TEST_F(AuthentificationServeurEssai, LeJetonOuvreLeCompteQueLOptionNomme) {
    Demarrer(TransportEssai::Tube, {"--compte-jeton", "lecteur"});
    if (HasFatalFailure()) return;
    const std::optional<Jeton> j = DemanderJeton();
    ASSERT_TRUE(j);
    EXPECT_EQ(j->Reponse.IdentUtilisateur, 514u);
    // The account's own rights still decide at the login.
    tests::AttendreErreur<ESANonAutorise>([&] { SeLoguerParJeton(*j); },
                                          u"Vos droits sont insuffisants.");
    // The channel holds the answer's key, but no grant: neither the list
    // fetched again nor a proxy made by hand reaches the test service.
    ReactiverProxies(*Distant);
    EXPECT_FALSE(Service<IServiceEssai>());
    EXPECT_FALSE(EchoPasse(*EssaiFaitMain()));
}

// The proof keys the channel before the login checks the account's rights:
// whatever the account, that key alone opens nothing but the authentication.
TEST_F(AuthentificationServeurEssai, UneAuthentificationSansLoginAccordeNOuvreRien) {
    const struct {
        const char* Cas;
        const char16_t* Login;
        const char16_t* MotDePasse;
    } cas[] = {
        {"an account with no rights on the server", u"lecteur", u"Lecteur-mot-de-passe"},
        {"a super-administrator who has not logged in yet", u"essai", u"Essai-mot-de-passe"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        Demarrer(TransportEssai::Tcp);
        if (HasFatalFailure()) return;
        const Connexion r = SAuthentifierSurCanal(*Distant, *AS, c.Login, c.MotDePasse);
        ASSERT_FALSE(r.Reponse.empty());
        EXPECT_FALSE(EchoPasse(*EssaiFaitMain()));
        AS = nullptr;
        Deconnecter();
    }
}

TEST_F(AuthentificationServeurEssai, UnServeurNeufRefuseLaCreationParUnProxyFaitMain) {
    DemarrerSansSuperAdministrateur(TransportEssai::Tcp);
    if (HasFatalFailure()) return;
    EXPECT_THROW(SeLoguerServeurEssai(*Distant, u"lecteur", u"Lecteur-mot-de-passe"),
                 ESANonAutorise);
    RefPtr<IServiceASGestionUtilisateurs> gestion =
        ProxyFaitMain<IServiceASGestionUtilisateurs>(RefPtr<IInfoServiceInvocable>(
            Creer<TInfoServiceInvocableAuto>(TypeInfo_IServiceASGestionUtilisateurs())));
    tests::AttendreErreur<Exception>(
        [&] {
            gestion->CreerPremierSuperAdministrateur(u"Pirate", u"Paul", LoginV2(u"p.pirate"),
                                                     MotDePasseV2(u"Pirate-mot-de-passe-1"));
        },
        u"Service non autorisé sur ce canal.");
}

// A second authentication on the same channel puts a new key in place: the
// first login's grant goes with the old key.
TEST_F(AuthentificationServeurEssai, UneNouvelleCleReprendLAccordDuLoginPrecedent) {
    Demarrer(TransportEssai::Tcp);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(SeLoguerServeurEssai(*Distant, u"essai", u"Essai-mot-de-passe").Connecte);
    RefPtr<IServiceEssai> essai = Service<IServiceEssai>();
    ASSERT_TRUE(essai);
    ASSERT_TRUE(EchoPasse(*essai));
    EXPECT_THROW(SeLoguerServeurEssai(*Distant, u"lecteur", u"Lecteur-mot-de-passe"),
                 ESANonAutorise);
    EXPECT_FALSE(EchoPasse(*essai));
}

// The console logs out when it locks: the server takes the channel's grant
// and key back, and the client, which drops its key as it sends the logout,
// still talks to it under the default key and may log in again.
TEST_F(AuthentificationServeurEssai, SeDeloguerRendLeCanalALaCleParDefaut) {
    Demarrer(TransportEssai::Tcp);
    if (HasFatalFailure()) return;
    const LoginEssai l = SeLoguerServeurEssai(*Distant, u"essai", u"Essai-mot-de-passe");
    ASSERT_TRUE(l.Connecte);
    RefPtr<IServiceEssai> essai = Service<IServiceEssai>();
    ASSERT_TRUE(essai);
    Service<IServiceASAuthentificationAsync>()->SeDeloguer();
    ChiffrerCanalParDefaut(Distant.get());
    // Both ends on the default key: the client may log in again at once.
    ASSERT_TRUE(SeLoguerServeurEssai(*Distant, u"essai", u"Essai-mot-de-passe").Connecte);
    EXPECT_TRUE(EchoPasse(*essai));
    // A second logout, and a client that keeps the key it had: the server
    // no longer holds it, so the call does not go through.
    Service<IServiceASAuthentificationAsync>()->SeDeloguer();
    EXPECT_ANY_THROW(essai->EchoOctets({7}));
}

// A site's own authentication key: a console still on the built-in key
// cannot read the token answers.
TEST_F(AuthentificationServeurEssai, LaCleDAuthentificationDuServeurChiffreLeJeton) {
    const Octets cle = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    Demarrer(
        TransportEssai::Tube,
        {"--cle-authentification",
         Dossier.Ecrire("cle-authentification", std::string(cle.begin(), cle.end())).string()});
    if (HasFatalFailure()) return;
    Octets opaques;
    const Octets reponse = AS->AuthentificationNecessaire(false, opaques);
    ASSERT_FALSE(reponse.empty());
    Octets clairFixe;
    const bool luFixe =
        CreerChiffreurAESAuthentificationFixe()->EssayerDechiffrer(reponse, clairFixe);
    const Octets fixe = CleAuthentificationFixe();
    DefinirCleAuthentificationFixe(cle);
    Octets clair;
    const bool lu = CreerChiffreurAESAuthentificationFixe()->EssayerDechiffrer(reponse, clair);
    DefinirCleAuthentificationFixe(fixe);
    EXPECT_TRUE(lu);
    // A wrong key mostly fails on the padding; now and then the padding
    // checks out by chance, and what it reads is then not the answer.
    EXPECT_TRUE(!luFixe || clairFixe != clair) << "the built-in key read the answer";
}

TEST(ServeurEssaiAuthentification, UneCleDAuthentificationDeMauvaiseTailleArreteLeServeur) {
    tests::TDossierTemporaire dossier;
    TProcessusServeurEssai serveur(
        {"--cle-authentification", dossier.Ecrire("cle", std::string("courte")).string()});
    ASSERT_TRUE(serveur.Demarre());
    EXPECT_FALSE(serveur.LigneDePret(10s)) << "ready with a key of the wrong size";
    const int statut = serveur.Arreter(SIGTERM);
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 1) << "status " << statut;
}

TEST(ServeurEssaiAuthentification, UnCompteJetonInconnuArreteLeServeur) {
    TProcessusServeurEssai serveur({"--compte-jeton", "inconnu"});
    ASSERT_TRUE(serveur.Demarre());
    EXPECT_FALSE(serveur.LigneDePret(10s)) << "ready with an unknown token account";
    const int statut = serveur.Arreter(SIGTERM);
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 1) << "status " << statut;
}

// Each case on a server of its own: the failed proofs of one client, in order.
TEST_F(AuthentificationServeurEssai, TroisEchecsDeSuiteRefusentLeLogin) {
    enum Essai { MauvaisMotDePasse, LoginInconnu, Reussite };
    const struct {
        const char* Cas;
        std::vector<std::string> Options;
        std::vector<Essai> Essais;
        bool Refuse;
    } cas[] = {
        {"three wrong passwords",
         {},
         {MauvaisMotDePasse, MauvaisMotDePasse, MauvaisMotDePasse},
         true},
        {"an unknown login is a failure",
         {},
         {LoginInconnu, MauvaisMotDePasse, MauvaisMotDePasse},
         true},
        {"two failures only", {}, {MauvaisMotDePasse, MauvaisMotDePasse}, false},
        {"a success starts the count again",
         {},
         {MauvaisMotDePasse, MauvaisMotDePasse, Reussite, MauvaisMotDePasse, MauvaisMotDePasse},
         false},
        {"a refusal of no delay is over at once",
         {"--delai-blocage-login", "0"},
         {MauvaisMotDePasse, MauvaisMotDePasse, MauvaisMotDePasse},
         false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        Demarrer(TransportEssai::Tube, c.Options);
        if (HasFatalFailure()) return;
        for (Essai e : c.Essais) {
            if (e == LoginInconnu) {
                EXPECT_THROW(SAuthentifier(*AS, u"inconnu", u"Essai-mot-de-passe"),
                             ESAEchecAuthentification);
            } else {
                const Connexion r = SAuthentifierSurCanal(
                    *Distant, *AS, u"essai",
                    e == Reussite ? u"Essai-mot-de-passe" : u"Essai-mot-de-pass");
                EXPECT_EQ(r.Reponse.empty(), e != Reussite);
            }
        }
        EXPECT_EQ(AS->InitialiserLogin().empty(), c.Refuse);
        AS = nullptr;
        Deconnecter();
    }
}

TEST_F(AuthentificationServeurEssai, UnLoginCommenceAvantLeRefusNAboutitPas) {
    Demarrer(TransportEssai::Tube);
    if (HasFatalFailure()) return;
    Octets commence = AS->InitialiserLogin();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(SAuthentifier(*AS, u"essai", u"Essai-mot-de-pass").Reponse.empty());
    EXPECT_TRUE(AS->InitialiserLogin().empty());
    // The right login and password, on data obtained before the refusal.
    EXPECT_THROW(
        AS->IdentifierUtilisateur(commence, CreerChiffreurAESLogin(u"essai")->Chiffrer(commence)),
        ESAEchecAuthentification);
}

TEST_F(AuthentificationServeurEssai, LeRefusVautPourLeCompteQuelQueSoitLeClient) {
    Demarrer(TransportEssai::Tube);
    if (HasFatalFailure()) return;
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(SAuthentifier(*AS, u"essai", u"Essai-mot-de-pass").Reponse.empty());
    // A new connection is a new client: it does not start the count again
    // for the account guessed at.
    TConnexionServeurEssai autre;
    autre.Rejoindre(Attente, *this, TransportEssai::Tube, false);
    if (HasFatalFailure()) return;
    RefPtr<IServiceASAuthentification> asAutre = autre.Service<IServiceASAuthentification>();
    EXPECT_THROW(SAuthentifier(*asAutre, u"essai", u"Essai-mot-de-passe"),
                 ESAEchecAuthentification);
    // Those failures do not lock anyone out of another account.
    EXPECT_FALSE(SAuthentifier(*asAutre, u"lecteur", u"Lecteur-mot-de-passe").Reponse.empty());
    asAutre = nullptr;
    autre.Deconnecter();
}

TEST_F(AuthentificationServeurEssai, UnClientQuiSeDelogueNOublieQueSesLogins) {
    Demarrer(TransportEssai::Tube);
    if (HasFatalFailure()) return;
    const Connexion enCours = SAuthentifierSurCanal(*Distant, *AS, u"essai", u"Essai-mot-de-passe");
    ASSERT_FALSE(enCours.Reponse.empty());
    TConnexionServeurEssai autre;
    autre.Rejoindre(Attente, *this, TransportEssai::Tube, false);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(SeLoguerServeurEssai(*autre.Distant, u"essai", u"Essai-mot-de-passe").Connecte);
    RefPtr<IServiceASAuthentification> asAutre = autre.Service<IServiceASAuthentification>();
    // Identified only: a proof would put a new key in place, and take back
    // the grant the logout goes under.
    Octets sienne = asAutre->InitialiserLogin();
    asAutre->IdentifierUtilisateur(sienne, CreerChiffreurAESLogin(u"essai")->Chiffrer(sienne));
    autre.Service<IServiceASAuthentificationAsync>()->SeDeloguer();
    ChiffrerCanalParDefaut(autre.Distant.get());
    TGUID jeton;
    String refus;
    // Answered after the logout, which went first on that channel: a login
    // still known would answer a wrong proof empty, not raise.
    EXPECT_THROW(asAutre->AuthentifierUtilisateur(sienne, Octets(32, 0)), ESAEchecAuthentification);
    EXPECT_TRUE(AS->SeLoguer(enCours.Opaques, jeton, refus)) << Utf16VersUtf8(refus);
    asAutre = nullptr;
    autre.Deconnecter();
}

// A login's opaque data travel under the default key: another client that
// read them may not complete the login in its place.
TEST_F(AuthentificationServeurEssai, SeulLeClientQuiACommenceLeLoginLeTermine) {
    Demarrer(TransportEssai::Tube);
    if (HasFatalFailure()) return;
    Connexion r = SAuthentifierSurCanal(*Distant, *AS, u"essai", u"Essai-mot-de-passe");
    ASSERT_FALSE(r.Reponse.empty());
    TConnexionServeurEssai autre;
    autre.Rejoindre(Attente, *this, TransportEssai::Tube, false);
    if (HasFatalFailure()) return;
    RefPtr<IServiceASAuthentification> asAutre = autre.Service<IServiceASAuthentification>();
    TGUID jeton;
    String refus;
    EXPECT_THROW(asAutre->IdentifierUtilisateur(
                     r.Opaques, CreerChiffreurAESLogin(u"essai")->Chiffrer(r.Opaques)),
                 ESAEchecAuthentification);
    // Its own proof, on an account of no rights, keys its channel: the
    // login it sends is read, and must not sign it in as the first client.
    ASSERT_FALSE(
        SAuthentifierSurCanal(*autre.Distant, *asAutre, u"lecteur", u"Lecteur-mot-de-passe")
            .Reponse.empty());
    EXPECT_THROW(asAutre->SeLoguer(r.Opaques, jeton, refus), ESAEchecAuthentification);
    // Still the first client's to end.
    EXPECT_TRUE(AS->SeLoguer(r.Opaques, jeton, refus)) << Utf16VersUtf8(refus);
    asAutre = nullptr;
    autre.Deconnecter();
}

// Anyone may begin logins: beyond the cap, the oldest one is dropped.
TEST_F(AuthentificationServeurEssai, LesLoginsEnCoursSontPlafonnes) {
    Demarrer(TransportEssai::Tube);
    if (HasFatalFailure()) return;
    std::vector<Octets> commences;
    for (std::size_t i = 0; i <= kLoginsEnCoursMax; ++i)
        commences.push_back(AS->InitialiserLogin());
    const PChiffreur login = CreerChiffreurAESLogin(u"essai");
    EXPECT_THROW(AS->IdentifierUtilisateur(commences.front(), login->Chiffrer(commences.front())),
                 ESAEchecAuthentification);
    EXPECT_FALSE(AS->IdentifierUtilisateur(commences[1], login->Chiffrer(commences[1]))
                     .AleaPourEmpreinteMotDePasse.empty());
    EXPECT_FALSE(AS->IdentifierUtilisateur(commences.back(), login->Chiffrer(commences.back()))
                     .AleaPourEmpreinteMotDePasse.empty());
}

TEST_F(AuthentificationServeurEssai,
       UnJetonSurUnServeurNeufOuvreLaCreationDuPremierSuperAdministrateur) {
    DemarrerSansSuperAdministrateur(TransportEssai::Tube);
    if (HasFatalFailure()) return;
    // Nothing before a login: the creation is not for whoever comes.
    EXPECT_FALSE(Service<IServiceASGestionUtilisateurs>());
    const std::optional<Jeton> j = DemanderJeton();
    ASSERT_TRUE(j);
    EXPECT_TRUE(j->Reponse.NecessiteCreationSuperAdministrateur);
    EXPECT_EQ(j->Reponse.IdentUtilisateur, 0u);
    ASSERT_TRUE(SeLoguerParJeton(*j));
    RefPtr<IServiceASGestionUtilisateurs> gestion = Service<IServiceASGestionUtilisateurs>();
    ASSERT_TRUE(gestion) << "the token login did not open the creation";
    Copie = std::make_unique<TCopieBaseUtilisateursEssai>(
        Distant, [this](std::function<bool()> ATest) { AttendreQue(std::move(ATest)); });

    // The rules are the users database's own.
    Copie->Service<IServiceParametresSaisieMotsDePasse>()->ModifierTailleMinMotDePasse(11);
    std::int32_t tailleMin = 0;
    TypeOptionsGenerationMotDePasse options;
    gestion->RecupererOptionsGenerationMotDePasse(tailleMin, options);
    EXPECT_EQ(tailleMin, 11);

    tests::AttendreErreur<Exception>(
        [&] {
            gestion->CreerPremierSuperAdministrateur(u"Martin", u"Paul", LoginV2(u"LECTEUR"),
                                                     MotDePasseV2(u"Martin-mot-de-passe-1"));
        },
        u"L'identifiant « LECTEUR » est déjà utilisé.");
    gestion->CreerPremierSuperAdministrateur(u"Martin", u"Paul", LoginV2(u"p.martin"),
                                             MotDePasseV2(u"Martin-mot-de-passe-1"));
    tests::AttendreErreur<Exception>(
        [&] {
            gestion->CreerPremierSuperAdministrateur(u"Autre", u"Luc", LoginV2(u"l.autre"),
                                                     MotDePasseV2(u"Autre-mot-de-passe-1"));
        },
        u"Un superadministrateur existe déjà sur ce serveur.");

    // In the users database, which the clients' copies receive.
    ASSERT_TRUE(Copie->Synchroniser());
    std::vector<const TypeUtilisateur*> trouves;
    for (std::uint32_t n : Copie->Base().Utilisateur->GetNumerosArticles())
        trouves.push_back(Copie->Base().Utilisateur->Contenu(n));
    ASSERT_EQ(trouves.size(), 1u);
    EXPECT_EQ(trouves[0]->SecretAuthentification.Login.EnClair(), u"p.martin");
    EXPECT_TRUE(TXiUtilisateur::EstSuperAdministrateur(*trouves[0]));

    // Known to the authentication at once: he logs in with his password, and
    // the token is now his, creation no longer asked.
    const LoginEssai l = SeLoguerServeurEssai(*Distant, u"P.Martin", u"Martin-mot-de-passe-1");
    EXPECT_TRUE(l.Connecte) << Utf16VersUtf8(l.Refus);
    EXPECT_FALSE(l.Reponse.NecessiteCreationSuperAdministrateur);
    const std::optional<Jeton> apres = DemanderJeton();
    ASSERT_TRUE(apres);
    EXPECT_FALSE(apres->Reponse.NecessiteCreationSuperAdministrateur);
    EXPECT_EQ(apres->Reponse.IdentUtilisateur, l.Reponse.IdentUtilisateur);
}

TEST_F(AuthentificationServeurEssai, UnSuperAdministrateurDeLaBaseEmpecheLaCreation) {
    DemarrerSansSuperAdministrateur(TransportEssai::Tube);
    if (HasFatalFailure()) return;
    const std::optional<Jeton> j = DemanderJeton();
    ASSERT_TRUE(j);
    ASSERT_TRUE(SeLoguerParJeton(*j));
    Copie = std::make_unique<TCopieBaseUtilisateursEssai>(
        Distant, [this](std::function<bool()> ATest) { AttendreQue(std::move(ATest)); });
    Copie->Service<IServiceUtilisateur>()->CreerPremierSuperAdministrateur(
        u"Base", u"Anne", LoginV2(u"a.base"), MotDePasseV2(u"Base-mot-de-passe-1"));
    tests::AttendreErreur<Exception>(
        [&] {
            Service<IServiceASGestionUtilisateurs>()->CreerPremierSuperAdministrateur(
                u"Martin", u"Paul", LoginV2(u"p.martin"), MotDePasseV2(u"Martin-mot-de-passe-1"));
        },
        u"Un superadministrateur existe déjà sur ce serveur.");
}

TEST_F(AuthentificationServeurEssai, UnServeurNeufNeSePrendPasParTcp) {
    // Whoever gets a token first may create the first super-administrator:
    // over TCP nobody gets one, so nobody from the network claims the
    // server.
    DemarrerSansSuperAdministrateur(TransportEssai::Tcp);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(DemanderJeton());
    EXPECT_FALSE(Service<IServiceASGestionUtilisateurs>());
    EXPECT_THROW(SeLoguerServeurEssai(*Distant, u"lecteur", u"Lecteur-mot-de-passe"),
                 ESANonAutorise);
    ReactiverProxies(*Distant);
    EXPECT_FALSE(Service<IServiceASGestionUtilisateurs>());
}

}  // namespace
}  // namespace vx::essai
