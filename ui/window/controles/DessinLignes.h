#pragma once
// Rows of a native item view drawn by the control that owns it: the combo
// box's dropped list and the owner-drawn list box. Each row is drawn into an
// image of its own, at the screen's pixel ratio, on a canvas holding the
// control's font; the control says how high each row is.
//
//   auto* delegue = new TDelegueLignes(
//       this,
//       [this](TCanvas& C, int I, const TRect& R, TOwnerDrawState E) { DessinerLigne(C, I, R, E);
//       }, [this](int I) { return HauteurLigne(I); }, vue);
//   vue->setItemDelegate(delegue);
//
// The control forgets the delegate (Oublier) when it lets its window go:
// a row painted later draws nothing. UI thread only.

#include <QStyledItemDelegate>
#include <cstdint>
#include <functional>
#include <utility>

#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"
#include "ui/window/Canvas.h"
#include "ui/window/Police.h"

namespace vx {

class TControl;
class TWinControl;

// What an owner-drawn row is.
enum TOwnerDrawFlag : std::uint16_t {
    odSelected = 0x0001,
    odDisabled = 0x0004,
    odFocused = 0x0010,
    // The closed box's own rectangle, not a row of the list.
    odComboBoxEdit = 0x1000
};
using TOwnerDrawState = std::uint16_t;

using TDrawItemEvent =
    std::function<void(TControl* AControl, int AIndex, const TRect& ARect, TOwnerDrawState AState)>;
using TMeasureItemEvent = std::function<void(TWinControl* AControl, int AIndex, int& AHeight)>;

// A row to draw, sent with WM_DRAWITEM (LParam: a TDrawItemStruct*).
inline constexpr std::uint32_t WM_DRAWITEM = 0x002B;
struct TDrawItemStruct {
    int itemID = -1;
    TOwnerDrawState itemState = 0;
    TRect rcItem;
    TCanvas* Canvas = nullptr;
};

// An item of a list: its text and an object of the caller's (not owned).
struct TTexteObjet {
    String Texte;
    void* Objet = nullptr;
};

// A control's canvas pointer set for the length of one drawing (an
// exception included), then given back.
class TDessinEnCours {
public:
    TDessinEnCours(TCanvas*& ACanvasControle, TCanvas& ACanvas) : FCanvas(ACanvasControle) {
        FAncien = std::exchange(FCanvas, &ACanvas);
    }
    ~TDessinEnCours() { FCanvas = FAncien; }
    TDessinEnCours(const TDessinEnCours&) = delete;
    TDessinEnCours& operator=(const TDessinEnCours&) = delete;

private:
    TCanvas*& FCanvas;
    TCanvas* FAncien = nullptr;
};

class TDelegueLignes : public QStyledItemDelegate {
public:
    // ADessiner draws row AIndex in ARect (the image's own coordinates);
    // AHauteur answers a row's height.
    using TDessiner = std::function<void(TCanvas& ACanvas, int AIndex, const TRect& ARect,
                                         TOwnerDrawState AEtat)>;
    using THauteur = std::function<int(int AIndex)>;

    TDelegueLignes(TControl* AControle, TDessiner ADessiner, THauteur AHauteur, QObject* AParent);
    void Oublier() { FControle = nullptr; }

    void paint(QPainter* APeintre, const QStyleOptionViewItem& AOption,
               const QModelIndex& AIndex) const override;
    QSize sizeHint(const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override;

private:
    TControl* FControle;
    TDessiner FDessiner;
    THauteur FHauteur;
};

}  // namespace vx

namespace vx {

// The default drawing of a text row: ARect filled with the highlight colour
// when selected (AFond otherwise), the text in the highlight text colour,
// the disabled grey or ACouleurTexte, vertically centred 2 pixels from the
// left.
// The height of a text row: the font's line height and a pixel above and
// below at APpi.
int HauteurLigneTexte(const TFont& AFont, int APpi);

// The height of row AIndex among ANombre: AFixe, or what AMesurer makes of
// it (from AFixe) for a row in range when the rows are measured; at least 1.
int HauteurLigneMesuree(int AFixe, bool AMesurees, int AIndex, int ANombre,
                        const std::function<void(int AIndex, int& AHauteur)>& AMesurer);

// WM_DRAWITEM's default handling: ADessiner for an item (itemID from 0 to
// ANombre - 1), the background in AFond for anything else.
void DessinerLigneParDefaut(
    const TDrawItemStruct& ADessin, int ANombre, TColor AFond,
    const std::function<void(int, const TRect&, TOwnerDrawState)>& ADessiner);

void DessinerLigneTexte(TCanvas& ACanvas, const TRect& ARect, StringView ATexte,
                        TOwnerDrawState AState, TColor AFond, TColor ACouleurTexte);

}  // namespace vx
