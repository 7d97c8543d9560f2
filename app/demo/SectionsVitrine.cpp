/*
 * Lays out a showcase window: HabillerVitrine sizes it and fills it with a skinned form, then one
 * of the two Disposer functions places the sections on that form. Both work from the size they are
 * given, not from the live form, so they need the width and height HabillerVitrine received.
 */
#include "app/demo/SectionsVitrine.h"

#include "app/demo/FicheHabillee.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"

namespace vx {
namespace {

constexpr int kHauteurTitre = 22;
constexpr int kMarge = 12;
constexpr int kHauteurLegende = 18;

// The section's legend at (X, Y) and its zone under it, AHauteur high
// without the legend; then the section built.
void PoserSection(TForm& AVitrine, TWinControl* AFiche, const TSectionVitrine& ASection, int X,
                  int Y, int ALargeur, int AHauteur) {
    auto* legende = new TVXLabel(&AVitrine);
    legende->SetParent(AFiche);
    legende->SetBounds(X, Y, ALargeur, kHauteurLegende - 2);
    legende->SetCaption(ASection.Legende);
    auto* zone = new TVXSkinPanel(&AVitrine);
    zone->SetParent(AFiche);
    zone->SetBounds(X, Y + kHauteurLegende, ALargeur, AHauteur);
    // Called last, once the zone has its parent and bounds, so that a builder can read the size it
    // has to fill.
    ASection.Construire(zone);
}

}  // namespace

TWinControl* HabillerVitrine(TForm& AVitrine, const String& ACaption, const String& ATitre,
                             int ALargeur, int AHauteur) {
    AVitrine.SetCaption(ACaption);
    AVitrine.Position = poScreenCenter;
    AVitrine.SetBounds(0, 0, ALargeur, AHauteur);
    AVitrine.SetColor(VXJeuxCouleurs::CouleurFond());
    auto* fiche = CreerVXForm<TFicheHabilleeVitrine>(&AVitrine, ATitre, String());
    fiche->SetParent(&AVitrine);
    fiche->SetAlign(alClient);
    fiche->Show();
    return fiche;
}

void DisposerSectionsParDeux(TForm& AVitrine, TWinControl* AFiche, int ALargeur, int AHauteur,
                             const std::vector<TSectionVitrine>& ASections) {
    // Three margins frame two columns: at a width of 1000, a zone is (1000 - 36) / 2 = 482 wide,
    // at x = 12 or x = 506.
    const int largeur = (ALargeur - 3 * kMarge) / 2;
    // The height is shared between two rows whatever the number of sections: a fifth one would
    // start below them.
    const int hauteur = (AHauteur - kHauteurTitre - 3 * kMarge) / 2 - kHauteurLegende;
    for (std::size_t i = 0; i < ASections.size(); ++i) {
        const int x = kMarge + static_cast<int>(i % 2) * (largeur + kMarge);
        const int y = kHauteurTitre + kMarge / 2 +
                      static_cast<int>(i / 2) * (hauteur + kHauteurLegende + kMarge);
        PoserSection(AVitrine, AFiche, ASections[i], x, y, largeur, hauteur);
    }
}

void DisposerSectionsEnLigne(TForm& AVitrine, TWinControl* AFiche, int ALargeur, int AHauteur,
                             const std::vector<TSectionVitrine>& ASections) {
    int x = kMarge;
    const int haut = kHauteurTitre + kMarge / 2;
    const int hauteur = AHauteur - haut - kHauteurLegende - kMarge;
    for (const TSectionVitrine& section : ASections) {
        // A section of width 0 belongs at the end: it runs to the right margin, which leaves x
        // equal to ALargeur.
        const int largeur = section.Largeur > 0 ? section.Largeur : ALargeur - kMarge - x;
        PoserSection(AVitrine, AFiche, section, x, haut, largeur, hauteur);
        x += largeur + kMarge;
    }
}

}  // namespace vx
