#pragma once
// What the tab control's tests stand on: a form holding a tab row over a
// collection of the test's own, the substitute fonts at 96 DPI, and
// builders of display objects.

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <memory>

#include "testing/PompeQt.h"
#include "ui/controls/collections/GroupesOngletsAffichages.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/forms/onglets/ControleCollectionAffichage.h"
#include "ui/forms/onglets/GraphicTab.h"
#include "ui/window/Dpi.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/controles/Fiche.h"

namespace vx::tests {

inline TObjetAffichage* Objet(TCollectionAffichage& ACollection, StringView AID,
                              StringView ALibelle, StringView ACourt = {}) {
    auto* o = Creer<TObjetAffichage>(&ACollection, AID);
    o->Libelle = String(ALibelle);
    o->LibelleSecondaire = String(ACourt);
    return o;
}

inline TGroupeDeTravail* Groupe(TCollectionAffichage& ACollection, StringView AID,
                                StringView ALibelle, int AJeu) {
    auto* g =
        Creer<TGroupeDeTravail>(&ACollection, AID, VXJeuxCouleurs::ListeJeuxCouleurs().at(AJeu));
    g->Libelle = String(ALibelle);
    return g;
}

// The sub-collection of AParent, its objects labelled as their identifiers.
inline TCollectionAffichage& Sous(TObjetAffichage* AParent,
                                  std::initializer_list<StringView> AIDs) {
    auto sous = std::make_unique<TCollectionAffichage>(AParent);
    for (StringView id : AIDs) Objet(*sous, id, id);
    AParent->SetSousCollection(std::move(sous));
    return *AParent->SousCollection();
}

class TEssaiOnglets : public ::testing::Test {
protected:
    TEssaiOnglets() {
        EXPECT_TRUE(InscrirePolicesSubstitution());
        DefinirDpi(96);
        Forme.SetBounds(0, 0, 640, 80);
        Onglets = new TVXControleCollectionAffichage(&Forme);
        Onglets->SetBounds(0, 0, 600, 30);
        Onglets->SetParent(&Forme);
    }
    ~TEssaiOnglets() override {
        Pomper();
        DefinirDpi(0);
    }

    TGraphicTab* Onglet(StringView AID) const { return Onglets->OngletDeIdentifiant(AID); }

    QImage Grab() {
        Forme.Show();
        Pomper();
        return Forme.Widget()->grab().toImage();
    }
    // The colour of the tab's pixel (tab coordinates) in the grab.
    TColor Pixel(const QImage& AImage, const TGraphicTab* ATab, int X, int Y) const {
        const TPoint o = Onglets->ClientOrigin(), f = Forme.ClientOrigin();
        return CouleurDepuisQRgb(
            AImage.pixel(o.X - f.X + ATab->Left() + X, o.Y - f.Y + ATab->Top() + Y));
    }

    // Declared first: freed after the form and its tabs.
    TCollectionAffichage Collection;
    TForm Forme{nullptr};
    TVXControleCollectionAffichage* Onglets = nullptr;
};

}  // namespace vx::tests
