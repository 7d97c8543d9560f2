// The factory of wait windows: windows made at once or when first shown
// (with the changes made meanwhile applied in order), the other windows
// disabled from the request on, a window gone behind the factory's back,
// and the whole path from CreerAttente.

#include <gtest/gtest.h>

#include <vector>

#include "foundation/core/Guid.h"
#include "testing/PompeQt.h"
#include "ui/controls/barres/VXProgressBar.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/drawing/jauge/JaugeInfinie.h"
#include "ui/forms/fiches/VXSkinForm.h"
#include "ui/forms/patience/VXFichePatience.h"
#include "ui/forms/patience/VXMerePatience.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx {
namespace {

std::vector<TVXMerePatience*> FenetresPatience() {
    std::vector<TVXMerePatience*> fenetres;
    for (TCustomForm* forme : FormesVivantes())
        if (auto* f = dynamic_cast<TVXMerePatience*>(forme)) fenetres.push_back(f);
    return fenetres;
}

class FabriqueMerePatience : public ::testing::Test {
protected:
    FabriqueMerePatience() {
        Autre.BorderStyle = bsNone;
        Autre.SetBounds(50, 50, 600, 400);
        Autre.Show();
        tests::Pomper();
    }
    ~FabriqueMerePatience() override {
        EXPECT_TRUE(FenetresPatience().empty()) << "a wait window outlived its test";
        tests::Pomper();
    }

    bool AutreActive() { return IsWindowEnabled(Autre.Handle()); }

    TForm Autre{nullptr};
    const TGUID Cle = NouveauGuid();
};

TEST_F(FabriqueMerePatience, ImmediateLaFenetreEstFaiteCacheeEtLibereeAvecSaCle) {
    RefPtr<TFabriqueMerePatience> fabrique(Creer<TFabriqueMerePatience>(false));
    fabrique->Instancier(Cle, {VXPOAvecInterruption}, u"Export des données");
    TVXMerePatience* f = fabrique->Fenetre(Cle);
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->Visible());
    EXPECT_TRUE(AutreActive()) << "nothing is disabled before the window shows";
    EXPECT_EQ(f->LabelTitre()->Caption(), u"Export des données");
    EXPECT_TRUE(f->BoutonInterrompre()->Visible());

    fabrique->SetValeurMax(Cle, 200);
    fabrique->SetValeur(Cle, 50);
    fabrique->SetTexteInfo(Cle, u"Lecture des utilisateurs…");
    fabrique->SetChangeTitre(Cle, u"Export de l'annuaire");
    EXPECT_EQ(f->ValeurMax(), 200);
    EXPECT_EQ(f->GetValeur(), 50);
    EXPECT_EQ(f->LabelTexteSecondaire()->Caption(), u"Lecture des utilisateurs…");
    EXPECT_EQ(f->LabelTitre()->Caption(), u"Export de l'annuaire");

    fabrique->Afficher(Cle);
    tests::Pomper();
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(AutreActive());
    EXPECT_FALSE(fabrique->Interruption(Cle));
    const TRect r = fabrique->GetScreenRect(Cle);
    EXPECT_EQ(r, (TRect{f->Left(), f->Top(), f->Left() + f->Width(), f->Top() + f->Height()}));
    EXPECT_GT(r.Right - r.Left, 0);

    fabrique->Masquer(Cle);
    EXPECT_FALSE(f->Visible());
    EXPECT_TRUE(AutreActive());

    fabrique->Afficher(Cle);
    fabrique->Liberer(Cle);
    EXPECT_EQ(fabrique->Fenetre(Cle), nullptr);
    EXPECT_TRUE(FenetresPatience().empty());
    EXPECT_TRUE(AutreActive());
}

TEST_F(FabriqueMerePatience, DiffereeLaDemandeDesactiveDejaPuisLAffichageRejoueLesChangements) {
    RefPtr<TFabriqueMerePatience> fabrique(Creer<TFabriqueMerePatience>(true));
    fabrique->Instancier(Cle, {VXPOInfoSecondaire}, u"Export des données");
    EXPECT_EQ(fabrique->Fenetre(Cle), nullptr);
    EXPECT_TRUE(fabrique->EstDifferee(Cle));
    EXPECT_TRUE(FenetresPatience().empty());
    EXPECT_FALSE(AutreActive()) << "disabled from the request on";

    // Replayed as title, secondary text, minimum, maximum, value: the
    // minimum would overwrite a value applied before it, and with a
    // count-down so would the maximum.
    fabrique->SetValeur(Cle, 50);
    fabrique->SetValeurMax(Cle, 200);
    fabrique->SetValeurMin(Cle, 10);
    fabrique->SetTexteInfo(Cle, u"Lecture des utilisateurs…");
    fabrique->SetChangeTitre(Cle, u"Export de l'annuaire");
    fabrique->SetOptions(Cle, {VXPOInfoSecondaire, VXPODecroissant});
    EXPECT_TRUE(FenetresPatience().empty());

    fabrique->Afficher(Cle);
    tests::Pomper();
    TVXMerePatience* f = fabrique->Fenetre(Cle);
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(fabrique->EstDifferee(Cle));
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->LabelTitre()->Caption(), u"Export de l'annuaire");
    EXPECT_EQ(f->LabelTexteSecondaire()->Caption(), u"Lecture des utilisateurs…");
    EXPECT_TRUE(f->LabelTexteSecondaire()->Visible());
    EXPECT_TRUE(f->Options().Contient(VXPODecroissant));
    EXPECT_EQ(f->ValeurMin(), 10);
    EXPECT_EQ(f->ValeurMax(), 200);
    EXPECT_EQ(f->GetValeur(), 50);
    EXPECT_FALSE(AutreActive());

    // Hidden: the record's disabler gives the windows back; shown again,
    // the window disables them itself.
    fabrique->Masquer(Cle);
    EXPECT_TRUE(AutreActive());
    fabrique->Afficher(Cle);
    EXPECT_FALSE(AutreActive());
    fabrique->Liberer(Cle);
    EXPECT_TRUE(AutreActive());
}

