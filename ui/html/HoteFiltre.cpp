/*
 * Turns each drawing call into a TEncreHtml, lets the derived class judge it through Passer, and
 * repeats the call on FHote when the answer is yes. Passer sees the engine's own coordinates;
 * FDecalage is subtracted only in what is handed on, so a derived class must compare with
 * unshifted zones. Two calls reach FHote whatever the derived class decides: FaceBouton and
 * DessinerTexteTourne.
 */
#include "ui/html/HoteFiltre.h"

#include <algorithm>

namespace vx {

TEncreHtml THoteFiltre::Figure(int X, int Y, int ATaille) {
    // The square spans ATaille on both sides of the point, so it holds a figure starting at (X, Y)
    // as well as one centred there. The + 1 is for the excluded edges: (10, 20) with size 5 gives
    // 5, 15, 16, 26.
    return {{X - ATaille, Y - ATaille, X + ATaille + 1, Y + ATaille + 1}, ehFigure};
}

void THoteFiltre::DessinerTexte(const TRect& ARect, StringView ATexte, const TPoliceHtml& APolice,
                                TColor ACouleur, bool AEllipse) {
    TEncreHtml encre{ARect, ehTexte};
    if (!AEllipse) {
        encre.Texte = ATexte;
        // Points at the caller's font, as Texte views the caller's text: a Passer that keeps the
        // description past the call must copy both.
        encre.Police = &APolice;
    }
    if (Passer(encre)) FHote.DessinerTexte(Dep(ARect), ATexte, APolice, ACouleur, AEllipse);
}

void THoteFiltre::RemplirRect(const TRect& ARect, TColor ACouleur) {
    if (Passer({ARect, ehRemplissage})) FHote.RemplirRect(Dep(ARect), ACouleur);
}

void THoteFiltre::Cadre(const TRect& ARect, TColor ACouleur) {
    if (Passer({ARect, ehFigure})) FHote.Cadre(Dep(ARect), ACouleur);
}

void THoteFiltre::Rectangle(const TRect& ARect, const TPlumeHtml& APlume, TColor APinceau) {
    // The box is not widened for the pen; Passer has to allow for its width.
    if (Passer({ARect, ehPlume, &APlume})) FHote.Rectangle(Dep(ARect), APlume, APinceau);
}

void THoteFiltre::RectangleArrondi(const TRect& ARect, int ARayon, const TPlumeHtml& APlume,
                                   bool ALisse) {
    if (Passer({ARect, ehPlume, &APlume}))
        FHote.RectangleArrondi(Dep(ARect), ARayon, APlume, ALisse);
}

void THoteFiltre::Ligne(TPosHtml ADebut, TPosHtml AFin, const TPlumeHtml& APlume, bool ALisse) {
    // The ends may come in any order. Without the + 1 a level or upright line would have an empty
    // box: (9, 7) to (3, 7) gives 3, 7, 10, 8.
    const TRect boite{std::min(ADebut.X, AFin.X), std::min(ADebut.Y, AFin.Y),
                      std::max(ADebut.X, AFin.X) + 1, std::max(ADebut.Y, AFin.Y) + 1};
    if (Passer({boite, ehPlume, &APlume})) FHote.Ligne(Dep(ADebut), Dep(AFin), APlume, ALisse);
}

void THoteFiltre::Ellipse(const TRect& ARect, const TPlumeHtml& APlume, TColor APinceau,
                          std::uint8_t AAlpha, bool ALisse) {
    if (Passer({ARect, ehPlume, &APlume}))
        FHote.Ellipse(Dep(ARect), APlume, APinceau, AAlpha, ALisse);
}

void THoteFiltre::Marque(int X, int Y, int ATaille, TypeMarqueHtml AGenre, TColor APlume,
                         TColor APinceau) {
    if (Passer(Figure(X, Y, ATaille)))
        FHote.Marque(X, Y - FDecalage, ATaille, AGenre, APlume, APinceau);
}

void THoteFiltre::DessinerImage(const TRect& ARect, const TImageHtml& AImage, bool AAjuste) {
    if (Passer({ARect, ehFigure})) FHote.DessinerImage(Dep(ARect), AImage, AAjuste);
}

void THoteFiltre::DessinerGlyphe(const TRect& ARect, const TypeInfoChar& AInfo, TColor AFond) {
    if (Passer({ARect, ehGlyphe})) FHote.DessinerGlyphe(Dep(ARect), AInfo, AFond);
}

void THoteFiltre::DessinerCase(const TRect& ARect, TypeInputAttribute AGenre, bool AActif,
                               bool ACoche, bool ASurvol, bool ALisse) {
    if (Passer({ARect, ehFigure}))
        FHote.DessinerCase(Dep(ARect), AGenre, AActif, ACoche, ASurvol, ALisse);
}

TColor THoteFiltre::FaceBouton(const TRect& ARect, int AEtat, bool AEncadre) {
    return FHote.FaceBouton(Passer({ARect, ehFigure}) ? Dep(ARect) : TRect{}, AEtat, AEncadre);
}

void THoteFiltre::DessinerChip(const TRect& ARect, StringView ATexte, TColor AFond, TColor ACadre,
                               const TPoliceHtml& APolice, TColor ACouleur) {
    // Texte and Police stay unset, so the pill's text counts as kept within the box.
    if (Passer({ARect, ehTexte}))
        FHote.DessinerChip(Dep(ARect), ATexte, AFond, ACadre, APolice, ACouleur);
}

void THoteFiltre::TriangleBas(int X, int Y, int ATaille, TColor ACouleur) {
    if (Passer(Figure(X, Y, ATaille))) FHote.TriangleBas(X, Y - FDecalage, ATaille, ACouleur);
}

void THoteFiltre::DessinerTexteTourne(TPosHtml AOrigine, StringView ATexte,
                                      const TPoliceHtml& APolice, TColor ACouleur, int AAngle) {
    PasserSansBorne();
    FHote.DessinerTexteTourne(Dep(AOrigine), ATexte, APolice, ACouleur, AAngle);
}

}  // namespace vx
