/*
 * Moves a server in two deferred steps that communicate only through the shared FDeplacement. The
 * removal must run first: it sets Retire once the entry has left the list, and the addition does
 * nothing but mark the move finished unless Retire is set. An exception from either step reaches
 * its TraiterException, which shows a message naming the server and returns true.
 */
#include "application/serveursdistants/TraitementsDifferesServeursADistance.h"

#include <algorithm>

#include "application/serveursdistants/ListeServeursAdministresADistance.h"
#include "foundation/assertions/AfficheurBoitesMessages.h"
#include "foundation/text/Format.h"

namespace vx {

namespace {

bool Present(IListeServeursAdministresADistance* AListe, const String& AIdentifiant) {
    const std::vector<TypeServeurAdministreADistance> serveurs = AListe->GetServeurs();
    return std::any_of(serveurs.begin(), serveurs.end(),
                       [&](const TypeServeurAdministreADistance& AServeur) {
                           return AServeur.Identifiant == AIdentifiant;
                       });
}

// Shown through the same service as the list's unreadable entries.
void Afficher(const ChaineRessource& ATexte, const TypeServeurAdministreADistance& AServeur,
              const Exception& AException) {
    AfficheurBoitesMessages()->Afficher(
        ChargerChaineRessource(ListeServeursAdministresADistance_RS_TitreEntreesIllisibles),
        Format(ChargerChaineRessource(ATexte),
               {AServeur.Nom, AServeur.AdresseServeur, AException.Message()}),
        MB_OK | MB_ICONSTOP, {});
}

}  // namespace

void TTraitementDiffereSuppressionServeur::Executer() {
    // An entry already gone (removed, or moved by an earlier change) is not
    // this pair's to add again.
    if (!Present(FListe.get(), FDeplacement->Identifiant)) return;
    FListe->SupprimerServeur(FDeplacement->Identifiant);
    // The list is asked again rather than the removal assumed. If SupprimerServeur throws, this
    // line is not reached and Retire stays false, so the addition is left out.
    FDeplacement->Retire = !Present(FListe.get(), FDeplacement->Identifiant);
}

bool TTraitementDiffereSuppressionServeur::TraiterException(bool, const Exception& AException) {
    // The message prefers the entry still in the list, because it is the old address that stays in
    // force; Cible already bears the new one.
    TypeServeurAdministreADistance serveur = FDeplacement->Cible;
    try {
        serveur = FListe->GetServeur(FDeplacement->Identifiant);
    } catch (const Exception&) {
        // Gone meanwhile: the name asked for is the best to show.
    }
    Afficher(TraitementsDifferesServeursADistance_RS_RetraitImpossible_SSS, serveur, AException);
    return true;
}

void TTraitementDiffereAjoutServeur::Executer() {
    // Set before anything that can throw, and also when the addition is left out.
    FDeplacement->Termine = true;
    if (!FDeplacement->Retire) return;
    String identifiant;
    FListe->AjouterServeur(identifiant, FDeplacement->Cible);
}

bool TTraitementDiffereAjoutServeur::TraiterException(bool, const Exception& AException) {
    FDeplacement->Termine = true;
    Afficher(TraitementsDifferesServeursADistance_RS_AjoutImpossible_SSS, FDeplacement->Cible,
             AException);
    return true;
}

}  // namespace vx
