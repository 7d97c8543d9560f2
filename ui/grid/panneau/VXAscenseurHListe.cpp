// The horizontal band of a list panel: its labels, its layout, and the
// scroll mapping over the grid's columns.
#include "ui/grid/panneau/VXAscenseurHListe.h"

#include <algorithm>
#include <initializer_list>

#include "ui/controls/barres/VXScrollBar.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXAscenseurVListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/window/Bitmap.h"

namespace vx {

namespace {

// A count label: centred both ways, opaque in its own colours.
TVXLabel* CreerLibelle(TVXAscenseurHListe* ABande, const char16_t* ANom, TColor AFond,
                       TColor ATexte) {
    auto* libelle = new TVXLabel(ABande);
    libelle->SetName(ANom);
    libelle->SetParent(ABande);
    libelle->SetCaption(u"");
    libelle->SetAutoSize(false);
    libelle->SetAlignment(taCenter);
    libelle->SetLayout(tlCenter);
    // A starting width only: Arranger later sets it from the caption, which is why the label's own
    // auto-size is off.
    libelle->SetWidth(ABande->Height());
    libelle->SetTransparent(false);
    libelle->SetColor(AFond);
    libelle->Font().SetColor(ATexte);
    return libelle;
}

std::int32_t LargeurTexte(TVXLabel& ALibelle) {
    // The label's font goes onto the canvas before measuring, otherwise the width would be that of
    // whatever font was used last. A label with no canvas yet is measured on the shared one.
    TCanvas& canvas = ALibelle.Canvas() ? *ALibelle.Canvas() : CanvasMesure();
    canvas.Font = ALibelle.Font();
    return canvas.TextWidth(ALibelle.Caption());
}

}  // namespace

TVXAscenseurHListe::TVXAscenseurHListe(TComponent* AOwner, TVXCustomSkinListe* AListe)
    : TVXAscenseurListe(AOwner, AListe, sbHorizontal) {
    SetName(u"AscenseurH");
    SetCaption(u"");
    ScrollBar()->SetName(u"ScrollH");
    FLabelExtraction = CreerLibelle(this, u"Extraction", CouleursNeutres[5], clBlack);
    FLabelSelection = CreerLibelle(this, u"Selection", clGray, clWhite);
    if (AListe) SetHeight(AListe->GetHauteurAscenseurH());
}

TVXAscenseurHListe::~TVXAscenseurHListe() {
    // Arranger and VisibiliteVoulue test both pointers, so setting them to null keeps a call made
    // during teardown off a freed label.
    delete FLabelExtraction;
    FLabelExtraction = nullptr;
    delete FLabelSelection;
    FLabelSelection = nullptr;
}

void TVXAscenseurHListe::Arranger() {
    if (!HandleAllocated()) return;
    // One pixel stays free above and below the children, where the border colour painted by the
    // band shows as a line.
    const std::int32_t hauteur = Height() - 2;
    std::int32_t x = 1;
    for (TVXLabel* libelle : {FLabelSelection, FLabelExtraction}) {
        if (!libelle || !libelle->Visible()) continue;
        libelle->SetBounds(x, 1, LargeurTexte(*libelle) + 10, hauteur);
        x += libelle->Width();
    }

    TVXScrollBar& barre = *ScrollBar();
    std::int32_t reserve = 0;
    for (const auto& bouton : Boutons()) reserve += bouton->Width() + 1;
    // The bar keeps room for its two arrows and a thumb, a little more
    // while it scrolls.
    if (barre.Visible()) reserve += (barre.Enabled() ? 4 : 3) * barre.Height();
    // With a width of 180, a height of 22, labels ending at x = 111, one button 20 wide and an
    // enabled bar 20 high, the reserve is 21 + 80 = 101. Only 69 pixels are left, so x goes back
    // to 79: the button covers the labels' end and the bar gets 80 pixels from x = 100.
    if (reserve > Width() - x) x = Width() - reserve;

    for (const auto& bouton : Boutons()) {
        bouton->SetBounds(x, 1, hauteur, hauteur);
        x += bouton->Width() + 1;
    }
    if (barre.Visible()) {
        // Never under the fixed columns.
        x = std::max(FGaucheMinAscenseur, x);
        barre.SetBounds(x, 1, Width() - x - (FAscenseurRaccourci ? 1 : 0), hauteur);
    }
    // Paint fills the gap from the children's positions, so moving them calls for a new painting.
    Repaint();
}

void TVXAscenseurHListe::Defiler(TScrollCode AScrollCode, int& AScrollPos) {
    TVelmontListe& grille = *Grille();
    // The extent is the grid's whole width, fixed columns included: DefilerAxe subtracts their
    // room itself.
    DefilerAxe({grille.FixedCols(), grille.LeftCol(), grille.ColCount(), grille.Width(),
                LargeurLigneColonnes()},
               AScrollCode, AScrollPos);
}

std::int32_t TVXAscenseurHListe::TailleElement(std::int32_t AIndex) const {
    TVelmontListe& grille = *Grille();
    return AIndex >= 0 && AIndex < grille.ColCount() ? grille.GetColWidths(AIndex) : 0;
}

std::int32_t TVXAscenseurHListe::TailleTotale() const {
    const TVelmontListe& grille = *Grille();
    const std::int32_t ligne = LargeurLigneColonnes();
    std::int32_t total = 0;
    for (std::int32_t c = grille.FixedCols(); c < grille.ColCount(); ++c) {
        total += TailleElement(c);
        // No line after the last column: widths 100, 50 and 80 with a line of 1 give 232.
        if (c < grille.ColCount() - 1) total += ligne;
    }
    return total;
}

void TVXAscenseurHListe::SetPremierVisible(std::int32_t AIndex) {
    TVelmontListe& grille = *Grille();
    // DefilerAxe can ask for the index just past the last column, when that column alone is wider
    // than the page; the grid then stays where it is.
    if (AIndex >= grille.FixedCols() && AIndex <= grille.ColCount() - 1) grille.SetLeftCol(AIndex);
}

std::int32_t TVXAscenseurHListe::EtendueVisible() const {
    TVXCustomSkinListe& liste = *Liste();
    TVelmontListe& grille = *Grille();
    const TVXAscenseurVListe* verticale = liste.AscenseurVertical();
    std::int32_t largeur =
        liste.Width() - (verticale && verticale->Visible() ? verticale->Width() + 1 : 2);
    // The spreadsheet's row numbers stand left of the grid.
    if (liste.ModeTableurStatistiques()) largeur -= grille.Left();
    TypeInfosDessin info;
    grille.CalcFixedInfo(info);
    // A panel 400 wide with a visible vertical band of 17 and 40 pixels of fixed columns shows 400
    // - 18 - 40 = 342. Zero is the floor when the fixed columns fill everything.
    return std::max(0, largeur - info.FixeX);
}

void TVXAscenseurHListe::ActualiserPosition() {
    TVelmontListe& grille = *Grille();
    if (grille.ColCount() == 1) return;
    const std::int32_t ligne = LargeurLigneColonnes();
    std::int32_t position = 0;
    // Sums the scrollable columns hidden on the left: with one fixed column, LeftCol at 3, widths
    // 100 and 50 and a line of 1, the position is 152.
    for (std::int32_t c = grille.FixedCols(); c < grille.LeftCol(); ++c)
        position += TailleElement(c) + ligne;
    ScrollBar()->SetPosition(position);
}

bool TVXAscenseurHListe::VisibiliteVoulue() const {
    // Callers' buttons don't count here: alone, they leave the band hidden.
    return ScrollBar()->Visible() || (FLabelExtraction && FLabelExtraction->Visible()) ||
           (FLabelSelection && FLabelSelection->Visible());
}

void TVXAscenseurHListe::Paint() {
    TVXAscenseurListe::Paint();
    const TVXScrollBar& barre = *ScrollBar();
    if (!barre.Visible()) return;
    std::int32_t droite = 0;
    for (int i = 0; i < ControlCount(); ++i) {
        const TControl* enfant = Controls(i);
        if (enfant == &barre || !enfant->Visible()) continue;
        // The largest right edge is kept because the children's order need not follow their place
        // on the band.
        droite = std::max(droite, enfant->BoundsRect().Right);
    }
    TCanvas& canvas = *Canvas();
    canvas.Brush.Color = CouleursNeutres[3];
    canvas.FillRect(TRect{droite + 1, 1, barre.Left(), Height() - 1});
}

}  // namespace vx
