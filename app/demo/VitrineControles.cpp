#include "app/demo/VitrineControles.h"

#include "app/demo/VitrineGraphiques.h"
#include "app/demo/VitrineJauge.h"
#include "app/demo/VitrineListes.h"
#include "app/demo/VitrineOnglets.h"
#include "app/demo/VitrineRecherche.h"
#include "app/demo/VitrineStandards.h"
#include "app/demo/VitrineTitres.h"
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
    SetBounds(0, 0, 2 * kLargeurColonne, 700);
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
    // Drop-downs open under their field and are pushed back inside the
    // screen: the search field stands at the left, where its list fits.
    ConstruireRecherche(*this, NouvelleSection(u"Recherche", 100));
    ConstruireStandards(*this, NouvelleSection(u"Contrôles standard", 210));
    ConstruireOnglets(*this, NouvelleSection(u"Onglets", 76));
    ConstruireListes(*this, NouvelleSection(u"Listes", 140));
    ConstruireGraphiques(*this, NouvelleSection(u"Graphiques", 356));
    ConstruireJauge(*this, NouvelleSection(u"Jauge infinie", 60));
    // Title bars lay themselves out at once, which makes the window and
    // scales it to the screen: sizes given after a parent are then device
    // pixels. They come last; the builders give sizes before parents.
    ConstruireTitres(*this, NouvelleSection(u"Barres de titre", 190));
    // ---- End of the sections. ----
}

TPanel* TVitrineControles::NouvelleSection(const String& ATitre, int AHauteur) {
    const int colonne = FHauteurs[1] < FHauteurs[0] ? 1 : 0;
    FHauteurs[colonne] += AHauteur + kHauteurTitreSection;
    // Sizes are given before the parent: a section builder may have made
    // the window already (a bar laid out at once), and a control placed in
    // a shown window takes its sizes in that window's pixels.
    auto* section = new TPanel(this);
    // Below the sections made before it.
    section->SetBounds(0, 100000, kLargeurColonne, AHauteur + kHauteurTitreSection);
    section->SetAlign(alTop);
    section->SetColor(VXJeuxCouleurs::CouleurFond());
    section->SetParent(FColonnes[colonne]);
    auto* titre = new TVXLabel(this);
    titre->SetLeft(8);
    titre->SetTop(4);
    titre->SetCaption(ATitre);
    titre->SetLblStyle(LMainInformation);
    titre->SetParent(section);
    return section;
}

void TVitrineControles::AvantCapture(std::function<void()> AAction) {
    FAvantCapture.push_back(std::move(AAction));
}

void TVitrineControles::PreparerCapture() {
    for (auto& action : FAvantCapture) action();
}

}  // namespace vx
