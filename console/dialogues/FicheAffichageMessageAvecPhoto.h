#pragma once
// A message drawn over a picture, without caption or border: the picture
// is the background and gives the window its size, a text at the top and
// one at the bottom, "Fermer", and a small cross at the top right. A press
// anywhere else on the picture drags the window; a press on the cross
// closes it with 2.
//
//   TFicheAffichageMessageAvecPhoto::Afficher(u"Bienvenue", u"Bonne année", photo);

#include "console/dialogues/BoutonsFiche.h"
#include "ui/forms/fiches/VXSkinForm.h"
#include "ui/window/Bitmap.h"
#include "ui/window/controles/Controle.h"

namespace vx {

class TVXButton;

// The small cross: the image "CroixFermeture", a drawn cross when no image
// cache is registered.
class TPetiteCroix : public TGraphicControl {
public:
    explicit TPetiteCroix(TComponent* AOwner);

protected:
    void Paint() override;
};

// A text written straight on the picture (no background of its own), in
// white, centred and wrapped within its width; it takes the height its
// lines need within its size constraints' width.
class TLibellePhoto : public TGraphicControl {
public:
    explicit TLibellePhoto(TComponent* AOwner);

    const String& Caption() const { return FCaption; }
    void SetCaption(const String& ACaption);
    // The width the constraints allow, the height of the wrapped lines.
    void AjusterTaille();

protected:
    void Paint() override;

private:
    String FCaption;
};

class TFicheAffichageMessageAvecPhoto : public TVXSkinForm {
public:
    explicit TFicheAffichageMessageAvecPhoto(TComponent* AOwner);

    static int Afficher(const String& ATexteHaut, const String& ATexteBas, const TBitmap& AImage);
    // Everything Afficher does but showing.
    void Preparer(const String& ATexteHaut, const String& ATexteBas, const TBitmap& AImage);

    TLibellePhoto* Label1 = nullptr;
    TLibellePhoto* Label2 = nullptr;
    TVXButton* BtnFermer = nullptr;
    TPetiteCroix* ImagePetiteCroix = nullptr;

    void Dispatch(TMessage& AMessage) override;

protected:
    void PaintWindow(TCanvas& ACanvas) override;
    void BoundsChanged() override;

private:
    void Disposer();

    TBitmap FImage;
};

}  // namespace vx
