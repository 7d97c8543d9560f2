#pragma once
// The showcase of the window layer and of the controls built on it: one
// screen, designed at 96 DPI, that holds what the console's screens are
// made of (skinned containers, an HTML panel, an edit and buttons, a popup
// menu, a scrolled area), so that each can be looked at on a real display
// and at any resolution. Each UI addition puts its controls here.

#include "application/identite/I_InformationApplication.h"
#include "foundation/objects/Possede.h"
#include "ui/controls/bulles/VXHint.h"
#include "ui/controls/contextuels/MenuContextuel.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/controls/skin/SkinData.h"
#include "ui/window/controles/ControleDefilant.h"
#include "ui/window/controles/Edition.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/menus/Menus.h"

namespace vx {

class TButton;

class TVitrine : public TForm {
public:
    explicit TVitrine(TComponent* AOwner);

    TEdit* Saisie() const { return FSaisie; }
    TButton* Valider() const { return FValider; }
    TScrollingWinControl* Defilement() const { return FDefilement; }
    TPopupMenu& Menu() { return *FMenu; }
    // Shows the context menu built from Menu()'s items where the pointer is
    // in the control, screen coordinates.
    void MontrerMenu(TControl* AControle, int X, int Y);

private:
    void ConstruireConteneurs(TWinControl* AParent);
    void ConstruireDroite(TWinControl* AParent);
    void ConstruireVisionneuse(TWinControl* AParent);
    void ConstruireMenu();
    void ConstruireBoutonsLibelles(TWinControl* AParent);
    // Check boxes and radio buttons with HTML captions, an HTML hint and a
    // list whose rows drag with their drag image.
    void ConstruireCasesBullesGlisser(TWinControl* AParent);
    // The skinned containers of the forms: a title band in the skin's
    // colour, a group box with its check box, a tool bar, a page control
    // whose first page is a scroll box.
    void ConstruireConteneursFormes(TWinControl* AParent);

    TEdit* FSaisie = nullptr;
    TButton* FValider = nullptr;
    TScrollingWinControl* FDefilement = nullptr;
    RefPtr<TPopupMenu> FMenu;
    RefPtr<TVXPopupMenu> FMenuBouton;
    RefPtr<IInformationApplication> FInformations;
    std::unique_ptr<THintManager> FBulles;
    // The skin of the forms' band (Citrouille), owned by the showcase.
    TVXSkinData* FSkinFormes = nullptr;

    // The menu a right click shows: a context menu of the items of FMenu,
    // by groups.
    void ConstruireMenuContextuel();
    RefPtr<TVXPopupMenu> FPopupContextuel;
    Possede<TMenuContextuel> FMenuContextuel;
};

}  // namespace vx
