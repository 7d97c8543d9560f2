#include "ui/controls/verrouillage/VerrouillageAdmin.h"

#include "foundation/services/I_Attente.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"

namespace vx {

TCustomVerrouillageAdmin::TCustomVerrouillageAdmin(IPersistanceParametresApplicatif* APersistance,
                                                   IControleurActiviteUtilisateur* AControleur,
                                                   THorlogeTicks AHorloge)
    : FPersistance(APersistance), FControleur(AControleur), FHorloge(std::move(AHorloge)) {}

void TCustomVerrouillageAdmin::AfterConstruction() {
    TObjetInterfacable::AfterConstruction();
    // The descendant's overrides are reachable only once it is built.
    AppliquerVerrouillage(false, true);
    if (!FControleur)
        FControleur = RefPtr<IControleurActiviteUtilisateur>(
            Creer<TControleurActiviteUtilisateurVerrouillageIU>(this, FPersistance.get(), 0,
                                                                FHorloge));
    FAbonnes = Creer<TInvocateurChangementVerrouillage>(geiPoursuivre);
}

TCustomVerrouillageAdmin::~TCustomVerrouillageAdmin() {
    if (FControleur) FControleur->ArreterControle();
}

void TCustomVerrouillageAdmin::Verrouiller(bool AVerrou) {
    if (EstVerrouille() == AVerrou) return;
    ChangerVerrouillage(AVerrou);
}

void TCustomVerrouillageAdmin::ChangerVerrouillage(bool AVerrou) {
    // Subscribers hear of the request even when applying it failed.
    try {
        AppliquerVerrouillage(AVerrou, false);
        if (ToutEstVerrouille())
            FControleur->ArreterControle();
        else
            FControleur->DemarrerControle(nullptr);
    } catch (...) {
        FAbonnes->Diffuser(AVerrou);
        throw;
    }
    FAbonnes->Diffuser(AVerrou);
}

void TCustomVerrouillageAdmin::VerrouillerTout() {
    AppliquerVerrouillage(true, true);
    FControleur->ArreterControle();
    FAbonnes->Diffuser(true);
}

void TCustomVerrouillageAdmin::SetDelaiVerrouillage(std::int32_t ASecondes) {
    FControleur->SetDelai(ASecondes);
    FControleur->DemarrerControle(nullptr);
}

void TCustomVerrouillageAdmin::ActiverControleActivite(bool AActif) {
    if (AActif)
        FControleur->DemarrerControle(nullptr);
    else
        FControleur->ArreterControle();
}

TTraitementVerrouillageDiffere::TTraitementVerrouillageDiffere(
    IVerrouillageAdministrationAuthentification* AVerrouillage, THandleFenetre AFicheAConserver)
    : TTraitementDiffereApresSortieSaisieEtFermetureFiches(AFicheAConserver),
      FVerrouillage(AVerrouillage) {}

TypeEtatTraitementDiffere TTraitementVerrouillageDiffere::GetEtat(bool AApplicationTerminee) {
    const auto etat =
        TTraitementDiffereApresSortieSaisieEtFermetureFiches::GetEtat(AApplicationTerminee);
    if (etat != etdExecuter) return etat;
    RefPtr<IAttente> attente;
    if (TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(attente) &&
        attente->AttenteEnCours())
        return etdAttendre;
    return etdExecuter;
}

void TTraitementVerrouillageDiffere::Executer() {
    FVerrouillage->VerrouillerTout();
}

}  // namespace vx
