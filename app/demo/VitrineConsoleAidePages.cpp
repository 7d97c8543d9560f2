// The showcase's pages-to-print dialog and help sheet of the console.

#include "app/demo/VitrineConsole.h"
#include "console/impression/FicheApercuImpConfiguration.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/forms/dialogues/VXBoiteDeDialogue.h"
#include "ui/forms/json/VXCadreTraductionEditeur.h"

namespace vx {

TCustomForm* CreerVitrinePagesAImprimer(TComponent* AOwner) {
    auto* fiche = CreerVXForm<TFicheApercuImpConfiguration>(AOwner);
    TDocumentImprime& document = fiche->Document();
    document.FNombrePage = 24;
    document.FPageCourante = 7;
    document.FNombreCopie = 2;
    // What a show sets, then the administrator's choice of pages 3 to 12.
    fiche->FormShow(fiche);
    fiche->EditPremierePageImp->SetText(u"3");
    fiche->EditDernierePageImp->SetText(u"12");
    fiche->RadioBoutonPagesChoisies->SetChecked(true);
    // The showcase shows the window itself: no second show resets it.
    fiche->OnShow = nullptr;
    return fiche;
}

TCustomForm* CreerVitrineFicheAideConsole(TComponent* AOwner) {
    // The box the service would show modally, built the same way from the
    // sheet the console ships; the editor (AOwner's) keeps it.
    auto* editeur = new TVXTraductionEditeur(AOwner);
    editeur->Charger(u"MFicheUrlServeurSaml");
    return editeur->BoiteDialogue();
}

}  // namespace vx
