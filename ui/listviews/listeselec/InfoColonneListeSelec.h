#pragma once
// TInfoColonneListeSelec: the grid column that shows one content column of
// a selection list. It decides nothing of the look itself: for each cell,
// title, grouping row and creation-line cell the grid asks it to draw, it
// asks the list's content for the options, text, picture, glyph and HTML
// document (OptionsAffichageCellule.h), hands them to the grid's painters,
// then lets the content draw over the result.
//
// The list creates one per declared column and hands it to its grid, which
// owns it from then on:
//
//   auto* colonne = new TInfoColonneListeSelec(&liste, u"Nom", 2, 120, u"", false);
//   liste.ListeChoix()->AjouterColonne(colonne);
//
// Coordinates given by the grid are grid columns and rows; the data row is
// the grid row less the fixed rows, and in a check list grid column 0 is
// the check column. While the list has no content every call draws an
// empty cell and asks nothing.

#include <cstdint>

#include "foundation/core/Types.h"
#include "ui/grid/colonnes/InfoColonne.h"

namespace vx {

class TListeSelec;
class TVelmontListe;
struct TContenuCelluleSelec;
struct TypeOptionsAffichageCellule;

class TInfoColonneListeSelec : public TAbstractInfoColonne {
public:
    // ALargeur in pixels at 96 DPI; AColContenu the content's column number.
    TInfoColonneListeSelec(TListeSelec* AListeSelec, const String& ANom, std::int32_t AColContenu,
                           std::int32_t ALargeur, const String& ADefaultHintCelluleTitre,
                           bool AEditable);

    void DessinerCellule(std::int32_t ACol, std::int32_t ARow, TRect& ARect,
                         TListKlxDrawState AState) override;
    void DessinerCumulPersonnalise(std::uint32_t ANumero, const TRect& ACellRect,
                                   const TRect& ALineRect, TListKlxDrawState AState,
                                   const TypeInfoCumul& AInfosCumul) override;
    // Always True: the grouping row is drawn as the content described it.
    bool CompleterInfosCumul(std::uint32_t ANumero, TypeInfoCumul& AInfosCumul,
                             TypeInfosCell& ASpecialiserCell) override;
    void DessinerCelluleOverlay(std::int32_t ACol, std::int32_t ARow, const TRect& ARect,
                                TCanvas* ACanvasOverlay, bool ASurLigneCreation,
                                bool& ARefresh) override;
    void DessinerCelluleTitre(std::int32_t ACol, std::int32_t ARow, TRect& ARect,
                              TListKlxDrawState AState) override;
    void DessinerCelluleCreation(std::int32_t ACol, std::int32_t ARow, TRect& ARect,
                                 TListKlxDrawState AState) override;
    // The grid ends an in-place edit of a cell of this column.
    void AppliquerProcedureEdition(std::int32_t ACol, std::int32_t ARow,
                                   TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override;

    TListeSelec* ListeSelec() const { return FListeSelec; }
    std::int32_t ColContenu() const { return FColContenu; }
    // The width of the last picture drawn in the column plus a margin: what
    // the column's maximum width gives on top.
    std::int32_t MargeLargeurMaxCol() const { return FMargeLargeurMaxCol; }

private:
    TVelmontListe& Grille() const;
    // The rank among the shown columns of grid column ACol (-1: the check
    // column).
    std::int32_t RangDeColonneGrille(std::int32_t ACol) const;
    // Title rows count upwards from the data (-1 nearest to it).
    std::int32_t LigneTitre(std::int32_t ARow) const;
    std::int32_t NombreLignesTitre() const;
    bool EstColonneCoche() const;
    bool EstSelectionColoriee(TListKlxDrawState AState) const;
    // The options of row ALigne, centred with cSelecCentrer.
    TypeOptionsAffichageCellule CreerOptions(std::int32_t ALigne, bool AFixedCell) const;
    // The text (unless the picture stands for it on screen), the HTML
    // document and the glyph of a cell.
    void LireContenuCellule(std::int32_t AColonne, std::int32_t ALigne,
                            const TypeOptionsAffichageCellule& AOptions,
                            TContenuCelluleSelec& ACellule);
    // A data or grouping cell once its options and rectangle are known:
    // buttons, content, then the content's own drawing. The indentation
    // and the margins of the options narrow the content.
    void DessinerContenuCellule(std::int32_t AColonne, std::int32_t ALigne, TRect ARect,
                                const TypeOptionsAffichageCellule& AOptions, bool ADessine);
    void PeindreAvecMarges(std::int32_t AColonne, std::int32_t ALigne, const TRect& ARect,
                           const TypeOptionsAffichageCellule& AOptions,
                           const TContenuCelluleSelec& ACellule);
    // The check column's cell of data row ALigne, or with ATitre the
    // general box on title row ALigne.
    void DessinerCaseCoche(std::int32_t ALigne, const TRect& ARect, bool ATitre);

    TListeSelec* FListeSelec;  // not owned
    std::int32_t FColContenu;
    std::int32_t FMargeLargeurMaxCol = 0;
};

}  // namespace vx
