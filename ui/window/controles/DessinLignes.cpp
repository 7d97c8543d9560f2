/*
 * Lets a control draw the rows of a Qt item view with its own canvas code. For each row, paint
 * turns Qt's item state into owner-draw flags, has the control's callback draw into a row-sized
 * image and copies that image into the view, while sizeHint asks a second callback for the height.
 * The free functions supply default heights and drawing that such callbacks can use.
 */
#include "ui/window/controles/DessinLignes.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "ui/window/Application.h"
#include "ui/window/Bitmap.h"
#include "ui/window/Dpi.h"
#include "ui/window/controles/Controle.h"

namespace vx {

TDelegueLignes::TDelegueLignes(TControl* AControle, TDessiner ADessiner, THauteur AHauteur,
                               QObject* AParent)
    : QStyledItemDelegate(AParent),
      FControle(AControle),
      FDessiner(std::move(ADessiner)),
      FHauteur(std::move(AHauteur)) {}

void TDelegueLignes::paint(QPainter* APeintre, const QStyleOptionViewItem& AOption,
                           const QModelIndex& AIndex) const {
    if (!FControle) return;
    const QRect r = AOption.rect;
    if (r.isEmpty()) return;
    TBitmap image(r.width(), r.height());
    image.SetDevicePixelRatio(APeintre->device()->devicePixelRatioF());
    image.SetSize(r.width(), r.height());
    TOwnerDrawState etat = 0;
    // Selection stands for the focus too: a selected row gets 0x0011, and one that is also
    // disabled 0x0015.
    if (AOption.state & QStyle::State_Selected) etat |= odSelected | odFocused;
    if (!(AOption.state & QStyle::State_Enabled)) etat |= odDisabled;
    TControl* controle = FControle;
    Application().Proteger([&] {
        image.Canvas().Font.Assign(controle->Font());
        FDessiner(image.Canvas(), AIndex.row(), {0, 0, r.width(), r.height()}, etat);
    });
    // The callback drew from (0, 0); the row's place in the view enters only here.
    APeintre->drawImage(r.topLeft(), image.Image());
}

QSize TDelegueLignes::sizeHint(const QStyleOptionViewItem& AOption,
                               const QModelIndex& AIndex) const {
    int hauteur = 16;
    if (FControle) Application().Proteger([&] { hauteur = FHauteur(AIndex.row()); });
    return {AOption.rect.width(), hauteur};
}

}  // namespace vx

namespace vx {

int HauteurLigneTexte(const TFont& AFont, int APpi) {
    const QFontMetrics mesures(AFont.VersQFont());
    // At 192 ppi each side gets 2 pixels, so 4 are added; the floor of 1 holds for low values of
    // APpi.
    return mesures.height() + 2 * std::max(1, MulDiv(1, APpi, 96));
}

int HauteurLigneMesuree(int AFixe, bool AMesurees, int AIndex, int ANombre,
                        const std::function<void(int AIndex, int& AHauteur)>& AMesurer) {
    int hauteur = AFixe;
    // hauteur goes in holding AFixe, so a callback that leaves it alone keeps the fixed height.
    if (AMesurees && AIndex >= 0 && AIndex < ANombre) AMesurer(AIndex, hauteur);
    return std::max(1, hauteur);
}

void DessinerLigneParDefaut(
    const TDrawItemStruct& ADessin, int ANombre, TColor AFond,
    const std::function<void(int, const TRect&, TOwnerDrawState)>& ADessiner) {
    if (ADessin.itemID >= 0 && ADessin.itemID < ANombre) {
        ADessiner(ADessin.itemID, ADessin.rcItem, ADessin.itemState);
        return;
    }
    ADessin.Canvas->Brush.Style = bsSolid;
    ADessin.Canvas->Brush.Color = AFond;
    ADessin.Canvas->FillRect(ADessin.rcItem);
}

void DessinerLigneTexte(TCanvas& ACanvas, const TRect& ARect, StringView ATexte,
                        TOwnerDrawState AState, TColor AFond, TColor ACouleurTexte) {
    const bool choisi = (AState & odSelected) != 0;
    ACanvas.Brush.Style = bsSolid;
    ACanvas.Brush.Color = choisi ? clHighlight : AFond;
    ACanvas.FillRect(ARect);
    // Selection is tested first: a row both selected and disabled gets the highlight text colour,
    // not the grey.
    ACanvas.Font.SetColor(choisi                  ? clHighlightText
                          : (AState & odDisabled) ? clGrayText
                                                  : ACouleurTexte);
    ACanvas.Brush.Style = bsClear;
    const String texte(ATexte);
    // A 20-pixel row with 13-pixel text gives 7 / 2 = 3, so the odd pixel goes below.
    const int y = ARect.Top + (ARect.Hauteur() - ACanvas.TextHeight(texte)) / 2;
    ACanvas.TextRect(ARect, ARect.Left + 2, y, texte);
}

}  // namespace vx
