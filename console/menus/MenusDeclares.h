#pragma once
// The menus the displayed entity's banner declares, put into the main
// window's menu and taken out again when another entity is shown.
//
// TMenusDeclares works on the item that stands for the main menu (its
// children are the top-level menus). AjouterMenus walks each declared path
// from the top level, reusing a child of the same caption (so that two
// declarations of "Fichier" share one menu and merge their sub-menus) and
// creating the others; every item it creates (separators included) is
// remembered in the row given, and RetirerMenus takes exactly those out,
// the last first. Items go in sorted place (InsererMenuTrie).
//
// A parent menu created here carries a TActionVerifierFilsVisible: it hides
// while none of its sub-items is a visible entry, and shows again with one.
//
//   TMenusDeclares menus(MainMenu->Items());
//   menus.SetBouclier(ImageBouclierElevation());   // not for an administrator
//   menus.AjouterMenus(0, infosDuBandeau);
//   ...
//   menus.RetirerMenus(0);                         // before the next entity
//
// On the UI thread only.

#include <QImage>
#include <array>
#include <vector>

#include "console/menus/InfosMenus.h"
#include "ui/window/menus/Menus.h"

namespace vx {

// The action of a declared parent menu: executing it does nothing (the
// item stays enabled); its update gives the item back its caption and
// shows it only while one of its sub-items is a visible entry, each
// sub-item's action updated first. The item holds the action, which keeps
// a plain pointer back to it.
class TActionVerifierFilsVisible : public TAction {
public:
    TActionVerifierFilsVisible(String ACaption, TMenuItem* AItem);
    bool Update() override;
    TMenuItem* Item() const { return FItem; }

private:
    String FCaptionMenu;
    TMenuItem* FItem;
};

// Where a new item of group AGroupe goes against an existing child: -1
// before it, 1 after it (0: equal captions, after it too). Groups compare
// as unsigned bytes; then a new separator goes first and goes after a
// separator child; then a new item without click handler nor sub-items
// goes first; then, against a child with a click handler or sub-items, the
// captions decide without regard to case in the user's locale; after any
// other child.
int ComparerMenus(const TMenuItem& ANouveau, int AGroupe, const TMenuItem& AFils);

// AItem goes before the first child of APere that ComparerMenus puts after
// it, else at the end; its GroupIndex becomes AGroupe.
void InsererMenuTrie(TMenuItem& APere, RefPtr<TMenuItem> AItem, int AGroupe);

// The items the main window created, by row (the banner's menus: row 0).
struct TypeMemorisationMenus {
    static constexpr int kNombreRangs = 2;
    std::array<std::vector<RefPtr<TMenuItem>>, kNombreRangs> Rangs;
};

class TMenusDeclares {
public:
    // The main menu is held: the remembered items are taken out of it even
    // when its window let it go first.
    explicit TMenusDeclares(TMenuItem* AMenuPrincipal) : FMenuPrincipal(AMenuPrincipal) {}
    TMenusDeclares(const TMenusDeclares&) = delete;
    TMenusDeclares& operator=(const TMenusDeclares&) = delete;
    ~TMenusDeclares();

    // The picture items of commands marked OFM_Elevation show; a null one
    // (the user is an administrator) shows nothing.
    void SetBouclier(QImage ABouclier) { FBouclier = std::move(ABouclier); }

    // Raises std::out_of_range for a row other than 0 and 1.
    void AjouterMenus(int ARang, const std::vector<TypeInfosMenus>& AMenus);
    void RetirerMenus(int ARang);
    const std::vector<RefPtr<TMenuItem>>& Memorises(int ARang) const {
        return FMemorisation.Rangs.at(static_cast<std::size_t>(ARang));
    }

private:
    TMenuItem* Pere(TMenuItem& ADepart, const TypeInfosMenuPere& AInfos,
                    std::vector<RefPtr<TMenuItem>>& ARang);
    void AjouterAction(TMenuItem& APere, const TypeAction& AAction,
                       std::vector<RefPtr<TMenuItem>>& ARang);
    static void AjouterSeparateur(TMenuItem& APere, int AGroupe,
                                  std::vector<RefPtr<TMenuItem>>& ARang);

    RefPtr<TMenuItem> FMenuPrincipal;
    QImage FBouclier;
    TypeMemorisationMenus FMemorisation;
};

}  // namespace vx
