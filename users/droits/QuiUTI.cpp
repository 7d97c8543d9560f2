#include "users/droits/QuiUTI.h"

#include "users/base/BaseXiUTI.h"

namespace vx {

TBaseXiUTI* TQuiUTI::GetBaseUTI() {
    if (!FBaseCache && FAccesBase) FBaseCache = FAccesBase->GetBaseUTI();
    return FBaseCache;
}

// The cached number stands for the user only while its article still holds
// his ident: a deleted user's number is given to the next user created
// (freed numbers are reused smallest first), and the session must never
// answer for that user. So the ident is checked at every question, and the
// number looked up again when the article is gone or is another user's.
std::uint32_t TQuiUTI::GetNumeroUtilisateur() {
    TBaseXiUTI* base = GetBaseUTI();
    if (!base || !base->Utilisateur) return 0;
    if (FNumeroCache == 0 || base->Utilisateur->GetIdentDeNumero(FNumeroCache) != FIdent)
        FNumeroCache = base->Utilisateur->GetNumeroDIdent(FIdent);
    return FNumeroCache;
}

void TQuiUTI::ReinitialiserCache() {
    FBaseCache = nullptr;
    FNumeroCache = 0;
}

std::uint32_t TQuiUTI::NumeroExistant(TBaseXiUTI*& ABase) {
    ABase = GetBaseUTI();
    return ABase && ABase->Utilisateur ? GetNumeroUtilisateur() : 0;
}

String TQuiUTI::GetLibelle(std::uint8_t AMode) {
    TBaseXiUTI* base;
    const std::uint32_t numero = NumeroExistant(base);
    if (numero == 0) return {};
    return base->Utilisateur->GetNomAffiche(numero, static_cast<TypeModeNomEtPrenom>(AMode));
}

TypeLoginChiffre TQuiUTI::GetLogin() {
    TBaseXiUTI* base;
    const std::uint32_t numero = NumeroExistant(base);
    return numero ? base->Utilisateur->GetLogin(numero) : TypeLoginChiffre::Create(u"");
}

TypeMotDePasseChiffre TQuiUTI::GetEmpreinteMotDePasse() {
    TBaseXiUTI* base;
    const std::uint32_t numero = NumeroExistant(base);
    return numero ? base->Utilisateur->GetEmpreinteNumerique(numero)
                  : TypeMotDePasseChiffre::Create(u"");
}

String TQuiUTI::GetEmail() {
    TBaseXiUTI* base;
    const std::uint32_t numero = NumeroExistant(base);
    return numero ? base->Utilisateur->GetEmail(numero) : String();
}

bool TQuiUTI::EstSuperAdministrateur() {
    TBaseXiUTI* base;
    const std::uint32_t numero = NumeroExistant(base);
    return numero && base->Utilisateur->EstNumeroSuperAdministrateur(numero);
}

bool TQuiUTI::EstAdminBasePotentiel() {
    TBaseXiUTI* base;
    const std::uint32_t numero = NumeroExistant(base);
    return numero && base->Utilisateur->EstAdminBasePotentiel(numero);
}

String TQuiUTI::GetIdentifiantCAS() {
    TBaseXiUTI* base;
    const std::uint32_t numero = NumeroExistant(base);
    if (!numero || !base->IdSourceIdentifiant) return {};
    const std::uint32_t source =
        base->IdSourceIdentifiant->GetNumeroDeUtilisateurEtSource(numero, SI_Cas);
    TypeIdSourceIdentifiant entree;
    if (source == 0 || !base->IdSourceIdentifiant->Lire(source, entree)) return {};
    return entree.Identifiant.EnClair();
}

// A user number of 0 must never reach the assignments' questions: a base
// read without its initial user records 0 as the initial user, who is
// administrator everywhere.
bool TQuiUTI::EstAdministrateurServeurDonnees(std::uint32_t AServeurDonnees) {
    TBaseXiUTI* base;
    const std::uint32_t numero = NumeroExistant(base);
    return numero && base->AffectationUtilisateur &&
           base->AffectationUtilisateur->EstAdministrateurSurServeur(numero, AServeurDonnees);
}

bool TQuiUTI::EstAdministrateurServeurProtege() {
    TBaseXiUTI* base = GetBaseUTI();
    if (!base) return false;
    if (!base->ServeurDonnees || !base->ServeurDonnees->GetMonoServeur())
        throw Exception(QuiUTI_RS_TestNonPertinent);
    return EstAdministrateurServeurDonnees(base->ServeurDonnees->GetNumeroServeurDonneesProtege());
}

bool TQuiUTI::AffectationAutorisee(std::uint32_t AServeurDonnees) {
    TBaseXiUTI* base;
    const std::uint32_t numero = NumeroExistant(base);
    if (!numero || !base->AffectationUtilisateur) return false;
    if (base->Utilisateur->EstUtilisateurInitial(numero)) return true;
    TypeAffectationUtilisateur affectation;
    if (base->AffectationUtilisateur->LireAffectation(numero, AServeurDonnees, affectation) == 0)
        return false;
    TypeGroupeUtilisateurs groupe;
    return base->GroupeUtilisateurs &&
           base->GroupeUtilisateurs->Lire(affectation.NumeroGroupeUtilisateurs, groupe) &&
           !groupe.Synchronise;
}

void TQuiUTIBaseProduit::ReinitialiserCache() {
    TQuiUTI::ReinitialiserCache();
    FNumeroServeurDonneesCache = 0;
}

bool TQuiUTIBaseProduit::EstAdministrateurDeSaBase() {
    if (!GetBaseUTI()) return false;
    if (FNumeroServeurDonneesCache == 0 && FServeurDonnees)
        FNumeroServeurDonneesCache = FServeurDonnees->GetNumeroServeurDonnees();
    return EstAdministrateurServeurDonnees(FNumeroServeurDonneesCache);
}

bool EstQuiAdminServeurUTI(TQui* AQui) {
    return dynamic_cast<TQuiAdminServeurUTI*>(AQui) != nullptr;
}

bool EstQuiUTIBaseProduit(TQui* AQui, TQuiUTIBaseProduit*& AQuiBaseProduit) {
    AQuiBaseProduit = dynamic_cast<TQuiUTIBaseProduit*>(AQui);
    return AQuiBaseProduit != nullptr;
}

}  // namespace vx
