// The column chooser of the list panel: the columns described for it
// (group path, fixed and shown columns, the caller's marks), and its run
// through a registered factory whose dialog answers as a user would.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/text/Utf.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/grid/panneau/I_InstanciateurFicheCPColonne.h"
#include "ui/grid/tests/FabriqueChoixColonnesEssai.h"
#include "ui/grid/tests/GrilleEssai.h"

namespace vx {
namespace {

using TChoix = tests::TChoixColonnes;

// Columns A (fixed), B under groups "G1" then "G2", C and D, with titles;
// the factory registered while it lives.
struct ChoixEssai : tests::ListeEssai {
    // A raw pointer: the reference that counts is the one the global slot takes in the
    // constructor, so a test that empties the slot must not touch Fabrique afterwards.
    tests::TFabriqueChoixColonnesEssai* Fabrique = Creer<tests::TFabriqueChoixColonnesEssai>();
    // Names of the actions the panel reported, in the order it reported them, so a test can check
    // the sequence as well as the set.
    std::vector<std::string> Actions;

    ChoixEssai() {
        for (const char16_t* nom : {u"A", u"B", u"C", u"D"}) {
            auto colonne = std::make_unique<TInfoColonne>(nom, 50, String(u"Bulle ") + nom);
            // The String around u"C" matters: comparing two char16_t pointers would compare
            // addresses, not text. C alone gets a short title, which the short-label expectations
            // rely on.
            colonne->DefinirTitres(nom == String(u"C") ? u"c" : u"", String(u"Titre ") + nom);
            Grille->AjouterColonne(std::move(colonne));
        }
        Grille->SetFixedCols(1);
        // B gets two captions, with third argument 0 then 1; its long label reads them in that
        // order. C gets a group with an empty caption, to check that no stray separator appears.
        Grille->DefinirGroupeColonnes(u"B", 1, 0, u"G1");
        Grille->DefinirGroupeColonnes(u"B", 2, 1, u"G2");
        Grille->DefinirGroupeColonnes(u"C", 3, 0, u"");
        InstanciateurFicheCPColonneGlobal() = RefPtr<IInstanciateurFicheCPColonne>(Fabrique);
        Liste->OnActionPersoColonne = [this](TComponent* ASender, TActionPersoColonne AAction) {
            EXPECT_EQ(ASender, Liste);
            // The action's numeric value indexes this table, so the entries must stay in the order
            // of the enumeration, and a new action needs its own entry.
            const char* noms[] = {"ParDefaut", "AvantModale", "ApresModale"};
            Actions.push_back(noms[AAction]);
            return ReponseParDefaut;
        };
    }
    // The slot is global and outlives the fixture; emptying it keeps this factory from serving the
    // next test.
    ~ChoixEssai() { InstanciateurFicheCPColonneGlobal().reset(); }
    // What the panel's callback returns, whatever the action. It is read at each call, so a test
    // may set it after construction.
    bool ReponseParDefaut = false;

