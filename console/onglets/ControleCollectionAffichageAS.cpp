#include "console/onglets/ControleCollectionAffichageAS.h"

#include <algorithm>

#include "console/entites/EntiteAdministrable.h"
#include "console/onglets/GraphicOngletAS.h"
#include "console/onglets/OngletAS.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/forms/onglets/TabTimer.h"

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

bool TVXControleCollectionAffichageAS::EstOnglet(const TGraphicTab* ATab) const {
    const std::vector<TGraphicTab*> onglets = Onglets();
    return std::find(onglets.begin(), onglets.end(), ATab) != onglets.end();
}

bool TVXControleCollectionAffichageAS::DoQueryPageActivate(TGraphicTab* ATab) {
    if (!TVXControleCollectionAffichage::DoQueryPageActivate(ATab)) return false;
    const auto* affichage = dynamic_cast<const TAffichageAS*>(ATab->Objet());
    if (!affichage) return true;
    return affichage->Entite() && affichage->Entite()->VerifierAuthentification();
}

void TVXControleCollectionAffichageAS::ActiverOngletClique(TGraphicTab* ATab) {
    // The entity is asked by the activation itself, once per object.
    if (!TVXControleCollectionAffichage::DoQueryPageActivate(ATab)) return;
    TUTabTimer::Arreter();
    // Held: the checks may show the login dialog, during which the
    // collection, and the tabs with it, may change.
    RefPtr<TObjetAffichage> objet(ATab->Objet());
    if (!ActiverObjetAffichage(objet.get(), false, true)) return;
    if (TGraphicTab* onglet = OngletDeObjet(objet.get())) DoPageActivate(onglet, false);
}

void TVXControleCollectionAffichageAS::DoPageActivate(TGraphicTab* ATab, bool AParUtilisateur) {
    MettreEnPage();
    if (OnChangementAffichage) {
        OnChangementAffichage(this, ObjetAAfficher(ATab->Objet()));
        // The main window may have changed the collection meanwhile.
        if (!EstOnglet(ATab)) return;
    }
    TVXControleCollectionAffichage::DoPageActivate(ATab, AParUtilisateur);
}

}  // namespace vx
