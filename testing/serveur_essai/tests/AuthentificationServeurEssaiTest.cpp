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

#include "invocation/tests/ConnexionServeurEssai.h"
#include "testing/DossierTemporaire.h"
#include "testing/VerificationExceptions.h"
#include "testing/serveur_essai/ServicesEssai.vxd.h"
#include "testing/serveur_essai/clients/ComptesSansSuperAdministrateurEssai.h"
#include "testing/serveur_essai/clients/CopieBaseUtilisateursEssai.h"
#include "testing/serveur_essai/clients/LoginServeurEssai.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"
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
    EXPECT_FALSE(Service<IServiceEssai>());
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

TEST_F(AuthentificationServeurEssai, LeRefusNeVautQuePourLeClientQuiAEchoue) {
    Demarrer(TransportEssai::Tube);
    if (HasFatalFailure()) return;
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(SAuthentifier(*AS, u"essai", u"Essai-mot-de-pass").Reponse.empty());
    EXPECT_TRUE(AS->InitialiserLogin().empty());
    // Another client of the same server is not locked out by those failures.
    TConnexionServeurEssai autre;
    autre.Rejoindre(Attente, *this, TransportEssai::Tube, false);
    if (!HasFatalFailure())
        EXPECT_TRUE(SeLoguerServeurEssai(*autre.Distant, u"essai", u"Essai-mot-de-passe").Connecte);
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
    const Connexion sienne =
        SAuthentifierSurCanal(*autre.Distant, *asAutre, u"essai", u"Essai-mot-de-passe");
    autre.Service<IServiceASAuthentificationAsync>()->SeDeloguer();
    TGUID jeton;
    String refus;
    // Answered after the logout, which went first on that channel.
    EXPECT_THROW(asAutre->SeLoguer(sienne.Opaques, jeton, refus), ESAEchecAuthentification);
    EXPECT_TRUE(AS->SeLoguer(enCours.Opaques, jeton, refus)) << Utf16VersUtf8(refus);
    asAutre = nullptr;
    autre.Deconnecter();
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