// A box in front of the main form (it says it is modal).
class TBoiteDevant : public TVXSkinForm {
public:
    using TVXSkinForm::TVXSkinForm;
    bool EstModale() override { return true; }
};

TEST_F(FabriqueMerePatience, DiffereeLaFenetreRevientALaFicheDeDevantSiElleEstEncoreLa) {
    struct FormePrincipaleEssai {
        explicit FormePrincipaleEssai(TCustomForm* AForme) { DefinirFormePrincipale(AForme); }
        ~FormePrincipaleEssai() { DefinirFormePrincipale(nullptr); }
    } principale{&Autre};
    RefPtr<TFabriqueMerePatience> fabrique(Creer<TFabriqueMerePatience>(true));

    // The form in front at the request still stands: it owns the window.
    auto* boite = CreerVXForm<TBoiteDevant>(nullptr);
    boite->Show();
    tests::Pomper();
    fabrique->Instancier(Cle, {}, u"Export");
    fabrique->Afficher(Cle);
    ASSERT_NE(fabrique->Fenetre(Cle), nullptr);
    EXPECT_EQ(fabrique->Fenetre(Cle)->Owner(), boite);
    fabrique->Liberer(Cle);

    // Gone before the window is made: the form in front now owns it.
    const TGUID autreCle = NouveauGuid();
    fabrique->Instancier(autreCle, {}, u"Export");
    delete boite;
    tests::Pomper();
    fabrique->Afficher(autreCle);
    ASSERT_NE(fabrique->Fenetre(autreCle), nullptr);
    EXPECT_EQ(fabrique->Fenetre(autreCle)->Owner(), &Autre);
    fabrique->Liberer(autreCle);
}

TEST_F(FabriqueMerePatience, DiffereeJamaisAfficheeLaLiberationRendLesFenetres) {
    RefPtr<TFabriqueMerePatience> fabrique(Creer<TFabriqueMerePatience>(true));
    fabrique->Instancier(Cle, {VXPOInfinie}, u"");
    EXPECT_FALSE(AutreActive());
    // No window: reads as interrupted, has no place on the screen.
    EXPECT_TRUE(fabrique->Interruption(Cle));
    EXPECT_EQ(fabrique->GetScreenRect(Cle), (TRect{0, 0, 0, 0}));
    fabrique->Masquer(Cle);
    fabrique->NettoyerInterruption(Cle);
    fabrique->Liberer(Cle);
    EXPECT_FALSE(fabrique->EstDifferee(Cle));
    EXPECT_TRUE(AutreActive());
    EXPECT_TRUE(FenetresPatience().empty());
}

TEST_F(FabriqueMerePatience, UneCleInconnueEstInterrompueEtSansRectangle) {
    RefPtr<TFabriqueMerePatience> fabrique(Creer<TFabriqueMerePatience>(false));
    EXPECT_TRUE(fabrique->Interruption(Cle));
    EXPECT_EQ(fabrique->GetScreenRect(Cle), (TRect{0, 0, 0, 0}));
    // Nothing to change, nothing raised.
    fabrique->SetValeur(Cle, 3);
    fabrique->SetChangeTitre(Cle, u"x");
    fabrique->Afficher(Cle);
    fabrique->Liberer(Cle);
    EXPECT_TRUE(FenetresPatience().empty());
}

TEST_F(FabriqueMerePatience, UneFenetreDetruiteDansLeDosDeLaFabriqueEstOublieeEtInterrompue) {
    RefPtr<TFabriqueMerePatience> fabrique(Creer<TFabriqueMerePatience>(false));
    fabrique->Instancier(Cle, {}, u"Export");
    fabrique->Afficher(Cle);
    ASSERT_FALSE(AutreActive());
    // Its owner form going would do the same.
    delete fabrique->Fenetre(Cle);
    EXPECT_EQ(fabrique->Fenetre(Cle), nullptr);
    EXPECT_TRUE(fabrique->Interruption(Cle));
    EXPECT_TRUE(AutreActive());
    fabrique->SetValeur(Cle, 10);
    fabrique->Liberer(Cle);
}

TEST_F(FabriqueMerePatience, UneAttenteDeBoutEnBout) {
    RefPtr<IProgression> p = CreerAttente({VXPOAvecInterruption}, u"Export des données");
    std::vector<TVXMerePatience*> fenetres = FenetresPatience();
    ASSERT_EQ(fenetres.size(), 1u);
    TVXMerePatience* f = fenetres[0];
    EXPECT_FALSE(f->Visible());
    EXPECT_FALSE(p->Interrompu()) << "not shown: never interrupted";

    p->Afficher();
    tests::Pomper();
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(AutreActive());
    EXPECT_EQ(p->GetScreenRect(),
              (TRect{f->Left(), f->Top(), f->Left() + f->Width(), f->Top() + f->Height()}));
    p->SetValeur(100);
    EXPECT_EQ(f->GetValeur(), 100);
    EXPECT_FALSE(p->Interrompu());
    f->BoutonInterrompre()->Click();
    EXPECT_TRUE(p->Interrompu());
    p->NettoyerInterruption();
    EXPECT_FALSE(p->Interrompu());

    p.reset();
    EXPECT_TRUE(FenetresPatience().empty()) << "the window goes with its progress";
    EXPECT_TRUE(AutreActive());
}

}  // namespace
}  // namespace vx
