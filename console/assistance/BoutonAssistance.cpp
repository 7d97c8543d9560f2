#include "console/assistance/BoutonAssistance.h"

#include <memory>

#include "console/assistance/FicheAssistance.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx {

TBoutonAssistance::TBoutonAssistance(TWinControl* APanelTitre, const TJeuxCouleurs& AJeuxCouleurs,
                                     RefPtr<IFournisseurActionsAssistance> AFournisseur)
    : TBoutonSansImageEcranPrincipaux(APanelTitre, u"Assistance", AJeuxCouleurs.CouleurSombre,
                                      AJeuxCouleurs.CouleurClaire, AJeuxCouleurs.CouleurMoyen),
      FJeuxCouleurs(AJeuxCouleurs),
      FFournisseur(std::move(AFournisseur)) {
    SetName(u"BtnAssistanceAdminConnexionSrvEcranPri");
    SetParent(APanelTitre);
}

void TBoutonAssistance::Click() {
    TBoutonSansImageEcranPrincipaux::Click();
    if (!FFournisseur) return;
    // Kept while the window is up: a change of entity during the modal loop
    // must not free the provider under it.
    RefPtr<IFournisseurActionsAssistance> fournisseur = FFournisseur;
    auto fiche = std::make_unique<TFicheAssistance>(FormePrincipale(), FJeuxCouleurs, fournisseur);
    fiche->ShowModal();
}

}  // namespace vx
