#pragma once
// TVXPopupMenu: the popup menu of the lists, panels and editors. Around
// the blocking Popup of the window layer's menu it tells two moments:
// OnInitBeforePopup just before the menu shows (callers rebuild its items
// there) and OnPopupClosed once it has closed, whatever happened in
// between (the place to undo what was prepared).
//
//   RefPtr<TVXPopupMenu> menu(Creer<TVXPopupMenu>());
//   menu->OnInitBeforePopup = [this](TVXPopupMenu* M) { RemplirMenu(M->Items()); };
//   menu->Popup(point.X, point.Y);   // returns once the menu is closed
//
// Two class operations serve the callers: the picture of an item drawn
// from an icon-font glyph, and an HTML description of a menu's tree for
// the debugging views. On the UI thread only.

#include <functional>
#include <memory>

#include "foundation/core/Types.h"
#include "ui/icones/InfoChar.h"
#include "ui/window/Bitmap.h"
#include "ui/window/menus/Menus.h"

namespace vx {

class TVXPopupMenu : public TPopupMenu {
public:
    using TEvenementMenu = std::function<void(TVXPopupMenu* ASender)>;

    TEvenementMenu OnPopupClosed;
    TEvenementMenu OnInitBeforePopup;
    // The items are drawn by the menu in its own font and colours.
    bool OwnerDraw = true;

    // Nothing when the menu cannot be made (off the UI thread). Otherwise
    // OnInitBeforePopup, the menu shown until it closes (the chosen item's
    // handler included), then DoPopupClosed, also when that raised.
    void Popup(int X, int Y) override;

    // A square picture of the menu's check-mark side showing the glyph on
    // the menu's colour, opaque. The caller owns it (an item's Bitmap takes
    // a copy of its image).
    static std::unique_ptr<TBitmap> BitmapItem(const TypeInfoChar& AInfoChar);
    // The item tree as an HTML table, one row per item, parents before
    // their children; empty for a menu without items.
    static String DescriptionHTMLMenu(TPopupMenu& AMenu);

protected:
    // Fires OnPopupClosed.
    virtual void DoPopupClosed();
};

}  // namespace vx
