#pragma once
// TCustomComboBox: a drop-down list to pick one text from, over Qt's
// native combo box. The items (each with an object of the caller's, not
// owned), the current item and the dropped width are kept by the control:
// they survive the window's re-creation.
//
// Styles: csDropDownList (the default) shows the current item in a closed
// box painted by the control; csDropDown and csSimple add an edit window
// where the text is typed (CharCase maps it as TEdit's does);
// csOwnerDrawVariable is the list style whose rows are each as high as
// MeasureItem (OnMeasureItem) says, from ItemHeight.
//
// Painting: the closed box (list styles) and every row of the dropped list
// are drawn by the control on its canvas: for each, WM_DRAWITEM comes with
// a TDrawItemStruct (itemID -1 for the closed box without a current item);
// its default handling calls DrawItem for an item and fills the background
// otherwise. DrawItem's default is the item's text on the highlight colour
// when selected, OnDrawItem when set. The canvas is valid while they run.
//
// Items: Add, Insert and Delete go through CB_ADDSTRING, CB_INSERTSTRING
// and CB_DELETESTRING (LParam: a TTexteObjet* for the first two), so a
// derived box may watch them; with Sorted, an added item takes its place
// in the locale's order. CB_SETCURSEL sets the current item.
//
// Dropping down: OnDropDown, then AdjustDropDown (which gives the list its
// width: DroppedWidth, never below the box's width), then the list shows;
// closing it fires OnCloseUp. A choice made in the list or with the arrow
// keys fires OnSelect then OnChange; ItemIndex set by the program fires
// nothing. While the list shows it is one of the popup lists the click
// filter knows (an in-place entry stays open on a press in it).
//
//   auto* choix = new TComboBox(this);
//   choix->Add(u"Lecture", &droitLecture);
//   choix->Add(u"Écriture", &droitEcriture);
//   choix->OnChange = [&](TControl*) { Appliquer(choix->Objet(choix->ItemIndex())); };

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/window/controles/ControleFenetre.h"
#include "ui/window/controles/DessinLignes.h"
#include "ui/window/controles/Edition.h"

class QComboBox;

namespace vx {

enum TComboBoxStyle : std::uint8_t { csDropDown, csSimple, csDropDownList, csOwnerDrawVariable };

inline constexpr std::uint32_t CB_ADDSTRING = 0x0143, CB_DELETESTRING = 0x0144,
                               CB_GETCOUNT = 0x0146, CB_GETCURSEL = 0x0147,
                               CB_INSERTSTRING = 0x014A, CB_SETCURSEL = 0x014E,
                               CB_SHOWDROPDOWN = 0x014F, CB_GETDROPPEDSTATE = 0x0157,
                               CB_GETDROPPEDWIDTH = 0x015F, CB_SETDROPPEDWIDTH = 0x0160;

class TCustomComboBox : public TWinControl {
public:
    explicit TCustomComboBox(TComponent* AOwner);

    // Items.
    int Count() const { return static_cast<int>(FItems.size()); }
    // AIndex from 0; std::out_of_range outside.
    const String& Item(int AIndex) const { return Element(AIndex).Texte; }
    void* Objet(int AIndex) const { return Element(AIndex).Objet; }
    // The index the item took.
    int Add(String ATexte, void* AObjet = nullptr);
    void Insert(int AIndex, String ATexte, void* AObjet = nullptr);
    void Delete(int AIndex);
    void Clear();
    // The first item equal to ATexte, -1 when none.
    int IndexOf(StringView ATexte) const;
    bool Sorted() const { return FSorted; }
    // Sorts the items now, and keeps them sorted.
    void SetSorted(bool A);

    // The current item, -1 when none; an index out of range clears it.
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int AIndex);
    // The current item's text (list style), or the text typed.
    String Text() const;
    void SetText(String ATexte);

    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle A);
    // The style has an edit window (csDropDown, csSimple).
    bool AvecSaisie() const { return FStyle == csDropDown || FStyle == csSimple; }
    // The case of the text typed in the edit window.
    TEditCharCase CharCase() const { return FCharCase; }
    void SetCharCase(TEditCharCase A);
    // The width of the dropped list (0: the box's width).
    int DroppedWidth() const { return FDroppedWidth; }
    void SetDroppedWidth(int A) { Perform(CB_SETDROPPEDWIDTH, static_cast<WPARAM>(A), 0); }
    bool DroppedDown() const;
    void SetDroppedDown(bool A);
    // The rows shown before the list scrolls.
    int DropDownCount = 8;
    // The height of a row: the font's line height and a pixel above and
    // below at the control's resolution.
    int ItemHeight() const;

    // The canvas while the box or a row is drawn; nullptr otherwise.
    TCanvas* Canvas() const { return FCanvas; }

    TNotifyEvent OnChange, OnSelect, OnDropDown, OnCloseUp;
    TDrawItemEvent OnDrawItem;
    TMeasureItemEvent OnMeasureItem;

    // Called by the window.
    void ListeOuverte();
    void ListeFermee();
    void ChoixUtilisateur(int AIndex);
    void DessinerLigne(TCanvas& ACanvas, int AIndex, const TRect& ARect, TOwnerDrawState AState);
    // The height of the row AIndex of the dropped list.
    int HauteurLigne(int AIndex);

protected:
    QWidget* CreerWidget(QWidget* AParent) override;
    void CreateWnd() override;
    void Dispatch(TMessage& AMessage) override;
    virtual void DrawItem(int AIndex, const TRect& ARect, TOwnerDrawState AState);
    virtual void AdjustDropDown();
    // csOwnerDrawVariable: AHeight (ItemHeight on entry) becomes the row's.
    virtual void MeasureItem(int AIndex, int& AHeight);
    virtual void DropDown() { Declencher(OnDropDown, this); }
    virtual void CloseUp() { Declencher(OnCloseUp, this); }
    virtual void Select() { Declencher(OnSelect, this); }
    virtual void Change() { Declencher(OnChange, this); }
    // The rectangle of the closed box's text (client coordinates).
    TRect RectTexteBoite() const;
    QComboBox* Boite() const;

private:
    friend class THoteCombo;
    // The closed box of the list style, on a canvas over its window.
    void PeindreBoiteFermee(TCanvas& ACanvas, bool AFocus);
    const TTexteObjet& Element(int AIndex) const {
        return FItems.at(static_cast<std::size_t>(AIndex));
    }
    int PlaceTriee(StringView ATexte) const;
    void RemplirBoite();
    void TrierElements();

    std::vector<TTexteObjet> FItems;
    int FItemIndex = -1;
    bool FSorted = false;
    TComboBoxStyle FStyle = csDropDownList;
    TEditCharCase FCharCase = ecNormal;
    int FDroppedWidth = 0;
    String FTexteSaisi;
    TCanvas* FCanvas = nullptr;
    bool FSynchro = false;
};

class TComboBox : public TCustomComboBox {
public:
    using TCustomComboBox::TCustomComboBox;
};

}  // namespace vx
