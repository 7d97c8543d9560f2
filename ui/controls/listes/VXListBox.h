#pragma once
// The skinned list box and the drop-down list built on it.
//
// TVXListBox: the platform list box with the skin's look: bold Arial 8 in
// the main text colour on the background of an editable field. Everything
// else is the window layer's list (ListeChoix.h): owner-drawn styles with
// fixed or variable row heights, a border or none, items with objects.
//
//   auto* liste = new TVXListBox(this);
//   liste->SetParent(this);
//   liste->SetStyle(lbOwnerDrawVariable);
//   liste->SetBorderStyle(bsNone);
//   liste->OnMeasureItem = [](TWinControl*, int AIndex, int& AHauteur) { AHauteur *= 2; };
//   liste->OnDrawItem = [&](TControl*, int AIndex, const TRect& R, TOwnerDrawState E) {
//       DessinerResultat(liste->Canvas(), AIndex, R, E);   // the caller's drawing
//   };

#include <algorithm>
#include <memory>
#include <vector>

#include "ui/controls/dessines/ListeDeroulanteAbstraite.h"
#include "ui/window/controles/ListeChoix.h"

namespace vx {

class TVXListBox : public TCustomListBox {
public:
    explicit TVXListBox(TComponent* AOwner);

    // Gives the list the focus when it can take it (visible, enabled, its
    // form too); False otherwise, never an exception.
    bool EssayerDonnerFocus();

protected:
    void CreateWnd() override;
};

// TAutoCloseListBox: a skinned list dropped in a top-most window of its
// own under (or above) a reference rectangle, as a combo box drops its list.
// It takes the focus and closes itself when it loses it (unless the press
// that took it fell in ComboRect, the owner's rectangle: the owner toggles
// the list itself), when the application is deactivated, on Escape, and
// after a choice (Enter, or a release on an item after a press on the
// items, not on the scroll bar) that it reports as accepted. The item under
// the mouse is framed in the highlight colour.
//
//   auto* liste = new TAutoCloseListBox(this);
//   liste->SetParent(this);
//   liste->OnCloseAccept = [&](TControl*) { Choisir(liste->ItemIndex()); };
//   liste->SetComboRect(BoundsRect());
//   liste->DeroulerListe({Left(), Top()}, items, Width(), Height(), courant);
//
// Placement: DeroulerListe puts the list's top-left corner at APos (client
// coordinates of its parent), ARefHeight + 1 pixels lower, as wide as its
// content or ARefWidth, DropDownCount rows high at most. When it would pass
// the bottom of the work area of its parent's monitor it opens upwards,
// ending at the reference's top, if there is more room above, and is
// shortened to the room it has. While it shows, any other placement is
// undone, and it is one of the popup lists the click filter and the window
// system know (ListesSurgissantes.h).
//
// Hiding fires OnHide; a choice hides it then fires OnCloseAccept, and a
// click hides it once more (OnHide twice).
class TAutoCloseListBox : public TVXListBox {
public:
    explicit TAutoCloseListBox(TComponent* AOwner);
    ~TAutoCloseListBox() override;

    void DeroulerListe(TPoint APos, const std::vector<TTexteObjet>& AItems, int ARefWidth,
                       int ARefHeight, int AItemIndex);
    // Hides the list (the focus back to its parent when it showed); fires OnHide.
    void Masquer();
    // Masquer, then OnCloseAccept.
    void Accepter();
    // The next (or previous) item made current, kept within the items.
    void Deplacer(bool ASuivant);
    // The width the items need: the widest text, a scroll bar when they are
    // more than DropDownCount, and the height of a "0" as margin; five such
    // heights without items.
    int LargeurContenu();

    int DropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(int A) { FDropDownCount = std::max(1, A); }
    // The list's rectangle on the screen, imposed while it shows.
    const TRect& RectListe() const { return FBoundsRect; }
    void SetRectListe(const TRect& R) { FBoundsRect = R; }
    // The owner's rectangle, client coordinates of the list's parent.
    const TRect& ComboRect() const { return FComboRect; }
    void SetComboRect(const TRect& R) { FComboRect = R; }
    // The last left press was on the scroll bar.
    bool ClicNonClient() const { return FClicNonClient; }
    // The first row shown, as noted after the list scrolled or showed.
    int PremierVisible() const { return FPremierVisible; }
    // The item framed as under the mouse, -1 when none.
    int ItemSurvole() const { return FItemSurvole; }

    TNotifyEvent OnCloseAccept, OnHide;

protected:
    QWidget* CreerWidget(QWidget* AParent) override;
    bool EstFenetreHaute() const override { return true; }
    void DestroyWnd() override;
    void Dispatch(TMessage& AMessage) override;
    void KeyUp(WORD& AKey, TShiftState AShift) override;
    void MouseMove(TShiftState AShift, int X, int Y) override;
    void BoundsChanged() override;
    void LigneDessinee(TCanvas& ACanvas, int AIndex, const TRect& ARect) override;

private:
    void Inscrire(bool AOui);
    void FocusPerdu();

    int FPremierVisible = 0;
    TRect FBoundsRect;
    TRect FComboRect;
    bool FClicNonClient = false;
    int FDropDownCount = 8;
    int FItemSurvole = -1;
    bool FInscrite = false;
    bool FImposition = false;
    // Counts the drops: a hiding posted during one is not run in the next.
    unsigned FDeroulement = 0;
};

// The drop-down interface of the drawn controls over a TAutoCloseListBox
// that it makes (owned by AOwner, its parent) and frees; each member is
// the list's own. The list may also go with its owner first: the linker
// then holds none (ListBox() nullptr) and its members do nothing.
class TAutoCloseListBoxAbstractLinker : public TAbstractAutoCloseListBox {
public:
    explicit TAutoCloseListBoxAbstractLinker(TWinControl* AOwner);
    ~TAutoCloseListBoxAbstractLinker() override;
    TAutoCloseListBoxAbstractLinker(const TAutoCloseListBoxAbstractLinker&) = delete;
    TAutoCloseListBoxAbstractLinker& operator=(const TAutoCloseListBoxAbstractLinker&) = delete;

    TAutoCloseListBox* ListBox() const;

    TNotifyEvent GetOnCloseAccept() const override;
    void SetOnCloseAccept(TNotifyEvent AEvenement) override;
    TNotifyEvent GetOnHide() const override;
    void SetOnHide(TNotifyEvent AEvenement) override;
    TDrawItemEvent GetOnDrawItem() const override;
    void SetOnDrawItem(TDrawItemEvent AEvenement) override;
    int GetItemIndex() const override;
    void SetItemIndex(int AIndex) override;
    TFont& GetFont() override;
    TCanvas& GetCanvas() override;
    void SetDropDownCount(int ACount) override;
    void SetBoundsRect(const TRect& ARect) override;
    void SetComboRect(const TRect& ARect) override;
    bool DroppedDown() const override;
    void Hide() override;
    void DropDown(TPoint APos, const std::vector<TTexteObjet>& AItems, int ARefWidth,
                  int ARefHeight, int AItemIndex) override;

private:
    class TGardien;
    std::unique_ptr<TGardien> FGardien;
};

}  // namespace vx
