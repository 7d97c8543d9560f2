#pragma once
// A context menu made of menu items that live elsewhere (the actions of a
// list, of a screen). Callers register the items with a group and a rank;
// every time the popup is about to show, the model empties it and fills it
// again with copies of the registered items, sorted by group, rank and
// caption, with a separator between groups. The copies are made from the
// items' state at that moment (caption, click handler, visibility, enabled
// state, images, sub-items), so the menu always shows the items as they are.
//
//   RefPtr<TVXPopupMenu> popup(Creer<TVXPopupMenu>());
//   TMenuContextuel* modele = Creer<TMenuContextuel>(popup.get());
//   modele->Ajouter(itemActualiser, 1, 0);
//   modele->Ajouter(itemSupprimer, 2, 0);
//   popup->Popup(x, y);   // built, shown, closed
//   modele->Detruire();
//
// The model holds the popup and the registered items by counted reference:
// neither goes while the model uses it. An item whose menu was destroyed
// (detached) is left out of the menu. Destroying the model gives the popup
// back without its hook and without the items it built. A copy is clicked
// through its source item: the source's handler runs (with the copy as
// sender) only while the source is still enabled and attached. A message
// $0911 is posted to the program's main form before each build (nothing
// when there is none). On the UI thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/objects/ObjetInterfacable.h"
#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/window/ListeImages.h"
#include "ui/window/menus/Menus.h"

namespace vx {

// Posted to the main form before each rebuild of a context menu.
inline constexpr std::uint32_t cMessageAvantMenuContextuel = 0x0911;

class TListeMenuContextuelItem;

// One registered item.
class TMenuContextuelItem {
public:
    TMenuContextuelItem(TMenuItem* AMenuItem, std::uint32_t AGroupe, std::uint32_t ARang,
                        int AImageInd, int AImageEna, StringView ACaption);
    ~TMenuContextuelItem();

    TMenuItem* MenuItem() const { return FMenuItem.get(); }
    std::uint32_t Groupe() const { return FGroupe; }
    std::uint32_t Rang() const { return FRang; }
    // The image shown instead of the source's, -1 for none.
    int ImageInd() const { return FImageInd; }
    // The image shown while the source is disabled and an image is shown;
    // -1: no image while disabled.
    int ImageEna() const { return FImageEna; }

    // The caption given here, else the source's, else empty.
    String CaptionAffichee() const;
    void SetCaption(StringView ACaption) { FCaption = String(ACaption); }
    // The source's; written to the source.
    bool Visible() const;
    void SetVisible(bool AVisible);
    bool Enabled() const;
    void SetEnabled(bool AEnabled);
    // Associated sub-menus: nothing fills them yet, so always nil.
    TListeMenuContextuelItem* ListeSousMenus() const { return FListeSousMenusAssocies.get(); }

private:
    RefPtr<TMenuItem> FMenuItem;
    std::uint32_t FGroupe;
    String FCaption;
    int FImageInd;
    int FImageEna;
    std::uint32_t FRang;
    std::unique_ptr<TListeMenuContextuelItem> FListeSousMenusAssocies;
};

// The registered items, owned, in registration order.
class TListeMenuContextuelItem {
public:
    TMenuContextuelItem* Ajouter(TMenuItem* AMenuItem, std::uint32_t AGroupe, std::uint32_t ARang,
                                 StringView ACaption, int AImageInd, int AImageEna);
    TMenuContextuelItem* GetElements(int AIndex) const;
    int Count() const { return static_cast<int>(FElements.size()); }

    // The images the popup takes when it has none of its own (not owned).
    TImageList* ImageList = nullptr;

private:
    friend class TMenuContextuel;
    std::vector<std::unique_ptr<TMenuContextuelItem>> FElements;
};

class TMenuContextuel : public TObjetInterfacable {
public:
    // Made with Creer; becomes APopup's OnInitBeforePopup handler. Freed by
    // its owner (Detruire or Liberer), not by its last release.
    explicit TMenuContextuel(TVXPopupMenu* APopup);

    // Registers AMenuItem (nil is ignored). A rank of 0 becomes the number
    // of items already registered, so items of one group keep their order
    // of registration; no caption of its own, no image indexes.
    void Ajouter(TMenuItem* AMenuItem, std::uint32_t AGroupe, std::uint32_t ARang);

    TListeMenuContextuelItem& Items() { return FItems; }
    TVXPopupMenu* Popup() const { return FPopup.get(); }

    // After sorting, before the items are built (Sender: the model).
    std::function<void(TMenuContextuel* ASender)> OnInitBeforePopup;
    // After the items are built (Sender: the popup).
    std::function<void(TVXPopupMenu* ASender)> OnApresConstruction;

    // What the popup's OnInitBeforePopup does: empties the popup and fills
    // it again from the registered items.
    void Construire();

protected:
    ~TMenuContextuel() override;

    // Caption, click, visibility (VisibleAvecParents), enabled state,
    // sub-menu images (a copy kept for the built menu), image index and
    // picture, tag, then the sub-items, recursively.
    virtual void CopierMenuItem(TMenuItem& ASource, TMenuItem& ADest);
    // AItem is visible and every item above it is visible and enabled.
    virtual bool VisibleAvecParents(const TMenuItem& AItem) const;
    virtual RefPtr<TMenuItem> NouvelItem();

private:
    // The popup's hook, recognised when the model lets the popup go.
    struct TAccroche {
        TMenuContextuel* Modele;
        void operator()(TVXPopupMenu*) const { Modele->Construire(); }
    };

    void DecrocherPopup();

    RefPtr<TVXPopupMenu> FPopup;
    TListeMenuContextuelItem FItems;
    // The copies of the sources' sub-menu images the built items show.
    std::vector<std::unique_ptr<TImageList>> FImagesCopiees;
};

}  // namespace vx
