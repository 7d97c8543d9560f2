#include "app/demo/VitrineEntrees.h"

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

TVitrineEntrees::TVitrineEntrees(TComponent* AOwner) : TForm(AOwner) {
    SetCaption(u"Vitrine des saisies en place, du calendrier et des téléphones");
    Position = poScreenCenter;
    SetBounds(0, 0, kLargeur, kHauteur);
    SetColor(VXJeuxCouleurs::CouleurFond());
    auto* fiche = CreerVXForm<TFicheHabilleeVitrine>(
        this, u"Saisies : en place sur une cellule, calendrier, date et téléphones", String());
    fiche->SetParent(this);
    fiche->SetAlign(alClient);
    fiche->Show();

    struct TZone {
        const char16_t* Legende;
        void (*Construire)(TVitrineEntrees&, TWinControl*);
    };
    const TZone zones[] = {
        {u"Saisie en place sur une cellule de la liste", &ConstruireSectionEnPlace},
        {u"Calendrier du mois", &ConstruireSectionCalendrier},
        {u"Date avec son calendrier", &ConstruireSectionDate},
        {u"Numéros de téléphone", &ConstruireSectionTelephones},
    };
    const int largeur = (kLargeur - 3 * kMarge) / 2;
    const int hauteur = (kHauteur - kHauteurTitre - 3 * kMarge) / 2 - kHauteurLegende;
    for (int i = 0; i < 4; ++i) {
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

TVitrineEntrees::~TVitrineEntrees() = default;

void TVitrineEntrees::PreparerCapture(TEtapeCapture AEtape) {
    for (const auto& preparer : FPreparations[AEtape]) preparer();
}

void TVitrineEntrees::AjouterPreparation(TEtapeCapture AEtape, std::function<void()> APreparation) {
    FPreparations[AEtape].push_back(std::move(APreparation));
}

}  // namespace vx
