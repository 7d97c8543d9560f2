// The menus a banner declares in the main menu: shared parents, sorted
// places, parents that hide with their sub-items, and removal of exactly
// what was added.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/menus/BouclierElevation.h"
#include "console/menus/MenusDeclares.h"
#include "foundation/text/Utf.h"
#include "ui/icones/PoliceOrnafont.h"

namespace vx::tests {
namespace {

RefPtr<TAction> Action(const char16_t* ACaption, int AGroupe = 0) {
    RefPtr<TAction> action(Creer<TAction>(String(ACaption)));
    action->GroupIndex = AGroupe;
    action->OnExecute = [](TAction*) {};
    return action;
}

// The captions of the item's children, hidden ones in brackets.
std::vector<std::string> Captions(const TMenuItem& AMenu) {
    std::vector<std::string> r;
    for (int k = 0; k < AMenu.Count(); ++k) {
        const TMenuItem* item = AMenu.Items(k);
        const std::string texte = Utf16VersUtf8(item->Caption);
        r.push_back(item->Visible ? texte : "[" + texte + "]");
    }
    return r;
}

TMenuItem* Enfant(const TMenuItem& AMenu, const char16_t* ACaption) {
    for (int k = 0; k < AMenu.Count(); ++k)
        if (AMenu.Items(k)->Caption == ACaption) return AMenu.Items(k);
    return nullptr;
}

using V = std::vector<std::string>;

class MenusDeclares : public ::testing::Test {
protected:
    RefPtr<TMenuItem> Principal = Creer<TMenuItem>();
    TMenusDeclares Menus{Principal.get()};
};

TEST_F(MenusDeclares, DeuxDeclarationsDeFichierPartagentUnMenuEtFusionnentLeursSousMenus) {
    const RefPtr<TAction> connecter = Action(u"Se connecter");
    const RefPtr<TAction> motDePasse = Action(u"Modifier le mot de passe...");
    const RefPtr<TAction> journal = Action(u"Journal");
    Menus.AjouterMenus(0, {UtilitairesAffichageAdminServeur::CreerInfosMenus({u"Fichier"}, {}, {},
                                                                             {connecter}, {}),
                           UtilitairesAffichageAdminServeur::CreerInfosMenus(
                               {u"Fichier", u"Utilitaires"}, {}, {}, {motDePasse}, {})});
    Menus.AjouterMenus(1, {UtilitairesAffichageAdminServeur::CreerInfosMenus(
                              {u"Fichier", u"Utilitaires"}, {}, {}, {journal}, {})});

    EXPECT_EQ(Captions(*Principal), V{"Fichier"});
    TMenuItem* fichier = Enfant(*Principal, u"Fichier");
    ASSERT_NE(fichier, nullptr);
    EXPECT_EQ(Captions(*fichier), (V{"Se connecter", "Utilitaires"}));
    TMenuItem* utilitaires = Enfant(*fichier, u"Utilitaires");
    ASSERT_NE(utilitaires, nullptr);
    EXPECT_EQ(Captions(*utilitaires), (V{"Journal", "Modifier le mot de passe..."}));
    // The shared parents belong to the row that made them.
    EXPECT_EQ(Menus.Memorises(1).size(), 1u);
}

TEST_F(MenusDeclares, LesElementsSeRangentParGroupeNonSigneSeparateursPuisLibellesSansCasse) {
    // Inserted in this order; groups compare as unsigned bytes, so -1 is
    // 255 and 256 is 0.
    struct Cas {
        const char16_t* Caption;
        int Groupe;
    };
    const Cas cas[] = {{u"zèbre", 0}, {u"Dernier", -1}, {u"beta", 0},        {u"-", 0},
                       {u"Alpha", 0}, {u"Deux", 2},     {u"ALPHA bis", 256}, {u"-", 2}};
    std::vector<RefPtr<TAction>> actions;
    for (const Cas& c : cas) {
        if (String(c.Caption) == u"-") {
            InsererMenuTrie(*Principal, NouvelElementMenu(u"-"), c.Groupe);
            continue;
        }
        actions.push_back(Action(c.Caption));
        RefPtr<TMenuItem> item(Creer<TMenuItem>());
        item->SetAction(actions.back());
        InsererMenuTrie(*Principal, item, c.Groupe);
    }
    EXPECT_EQ(Captions(*Principal),
              (V{"-", "Alpha", "ALPHA bis", "beta", "zèbre", "-", "Deux", "Dernier"}));
    // The item takes the group it was placed by.
    EXPECT_EQ(Principal->Items(7)->GroupIndex, -1);
}

TEST_F(MenusDeclares, ComparerMenusPlaceLesElementsSansActionAvantEtApresLesAutres) {
    RefPtr<TMenuItem> nu = NouvelElementMenu(u"zzz");  // neither handler nor sub-items
    RefPtr<TMenuItem> avecClic = NouvelElementMenu(u"bbb", [](TMenuItem*) {});
    RefPtr<TMenuItem> parent = NouvelElementMenu(u"aaa");
    parent->Add(NouvelElementMenu(u"x"));
    RefPtr<TMenuItem> ligne = NouvelElementMenu(u"-");
    struct Cas {
        const TMenuItem* Nouveau;
        int Groupe;
        const TMenuItem* Fils;
        int Attendu;
    };
    const Cas cas[] = {
        {nu.get(), 0, avecClic.get(), -1},       // a bare item goes first
        {avecClic.get(), 0, nu.get(), 1},        // and stays after one with a handler
        {avecClic.get(), 0, parent.get(), 1},    // "bbb" after the sub-menu "aaa"
        {parent.get(), 0, avecClic.get(), -1},   // "aaa" before "bbb"
        {ligne.get(), 0, nu.get(), -1},          // a separator goes first
        {nu.get(), 0, ligne.get(), 1},           // and before any other item
        {ligne.get(), 3, avecClic.get(), 1},     // the group first: 3 after 0
        {avecClic.get(), 200, parent.get(), 1},  // 200 after 0
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ComparerMenus(*c.Nouveau, c.Groupe, *c.Fils), c.Attendu)
            << Utf16VersUtf8(c.Nouveau->Caption) << " / " << Utf16VersUtf8(c.Fils->Caption);
    parent->GroupIndex = 5;
    EXPECT_EQ(ComparerMenus(*avecClic, -1, *parent), 1);  // 255 after 5
    EXPECT_EQ(ComparerMenus(*avecClic, 4, *parent), -1);
}

TEST_F(MenusDeclares, UnParentDontLesSousElementsSontCachesOuDesLignesSeCacheEtRevient) {
    const RefPtr<TAction> a = Action(u"Sauvegarder");
    const RefPtr<TAction> b = Action(u"Restaurer");
    a->SetVisible(false);
    b->SetVisible(false);
    Menus.AjouterMenus(0, {UtilitairesAffichageAdminServeur::CreerInfosMenus(
                              {u"Outils"}, {}, {}, {a, b}, {{OFM_Break}, {OFM_Break}})});
    TMenuItem* outils = Enfant(*Principal, u"Outils");
    ASSERT_NE(outils, nullptr);
    // Left: two lines, visible, and the two hidden entries.
    EXPECT_EQ(Captions(*outils), (V{"-", "-", "[Restaurer]", "[Sauvegarder]"}));
    EXPECT_FALSE(outils->Visible);

    b->SetVisible(true);
    MettreAJourActions(*outils);
    EXPECT_TRUE(outils->Visible);
    EXPECT_EQ(outils->Caption, u"Outils");

    b->SetVisible(false);
    MettreAJourActions(*outils);
    EXPECT_FALSE(outils->Visible);
}

TEST_F(MenusDeclares, RetirerMenusEnleveExactementLesElementsMemorises) {
    // What the main window made itself.
    RefPtr<TMenuItem> fichier = NouvelElementMenu(u"Fichier");
    fichier->Add(NouvelElementMenu(u"Ajouter un serveur", [](TMenuItem*) {}));
    fichier->Add(NouvelElementMenu(u"-"));
    fichier->Add(NouvelElementMenu(u"Quitter", [](TMenuItem*) {}));
    Principal->Add(fichier);
    const RefPtr<TAction> connecter = Action(u"Se connecter");
    const RefPtr<TAction> outil = Action(u"Nettoyer");
    const RefPtr<TAction> aide = Action(u"Aide en ligne");
    Menus.AjouterMenus(0, {UtilitairesAffichageAdminServeur::CreerInfosMenus(
                               {u"Fichier"}, {}, {}, {connecter}, {{OFM_Break}}),
                           UtilitairesAffichageAdminServeur::CreerInfosMenus(
                               {u"Outils", u"Base"}, {true, false}, {}, {outil}, {})});
    Menus.AjouterMenus(
        1, {UtilitairesAffichageAdminServeur::CreerInfosMenus({u"Aide"}, {}, {}, {aide}, {})});
    ASSERT_EQ(Captions(*Principal), (V{"-", "Aide", "Fichier", "Outils"}));
    ASSERT_EQ(fichier->Count(), 5);

    Menus.RetirerMenus(0);
    EXPECT_EQ(Captions(*Principal), (V{"Aide", "Fichier"}));
    EXPECT_EQ(Captions(*fichier), (V{"Ajouter un serveur", "-", "Quitter"}));
    EXPECT_TRUE(Menus.Memorises(0).empty());
    EXPECT_EQ(Captions(*Enfant(*Principal, u"Aide")), V{"Aide en ligne"});
    EXPECT_EQ(Menus.Memorises(1).size(), 2u);
    Menus.RetirerMenus(0);
    EXPECT_EQ(Captions(*Principal), (V{"Aide", "Fichier"}));
}

TEST_F(MenusDeclares, SeulesLesCommandesAElevationMontrentLeBouclierQuandIlYEnAUn) {
    ChargerPoliceOrnafont();
    const QImage bouclier = ImageBouclierElevation();
    ASSERT_FALSE(bouclier.isNull());
    // The glyph is drawn: the picture is not one flat colour.
    bool encre = false;
    for (int y = 0; y < bouclier.height() && !encre; ++y)
        for (int x = 0; x < bouclier.width() && !encre; ++x)
            encre = bouclier.pixel(x, y) != bouclier.pixel(0, 0);
    EXPECT_TRUE(encre);

    const RefPtr<TAction> admin = Action(u"Installer le service");
    const RefPtr<TAction> simple = Action(u"Voir le service");
    const auto infos = UtilitairesAffichageAdminServeur::CreerInfosMenus(
        {u"Service"}, {}, {}, {admin, simple}, {{OFM_Elevation}});
    Menus.SetBouclier(bouclier);
    Menus.AjouterMenus(0, {infos});
    TMenuItem* service = Enfant(*Principal, u"Service");
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(Enfant(*service, u"Installer le service")->Bitmap, bouclier);
    EXPECT_TRUE(Enfant(*service, u"Voir le service")->Bitmap.isNull());

    // An administrator: no shield given, none shown.
    Menus.RetirerMenus(0);
    Menus.SetBouclier({});
    Menus.AjouterMenus(0, {infos});
    EXPECT_TRUE(Enfant(*Enfant(*Principal, u"Service"), u"Installer le service")->Bitmap.isNull());
}

TEST(CreerInfosMenus, ChaqueElementPrendLesValeursDeSonRang) {
    const RefPtr<TAction> a = Action(u"A");
    const RefPtr<TAction> b = Action(u"B");
    const TypeInfosMenus infos = UtilitairesAffichageAdminServeur::CreerInfosMenus(
        {u"Fichier", u"Outils", u"Base"}, {false, true}, {3, 7, 9}, {a, b}, {{}, {OFM_Elevation}});
    ASSERT_EQ(infos.MenusPeres.size(), 3u);
    EXPECT_EQ(infos.MenusPeres[1].Caption, u"Outils");
    EXPECT_TRUE(infos.MenusPeres[1].Break);
    EXPECT_FALSE(infos.MenusPeres[2].Break);  // beyond the breaks given
    EXPECT_EQ(infos.MenusPeres[2].GroupIndex, 9);
    ASSERT_EQ(infos.Actions.size(), 2u);
    EXPECT_EQ(infos.Actions[0].Action, a);
    EXPECT_TRUE(infos.Actions[0].Options.EstVide());
    EXPECT_TRUE(infos.Actions[1].Options.Contient(OFM_Elevation));
    EXPECT_FALSE(infos.Actions[1].Options.Contient(OFM_Break));
}

}  // namespace
}  // namespace vx::tests
