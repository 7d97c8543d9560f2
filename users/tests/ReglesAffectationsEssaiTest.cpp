// The assignment rules the test server keeps beyond the tables, called as a
// console calls them: which users stand in administration profiles and in
// the others, one profile per data server for the array assignment, and,
// with user sessions, the session's right over the profile and the data
// server; a template name already taken. Refusals reach the caller as the
// server's EOperationImpossibleCS (rendered, with its class named) and its
// message, and keep nothing.

#include <gtest/gtest.h>

#include "database/clientserveur/ExceptionsXiCS.h"
#include "invocation/erreurs/ExceptionSerialisable.h"
#include "invocation/erreurs/IResultat.h"
#include "testing/VerificationExceptions.h"
#include "testing/serveur_essai/clients/AffectationsEssai.h"
#include "testing/serveur_essai/clients/CopieBaseUtilisateursEssai.h"
#include "testing/serveur_essai/clients/SessionsBaseUtilisateursEssai.h"
#include "transport/chiffrement/Type_ChaineChiffree.h"
#include "users/services/ServiceAffectationUtilisateur.vxd.h"
#include "users/services/ServiceGroupeUtilisateurs.vxd.h"
#include "users/services/ServiceModeleServeurDonnees.vxd.h"
#include "users/services/ServiceServeurDonnees.vxd.h"
#include "users/services/ServiceUtilisateur.vxd.h"
#include "users/sessions/Type_Login.h"

