#include "app/demo/VitrineDessines.h"

#include <iterator>
#include <utility>

#include "app/demo/FicheHabillee.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"

namespace vx {
namespace {

constexpr int kHauteurTitre = 22;
constexpr int kMarge = 12;
constexpr int kHauteurLegende = 18;

}  // namespace

TVitrineDessines::TVitrineDessines(TComponent* AOwner) : TForm(AOwner) {
    SetCaption(u"Vitrine des contrôles dessinés");
    Position = poScreenCenter;
    SetBounds(0, 0, kLargeur, kHauteur);
    SetColor(VXJeuxCouleurs::CouleurFond());
    auto* fiche = CreerVXForm<TFicheHabilleeVitrine>(
        this, u"Contrôles dessinés : boutons, choix, zones, groupes de boutons et liste", String());
    fiche->SetParent(this);
    fiche->SetAlign(alClient);
    fiche->Show();

    struct TZone {
        const char16_t* Legende;
        void (*Construire)(TVitrineDessines&, TWinControl*);
    };
    const TZone zones[] = {
        {u"Boutons et images dessinés", &ConstruireSectionBoutonsDessines},
        {u"Cases, boutons radio, interrupteur et liste déroulante",
         &ConstruireSectionChoixDessines},
        {u"Zones et groupes de boutons", &ConstruireSectionZonesDessinees},
        {u"Liste : contrôles dessinés dans les cellules, survol et dépôt",
         &ConstruireSectionListeDessinee},
    };
    const int largeur = (kLargeur - 3 * kMarge) / 2;
    const int hauteur = (kHauteur - kHauteurTitre - 3 * kMarge) / 2 - kHauteurLegende;
    for (int i = 0; i < static_cast<int>(std::size(zones)); ++i) {
        const int x = kMarge + (i % 2) * (largeur + kMarge);
        const int y = kHauteurTitre + kMarge / 2 + (i / 2) * (hauteur + kHauteurLegende + kMarge);
        auto* legende = new TVXLabel(this);
        legende->SetParent(fiche);
        legende->SetBounds(x, y, largeur, kHauteurLegende - 2);
        legende->SetCaption(zones[i].Legende);
        auto* zone = new TVXSkinPanel(this);
        zone->SetParent(fiche);
        zone->SetBounds(x, y + kHauteurLegende, largeur, hauteur);
        zones[i].Construire(*this, zone);
    }
}

TVitrineDessines::~TVitrineDessines() = default;

void TVitrineDessines::PreparerCapture() {
    for (const auto& preparer : FPreparations) preparer();
}

void TVitrineDessines::AjouterPreparation(std::function<void()> APreparation) {
    FPreparations.push_back(std::move(APreparation));
}

}  // namespace vx
