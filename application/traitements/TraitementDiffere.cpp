/*
 * Implements the ready-made treatments, whose Executer methods make one stored call and hand any
 * exception to AbandonnerErreur, so nothing reaches the manager's TraiterException from them. The
 * form-closing kind has no Executer here: it only decides in GetEtat when a derived treatment may
 * run. Objects are built by the caller, polled, then run once by the manager.
 */
#include "application/traitements/TraitementDiffere.h"

#include <utility>

#include "application/fermeture/Fiche.h"
#include "foundation/objects/ErreurAbandonnee.h"

namespace vx {

TTraitementDiffereApresSortieSaisieEtFermetureFiches::
    TTraitementDiffereApresSortieSaisieEtFermetureFiches(THandleFenetre AFiche, String ANom)
    : TTraitementDiffere(std::move(ANom)), FFiche(AFiche) {
    // The result is ignored: this only starts the closing, and GetEtat asks again.
    if (FFiche) Fiche::FermerFichesEtSortirSaisie(FFiche);
}

TypeEtatTraitementDiffere TTraitementDiffereApresSortieSaisieEtFermetureFiches::GetEtat(
    bool AApplicationTerminee) {
    // Tested first, so an ending application gets no further closing requests from here.
    if (AApplicationTerminee) return etdAbandonner;
    if (FFiche && Fiche::FermerFichesEtSortirSaisie(FFiche)) return etdAttendre;
    return etdExecuter;
}

TTraitementDiffereMenu::TTraitementDiffereMenu(RefPtr<IElementMenu> AElement,
                                               RefPtr<IInterface> AEmetteur)
    : FElement(std::move(AElement)), FEmetteur(std::move(AEmetteur)) {}

void TTraitementDiffereMenu::Executer() {
    try {
        if (FElement->AGestionnaireClic()) FElement->Cliquer(FEmetteur.get());
    } catch (...) {
        // A deferred click has nobody to report to.
        AbandonnerErreur(u"TTraitementDiffereMenu.Executer");
    }
}

TTraitementDiffereNotifyEvent::TTraitementDiffereNotifyEvent(TNotifyEventObjet AEvenement,
                                                             TObject* AEmetteur)
    : FEvenement(std::move(AEvenement)), FEmetteur(AEmetteur) {}

// FEmetteurPossede is declared before FEmetteur, so it is already filled when get() is read;
// swapping the members would break this.
TTraitementDiffereNotifyEvent::TTraitementDiffereNotifyEvent(TNotifyEventObjet AEvenement,
                                                             std::unique_ptr<TObject> AEmetteur)
    : FEvenement(std::move(AEvenement)),
      FEmetteurPossede(std::move(AEmetteur)),
      FEmetteur(FEmetteurPossede.get()) {}

TTraitementDiffereNotifyEvent::~TTraitementDiffereNotifyEvent() = default;

void TTraitementDiffereNotifyEvent::Executer() {
    try {
        if (FEvenement) FEvenement(FEmetteur);
    } catch (...) {
        // Swallowed like the other built-in kinds; the sender goes all the same.
        AbandonnerErreur(u"TTraitementDiffereNotifyEvent.Executer");
    }
    // Reached after an exception too. The plain pointer is cleared with the owner so that it does
    // not dangle; a borrowed sender is left alone.
    if (FEmetteurPossede) {
        FEmetteurPossede.reset();
        FEmetteur = nullptr;
    }
}

TTraitementDiffereCallback::TTraitementDiffereCallback(std::function<void()> AMethode)
    : FMethode(std::move(AMethode)) {}

void TTraitementDiffereCallback::Executer() {
    try {
        // Calling an empty std::function would raise std::bad_function_call, so an empty method
        // simply does nothing.
        if (FMethode) FMethode();
    } catch (...) {
        AbandonnerErreur(u"TTraitementDiffereCallback.Executer");
    }
}

}  // namespace vx
