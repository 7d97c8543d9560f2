// The fitting of a selection list's row heights to the texts of their
// cells (with cSelecAdapterHauteurLignes).
#include <algorithm>
#include <optional>

#include "foundation/objects/GardeSortie.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/lists/InterfaceurListe.h"
#include "ui/listviews/listeselec/ContenuSelec.h"
#include "ui/listviews/listeselec/OptionsAffichageCellule.h"
#include "ui/listviews/listeselec/VXListeSelec.h"

namespace vx {

bool TListeSelec::EstLigneCumulDessineeEnLigne(std::int32_t ALigne) {
    IInterfaceurListe* source = ListeChoix->GetInterfaceur();
    std::uint32_t numero = 0;
    if (!source || !FContenu->LigneEnNumero(ALigne, numero)) return false;
    TypeInfoCumul cumul;
    if (!source->GetInfosCumul(numero, cumul)) return false;
    return cumul.DessinCumul == dcLigne || cumul.DessinCumul == dcLigneCustom;
}

void TListeSelec::AjusterHauteurLigne(std::int32_t ALigne, bool AMasquer, bool AEncadrer) {
    if (!FContenu || !FOptions.Contient(cSelecAdapterHauteurLignes)) return;
    // The bracket closes however the fitting ends, a content that raises
    // included: left open, the grid would never repaint again.
    std::optional<TVXCustomSkinListe::TVerrouMaj> verrou;
    if (AEncadrer) verrou.emplace(*ListeChoix);
    std::int32_t hauteur = FContenu->GetHauteurLigne(this, ALigne);
    std::int32_t supplement = 0;
    const bool enLigne = EstLigneCumulDessineeEnLigne(ALigne);
    for (const std::int32_t colonneDeclaree : FColonnes) {
        TypeOptionsAffichageCellule options =
            TypeOptionsAffichageCellule::Create(FMoteurListe, ALigne, false);
        if (enLigne) options.FusionLigneEntiere = true;
        FContenu->GetOptionsAffichageCellule(this, colonneDeclaree, ALigne, options);
        std::int32_t colonne = colonneDeclaree;
        const std::int32_t largeur = GetLargeurCelluleFusionnee(ALigne, colonne, options);
        std::int32_t e = 0;
        bool couverte = false;
        const std::int32_t fusionnee = GetHauteurLigneFusionnee(ALigne, options, e, couverte);
        // A cell under a row merge is measured once, on the merge's first
        // row.
        if (couverte) continue;
        if (!options.AppliquerHauteurLigneDefaut) {
            const String texte = FContenu->GetTexteCellule(this, colonne, ALigne);
            const std::int32_t utile = largeur - options.MargeGauche;
            hauteur = std::max(hauteur, options.FAfficherEnHtml
                                            ? FMoteurListe->HauteurLigneHTML(utile, texte)
                                            : FMoteurListe->HauteurLigneTexte(utile, texte));
        }
        hauteur = std::max(hauteur, fusionnee);
        supplement = std::max(supplement, e);
    }
    const std::int32_t ligneGrille = GetLigneGrille(ALigne);
    if (hauteur - supplement != ListeChoix->GetRowHeight(ligneGrille)) {
        if (AMasquer) FMoteurListe->SetVisible(false);
        ListeChoix->SetRowHeight(ligneGrille, hauteur - supplement);
    }
}

void TListeSelec::AjusterHauteursLignes() {
    if (!FContenu || !FOptions.Contient(cSelecAdapterHauteurLignes) || !FInitialisee) return;
    {
        // The rows hide the grid while they change; it shows again on every
        // way out, after the bracket closed.
        TGardeSortie montrer([this] { FMoteurListe->SetVisible(true); });
        TVXCustomSkinListe::TVerrouMaj verrou(*ListeChoix);
        for (std::int32_t ligneGrille = FMoteurListe->FixedRows();
             ligneGrille < FMoteurListe->RowCount(); ++ligneGrille)
            AjusterHauteurLigne(ligneGrille - FMoteurListe->FixedRows(), true, false);
    }
    Rafraichir();
}

}  // namespace vx
