// The test server's calls that change a user's password, with user
// sessions: the client alone checks the current password, so the server
// decides from the call's session whether that user's password may be set.
// A refused call changes nothing and sends nothing; a table of users is
// refused whole when one of them is.

#include <gtest/gtest.h>

#include <functional>

#include "testing/VerificationExceptions.h"
#include "testing/serveur_essai/clients/SessionsBaseUtilisateursEssai.h"
#include "testing/serveur_essai/utilisateurs/DefinitionMotDePasseEssai.h"
#include "users/services/ServiceUtilisateur.vxd.h"
#include "users/sessions/Type_Login.h"

namespace vx::essai {
namespace {

// Changes passwords through the server's user service under different sessions, then reads the
// outcome in the client's copy. SetUp creates a super administrator and two ordinary users and
// gives all three the same starting password, so a test tells a changed password from an unchanged
// one by trying that text. Each test opens a session, makes its calls, synchronises, and only then
// looks at the copy, because a change reaches the copy with the synchronisation.
class ServeurEssaiDroitMotDePasse : public TestServeurEssaiBaseUtilisateursAvecSessions {
protected:
    void SetUp() override {
        TestServeurEssaiBaseUtilisateursAvecSessions::SetUp();
        // A fatal failure in the base SetUp only leaves that function; without this return the
        // users would be created on a half-prepared fixture.
        if (HasFatalFailure()) return;
        Super =
            CreerUtilisateur(u"Martin", u"martin", {FU_UtilisateurBase, FU_SuperAdministrateur});
        Durand = CreerUtilisateur(u"Durand", u"durand", {FU_UtilisateurBase});
        Bernard = CreerUtilisateur(u"Bernard", u"bernard", {FU_UtilisateurBase});
        Synchroniser();
        // Others' passwords are set by a super administrator.
        EnSessionDe(IdentDe(Super));
        // The session is still Super's when SetUp ends, so each test opens the session it needs
        // before its first call.
        for (std::uint32_t n : {Super, Durand, Bernard}) Reinitialiser(n);
        Synchroniser();
    }
    void Reinitialiser(std::uint32_t ANumero) {
        // The tests compare against this same literal; change it here and their checks must
        // follow.
        S<IServiceUtilisateur>()->AffecterMotDePasseInitial(ANumero, Mdp(u"Depart-2024"), 0);
    }
    std::uint32_t CreerUtilisateur(const String& ANom, const String& ALogin,
                                   TypeFonctionsUtilisateur AFonctions) {
        std::uint32_t n = 0;
        S<IServiceUtilisateur>()->Creer(
            u"M.", ANom, u"Jean", LoginEnEchange(TypeLoginChiffre::Create(ALogin)), AFonctions, n);
        return n;
    }
    static TypeMotDePasseChiffreV2 Mdp(const String& AClair) {
        return MotDePasseEnEchange(TypeMotDePasseChiffre::Create(AClair));
    }
    // The copy's user ANumero takes AClair as password.
    bool Accepte(std::uint32_t ANumero, const String& AClair) {
        // The password is checked against the secret read from the copy, so call Synchroniser
        // first or the answer describes the state before the change.
        TypeUtilisateur u;
        B().Utilisateur->LireExistant(ANumero, u);
        return u.SecretAuthentification.VerifierMotDePasse(TypeMotDePasseChiffre::Create(AClair));
    }

