#pragma once
// What the structure spy's tests share: a spy over a test form, shown,
// its tree built.

#include <gtest/gtest.h>

#include <memory>

#include "support/espion/FicheEspionStructureF11.h"
#include "testing/PompeQt.h"
#include "ui/selection/arbre/VXTreeviewListe.h"

namespace vx::tests {

// The spy on ACurseur (and AFocus), editing AParams, once its tree is
// built.
inline std::unique_ptr<TFicheEspionStructureF11> OuvrirEspion(TypeParametresF11& AParams,
                                                              TControl* ACurseur,
                                                              TControl* AFocus = nullptr) {
    auto fiche = std::make_unique<TFicheEspionStructureF11>(nullptr, AParams);
    fiche->SetControles(ACurseur, AFocus);
    fiche->Show();
    EXPECT_TRUE(PomperJusqua([&] { return fiche->TVControls->GetNombreNoeuds() > 0; }));
    return fiche;
}

}  // namespace vx::tests
