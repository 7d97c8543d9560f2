// Expanding and collapsing grouping rows, their buttons, and the links and
// elements of HTML cells: the content answers, the list keeps its row
// count, heights and scroll position in step.

#include "foundation/shell/OuvertureShell.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/grid/moteur/PanneauGrille.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/html/DrawHTML.h"
#include "ui/listviews/listeselec/ContenuSelec.h"
#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx {

void TListeSelec::ListeChoixSurDeploiement(TComponent* /*ASender*/, bool ADeployer) {
    if (!FContenu) return;
    const std::int32_t haut = ListeChoix->GetTopRow();
    FContenu->SurDeploiement(this, ADeployer);
    FNbLignes = FContenu->GetNbLignes(this);
    AjusterHauteursLignes();
    Reorganiser();
    ListeChoix->SetTopRow(haut);
}

void TListeSelec::ListeChoixBoutonDeploiementClick(TControl* /*ASender*/) {
    if (!FContenu) return;
    FContenu->SurClicBoutonDeploiement(this, ListeChoix->GetBouton(bDeploiement)->GetDown());
}

void TListeSelec::ListeChoixBoutonCumulClick(TComponent* /*ASender*/, std::uint32_t ANumero,
                                             TypeBoutonCumul ABouton, const TRect& ABoundsRect) {
    if (!FContenu) return;
    std::int32_t ligne = -1;
    FContenu->NumeroEnLigne(ANumero, ligne);
    FContenu->SurClicBoutonCumul(this, ligne, ABouton, ABoundsRect);
    EnregistrerDisposition();
}

void TListeSelec::ListeChoixHtmlBeforeBrowse(TComponent* /*ASender*/, std::int32_t ACol,
                                             std::int32_t ARow, THtmlContent* ALien,
                                             bool& ABrowse) {
    // Cell HTML is made from server data: by default only a link the web
    // opener takes is followed; any other (a local file, a program's own
    // scheme) only by a content that does it itself.
    ABrowse = ALien && EstLienOuvrableSansRisque(ALien->FURL);
    const std::int32_t colonne = GetColonneDeColonneGrille(ACol);
    if (!FContenu || colonne < 0) return;
    FContenu->AvantNavigationHtml(this, colonne, ARow - ListeChoix->FixedRows(),
                                  dynamic_cast<THtmlInLine*>(ALien), ABrowse);
}

void TListeSelec::ListeChoixHtmlNodeMouseUp(TComponent* /*ASender*/,
                                            const TNoeudsHtmlSouris& ANoeuds) {
    const std::int32_t colonne = GetColonneDeColonneGrille(ANoeuds.Col);
    if (!FContenu || colonne < 0) return;
    FContenu->SurClicNoeudHtml(this, colonne, ANoeuds.Row - ListeChoix->FixedRows(), ANoeuds);
}

}  // namespace vx