    std::uint32_t Super = 0, Durand = 0, Bernard = 0;
};

TEST_F(ServeurEssaiDroitMotDePasse, LaSessionDecideDesMotsDePasseQuElleChange) {
    // The order of cases counts: Bernard is refused in the first and changed in the last. The
    // other way round, his starting password would already be gone when the refusal is checked.
    struct Cas {
        const char* Nom;
        std::uint32_t Session;
        std::uint32_t Cible;
        bool Accepte;
    } const cas[] = {
        {"un utilisateur ordinaire, pour un autre", Durand, Bernard, false},
        {"un utilisateur ordinaire, pour un superadministrateur", Durand, Super, false},
        {"un utilisateur ordinaire, pour lui-même", Durand, Durand, true},
        {"un superadministrateur, pour un autre", Super, Bernard, true},
    };
    int i = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A different password for each case, Nouveau-0 to Nouveau-3; the single digit leaves room
        // for ten cases.
        const String nouveau = u"Nouveau-" + String(1, static_cast<Char>(u'0' + i++));
        const std::uint32_t cible = c.Cible;
        EnSessionDe(IdentDe(c.Session));
        // Read after the session is opened and before the call, so that the difference covers this
        // call alone: 1 when accepted, 0 when refused.
        const std::uint32_t avant = Copie->FluxRecus();
        if (c.Accepte) {
            S<IServiceUtilisateur>()->AffecterMotDePassePersonnalise(cible, Mdp(nouveau), 0);
        } else {
            tests::AttendreErreur(
                [&] {
                    S<IServiceUtilisateur>()->AffecterMotDePassePersonnalise(cible, Mdp(nouveau),
                                                                             0);
                },
                u"Vos droits sont insuffisants.");
        }
        Synchroniser();
        // Nothing sent for a refusal: the server's base did not change.
        EXPECT_EQ(Copie->FluxRecus() - avant, c.Accepte ? 1u : 0u);
        EXPECT_EQ(Accepte(cible, nouveau), c.Accepte);
        EXPECT_EQ(Accepte(cible, u"Depart-2024"), !c.Accepte);
    }
}

TEST_F(ServeurEssaiDroitMotDePasse, UneSessionSansUtilisateurNeChangeRien) {
    // Durand's own session may change this password, so the refusal here comes from the session
    // and not from the target.
    EnSessionDe(kIdentSansUtilisateurEssai);
    tests::AttendreErreur(
        [&] {
            S<IServiceUtilisateur>()->AffecterMotDePassePersonnalise(Durand, Mdp(u"Autre-1"), 0);
        },
        u"Vos droits sont insuffisants.");
    Synchroniser();
    EXPECT_TRUE(Accepte(Durand, u"Depart-2024"));
}

// Every call that sets a password, as Durand: refused for Bernard (alone or
// with Durand himself in a table), taken for Durand.
TEST_F(ServeurEssaiDroitMotDePasse, ChaqueAppelQuiChangeLeMotDePasseEstVerifie) {
    using Numeros = TypeTableauNumeros;
    TypeSecretAuthentification autre;
    autre.AffecterMotDePassePersonnalise(TypeMotDePasseChiffre::Create(u"Autre-2025"));
    const Octets definition = DefinitionMotDePasseEssai(autre);
    struct Cas {
        const char* Nom;
        // False for calls that use only n[0]: given {Durand, Bernard} they would touch Durand
        // alone and be accepted, so they are not tried with that table.
        bool Tableau;
        std::function<void(const Numeros&)> Appel;
    } const cas[] = {
        {"EffacerMotDePasse", false,
         [&](const Numeros& n) { S<IServiceUtilisateur>()->EffacerMotDePasse(n[0], 0); }},
        {"AffecterMotDePasseInitial", false,
         [&](const Numeros& n) {
             S<IServiceUtilisateur>()->AffecterMotDePasseInitial(n[0], Mdp(u"Autre-2025"), 0);
         }},
        {"AffecterDefinitionMotDePasse", false,
         [&](const Numeros& n) {
             S<IServiceUtilisateur>()->AffecterDefinitionMotDePasse(n[0], definition);
         }},
        {"GenererAutomatiquementMotDePasseTableau", true,
         [&](const Numeros& n) {
             S<IServiceUtilisateur>()->GenererAutomatiquementMotDePasseTableau(n, 0);
         }},
        {"AffecterMotDePasseInitialTableau", true,
         [&](const Numeros& n) {
             S<IServiceUtilisateur>()->AffecterMotDePasseInitialTableau(n, Mdp(u"Autre-2025"), 0);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        std::vector<Numeros> refuses{{Bernard}};
        // Durand comes first on purpose: a server applying the table entry by entry would change
        // him before reaching Bernard, and the check on Durand's password below would fail.
        if (c.Tableau) refuses.push_back({Durand, Bernard});
        EnSessionDe(IdentDe(Durand));
        const std::uint32_t avant = Copie->FluxRecus();
        for (const Numeros& n : refuses)
            tests::AttendreErreur([&] { c.Appel(n); }, u"Vos droits sont insuffisants.");
        Synchroniser();
        EXPECT_EQ(Copie->FluxRecus(), avant);
        EXPECT_TRUE(Accepte(Bernard, u"Depart-2024"));
        EXPECT_TRUE(Accepte(Durand, u"Depart-2024"));

        c.Appel({Durand});
        Synchroniser();
        // Only the loss of the old password is checked, since this holds for every call, including
        // the one that generates a password the test never sees.
        EXPECT_FALSE(Accepte(Durand, u"Depart-2024"));
        // Puts Durand's starting password back for the next case, which expects it after its
        // refusals.
        EnSessionDe(IdentDe(Super));
        Reinitialiser(Durand);
        // Brings the reset into the copy now; otherwise its stream could be counted among those of
        // the next case's refused calls.
        Synchroniser();
    }
}

}  // namespace
}  // namespace vx::essai
