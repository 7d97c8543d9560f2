#pragma once
// The column chooser of a list as a test drives it: a dialog that answers
// as a user would, and the factory that makes it, noting what the list
// gave. A test registers the factory for as long as it lives:
//
//   auto* fabrique = Creer<tests::TFabriqueChoixColonnesEssai>();
//   InstanciateurFicheCPColonneGlobal() = RefPtr<IInstanciateurFicheCPColonne>(fabrique);
//   fabrique->Reponse = tests::TChoixColonnes{{u"A", true}, {u"B", false}};
//   ... the list opens its chooser ...
//   EXPECT_EQ(fabrique->Fiches, 1);
//   InstanciateurFicheCPColonneGlobal().reset();

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/core/Interface.h"
#include "ui/grid/panneau/I_InstanciateurFicheCPColonne.h"

namespace vx::tests {

// Every column as (name, shown), in the order the user left them.
using TChoixColonnes = std::vector<std::pair<String, bool>>;

// A user at the dialog: presses the default-layout button first when
// asked to (and the dialog offers it), then validates with AReponse, or
// cancels when there is none.
class TFicheChoixColonnesEssai : public Implements<TObjetInterfacable, IFicheCPColonne> {
public:
    TFicheChoixColonnesEssai(std::optional<TChoixColonnes> AReponse, std::int32_t ANombre,
                             bool AParDefaut, TypeParametresFicheCPColonne& AParametres)
        : FReponse(std::move(AReponse)),
          FNombre(ANombre),
          FParDefaut(AParDefaut),
          FParametres(AParametres) {}
    bool Executer() override {
        if (FParDefaut && FParametres.ActionParDefaut) FParametres.ActionParDefaut();
        return FReponse.has_value();
    }
    TChoixColonnes Choix() override { return *FReponse; }
    std::int32_t Nombre() override { return FNombre; }

private:
    std::optional<TChoixColonnes> FReponse;
    std::int32_t FNombre;
    bool FParDefaut;
    // The factory's copy, which outlives the dialog.
    TypeParametresFicheCPColonne& FParametres;
};

// Makes that dialog with the answers set here, keeping the form and the
// parameters of the last one and counting them.
class TFabriqueChoixColonnesEssai
    : public Implements<TObjetInterfacable, IInstanciateurFicheCPColonne> {
public:
    RefPtr<IFicheCPColonne> CreerFiche(TCustomForm* AFiche,
                                       TypeParametresFicheCPColonne AParametres) override {
        Fiche = AFiche;
        Parametres = std::move(AParametres);
        ++Fiches;
        return RefPtr<IFicheCPColonne>(
            Creer<TFicheChoixColonnesEssai>(Reponse, NombreRendu, ParDefaut, Parametres));
    }

    // The user's answer (none: the dialog is cancelled), the count the
    // dialog gives back, and whether the user presses the default layout.
    std::optional<TChoixColonnes> Reponse;
    std::int32_t NombreRendu = 0;
    bool ParDefaut = false;

    TCustomForm* Fiche = nullptr;
    TypeParametresFicheCPColonne Parametres;
    std::int32_t Fiches = 0;
};

}  // namespace vx::tests
