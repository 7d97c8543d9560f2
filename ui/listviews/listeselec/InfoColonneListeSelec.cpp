#include "ui/listviews/listeselec/InfoColonneListeSelec.h"

namespace vx {

TInfoColonneListeSelec::TInfoColonneListeSelec(TListeSelec* AListeSelec, const String& ANom,
                                               std::int32_t AColContenu, std::int32_t ALargeur,
                                               const String& ADefaultHintCelluleTitre,
                                               bool AEditable)
    : TAbstractInfoColonne(ANom, ALargeur, ADefaultHintCelluleTitre),
      FListeSelec(AListeSelec),
      FColContenu(AColContenu) {
    SetEditable(AEditable);
}

// Until the drawing through the content lands, the column draws as the
// grid's plain column does.

void TInfoColonneListeSelec::DessinerCellule(std::int32_t ACol, std::int32_t ARow, TRect& ARect,
                                             TListKlxDrawState AState) {
    TAbstractInfoColonne::DessinerCellule(ACol, ARow, ARect, AState);
}

void TInfoColonneListeSelec::DessinerCumulPersonnalise(std::uint32_t ANumero,
                                                       const TRect& ACellRect,
                                                       const TRect& ALineRect,
                                                       TListKlxDrawState AState,
                                                       const TypeInfoCumul& AInfosCumul) {
    TAbstractInfoColonne::DessinerCumulPersonnalise(ANumero, ACellRect, ALineRect, AState,
                                                    AInfosCumul);
}

bool TInfoColonneListeSelec::CompleterInfosCumul(std::uint32_t ANumero, TypeInfoCumul& AInfosCumul,
                                                 TypeInfosCell& ASpecialiserCell) {
    return TAbstractInfoColonne::CompleterInfosCumul(ANumero, AInfosCumul, ASpecialiserCell);
}

void TInfoColonneListeSelec::DessinerCelluleOverlay(std::int32_t ACol, std::int32_t ARow,
                                                    const TRect& ARect, TCanvas* ACanvasOverlay,
                                                    bool ASurLigneCreation, bool& ARefresh) {
    TAbstractInfoColonne::DessinerCelluleOverlay(ACol, ARow, ARect, ACanvasOverlay,
                                                 ASurLigneCreation, ARefresh);
}

void TInfoColonneListeSelec::DessinerCelluleTitre(std::int32_t ACol, std::int32_t ARow,
                                                  TRect& ARect, TListKlxDrawState AState) {
    TAbstractInfoColonne::DessinerCelluleTitre(ACol, ARow, ARect, AState);
}

void TInfoColonneListeSelec::DessinerCelluleCreation(std::int32_t ACol, std::int32_t ARow,
                                                     TRect& ARect, TListKlxDrawState AState) {
    TAbstractInfoColonne::DessinerCelluleCreation(ACol, ARow, ARect, AState);
}

void TInfoColonneListeSelec::AppliquerProcedureEdition(std::int32_t ACol, std::int32_t ARow,
                                                       TypeToucheDeValidation& AToucheFinale,
                                                       bool& AContinuerEdition) {
    TAbstractInfoColonne::AppliquerProcedureEdition(ACol, ARow, AToucheFinale, AContinuerEdition);
}

}  // namespace vx
