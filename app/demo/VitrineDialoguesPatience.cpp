#include "app/demo/VitrineDialoguesPatience.h"

#include "foundation/core/Guid.h"
#include "ui/controls/conteneurs/DesactivateurFenetres.h"
#include "ui/forms/patience/VXMerePatience.h"

namespace vx {

namespace {

// A disabler that has disabled nothing: shown next to the others, the
// window leaves the showcase usable.
TVXMerePatience* CreerFenetre(TComponent* AOwner, StringView ATitre, TVXPatienceOptions AOptions) {
    return CreerVXForm<TVXMerePatience>(AOwner, DesactivateurFenetres::CreerDesactivateurFenetres(),
                                        nullptr, NouveauGuid(), ATitre, AOptions);
}

}  // namespace

TCustomForm* CreerVitrinePatience(TComponent* AOwner) {
    TVXMerePatience* fenetre =
        CreerFenetre(AOwner, u"Synchronisation de l'annuaire",
                     {VXPOAvecInterruption, VXPOInfoSecondaire, VXPOPourcentageProgression});
    fenetre->SetTexteInfo(u"Lecture des utilisateurs…");
    fenetre->SetValeurMax(100);
    fenetre->SetValeur(40);
    return fenetre;
}

TCustomForm* CreerVitrinePatienceInfinie(TComponent* AOwner) {
    return CreerFenetre(AOwner, u"Connexion au serveur d'administration", {VXPOInfinie});
}

}  // namespace vx
