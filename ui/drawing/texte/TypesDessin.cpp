#include "ui/drawing/texte/TypesDessin.h"

#include "ui/window/Graphic.h"

namespace vx {

TRect AlignerRect(int ALargeur, int AHauteur, const TRect& ARect, TAlignment AHorizontal,
                  TVerticalAlignment AVertical) {
    TRect r = ARect;
    switch (AHorizontal) {
        case taLeftJustify:
            r.Right = r.Left + ALargeur;
            break;
        case taRightJustify:
            r.Left = r.Right - ALargeur;
            break;
        case taCenter: {
            const int marge = (ARect.Largeur() - ALargeur) / 2;
            r.Left += marge;
            r.Right -= marge;
            break;
        }
    }
    switch (AVertical) {
        case vaTop:
            r.Bottom = r.Top + AHauteur;
            break;
        case vaBottom:
            r.Top = r.Bottom - AHauteur;
            break;
        case vaCenter:
            r.Top += (ARect.Hauteur() - AHauteur) / 2;
            r.Bottom = r.Top + AHauteur;
            break;
    }
    return r;
}

bool CalculerRectAjuste(const TRect& ARect, const TGraphic* AGraphic, TAlignment AHorizontal,
                        TVerticalAlignment AVertical, TRect& ARectImage) {
    if (AGraphic == nullptr || AGraphic->Empty() || ARect.Largeur() < 1 || ARect.Hauteur() < 1) {
        ARectImage = {ARect.Left, ARect.Top, ARect.Left, ARect.Bottom};
        return false;
    }
    int largeur = AGraphic->Width(), hauteur = AGraphic->Height();
    if (largeur > ARect.Largeur()) {
        largeur = ARect.Largeur();
        hauteur = static_cast<int>(static_cast<double>(ARect.Largeur()) * AGraphic->Height() /
                                   AGraphic->Width());
    }
    if (hauteur > ARect.Hauteur()) {
        hauteur = ARect.Hauteur();
        largeur = static_cast<int>(static_cast<double>(ARect.Hauteur()) * AGraphic->Width() /
                                   AGraphic->Height());
    }
    ARectImage = AlignerRect(largeur, hauteur, ARect, AHorizontal, AVertical);
    return true;
}

TRect DessinerGraphicAjuste(TCanvas& ACanvas, const TRect& ARect, const TGraphic* AGraphic,
                            TAlignment AHorizontal, TVerticalAlignment AVertical) {
    TRect r;
    if (!CalculerRectAjuste(ARect, AGraphic, AHorizontal, AVertical, r)) return r;
    if (AGraphic->Width() <= r.Largeur() && AGraphic->Height() <= r.Hauteur())
        ACanvas.Draw(r.Left, r.Top, *AGraphic);
    else
        ACanvas.StretchDraw(r, *AGraphic);
    return r;
}

}  // namespace vx
