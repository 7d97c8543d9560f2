#include "ui/drawing/texte/TexteCanvas.h"

#include "ui/window/TexteGdi.h"

namespace vx {

void RemplirEtDessinerTexte(TCanvas& ACanvas, const TRect& ARect, StringView ATexte,
                            std::uint32_t AFlags, int ADx, int ADy) {
    ACanvas.FillRect(ARect);
    DessinerTexteDecale(ACanvas, ARect, ADx, ADy, ATexte, AFlags);
}

void DessinerTexteDecale(TCanvas& ACanvas, const TRect& ARect, int ADx, int ADy, StringView ATexte,
                         std::uint32_t AFlags) {
    const TRect r{ARect.Left + ADx, ARect.Top + ADy, ARect.Right - ADx, ARect.Bottom};
    DessinerTexteTransparent(ACanvas, r, ATexte, AFlags);
}

void DessinerTexteTransparent(TCanvas& ACanvas, const TRect& ARect, StringView ATexte,
                              std::uint32_t AFlags) {
    if (ATexte.empty()) return;
    const bool fondOpaque = ACanvas.FondOpaque;
    ACanvas.FondOpaque = false;
    TRect r = ARect;
    if ((AFlags & DT_CENTER) != 0 && r.Largeur() + 1 < ACanvas.TextWidth(ATexte) + 4) {
        if ((AFlags & DT_WORDBREAK) == 0) AFlags &= ~DT_CENTER;
        r.Left += 3;
        r.Right -= 3;
    }
    if ((AFlags & DT_WORDBREAK) == 0) AFlags |= DT_SINGLELINE;
    AFlags |= DT_NOPREFIX;
    if ((AFlags & DT_VCENTER) != 0) RectTexteCentreVerticalement(ACanvas, r, ATexte, AFlags, 0);
    ACanvas.DrawText(ATexte, r, AFlags);
    ACanvas.FondOpaque = fondOpaque;
}

void RectTexteCentreVerticalement(TCanvas& ACanvas, TRect& ARect, StringView ATexte,
                                  std::uint32_t AFlags, int AMarge) {
    if (ATexte.empty()) return;
    TRect besoin = ARect;
    ACanvas.DrawText(ATexte, besoin, AFlags | DT_CALCRECT);
    int hauteur = besoin.Hauteur();
    int decalage;
    if (ARect.Hauteur() < hauteur - 2 * AMarge) {
        if (ARect.Hauteur() < ACanvas.TextHeight(u"M")) return;
        const int h = ARect.Hauteur() - 2 * AMarge;
        const int ligne = ACanvas.TextHeight(ATexte);
        hauteur = ligne > 0 ? h - h % ligne : h;
        decalage = AMarge;
    } else {
        decalage = (ARect.Hauteur() - hauteur) / 2;
    }
    ARect = {ARect.Left, ARect.Top + decalage, ARect.Right, ARect.Top + decalage + hauteur};
}

}  // namespace vx
