#include "ui/controls/visionneuse/HoteVisible.h"

#include <algorithm>

namespace vx {

bool THoteVisible::Visible(const TRect& ARect, int AMarge) {
    const bool visible =
        ARect.Right + AMarge > FVisible.Left && ARect.Left - AMarge < FVisible.Right &&
        ARect.Bottom + AMarge > FVisible.Top && ARect.Top - AMarge < FVisible.Bottom;
    ++(visible ? FDessines : FEcartes);
    return visible;
}

void THoteVisible::DessinerTexte(const TRect& ARect, StringView ATexte, const TPoliceHtml& APolice,
                                 TColor ACouleur, bool AEllipse) {
    if (Visible(ARect)) FHote.DessinerTexte(Dep(ARect), ATexte, APolice, ACouleur, AEllipse);
}

void THoteVisible::RemplirRect(const TRect& ARect, TColor ACouleur) {
    if (Visible(ARect, 0)) FHote.RemplirRect(Dep(ARect), ACouleur);
}

void THoteVisible::Cadre(const TRect& ARect, TColor ACouleur) {
    if (Visible(ARect)) FHote.Cadre(Dep(ARect), ACouleur);
}

void THoteVisible::Rectangle(const TRect& ARect, const TPlumeHtml& APlume, TColor APinceau) {
    if (Visible(ARect, APlume.Largeur + 1)) FHote.Rectangle(Dep(ARect), APlume, APinceau);
}

void THoteVisible::RectangleArrondi(const TRect& ARect, int ARayon, const TPlumeHtml& APlume,
                                    bool ALisse) {
    if (Visible(ARect, APlume.Largeur + 1))
        FHote.RectangleArrondi(Dep(ARect), ARayon, APlume, ALisse);
}

void THoteVisible::Ligne(TPosHtml ADebut, TPosHtml AFin, const TPlumeHtml& APlume, bool ALisse) {
    const TRect boite{std::min(ADebut.X, AFin.X), std::min(ADebut.Y, AFin.Y),
                      std::max(ADebut.X, AFin.X) + 1, std::max(ADebut.Y, AFin.Y) + 1};
    if (Visible(boite, APlume.Largeur + 1)) FHote.Ligne(Dep(ADebut), Dep(AFin), APlume, ALisse);
}

void THoteVisible::Ellipse(const TRect& ARect, const TPlumeHtml& APlume, TColor APinceau,
                           std::uint8_t AAlpha, bool ALisse) {
    if (Visible(ARect, APlume.Largeur + 1))
        FHote.Ellipse(Dep(ARect), APlume, APinceau, AAlpha, ALisse);
}

void THoteVisible::Marque(int X, int Y, int ATaille, TypeMarqueHtml AGenre, TColor APlume,
                          TColor APinceau) {
    if (Visible({X - ATaille, Y - ATaille, X + ATaille + 1, Y + ATaille + 1}))
        FHote.Marque(X, Y - FDecalage, ATaille, AGenre, APlume, APinceau);
}

void THoteVisible::DessinerImage(const TRect& ARect, const TImageHtml& AImage, bool AAjuste) {
    if (Visible(ARect)) FHote.DessinerImage(Dep(ARect), AImage, AAjuste);
}

void THoteVisible::DessinerGlyphe(const TRect& ARect, const TypeInfoChar& AInfo, TColor AFond) {
    if (Visible(ARect)) FHote.DessinerGlyphe(Dep(ARect), AInfo, AFond);
}

void THoteVisible::DessinerCase(const TRect& ARect, TypeInputAttribute AGenre, bool AActif,
                                bool ACoche, bool ASurvol, bool ALisse) {
    if (Visible(ARect)) FHote.DessinerCase(Dep(ARect), AGenre, AActif, ACoche, ASurvol, ALisse);
}

TColor THoteVisible::FaceBouton(const TRect& ARect, int AEtat, bool AEncadre) {
    // The face's text colour is what the engine writes the caption in:
    // asked of the host behind wherever the button stands.
    return FHote.FaceBouton(Visible(ARect) ? Dep(ARect) : TRect{}, AEtat, AEncadre);
}

void THoteVisible::DessinerChip(const TRect& ARect, StringView ATexte, TColor AFond, TColor ACadre,
                                const TPoliceHtml& APolice, TColor ACouleur) {
    if (Visible(ARect)) FHote.DessinerChip(Dep(ARect), ATexte, AFond, ACadre, APolice, ACouleur);
}

void THoteVisible::TriangleBas(int X, int Y, int ATaille, TColor ACouleur) {
    if (Visible({X - ATaille, Y - ATaille, X + ATaille + 1, Y + ATaille + 1}))
        FHote.TriangleBas(X, Y - FDecalage, ATaille, ACouleur);
}

void THoteVisible::DessinerTexteTourne(TPosHtml AOrigine, StringView ATexte,
                                       const TPoliceHtml& APolice, TColor ACouleur, int AAngle) {
    // A turned text's extent is not known here: always drawn.
    ++FDessines;
    FHote.DessinerTexteTourne(Dep(AOrigine), ATexte, APolice, ACouleur, AAngle);
}

}  // namespace vx
