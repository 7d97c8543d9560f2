// The vertical band of a list panel: the layout of its buttons and bar, and
// the scroll mapping over the grid's rows.
#include "ui/grid/panneau/VXAscenseurVListe.h"

#include <algorithm>
#include <limits>

#include "ui/controls/barres/VXScrollBar.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXAscenseurHListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/grid/panneau/VXSkinListeBoutonImage.h"

namespace vx {

namespace {

// The tool buttons above the level buttons, and those below the callers'
// buttons, top to bottom.
constexpr TypeBoutonInterne kBoutonsHaut[] = {bRecherche, bCle,         bCrayon, bPlus,
                                              bPoubelle,  bDeploiement, bStat,   bCumulEnListe};
constexpr TypeBoutonInterne kBoutonsBas[] = {bExport, bImport, bFlecheHaut, bFlecheBas,
                                             bVisuTableAff};

}  // namespace

TVXAscenseurVListe::TVXAscenseurVListe(TComponent* AOwner, TVXCustomSkinListe* AListe)
    : TVXAscenseurListe(AOwner, AListe, sbVertical) {
    SetName(u"AscenseurV");
    SetCaption(u"");
    if (AListe) SetWidth(AListe->GetLargeurAscenseurV());
    ScrollBar()->SetName(u"ScrollV");
}

TVXAscenseurVListe::~TVXAscenseurVListe() = default;

void TVXAscenseurVListe::Arranger() {
    const std::int32_t cote = Width() - 2;
    FHautSuivant = 1;
    int ordre = 0;
    const auto placer = [&](TControl* AControle) {
        if (!AControle || !AControle->Visible()) return;
        AControle->SetBounds(1, FHautSuivant, cote, cote);
        if (auto* fenetre = dynamic_cast<TWinControl*>(AControle)) fenetre->SetTabOrder(ordre);
        ++ordre;
        FHautSuivant += cote + 1;
    };
    for (TypeBoutonInterne genre : kBoutonsHaut) placer(BoutonInterne(genre));
    // The no-totals button first, then the levels 1, 2, ... from the top.
    for (std::size_t i = kNombreBoutonsNiveaux; i-- > 0;) placer(BoutonNiveau(i));
    for (const auto& bouton : Boutons()) placer(bouton.get());
    for (TypeBoutonInterne genre : kBoutonsBas) placer(BoutonInterne(genre));

    TVXScrollBar& barre = *ScrollBar();
    if (barre.Visible()) {
        barre.SetBounds(1, FHautSuivant, cote, Height() - FHautSuivant - 1);
        barre.SetTabOrder(ordre);
    }
    Repaint();
}

std::int32_t TVXAscenseurVListe::HauteurMinimale() const {
    return FHautSuivant + 2 * (Width() - 2) + 1;
}

void TVXAscenseurVListe::Defiler(TScrollCode AScrollCode, int& AScrollPos) {
    TVelmontListe& grille = *Grille();
    DefilerAxe({grille.FixedRows(), grille.TopRow(), grille.RowCount(), grille.Height(),
                LargeurLigneLignes()},
               AScrollCode, AScrollPos);
}

std::int32_t TVXAscenseurVListe::TailleElement(std::int32_t AIndex) const {
    TVelmontListe& grille = *Grille();
    return AIndex >= 0 && AIndex < grille.RowCount() ? grille.GetRowHeights(AIndex) : 0;
}

std::int32_t TVXAscenseurVListe::TailleTotale() const {
    // Hidden rows take no room and no line; the last row shown has no line
    // under it. The grid keeps the rows' sum: no walk at each layout.
    const TVelmontListe::TLignesMontrees lignes = Grille()->LignesDonneesMontrees();
    if (lignes.Nombre <= 0) return 0;
    const std::int64_t total =
        lignes.Hauteurs + static_cast<std::int64_t>(lignes.Nombre - 1) * LargeurLigneLignes();
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max()));
}

void TVXAscenseurVListe::SetPremierVisible(std::int32_t AIndex) {
    TVelmontListe& grille = *Grille();
    if (AIndex >= grille.FixedRows() && AIndex <= grille.RowCount() - 1) grille.SetTopRow(AIndex);
}

std::int32_t TVXAscenseurVListe::EtendueVisible() const {
    TVXCustomSkinListe& liste = *Liste();
    const TVXAscenseurHListe* horizontale = liste.AscenseurHorizontal();
    const std::int32_t hauteur =
        liste.Height() - (horizontale && horizontale->Visible() ? horizontale->Height() + 1 : 2);
    TypeInfosDessin info;
    Grille()->CalcFixedInfo(info);
    return std::max(
        0, hauteur - liste.HauteurZoneLibre() - info.FixeY - liste.HauteurFixedBottomRows());
}

void TVXAscenseurVListe::ActualiserPosition() {
    TVelmontListe& grille = *Grille();
    const std::int32_t ligne = LargeurLigneLignes();
    std::int32_t position = 0;
    for (std::int32_t r = grille.FixedRows(); r < grille.TopRow(); ++r) {
        const std::int32_t hauteur = TailleElement(r);
        if (hauteur > 0) position += hauteur + ligne;
    }
    ScrollBar()->SetPosition(position);
}

bool TVXAscenseurVListe::VisibiliteVoulue() const {
    for (int i = 0; i < ControlCount(); ++i)
        if (Controls(i)->Visible()) return true;
    return false;
}

}  // namespace vx
