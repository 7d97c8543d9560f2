/*
 * Records what a cell's painter sends instead of drawing it. Texts arrive through DessinerTexte
 * and end in AjouterTexte, pictures arrive through the three drawing calls and end in NoterImage,
 * and HTML comes in by AjouterHtml. They all feed the same state (collected text, covered area,
 * leftmost x, cell description), and the mode decides which of these a call touches.
 * PrepareNextCellExportCSV must run before each cell is painted, and the results must be read
 * before it runs again.
 */
#include "ui/lists/CanvasExportCSV.h"

#include <algorithm>

#include "foundation/text/ChainesBase.h"
#include "ui/drawing/images/ImagePngVX.h"
#include "ui/html/HTMLUtils.h"

namespace vx {

TCanvasExportCSV::TCanvasExportCSV(TCanvas& ACanvas, int ACellPadding, int APicPadding,
                                   TModeExport AMode)
    : FFont(ACanvas.Font),
      FCanvasReel(&ACanvas),
      FCellPadding(ACellPadding),
      FPicPadding(APicPadding),
      FModeExport(AMode) {
    // Runs once the members are set, since it copies FFont into this canvas's own font.
    ViderInfos();
}

TCanvasExportCSV::~TCanvasExportCSV() = default;

// Leaves the HTML flag, the cell description and the cell rectangle alone;
// PrepareNextCellExportCSV resets those.
void TCanvasExportCSV::ViderInfos() {
    FTextes.clear();
    FGraphic = nullptr;
    FRect = {};
    FMinOffset = 0;
    Font = FFont;
}

void TCanvasExportCSV::PrepareNextCellExportCSV(const TRect& ARect) {
    ViderInfos();
    // A new cell starts plain, with no description of the last one.
    FEncodeHtml = false;
    // InfoCell() hands out a reference to this member, so a caller that needs the description
    // longer must copy it before the next cell.
    FInfoCell = {};
    FCellRect = ARect;
}

const TMetriquesTexte& TCanvasExportCSV::MetriquesDe(const TFont&) {
    return FCanvasReel->MetriquesDe(FFont);
}

// The height is that of the font, not of the text: a text with line breaks still counts as one
// line high.
TSize TCanvasExportCSV::Mesurer(StringView ATexte) {
    const TMetriquesTexte& m = FCanvasReel->MetriquesDe(FFont);
    return {m.Largeur(ATexte), m.Hauteur()};
}

TSize TCanvasExportCSV::AjouterTexte(int X, int Y, StringView ATexte) {
    const String texte = Trim(ATexte);
    // Leaving here keeps a blank text from adding a second separator to the collected texts.
    if (texte.empty()) return {};
    switch (FModeExport) {
        case meCalcSize: {
            // The text itself is not kept in this mode, so GetTexte stays empty.
            const TSize taille = Mesurer(texte);
            if (taille.cx > 0) UpdateRect({X, Y, X + taille.cx, Y + taille.cy});
            return taille;
        }
        case meCalcInfoCell: {
            TSize taille;
            String piece;
            if (FEncodeHtml) {
                piece = VXHTMLUtils::TexteMultiligneVersHTML(texte);
            } else {
                piece = texte;
                taille = Mesurer(texte);
                if (taille.cx > 0) UpdateRect({X, Y, X + taille.cx, Y + taille.cy});
            }
            if (!FTextes.empty()) FTextes += u' ';
            FTextes += piece;
            return taille;
        }
        case meCSV:
        case meInfosCell:
            // The pieces kept are trimmed already.
            if (!FTextes.empty()) FTextes += u' ';
            FTextes += texte;
            return {};
    }
    return {};
}

void TCanvasExportCSV::AjouterHtml(StringView AHtml) {
    if (FModeExport != meCalcInfoCell) return;
    // The pictures already drawn belong to the same cell: the HTML cell
    // keeps them.
    TypeInfosCell html = TypeInfosCell::CreateHtmlStd(AHtml);
    // The picture lists must be moved out before FInfoCell is overwritten below.
    html.FLeftElementInfos = std::move(FInfoCell.FLeftElementInfos);
    html.FRightElementInfos = std::move(FInfoCell.FRightElementInfos);
    html.FCenterElementInfos = std::move(FInfoCell.FCenterElementInfos);
    FInfoCell = std::move(html);
    // The plain texts collected so far are converted once, at the first HTML; converting again
    // would escape the markup already added.
    if (!FEncodeHtml) {
        FTextes = VXHTMLUtils::TexteMultiligneVersHTML(FTextes);
        FEncodeHtml = true;
    }
    FTextes += u' ';
    FTextes += AHtml;
}

String TCanvasExportCSV::GetTexte() const {
    if (FModeExport == meCalcInfoCell && FEncodeHtml)
        return VXHTMLUtils::AjouterMarqueurHTML(FTextes, FRect.Largeur());
    return FTextes;
}

int TCanvasExportCSV::GetWidth() const {
    // A cell that drew nothing needs no width, wherever it lies.
    if (FRect.EstVide()) return 0;
    // FMinOffset, not FRect.Left, gives the start of the content. With the cell at 100 and one
    // text from 104 to 134, the result is 30 + 104 - 100 = 34, the left margin included.
    return FRect.Largeur() + FMinOffset - FCellRect.Left;
}

void TCanvasExportCSV::UpdateRect(const TRect& ARect) {
    if (FRect.EstVide()) {
        FRect = ARect;
        FMinOffset = ARect.Left;
        return;
    }
    const TRect commun = ARect.Intersection(FRect);
    if (!commun.EstVide()) {
        // Pieces drawn over one another are counted side by side, with a
        // gap of one text height: the width a column needs to show them all.
        const int g = Mesurer(u"0").cy;
        // With 0 to 30 covered, a piece from 20 to 50 and a text height of 12, the right edge
        // becomes 30 + 30 + 12 = 72.
        FRect.Right += ARect.Largeur() + g;
        // Only the height outside the overlap is added, so pieces of equal height on one row leave
        // the bottom as it is.
        FRect.Bottom += ARect.Hauteur() - commun.Hauteur();
    } else {
        const int gauche = std::min(FRect.Left, ARect.Left);
        const int haut = std::min(FRect.Top, ARect.Top);
        const int droite = std::max(FRect.Right, ARect.Right);
        const int bas = std::max(FRect.Bottom, ARect.Bottom);
        // The left edge stays that of the first piece and only the size grows; FMinOffset carries
        // the shift. After 50 to 80, a piece from 10 to 40 gives a width of 70, so FRect runs from
        // 50 to 120, and GetWidth for a cell at 0 is 70 + 10 = 80, the true right edge.
        FRect.Right = FRect.Left + (droite - gauche);
        FRect.Bottom = FRect.Top + (bas - haut);
    }
    FMinOffset = std::min(FMinOffset, ARect.Left);
}

void TCanvasExportCSV::NoterImage(const TRect& ARect, const TGraphic& AGraphic) {
    // Set before the mode test, so Graphic() answers in every mode.
    FGraphic = &AGraphic;
    if (FModeExport != meCalcSize && FModeExport != meCalcInfoCell) return;
    UpdateRect(ARect);
    // Other kinds of picture count for the area and for Graphic(), but add no element to the
    // description.
    if (const auto* png = dynamic_cast<const TVXPngImage*>(&AGraphic); png != nullptr) {
        FInfoCell.AddElementsToCell({TElementInfo::CreatePng(png->FNomRessource, u"", vaCenter)},
                                    FTextes.empty() ? taLeftJustify : taRightJustify);
    }
}

// The clip is ignored: a text cut off on screen is recorded whole.
void TCanvasExportCSV::DessinerTexte(TPoint AOrigine, StringView ATexte, const TRect*) {
    AjouterTexte(AOrigine.X, AOrigine.Y, ATexte);
}

void TCanvasExportCSV::Draw(int X, int Y, const TGraphic& AGraphic) {
    // Only Draw adds the picture padding, on the right: a picture 16 wide at X = 4 with a padding
    // of 2 covers 4 to 22. The other two calls take the rectangle as given.
    NoterImage({X, Y, X + AGraphic.Width() + FPicPadding, Y + AGraphic.Height()}, AGraphic);
}

void TCanvasExportCSV::StretchDraw(const TRect& R, const TGraphic& AGraphic) {
    NoterImage(R, AGraphic);
}

void TCanvasExportCSV::AlphaBlend(const TRect& R, const TGraphic& AGraphic, std::uint8_t) {
    NoterImage(R, AGraphic);
}

}  // namespace vx
