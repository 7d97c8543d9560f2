#pragma once
// A rectangle of a page cut into lines of equal height, with a reference
// line that moves forward as elements are printed and a part kept free at
// the bottom; the grid that lays out copies of a page on one sheet; the
// rectangles reserved for page numbers.

#include <memory>
#include <set>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Rect.h"
#include "printing/imprimantes/ListeImprimantes.h"
#include "printing/options/MargesImpression.h"
#include "ui/drawing/texte/TypesDessin.h"
#include "ui/window/Canvas.h"
#include "ui/window/Police.h"

namespace vx {

VX_RESOURCESTRING(ImpressionBloc_RS_Page, u"Page");

// The columns a block can be divided into (no layout is provided yet:
// blocks are one column wide).
class TColonnesImprimable {
public:
    virtual ~TColonnesImprimable() = default;
    virtual int NbColonnes() const = 0;
    // The x offset of a column from the block's left edge.
    virtual int GetOffsetColonne(int ANum) const = 0;
    virtual int GetLargeurColonne(int ANum) const = 0;
    virtual void SetLargeurVisible(int AValue) { FLargeurVisible = AValue; }
    int LargeurVisible() const { return FLargeurVisible; }

protected:
    int FLargeurVisible = 0;
};

class TBlocImpression {
public:
    // One line of the whole height, no columns, the reference line at the
    // top.
    void Reset(TCanvas* ACanvas, const TRect& ARect);
    void InitPositions();

    TCanvas* Canvas() const { return FCanvas; }
    const TRect& Rect() const { return FRect; }
    int Reserve() const { return FReserve; }
    void SetReserve(int AValue) { FReserve = AValue; }
    int HauteurCellule() const { return FHauteurCellule; }
    // -1: all the height left below the reference line.
    void SetHauteurCellule(int AValue);
    int NumLigneRef() const { return FNumLigneRef; }
    int PosLigneRef() const { return FPosLigneRef; }
    TColonnesImprimable* Colonnes() const { return FColonnes; }
    void SetColonnes(TColonnesImprimable* AColonnes) { FColonnes = AColonnes; }

    // The whole lines left below the reference line (none when lines have
    // no height).
    int NbLignesLibres() const;
    void AvancerLigneRef(int ADeltaLignes, bool ANumeroSuit);
    // ANbCols -1: to the right edge. Columns other than the whole width
    // need a column layout (raises EArgumentException without one).
    TRect GetCellulesParNombre(int ANumLigne, int ANumCol, int ANbLignes, int ANbCols) const;
    TRect GetLignes(int ANumLigne, int ANbLignes) const;
    int PremierPixelYLibre() const { return FRect.Top + FPosLigneRef; }

private:
    TCanvas* FCanvas = nullptr;
    TRect FRect;
    TSize FTaille;
    int FReserve = 0;
    int FHauteurCellule = 0;
    int FNumLigneRef = 0;
    int FPosLigneRef = 0;
    TColonnesImprimable* FColonnes = nullptr;
};

using TypeBytes = std::set<std::uint8_t>;

class TRepartiteurBloc {
public:
    virtual ~TRepartiteurBloc() = default;
    // (columns, rows) of the grid holding ANbBlocTotal copies; columns and
    // rows exchanged on a landscape sheet.
    virtual TSize RepartirBlocs(int ANbBlocTotal, TPrinterOrientation AOrientation) const;
    // The numbers of copies that fill their grid exactly.
    virtual TypeBytes NbExactsPourRepartirBlocs() const;
};

struct TCoupleNumeroPage {
    int NumeroPage = 0;
    TRect Rect;
};

class TReservationRectsNumeroPage {
public:
    TReservationRectsNumeroPage() { Vider(); }

    void Vider();
    static TRect RectParDefaut() { return TRect{}; }
    static String StrPage();
    // The first reserved rectangle of that page; the empty one when none.
    TRect GetRectPageNumero(int ANumeroPage) const;
    TRect DernierRect() const;
    // Ignored when nothing is reserved.
    void SetDernierRect(const TRect& ARect);
    void Ajouter(int ANumeroPage, const TRect& ARect);
    int Count() const { return FNombreElements; }

    // Arial 8, not below 3 when fitted.
    TPoliceImpression Police{8, 3, u"Arial"};
    TAlignment Alignment() const { return FAlignement; }
    TFontStyles Style;
    bool AvecPageTotale = true;
    bool LibellePage = true;
    bool AvecPageDeDocumentUnique = false;

private:
    TAlignment FAlignement = taRightJustify;
    std::vector<TCoupleNumeroPage> FCouples;
    int FNombreElements = 0;
};

}  // namespace vx
