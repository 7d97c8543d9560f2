#include "testing/serveur_essai/utilisateurs/services/ReglesGroupeUtilisateursEssai.h"

#include <algorithm>

#include "database/clientserveur/ExceptionsXiCS.h"
#include "invocation/erreurs/Erreur.h"
#include "testing/serveur_essai/utilisateurs/ServicesBaseUtilisateursEssai.h"
#include "users/droits/Droits.h"
#include "users/droits/DroitsFonctionnels.h"
#include "users/sessionutilisateur/GestionSessionCourante.h"
#include "users/tables/TableUTI_AffectationUtilisateur.h"

namespace vx::essai {
namespace {

// The field of the users' passwords, the one right of an administration
// profile a super administrator may change.
constexpr std::size_t kChampMotsDePasse = 111;

[[noreturn]] void Refuser(const ChaineRessource& AMessage) {
    throw EOperationImpossibleCS(ChargerChaineRessource(AMessage));
}

}  // namespace

std::vector<std::uint32_t> TServiceGroupeUtilisateursReglesEssai::ProfilsAdministration() const {
    std::vector<std::uint32_t> admins;
    TXiGroupeUtilisateurs* groupes = FBase.Base().GroupeUtilisateurs;
    for (const std::uint32_t n : groupes->GetNumerosArticles())
        if (groupes->Contenu(n)->Autorisations == GA_Admin) admins.push_back(n);
    return admins;
}

bool TServiceGroupeUtilisateursReglesEssai::EstAdministration(std::uint32_t ANumero) const {
    TXiGroupeUtilisateurs* groupes = FBase.Base().GroupeUtilisateurs;
    return groupes->ArticleExiste(ANumero) && groupes->Contenu(ANumero)->Autorisations == GA_Admin;
}

bool TServiceGroupeUtilisateursReglesEssai::AvecUtilisateurs(std::uint32_t ANumero) const {
    TXiAffectationUtilisateur* affectations = FBase.Base().AffectationUtilisateur;
    return affectations && FBase.Base().GroupeUtilisateurs->ArticleExiste(ANumero) &&
           !affectations->GroupeSansAffectation(ANumero);
}

bool TServiceGroupeUtilisateursReglesEssai::SessionSuperAdministrateur() const {
    RefPtr<ISessionUtilisateurComplete> session = SessionCouranteComplete(FBase.Sessions());
    RefPtr<IDroitGestionSecuriteUTI> droit;
    return session && session->TryGetExtension(droit) && droit && droit->EstSuperAdministrateur();
}

bool TServiceGroupeUtilisateursReglesEssai::SessionNonSuperAdministrateur() const {
    return FBase.Sessions() && !SessionSuperAdministrateur();
}

void TServiceGroupeUtilisateursReglesEssai::VerifierModification(std::uint32_t ANumero) const {
    if (SessionNonSuperAdministrateur() && AvecUtilisateurs(ANumero))
        Refuser(ReglesGroupeUtilisateursEssai_RS_ProfilAvecUtilisateurs);
}

void TServiceGroupeUtilisateursReglesEssai::VerifierDroits(std::uint32_t ANumero,
                                                           TypeGenreClientMetier AGenre,
                                                           const Octets& ADroits) const {
    VerifierModification(ANumero);
    if (!FBase.Sessions() || !EstAdministration(ANumero)) return;
    if (!SessionSuperAdministrateur())
        Refuser(ReglesGroupeUtilisateursEssai_RS_DroitsAdministration);
    // A super administrator: the passwords' right alone may change.
    const TypeGroupeUtilisateurs* profil = FBase.Base().GroupeUtilisateurs->Contenu(ANumero);
    TypeDroitsFonctionnelsAdmin avant = DroitsDepuisEnsemble(
        EnsembleDepuisOctets(profil->Droits[AGenre]) * DroitsPlafondAdministrateur());
    TypeDroitsFonctionnelsAdmin apres =
        DroitsDepuisEnsemble(EnsembleDepuisOctets(ADroits) * DroitsPlafondAdministrateur());
    avant.Champs[kChampMotsDePasse] = apres.Champs[kChampMotsDePasse] = false;
    if (avant != apres) Refuser(ReglesGroupeUtilisateursEssai_RS_DroitsAdministration);
}

void TServiceGroupeUtilisateursReglesEssai::ModifierAutorisation(std::uint32_t ANumero,
                                                                 TypeGenreAutorisation A) {
    VerifierModification(ANumero);
    if (EstAdministration(ANumero) && A != GA_Admin && ProfilsAdministration().size() == 1)
        Refuser(ReglesGroupeUtilisateursEssai_RS_DernierAdministration);
    if (A == GA_Admin && !EstAdministration(ANumero) && AvecUtilisateurs(ANumero))
        Refuser(ReglesGroupeUtilisateursEssai_RS_UtilisateursAffectes);
    TServiceGroupeUtilisateursEssai::ModifierAutorisation(ANumero, A);
}

void TServiceGroupeUtilisateursReglesEssai::ModifierNom(std::uint32_t ANumero, const String& ANom) {
    VerifierModification(ANumero);
    TServiceGroupeUtilisateursEssai::ModifierNom(ANumero, ANom);
}

void TServiceGroupeUtilisateursReglesEssai::ModifierDroits(std::uint32_t ANumero,
                                                           TypeGenreClientMetier AGenre,
                                                           const Octets& ADroits) {
    VerifierDroits(ANumero, AGenre, ADroits);
    TServiceGroupeUtilisateursEssai::ModifierDroits(ANumero, AGenre, ADroits);
}

void TServiceGroupeUtilisateursReglesEssai::ModifierDroitsTousGenresClientMetier(
    std::uint32_t ANumero, const TypeDroitsGenreClientMetier& ADroits) {
    VerifierDroits(ANumero, GCM_KLX, ADroits[GCM_KLX]);
    TServiceGroupeUtilisateursEssai::ModifierDroitsTousGenresClientMetier(ANumero, ADroits);
}

void TServiceGroupeUtilisateursReglesEssai::ModifierConnexionAutorisee(std::uint32_t ANumero,
                                                                       TypeGenreClientMetier AGenre,
                                                                       bool AAutorise) {
    VerifierModification(ANumero);
    TServiceGroupeUtilisateursEssai::ModifierConnexionAutorisee(ANumero, AGenre, AAutorise);
}

void TServiceGroupeUtilisateursReglesEssai::ModifierOptionsDeconnexionAutomatique(
    std::uint32_t ANumero, bool AActive, std::int32_t ADelai) {
    VerifierModification(ANumero);
    TServiceGroupeUtilisateursEssai::ModifierOptionsDeconnexionAutomatique(ANumero, AActive,
                                                                           ADelai);
}

void TServiceGroupeUtilisateursReglesEssai::Supprimer(std::uint32_t ANumero) {
    VerifierModification(ANumero);
    if (EstAdministration(ANumero) && ProfilsAdministration().size() == 1)
        Refuser(ReglesGroupeUtilisateursEssai_RS_SupprimerDernierAdministration);
    TServiceGroupeUtilisateursEssai::Supprimer(ANumero);
}

std::pair<TypeTableauNumeros, std::vector<String>>
TServiceGroupeUtilisateursReglesEssai::TrierSuppressions(const TypeTableauNumeros& ANumeros) const {
    TypeTableauNumeros admis;
    std::vector<String> refus;
    for (const std::uint32_t n : ANumeros) {
        if (SessionNonSuperAdministrateur() && AvecUtilisateurs(n))
            refus.push_back(
                ChargerChaineRessource(ReglesGroupeUtilisateursEssai_RS_ProfilAvecUtilisateurs));
        else
            admis.push_back(n);
    }
    // The last administration profile of the array is kept when the array
    // holds them all.
    const std::vector<std::uint32_t> admins = ProfilsAdministration();
    const bool toutes = !admins.empty() && std::all_of(admins.begin(), admins.end(), [&](auto n) {
        return std::find(admis.begin(), admis.end(), n) != admis.end();
    });
    if (toutes) {
        std::uint32_t gardee = 0;
        for (const std::uint32_t n : admis)
            if (EstAdministration(n)) gardee = n;
        admis.erase(std::remove(admis.begin(), admis.end(), gardee), admis.end());
        refus.push_back(ChargerChaineRessource(
            ReglesGroupeUtilisateursEssai_RS_SupprimerDernierAdministration));
    }
    return {admis, refus};
}

RefPtr<IResultat> TServiceGroupeUtilisateursReglesEssai::SupprimerTableau(
    const TypeTableauNumeros& ANumeros, TypeOptionOperationTableau AOption) {
    auto [admis, refus] = TrierSuppressions(ANumeros);
    if (refus.empty()) return TServiceGroupeUtilisateursEssai::SupprimerTableau(ANumeros, AOption);
    if (AOption == OOT_AnnulerSiErreur) throw EOperationImpossibleCS(refus.front());
    RefPtr<IResultat> resultat = TServiceGroupeUtilisateursEssai::SupprimerTableau(admis, AOption);
    if (AOption != OOT_ContinuerSiErreur) return resultat;
    if (!resultat)
        resultat = RefPtr<IResultat>(vx::Creer<TErreur>(
            ChargerChaineRessource(ServicesBaseUtilisateursEssai_RS_ArticlesEnErreur)));
    for (const String& r : refus)
        resultat->AjouterResultat(RefPtr<IResultat>(vx::Creer<TErreur>(r)).get());
    return resultat;
}

}  // namespace vx::essai
