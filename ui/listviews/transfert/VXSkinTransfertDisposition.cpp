// The transfer list's layout, its columns and their widths.

#include <algorithm>

#include "ui/controls/boutons/VXButton.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/transfert/VXSkinTransfert.h"

namespace vx {

void TVXSkinTransfert::DoPostResize() {
    TVXSkinPanel::DoPostResize();
    Disposer();
}

void TVXSkinTransfert::ChangeScale(int AM, int AD) {
    TVXSkinPanel::ChangeScale(AM, AD);
    Disposer();
}

void TVXSkinTransfert::Disposer() {
    int largeurBoutons = 0;
    int hauteurBoutons = 0;
    for (const TVXButton* b : FBoutons) {
        largeurBoutons = std::max(largeurBoutons, b->Width());
        hauteurBoutons += b->Height() + 2;
    }
    const int largeur = ClientWidth();
    const int hauteur = ClientHeight();
    const int moitie = std::max(0, (largeur - largeurBoutons) / 2);
    // An odd pixel goes to the destination.
    const int reste = std::max(0, largeur - largeurBoutons) % 2;
    FListeOrigine->SetBounds(0, 0, moitie, hauteur);
    FPanneauCentral->SetBounds(moitie, 0, largeurBoutons, hauteur);
    FListeDestination->SetBounds(moitie + largeurBoutons, 0, moitie + reste, hauteur);

    int haut = (FPanneauCentral->ClientHeight() - hauteurBoutons) / 2;
    for (TVXButton* b : FBoutons) {
        b->SetBounds(0, haut, largeurBoutons, b->Height());
        haut += b->Height() + 2;
    }
    RepartirColonnes(*FListeOrigine);
    RepartirColonnes(*FListeDestination);
}

void TVXSkinTransfert::RepartirColonnes(TVXSkinListe& AListe) {
    const std::int32_t colonnes = AListe.GetNombreColonnes();
    if (colonnes <= 0) return;
    // From the list's own width, less its frame, its vertical bar and the
    // lines after the cells: the grid itself narrows to its columns, so its
    // width would shrink the columns a little more at every refresh.
    const std::int32_t barre = AListe.EstAscenseurVVisible() ? AListe.GetLargeurAscenseurV() : 0;
    const std::int32_t cellules = std::max(0, AListe.Width() - 2 * AListe.GetMargeGauche() - barre -
                                                  colonnes * AListe.ListLineWidth());
    if (SurRepartirColonnes) {
        SurRepartirColonnes(AListe, cellules);
        return;
    }
    const std::int32_t part = cellules / colonnes;
    for (std::int32_t c = 1; c <= colonnes; ++c)
        AListe.SetLargeurColonne(c, c == colonnes ? part + cellules % colonnes : part);
}

void TVXSkinTransfert::AjouterColonne(bool ADansDestination, std::unique_ptr<TObject> AColonne) {
    auto* colonne = dynamic_cast<TAbstractInfoColonne*>(AColonne.get());
    if (!colonne) return;
    AColonne.release();
    TVXSkinListe& liste = ADansDestination ? *FListeDestination : *FListeOrigine;
    liste.AjouterColonne(std::unique_ptr<TAbstractInfoColonne>(colonne));
}

void TVXSkinTransfert::SupprimerColonnes() {
    FListeOrigine->SupprimerColonnes();
    FListeDestination->SupprimerColonnes();
}

void TVXSkinTransfert::DefinirGroupesColonnes() {
    for (TVXSkinListe* liste : {FListeOrigine, FListeDestination}) {
        const std::int32_t colonnes = liste->GetNombreColonnes();
        if (colonnes <= 1) continue;
        String titre;
        for (std::int32_t c = 1; c <= colonnes && titre.empty(); ++c)
            if (const TAbstractInfoColonne* colonne = liste->GetColonneParNumero(c))
                titre = colonne->TitreLong;
        TVelmontListe& grille = *liste->Grille();
        // The group's caption takes a title row of its own above the
        // columns' titles.
        grille.SetLignesTitreSelonGroupes(true);
        for (std::int32_t c = 1; c <= colonnes; ++c)
            if (const TAbstractInfoColonne* colonne = liste->GetColonneParNumero(c))
                grille.DefinirGroupeColonnes(colonne->Nom, 1, 0, titre);
    }
}

}  // namespace vx
