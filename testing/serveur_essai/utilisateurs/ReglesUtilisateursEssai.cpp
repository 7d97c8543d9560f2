/*
 * Applies the supervisor and session rules in front of the users service double. Each batch call
 * has FRegles.Garder split the numbers into kept and remaining users, passes the remaining ones to
 * the inherited operation, and reports the kept ones as failures. Status changes go down user by
 * user through ParUtilisateur, place changes too unless the caller wants all or nothing, and a
 * deletion goes down as one batch. A null result means that no failure is reported.
 */
#include "testing/serveur_essai/utilisateurs/ReglesUtilisateursEssai.h"

#include <algorithm>

#include "database/resultats/ResultatOperationTableau.h"
#include "database/resultats/ResultatsBase.h"
#include "users/droits/Droits.h"
#include "users/instanciation/GestionnairesArticlesInitiauxUTI.h"
#include "users/sessionutilisateur/GestionSessionCourante.h"

namespace vx::essai {

namespace {

// Null covers a missing session accessor, no current session, and a session without the extension.
// The callers turn it into false.
RefPtr<IDroitGestionSecuriteUTI> DroitDeSession(IAccesseurLectureSessionCourante* ASessions) {
    if (!ASessions) return nullptr;
    RefPtr<ISessionUtilisateurComplete> session = SessionCouranteComplete(ASessions);
    RefPtr<IDroitGestionSecuriteUTI> droit;
    if (!session || !session->TryGetExtension(droit)) return nullptr;
    return droit;
}

// AAppel for each user alone, so that each failure is known by its user.
template <class F>
RefPtr<IResultat> ParUtilisateur(const std::vector<std::uint32_t>& AGardes,
                                 const TypeTableauNumeros& ARestants, F AAppel) {
    // Starts from the users already kept, so one list holds both kinds of failure. With 1 kept, 2
    // and 3 remaining and a call that throws for 3, echecs ends as 1, 3 and faits as 2.
    std::vector<std::uint32_t> echecs = AGardes;
    for (const std::uint32_t n : ARestants) {
        // An Exception marks this user as failed and the loop goes on, so changes already made for
        // earlier users stay.
        try {
            RefPtr<IResultat> r = AAppel(TypeTableauNumeros{n});
            if (r && r->EstErreur()) echecs.push_back(n);
        } catch (const Exception&) {
            echecs.push_back(n);
        }
    }
    TypeTableauNumeros faits;
    for (const std::uint32_t n : ARestants)
        if (std::ranges::find(echecs, n) == echecs.end()) faits.push_back(n);
    return TReglesUtilisateursEssai::Resultat(echecs, faits, nullptr);
}

}  // namespace

// --- Rules -------------------------------------------------------------------------------

bool TReglesUtilisateursEssai::SessionSuperAdministrateur() const {
    // No accessor means there are no user sessions to judge by, so the rule is open. An accessor
    // without a current session gives the opposite answer, because droit is then null.
    if (!Sessions()) return true;
    RefPtr<IDroitGestionSecuriteUTI> droit = DroitDeSession(Sessions());
    return droit && droit->EstSuperAdministrateur();
}

bool TReglesUtilisateursEssai::EstUtilisateurDeLaSession(std::uint32_t ANumero) const {
    RefPtr<IDroitGestionSecuriteUTI> droit = DroitDeSession(Sessions());
    return droit && droit->EstUtilisateurConnecte(ANumero);
}

void TReglesUtilisateursEssai::VerifierChangementStatut() const {
    if (!SessionSuperAdministrateur())
        throw EErreurModificationImpossible(
            ChargerChaineRessource(ReglesUtilisateursEssai_RS_StatutRefuse),
            ChargerChaineRessource(ReglesUtilisateursEssai_RS_Refuse));
}

bool TReglesUtilisateursEssai::EstSuperviseur(std::uint32_t ANumero) const {
    // The zero test keeps a lookup that answers 0 from making user 0 the supervisor.
    return ANumero != 0 && ANumero == B().Utilisateur->GetNumeroDeLoginEnClair(kLoginSuperviseur);
}

bool TReglesUtilisateursEssai::EstAffecte(std::uint32_t ANumero) const {
    for (const std::uint32_t a : B().AffectationUtilisateur->GetNumerosArticles())
        if (const TypeAffectationUtilisateur* affectation = B().AffectationUtilisateur->Contenu(a);
            affectation && affectation->NumeroUtilisateur == ANumero)
            return true;
    return false;
}

bool TReglesUtilisateursEssai::EstSuperAdministrateur(std::uint32_t ANumero) const {
    const TypeUtilisateur* u = B().Utilisateur->Contenu(ANumero);
    return u && u->FonctionsUtilisateur.Contient(FU_SuperAdministrateur);
}

RefPtr<IResultat> TReglesUtilisateursEssai::Resultat(const std::vector<std::uint32_t>& AGardes,
                                                     const TypeTableauNumeros& ATentes,
                                                     IResultat* AResultat) {
    RefPtr<TResultatOperationTableau> resultat = Creer<TResultatOperationTableau>();
    std::vector<std::uint32_t> echecs(AGardes.begin(), AGardes.end());
    // The cast gives null for a null AResultat too, so passing nullptr adds no failures.
    if (auto* tableau = dynamic_cast<IResultatOperationTableau*>(AResultat))
        for (const std::uint32_t n : tableau->GetEchecs()) echecs.push_back(n);
    for (const std::uint32_t n : echecs) resultat->AjouterEchec(n);
    for (const std::uint32_t n : ATentes)
        if (std::ranges::find(echecs, n) == echecs.end()) resultat->AjouterSucces(n, 0);
    // The successes recorded above reach the caller only when at least one user failed; an empty
    // batch also answers null.
    if (echecs.empty()) return nullptr;
    return RefPtr<IResultat>(static_cast<IResultatOperationTableau*>(resultat.get()));
}

// --- The service -------------------------------------------------------------------------

RefPtr<IResultat> TServiceUtilisateurReglesEssai::ModifierTableauAdminPotentiel(
    const TypeTableauNumeros& ANumeros, bool AValeur) {
    // Must come before the split: it throws for the whole batch, so a refused session changes no
    // user.
    FRegles.VerifierChangementStatut();
    TypeTableauNumeros restants;
    // The supervisor is kept only when the status is taken away. For users 1 and 5, with 1 the
    // supervisor, false reports 1 as a failure and passes 5 on, while true passes both on.
    const auto gardes = FRegles.Garder(
        ANumeros, restants, [&](std::uint32_t n) { return !AValeur && FRegles.EstSuperviseur(n); });
    return ParUtilisateur(gardes, restants, [&](const TypeTableauNumeros& A) {
        // The qualified name calls the base version directly; a plain virtual call would come back
        // into this override without end.
        return TServiceUtilisateurEssai::ModifierTableauAdminPotentiel(A, AValeur);
    });
}

RefPtr<IResultat> TServiceUtilisateurReglesEssai::ModifierTableauSuperAdministrateur(
    const TypeTableauNumeros& ANumeros, bool AValeur) {
    FRegles.VerifierChangementStatut();
    TypeTableauNumeros restants;
    const auto gardes = FRegles.Garder(
        ANumeros, restants, [&](std::uint32_t n) { return !AValeur && FRegles.EstSuperviseur(n); });
    return ParUtilisateur(gardes, restants, [&](const TypeTableauNumeros& A) {
        return TServiceUtilisateurEssai::ModifierTableauSuperAdministrateur(A, AValeur);
    });
}

template <class F>
RefPtr<IResultat> TServiceUtilisateurReglesEssai::Lieu(const TypeTableauNumeros& ANumeros,
                                                       TypeOptionOperationTableau AOption,
                                                       F AAppel) {
    const bool super = FRegles.SessionSuperAdministrateur();
    TypeTableauNumeros restants;
    const auto gardes = FRegles.Garder(
        ANumeros, restants, [&](std::uint32_t n) { return !super && FRegles.EstSuperviseur(n); });
    // All or nothing: one refused user refuses the call, as the tables do.
    if (AOption == OOT_AnnulerSiErreur) {
        if (!gardes.empty())
            throw EErreurModificationImpossible(
                ChargerChaineRessource(ReglesUtilisateursEssai_RS_LieuSuperviseur),
                ChargerChaineRessource(ReglesUtilisateursEssai_RS_Refuse));
        // The batch goes down in one call, so the base service sees all the users together.
        // ParUtilisateur would leave earlier users changed when a later one fails.
        return AAppel(restants);
    }
    RefPtr<IResultat> r = ParUtilisateur(gardes, restants, AAppel);
    // With this option the caller gets null even when some users were kept or failed.
    return AOption == OOT_ContinuerSiErreurRetourSucces ? nullptr : r;
}

RefPtr<IResultat> TServiceUtilisateurReglesEssai::ModifierTableauCodePostal(
    const TypeTableauNumeros& ANumeros, const TypeChaineChiffreeEnEchange& ACodePostal,
    TypeOptionOperationTableau AOption) {
    return Lieu(ANumeros, AOption, [&](const TypeTableauNumeros& A) {
        // AOption stops at Lieu, which applies the caller's choice after ParUtilisateur has noted
        // the failures; the inner call gets a fixed option.
        return TServiceUtilisateurEssai::ModifierTableauCodePostal(A, ACodePostal,
                                                                   OOT_AnnulerSiErreur);
    });
}

RefPtr<IResultat> TServiceUtilisateurReglesEssai::ModifierTableauVille(
    const TypeTableauNumeros& ANumeros, std::uint32_t ANumeroVille,
    TypeOptionOperationTableau AOption) {
    return Lieu(ANumeros, AOption, [&](const TypeTableauNumeros& A) {
        return TServiceUtilisateurEssai::ModifierTableauVille(A, ANumeroVille, OOT_AnnulerSiErreur);
    });
}

RefPtr<IResultat> TServiceUtilisateurReglesEssai::ModifierTableauRegion(
    const TypeTableauNumeros& ANumeros, std::uint32_t ANumeroRegion,
    TypeOptionOperationTableau AOption) {
    return Lieu(ANumeros, AOption, [&](const TypeTableauNumeros& A) {
        return TServiceUtilisateurEssai::ModifierTableauRegion(A, ANumeroRegion,
                                                               OOT_AnnulerSiErreur);
    });
}

RefPtr<IResultat> TServiceUtilisateurReglesEssai::ModifierTableauPays(
    const TypeTableauNumeros& ANumeros, std::uint32_t ANumeroPays,
    TypeOptionOperationTableau AOption) {
    return Lieu(ANumeros, AOption, [&](const TypeTableauNumeros& A) {
        return TServiceUtilisateurEssai::ModifierTableauPays(A, ANumeroPays, OOT_AnnulerSiErreur);
    });
}

RefPtr<IResultat> TServiceUtilisateurReglesEssai::SupprimerTableau(
    const TypeTableauNumeros& ANumeros) {
    const bool super = FRegles.SessionSuperAdministrateur();
    TypeTableauNumeros restants;
    // Without user sessions, super is true and no session user is found, which leaves the
    // supervisor as the only one kept.
    const auto gardes = FRegles.Garder(ANumeros, restants, [&](std::uint32_t n) {
        return FRegles.EstSuperviseur(n) || FRegles.EstUtilisateurDeLaSession(n) ||
               (!super && (FRegles.EstAffecte(n) || FRegles.EstSuperAdministrateur(n)));
    });
    // Nothing is sent down when no user remains. An exception here leaves the function, and the
    // kept users are then not reported either.
    if (!restants.empty()) TServiceUtilisateurEssai::SupprimerTableau(restants);
    return TReglesUtilisateursEssai::Resultat(gardes, restants, nullptr);
}

}  // namespace vx::essai
