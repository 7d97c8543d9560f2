#pragma once
// THoteFiltre: the base of a host that stands before another and looks at
// each drawing before handing it on: the painting trace of the stepping
// painting (ReprisePeinture.h) notes what each drawing covers, the
// viewer's band (ui/controls/visionneuse/HoteVisible.h) drops what falls
// outside it. The base works out, once for every drawing call, the box the
// call draws in and what may stand out of it (TEncreHtml), asks Passer,
// and hands on the drawings that pass, moved up by the distance given.

#include <cstdint>

#include "ui/html/HoteHtml.h"

namespace vx {

// What stands out of a drawing's box.
enum TypeEncreHtml : std::uint8_t {
    // A text or a pill's text: its glyphs overhang the box.
    ehTexte,
    // An icon-font glyph with its badge, laid out from the box's top-left.
    ehGlyphe,
    // A fill: nothing.
    ehRemplissage,
    // An outline or a line: the pen's width (Plume).
    ehPlume,
    // A frame, a picture, a control, a marker: a pixel or two.
    ehFigure,
};

struct TEncreHtml {
    // Left and top included, right and bottom excluded.
    TRect Boite;
    TypeEncreHtml Genre = ehFigure;
    // ehPlume: the pen.
    const TPlumeHtml* Plume = nullptr;
    // ehTexte: a text drawn whole from the box's top-left (not cut with an
    // ellipsis) may reach past the box; its text and font are given so
    // that it can be measured. Nil: the text keeps within the box.
    StringView Texte;
    const TPoliceHtml* Police = nullptr;
};

class THoteFiltre : public THoteRelais {
public:
    // Each drawing that passes reaches AHote ADecalage pixels higher.
    explicit THoteFiltre(IHoteHtml& AHote, int ADecalage = 0)
        : THoteRelais(AHote), FDecalage(ADecalage) {}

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
    // The face's text colour is what the engine writes the caption in: the
    // host behind is asked for it even when the face does not pass, over
    // an empty rect.
    TColor FaceBouton(const TRect& ARect, int AEtat, bool AEncadre) override;
    void DessinerChip(const TRect& ARect, StringView ATexte, TColor AFond, TColor ACadre,
                      const TPoliceHtml& APolice, TColor ACouleur) override;
    void TriangleBas(int X, int Y, int ATaille, TColor ACouleur) override;
    // A turned text has no box here: PasserSansBorne is told, and the text
    // always passes.
    void DessinerTexteTourne(TPosHtml AOrigine, StringView ATexte, const TPoliceHtml& APolice,
                             TColor ACouleur, int AAngle) override;

protected:
    // Whether the drawing goes on to the host behind.
    virtual bool Passer(const TEncreHtml& AEncre) = 0;
    virtual void PasserSansBorne() = 0;

private:
    TRect Dep(const TRect& R) const {
        return {R.Left, R.Top - FDecalage, R.Right, R.Bottom - FDecalage};
    }
    TPosHtml Dep(TPosHtml P) const { return {P.X, P.Y - FDecalage}; }
    // A marker's or a triangle's box: ATaille around (X, Y).
    static TEncreHtml Figure(int X, int Y, int ATaille);

    int FDecalage;
};

}  // namespace vx
