/*
 * Fills a menu from the top with given actions and environment choices, provided the option and
 * the registry let it be shown. Configurer does the whole job, and everything it adds goes in at
 * position 0, so groups and entries are added in reverse of their final order.
 */
#include "ui/window/menus/MenuVelmont.h"

#include "foundation/registre/ObjRegistre.h"
#include "serialisation/options/jeux/OptionsCommunProduits.h"

namespace vx {

TActionMenuVelmontEnvironnement::TActionMenuVelmontEnvironnement(
    TypeEnvironnementDeploiement AEnvironnement, RefPtr<IInformationApplication> AInformation)
    : TActionMenuVelmont(Libelle(AEnvironnement)),
      FEnvironnement(AEnvironnement),
      FInformation(std::move(AInformation)) {
    // Without application information the entry stays unchecked and executing it does nothing.
    OnUpdate = [this](TAction*) {
        SetChecked(FInformation && FInformation->GetEnvironnement() == FEnvironnement);
    };
    OnExecute = [this](TAction*) {
        if (FInformation) FInformation->SetEnvironnement(FEnvironnement);
    };
}

String TActionMenuVelmontEnvironnement::Libelle(TypeEnvironnementDeploiement AEnvironnement) {
    switch (AEnvironnement) {
        case 0:
            return u"Environnement Production";
        case 1:
            return u"Environnement PréProduction";
        case 2:
            return u"Environnement Développement";
        default:
            return {};
    }
}

bool TMenuVelmont::EstVisible() {
    // With the option off, the registry is not read at all.
    if (!OptionsCommunProduits().VerifRegistreMenuVelmont) return true;
    ObjRegistre::TRegistre registre;
    const String valeur = registre.LireClef(kClefUsageInterne, kValeurMenuVelmont);
    // A failed read hides the menu, as does any value other than exactly "1".
    return !registre.WasError() && valeur == u"1";
}

void TMenuVelmont::AjouterSeparateur(TMenuItem* AMenuVelmont) {
    AMenuVelmont->Insert(0, NouvelElementMenu(u"-"));
}

void TMenuVelmont::AjouterMenuAction(TMenuItem* AMenuVelmont, RefPtr<TActionMenuVelmont> AAction) {
    RefPtr<TMenuItem> item(Creer<TMenuItemVelmont>());
    item->SetAction(RefPtr<TAction>(AAction.get()));
    AMenuVelmont->Insert(0, std::move(item));
}

bool TMenuVelmont::Configurer(TMenuItem* AMenuVelmont, IInformationApplication* AInformation,
                              const std::vector<RefPtr<TActionMenuVelmont>>& AActions) {
    if (!EstVisible()) return false;
    // The result tells whether the menu may be shown, so it is True even with no menu to fill.
    if (!AMenuVelmont) return true;
    if (AMenuVelmont->Count() > 0) AjouterSeparateur(AMenuVelmont);
    // Backwards, because each insertion pushes the earlier ones down: for A, B, first B then A
    // goes in, which reads A, B.
    for (auto it = AActions.rbegin(); it != AActions.rend(); ++it)
        AjouterMenuAction(AMenuVelmont, *it);
    if (!AActions.empty()) AjouterSeparateur(AMenuVelmont);
    // Added as 0, 1, 2, they read 2, 1, 0. With actions A, B over a former item X, the menu
    // becomes 2, 1, 0, line, A, B, line, X.
    if (AInformation && AInformation->GetEnvironnementModifiable())
        for (TypeEnvironnementDeploiement e = 0; e <= 2; ++e)
            AjouterMenuAction(AMenuVelmont,
                              RefPtr<TActionMenuVelmont>(Creer<TActionMenuVelmontEnvironnement>(
                                  e, RefPtr<IInformationApplication>(AInformation))));
    return true;
}

}  // namespace vx
