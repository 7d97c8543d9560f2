#include "users/droits/DroitsAdministratifs.h"

#include "users/base/BaseXiUTI.h"

namespace vx {

std::uint32_t TDroitAdministratifUTI::NumeroPropre(TBaseXiUTI*& ABase) const {
    ABase = Base();
    TQuiUTI* qui = Qui();
    if (!ABase || !ABase->Utilisateur || !qui) return 0;
    // The identity's number comes from the base it cached; the question is
    // put to the base the manager gives now, where that number must still be
    // the identity's user and not whoever holds it there.
    const std::uint32_t numero = qui->GetNumeroUtilisateur();
    return numero != 0 && ABase->Utilisateur->GetIdentDeNumero(numero) == qui->GetIdentUtilisateur()
               ? numero
               : 0;
}

bool TDroitAdministratifUTI::EstSuperAdministrateurPropre() const {
    TBaseXiUTI* base;
    const std::uint32_t numero = NumeroPropre(base);
    return numero && base->Utilisateur->EstNumeroSuperAdministrateur(numero);
}

// --- Server management -------------------------------------------------------------

bool TDroitGestionServeurAdministratifOV::AdministreServeurDonnees(std::uint32_t AServeurDonnees) {
    TBaseXiUTI* base;
    const std::uint32_t numero = NumeroPropre(base);
    if (!numero) return false;
    if (base->Utilisateur->EstNumeroSuperAdministrateur(numero)) return true;
    return base->AffectationUtilisateur &&
           base->AffectationUtilisateur->EstAdministrateurSurServeur(numero, AServeurDonnees);
}

bool TDroitGestionServeurAdministratifOV::EstAdministrateurPotentiel() {
    TBaseXiUTI* base;
    const std::uint32_t numero = NumeroPropre(base);
    return numero && base->Utilisateur->EstAdminBasePotentiel(numero);
}

bool TDroitGestionServeurAdministratifOV::PeutAffecterDansGroupe(std::uint32_t AServeurDonnees,
                                                                 std::uint32_t AGroupe) {
    if (!AdministreServeurDonnees(AServeurDonnees)) return false;
    TBaseXiUTI* base;
    const std::uint32_t numero = NumeroPropre(base);
    if (!base->GroupeUtilisateurs || !EstGroupeAdministration(*base->GroupeUtilisateurs, AGroupe))
        return true;
    if (base->Utilisateur->GetFonctionsUtilisateur(numero).Contient(FU_SuperAdministrateur))
        return true;
    return base->AffectationUtilisateur->GetGroupeDeUtilisateur(numero, AServeurDonnees) == AGroupe;
}

bool TDroitGestionServeurAdministratifOV::PeutAdministrerServeurSecondaire(
    std::uint32_t AServeurSecondaire) {
    TBaseXiUTI* base = Base();
    TypeServeurSecondaire serveur;
    if (!base || !base->ServeurSecondaire ||
        !base->ServeurSecondaire->Lire(AServeurSecondaire, serveur))
        return false;
    return AdministreServeurDonnees(serveur.NumeroServeurDonnees);
}

// --- Security of users ---------------------------------------------------------------

bool TDroitGestionSecuriteUTIAdministratif::EstUtilisateurConnecte(std::uint32_t AUtilisateur) {
    TBaseXiUTI* base;
    const std::uint32_t numero = NumeroPropre(base);
    return numero && AUtilisateur == numero;
}

bool TDroitGestionSecuriteUTIAdministratifOV::EstAdministrateurPotentiel() {
    TBaseXiUTI* base;
    const std::uint32_t numero = NumeroPropre(base);
    return numero && base->Utilisateur->EstAdminBasePotentiel(numero);
}

bool TDroitGestionSecuriteUTIAdministratifOV::PeutGererSecuriteDe(std::uint32_t AUtilisateur,
                                                                  std::uint32_t AArgument) {
    TBaseXiUTI* base;
    const std::uint32_t numero = NumeroPropre(base);
    if (!numero) return false;
    if (base->Utilisateur->EstNumeroSuperAdministrateur(numero)) return true;
    RefPtr<IGestionnaireDroitModifMdPUtilisateur> gestionnaire;
    if (!base->Extensions().TryGet(gestionnaire)) return false;
    return gestionnaire->Autorise(numero, AArgument) &&
           base->Utilisateur->Contenu(AUtilisateur) != nullptr &&
           !base->Utilisateur->EstNumeroSuperAdministrateur(AUtilisateur);
}

// --- Business rights ----------------------------------------------------------------

bool TDroitsAdministrationMetierAdministratif::AutoriseDroitMetier(std::uint32_t ACode) {
    const std::uint8_t classe = ClasseDroitMetier(ACode);
    TQuiUTI* qui = Qui();
    TQuiUTIBaseProduit* quiBaseProduit = nullptr;
    switch (classe) {
        case 0:
            return qui && qui->EstSuperAdministrateur();
        case 1:
            return EstQuiUTIBaseProduit(qui, quiBaseProduit) &&
                   quiBaseProduit->EstAdministrateurDeSaBase();
        case 2:
            return EstQuiUTIBaseProduit(qui, quiBaseProduit) &&
                   quiBaseProduit->EstAdministrateurServeurProtege();
        default:
            return false;
    }
}

std::uint8_t TDroitsAdministrationMetierAdministratif::ClasseDroitMetier(std::uint32_t ACode) {
    switch (ACode) {
        case 0x01000001:
        case 0x01FFFFFF:
            return 1;
        case 0x01000002:
        case 0x01000003:
            return 0;
        case 0x01FFFFFE:
            return 2;
        default:
            throw Exception(DroitsAdministratifs_RS_DroitNonGere, {ACode});
    }
}

std::uint8_t TDroitsAdministrationMetierAdministratifOV::ClasseDroitMetier(std::uint32_t ACode) {
    if (ACode == 0x02000006) return 0;
    if (ACode >= 0x02000001 && ACode <= 0x02000009) return 1;
    return TDroitsAdministrationMetierAdministratif::ClasseDroitMetier(ACode);
}

// --- Hosting console ------------------------------------------------------------------

bool TDroitHebergementAdministratif::AccesConsoleHebergementAutorise() {
    TBaseXiUTI* base;
    const std::uint32_t numero = NumeroPropre(base);
    if (!numero) return false;
    switch (FMode) {
        case 0:
            return base->Utilisateur->Contenu(numero)->AutorisationAccesConsoleHebergement;
        case 1:
            return base->ServeurDonnees && base->AffectationUtilisateur &&
                   base->AffectationUtilisateur->EstAdministrateurSurServeur(
                       numero, base->ServeurDonnees->GetNumeroServeurDonneesProtege());
        default:
            return false;
    }
}

}  // namespace vx
