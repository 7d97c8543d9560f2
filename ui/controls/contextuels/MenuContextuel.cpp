/*
 * Fills a popup menu with copies of menu items that belong elsewhere. Sources are registered with
 * a group and a rank; Construire then empties the popup, sorts the registrations and copies each
 * live source with its submenus, putting a separator between groups. The model hooks itself to the
 * popup when created and must unhook before it goes, because the built items point to image lists
 * it owns. Clicking a copy runs the source's handler.
 */
#include "ui/controls/contextuels/MenuContextuel.h"

#include <algorithm>

#include "foundation/text/Collation.h"
#include "ui/window/Fenetres.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx {

// --- TMenuContextuelItem -----------------------------------------------------

TMenuContextuelItem::TMenuContextuelItem(TMenuItem* AMenuItem, std::uint32_t AGroupe,
                                         std::uint32_t ARang, int AImageInd, int AImageEna,
                                         StringView ACaption)
    : FMenuItem(AMenuItem),
      FGroupe(AGroupe),
      FCaption(ACaption),
      FImageInd(AImageInd),
      FImageEna(AImageEna),
      FRang(ARang) {}

TMenuContextuelItem::~TMenuContextuelItem() = default;

String TMenuContextuelItem::CaptionAffichee() const {
    // A caption given at registration wins; otherwise the source's is read at each call, so a
    // later change shows at the next build.
    if (!FCaption.empty()) return FCaption;
    return FMenuItem ? FMenuItem->Caption : String();
}

bool TMenuContextuelItem::Visible() const {
    return FMenuItem && FMenuItem->Visible;
}

void TMenuContextuelItem::SetVisible(bool AVisible) {
    // Written to the source item itself, so the menu it comes from changes too. Without a source
    // nothing happens, and Visible and Enabled read false.
    if (FMenuItem) FMenuItem->Visible = AVisible;
}

bool TMenuContextuelItem::Enabled() const {
    return FMenuItem && FMenuItem->Enabled;
}

void TMenuContextuelItem::SetEnabled(bool AEnabled) {
    if (FMenuItem) FMenuItem->Enabled = AEnabled;
}

// --- TListeMenuContextuelItem ------------------------------------------------

TMenuContextuelItem* TListeMenuContextuelItem::Ajouter(TMenuItem* AMenuItem, std::uint32_t AGroupe,
                                                       std::uint32_t ARang, StringView ACaption,
                                                       int AImageInd, int AImageEna) {
    FElements.push_back(std::make_unique<TMenuContextuelItem>(AMenuItem, AGroupe, ARang, AImageInd,
                                                              AImageEna, ACaption));
    // The address stays good while the list grows or is sorted, since only the owning pointers
    // move. The list keeps ownership.
    return FElements.back().get();
}

TMenuContextuelItem* TListeMenuContextuelItem::GetElements(int AIndex) const {
    if (AIndex < 0 || AIndex >= Count()) return nullptr;
    return FElements[static_cast<std::size_t>(AIndex)].get();
}

// --- TMenuContextuel ---------------------------------------------------------

TMenuContextuel::TMenuContextuel(TVXPopupMenu* APopup) : TObjetInterfacable(false), FPopup(APopup) {
    if (FPopup) FPopup->OnInitBeforePopup = TAccroche{this};
}

TMenuContextuel::~TMenuContextuel() {
    DecrocherPopup();
}

void TMenuContextuel::DecrocherPopup() {
    if (!FPopup) return;
    // Only when the hook is still ours: the popup may have been given to
    // someone else since.
    const TAccroche* accroche = FPopup->OnInitBeforePopup.target<TAccroche>();
    if (accroche && accroche->Modele == this) {
        FPopup->OnInitBeforePopup = nullptr;
        // The built items show image lists that go with the model.
        FPopup->Items().Clear();
        // Only the list that Construire lent is taken back; one set by someone else stays.
        if (FPopup->Images == FItems.ImageList) FPopup->Images = nullptr;
    }
    FPopup.reset();
}

void TMenuContextuel::Ajouter(TMenuItem* AMenuItem, std::uint32_t AGroupe, std::uint32_t ARang) {
    if (!AMenuItem) return;
    // Rank 0 stands for the order of registration: the third item added this way gets rank 2. An
    // explicit rank 0 therefore cannot be asked for once the list holds items.
    if (ARang == 0) ARang = static_cast<std::uint32_t>(FItems.Count());
    FItems.Ajouter(AMenuItem, AGroupe, ARang, u"", -1, -1);
}

bool TMenuContextuel::VisibleAvecParents(const TMenuItem& AItem) const {
    if (!AItem.Visible) return false;
    // Parents must be enabled as well as visible, because a disabled parent would keep its submenu
    // out of reach. The item's own Enabled is not tested: a disabled source is still shown, as
    // disabled.
    for (const TMenuItem* parent = AItem.Parent(); parent; parent = parent->Parent())
        if (!parent->Visible || !parent->Enabled) return false;
    return true;
}

