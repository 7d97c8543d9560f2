/*
 * Makes a list's statistics window under an owner form and hands it back as an uncounted
 * IFicheStats.
 */
#include "ui/listviews/statistiques/InstanciateurStatistiquesListe.h"

#include "ui/forms/fiches/VXForm.h"
#include "ui/listviews/statistiques/SkinListeStats.h"
#include "ui/window/controles/ControleFenetre.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx {

TComponent* TInstanciateurStatistiquesListe::ProprietaireFiche(QWidget* AControle) {
    if (TWinControl* controle = TWinControl::ControleDeWidget(AControle))
        if (TCustomForm* fiche = controle->FormeParente()) return fiche;
    return FormePrincipale();
}

RefPtr<IFicheStats> TInstanciateurStatistiquesListe::CreerFicheStats(
    QWidget* AControle, const RefPtr<IDataSourceListe>& ASource) {
    // The RefPtr keeps nothing alive: the window's _AddRef and _Release just return -1, so it
    // lasts until Liberer or its owner ends it.
    auto* fenetre = CreerVXForm<TFormSkinListeStats>(ProprietaireFiche(AControle), ASource);
    return RefPtr<IFicheStats>(fenetre);
}

}  // namespace vx
