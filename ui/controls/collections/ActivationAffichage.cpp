#include <vector>

#include "ui/controls/collections/GroupesOngletsAffichages.h"

namespace vx {

bool ActiverObjetAffichage(TObjetAffichage* AObjet, bool AAvecProprietaires, bool AParam) {
    if (!AObjet) return false;
    // Outermost first: the owners (when asked), the object, then the chain
    // of current objects below it. Held: a handler may give one up.
    std::vector<RefPtr<TObjetAffichage>> chaine;
    if (AAvecProprietaires)
        for (TObjetAffichage* p = AObjet->Proprietaire(); p; p = p->Proprietaire())
            chaine.insert(chaine.begin(), RefPtr<TObjetAffichage>(p));
    chaine.emplace_back(AObjet);
    for (TCollectionAffichage* sous = AObjet->SousCollection();
         sous && sous->ObjetAffichageCourant();
         sous = sous->ObjetAffichageCourant()->SousCollection())
        chaine.emplace_back(sous->ObjetAffichageCourant());

    for (const RefPtr<TObjetAffichage>& o : chaine) {
        if (!o->OnDemandeActivation) continue;
        bool accepte = true;
        o->OnDemandeActivation(o.get(), AParam, accepte);
        if (!accepte) return false;
    }

    for (const RefPtr<TObjetAffichage>& o : chaine) {
        TCollectionAffichage* collection = o->Collection();
        if (!collection) continue;
        if (TObjetAffichage* courant = collection->ObjetAffichageCourant())
            courant->Desactiver(AParam);
        // A deactivation handler may have taken the object out.
        if (o->Collection() != collection) continue;
        collection->SetObjetAffichageCourant(o.get());
        if (o->OnActivation) o->OnActivation(o.get(), AParam, o.get() == AObjet);
    }
    return true;
}

}  // namespace vx
