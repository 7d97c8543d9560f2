// Logins to the test server from another process, through the
// remote-invocation layer as a console makes them, checked against the
// accounts of its fixture file: a user of the file signs in, and each
// refusal is the one the server gives (its exception, or its answer and
// message).

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <string>

#include "invocation/tests/ConnexionServeurEssai.h"
#include "testing/DossierTemporaire.h"
#include "testing/VerificationExceptions.h"
#include "testing/serveur_essai/clients/LoginServeurEssai.h"
#include "users/sessions/ExceptionsAuthentification.h"
#include "users/sessions/ServiceAS_Authentification.vxd.h"
#include "users/tests/AvecBouclePropre.h"
#include "users/tests/ConnexionEssai.h"

namespace vx::essai {
namespace {

using namespace std::chrono_literals;

// A file of one account of its own, none of the default file's.
constexpr char kComptesAutres[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<comptes>
  <utilisateur ident="700" login="m.durand" motdepasse="Durand-7-mot-de-passe" nom="Durand"
               prenom="Marie" fonctions="FU_SuperAdministrateur"/>
</comptes>
)";

class ConnexionComptesEssai : public ::testing::Test,
                              protected AvecBouclePropre,
                              protected TConnexionServeurEssai {
protected:
    // The server started with AOptions, its authentication service fetched.
    void Demarrer(const std::vector<std::string>& AOptions = {}) {
        Connecter(Attente, TransportEssai::Tube, AOptions);
        if (HasFatalFailure()) return;
        AS = Service<IServiceASAuthentification>();
        ASSERT_TRUE(AS) << "the authentication service was not handed out";
    }
    void TearDown() override {
        AS = nullptr;
        Deconnecter();
    }
    RefPtr<IServiceASAuthentification> AS;
    tests::TDossierTemporaire Dossier;
};

TEST_F(ConnexionComptesEssai, UnUtilisateurDuFichierDeComptesSeConnecte) {
    const std::string fichier = Dossier.Ecrire("comptes.xml", kComptesAutres).string();
    Demarrer({"--comptes", fichier});
    if (HasFatalFailure()) return;
    // The login ignores case, the password does not.
    const Connexion c = SAuthentifierSurCanal(*Distant, *AS, u"M.Durand", u"Durand-7-mot-de-passe");
    TypeReponseAuthentificationASUtilisateur r;
    ASSERT_TRUE(LireReponseAuthentificationAS(c.Reponse, r));
    EXPECT_EQ(r.IdentUtilisateur, 700u);
    EXPECT_FALSE(r.NecessiteCreationSuperAdministrateur);
    EXPECT_EQ(r.SecretChiffrement.size(), 16u);
    TGUID jeton;
    String refus = u"x";
    EXPECT_TRUE(AS->SeLoguer(c.Opaques, jeton, refus));
    EXPECT_FALSE(jeton.EstNul());
    EXPECT_EQ(refus, u"");

    EXPECT_TRUE(SAuthentifierSurCanal(*Distant, *AS, u"m.durand", u"durand-7-mot-de-passe")
                    .Reponse.empty());
    // The file named replaces the default one.
    tests::AttendreErreur<ESAEchecAuthentification>(
        [&] { SAuthentifierSurCanal(*Distant, *AS, u"essai", u"Essai-mot-de-passe"); },
        u"Identifiant ou mot de passe incorrect");
}

// How a login ended: at which step, and the server's refusal there.
struct Issue {
    enum Etape { Identification, Authentification, Login, Connecte };
    Etape Fin;
    String Message;
    bool operator==(const Issue&) const = default;
};

std::ostream& operator<<(std::ostream& AFlux, const Issue& AIssue) {
    static const char* const kEtapes[] = {"identification", "authentication", "login", "connected"};
    return AFlux << kEtapes[AIssue.Fin] << " \"" << Utf16VersUtf8(AIssue.Message) << '"';
}

// The whole login of ALogin with AMotDePasse, to its end. Only the two
// exceptions of the authentication are an issue; another one fails.
Issue SeConnecter(IInterlocuteur& ADistant, IServiceASAuthentification& AService, StringView ALogin,
                  StringView AMotDePasse) {
    Connexion c;
    try {
        c = SAuthentifierSurCanal(ADistant, AService, ALogin, AMotDePasse);
    } catch (const ESAEchecAuthentification& e) {
        return {Issue::Identification, e.Message()};
    }
    if (c.Reponse.empty()) {
        // The server refuses the login that follows, with its reason.
        TGUID jeton;
        String refus;
        EXPECT_FALSE(AService.SeLoguer(c.Opaques, jeton, refus));
        return {Issue::Authentification, refus};
    }
    TGUID jeton;
    String refus;
    try {
        if (!AService.SeLoguer(c.Opaques, jeton, refus)) return {Issue::Login, refus};
    } catch (const ESANonAutorise& e) {
        return {Issue::Login, e.Message()};
    }
    return {Issue::Connecte, refus};
}

TEST_F(ConnexionComptesEssai, ChaqueRefusEstCeluiDuServeur) {
    // The default file's accounts (docs/testing.md); the failures of the
    // table follow one another without the refusal that three in a row
    // bring (its delay is zero).
    Demarrer({"--delai-blocage-login", "0"});
    if (HasFatalFailure()) return;
    const String incorrect = u"Identifiant ou mot de passe incorrect";
    const struct {
        const char* Cas;
        const char16_t* Login;
        const char16_t* MotDePasse;
        Issue Attendue;
    } cas[] = {
        {"unknown login", u"inconnu", u"Essai-mot-de-passe", {Issue::Identification, incorrect}},
        {"wrong password", u"essai", u"Essai-mot-de-pass", {Issue::Authentification, incorrect}},
        {"password in another case",
         u"essai",
         u"essai-mot-de-passe",
         {Issue::Authentification, incorrect}},
        {"another account's password",
         u"lecteur",
         u"Essai-mot-de-passe",
         {Issue::Authentification, incorrect}},
        {"deactivated user",
         u"desactive",
         u"Desactive-mot-de-passe",
         {Issue::Login, u"Votre compte a été désactivé."}},
        {"deactivated user, wrong password",
         u"desactive",
         u"Essai-mot-de-passe",
         {Issue::Authentification, incorrect}},
        {"user without rights",
         u"lecteur",
         u"Lecteur-mot-de-passe",
         {Issue::Login, u"Vos droits sont insuffisants."}},
        {"administrator", u"ESSAI", u"Essai-mot-de-passe", {Issue::Connecte, u""}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        EXPECT_EQ(SeConnecter(*Distant, *AS, c.Login, c.MotDePasse), c.Attendue);
    }
}

TEST(ServeurEssaiComptes, UnFichierDeComptesIllisibleArreteLeServeur) {
    const tests::TDossierTemporaire dossier;
    TProcessusServeurEssai serveur({"--comptes", (dossier / "absent.xml").string()});
    ASSERT_TRUE(serveur.Demarre());
    EXPECT_FALSE(serveur.LigneDePret(10s)) << "ready without its accounts";
    const int statut = serveur.Arreter(SIGTERM);
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 1) << "status " << statut;
}

}  // namespace
}  // namespace vx::essai
