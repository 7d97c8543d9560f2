#pragma once
// TCustomListBox: a list of texts to pick from, over Qt's native list view;
// TListBox is the same list as the screens place it. The items (each with
// an object of the caller's, not owned), the current item, the style and the
// font are kept by the control too: they survive the window's re-creation.
//
// Picking: a left click on an item makes it current and raises OnClick;
// so does Return on the current item. The arrow, page, Home and End keys
// only move the current item, so a drop-down built on the list is not
// closed by the first arrow key. The vertical scroll bar shows when the
// items do not fit; a left press on it comes as WM_NCLBUTTONDOWN (WParam
// HTVSCROLL), one on the items as WM_LBUTTONDOWN, and each move of the
// list's rows as WM_VSCROLL.
//
//   auto* liste = new TListBox(this);
//   liste->Add(u"Oui");
//   liste->Add(u"Non");
//   liste->OnClick = [&](TControl*) { Choisir(liste->Item(liste->ItemIndex())); };
//
// Rows are ItemHeight() pixels high: the font's line height and a pixel
// above and below, or what SetItemHeight (LB_SETITEMHEIGHT) gave; so a
// caller may size the list for a number of rows (ItemHeight() × rows, plus
// the frame). With lbOwnerDrawVariable each row is as high as MeasureItem
// (OnMeasureItem) says, from ItemHeight.
//
// Painting: lbStandard rows are the native view's. The owner-drawn styles
// have every row drawn by the control: WM_DRAWITEM comes with a
// TDrawItemStruct, whose default handling calls DrawItem; its default is the
// item's text on the highlight colour when selected, OnDrawItem when set.
// Canvas() is the row's canvas while it is drawn, and at any other time a
// canvas holding the list's font for measuring texts.

#include <cstdint>
#include <vector>

#include "ui/window/Bitmap.h"
#include "ui/window/controles/ControleFenetre.h"
#include "ui/window/controles/DessinLignes.h"
#include "ui/window/controles/Fiche.h"

class QListWidget;

namespace vx {

enum TListBoxStyle : std::uint8_t { lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable };

inline constexpr std::uint32_t LB_SETITEMHEIGHT = 0x01A0, LB_GETITEMHEIGHT = 0x01A1;
inline constexpr LRESULT HTVSCROLL = 7;

class TCustomListBox : public TWinControl {
public:
    explicit TCustomListBox(TComponent* AOwner);

    int Count() const { return static_cast<int>(FItems.size()); }
    // AIndex from 0; std::out_of_range outside.
    const String& Item(int AIndex) const { return Element(AIndex).Texte; }
    void* Objet(int AIndex) const { return Element(AIndex).Objet; }
    const std::vector<TTexteObjet>& Items() const { return FItems; }
    // The index the item took.
    int Add(String ATexte, void* AObjet = nullptr);
    // Every item replaced by AItems (the current item cleared).
    void SetItems(std::vector<TTexteObjet> AItems);
    void Clear();
    // Item AIndex removed (std::out_of_range outside); the current item
    // after it moves up with it, a current AIndex is cleared.
    void Delete(int AIndex);
    // The text of item AIndex replaced, its object and selection kept.
    void SetItem(int AIndex, String ATexte);
    // The selected items (several with MultiSelect). The selection lives in
    // the window: without one nothing is selected and setting it does
    // nothing; it survives the rows being filled again.
    bool Selected(int AIndex) const;
    void SetSelected(int AIndex, bool ASelectionne);
    int SelCount() const;
    void ClearSelection();
    // Every item selected (MultiSelect only).
    void SelectAll();
    // The current item, -1 when none; an index out of range clears it.
    int ItemIndex() const;
    void SetItemIndex(int AIndex);
    // The item under a client point, -1 when none (the window must exist).
    int ItemAtPos(TPoint APoint) const;
    // The rectangle of an item in client coordinates (empty without a
    // window or out of range); items scrolled away lie outside the client.
    TRect ItemRect(int AIndex) const;
    // The first item shown at the top.
    int TopIndex() const;
    void SetTopIndex(int AIndex);

    TListBoxStyle Style() const { return FStyle; }
    void SetStyle(TListBoxStyle A);
    // Several items may be selected; with ExtendedSelect too, Shift and
    // Ctrl extend the selection instead of each click toggling an item.
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool A);
    bool ExtendedSelect() const { return FExtendedSelect; }
    void SetExtendedSelect(bool A);
    // bsSingle (a frame, the default) or bsNone.
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle A);

    int ItemHeight() const;
    // Through LB_SETITEMHEIGHT; 0 goes back to the font's height. A height
    // given is in the list's resolution: it scales with the list.
    void SetItemHeight(int AHauteur) { Perform(LB_SETITEMHEIGHT, 0, AHauteur); }
    void ChangeScale(int AM, int AD) override;
    // The height of row AIndex (MeasureItem for lbOwnerDrawVariable).
    int HauteurLigne(int AIndex);
    // The width of ATexte in the list's font, in pixels.
    int LargeurTexte(StringView ATexte);
    TCanvas& Canvas();

    TDrawItemEvent OnDrawItem;
    TMeasureItemEvent OnMeasureItem;

    // Called by the window: draws row AIndex on ACanvas.
    void DessinerLigne(TCanvas& ACanvas, int AIndex, const TRect& ARect, TOwnerDrawState AState);

protected:
    QWidget* CreerWidget(QWidget* AParent) override;
    void Dispatch(TMessage& AMessage) override;
    void KeyDown(WORD& AKey, TShiftState AShift) override;
    void MouseUp(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
    virtual void DrawItem(int AIndex, const TRect& ARect, TOwnerDrawState AState);
    // lbOwnerDrawVariable: AHeight (ItemHeight on entry) becomes the row's.
    virtual void MeasureItem(int AIndex, int& AHeight);
    // After a row was drawn (owner-drawn styles), on the same canvas.
    virtual void LigneDessinee(TCanvas& /*ACanvas*/, int /*AIndex*/, const TRect& /*ARect*/) {}
    QListWidget* Liste() const;
    // The rows painted again (a change of how they look).
    void RepeindreLignes();

private:
    const TTexteObjet& Element(int AIndex) const {
        return FItems.at(static_cast<std::size_t>(AIndex));
    }
    void AjouterElement(QListWidget& AListe, const TTexteObjet& AElement) const;
    // The native list filled again from the items (a new font's row height).
    void RemplirListe();
    void AppliquerSelection();
    void AppliquerSelection(QListWidget& AListe) const;

    std::vector<TTexteObjet> FItems;
    int FItemIndex = -1;
    int FItemHeight = 0;
    TListBoxStyle FStyle = lbStandard;
    bool FMultiSelect = false;
    bool FExtendedSelect = true;
    TFormBorderStyle FBorderStyle = bsSingle;
    TCanvas* FCanvasDessin = nullptr;
    TBitmap FMesure{1, 1};
};

class TListBox : public TCustomListBox {
public:
    using TCustomListBox::TCustomListBox;
};

}  // namespace vx
