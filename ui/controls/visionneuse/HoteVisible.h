#pragma once
// A host of the HTML engine that hands every call to another host, moved
// up by a distance, and drops the drawings that fall wholly outside a band:
// the viewer lays the document out in document coordinates and shows the
// part under its scroll position, so everything above it is laid out (its
// place moves what follows) but never drawn, and the document's rects stay
// those of the document whatever the position. Measures, images and the
// resolution go through unchanged, so the layout is the same as with the
// host behind.

#include "ui/html/HoteHtml.h"

namespace vx {

class THoteVisible : public THoteRelais {
public:
    // AVisible in the document's coordinates; each drawing reaches AHote
    // ADecalage pixels higher.
    THoteVisible(IHoteHtml& AHote, const TRect& AVisible, int ADecalage = 0)
        : THoteRelais(AHote), FVisible(AVisible), FDecalage(ADecalage) {}

    // The band: what the document paints outside it is dropped anyway.
    bool ZonePeinte(TRect& AZone) override {
        AZone = FVisible;
        return true;
    }
    void DessinerTexte(const TRect& ARect, StringView ATexte, const TPoliceHtml& APolice,
                       TColor ACouleur, bool AEllipse) override;
    void RemplirRect(const TRect& ARect, TColor ACouleur) override;
    void Cadre(const TRect& ARect, TColor ACouleur) override;
    void Rectangle(const TRect& ARect, const TPlumeHtml& APlume, TColor APinceau) override;
    void RectangleArrondi(const TRect& ARect, int ARayon, const TPlumeHtml& APlume,
                          bool ALisse) override;
    void Ligne(TPosHtml ADebut, TPosHtml AFin, const TPlumeHtml& APlume, bool ALisse) override;
    void Ellipse(const TRect& ARect, const TPlumeHtml& APlume, TColor APinceau, std::uint8_t AAlpha,
                 bool ALisse) override;
    void Marque(int X, int Y, int ATaille, TypeMarqueHtml AGenre, TColor APlume,
                TColor APinceau) override;
    void DessinerImage(const TRect& ARect, const TImageHtml& AImage, bool AAjuste) override;
    void DessinerGlyphe(const TRect& ARect, const TypeInfoChar& AInfo, TColor AFond) override;
    void DessinerCase(const TRect& ARect, TypeInputAttribute AGenre, bool AActif, bool ACoche,
                      bool ASurvol, bool ALisse) override;
    TColor FaceBouton(const TRect& ARect, int AEtat, bool AEncadre) override;
    void DessinerChip(const TRect& ARect, StringView ATexte, TColor AFond, TColor ACadre,
                      const TPoliceHtml& APolice, TColor ACouleur) override;
    void TriangleBas(int X, int Y, int ATaille, TColor ACouleur) override;
    void DessinerTexteTourne(TPosHtml AOrigine, StringView ATexte, const TPoliceHtml& APolice,
                             TColor ACouleur, int AAngle) override;

    // How many drawings were handed on and how many dropped.
    int FDessines = 0;
    int FEcartes = 0;

private:
    // Whether a drawing over ARect (a pen's width around it included) can
    // show in the band; counts it either way.
    bool Visible(const TRect& ARect, int AMarge = 2);
    TRect Dep(const TRect& R) const {
        return {R.Left, R.Top - FDecalage, R.Right, R.Bottom - FDecalage};
    }
    TPosHtml Dep(TPosHtml P) const { return {P.X, P.Y - FDecalage}; }

    TRect FVisible;
    int FDecalage;
};

}  // namespace vx
