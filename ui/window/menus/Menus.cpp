/*
 * Keeps a tree of counted menu items and turns it into a temporary QMenu each time a popup opens.
 * Opening runs the menu's handler, updates the actions deepest first, then builds the QMenu with a
 * map from each leaf's QAction back to its item; the choice returned by exec goes through that map
 * to the item's click. Items copy their state from the action they are linked to, so the build
 * reads the items and not the actions. Parents hold children by counted reference, children a
 * plain pointer back, cleared whenever they leave.
 */
#include "ui/window/menus/Menus.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QThread>
#include <algorithm>
#include <map>
#include <utility>

#include "ui/window/controles/ApparenceNative.h"
#include "ui/window/ecrans/PolicesSysteme.h"

namespace vx {

TMenuItem::~TMenuItem() {
    // SetAction gave the action a plain pointer to this item, which must be withdrawn before the
    // item's memory goes.
    if (FAction) FAction->EnleverClient(this);
    // A sub-item kept alive elsewhere must not point back at a freed menu.
    for (auto& item : FItems) item->FParent = nullptr;
}

void TMenuItem::SetAction(RefPtr<TAction> AAction) {
    // The same action again, or null over null, changes nothing, so the item is not registered
    // twice.
    if (AAction.get() == FAction.get()) return;
    if (FAction) FAction->EnleverClient(this);
    FAction = std::move(AAction);
    if (!FAction) return;
    FAction->AjouterClient(this);
    ReprendreAction();
}

void TMenuItem::PossederImages(std::unique_ptr<TImageList> AImages) {
    // Compared before the move, which frees the old list and would leave SubMenuImages pointing at
    // it. A list that came from elsewhere is kept.
    if (!AImages && SubMenuImages == FImagesPossedees.get()) SubMenuImages = nullptr;
    FImagesPossedees = std::move(AImages);
    if (FImagesPossedees) SubMenuImages = FImagesPossedees.get();
}

void TMenuItem::ReprendreAction() {
    if (!FAction) return;
    Caption = FAction->GetCaption();
    Enabled = FAction->GetEnabled();
    Visible = FAction->GetVisible();
    // Goes through SetChecked rather than the field, so that a radio item also clears its group.
    SetChecked(FAction->GetChecked());
    // An index set on the item wins, and one taken earlier from the action stays.
    if (ImageIndex < 0) ImageIndex = FAction->ImageIndex;
}

void TMenuItem::SetChecked(bool AChecked) {
    FChecked = AChecked;
    if (!AChecked || !RadioItem || !FParent) return;
    // With radio items 0, 1 and 2 in group 1 and item 3 in group 2, checking item 1 clears 0 and 2
    // and leaves 3 alone.
    for (const auto& frere : FParent->FItems)
        if (frere.get() != this && frere->RadioItem && frere->GroupIndex == GroupIndex)
            frere->FChecked = false;
}

TMenuItem* TMenuItem::Items(int AIndex) const {
    return AIndex >= 0 && AIndex < Count() ? FItems[static_cast<std::size_t>(AIndex)].get()
                                           : nullptr;
}

int TMenuItem::MenuIndex() const {
    if (!FParent) return -1;
    const auto& freres = FParent->FItems;
    for (std::size_t i = 0; i < freres.size(); ++i)
        if (freres[i].get() == this) return static_cast<int>(i);
    return -1;
}

void TMenuItem::Add(RefPtr<TMenuItem> AItem) {
    Insert(Count(), std::move(AItem));
}

void TMenuItem::Insert(int AIndex, RefPtr<TMenuItem> AItem) {
    if (!AItem) return;
    // AItem is a counted reference of our own, so leaving the former parent cannot free the item.
    if (AItem->FParent) AItem->FParent->Remove(AItem.get());
    AItem->FParent = this;
    AItem->FDetache = FDetache;
    // Clamped after the removal, since the former parent may be this one: adding the first of 3
    // items again asks for index 3, but only 2 remain, so it goes in at 2, the end.
    AIndex = std::clamp(AIndex, 0, Count());
    FItems.insert(FItems.begin() + AIndex, std::move(AItem));
}

// A pointer that is not a direct child is ignored. The parent link is cleared before the erase,
// which may drop the last reference and free the item.
void TMenuItem::Remove(TMenuItem* AItem) {
    auto it = std::find_if(FItems.begin(), FItems.end(), [&](const RefPtr<TMenuItem>& AElement) {
        return AElement.get() == AItem;
    });
    if (it == FItems.end()) return;
    (*it)->FParent = nullptr;
    FItems.erase(it);
}

void TMenuItem::Clear() {
    for (auto& item : FItems) item->FParent = nullptr;
    FItems.clear();
}

// Depth first, an item before its sub-items, so the first in menu order wins when names are
// repeated. An empty name matches nothing.
TMenuItem* TMenuItem::Find(const String& ANom) {
    if (!ANom.empty() && Name == ANom) return this;
    for (const auto& item : FItems)
        if (TMenuItem* trouve = item->Find(ANom)) return trouve;
    return nullptr;
}

void TMenuItem::Click() {
    if (!GetActif()) return;
    // Checked before the handler runs, so that the handler reads the new state.
    if (RadioItem) SetChecked(true);
    // The handler may remove the item from its menu.
    RefPtr<TMenuItem> garde(this);
    if (OnClick)
        OnClick(this);
    else if (FAction)
        FAction->Execute();
}

void TMenuItem::Detacher() {
    FDetache = true;
    for (const auto& item : FItems) item->Detacher();
}

// AGestionnaireClic has established that OnClick or FAction exists, so the else branch uses
// FAction without testing it. Unlike Click, this path looks at neither Enabled nor RadioItem.
void TMenuItem::Cliquer(IInterface* /*AEmetteur*/) {
    if (!AGestionnaireClic()) return;
    RefPtr<TMenuItem> garde(this);
    if (OnClick)
        OnClick(this);
    else
        FAction->Execute();
}

std::vector<RefPtr<IElementMenu>> TMenuItem::GetSousElements() {
    return {FItems.begin(), FItems.end()};
}

namespace {

// The menu's font and colours on one QMenu: a submenu is a window of its
// own, which inherits neither from its parent menu.
void Habiller(QMenu& AMenu, const TFont& APolice) {
    AMenu.setFont(APolice.VersQFont());
    AMenu.setPalette(PaletteCouleurs(clMenu, APolice.Color()));
}

// The item's picture: its own, else its image in the list of its level.
QImage ImageElement(const TMenuItem& AItem, const TImageList* AImages) {
    if (!AItem.Bitmap.isNull()) return AItem.Bitmap;
    if (AImages && AItem.ImageIndex >= 0 && AItem.ImageIndex < AImages->Count())
        return AImages->Image(AItem.ImageIndex);
    return {};
}

// The caption, and the shortcut's text after a tab: QMenu shows what
// follows the tab in the shortcut column.
QString TexteElement(const TMenuItem& AItem) {
    QString texte = QString::fromStdU16String(AItem.Caption);
    const String raccourci = ShortCutToText(AItem.ShortCut);
    if (!raccourci.empty()) texte += QChar(u'\t') + QString::fromStdU16String(raccourci);
    return texte;
}

// Builds the visible items of AParent into AMenu, noting which action is
// which item.
void Construire(QMenu& AMenu, const TMenuItem& AParent, const TImageList* AImages,
                const TFont& APolice, std::map<QAction*, RefPtr<TMenuItem>>& AActions) {
    Habiller(AMenu, APolice);
    // One group per GroupIndex at this level. A separator does not end a group: radio items of
    // group 1 on both sides of it still exclude each other.
    std::map<int, QActionGroup*> groupes;
    for (int i = 0; i < AParent.Count(); ++i) {
        TMenuItem* item = AParent.Items(i);
        if (!item->Visible) continue;
        if (item->Caption == u"-") {
            AMenu.addSeparator();
            continue;
        }
        const QString texte = TexteElement(*item);
        QAction* action = nullptr;
        if (item->Count() > 0) {
            QMenu* sous = AMenu.addMenu(texte);
            // The image list changes with the level, the font does not. All levels fill the same
            // map, because exec on the top menu also returns a choice made in a submenu.
            Construire(*sous, *item, item->SubMenuImages, APolice, AActions);
            action = sous->menuAction();
        } else {
            action = AMenu.addAction(texte);
            AActions.emplace(action, RefPtr<TMenuItem>(item));
        }
        action->setEnabled(item->Enabled);
        if (const QImage image = ImageElement(*item, AImages); !image.isNull())
            action->setIcon(QIcon(QPixmap::fromImage(image)));
        if (item->RadioItem || item->GetChecked()) {
            // Must come first: setChecked has no effect on an action that is not checkable.
            action->setCheckable(true);
            action->setChecked(item->GetChecked());
        }
        if (item->RadioItem) {
            auto& groupe = groupes[item->GroupIndex];
            if (!groupe) groupe = new QActionGroup(&AMenu);
            groupe->addAction(action);
        }
    }
}

}  // namespace

TPopupMenu::TPopupMenu() : Font(PoliceMenuSysteme()), FItems(Creer<TMenuItem>()) {}

TPopupMenu::~TPopupMenu() {
    FItems->Detacher();
}

bool TPopupMenu::HandleDisponible() {
    // The cast gives null when there is no application object, and the && then keeps instance()
    // from being dereferenced.
    return qobject_cast<QApplication*>(QCoreApplication::instance()) &&
           QThread::currentThread() == QCoreApplication::instance()->thread();
}

void TPopupMenu::Popup(int X, int Y) {
    if (!HandleDisponible()) return;
    FPopupX = X;
    FPopupY = Y;
    // A handler may drop the last outside reference to the menu while this call still uses its
    // members.
    RefPtr<TPopupMenu> garde(this);
    if (OnPopup) OnPopup(this);
    // After OnPopup, which may add items, and before the build, which copies captions and states
    // only once.
    MettreAJourActions(*FItems);
    QMenu menu;
    // The items stay alive while the menu is open, whatever the handlers do.
    std::map<QAction*, RefPtr<TMenuItem>> actions;
    Construire(menu, *FItems, Images, Font, actions);
    if (menu.actions().isEmpty()) return;
    QAction* choisie = menu.exec(QPoint(X, Y));
    if (!choisie) return;
    const auto it = actions.find(choisie);
    // Click tests the item's state again, so an item disabled while the menu was open does
    // nothing.
    if (it != actions.end()) it->second->Click();
}

std::vector<RefPtr<IElementMenu>> TPopupMenu::GetElements() {
    return FItems->GetSousElements();
}

void MettreAJourActions(TMenuItem& AItem) {
    RefPtr<TMenuItem> garde(&AItem);
    // By index, with Count read at each turn, since an update may add or remove items and would
    // invalidate iterators.
    for (int k = 0; k < AItem.Count(); ++k)
        if (TMenuItem* sous = AItem.Items(k)) MettreAJourActions(*sous);
    if (TAction* action = AItem.GetAction()) action->Update();
}

QImage ImageMenuOuvert(TMenuItem& AItem, const TFont& APolice) {
    if (!TPopupMenu::HandleDisponible()) return {};
    MettreAJourActions(AItem);
    QMenu menu;
    std::map<QAction*, RefPtr<TMenuItem>> actions;
    Construire(menu, AItem, AItem.SubMenuImages, APolice, actions);
    if (menu.actions().isEmpty()) return {};
    // Its own size: adjustSize would hold a window within part of the screen.
    menu.ensurePolished();
    menu.resize(menu.sizeHint());
    return menu.grab().toImage();
}

bool MenuOuvert() {
    return QApplication::activePopupWidget() != nullptr;
}

void FermerMenusOuverts() {
    // Closing a popup may show its parent menu's popup as the active one.
    for (int garde = 0; garde < 32; ++garde) {
        // The number of turns is bounded because a popup that refuses to close would be returned
        // here again without end.
        QWidget* popup = QApplication::activePopupWidget();
        if (!popup) return;
        popup->close();
    }
}

}  // namespace vx
