#include "app/demo/VitrineEntrees.h"

#include <utility>

#include "app/demo/SectionsVitrine.h"

namespace vx {

TVitrineEntrees::TVitrineEntrees(TComponent* AOwner) : TForm(AOwner) {
    TWinControl* fiche = HabillerVitrine(
        *this, u"Vitrine des saisies en place, du calendrier et des téléphones",
        u"Saisies : en place sur une cellule, calendrier, date et téléphones", kLargeur, kHauteur);
    auto section = [this](void (*AConstruire)(TVitrineEntrees&, TWinControl*)) {
        return [this, AConstruire](TWinControl* AZone) { AConstruire(*this, AZone); };
    };
    DisposerSectionsParDeux(
        *this, fiche, kLargeur, kHauteur,
        {{u"Saisie en place sur une cellule de la liste", section(&ConstruireSectionEnPlace)},
         {u"Calendrier du mois", section(&ConstruireSectionCalendrier)},
         {u"Date avec son calendrier", section(&ConstruireSectionDate)},
         {u"Numéros de téléphone", section(&ConstruireSectionTelephones)}});
}

TVitrineEntrees::~TVitrineEntrees() = default;

void TVitrineEntrees::PreparerCapture(TEtapeCapture AEtape) {
    for (const auto& preparer : FPreparations[AEtape]) preparer();
}

void TVitrineEntrees::AjouterPreparation(TEtapeCapture AEtape, std::function<void()> APreparation) {
    FPreparations[AEtape].push_back(std::move(APreparation));
}

}  // namespace vx
