/*
 * Sectors and actions go into a TStructureMenu, MettreAJourMenu renders them into a TMenuItem, and
 * the captions found there are compared in order. The caption "-" stands for a dividing line, so
 * one list checks both the order of the entries and the place of the lines. The structure and the
 * menu are separate: a change to the structure is followed by another render before the captions
 * are read again. The fixture supplies two sectors, one holding a sub-sector, and its tests rely
 * on the item positions of that first render.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/window/menus/StructureMenu.h"

namespace vx {
namespace {

RefPtr<TAction> Action(const char16_t* ACaption) {
    return RefPtr<TAction>(Creer<TAction>(String(ACaption)));
}

// The captions of the item's sub-items, in order.
std::vector<String> Legendes(const TMenuItem& AMenu) {
    std::vector<String> legendes;
    for (int k = 0; k < AMenu.Count(); ++k) legendes.push_back(AMenu.Items(k)->Caption);
    return legendes;
}

std::vector<TMenuItem*> Items(const TMenuItem& AMenu) {
    std::vector<TMenuItem*> items;
    for (int k = 0; k < AMenu.Count(); ++k) items.push_back(AMenu.Items(k));
    return items;
}

using Legendes_t = std::vector<String>;

// The actions are added out of order on purpose. Each auDebut goes in front of the earlier ones,
// so Debut2 precedes Debut, while each aLaSuite goes behind the earlier ones, so Suite precedes
// Suite2. Fin stays last although it was added first.
TEST(StructureMenu, LesPositionsDansUnSecteurSeRangentDebutSuiteFin) {
    TStructureMenu structure;
    structure.AjouterSecteurs(u"Config", {u"Fichier"});
    structure.AjouterActionMenu(u"Fichier", Action(u"Fin"), aLaFin);
    structure.AjouterActionMenu(u"Fichier", Action(u"Debut"), auDebut);
    structure.AjouterActionMenu(u"Fichier", Action(u"Suite"), aLaSuite);
    structure.AjouterActionMenu(u"Fichier", Action(u"Debut2"), auDebut);
    structure.AjouterActionMenu(u"Fichier", Action(u"Suite2"), aLaSuite);
    RefPtr<TMenuItem> menu(Creer<TMenuItem>());
    structure.MettreAJourMenu(menu.get(), u"");
    EXPECT_EQ(Legendes(*menu), (Legendes_t{u"Debut2", u"Debut", u"Suite", u"Suite2", u"Fin"}));
}

TEST(StructureMenu, UnSecteurInconnuDonneMoinsUnEtNAjouteRien) {
    TStructureMenu structure;
    structure.AjouterSecteurs(u"Config", {u"Fichier"});
    // A negative result means that no sector has that name; a successful add gives zero or more.
    EXPECT_EQ(structure.AjouterActionMenu(u"Inconnu", Action(u"A"), aLaFin), -1);
    EXPECT_TRUE(structure.Elements().empty());
    EXPECT_EQ(structure.AjouterActionMenu(u"FICHIER", Action(u"A"), aLaFin), 0)
        << "names compare without regard to case";
}

// The actions are added alternately to the sectors, so a correct order in the menu can come only
// from the sectors and not from the order of the calls. Sous lies inside Deux, which also has an
// entry of its own.
class StructureDeuxSecteurs : public ::testing::Test {
protected:
    StructureDeuxSecteurs() {
        structure.AjouterSecteurs(u"Config", {u"Un", u"Deux"});
        structure.AjouterSecteurs(u"Deux", {u"Sous"});
        structure.AjouterActionMenu(u"Deux", Action(u"D1"), aLaFin);
        structure.AjouterActionMenu(u"Un", Action(u"U1"), aLaFin);
        structure.AjouterActionMenu(u"Sous", Action(u"S1"), aLaFin);
        structure.AjouterActionMenu(u"Un", Action(u"U2"), aLaFin);
    }
    TStructureMenu structure;
    RefPtr<TMenuItem> menu{Creer<TMenuItem>()};
};

TEST_F(StructureDeuxSecteurs, LesSecteursSuiventLeurOrdreAvecUneLigneEntreEux) {
    structure.MettreAJourMenu(menu.get(), u"");
    EXPECT_EQ(Legendes(*menu), (Legendes_t{u"U1", u"U2", u"-", u"D1", u"-", u"S1"}));
    EXPECT_EQ(menu->Items(0)->GetAction()->GetCaption(), u"U1");
}

TEST_F(StructureDeuxSecteurs, UnSecondRenduGardeLesMemesElements) {
    structure.MettreAJourMenu(menu.get(), u"");
    const auto avant = Items(*menu);
    structure.MettreAJourMenu(menu.get(), u"");
    // The pointers are compared, not the captions: a second render must keep the very same item
    // objects, lines included.
    EXPECT_EQ(Items(*menu), avant);
    // A new entry takes its place among the kept ones.
    structure.AjouterActionMenu(u"Deux", Action(u"D0"), auDebut);
    structure.MettreAJourMenu(menu.get(), u"");
    EXPECT_EQ(Legendes(*menu), (Legendes_t{u"U1", u"U2", u"-", u"D0", u"D1", u"-", u"S1"}));
    EXPECT_EQ(menu->Items(0), avant[0]);
    // D0 takes position 3 and pushes D1 to 4, yet D1 is still the item that stood at 3 before.
    EXPECT_EQ(menu->Items(4), avant[3]);
}

TEST_F(StructureDeuxSecteurs, SansSeparateurLaLigneDisparaitAuRenduSuivant) {
    structure.MettreAJourMenu(menu.get(), u"");
    structure.SetSeparateur(u"Deux", false);
    structure.MettreAJourMenu(menu.get(), u"");
    // Only the line ahead of Deux goes; the one between D1 and S1 belongs to Sous and stays.
    EXPECT_EQ(Legendes(*menu), (Legendes_t{u"U1", u"U2", u"D1", u"-", u"S1"}));
    structure.SetSeparateur(u"Deux", true);
    structure.MettreAJourMenu(menu.get(), u"");
    EXPECT_EQ(Legendes(*menu), (Legendes_t{u"U1", u"U2", u"-", u"D1", u"-", u"S1"}));
}

TEST_F(StructureDeuxSecteurs, ViderContenuLibereLesElementsDuSecteurEtDeSesSousSecteurs) {
    structure.MettreAJourMenu(menu.get(), u"");
    // These references keep the two items alive after the structure lets go of them, so that their
    // parent and action can still be read.
    RefPtr<TMenuItem> d1(menu->Items(3));
    RefPtr<TMenuItem> s1(menu->Items(5));
    structure.ViderContenu(u"Deux");
    EXPECT_EQ(d1->Parent(), nullptr);
    EXPECT_EQ(s1->Parent(), nullptr);
    EXPECT_EQ(d1->GetAction(), nullptr);
    // U1 and U2 are left: S1 went along with D1 because Sous is a sub-sector of Deux.
    ASSERT_EQ(structure.Elements().size(), 2u);
    structure.MettreAJourMenu(menu.get(), u"");
    EXPECT_EQ(Legendes(*menu), (Legendes_t{u"U1", u"U2"}));
    // The sector lives on: new entries go into it.
    EXPECT_GE(structure.AjouterActionMenu(u"Sous", Action(u"S2"), aLaFin), 0);
    structure.MettreAJourMenu(menu.get(), u"");
    // Deux has no entry of its own now, so a single line parts U2 from S2, not one for each
    // sector.
    EXPECT_EQ(Legendes(*menu), (Legendes_t{u"U1", u"U2", u"-", u"S2"}));
}

TEST_F(StructureDeuxSecteurs, UnSecteurSeRendSeulDansSonMenu) {
    structure.MettreAJourMenu(menu.get(), u"Deux");
    // D1 comes first here, so the line that precedes it in the whole menu is not drawn.
    EXPECT_EQ(Legendes(*menu), (Legendes_t{u"D1", u"-", u"S1"}));
}

TEST(StructureMenu, LesLignesNeSAffichentQuEntreDesEntreesVisibles) {
    TStructureMenu structure;
    structure.AjouterSecteurs(u"Config", {u"Un", u"Deux", u"Trois"});
    // The action is kept in a variable so that its update handler can be set after the first
    // render.
    auto cachee = Action(u"D1");
    structure.AjouterActionMenu(u"Un", Action(u"U1"), aLaFin);
    structure.AjouterActionMenu(u"Deux", cachee, aLaFin);
    structure.AjouterActionMenu(u"Trois", Action(u"T1"), aLaFin);
    RefPtr<TMenuItem> menu(Creer<TMenuItem>());
    structure.MettreAJourMenu(menu.get(), u"");
    ASSERT_EQ(Legendes(*menu), (Legendes_t{u"U1", u"-", u"D1", u"-", u"T1"}));
    cachee->OnUpdate = [](TAction* A) { A->SetVisible(false); };
    // What a Popup does before it shows the menu.
    MettreAJourActions(*menu);
    std::vector<bool> visibles;
    for (TMenuItem* item : Items(*menu)) visibles.push_back(item->Visible);
    // Once D1 is hidden, the line before it stays and the one after it is hidden, which leaves U1,
    // one line and T1.
    EXPECT_EQ(visibles, (std::vector<bool>{true, true, false, false, true}));
}

}  // namespace
}  // namespace vx
