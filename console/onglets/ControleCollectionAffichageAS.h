#pragma once
// TVXControleCollectionAffichageAS: the console's column of tabs over the
// displayed entity's collection. The main window owns it, gives it the
// entity's colour set and collection, and shows the page of the object
// OnChangementAffichage names:
//
//   auto* onglets = new TVXControleCollectionAffichageAS(fenetre);
//   onglets->SetParent(fenetre);
//   onglets->SetJeuxCouleurs(jeu);
//   onglets->OnChangementAffichage = [&](TControl*, TObjetAffichage* O) { Montrer(O); };
//   onglets->AffecterCollection(entite->CollectionAffichage());
//
// The object to show is the activated tab itself, or the current object of
// its sub-collection when that has visible tabs. It is told each time a
// tab is activated, the current one clicked again included. UI thread
// only.

#include "ui/drawing/couleurs/TypeJeuCouleur.h"
#include "ui/forms/onglets/ControleCollectionAffichage.h"

namespace vx {

class TGraphicTab;

class TVXControleCollectionAffichageAS : public TVXControleCollectionAffichage {
public:
    explicit TVXControleCollectionAffichageAS(TComponent* AOwner);

    const TJeuxCouleurs& JeuxCouleurs() const { return FJeuxCouleurs; }
    void SetJeuxCouleurs(const TJeuxCouleurs& AJeu);

    // The object whose page shows for the tab of AObjet.
    static TObjetAffichage* ObjetAAfficher(TObjetAffichage* AObjet);

    // A click on ATab: the control's query, then the activation with the
    // entity's checks; told as any activation when it took place.
    void ActiverOngletClique(TGraphicTab* ATab);

    TNotifyActionObjetAffichage OnChangementAffichage;

protected:
    // Asked by the base row before a choice in a tab's sub-tab menu, which
    // activates without checks: the entity's checks are made here.
    bool DoQueryPageActivate(TGraphicTab* ATab) override;
    void DoPageActivate(TGraphicTab* ATab, bool AParUtilisateur) override;

private:
    bool EstOnglet(const TGraphicTab* ATab) const;

    TJeuxCouleurs FJeuxCouleurs;
};

}  // namespace vx
