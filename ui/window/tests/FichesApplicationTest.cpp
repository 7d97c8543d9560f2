/*
 * Checks the application-wide services for forms: creation with shared defaults and a main form,
 * destruction of them all, and the routing of escaped exceptions to an installed report manager.
 * Forms made by CreerFiche belong to a common owner, and DetruireFichesApplication frees them,
 * which a live-instance counter confirms. The defaults callback and the report manager are global,
 * so they are taken out again after use.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "testing/ReglagesRestaures.h"
#include "ui/window/Application.h"
#include "ui/window/Dpi.h"
#include "ui/window/boucle/BoucleQt.h"
#include "ui/window/fiches/OrdreFenetres.h"
#include "ui/window/systeme/FichesApplication.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx {
namespace {

// Counts its live instances, so a test can tell that forms it never deletes itself are really
// gone. The count is shared by the whole program and must be back at 0 when a test ends.
class TFicheComptee : public TForm {
public:
    explicit TFicheComptee(TComponent* AOwner) : TForm(AOwner) { ++Vivantes; }
    ~TFicheComptee() override { --Vivantes; }
    static inline int Vivantes = 0;
};

class FichesApplication : public tests::TestReglagesRestaures {
protected:
    // The defaults callback captures locals of the test by reference, so it must not outlive the
    // test body. Forms left over by a failed test are freed here too.
    void TearDown() override {
        DefinirDefautsFiche(nullptr);
        DetruireFichesApplication();
    }
};

TEST_F(FichesApplication, LaPremiereFicheCreeeEstLaPrincipaleEtToutesOntLesDefauts) {
    Regler(&DefinirDpi, &DpiDefini, 144);
    int defauts = 0;
    DefinirDefautsFiche([&](TCustomForm& AFiche) {
        ++defauts;
        AFiche.SetColor(clYellow);
    });
    TFicheComptee* principale = nullptr;
    TFicheComptee* autre = nullptr;
    CreerFiche(principale);
    CreerFiche(autre);
    EXPECT_EQ(TFicheComptee::Vivantes, 2);
    EXPECT_EQ(FichePrincipale(), principale);
    EXPECT_EQ(principale->Owner(), &ProprietaireFiches());
    EXPECT_EQ(defauts, 2);
    EXPECT_EQ(autre->Color(), clYellow);
    EXPECT_EQ(autre->Font().Name(), u"Arial");
    // 8 pt is 8 * 96 / 72 = 10.67 pixels, rounded to 11; the negative sign means character height.
    // The 144 DPI setting has no effect until the window exists.
    EXPECT_EQ(autre->Font().Height(), -11) << "designed at 96 DPI";
    autre->HandleNeeded();
    EXPECT_EQ(autre->CurrentPPI(), 144);
    // The value is scaled from the rounded height, not from the points: 11 * 144 / 96 = 16.5,
    // which gives 17. Computing from 8 pt directly would give 16.
    EXPECT_EQ(autre->Font().Height(), -17) << "8 pt at 144 DPI once its window is made";

    DetruireFichesApplication();
    EXPECT_EQ(TFicheComptee::Vivantes, 0);
    EXPECT_EQ(FichePrincipale(), nullptr);
    EXPECT_TRUE(FormesVivantes().empty());
}

// A stand-in of the console's error-report manager: it notes what it is
// given.
class TGestionRapportEssai : public Implements<TObjetInterfacable, IGestionRapportErreur> {
public:
    void TraiterException(TObject*, const Exception& AException) override {
        Messages.push_back(AException.Message());
    }
    void AjouterFournisseur(IFournisseurInformationsRapportErreur*) override {}
    void SupprimerFournisseur(IFournisseurInformationsRapportErreur*) override {}
    std::vector<String> Messages;
};

TEST_F(FichesApplication, LeGestionnaireDeRapportsRecoitLesExceptionsEchappees) {
    RefPtr<TGestionRapportEssai> gestion(Creer<TGestionRapportEssai>());
    InstallerGestionRapportErreur(gestion);
    Application().Proteger([] { throw EConvertError(u"dans un gestionnaire"); });
    Application().Proteger([] { throw std::runtime_error("de la bibliothèque"); });
    // EAbort is the silent exception: it is swallowed without a report, hence three messages for
    // four throws.
    Application().Proteger([] { throw EAbort(u"silencieuse"); });
    // Escaping a turn of the loop.
    RefPtr<TBoucleQt> boucle(Creer<TBoucleQt>());
    boucle->Poster([] { throw EConvertError(u"dans une tâche"); });
    // Posted after the throwing task, so it runs only if the loop survives that exception; it is
    // also what lets Executer return.
    boucle->Poster([&] { boucle->Terminer(); });
    boucle->Executer(nullptr);
    // Uninstalled before the check, so the global no longer refers to this test's manager whatever
    // the result; gestion keeps the object alive for reading.
    InstallerGestionRapportErreur(nullptr);
    EXPECT_EQ(gestion->Messages, (std::vector<String>{u"dans un gestionnaire",
                                                      u"de la bibliothèque", u"dans une tâche"}));
}

}  // namespace
}  // namespace vx
