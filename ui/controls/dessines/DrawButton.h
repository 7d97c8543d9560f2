#pragma once
// TDrawButton: a clickable drawn button with a pictogram (a glyph, three
// dots or a six-state picture) and a caption, in the six looks of the
// skin (normal, hot, pressed, latched down, latched and hot, disabled).
//
// The caption and the pictogram are centred together; the caption is cut
// to what the pictogram leaves (its hint then shows it whole). The
// pictogram goes right of the caption unless FImageAGauche.
//
// A button given a menu (FMenu, which it does not own) calls OuvrirMenu
// after its click handler with the screen point just below its left edge;
// the base class opens nothing, a descendant opens the menu there:
//
//   class TBoutonMenu : public TDrawButton {
//       using TDrawButton::TDrawButton;
//       void OuvrirMenu(int X, int Y) override { FMenu->Popup(X, Y); }
//   };

#include "ui/controls/dessines/DrawPicto.h"
#include "ui/drawing/images/GestionPngImage.h"

namespace vx {

class TVXPopupMenu;

class TDrawButton : public TDrawPictoClass {
public:
    using TDrawPictoClass::TDrawPictoClass;

    // Set by the button's users.
    bool FDown = false;  // latched down
    bool FImageAGauche = false;
    TVXPopupMenu* FMenu = nullptr;

    // A caption gives the button its face.
    void SetCaption(const String& AValue) override;
    // Three dots in place of the glyph.
    void SetTroisPoints(bool AOn);
    bool TroisPoints() const { return FTroisPoints; }
    // Whether the face (the look's background and frame) is painted around
    // a glyph.
    bool AvecFace() const { return FAvecFace; }
    void SetAvecFace(bool AValue) { FAvecFace = AValue; }

    void Dessiner() override;
    void CalculerTailleTexte() override;
    // With a caption, its width plus its height (room for a square
    // pictogram), or more when the pictogram and the margins need it;
    // without caption, the pictogram's width, else the height of "0".
    int MesurerLargeurNaturelle() override;
    // Room for a line of text with its margins, or the pictogram's height
    // when taller; at most the height given.
    int GetHeight() override;
    // The hint given, else the caption when it was cut.
    String MesurerBulle(int X, int Y) override;
    // Then the menu, when there is one.
    void Click() override;
    virtual void OuvrirMenu(int /*X*/, int /*Y*/) {}

    // The space around the pictogram and the caption, scaled.
    int MargeBouton() const;
    // The state image of AState, cut from the picture once per resolution.
    void ConstruireImagesEtats(EnumFBITypeImage AState);
    const TVXPngImage* ImageEtat(EnumFBITypeImage AState) const {
        return FImagesEtats[AState].get();
    }

protected:
    void Initialiser() override;
    void Finaliser() override;
    void ImageChangee() override;

    bool FAvecFace = false;
    TGraphicsEtats FImagesEtats;
    int FMarge = 0;
    bool FTroisPoints = false;

private:
    // The pictogram's size beside a caption in R.
    TSize TaillePictoAvecLegende(TCanvas& ACanvas, const TRect& R, EnumFBITypeImage ALook);
    void DessinerGlyphe(TCanvas& ACanvas, const TRect& AFace, EnumFBITypeImage ALook);
};

}  // namespace vx
