/*
 * Inserts declared menus into a live menu tree and takes them out again. AjouterMenus goes down
 * each path with Pere, then hangs the actions under the last parent with AjouterAction; both place
 * their items through InsererMenuTrie, whose order comes from ComparerMenus. Whatever is created
 * goes into the row's vector in creation order, parents before children, and RetirerMenus relies
 * on that order to undo the work. Parents that were found rather than created stay out of the row,
 * so removal leaves them alone.
 */
#include "console/menus/MenusDeclares.h"

#include <cstdint>

#include "foundation/text/Collation.h"
#include "ui/window/menus/StructureMenu.h"

namespace vx {

namespace {

constexpr const char16_t* kSeparateur = u"-";

bool EstSeparateur(const TMenuItem& AItem) {
    return AItem.Caption == kSeparateur;
}

bool AGestionnaireOuFils(const TMenuItem& AItem) {
    return const_cast<TMenuItem&>(AItem).AGestionnaireClic() || AItem.Count() > 0;
}

}  // namespace

TActionVerifierFilsVisible::TActionVerifierFilsVisible(String ACaption, TMenuItem* AItem)
    : TAction(ACaption), FCaptionMenu(std::move(ACaption)), FItem(AItem) {
    // A handler that does nothing keeps the menu enabled and sorted among
    // the menus that have one.
    OnExecute = [](TAction*) {};
}

bool TActionVerifierFilsVisible::Update() {
    FItem->Caption = FCaptionMenu;
    // An empty menu keeps its present visibility; hiding is decided only once it has sub-items.
    if (FItem->Count() == 0) return true;
    bool voulue = false;
    for (int k = 0; k < FItem->Count(); ++k) {
        TMenuItem* sous = FItem->Items(k);
        // A sub-item that is itself a declared parent settles its own visibility here, before it
        // is read on the next line, so one pass carries a change up from the deepest level.
        if (TAction* action = sous->GetAction()) action->Update();
        if (sous->Visible && !EstSeparateur(*sous)) voulue = true;
    }
    if (voulue != GetVisible()) {
        SetVisible(voulue);
        if (TMenuItem* pere = FItem->Parent()) RecalculerSeparateurs(*pere);
    }
    return true;
}

int ComparerMenus(const TMenuItem& ANouveau, int AGroupe, const TMenuItem& AFils) {
    // Only the low byte counts: group 256 compares equal to group 0, and -1 compares as 255.
    const auto g = static_cast<std::uint8_t>(AGroupe);
    const auto f = static_cast<std::uint8_t>(AFils.GroupIndex);
    if (g != f) return g < f ? -1 : 1;
    if (EstSeparateur(ANouveau)) return -1;
    if (EstSeparateur(AFils)) return 1;
    if (!AGestionnaireOuFils(ANouveau)) return -1;
    if (AGestionnaireOuFils(AFils))
        return ComparerSelonLocale(ANouveau.Caption, AFils.Caption,
                                   {TOptionComparaison::ocIgnorerCasse});
    return 1;
}

void InsererMenuTrie(TMenuItem& APere, RefPtr<TMenuItem> AItem, int AGroupe) {
    int place = APere.Count();
    for (int k = 0; k < APere.Count(); ++k)
        if (ComparerMenus(*AItem, AGroupe, *APere.Items(k)) < 0) {
            place = k;
            break;
        }
    AItem->GroupIndex = AGroupe;
    APere.Insert(place, std::move(AItem));
}

TMenusDeclares::~TMenusDeclares() {
    for (int rang = 0; rang < TypeMemorisationMenus::kNombreRangs; ++rang) RetirerMenus(rang);
}

void TMenusDeclares::AjouterSeparateur(TMenuItem& APere, int AGroupe,
                                       std::vector<RefPtr<TMenuItem>>& ARang) {
    RefPtr<TMenuItem> ligne = NouvelElementMenu(kSeparateur);
    ARang.push_back(ligne);
    InsererMenuTrie(APere, ligne, AGroupe);
}

TMenuItem* TMenusDeclares::Pere(TMenuItem& ADepart, const TypeInfosMenuPere& AInfos,
                                std::vector<RefPtr<TMenuItem>>& ARang) {
    for (int k = 0; k < ADepart.Count(); ++k) {
        TMenuItem* fils = ADepart.Items(k);
        if (!EstSeparateur(*fils) && fils->Caption == AInfos.Caption) return fils;
    }
    // The separator goes in first: it takes the head of its group, and the menu inserted next
    // compares after it.
    if (AInfos.Break) AjouterSeparateur(ADepart, AInfos.GroupIndex, ARang);
    RefPtr<TMenuItem> item = NouvelElementMenu(AInfos.Caption);
    // Must come before the insertion: with neither handler nor sub-items yet, the new menu would
    // be placed ahead of its group's captions instead of among them.
    item->SetAction(RefPtr<TAction>(Creer<TActionVerifierFilsVisible>(AInfos.Caption, item.get())));
    ARang.push_back(item);
    InsererMenuTrie(ADepart, item, AInfos.GroupIndex);
    return item.get();
}

void TMenusDeclares::AjouterAction(TMenuItem& APere, const TypeAction& AAction,
                                   std::vector<RefPtr<TMenuItem>>& ARang) {
    if (!AAction.Action) return;
    const int groupe = AAction.Action->GroupIndex;
    if (AAction.Options.Contient(OFM_Break)) AjouterSeparateur(APere, groupe, ARang);
    RefPtr<TMenuItem> item(Creer<TMenuItem>());
    item->SetAction(AAction.Action);
    if (AAction.Options.Contient(OFM_Elevation) && !FBouclier.isNull()) item->Bitmap = FBouclier;
    ARang.push_back(item);
    InsererMenuTrie(APere, item, groupe);
}

void TMenusDeclares::AjouterMenus(int ARang, const std::vector<TypeInfosMenus>& AMenus) {
    // The row is looked up before the null test, so a bad rank raises even without a main menu; -1
    // becomes a huge index and raises too.
    auto& rang = FMemorisation.Rangs.at(static_cast<std::size_t>(ARang));
    if (!FMenuPrincipal) return;
    for (const TypeInfosMenus& infos : AMenus) {
        TMenuItem* pere = FMenuPrincipal.get();
        for (const TypeInfosMenuPere& menu : infos.MenusPeres) pere = Pere(*pere, menu, rang);
        for (const TypeAction& action : infos.Actions) AjouterAction(*pere, action, rang);
    }
    for (int k = 0; k < FMenuPrincipal->Count(); ++k) MettreAJourActions(*FMenuPrincipal->Items(k));
}

void TMenusDeclares::RetirerMenus(int ARang) {
    auto& rang = FMemorisation.Rangs.at(static_cast<std::size_t>(ARang));
    while (!rang.empty()) {
        // The local reference keeps the item alive through Remove once the row has dropped it.
        RefPtr<TMenuItem> item = std::move(rang.back());
        rang.pop_back();
        if (TMenuItem* pere = item->Parent()) pere->Remove(item.get());
    }
}

}  // namespace vx
