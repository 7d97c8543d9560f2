#include "app/demo/VitrineControles.h"

#include "app/demo/VitrineListes.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/window/controles/Panneau.h"

namespace vx {

namespace {

constexpr int kLargeurColonne = 500;
constexpr int kHauteurTitreSection = 24;

}  // namespace

TVitrineControles::TVitrineControles(TComponent* AOwner) : TForm(AOwner) {
    SetCaption(u"Vitrine des contrôles");
    Position = poScreenCenter;
    SetBounds(0, 0, 2 * kLargeurColonne, 620);
    SetColor(VXJeuxCouleurs::CouleurFond());

    for (int i = 0; i < 2; ++i) {
        FColonnes[i] = new TPanel(this);
        FColonnes[i]->SetParent(this);
        FColonnes[i]->SetLeft(i * kLargeurColonne);
        FColonnes[i]->SetWidth(kLargeurColonne);
        FColonnes[i]->SetAlign(i == 0 ? alLeft : alClient);
        FColonnes[i]->SetColor(VXJeuxCouleurs::CouleurFond());
    }

    // ---- The sections: one call per kind of control here. ----
    ConstruireListes(*this, NouvelleSection(u"Listes", 140));
    // ---- End of the sections. ----
}

TPanel* TVitrineControles::NouvelleSection(const String& ATitre, int AHauteur) {
    const int colonne = FHauteurs[1] < FHauteurs[0] ? 1 : 0;
    FHauteurs[colonne] += AHauteur + kHauteurTitreSection;
    auto* section = new TPanel(this);
    section->SetParent(FColonnes[colonne]);
    // Below the sections made before it.
    section->SetTop(100000);
    section->SetHeight(AHauteur + kHauteurTitreSection);
    section->SetAlign(alTop);
    section->SetColor(VXJeuxCouleurs::CouleurFond());
    auto* titre = new TVXLabel(this);
    titre->SetParent(section);
    titre->SetLeft(8);
    titre->SetTop(4);
    titre->SetCaption(ATitre);
    titre->SetLblStyle(LMainInformation);
    return section;
}

void TVitrineControles::AvantCapture(std::function<void()> AAction) {
    FAvantCapture.push_back(std::move(AAction));
}

void TVitrineControles::PreparerCapture() {
    for (auto& action : FAvantCapture) action();
}

}  // namespace vx
