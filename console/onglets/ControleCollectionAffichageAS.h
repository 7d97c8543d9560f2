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
// tab is activated, the current one clicked again included; a refresh
// (Actualiser) tells it only when the page to show changed. UI thread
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

    // A refresh tells OnChangementAffichage only when the page to show is
    // no longer the one last told.
    void Actualiser(bool AConserverOnglets) override;

    TNotifyActionObjetAffichage OnChangementAffichage;

protected:
    void LibererOnglets() override;
    void DoPageActivate(TGraphicTab* ATab, bool AParUtilisateur) override;

private:
    TJeuxCouleurs FJeuxCouleurs;
    // The page last told to the window, held so that no other object can
    // take its address; dropped with the tabs.
    RefPtr<TObjetAffichage> FPageSignalee;
    bool FEnActualisation = false;
};

}  // namespace vx
