// The usage profiles' rules the test server keeps beyond the tables, called
// as a console calls them: the last administration profile keeps its kind
// and is not deleted, alone or in an array; a profile with users does not
// become an administration profile; what the rules do not concern goes
// through. Refusals reach the caller as exceptions with the server's
// message.

#include <gtest/gtest.h>

#include "database/clientserveur/ExceptionsXiCS.h"
#include "invocation/erreurs/IResultat.h"
#include "testing/VerificationExceptions.h"
#include "testing/serveur_essai/clients/CopieBaseUtilisateursEssai.h"
#include "testing/serveur_essai/clients/SessionsBaseUtilisateursEssai.h"
#include "transport/chiffrement/Type_ChaineChiffree.h"
#include "users/droits/DroitsFonctionnels.h"
#include "users/services/ServiceAffectationUtilisateur.vxd.h"
#include "users/services/ServiceGroupeUtilisateurs.vxd.h"
#include "users/services/ServiceServeurDonnees.vxd.h"
#include "users/services/ServiceUtilisateur.vxd.h"
#include "users/sessions/Type_Login.h"

namespace vx::essai {
namespace {

// Compared for equality with the whole text the exception or the result carries, so a changed word
// or full stop in the server's wording fails these tests. The two refusals have different texts:
// one for changing the kind, one for deleting.
const std::string kDernierType =
    "Il est obligatoire d'avoir au moins un profil \"Administration\".";
const std::string kDerniereSuppression =
    "Il est impossible de supprimer le dernier profil d'utilisation \"Administration\".";

// The messages of an array call's failures.
std::vector<std::string> Echecs(const RefPtr<IResultat>& AResultat) {
    // Stays empty when the result is null, which is how an array call answers when nothing failed.
    // An empty vector therefore means full success, and messages keep the order of the results.
    std::vector<std::string> m;
    if (AResultat)
        for (const auto& r : AResultat->GetResultats()) m.push_back(Utf16VersUtf8(r->GetMessage()));
    return m;
}

// Changes go through the services and reads through the console's copy. Each helper that reads the
// copy calls Synchroniser first, otherwise it could see the state before the last call.
class ReglesProfilsServeurEssai : public TestServeurEssaiBaseUtilisateurs {
protected:
    // Creates a profile that may connect with GCM_KLX but not with the second kind of client, and
    // with no rights given. The number the server assigns comes back through the last argument.
    std::uint32_t Profil(const String& ANom, TypeGenreAutorisation AGenre) {
        std::uint32_t n = 0;
        S<IServiceGroupeUtilisateurs>()->Creer(AGenre, ANom, {true, false}, {}, n);
        return n;
    }
    // An assignment ties a user to a profile on one data server, so all three must exist first.
    // The login is fixed and the server refuses a duplicate login, so call this once per test.
    void AffecterUnUtilisateur(std::uint32_t AProfil) {
        std::uint32_t serveur = 0, u = 0, a = 0;
        S<IServiceServeurDonnees>()->Creer(u"Planning", false, serveur);
        S<IServiceUtilisateur>()->Creer(u"M.", u"Martin", u"Jean",
                                        LoginEnEchange(TypeLoginChiffre::Create(u"martin")),
                                        {FU_UtilisateurBase}, u);
        S<IServiceAffectationUtilisateur>()->AffecterUtilisateurAuGroupe(serveur, u, AProfil, a);
    }
    // Dereferences the article directly, so the profile must still exist. For one that may have
    // been deleted, use Existe.
    TypeGenreAutorisation Genre(std::uint32_t AProfil) {
        Synchroniser();
        return B().GroupeUtilisateurs->Contenu(AProfil)->Autorisations;
    }
    // Asks the table whether the number is held instead of reading the article, which makes it
    // usable after a deletion.
    bool Existe(std::uint32_t AProfil) {
        Synchroniser();
        return B().GroupeUtilisateurs->ArticleExiste(AProfil);
    }
};

TEST_F(ReglesProfilsServeurEssai, TheLastAdministrationProfileKeepsItsKind) {
    // The refusal below needs this to be the sole administration profile, so it also relies on the
    // base starting without one.
    const auto admin = Profil(u"Admin", GA_Admin);
    EXPECT_EQ(tests::MessageDe<Exception>([&] {
                  S<IServiceGroupeUtilisateurs>()->ModifierAutorisation(admin, GA_Consult);
              }),
              kDernierType);
    // Read back after the refusal: the exception alone would not show that the server left the
    // kind as it was.
    EXPECT_EQ(Genre(admin), GA_Admin);
    // With a second one, either may change.
    Profil(u"Admin 2", GA_Admin);
    // Two administration profiles exist at this point, so one remains after the change and the
    // same call that was refused above now passes.
    S<IServiceGroupeUtilisateurs>()->ModifierAutorisation(admin, GA_Modif);
    EXPECT_EQ(Genre(admin), GA_Modif);
}

TEST_F(ReglesProfilsServeurEssai, TheLastAdministrationProfileIsNotDeleted) {
    const auto admin = Profil(u"Admin", GA_Admin);
    // An ordinary profile, put in the array next to the refused one to show that it is deleted all
    // the same.
    const auto modif = Profil(u"Modif", GA_Modif);
    EXPECT_EQ(
        tests::MessageDe<Exception>([&] { S<IServiceGroupeUtilisateurs>()->Supprimer(admin); }),
        kDerniereSuppression);
    EXPECT_TRUE(Existe(admin));
    // With OOT_ContinuerSiErreur a refusal does not stop the call: admin is refused, modif goes,
    // and the result holds one message for two articles.
    const RefPtr<IResultat> r =
        S<IServiceGroupeUtilisateurs>()->SupprimerTableau({admin, modif}, OOT_ContinuerSiErreur);
    EXPECT_EQ(Echecs(r), std::vector<std::string>{kDerniereSuppression});
    EXPECT_TRUE(Existe(admin));
    EXPECT_FALSE(Existe(modif));
    // The same refusal under OOT_AnnulerSiErreur comes back as an exception instead of a result.
    EXPECT_THROW(S<IServiceGroupeUtilisateurs>()->SupprimerTableau({admin}, OOT_AnnulerSiErreur),
                 Exception);
    EXPECT_TRUE(Existe(admin));
}

TEST_F(ReglesProfilsServeurEssai, AnArrayHoldingEveryAdministrationProfileKeepsTheLast) {
    const auto a1 = Profil(u"Admin 1", GA_Admin);
    const auto a2 = Profil(u"Admin 2", GA_Admin);
    // The rule has to be judged article by article. When a1 is reached there are two
    // administration profiles, so it goes; when a2 is reached it is the last and is refused. A
    // single count taken before the call would let both go.
    const RefPtr<IResultat> r =
        S<IServiceGroupeUtilisateurs>()->SupprimerTableau({a1, a2}, OOT_ContinuerSiErreur);
    EXPECT_EQ(Echecs(r), std::vector<std::string>{kDerniereSuppression});
    EXPECT_FALSE(Existe(a1));
    EXPECT_TRUE(Existe(a2));
    // One of two goes freely.
    const auto a3 = Profil(u"Admin 3", GA_Admin);
    // A null result is the answer for no failure. a3 was created just before, so a2 is no longer
    // the last one.
    EXPECT_EQ(S<IServiceGroupeUtilisateurs>()->SupprimerTableau({a2}, OOT_ContinuerSiErreur),
              nullptr);
    EXPECT_FALSE(Existe(a2));
    EXPECT_TRUE(Existe(a3));
}

TEST_F(ReglesProfilsServeurEssai, AProfileWithUsersDoesNotBecomeAnAdministrationProfile) {
    Profil(u"Admin", GA_Admin);
    const auto modif = Profil(u"Modif", GA_Modif);
    const auto libre = Profil(u"Libre", GA_Consult);
    // From here modif has a user while libre has none; that difference decides the outcomes below.
    AffecterUnUtilisateur(modif);
    EXPECT_EQ(tests::MessageDe<Exception>(
                  [&] { S<IServiceGroupeUtilisateurs>()->ModifierAutorisation(modif, GA_Admin); }),
              "Vous devez enlever les utilisateurs du profil avant de le transformer en "
              "\"Administration\"");
    EXPECT_EQ(Genre(modif), GA_Modif);
    // Another kind is still allowed, and a profile without users may.
    S<IServiceGroupeUtilisateurs>()->ModifierAutorisation(modif, GA_Consult);
    // The user is still assigned, so having users blocks the change to GA_Admin and not a change
    // of kind in general.
    EXPECT_EQ(Genre(modif), GA_Consult);
    // Same target kind as the refused call, but on a profile nobody is assigned to.
    S<IServiceGroupeUtilisateurs>()->ModifierAutorisation(libre, GA_Admin);
    EXPECT_EQ(Genre(libre), GA_Admin);
}

// The same rules under user sessions, and those of the sessions' rights:
// an ordinary administrator's session changes no profile users are
// assigned to and no administration profile's rights; a super
// administrator's does, the latter in the passwords' right only.
class ReglesProfilsServeurEssaiSessions : public TestServeurEssaiBaseUtilisateursAvecSessions {
protected:
    // Builds the profiles and users before any test opens a user's session, so the sessions'
    // rights do not apply to these creations.
    void SetUp() override {
        TestServeurEssaiBaseUtilisateursAvecSessions::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone. Without this test
        // the service calls below would run on a fixture that is not ready.
        if (HasFatalFailure()) return;
        Admin = Profil(u"Admin", GA_Admin);
        AvecUtilisateurs = Profil(u"Secrétariat", GA_Modif);
        Libre = Profil(u"Libre", GA_Modif);
        std::uint32_t serveur = 0, a = 0;
        S<IServiceServeurDonnees>()->Creer(u"Planning", false, serveur);
        const std::uint32_t martin = Utilisateur(u"martin", {FU_UtilisateurBase});
        // This assignment is what sets AvecUtilisateurs apart from Libre, which is created with
        // the same kind.
        S<IServiceAffectationUtilisateur>()->AffecterUtilisateurAuGroupe(serveur, martin,
                                                                         AvecUtilisateurs, a);
        Ordinaire = Utilisateur(u"durand", {FU_UtilisateurBase});
        // Differs from Ordinaire by FU_SuperAdministrateur, so a different answer to the two
        // sessions comes from that function.
        Super = Utilisateur(u"dupont", {FU_UtilisateurBase, FU_SuperAdministrateur});
        Synchroniser();
    }
    std::uint32_t Profil(const String& ANom, TypeGenreAutorisation AGenre) {
        std::uint32_t n = 0;
        S<IServiceGroupeUtilisateurs>()->Creer(AGenre, ANom, {true, false}, {}, n);
        return n;
    }
    // The login also serves as the name, so each call needs its own login.
    std::uint32_t Utilisateur(const String& ALogin, const TypeFonctionsUtilisateur& AFonctions) {
        std::uint32_t n = 0;
        S<IServiceUtilisateur>()->Creer(u"M.", ALogin, u"Jean",
                                        LoginEnEchange(TypeLoginChiffre::Create(ALogin)),
                                        AFonctions, n);
        return n;
    }
    // Builds a set of rights with the given field numbers switched on and packs it into the octets
    // ModifierDroits takes. The copy holds rights in the same form, so the result also serves as
    // the expected value.
    static Octets Champs(std::initializer_list<int> AChamps) {
        TypeDroitsFonctionnelsAdmin droits;
        // The number is used as an index as it stands, so callers must pass one that exists in
        // Champs.
        for (int c : AChamps) droits.Champs[c] = true;
        return OctetsDepuisEnsemble(EnsembleDepuisDroits(droits));
    }
    // Synchronises, then returns the name by value, so the caller's string does not depend on the
    // article afterwards.
    String Nom(std::uint32_t AProfil) {
        Synchroniser();
        return B().GroupeUtilisateurs->Contenu(AProfil)->Nom;
    }

