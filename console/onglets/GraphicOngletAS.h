#pragma once
// TGraphicOngletAS: the drawn tab of a TOngletAS in the console's tab
// column. The tab's picture sits at its left edge, the caption after it
// (without a picture, a margin inside the block):
//   current   background, then a rounded block of the colour set's dark
//             shade, the active picture and white text;
//   hovered   the same with the light shade and the skin's text colour;
//   other     background only, the normal picture;
//   disabled  the disabled picture.
// There is no rule between tabs. A tab is as high as its picture plus a
// tenth, or three lines of "0", whichever is more. Clicking the current
// tab activates it again (the main window then builds its page anew), and
// a click asks the entity's checks (see OngletAS.h).
//
// Made by TVXControleCollectionAffichageAS, whose colour set it reads.

#include "ui/forms/onglets/GraphicTab.h"
#include "ui/window/Police.h"

namespace vx {

class TGraphic;
class TOngletAS;
class TVXControleCollectionAffichageAS;

class TGraphicOngletAS : public TGraphicTab {
public:
    TGraphicOngletAS(TVXControleCollectionAffichage* AControle, TObjetAffichage* AObjet);

    // Nil when the object is not a TOngletAS.
    TOngletAS* OngletAS() const;
    // The size of the normal picture, 0 x 0 without pictures.
    TSize TailleIcone() const;
    // The picture for the tab's state, nil without pictures.
    const TGraphic* ImageSelonEtat() const;
    // The caption's font for the tab's state.
    TFont PoliceTexte() const;
    // Where the caption goes: after the picture (without one, a margin
    // inside the block), three lines of "0" high.
    TRect RectTexte() override;
    // max(icon height x 1.1, the text rectangle's height), truncated.
    int HauteurOnglet() const;

protected:
    bool GetReactivable() override { return true; }
    // A click or a menu choice asks the entity (see OngletAS.h).
    bool ActivationAvecVerifications() const override { return true; }
    void DessinerSeparateur() override {}
    void DessinerFondActif() override;
    void DessinerFondSurvol() override;
    void DessinerFondNormal() override;
    void PreparerPolice() override;
    void DessinerTexte() override;
    // In a column the tab's length is its height.
    int LargeurSelonMode(int AMode) override;

private:
    TVXControleCollectionAffichageAS* ControleAS() const;
    int HauteurTexte() const;
    void RemplirFond();
    void DessinerBloc(TColor ACouleur);
    void DessinerImage();
};

}  // namespace vx
