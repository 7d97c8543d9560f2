#pragma once
// TPageControl: pages stacked in one area, a row of tabs on top to choose
// the one shown; TTabSheet: a page, its tab showing its Caption.
//
// A page joins a page control with SetPageControl (which parents it) and
// fills the area under the tabs; only the active page is visible. The tabs
// are TabHeight pixels high (0: the font's line and 6 pixels), each as wide
// as its caption and 12 pixels. A press on a tab, or Left and Right while
// the control has the focus, changes the active page and fires OnChange.
//
//   auto* pages = new TPageControl(forme);
//   pages->SetParent(forme);
//   auto* general = new TTabSheet(forme);
//   general->SetCaption(u"Général");
//   general->SetPageControl(pages);

#include <vector>

#include "ui/window/controles/ControleFenetre.h"

namespace vx {

class TPageControl;

class TTabSheet : public TWinControl {
public:
    explicit TTabSheet(TComponent* AOwner);
    ~TTabSheet() override;

    TPageControl* PageControl() const { return FPageControl; }
    // Leaves the former page control, joins this one (nullptr: none).
    void SetPageControl(TPageControl* APageControl);
    // The place among its page control's pages (-1 without one).
    int PageIndex() const;
    // Whether its tab is shown: a page whose tab is hidden has no tab to
    // click or reach by the arrows; hidden while active, the first page
    // with a tab becomes the active one.
    bool TabVisible() const { return FTabVisible; }
    void SetTabVisible(bool AValue);

private:
    friend class TPageControl;
    TPageControl* FPageControl = nullptr;
    bool FTabVisible = true;
};

class TPageControl : public TCustomControl {
public:
    explicit TPageControl(TComponent* AOwner);
    ~TPageControl() override;

    int PageCount() const { return static_cast<int>(FPages.size()); }
    TTabSheet* Pages(int AIndex) const { return FPages.at(static_cast<std::size_t>(AIndex)); }
    TTabSheet* ActivePage() const;
    int ActivePageIndex() const { return FActif; }
    // Shows that page (an index outside the pages shows none); no OnChange.
    void SetActivePageIndex(int AIndex);
    // The height given (0: the font's).
    int TabHeight() const { return FTabHeight; }
    void SetTabHeight(int AHauteur);
    // The height the tabs take now.
    int HauteurOngletsEffective() const;
    // Where a tab is drawn (client coordinates); empty outside the pages.
    TRect TabRect(int AIndex) const;
    // The tab under the client point, -1 when none.
    int IndexOfTabAt(int X, int Y) const;

    TNotifyEvent OnChange;

    void ChangeScale(int AM, int AD) override;

protected:
    void AdjustClientRect(TRect& ARect) override;
    void Paint() override;
    void MouseDown(TMouseButton AButton, TShiftState AShift, int X, int Y) override;
    void KeyDown(WORD& AKey, TShiftState AShift) override;
    void Dispatch(TMessage& AMessage) override;

private:
    friend class TTabSheet;
    void AjouterPage(TTabSheet* APage);
    void RetirerPage(TTabSheet* APage);
    void OngletMontreOuCache(TTabSheet* APage);
    // The next page with a tab from AIndex in direction ASens, -1 when none.
    int PageAvecOnglet(int AIndex, int ASens) const;
    void Choisir(int AIndex);
    int LargeurOnglet(int AIndex) const;

    std::vector<TTabSheet*> FPages;  // not owned: the pages' owners free them
    int FActif = -1;
    int FTabHeight = 0;
};

}  // namespace vx
