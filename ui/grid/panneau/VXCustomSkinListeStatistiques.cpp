// The panel's side of the statistics: its level buttons and the statistics
// object of its spreadsheet mode.

#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/grid/panneau/GenStatsObjectListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"

namespace vx {

TVXFlatBoutonImage* TVXCustomSkinListe::BoutonNiveau(std::size_t AIndex) const {
    return AIndex < FBoutonsNiveaux.size() ? FBoutonsNiveaux[AIndex] : nullptr;
}

void TVXCustomSkinListe::SetBoutonNiveau(std::size_t AIndex, TVXFlatBoutonImage* ABouton) {
    if (AIndex >= FBoutonsNiveaux.size()) return;
    TVXFlatBoutonImage*& place = FBoutonsNiveaux[AIndex];
    if (place == ABouton) return;
    if (place) place->RemoveFreeNotification(this);
    place = ABouton;
    if (place) place->FreeNotification(this);
}

void TVXCustomSkinListe::Notification(TComponent* AComponent, TOperation AOperation) {
    TVXCustomSkinPanel::Notification(AComponent, AOperation);
    if (AOperation != opRemove) return;
    for (TVXFlatBoutonImage*& bouton : FBoutonsNiveaux)
        if (bouton && static_cast<TComponent*>(bouton) == AComponent) bouton = nullptr;
}

RefPtr<IDataSourceListe> TVXCustomSkinListe::SourceStatistiques() {
    if (!FSourceStatistiques) FSourceStatistiques = Creer<TGenStatsObjectListe>(FGrille);
    return RefPtr<IDataSourceListe>(FSourceStatistiques.get());
}

}  // namespace vx
