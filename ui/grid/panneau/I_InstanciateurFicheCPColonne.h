#pragma once
// The column chooser a list panel opens ("Personnalisation de la liste"):
// the dialog, what the panel gives it, and the factory the application
// registers at start-up. A program without the factory has no chooser: the
// panel's PersonnaliserColonnes then does nothing.
//
//   InstanciateurFicheCPColonneGlobal() = RefPtr<IInstanciateurFicheCPColonne>(Creer<TMaFab>());
//   liste->PersonnaliserColonnes(fixes, {}, {}, {}, nombre, 0, 0, true);
//
// The panel makes the dialog, runs it once and lets it go (the last
// reference is the panel's): a dialog frees nothing of the panel's.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "foundation/core/Guid.h"
#include "foundation/core/Interface.h"
#include "foundation/core/Types.h"
#include "ui/controls/colonnes/DescriptifColonne.h"

namespace vx {

class TCustomForm;

// What the dialog shows.
struct TypeParametresFicheCPColonne {
    // One per column of the list, in the chooser's order.
    std::vector<TypeDescriptifColonne> Descriptifs;
    String Titre;
    // Passed through from the caller: a count, a value and an option of the
    // screen's own meaning.
    std::int32_t Nombre = 0;
    std::int32_t Valeur = 0;
    std::int32_t Option = 0;
    // Some column has a short title (the dialog may offer to show them).
    bool AvecLibellesCourts = false;
    // The dialog's "default layout" action; empty: the dialog offers none.
    std::function<void()> ActionParDefaut;
};

class IFicheCPColonne : public IInterface {
public:
    static constexpr TGUID IID = Guid("{08A4877E-E2F4-48D4-BB09-C34368050429}");

    // Shown modally; True when the user validated.
    virtual bool Executer() = 0;
    // After a validation: every column as (name, visible), in the order the
    // user chose, and the count the dialog gives back.
    virtual std::vector<std::pair<String, bool>> Choix() = 0;
    virtual std::int32_t Nombre() = 0;

protected:
    ~IFicheCPColonne() = default;
};

class IInstanciateurFicheCPColonne : public IInterface {
public:
    static constexpr TGUID IID = Guid("{F45B69EC-895C-4A81-BAC2-FBAAA7DDE5A5}");

    // AFiche: the form of the list that opens it (nil when the list has
    // none).
    virtual RefPtr<IFicheCPColonne> CreerFiche(TCustomForm* AFiche,
                                               TypeParametresFicheCPColonne AParametres) = 0;

protected:
    ~IInstanciateurFicheCPColonne() = default;
};

// Set by the application at start-up, released at exit; nil: no chooser.
RefPtr<IInstanciateurFicheCPColonne>& InstanciateurFicheCPColonneGlobal();

}  // namespace vx