namespace vx::essai {
namespace {

const std::string kSuperHorsAdministration =
    "Un super-administrateur ne peut appartenir qu'à un profil d'utilisation \"Administration\".";
const std::string kPotentielRequis =
    "Seul un administrateur potentiel peut appartenir à un profil d'utilisation "
    "\"Administration\".";
const std::string kAutreProfil = "L'utilisateur a déjà un profil d'utilisation sur ce planning.";
const std::string kDroits = "Vos droits ne permettent pas cette affectation.";
const std::string kNomPris = "Un modèle d'affectations porte déjà ce nom.";

std::vector<std::string> Echecs(const RefPtr<IResultat>& AResultat) {
    std::vector<std::string> m;
    if (AResultat)
        for (const auto& r : AResultat->GetResultats()) m.push_back(Utf16VersUtf8(r->GetMessage()));
    return m;
}

// The refusals' messages, and the assignments service.
template <class TBase>
class AvecAffectations : public AvecAffectationsEssai<TBase> {
protected:
    RefPtr<IServiceAffectationUtilisateur> Affectations() {
        return this->template S<IServiceAffectationUtilisateur>();
    }
    // The message of the refusal of AAppel, empty when it went through.
    template <class F>
    static std::string Refus(F AAppel) {
        try {
            AAppel();
        } catch (const EExceptionRendueSerialisable& e) {
            // The server's class, which does not travel, named.
            EXPECT_EQ(e.NomClasseExceptionOrigine(), u"EOperationImpossibleCS");
            return Utf16VersUtf8(e.Message());
        } catch (const std::exception& e) {
            ADD_FAILURE() << "not a refusal: " << typeid(e).name() << ": " << e.what();
            return e.what();
        }
        return {};
    }
};

class ReglesAffectationsServeurEssai : public AvecAffectations<TestServeurEssaiBaseUtilisateurs> {};

TEST_F(ReglesAffectationsServeurEssai, WhoStandsInWhichKindOfProfile) {
    const std::uint32_t planning = Planning(u"Lycée");
    const std::uint32_t admin = Profil(u"Administration", GA_Admin);
    const std::uint32_t modif = Profil(u"Secrétariat", GA_Modif);
    const struct {
        const char16_t* Login;
        TypeFonctionsUtilisateur Fonctions;
        bool Administration;
        std::string Refus;
    } cas[] = {
        {u"super", {FU_SuperAdministrateur}, false, kSuperHorsAdministration},
        {u"superadm",
         {FU_SuperAdministrateur, FU_AdminBasePotentiel},
         false,
         kSuperHorsAdministration},
        {u"simple", {FU_UtilisateurBase}, true, kPotentielRequis},
        {u"potentiel", {FU_AdminBasePotentiel}, true, ""},
        {u"superadm2", {FU_SuperAdministrateur, FU_AdminBasePotentiel}, true, ""},
        {u"simple2", {FU_UtilisateurBase}, false, ""},
        {u"potentiel2", {FU_AdminBasePotentiel}, false, ""},
    };
    for (const auto& c : cas) {
        const std::uint32_t u = Utilisateur(c.Login, c.Login, c.Fonctions);
        const std::uint32_t profil = c.Administration ? admin : modif;
        std::uint32_t numero = 0;
        EXPECT_EQ(Refus([&] {
                      Affectations()->AffecterUtilisateurAuGroupe(planning, u, profil, numero);
                  }),
                  c.Refus)
            << Utf16VersUtf8(c.Login);
        // The array form keeps the same rule.
        const std::uint32_t autre = Planning(String(u"P-") + c.Login);
        EXPECT_EQ(
            Refus([&] { Affectations()->AffecterTableauUtilisateursAuGroupe(autre, {u}, profil); }),
            c.Refus)
            << Utf16VersUtf8(c.Login);
        EXPECT_EQ(ProfilDe(u, planning), c.Refus.empty() ? profil : 0u) << Utf16VersUtf8(c.Login);
        EXPECT_EQ(ProfilDe(u, autre), c.Refus.empty() ? profil : 0u) << Utf16VersUtf8(c.Login);
    }
}

// The array assignment fills a profile; a user standing in another one
// there refuses the whole call. The single one moves him.
TEST_F(ReglesAffectationsServeurEssai, TheArrayAssignmentMovesNobody) {
    const std::uint32_t planning = Planning(u"Lycée");
    const std::uint32_t profs = Profil(u"Professeurs", GA_Modif);
    const std::uint32_t vie = Profil(u"Vie scolaire", GA_Modif);
    const std::uint32_t martin = Utilisateur(u"martin", u"martin", {FU_UtilisateurBase});
    const std::uint32_t durand = Utilisateur(u"durand", u"durand", {FU_UtilisateurBase});
    Affectations()->AffecterTableauUtilisateursAuGroupe(planning, {durand}, vie);
    EXPECT_EQ(
        Refus([&] {
            Affectations()->AffecterTableauUtilisateursAuGroupe(planning, {martin, durand}, profs);
        }),
        kAutreProfil);
    EXPECT_EQ(ProfilDe(martin, planning), 0u);
    EXPECT_EQ(ProfilDe(durand, planning), vie);
    // Already in the profile: nothing to refuse.
    Affectations()->AffecterTableauUtilisateursAuGroupe(planning, {martin, durand}, vie);
    EXPECT_EQ(ProfilDe(martin, planning), vie);
    std::uint32_t numero = 0;
    Affectations()->AffecterUtilisateurAuGroupe(planning, durand, profs, numero);
    EXPECT_EQ(ProfilDe(durand, planning), profs);
}

TEST_F(ReglesAffectationsServeurEssai, ATemplateNameIsTakenOnce) {
    const std::uint32_t planning = Planning(u"Lycée");
    RefPtr<IServiceModeleServeurDonnees> modeles = S<IServiceModeleServeurDonnees>();
    std::uint32_t premier = 0, autre = 0;
    modeles->CreerDepuisServeurDonneesEtNom(planning, u"Rentrée", premier);
    EXPECT_EQ(Refus([&] { modeles->CreerDepuisServeurDonneesEtNom(planning, u"Rentrée", autre); }),
              kNomPris);
    EXPECT_EQ(Refus([&] { modeles->Creer(u"Rentrée", autre); }), kNomPris);
    modeles->Creer(u"Janvier", autre);
    Synchroniser();
    EXPECT_EQ(B().ModeleServeurDonnees->GetNumerosArticles().size(), 2u);
    EXPECT_NE(premier, autre);
}

// With user sessions: a super administrator assigns anywhere; an ordinary
// administrator only on the data servers he administers, and into an
// administration profile only his own; a plain user nowhere.
class ReglesAffectationsServeurEssaiSessions
    : public AvecAffectations<TestServeurEssaiBaseUtilisateursAvecSessions> {
protected:
    void SetUp() override {
        TestServeurEssaiBaseUtilisateursAvecSessions::SetUp();
        if (HasFatalFailure()) return;
        Lycee = Planning(u"Lycée");
        College = Planning(u"Collège");
        Admin = Profil(u"Administration", GA_Admin);
        AutreAdmin = Profil(u"Direction", GA_Admin);
        Profs = Profil(u"Professeurs", GA_Modif);
        Chef = Utilisateur(u"chef", u"chef", {FU_AdminBasePotentiel});
        Super = Utilisateur(u"super", u"super", {FU_SuperAdministrateur, FU_AdminBasePotentiel});
        Martin = Utilisateur(u"martin", u"martin", {FU_UtilisateurBase});
        Adjoint = Utilisateur(u"adjoint", u"adjoint", {FU_AdminBasePotentiel});
        std::uint32_t n = 0;
        // Filled by the session that names no user.
        Affectations()->AffecterUtilisateurAuGroupe(Lycee, Chef, Admin, n);
        Affectations()->AffecterUtilisateurAuGroupe(College, Martin, Profs, n);
        Synchroniser();
    }
    std::uint32_t Lycee = 0, College = 0, Admin = 0, AutreAdmin = 0, Profs = 0;
    std::uint32_t Chef = 0, Super = 0, Martin = 0, Adjoint = 0;
};

TEST_F(ReglesAffectationsServeurEssaiSessions, AnAdministratorAssignsWhereHeAdministers) {
    EnSessionDe(IdentDe(Chef));
    std::uint32_t n = 0;
    auto s = Affectations();
    EXPECT_EQ(Refus([&] { s->AffecterUtilisateurAuGroupe(Lycee, Martin, Profs, n); }), "");
    EXPECT_EQ(Refus([&] { s->AffecterUtilisateurAuGroupe(Lycee, Adjoint, Admin, n); }), "");
    EXPECT_EQ(Refus([&] { s->AffecterUtilisateurAuGroupe(Lycee, Adjoint, AutreAdmin, n); }),
              kDroits);
    EXPECT_EQ(Refus([&] { s->AffecterTableauUtilisateursAuGroupe(College, {Adjoint}, Profs); }),
              kDroits);
    EXPECT_EQ(Refus([&] { s->RetirerUtilisateurDuGroupe(College, Martin, Profs); }), kDroits);
    EXPECT_EQ(ProfilDe(Martin, Lycee), Profs);
    EXPECT_EQ(ProfilDe(Adjoint, Lycee), Admin);
    EXPECT_EQ(ProfilDe(Adjoint, College), 0u);
    EXPECT_EQ(ProfilDe(Martin, College), Profs);
    // An array deletion: the assignment on the data server he does not
    // administer stays and is reported.
    TypeAffectationUtilisateur a;
    const std::uint32_t ici = B().AffectationUtilisateur->LireAffectation(Martin, Lycee, a);
    const std::uint32_t ailleurs = B().AffectationUtilisateur->LireAffectation(Martin, College, a);
    EXPECT_EQ(Echecs(s->SupprimerTableau({ici, ailleurs}, OOT_ContinuerSiErreur)),
              std::vector<std::string>{kDroits});
    EXPECT_EQ(ProfilDe(Martin, Lycee), 0u);
    EXPECT_EQ(ProfilDe(Martin, College), Profs);
}

TEST_F(ReglesAffectationsServeurEssaiSessions,
       ASuperAdministratorAssignsAnywhereAPlainUserNowhere) {
    std::uint32_t n = 0;
    EnSessionDe(IdentDe(Martin));
    EXPECT_EQ(
        Refus([&] { Affectations()->AffecterUtilisateurAuGroupe(College, Adjoint, Profs, n); }),
        kDroits);
    EXPECT_EQ(ProfilDe(Adjoint, College), 0u);
    EnSessionDe(IdentDe(Super));
    Affectations()->AffecterUtilisateurAuGroupe(College, Adjoint, AutreAdmin, n);
    Affectations()->RetirerUtilisateurDuGroupe(College, Martin, Profs);
    EXPECT_EQ(ProfilDe(Adjoint, College), AutreAdmin);
    EXPECT_EQ(ProfilDe(Martin, College), 0u);
    // The rules of the profiles' kinds hold for him too.
    EXPECT_EQ(Refus([&] { Affectations()->AffecterUtilisateurAuGroupe(College, Super, Profs, n); }),
              kSuperHorsAdministration);
}

}  // namespace
}  // namespace vx::essai
