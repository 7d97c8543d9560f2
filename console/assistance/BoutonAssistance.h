#pragma once
// TBoutonAssistance: the "Assistance" button of the main window's title
// strip. It opens the support window over the provider it was given, and
// does nothing without one. The main window gives it the displayed
// entity's provider and shows it only when there is one.
//
//   auto* bouton = new TBoutonAssistance(panneau, jeu, nullptr);
//   bouton->SetFournisseur(fournisseurDeLEntite);
//
// UI thread only.

#include "support/actions/ActionAssistance.h"
#include "ui/drawing/couleurs/TypeJeuCouleur.h"
#include "ui/forms/principale/EcransPrincipaux.h"

namespace vx {

class TWinControl;

class TBoutonAssistance : public TBoutonSansImageEcranPrincipaux {
public:
    // Placed in APanelTitre at once; AFournisseur may be nil.
    TBoutonAssistance(TWinControl* APanelTitre, const TJeuxCouleurs& AJeuxCouleurs,
                      RefPtr<IFournisseurActionsAssistance> AFournisseur);

    const RefPtr<IFournisseurActionsAssistance>& Fournisseur() const { return FFournisseur; }
    void SetFournisseur(RefPtr<IFournisseurActionsAssistance> AFournisseur) {
        FFournisseur = std::move(AFournisseur);
    }
    const TJeuxCouleurs& JeuxCouleurs() const { return FJeuxCouleurs; }

    // With a provider: the support window, owned by the application's main
    // form, shown modally and freed once closed.
    void Click() override;

private:
    TJeuxCouleurs FJeuxCouleurs;
    RefPtr<IFournisseurActionsAssistance> FFournisseur;
};

}  // namespace vx
