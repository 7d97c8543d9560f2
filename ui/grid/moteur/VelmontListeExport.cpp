// The export offer: while a measurement or an export runs, the drawing
// canvas is the export canvas and every painter hands its text to it instead
// of drawing.

#include <algorithm>

#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/lists/CanvasExportCSV.h"
#include "ui/window/curseurs/Curseurs.h"

namespace vx {

bool TVelmontListe::DebutExport(TModeExport AMode) {
    // An export started from inside another (an auto-fit asked by a panel
    // event during a copy) would take the canvas from under the running
    // one: it is refused, and the running one goes on.
    if (FExportPropre || FCanvasExport) return false;
    // The export canvas measures in the font the drawing canvas has now.
    ReinitialiserPoliceCanvas();
    FExportPropre =
        new TCanvasExportCSV(*GetCanvasDessin(), GetMargeCellule(), GetEcartElements(), AMode);
    SetCanvasExport(FExportPropre);
    Screen::SetCursor(crHourGlass);
    return true;
}

void TVelmontListe::FinExport() {
    if (!FExportPropre) return;
    Screen::SetCursor(FNormalCursor);
    if (FCanvasExport == FExportPropre) SetCanvasExport(nullptr);
    delete std::exchange(FExportPropre, nullptr);
}

void TVelmontListe::PreparerCelluleExport(const TRect& ARect) {
    if (FCanvasExport) FCanvasExport->PrepareNextCellExportCSV(ARect);
}

void TVelmontListe::MajRectExport(const TRect& ARect) {
    if (FCanvasExport) FCanvasExport->UpdateRect(ARect);
}

std::int32_t TVelmontListe::LargeurExport() const {
    return FCanvasExport ? FCanvasExport->GetWidth() : 0;
}

const TGraphic* TVelmontListe::GraphicExport() const {
    return FCanvasExport ? FCanvasExport->Graphic() : nullptr;
}

String TVelmontListe::TexteExport() const {
    return FCanvasExport ? FCanvasExport->GetTexte() : String();
}

String TVelmontListe::TexteCelluleExport(std::int32_t ACol, std::int32_t ARow,
                                         const TypeInfosDessin& AInfo,
                                         const TConvertisseurImageExport& AConvertisseur,
                                         std::vector<String>* AColonnesSansTexte) {
    const TRect rect{0, 0, GetColWidths(ACol), GetRowHeights(ARow)};
    PreparerCelluleExport(rect);
    TypeInfosCell infos;
    DessinerCellule(AInfo, ACol, ARow, rect, TListKlxDrawState(), infos);
    String texte = TexteExport();
    const TGraphic* image = GraphicExport();
    if (!texte.empty() || !image) return texte;

    TAbstractInfoColonne* colonne = GetColonneGrille(ACol);
    if (ARow < FFixedRows) {
        if (AConvertisseur) return AConvertisseur(*image);
        return colonne ? colonne->HintCelluleTitre() : String();
    }
    const String nom = colonne ? String(colonne->Nom) : String();
    std::int32_t largeurSup = 0;
    if (FListe) texte = FListe->DoAccederHint(ACol + 1, ARow - FFixedRows + 1, nom, largeurSup);
    if (texte.empty() && AConvertisseur) texte = AConvertisseur(*image);
    // Without a column there is no name to report.
    if (texte.empty() && colonne && AColonnesSansTexte &&
        std::find(AColonnesSansTexte->begin(), AColonnesSansTexte->end(), nom) ==
            AColonnesSansTexte->end())
        AColonnesSansTexte->push_back(nom);
    return texte;
}

bool TVelmontListe::EnCalculTaille() const {
    return FCanvasExport && FCanvasExport->ModeExport() == meCalcSize;
}

bool TVelmontListe::EnInfoCellule() const {
    return FCanvasExport && FCanvasExport->ModeExport() == meCalcInfoCell;
}

bool TVelmontListe::OffrirTexteExport(const TRect& ARect, std::int32_t AIndent, const String& AText,
                                      const TFontStyles& AFontStyle, TColor AFontColor,
                                      TColor ABrushColor, TRect& ADrawn) {
    if (!FCanvasExport) return false;
    TCanvasExportCSV& canvas = *FCanvasExport;
    canvas.Font.SetStyle(AFontStyle);
    canvas.Font.SetColor(AFontColor);
    canvas.Brush.Color = ABrushColor;
    const std::int32_t x = ARect.Left + AIndent, y = ARect.Top;
    const TSize etendue = canvas.AjouterTexte(x, y, AText);
    ADrawn = etendue.cx > 0 ? TRect{x, y, x + etendue.cx, y + etendue.cy} : ARect;
    return true;
}

bool TVelmontListe::OffrirTexteExportPoint(std::int32_t X, std::int32_t Y, const String& AText,
                                           const TFontStyles& AFontStyle, TColor AFontColor,
                                           TColor ABrushColor) {
    TRect dessine;
    return OffrirTexteExport(TRect{X, Y, X, Y}, 0, AText, AFontStyle, AFontColor, ABrushColor,
                             dessine);
}

}  // namespace vx
