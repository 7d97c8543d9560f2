// The grid's labels as the selection list fills them: the extraction
// label (and its hint), the selection label and the free caption zone
// take their providers' texts each time the grid refreshes its labels. A
// label the panel counts by itself (automatic) is taken over as soon as a
// provider exists for it: the content's, or, for a check list's selection
// label, the rows counting as ticked (the grid's own count would be its
// selected rows, which a check list does not use for its choice).

#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/grid/panneau/InfosLibelle.h"
#include "ui/grid/panneau/InfosZoneLibre.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/listeselec/ContenuSelec.h"
#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx {

namespace {

// Only a change: a new caption re-arranges the band.
void EcrireLibelle(TInfosLibelle& ALibelle, const String& ATexte) {
    if (ALibelle.Caption() != ATexte) ALibelle.SetCaption(ATexte);
}

// A label given a provider is the list's: the panel no longer writes its
// count there.
void Reprendre(TInfosLibelle& ALibelle, TListeSelec::TFournisseurTexte& ACible,
               TListeSelec::TFournisseurTexte AFournisseur) {
    ACible = std::move(AFournisseur);
    if (ACible) ALibelle.SetAutomatique(false);
}

}  // namespace

void TListeSelec::ListeChoixSurAfficherInfos(TControl*) {
    if (!FContenu) return;
    TInfosLibelle& extraction = *ListeChoix->GetLibelleExtraction();
    TInfosLibelle& selection = *ListeChoix->GetLibelleSelection();
    // The providers taken over read the content's at each call: a content
    // may give or change its own after the list took the label.
    if (extraction.Visible() && extraction.Automatique() && FContenu->FLibelleExtraction)
        Reprendre(extraction, FTexteExtraction, [this] {
            return FContenu && FContenu->FLibelleExtraction ? FContenu->FLibelleExtraction()
                                                            : String();
        });
    if (selection.Visible() && selection.Automatique() &&
        (FContenu->FLibelleSelection || EstListeCoches()))
        Reprendre(selection, FTexteSelection, [this] { return TexteLibelleSelection(); });
    if (FTexteExtraction) EcrireLibelle(extraction, FTexteExtraction());
    if (FHintExtraction) extraction.DefinirBulle(FHintExtraction());
    if (FTexteZoneLibre) ListeChoix->GetZoneLibre()->SetCaption(FTexteZoneLibre());
    if (FTexteSelection) EcrireLibelle(selection, FTexteSelection());
    ColorerLibelleSelection();
}

void TListeSelec::ColorerLibelleSelection() {
    if (!EstListeCoches() || !FContenu) return;
    // The panel refreshes both labels on a change of colour, which comes
    // back here once with the colour already set.
    ListeChoix->GetLibelleSelection()->DefinirCouleurFond(
        AuMoinsUneCoche() ? VXJeuxCouleurs::CouleurSelection() : clGray);
}

// --- Providers --------------------------------------------------------------------------

void TListeSelec::SetTexteExtraction(TFournisseurTexte AFournisseur) {
    Reprendre(*ListeChoix->GetLibelleExtraction(), FTexteExtraction, std::move(AFournisseur));
    ListeChoix->AfficherInfos();
}

void TListeSelec::SetHintExtraction(TFournisseurTexte AFournisseur) {
    FHintExtraction = std::move(AFournisseur);
    ListeChoix->AfficherInfos();
}

void TListeSelec::SetTexteSelection(TFournisseurTexte AFournisseur) {
    Reprendre(*ListeChoix->GetLibelleSelection(), FTexteSelection, std::move(AFournisseur));
    ListeChoix->AfficherInfos();
}

void TListeSelec::SetTexteZoneLibre(TFournisseurTexte AFournisseur) {
    FTexteZoneLibre = std::move(AFournisseur);
    ListeChoix->AfficherInfos();
}

}  // namespace vx
