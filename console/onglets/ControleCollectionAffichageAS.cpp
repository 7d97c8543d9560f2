#include "console/onglets/ControleCollectionAffichageAS.h"

#include <utility>

#include "console/onglets/GraphicOngletAS.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/forms/onglets/GraphicTab.h"

namespace vx {

TVXControleCollectionAffichageAS::TVXControleCollectionAffichageAS(TComponent* AOwner)
    : TVXControleCollectionAffichage(AOwner),
      FJeuxCouleurs(VXJeuxCouleurs::ListeJeuxCouleurs().at(0)) {
    SetOrientation(OGT_Vertical);
    // The tabs paint the skin's background: below the last one the column
    // goes on in the same colour.
    SetColor(VXJeuxCouleurs::CouleurFond());
    SetFabriqueOnglet([](TVXControleCollectionAffichage* C, TObjetAffichage* O) -> TGraphicTab* {
        return TGraphicTab::Creer<TGraphicOngletAS>(C, O);
    });
}

void TVXControleCollectionAffichageAS::SetJeuxCouleurs(const TJeuxCouleurs& AJeu) {
    FJeuxCouleurs = AJeu;
    Invalidate();
    for (TGraphicTab* onglet : Onglets()) onglet->Invalidate();
}

TObjetAffichage* TVXControleCollectionAffichageAS::ObjetAAfficher(TObjetAffichage* AObjet) {
    if (!AObjet) return nullptr;
    const TCollectionAffichage* sous = AObjet->SousCollection();
    if (!sous || sous->NombreVisibles() == 0) return AObjet;
    // Sub-tabs none of which is current yet: the tab's own page meanwhile.
    TObjetAffichage* courant = sous->ObjetAffichageCourant();
    return courant ? courant : AObjet;
}

void TVXControleCollectionAffichageAS::LibererOnglets() {
    FPageSignalee = nullptr;
    TVXControleCollectionAffichage::LibererOnglets();
}

void TVXControleCollectionAffichageAS::Actualiser(bool AConserverOnglets) {
    struct Restaurer {
        bool& Drapeau;
        bool Avant;
        ~Restaurer() { Drapeau = Avant; }
    } restaurer{FEnActualisation, std::exchange(FEnActualisation, true)};
    TVXControleCollectionAffichage::Actualiser(AConserverOnglets);
}

void TVXControleCollectionAffichageAS::DoPageActivate(TGraphicTab* ATab, bool AParUtilisateur) {
    MettreEnPage();
    TObjetAffichage* objet = ObjetAAfficher(ATab->Objet());
    // A refresh re-lays the tabs around the page shown: the window keeps
    // that page, and what is being typed in it, unless another is due.
    const bool signaler = !FEnActualisation || objet != FPageSignalee.get();
    FPageSignalee = objet;
    if (signaler && OnChangementAffichage) {
        const auto vivant = ATab->JetonVivant();
        OnChangementAffichage(this, objet);
        // The main window may have changed the collection meanwhile, and
        // a new tab may stand where this one was.
        if (!*vivant) return;
    }
    TVXControleCollectionAffichage::DoPageActivate(ATab, AParUtilisateur);
}

}  // namespace vx
