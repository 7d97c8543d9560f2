#pragma once
// TListBox: a list of texts to pick one from, over Qt's native list view.
// The items, the current item and the font are kept by the control too:
// they survive the window's re-creation.
//
// Picking: a left click on an item makes it current and raises OnClick;
// so does Return on the current item. The arrow, page, Home and End keys
// only move the current item, so a drop-down built on the list is not
// closed by the first arrow key. The vertical scroll bar shows when the
// items do not fit.
//
//   auto* liste = new TListBox(this);
//   liste->Add(u"Oui");
//   liste->Add(u"Non");
//   liste->OnClick = [&](TControl*) { Choisir(liste->Item(liste->ItemIndex())); };
//
// Rows are ItemHeight() pixels high whatever the style says, so a caller
// may size the list for a number of rows (ItemHeight() × rows, plus the
// frame).

#include <vector>

#include "ui/window/controles/ControleFenetre.h"

class QListWidget;

namespace vx {

class TListBox : public TWinControl {
public:
    explicit TListBox(TComponent* AOwner);

    int Count() const { return static_cast<int>(FItems.size()); }
    // AIndex from 0; std::out_of_range past the end.
    const String& Item(int AIndex) const { return FItems.at(static_cast<std::size_t>(AIndex)); }
    void Add(String ATexte);
    void Clear();
    // The current item, -1 when none.
    int ItemIndex() const;
    void SetItemIndex(int AIndex);
    // The item under a client point, -1 when none (the window must exist).
    int ItemAtPos(TPoint APoint) const;
    // The first item shown at the top.
    int TopIndex() const;

    // The height of one row: the font's line height and a pixel above and
    // below at the control's resolution.
    int ItemHeight() const;
    // The width of ATexte in the list's font, in pixels.
    int LargeurTexte(StringView ATexte) const;

protected:
    QWidget* CreerWidget(QWidget* AParent) override;
    void Dispatch(TMessage& AMessage) override;
    void KeyDown(WORD& AKey, TShiftState AShift) override;
    void MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) override;

private:
    QListWidget* Liste() const;
    void AjouterElement(QListWidget& AListe, const String& ATexte) const;
    // The native list filled again from the items (a new font's row height).
    void RemplirListe();

    std::vector<String> FItems;
    int FItemIndex = -1;
};

}  // namespace vx
