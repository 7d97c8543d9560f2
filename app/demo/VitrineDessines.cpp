/*
 * Builds a skinned window from four section functions and stores the callbacks they register
 * through AjouterPreparation, which PreparerCapture runs later, just before the picture.
 */
#include "app/demo/VitrineDessines.h"

#include <utility>

#include "app/demo/SectionsVitrine.h"

namespace vx {

TVitrineDessines::TVitrineDessines(TComponent* AOwner) : TForm(AOwner) {
    TWinControl* fiche =
        HabillerVitrine(*this, u"Vitrine des contrôles dessinés",
                        u"Contrôles dessinés : boutons, choix, zones, groupes de boutons et liste",
                        kLargeur, kHauteur);
    // Both captures are copies, so the returned callable stays valid once this lambda is gone.
    auto section = [this](void (*AConstruire)(TVitrineDessines&, TWinControl*)) {
        return [this, AConstruire](TWinControl* AZone) { AConstruire(*this, AZone); };
    };
    DisposerSectionsParDeux(
        *this, fiche, kLargeur, kHauteur,
        {{u"Boutons et images dessinés", section(&ConstruireSectionBoutonsDessines)},
         {u"Cases, boutons radio, interrupteur et liste déroulante",
          section(&ConstruireSectionChoixDessines)},
         {u"Zones et groupes de boutons", section(&ConstruireSectionZonesDessinees)},
         {u"Liste : contrôles dessinés dans les cellules, survol et dépôt",
          section(&ConstruireSectionListeDessinee)}});
}

TVitrineDessines::~TVitrineDessines() = default;

// The list is not emptied, so a second call replays it. A preparation must not add another:
// growing the vector would invalidate this loop.
void TVitrineDessines::PreparerCapture() {
    for (const auto& preparer : FPreparations) preparer();
}

void TVitrineDessines::AjouterPreparation(std::function<void()> APreparation) {
    FPreparations.push_back(std::move(APreparation));
}

}  // namespace vx