    // Returns a reference into the caller's vector, which must outlive it. An unknown name records
    // a failure and yields the first element, so the vector must not be empty; the caller asserts
    // its size first.
    const TypeDescriptifColonne& Descriptif(const std::vector<TypeDescriptifColonne>& ADescriptifs,
                                            const char16_t* ANom) {
        for (const TypeDescriptifColonne& d : ADescriptifs)
            if (d.Nom == ANom) return d;
        ADD_FAILURE() << "no description of " << Utf16VersUtf8(ANom);
        return ADescriptifs.front();
    }
};

TEST(ChoixColonnesListe, LesColonnesDecritesPourLeChoix) {
    ChoixEssai essai;
    essai.Liste->SetColonneVisibleParNom(u"D", false);
    // The rank given here counts from 1: 2 moves C to second place, giving A, C, B, D. The Rang
    // read back counts from 0, so B, now third, has 2.
    essai.Liste->SetRangColonneParNom(u"C", 2);
    // Both outputs start at values the test does not expect, which proves that the call writes
    // them.
    bool courts = false;
    std::int32_t visibles = 0;
    const auto d =
        essai.Liste->DecrireColonnes({u"D"}, {u"C"}, {u"B"}, {u"A", u"C"}, courts, visibles);
    ASSERT_EQ(d.size(), 4u);
    std::vector<String> ordre;
    for (const auto& c : d) ordre.push_back(c.Nom);
    EXPECT_EQ(ordre, (std::vector<String>{u"A", u"C", u"B", u"D"})) << "by display rank";
    // Four columns less the hidden D. D is still described, since the user must be able to show it
    // again.
    EXPECT_EQ(visibles, 3);
    EXPECT_TRUE(courts) << "C has a short title";

    const TypeDescriptifColonne& b = essai.Descriptif(d, u"B");
    EXPECT_EQ(b.LibelleLong, u"G1 > G2 > Titre B");
    EXPECT_EQ(b.Hint, u"Bulle B");
    EXPECT_EQ(b.Rang, 2);
    EXPECT_TRUE(b.Visible);
    EXPECT_FALSE(b.Fixe);
    EXPECT_TRUE(b.AvecImgPaletteCouleur);
    EXPECT_FALSE(b.Cachee);

    const TypeDescriptifColonne& c = essai.Descriptif(d, u"C");
    EXPECT_EQ(c.LibelleLong, u"Titre C") << "a group without caption adds nothing";
    EXPECT_EQ(c.LibelleCourt, u"c");
    EXPECT_TRUE(c.Cachee);
    EXPECT_TRUE(c.Cumulable);

    const TypeDescriptifColonne& a = essai.Descriptif(d, u"A");
    EXPECT_TRUE(a.Fixe) << "a fixed column of the grid";
    EXPECT_TRUE(a.ToujoursVisible);
    const TypeDescriptifColonne& dd = essai.Descriptif(d, u"D");
    // D is hidden at present and yet ToujoursVisible: that mark goes with being fixed, not with
    // the current visibility.
    EXPECT_FALSE(dd.Visible);
    EXPECT_TRUE(dd.Fixe) << "named among the caller's fixed columns";
    EXPECT_TRUE(dd.ToujoursVisible);
}

TEST(ChoixColonnesListe, SansFabriqueRienNeSePasse) {
    ChoixEssai essai;
    InstanciateurFicheCPColonneGlobal().reset();
    std::int32_t nombre = 3;
    EXPECT_FALSE(essai.Liste->PersonnaliserColonnes({}, {}, {}, {}, nombre, 0, 0, true));
    EXPECT_TRUE(essai.Actions.empty());
    EXPECT_EQ(nombre, 3);
}

TEST(ChoixColonnesListe, ValiderAppliqueLOrdreEtLaVisibiliteChoisis) {
    ChoixEssai essai;
    // The answer carries both order and visibility: D moves to second place, and C, marked false,
    // leaves the grid.
    essai.Fabrique->Reponse = TChoix{{u"A", true}, {u"D", true}, {u"B", true}, {u"C", false}};
    essai.Fabrique->NombreRendu = 7;
    std::int32_t nombre = 3;
    // nombre goes both ways: 3 reaches the dialog as its parameter and 7 comes back. The final
    // false is what leaves ActionParDefaut empty.
    EXPECT_TRUE(essai.Liste->PersonnaliserColonnes({}, {}, {}, {}, nombre, 4, 5, false));

    EXPECT_EQ(essai.NomsGrille(), (std::vector<String>{u"A", u"D", u"B"}));
    EXPECT_EQ(nombre, 7) << "the dialog's count";
    EXPECT_EQ(essai.Actions, (std::vector<std::string>{"AvantModale", "ApresModale"}));
    const TypeParametresFicheCPColonne& p = essai.Fabrique->Parametres;
    EXPECT_EQ(essai.Fabrique->Fiche, &essai.Forme);
    EXPECT_EQ(p.Titre, u"Personnalisation de la liste");
    EXPECT_EQ(p.Nombre, 3);
    EXPECT_EQ(p.Valeur, 4);
    EXPECT_EQ(p.Option, 5);
    EXPECT_TRUE(p.AvecLibellesCourts);
    EXPECT_EQ(p.Descriptifs.size(), 4u);
    EXPECT_FALSE(p.ActionParDefaut) << "no default layout asked";
}

TEST(ChoixColonnesListe, AnnulerNeChangeRien) {
    ChoixEssai essai;
    std::int32_t nombre = 3;
    EXPECT_FALSE(essai.Liste->PersonnaliserColonnes({}, {}, {}, {}, nombre, 0, 0, true));
    // Shows that the dialog did run, so the unchanged grid comes from the cancelled answer and not
    // from a missing factory.
    EXPECT_EQ(essai.Fabrique->Fiches, 1);
    EXPECT_EQ(essai.NomsGrille(), (std::vector<String>{u"A", u"B", u"C", u"D"}));
    EXPECT_EQ(nombre, 3);
    EXPECT_EQ(essai.Actions, std::vector<std::string>{"AvantModale"});
}

TEST(ChoixColonnesListe, LaMiseEnPageParDefautEstCelleDeLEcranOuCelleDuMoteur) {
    for (bool ecran : {true, false}) {
        SCOPED_TRACE(ecran ? "the screen lays out" : "the engine's default");
        ChoixEssai essai;
        essai.ReponseParDefaut = ecran;
        // C hidden and D second make a layout, A, D, B, that differs from the default. If the
        // callback returns true the panel leaves it alone; if false the engine restores A, B, C,
        // D.
        essai.Liste->SetColonneVisibleParNom(u"C", false);
        essai.Liste->SetRangColonneParNom(u"D", 2);
        essai.Fabrique->ParDefaut = true;
        std::int32_t nombre = 0;
        essai.Liste->PersonnaliserColonnes({}, {}, {}, {}, nombre, 0, 0, true);
        EXPECT_EQ(essai.Actions, (std::vector<std::string>{"AvantModale", "ParDefaut"}));
        EXPECT_EQ(essai.NomsGrille(), ecran ? (std::vector<String>{u"A", u"D", u"B"})
                                            : (std::vector<String>{u"A", u"B", u"C", u"D"}));
    }
}

TEST(ChoixColonnesListe, LeBoutonClefOuvreLeChoixAvecLesColonnesFixes) {
    ChoixEssai essai;
    essai.Liste->SetAvecBoutonCle(true);
    essai.Liste->GetBouton(bCle)->Click();
    ASSERT_EQ(essai.Fabrique->Fiches, 1);
    EXPECT_TRUE(essai.Fabrique->Parametres.ActionParDefaut) << "the default layout is offered";
    // The button passes no extra fixed columns, so only A, fixed in the grid itself, is marked.
    for (const TypeDescriptifColonne& d : essai.Fabrique->Parametres.Descriptifs)
        EXPECT_EQ(d.Fixe, d.Nom == u"A") << Utf16VersUtf8(d.Nom);
}

// A dialog whose run does whatever the test says (here: the form holding
// the list is closed and freed), then validates with every column shown.
class TFicheQuiAgit : public Implements<TObjetInterfacable, IFicheCPColonne> {
public:
    explicit TFicheQuiAgit(std::function<void()> AAction) : FAction(std::move(AAction)) {}
    // The action runs while PersonnaliserColonnes is still on the call stack, so it can destroy
    // the panel beneath its caller.
    bool Executer() override {
        FAction();
        return true;
    }
    // These answers would be visible if applied: nombre would become 7.
    TChoix Choix() override { return {{u"A", true}, {u"B", true}}; }
    std::int32_t Nombre() override { return 7; }

private:
    std::function<void()> FAction;
};

class TFabriqueQuiAgit : public Implements<TObjetInterfacable, IInstanciateurFicheCPColonne> {
public:
    RefPtr<IFicheCPColonne> CreerFiche(TCustomForm*,
                                       TypeParametresFicheCPColonne AParametres) override {
        // Keeping the parameters makes the default-layout callback outlive both the dialog and the
        // panel.
        Parametres = std::move(AParametres);
        return RefPtr<IFicheCPColonne>(Creer<TFicheQuiAgit>(Action));
    }
    std::function<void()> Action;
    TypeParametresFicheCPColonne Parametres;
};

TEST(ChoixColonnesListe, UnPanneauLiberePendantLeDialogueNeRecoitPasLaReponse) {
    auto forme = std::make_unique<TForm>(nullptr);
    // The form owns the panel, so this pointer dangles once the form is reset; nothing below the
    // call dereferences it.
    auto* liste = new TVXCustomSkinListe(forme.get());
    liste->SetParent(forme.get());
    for (const char16_t* nom : {u"A", u"B"})
        liste->Grille()->AjouterColonne(std::make_unique<TInfoColonne>(nom, 50, u""));
    std::vector<TActionPersoColonne> actions;
    // The log is a local of the test, not part of the panel, so it can still be read after the
    // panel is gone.
    liste->OnActionPersoColonne = [&](TComponent*, TActionPersoColonne AAction) {
        actions.push_back(AAction);
        return false;
    };
    // The test holds its own reference, so the factory and its kept parameters stay readable
    // whatever happens to the slot.
    RefPtr<TFabriqueQuiAgit> fabrique(Creer<TFabriqueQuiAgit>());
    fabrique->Action = [&] { forme.reset(); };
    InstanciateurFicheCPColonneGlobal() = RefPtr<IInstanciateurFicheCPColonne>(fabrique.get());
    std::int32_t nombre = 0;
    const bool valide = liste->PersonnaliserColonnes({}, {}, {}, {}, nombre, 0, 0, true);
    EXPECT_FALSE(valide) << "the panel is gone: nothing was applied";
    EXPECT_EQ(nombre, 0);
    // ApresModale is absent even though the dialog validated: after the run, the panel's handler
    // is not called again.
    EXPECT_EQ(actions, (std::vector<TActionPersoColonne>{pcAvantModale}));
    // The factory kept the parameters: their default-layout action no
    // longer reaches the panel.
    ASSERT_TRUE(static_cast<bool>(fabrique->Parametres.ActionParDefaut));
    fabrique->Parametres.ActionParDefaut();
    EXPECT_EQ(actions, (std::vector<TActionPersoColonne>{pcAvantModale}));
    // No fixture does this here, and the factory's action refers to locals of this test, so it
    // must not stay registered.
    InstanciateurFicheCPColonneGlobal().reset();
}

}  // namespace
}  // namespace vx