    std::uint32_t Admin = 0, AvecUtilisateurs = 0, Libre = 0, Ordinaire = 0, Super = 0;
};

const std::string kAvecUtilisateurs =
    "Impossible de modifier ou de supprimer un profil d'utilisation dans lequel sont affectés "
    "des utilisateurs pour au moins un planning !";
const std::string kDroitsAdministration =
    "Les autorisations d'un profil \"Administration\" ne peuvent pas être modifiées.";

TEST_F(ReglesProfilsServeurEssaiSessions, AnOrdinaryAdministratorChangesOnlyProfilesWithoutUsers) {
    Synchroniser();
    // The order matters: the service calls that follow are made as this user, and the refusals
    // depend on it.
    EnSessionDe(IdentDe(Ordinaire));
    auto* groupes = S<IServiceGroupeUtilisateurs>().get();
    EXPECT_EQ(
        tests::MessageDe<Exception>([&] { groupes->ModifierNom(AvecUtilisateurs, u"Autre"); }),
        kAvecUtilisateurs);
    EXPECT_EQ(tests::MessageDe<Exception>(
                  [&] { groupes->ModifierDroits(AvecUtilisateurs, GCM_KLX, Champs({38})); }),
              kAvecUtilisateurs);
    // Checked after both refusals, to show that neither the name nor the profile was touched.
    EXPECT_EQ(Nom(AvecUtilisateurs), u"Secrétariat");
    groupes->ModifierNom(Libre, u"Vie scolaire");
    EXPECT_EQ(Nom(Libre), u"Vie scolaire");
    // Admin has no user assigned, so it is the rule on administration profiles that answers, with
    // its own message. Field 111 alone is refused here, while the super administrator's session
    // may set it.
    EXPECT_EQ(tests::MessageDe<Exception>(
                  [&] { groupes->ModifierDroits(Admin, GCM_KLX, Champs({111})); }),
              kDroitsAdministration);
    // The rule on assigned users also holds inside an array: the first profile is refused and
    // Libre, without users, is deleted.
    const RefPtr<IResultat> r =
        groupes->SupprimerTableau({AvecUtilisateurs, Libre}, OOT_ContinuerSiErreur);
    EXPECT_EQ(Echecs(r), std::vector<std::string>{kAvecUtilisateurs});
    Synchroniser();
    EXPECT_TRUE(B().GroupeUtilisateurs->ArticleExiste(AvecUtilisateurs));
    EXPECT_FALSE(B().GroupeUtilisateurs->ArticleExiste(Libre));
}

TEST_F(ReglesProfilsServeurEssaiSessions,
       ASuperAdministratorChangesAnAdministrationProfilesPasswordsOnly) {
    Synchroniser();
    EnSessionDe(IdentDe(Super));
    auto* groupes = S<IServiceGroupeUtilisateurs>().get();
    // The same kind of call that the ordinary administrator's session is refused.
    groupes->ModifierNom(AvecUtilisateurs, u"Autre");
    EXPECT_EQ(Nom(AvecUtilisateurs), u"Autre");
    groupes->ModifierDroits(Admin, GCM_KLX, Champs({111}));
    Synchroniser();
    EXPECT_EQ(B().GroupeUtilisateurs->Contenu(Admin)->Droits[GCM_KLX], Champs({111}));
    // One field besides 111 is enough for a refusal, even though 111 is already on and is passed
    // again.
    EXPECT_EQ(tests::MessageDe<Exception>([&] {
                  groupes->ModifierDroits(Admin, GCM_KLX, Champs({38, 111}));
              }),
              kDroitsAdministration);
    Synchroniser();
    // The refused set is not applied in part: the rights are still those of the accepted call.
    EXPECT_EQ(B().GroupeUtilisateurs->Contenu(Admin)->Droits[GCM_KLX], Champs({111}));
}

}  // namespace
}  // namespace vx::essai
