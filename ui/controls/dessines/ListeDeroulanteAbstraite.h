#pragma once
// TAbstractAutoCloseListBox: the list a drawn control drops (the drawn
// combo box of a grid cell), seen without the list unit. The list itself
// (listes/VXListBox.h, TAutoCloseListBoxAbstractLinker) is a top-most
// window dropped under a reference rectangle that closes itself when it
// loses the focus, on Escape and after a choice; the drawn control only
// holds this interface.
//
//   FListe->SetOnCloseAccept([this](TControl*) { Choisir(FListe->GetItemIndex()); });
//   FListe->SetComboRect(RectCellule);
//   FListe->DropDown({RectCellule.Left, RectCellule.Top}, items, RectCellule.Largeur(),
//                    RectCellule.Hauteur(), courant);
//
// Coordinates: APos and the combo rectangle are in the client coordinates
// of the list's parent (the host window); the bounds rectangle is in screen
// coordinates.

#include <vector>

#include "foundation/core/Rect.h"
#include "ui/window/Canvas.h"
#include "ui/window/Police.h"
#include "ui/window/controles/Controle.h"
#include "ui/window/controles/DessinLignes.h"

namespace vx {

class TAbstractAutoCloseListBox {
public:
    // Sender: the list; ARect in the row's own canvas coordinates.
    using TDrawItemEvent = vx::TDrawItemEvent;

    virtual ~TAbstractAutoCloseListBox() = default;

    // A choice was accepted (Enter, a click on an item).
    virtual TNotifyEvent GetOnCloseAccept() const = 0;
    virtual void SetOnCloseAccept(TNotifyEvent AEvenement) = 0;
    // The list was hidden (after a choice too).
    virtual TNotifyEvent GetOnHide() const = 0;
    virtual void SetOnHide(TNotifyEvent AEvenement) = 0;
    // Draws a row; unset: the list's own drawing.
    virtual TDrawItemEvent GetOnDrawItem() const = 0;
    virtual void SetOnDrawItem(TDrawItemEvent AEvenement) = 0;
    virtual int GetItemIndex() const = 0;
    virtual void SetItemIndex(int AIndex) = 0;
    virtual TFont& GetFont() = 0;
    // Holds the list's font, for measuring the items.
    virtual TCanvas& GetCanvas() = 0;
    // The most rows shown without scrolling.
    virtual void SetDropDownCount(int ACount) = 0;
    // Only recorded: the list takes its place when it is dropped.
    virtual void SetBoundsRect(const TRect& ARect) = 0;
    // A press there while the list loses the focus leaves it open.
    virtual void SetComboRect(const TRect& ARect) = 0;
    virtual bool DroppedDown() const = 0;
    virtual void Hide() = 0;
    // Drops the list with a copy of AItems under (or above) the reference
    // rectangle at APos, ARefWidth × ARefHeight, AItemIndex current.
    virtual void DropDown(TPoint APos, const std::vector<TTexteObjet>& AItems, int ARefWidth,
                          int ARefHeight, int AItemIndex) = 0;
};

}  // namespace vx