RefPtr<TMenuItem> TMenuContextuel::NouvelItem() {
    return RefPtr<TMenuItem>(Creer<TMenuItem>());
}

void TMenuContextuel::CopierMenuItem(TMenuItem& ASource, TMenuItem& ADest) {
    ADest.Caption = ASource.Caption;
    if (ASource.OnClick) {
        // Through the source, so that a source disabled or detached since
        // the menu was built is not run.
        ADest.OnClick = [source = RefPtr<TMenuItem>(&ASource)](TMenuItem* AEmetteur) {
            if (source->GetActif() && source->OnClick) source->OnClick(AEmetteur);
        };
    } else {
        ADest.OnClick = nullptr;
    }
    ADest.Visible = VisibleAvecParents(ASource);
    ADest.Enabled = ASource.Enabled;
    if (ASource.SubMenuImages) {
        // The copy belongs to the model while the item holds a bare pointer to it, so
        // FImagesCopiees must outlive the built items.
        FImagesCopiees.push_back(std::make_unique<TImageList>(*ASource.SubMenuImages));
        ADest.SubMenuImages = FImagesCopiees.back().get();
    }
    ADest.ImageIndex = ASource.ImageIndex;
    ADest.Bitmap = ASource.Bitmap;
    ADest.Tag = ASource.Tag;
    for (int i = 0; i < ASource.Count(); ++i) {
        RefPtr<TMenuItem> sousItem = NouvelItem();
        ADest.Add(sousItem);
        // Submenus are copied whole in their source order; groups, ranks and replacement captions
        // apply to the top level only.
        CopierMenuItem(*ASource.Items(i), *sousItem);
    }
}

void TMenuContextuel::Construire() {
    // Held: a handler may give the model up.
    RefPtr<TMenuContextuel> garde(this);
    // Posted, so the build goes on without waiting for the main form to handle it.
    if (TCustomForm* principale = FichePrincipale(); principale && principale->HandleAllocated())
        PostMessage(principale->Handle(), cMessageAvantMenuContextuel, 0, 0);
    if (!FPopup) return;
    // The items go first, as they point into the image lists freed next.
    FPopup->Items().Clear();
    FImagesCopiees.clear();

    // Group, then rank, then caption without regard to case; full ties keep their present order.
    // The list itself is reordered, so an index used with GetElements may name another element
    // after a build.
    std::stable_sort(FItems.FElements.begin(), FItems.FElements.end(),
                     [](const std::unique_ptr<TMenuContextuelItem>& A,
                        const std::unique_ptr<TMenuContextuelItem>& B) {
                         if (A->Groupe() != B->Groupe()) return A->Groupe() < B->Groupe();
                         if (A->Rang() != B->Rang()) return A->Rang() < B->Rang();
                         return ComparerSelonLocale(A->CaptionAffichee(), B->CaptionAffichee(),
                                                    {TOptionComparaison::ocIgnorerCasse}) < 0;
                     });
    // Called before the copying, so what the handler changes in the sources shows in this build; a
    // caption changed here no longer affects the order.
    if (OnInitBeforePopup) OnInitBeforePopup(this);
    if (!FPopup->Images) FPopup->Images = FItems.ImageList;

    const TMenuContextuelItem* precedent = nullptr;
    for (const std::unique_ptr<TMenuContextuelItem>& element : FItems.FElements) {
        TMenuItem* source = element->MenuItem();
        // A source whose menu was destroyed is no action any more.
        if (!source || source->EstDetache()) continue;
        // Compared with the last source kept, so a group whose sources are all detached adds no
        // separator. Groups 1, 1, 3 give a single one, before the third item.
        if (precedent && precedent->Groupe() != element->Groupe()) {
            RefPtr<TMenuItem> separateur = NouvelItem();
            separateur->Caption = String(1, u'-');
            FPopup->Items().Add(separateur);
        }
        precedent = element.get();

        RefPtr<TMenuItem> item = NouvelItem();
        FPopup->Items().Add(item);
        CopierMenuItem(*source, *item);
        // Replaces the source caption that CopierMenuItem has just set.
        item->Caption = element->CaptionAffichee();
        // The registered image goes before the source's own. The disabled image is used only when
        // there is a normal one: with ImageInd 4 and ImageEna -1, a disabled source shows none.
        int image = element->ImageInd() != -1 ? element->ImageInd() : source->ImageIndex;
        if (image != -1 && !source->Enabled) image = element->ImageEna();
        item->ImageIndex = image;
        // A picture of the source's own is an image shown too: a disabled
        // source shows only the image registered for that state.
        if (!source->Enabled) item->Bitmap = QImage();
    }
    if (OnApresConstruction) OnApresConstruction(FPopup.get());
}

}  // namespace vx
