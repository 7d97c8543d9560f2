// The application's statistics factory: which form owns the window it
// makes for a control.

#include <gtest/gtest.h>

#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/statistiques/InstanciateurStatistiquesListe.h"
#include "ui/listviews/statistiques/SkinListeStats.h"
#include "ui/listviews/tests/StatistiquesEssai.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx {
namespace {

// The constructor body runs once the members exist and the destructor body before they go, so the
// main form registered is a live object throughout and is cleared before Principale is destroyed.
class InstanciateurStatistiques : public ::testing::Test {
protected:
    InstanciateurStatistiques() { DefinirFormePrincipale(&Principale); }
    ~InstanciateurStatistiques() override { DefinirFormePrincipale(nullptr); }

    // The window made for AControle, its owner checked, then freed.
    TComponent* ProprietaireDeLaFenetre(QWidget* AControle) {
        RefPtr<IFicheStats> fiche = Fabrique->CreerFicheStats(AControle, Source);
        EXPECT_NE(fiche, nullptr);
        // EXPECT_NE does not stop the function, so a null result must leave here before it is
        // used.
        if (!fiche) return nullptr;
        auto* fenetre = dynamic_cast<TFormSkinListeStats*>(fiche.get());
        EXPECT_NE(fenetre, nullptr);
        // The owner is read before Liberer, while the window still exists. The pointer returned
        // stays valid because the forms belong to the fixture.
        TComponent* proprietaire = fenetre ? fenetre->Owner() : nullptr;
        fiche->Liberer();
        return proprietaire;
    }

    // Two separate forms, so that an owner found through the control cannot be confused with the
    // fallback to the main form.
    TForm Principale{nullptr};
    TForm Ecran{nullptr};
    RefPtr<IInstanciateurStatistiquesListe> Fabrique{Creer<TInstanciateurStatistiquesListe>()};
    RefPtr<IDataSourceListe> Source{Creer<tests::TSourceStatsEssai>()};
};

TEST_F(InstanciateurStatistiques, LaFenetreAppartientALaFicheDeLaListe) {
    auto* liste = new TVXSkinListe(&Ecran);
    liste->SetParent(&Ecran);
    // Makes the list's window without showing the form, as the factory is given a widget and not
    // the control.
    liste->HandleNeeded();
    ASSERT_NE(liste->Widget(), nullptr);
    EXPECT_EQ(ProprietaireDeLaFenetre(liste->Widget()), &Ecran);
}

TEST_F(InstanciateurStatistiques, UnControleHorsDeToutesFichesDonneLaFichePrincipale) {
    // A panel with no parent is on no form.
    TVXSkinListe seule(nullptr);
    seule.HandleNeeded();
    EXPECT_EQ(ProprietaireDeLaFenetre(seule.Widget()), &Principale);
    // A null widget falls back to the main form too.
    EXPECT_EQ(ProprietaireDeLaFenetre(nullptr), &Principale);
}

}  // namespace
}  // namespace vx
