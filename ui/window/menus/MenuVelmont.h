#pragma once
// The maker's internal-usage menu: shown only where the machine allows it
// (the value "MenuVelmont" = "1" under Software\Velmont\UsageInterne of the
// machine's registry, checked when the common option
// VerifRegistreMenuVelmont is set), filled with its actions and, when the
// application lets the deployment environment be chosen, with the three
// environments.

#include <vector>

#include "application/identite/I_InformationApplication.h"
#include "ui/window/actions/Actions.h"
#include "ui/window/menus/Menus.h"

namespace vx {

inline constexpr const char16_t* kClefUsageInterne = u"Software\\Velmont\\UsageInterne\\";
inline constexpr const char16_t* kValeurMenuVelmont = u"MenuVelmont";

class TActionMenuVelmont : public TAction {
public:
    explicit TActionMenuVelmont(String ACaption) : TAction(std::move(ACaption)) {}
};

// Checked when the application's deployment environment is its number;
// executing it makes its number the environment.
class TActionMenuVelmontEnvironnement : public TActionMenuVelmont {
public:
    TActionMenuVelmontEnvironnement(TypeEnvironnementDeploiement AEnvironnement,
                                    RefPtr<IInformationApplication> AInformation);
    TypeEnvironnementDeploiement GetEnvironnement() const { return FEnvironnement; }
    // 0 "Environnement Production", 1 "... PréProduction", 2 "... Développement".
    static String Libelle(TypeEnvironnementDeploiement AEnvironnement);

private:
    TypeEnvironnementDeploiement FEnvironnement;
    RefPtr<IInformationApplication> FInformation;
};

// A menu item that lets its action go with it.
class TMenuItemVelmont : public TMenuItem {
public:
    ~TMenuItemVelmont() override { SetAction(nullptr); }
};

class TMenuVelmont {
public:
    TMenuVelmont() = delete;

    static bool EstVisible();
    static void AjouterSeparateur(TMenuItem* AMenuVelmont);
    static void AjouterMenuAction(TMenuItem* AMenuVelmont, RefPtr<TActionMenuVelmont> AAction);
    // EstVisible; when True, the actions in their order, then the
    // environments 2, 1, 0 when they may be chosen, over the menu's former
    // items, each group set apart by a line.
    static bool Configurer(TMenuItem* AMenuVelmont, IInformationApplication* AInformation,
                           const std::vector<RefPtr<TActionMenuVelmont>>& AActions);
};

}  // namespace vx
