#include "testing/serveur_essai/utilisateurs/services/ServiceAffectationUtilisateurEssai.h"

#include "database/clientserveur/ExceptionsXiCS.h"
#include "users/droits/Droits.h"
#include "users/droits/QuiUTI.h"
#include "users/sessionutilisateur/GestionSessionCourante.h"

namespace vx::essai {

namespace {

[[noreturn]] void Refuser(const ChaineRessource& AMessage) {
    throw EOperationImpossibleCS(ChargerChaineRessource(AMessage));
}

}  // namespace

void TServiceAffectationUtilisateurEssai::VerifierAffectation(std::uint32_t AServeur,
                                                              std::uint32_t AUtilisateur,
                                                              std::uint32_t AGroupe) const {
    TXiUtilisateur* utilisateurs = B().Utilisateur;
    TXiGroupeUtilisateurs* groupes = B().GroupeUtilisateurs;
    // Missing articles are the references' to refuse.
    if (!utilisateurs->ArticleExiste(AUtilisateur) || !groupes->ArticleExiste(AGroupe)) return;
    if (EstGroupeAdministration(*groupes, AGroupe)) {
        if (!utilisateurs->EstAdminBasePotentiel(AUtilisateur))
            Refuser(ServiceAffectationUtilisateurEssai_RS_AdministrateurPotentielRequis);
    } else if (utilisateurs->EstNumeroSuperAdministrateur(AUtilisateur)) {
        Refuser(ServiceAffectationUtilisateurEssai_RS_SuperAdministrateurHorsAdministration);
    }
    VerifierDroits(AServeur, AGroupe);
}

void TServiceAffectationUtilisateurEssai::VerifierDroits(std::uint32_t AServeur,
                                                         std::uint32_t AGroupe) const {
    if (!Sessions()) return;
    RefPtr<ISessionUtilisateurComplete> session = SessionCouranteComplete(Sessions());
    // A session whose ident names no user of the base is the tests' filling
    // of the base (see SessionsBaseUtilisateursEssai.h): it assigns freely.
    auto* qui = session ? dynamic_cast<TQuiUTI*>(session->GetQui()) : nullptr;
    if (qui && qui->GetNumeroUtilisateur() == 0) return;
    RefPtr<IDroitGestionServeur> droit;
    if (!session || !session->TryGetExtension(droit) || !droit ||
        !droit->PeutAffecterDansGroupe(AServeur, AGroupe))
        Refuser(ServiceAffectationUtilisateurEssai_RS_DroitsInsuffisants);
}

std::uint32_t TServiceAffectationUtilisateurEssai::Affecter(std::uint32_t AServeur,
                                                            std::uint32_t AUtilisateur,
                                                            std::uint32_t AGroupe) {
    VerifierAffectation(AServeur, AUtilisateur, AGroupe);
    TXiAffectationUtilisateur* table = B().AffectationUtilisateur;
    if (const std::uint32_t n = table->GetNumeroAffectation(AServeur, AUtilisateur)) {
        // A move: out of the old profile too.
        VerifierDroits(AServeur, table->Contenu(n)->NumeroGroupeUtilisateurs);
        ModifierArticle(
            table, n, [&](TypeAffectationUtilisateur& a) { a.NumeroGroupeUtilisateurs = AGroupe; });
        return n;
    }
    return CreerArticle(table, [&](TypeAffectationUtilisateur& a) {
        a.NumeroServeurDonnees = AServeur;
        a.NumeroGroupeUtilisateurs = AGroupe;
        a.NumeroUtilisateur = AUtilisateur;
    });
}

void TServiceAffectationUtilisateurEssai::Retirer(std::uint32_t AServeur,
                                                  std::uint32_t AUtilisateur,
                                                  std::uint32_t AGroupe) {
    TXiAffectationUtilisateur* table = B().AffectationUtilisateur;
    const std::uint32_t n = table->GetNumeroAffectation(AServeur, AUtilisateur);
    if (!n || table->Contenu(n)->NumeroGroupeUtilisateurs != AGroupe)
        throw Exception(ServicesBaseUtilisateursEssai_RS_AucuneAffectation);
    VerifierDroits(AServeur, AGroupe);
    SupprimerArticles(table, {&n, 1});
}

void TServiceAffectationUtilisateurEssai::SupprimerAffectation(std::uint32_t ANumero) {
    TypeAffectationUtilisateur a;
    B().AffectationUtilisateur->LireExistant(ANumero, a);
    VerifierDroits(a.NumeroServeurDonnees, a.NumeroGroupeUtilisateurs);
    SupprimerArticles(B().AffectationUtilisateur, {&ANumero, 1});
}

void TServiceAffectationUtilisateurEssai::Supprimer(std::uint32_t ANumero) {
    Executer([&] { SupprimerAffectation(ANumero); });
}

RefPtr<IResultat> TServiceAffectationUtilisateurEssai::SupprimerTableau(
    const TypeTableauNumeros& ANumeros, TypeOptionOperationTableau AOption) {
    return ExecuterResultat([&] {
        return ParArticle(ANumeros, AOption, [&](std::uint32_t n) { SupprimerAffectation(n); });
    });
}

void TServiceAffectationUtilisateurEssai::AffecterUtilisateurAuGroupe(std::uint32_t AServeur,
                                                                      std::uint32_t AUtilisateur,
                                                                      std::uint32_t AGroupe,
                                                                      std::uint32_t& ANumero) {
    Executer([&] { ANumero = Affecter(AServeur, AUtilisateur, AGroupe); });
}

void TServiceAffectationUtilisateurEssai::AffecterTableauUtilisateursAuGroupe(
    std::uint32_t AServeur, const TypeTableauNumeros& AUtilisateurs, std::uint32_t AGroupe) {
    Executer([&] {
        for (std::uint32_t u : AUtilisateurs) {
            TypeAffectationUtilisateur a;
            const std::uint32_t groupe =
                B().AffectationUtilisateur->LireAffectation(u, AServeur, a) != 0
                    ? a.NumeroGroupeUtilisateurs
                    : 0;
            if (groupe != 0 && groupe != AGroupe)
                Refuser(ServiceAffectationUtilisateurEssai_RS_AutreProfil);
            Affecter(AServeur, u, AGroupe);
        }
    });
}

void TServiceAffectationUtilisateurEssai::RetirerUtilisateurDuGroupe(std::uint32_t AServeur,
                                                                     std::uint32_t AUtilisateur,
                                                                     std::uint32_t AGroupe) {
    Executer([&] { Retirer(AServeur, AUtilisateur, AGroupe); });
}

void TServiceAffectationUtilisateurEssai::RetirerTableauUtilisateursDuGroupe(
    std::uint32_t AServeur, const TypeTableauNumeros& AUtilisateurs, std::uint32_t AGroupe) {
    Executer([&] {
        for (std::uint32_t u : AUtilisateurs) Retirer(AServeur, u, AGroupe);
    });
}

}  // namespace vx::essai
