// The grid's drawn controls: registering them with what the grid answers
// them (may they paint, may they move, how they are shown, their font),
// where the controls of the panel's fixed areas stand, the one under a
// point and the hover passed to those shown only on hover.
#include <algorithm>

#include "ui/controls/dessines/DrawCases.h"
#include "ui/controls/dessines/HoteDrawControls.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/lists/I_RejetterLookTitre.h"

namespace vx {

std::int32_t TVelmontListe::AjouterControleDessine(Possede<TDrawControl> AControl) {
    AControl->FOnCanPaint = [this](TDrawControl* c) { return PeutDessinerControle(c); };
    AControl->FOnCanMove = [this](TDrawControl* c) { return ControleActif(c); };
    AControl->FOnAfterPaint = [this](TDrawControl* c) { RafraichirControle(c); };
    AControl->FOnGetZoom = [this](TDrawControl*) { return FRapportZoomTexte; };
    AControl->FOnPrepareFont = [this](TDrawControl* c) { PreparerCanvasControle(c); };
    // The radio buttons of one group are one choice across the grid's
    // cells and the panel's areas: checking one unchecks the others.
    if (auto* radio = dynamic_cast<TDrawRadioButton*>(AControl.get()))
        radio->FOnChecked = [this](TDrawRadioButton* ARadio) {
            AppliquerGroupeRadio(*ARadio, FDrawControls, ARadio->Host());
        };
    FDrawControls.push_back(std::move(AControl));
    return static_cast<std::int32_t>(FDrawControls.size()) - 1;
}

bool TVelmontListe::ControleDeLaGrille(const TDrawControl* AControl) const {
    return AControl != nullptr && AControl->Host() == this;
}

bool TVelmontListe::ControleDuPanneau(const TDrawControl* AControl) const {
    return AControl != nullptr && FListe != nullptr &&
           AControl->Host() == FListe->ControlePanneau();
}

bool TVelmontListe::PeutDessinerControle(TDrawControl* AControl) {
    // An export draws the cells' controls itself, as text: nothing may
    // reach the screen meanwhile.
    if (FCanvasExport) return false;
    if (ControleDeLaGrille(AControl)) return !FPeintureSuspendue && !FPeintureEnCours;
    if (ControleDuPanneau(AControl)) return !FListe->PeintureZonesFixesEnCours();
    return false;
}

bool TVelmontListe::ControleActif(TDrawControl* AControl) {
    // While a column computes a cell's information, or draws a cell for an
    // export's text (a copy, the search's words, a fitted width), it may
    // place controls only to measure them: they must not move for real.
    return (ControleDeLaGrille(AControl) || ControleDuPanneau(AControl)) && !FDansGetInfosCell &&
           !FCanvasExport;
}

void TVelmontListe::RafraichirControle(TDrawControl* AControl) {
    if (ControleDeLaGrille(AControl))
        PresenterFenetre();
    else if (ControleDuPanneau(AControl))
        FListe->RedessinerControlesDessines();
}

void TVelmontListe::PreparerCanvasControle(TDrawControl* AControl) {
    TCanvas* cible = AControl ? AControl->GetCanvas() : nullptr;
    if (!cible) return;
    TCanvas& dessin = *GetCanvasDessin();
    bool titre = false;
    if (ControleDeLaGrille(AControl) && !Supports<IRejetterLookTitre>(AControl)) {
        TypeInfosDessin info;
        CalcDrawInfo(info);
        titre = AControl->GetPosition().Y < HauteurTitres(info);
    }
    if (titre) {
        AppliquerPoliceTitre();
        cible->Font = dessin.Font;
        cible->Font.SetColor(CouleurPoliceTitre());
    } else {
        ReinitialiserPoliceCanvas();
        cible->Font = dessin.Font;
        cible->Font.SetColor(VXJeuxCouleurs::CouleurTexte(true));
    }
}

void TVelmontListe::DecalageControle(TDrawControl* AControl, TPoint& APoint) {
    if (!AControl || !FListe) return;
    TPoint origine;
    switch (static_cast<TypeDrawCtrlKind>(AControl->GetKind())) {
        case dckFixedBottomCells:
            origine = FListe->OrigineZoneFixeBas();
            break;
        case dckFixedRightCells:
            origine = FListe->OrigineZoneFixeDroite();
            break;
        default:
            return;
    }
    APoint.X += origine.X;
    APoint.Y += origine.Y;
}

TDrawControl* TVelmontListe::ControleSousPoint(std::int32_t X, std::int32_t Y,
                                               TypeDrawCtrlKinds AKinds, bool AToutes) {
    for (Possede<TDrawControl>& controle : FDrawControls) {
        if (!controle || !AKinds.Contient(static_cast<TypeDrawCtrlKind>(controle->GetKind())))
            continue;
        if (!AToutes && !controle->AvecSurvol()) continue;
        if (controle->ContientPoint({X, Y})) return controle.get();
    }
    return nullptr;
}

void TVelmontListe::TransmettreSurvolControles(const TPoint& APoint) {
    const TRect client = ClientRect();
    const TSize reference{FLargeurCaractere, FHauteurCaractere};
    for (Possede<TDrawControl>& controle : FDrawControls) {
        if (!controle || !controle->GetVisible() || !controle->AvecSurvol() ||
            !controle->VisibleAuSurvolSeul())
            continue;
        const TPoint position = controle->GetPosition();
        if (position.X < client.Left || position.X >= client.Right || position.Y < client.Top ||
            position.Y >= client.Bottom)
            continue;
        controle->SetEtatSurvol(controle->ContientPoint(APoint), reference);
    }
}

void TVelmontListe::SynchroniserZonesFixes() {
    TZonesFixesPanneau* zones = FListe ? FListe->ZonesFixesModifiables() : nullptr;
    if (!zones) return;
    for (const auto& bas : zones->LignesBas)
        bas->Cells.resize(static_cast<std::size_t>(std::max(FColCount, 0)));
    // A right column has a cell for each row under the title rows (the
    // creation row included), as the export reads them; its footers follow
    // and stay the last texts, facing the bottom rows, whatever the row
    // count becomes.
    const std::int32_t titres =
        FFixedRows - (FKlxOptions.Contient(AvecCreation) && FFixedRows > 0 ? 1 : 0);
    const auto lignes = static_cast<std::size_t>(std::max(FRowCount - titres, 0));
    for (TypeFixedRightCol& droite : zones->ColonnesDroite) {
        const std::size_t pieds = std::min(
            static_cast<std::size_t>(std::max(droite.FFooterCellCnt, 0)), droite.Cells.size());
        std::vector<String> textesPieds(droite.Cells.end() - static_cast<std::ptrdiff_t>(pieds),
                                        droite.Cells.end());
        droite.Cells.resize(droite.Cells.size() - pieds);
        droite.Cells.resize(lignes);
        droite.Cells.insert(droite.Cells.end(), textesPieds.begin(), textesPieds.end());
    }
}

}  // namespace vx
