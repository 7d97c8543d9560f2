#pragma once
// Popup menus: a tree of items (caption, name, tag, picture, check mark,
// radio groups, click handler) shown by a QMenu built when the menu opens.
//
// Popup is blocking: it returns once the menu is closed, after the chosen
// item's click handler (when one was chosen) has run. The main loop's idle
// services and posted tasks go on while the menu is open.
//
// A menu draws its items, submenus included, in its own Font (the system's
// menu font unless changed; a change shows at the next Popup), over the
// system's menu colour, not in the font of the control that opened it.
// An item shows its Bitmap, else the image ImageIndex of its parent's
// SubMenuImages (the menu's Images for the top level); its shortcut's text
// stands in a column at its right.
//
// A menu is made only on the UI thread: Popup called elsewhere does nothing.
//
// Items are held by counted reference, by their parent and by whoever asks
// for them (the application framework's menu registry): an item that
// outlives its menu answers that it is disabled and has no click handler.
// An item added to another menu leaves the one it was in. On the main
// thread only.

#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "application/fenetres/ElementsMenu.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "ui/window/ListeImages.h"
#include "ui/window/Police.h"
#include "ui/window/actions/Actions.h"
#include "ui/window/menus/Raccourcis.h"

namespace vx {

class TPopupMenu;

class TMenuItem : public Implements<TObjetInterfacable, IElementMenu>, public IClientAction {
public:
    using TSurClic = std::function<void(TMenuItem* AEmetteur)>;

    TMenuItem() = default;
    ~TMenuItem() override;

    String Caption;  // "-" is a separator; "&" marks the access key
    String Name;
    std::intptr_t Tag = 0;
    bool Visible = true;
    bool Enabled = true;
    bool RadioItem = false;
    int GroupIndex = 0;   // radio items of one group among siblings
    QImage Bitmap;        // shown as the item's icon when not null
    int ImageIndex = -1;  // in the parent's image list, when no Bitmap
    // The images of the sub-items (not owned).
    TImageList* SubMenuImages = nullptr;
    // Gives the item a list of its own as SubMenuImages (nullptr drops it,
    // and SubMenuImages when it was that one).
    void PossederImages(std::unique_ptr<TImageList> AImages);
    bool PossedeImages() const { return FImagesPossedees != nullptr; }
    TShortCut ShortCut = scNone;
    TSurClic OnClick;

    // The item shows the action's caption, enabled, visible and checked
    // state, now and whenever they change; a click without OnClick executes
    // it. nullptr detaches the item, which keeps the state it had.
    void SetAction(RefPtr<TAction> AAction);
    TAction* GetAction() const { return FAction.get(); }
    // Copies the action's state (called by the action when it changes).
    void ReprendreAction() override;
    // The action is going: drops the link without touching it.
    void OublierAction() override { FAction.reset(); }

    bool GetChecked() const { return FChecked; }
    // Checking a radio item unchecks the other items of its group.
    void SetChecked(bool AChecked);

    int Count() const { return static_cast<int>(FItems.size()); }
    TMenuItem* Items(int AIndex) const;
    // nullptr at the top, and once the menu it was in is freed.
    TMenuItem* Parent() const { return FParent; }
    int MenuIndex() const;
    // Adds at the end (or at AIndex); the item leaves its former parent.
    void Add(RefPtr<TMenuItem> AItem);
    void Insert(int AIndex, RefPtr<TMenuItem> AItem);
    void Remove(TMenuItem* AItem);
    void Clear();
    // The item of that name in this subtree (this one included), or nullptr.
    TMenuItem* Find(const String& ANom);

    // What choosing the item does: a radio item is checked, then OnClick
    // runs (nothing for a disabled item or one whose menu is gone).
    void Click();
    // The item's menu is destroyed: from now on disabled, without handler.
    void Detacher();
    bool EstDetache() const { return FDetache; }

    // IElementMenu
    String GetNom() override { return Name; }
    bool GetActif() override { return Enabled && !FDetache; }
    bool AGestionnaireClic() override {
        return !FDetache && (static_cast<bool>(OnClick) || (FAction && FAction->OnExecute));
    }
    void Cliquer(IInterface* AEmetteur) override;
    std::vector<RefPtr<IElementMenu>> GetSousElements() override;

private:
    std::vector<RefPtr<TMenuItem>> FItems;
    TMenuItem* FParent = nullptr;
    RefPtr<TAction> FAction;
    std::unique_ptr<TImageList> FImagesPossedees;
    bool FChecked = false;
    bool FDetache = false;
};

inline RefPtr<TMenuItem> NouvelElementMenu(String ACaption, TMenuItem::TSurClic AOnClick = {},
                                           String ANom = {}) {
    RefPtr<TMenuItem> item(Creer<TMenuItem>());
    item->Caption = std::move(ACaption);
    item->OnClick = std::move(AOnClick);
    item->Name = std::move(ANom);
    return item;
}

class TPopupMenu : public Implements<TObjetInterfacable, IMenu> {
public:
    TPopupMenu();
    ~TPopupMenu() override;

    TMenuItem& Items() { return *FItems; }
    // The items' font and text colour.
    TFont Font;
    // The images of the top-level items (not owned).
    TImageList* Images = nullptr;
    bool AutoPopup = true;
    // Whatever opened the menu (a control), for the handlers to read.
    void* PopupComponent = nullptr;
    // Before the menu is built: handlers may change the items.
    std::function<void(TPopupMenu*)> OnPopup;
    // Where the last Popup showed the menu (screen coordinates).
    int PopupX() const { return FPopupX; }
    int PopupY() const { return FPopupY; }

    // Shows the menu at the screen point and returns once it is closed.
    virtual void Popup(int X, int Y);
    // The menu can be made now (on the UI thread of a program with windows).
    static bool HandleDisponible();

    std::vector<RefPtr<IElementMenu>> GetElements() override;

private:
    RefPtr<TMenuItem> FItems;
    int FPopupX = 0;
    int FPopupY = 0;
};

// Updates the actions of the item's subtree, the deepest first, so that an
// item whose action looks at its sub-items (lines, category sub-menus) sees
// them up to date. Popup does it before building the menu.
void MettreAJourActions(TMenuItem& AItem);

// The children of AItem drawn as Popup would show them in a menu (its
// images SubMenuImages, in APolice), without showing anything: for the
// pictures of an open menu (menu strips, screenshots). A null image when
// no child shows, or off the UI thread.
QImage ImageMenuOuvert(TMenuItem& AItem, const TFont& APolice);

// A popup menu of ours (or any Qt popup) is open.
bool MenuOuvert();
// Closes every open popup menu.
void FermerMenusOuverts();

}  // namespace vx
