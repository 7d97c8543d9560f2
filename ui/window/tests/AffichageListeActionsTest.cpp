/*
 * Builds action lists in memory, has ConstruireMenu turn them into menu items, then compares
 * captions, image indexes and visibility with the expected tree. Categories are slash-separated
 * paths that become nested sub-menus, and the last argument asks for a separator between the items
 * already there and the new ones. Lists and menus are held by RefPtr, while the image lists are
 * locals that menus and action lists only point to.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "ui/window/menus/AffichageListeActions.h"

namespace vx {
namespace {

RefPtr<TAction> Action(const char16_t* ACaption, const char16_t* ACategorie, int AImage = -1) {
    RefPtr<TAction> action(Creer<TAction>(String(ACaption)));
    action->Category = ACategorie;
    action->ImageIndex = AImage;
    return action;
}

// Reads one level only: a sub-menu counts as its caption, so nested levels need a call of their
// own.
std::vector<String> Legendes(const TMenuItem& AMenu) {
    std::vector<String> legendes;
    for (int k = 0; k < AMenu.Count(); ++k) legendes.push_back(AMenu.Items(k)->Caption);
    return legendes;
}

using Legendes_t = std::vector<String>;

TEST(AffichageListeActions, UneCategorieAvecEtSansImagePartageUnSousMenu) {
    RefPtr<TActionList> liste(Creer<TActionList>());
    // Groupe appears nowhere in the expected menu; what follows the slash names the sub-menu. The
    // <3> becomes its image index and is left out of the caption.
    liste->Ajouter(Action(u"Copier", u"Groupe/Outils<3>"));
    liste->Ajouter(Action(u"Direct", u"Groupe"));
    // Neither the ampersand nor the lower case makes a second sub-menu: Coller joins Copier under
    // Outils, which keeps the spelling it was first given.
    liste->Ajouter(Action(u"Coller", u"Groupe/&outils"));
    liste->Ajouter(Action(u"Trier", u"Groupe/Outils/Tri<x>"));
    RefPtr<TMenuItem> menu(NouvelElementMenu(u"Actions"));
    menu->Add(NouvelElementMenu(u"Avant"));

    // The result counts direct additions only; Copier, Coller, Tri and Trier lie deeper and do not
    // add to it.
    EXPECT_EQ(TUtilAffichageListeActions::ConstruireMenu(liste.get(), menu.get(), true), 3)
        << "the separator, Outils and Direct";
    ASSERT_EQ(Legendes(*menu), (Legendes_t{u"Avant", u"-", u"Outils", u"Direct"}));
    TMenuItem* outils = menu->Items(2);
    EXPECT_EQ(outils->ImageIndex, 3);
    EXPECT_EQ(Legendes(*outils), (Legendes_t{u"Copier", u"Coller", u"Tri"}));
    EXPECT_EQ(outils->Items(2)->ImageIndex, -1) << "an unreadable number means no image";
    EXPECT_EQ(Legendes(*outils->Items(2)), (Legendes_t{u"Trier"}));
}

TEST(AffichageListeActions, UneCategorieDActionsCacheesEstCachee) {
    RefPtr<TActionList> liste(Creer<TActionList>());
    auto cachee = Action(u"A", u"G/Cachees");
    // The action is still visible when it is added and hides only when its update runs, so the
    // hidden sub-menu expected below depends on that update having taken place.
    cachee->OnUpdate = [](TAction* A) { A->SetVisible(false); };
    liste->Ajouter(cachee);
    liste->Ajouter(Action(u"B", u"G/Visibles"));
    auto profonde = Action(u"C", u"G/Haut/Bas");
    profonde->SetVisible(false);
    liste->Ajouter(profonde);
    RefPtr<TMenuItem> menu(NouvelElementMenu(u"Actions"));
    TUtilAffichageListeActions::ConstruireMenu(liste.get(), menu.get(), false);
    ASSERT_EQ(Legendes(*menu), (Legendes_t{u"Cachees", u"Visibles", u"Haut"}));
    EXPECT_FALSE(menu->Items(0)->Visible);
    EXPECT_TRUE(menu->Items(1)->Visible);
    EXPECT_FALSE(menu->Items(2)->Visible) << "a level holding only a hidden level is hidden";

    // Shown again once one of its actions is.
    cachee->OnUpdate = [](TAction* A) { A->SetVisible(true); };
    // Updating the sub-menu's own action is enough: it takes in the new state of the actions below
    // it.
    menu->Items(0)->GetAction()->Update();
    EXPECT_TRUE(menu->Items(0)->Visible);
}

TEST(AffichageListeActions, LesImagesDeLaListeRejoignentCellesDuMenu) {
    TImageList images(16, 16);
    QImage rouge(16, 16, QImage::Format_ARGB32);
    rouge.fill(Qt::red);
    QImage bleu(16, 16, QImage::Format_ARGB32);
    bleu.fill(Qt::blue);
    images.AjouterImage(rouge);
    images.AjouterImage(bleu);
    TImageList existantes(16, 16);
    existantes.AjouterImage(rouge);

    RefPtr<TActionList> liste(Creer<TActionList>());
    // The list holds a plain pointer, so images is declared first and outlives it.
    liste->Images = &images;
    liste->Ajouter(Action(u"Bleu", u"", 1));
    liste->Ajouter(Action(u"Aucune", u"", 7));
    RefPtr<TMenuItem> menu(NouvelElementMenu(u"Actions"));
    menu->Add(NouvelElementMenu(u"Avant"));
    menu->SubMenuImages = &existantes;
    TUtilAffichageListeActions::ConstruireMenu(liste.get(), menu.get(), false);
    ASSERT_EQ(existantes.Count(), 3);
    // One picture was already there, so index 1 of the action list becomes 1 + 1 = 2.
    EXPECT_EQ(menu->Items(1)->ImageIndex, 2);
    EXPECT_EQ(existantes.Image(2).pixel(0, 0), bleu.pixel(0, 0));
    // 7 lies outside the two pictures of the list and gives no image, instead of being shifted to
    // 8.
    EXPECT_EQ(menu->Items(2)->ImageIndex, -1);

    // An empty menu drops its former list and takes a copy of the actions'.
    RefPtr<TMenuItem> vide(NouvelElementMenu(u"Vide"));
    vide->SubMenuImages = &existantes;
    TUtilAffichageListeActions::ConstruireMenu(liste.get(), vide.get(), true);
    ASSERT_NE(vide->SubMenuImages, nullptr);
    EXPECT_NE(vide->SubMenuImages, &existantes);
    EXPECT_EQ(vide->SubMenuImages->Count(), 2);
    EXPECT_EQ(Legendes(*vide), (Legendes_t{u"Bleu", u"Aucune"})) << "no line at the top";
    // The copy starts at zero, so the index stays 1 here.
    EXPECT_EQ(vide->Items(0)->ImageIndex, 1);
}

TEST(AffichageListeActions, UneListeVideNAjouteRien) {
    RefPtr<TActionList> liste(Creer<TActionList>());
    RefPtr<TMenuItem> menu(NouvelElementMenu(u"Actions"));
    menu->Add(NouvelElementMenu(u"Avant"));
    // Even with the separator asked for, an empty list adds none.
    EXPECT_EQ(TUtilAffichageListeActions::ConstruireMenu(liste.get(), menu.get(), true), 0);
    EXPECT_EQ(menu->Count(), 1);
}

}  // namespace
}  // namespace vx
