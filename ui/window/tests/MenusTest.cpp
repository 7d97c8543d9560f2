/*
 * Exercises popup menus through the real QMenu they open, along with shortcut texts and item
 * lifetimes. Popup blocks until the menu closes, so a test first queues a zero-delay timer, whose
 * callback runs inside the menu's event loop, notes what is displayed, sends keys and closes the
 * menu. Once Popup has returned, the test compares those notes with the expected ones and reads
 * the clicks recorded by the fixture's handlers. Other tests cover items that outlive their menu,
 * a menu drawn without being opened, a call from another thread and the main loop turning under an
 * open menu.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <functional>
#include <thread>
#include <vector>

#include "OutilsPolices.h"
#include "foundation/services/ServicesApplication.h"
#include "foundation/tests/SuiteBouclePrincipale.h"
#include "testing/ReglagesRestaures.h"
#include "ui/window/Dpi.h"
#include "ui/window/ListeImages.h"
#include "ui/window/boucle/BoucleQt.h"
#include "ui/window/menus/Menus.h"
#include "ui/window/menus/Raccourcis.h"

namespace vx {
namespace {

// Once the menu is open: what the test does in it (keys sent to it), with
// what it saw.
struct TDansLeMenu {
    // These four lists run in parallel, one entry per action in menu order. A separator has its
    // entry, with an empty text; a hidden item has none.
    std::vector<QString> Textes;
    std::vector<bool> Actives;
    std::vector<bool> Cochees;
    std::vector<bool> Icones;
    // The first submenu's items' icons.
    std::vector<bool> IconesSousMenu;
    // Stays false if no popup was found, which tells a menu that did not open from one that was
    // empty.
    bool Ouvert = false;
};

// The press alone is enough: QMenu acts on arrows, Return and Escape when the key goes down.
void Touche(QWidget* AMenu, int ATouche) {
    QKeyEvent appui(QEvent::KeyPress, ATouche, Qt::NoModifier);
    QApplication::sendEvent(AMenu, &appui);
}

// Plays the keys in the menu that opens next, noting its actions first.
void QuandLeMenuSOuvre(TDansLeMenu& AVu, std::vector<int> ATouches) {
    // AVu is held by reference and must live until Popup returns. The keys are copied, because the
    // parameter is gone by the time the timer fires.
    QTimer::singleShot(0, [&AVu, ATouches] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        AVu.Ouvert = MenuOuvert();
        // Read before any key is sent, since a key may close the menu or change a check mark: the
        // lists show the state at opening.
        for (QAction* action : menu->actions()) {
            AVu.Textes.push_back(action->text());
            AVu.Actives.push_back(action->isEnabled());
            AVu.Cochees.push_back(action->isChecked());
            AVu.Icones.push_back(!action->icon().isNull());
        }
        // The submenu is found as a child object without being opened, so its icons must already
        // be set while only its parent is on screen.
        if (auto* sous = menu->findChild<QMenu*>())
            for (QAction* action : sous->actions())
                AVu.IconesSousMenu.push_back(!action->icon().isNull());
        // All the keys go to the menu found at the start, even if one opens a submenu; a test that
        // works inside a submenu needs its own callback.
        for (int touche : ATouches) Touche(menu, touche);
        // If the keys left the menu open, Popup would not return and the test would hang.
        if (QApplication::activePopupWidget()) FermerMenusOuverts();
    });
}

class Menus : public ::testing::Test {
protected:
    RefPtr<TPopupMenu> Menu{Creer<TPopupMenu>()};
    std::vector<String> Clics;
    // Makes a handler that adds ANom to Clics, so the list gives both which items ran and in what
    // order.
    TMenuItem::TSurClic Noter(String ANom) {
        return [this, ANom](TMenuItem*) { Clics.push_back(ANom); };
    }
};

TEST_F(Menus, PopupAttendLaFermetureEtCliqueLElementChoisi) {
    Menu->Items().Add(NouvelElementMenu(u"&Ouvrir", Noter(u"ouvrir")));
    Menu->Items().Add(NouvelElementMenu(u"-"));
    auto inactif = NouvelElementMenu(u"Inactif", Noter(u"inactif"));
    inactif->Enabled = false;
    Menu->Items().Add(inactif);
    auto cache = NouvelElementMenu(u"Caché", Noter(u"caché"));
    cache->Visible = false;
    Menu->Items().Add(cache);
    Menu->Items().Add(NouvelElementMenu(u"Fermer", Noter(u"fermer")));
    int surPopup = 0;
    Menu->OnPopup = [&](TPopupMenu*) { ++surPopup; };

    TDansLeMenu vu;
    // Down twice: the separator and the disabled item are skipped.
    QuandLeMenuSOuvre(vu, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
    Menu->Popup(100, 50);
    EXPECT_TRUE(vu.Ouvert);
    // Popup has returned, so the menu must already be closed: callers may count on that.
    EXPECT_FALSE(MenuOuvert());
    EXPECT_EQ(surPopup, 1);
    // The hidden item has no action at all, while the disabled one is listed and marked inactive.
    EXPECT_EQ(vu.Textes, (std::vector<QString>{"&Ouvrir", "", "Inactif", "Fermer"}));
    EXPECT_EQ(vu.Actives, (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(Clics, (std::vector<String>{u"fermer"}));

    // Closed without a choice: nothing runs.
    TDansLeMenu rien;
    QuandLeMenuSOuvre(rien, {Qt::Key_Escape});
    Menu->Popup(100, 50);
    EXPECT_EQ(Clics, (std::vector<String>{u"fermer"}));
}

// What the open menu (and its submenu, not shown) had.
struct TMenuHabille {
    tests::TPoliceVue Police, PoliceSousMenu;
    QColor Fond, Texte;
    bool Ouvert = false;
};

// Returns the look of the menu as it was while open. The callback writes to the local vu, which is
// still alive because Popup comes back only after the menu has closed.
TMenuHabille OuvrirPourVoir(TPopupMenu& AMenu) {
    TMenuHabille vu;
    QTimer::singleShot(0, [&vu] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        vu.Ouvert = true;
        vu.Police = tests::Vue(menu->font());
        // The submenu is not opened, so its font has to be set along with its parent's and not at
        // the moment it is shown.
        if (auto* sous = menu->findChild<QMenu*>()) vu.PoliceSousMenu = tests::Vue(sous->font());
        vu.Fond = menu->palette().color(QPalette::Active, QPalette::Window);
        vu.Texte = menu->palette().color(QPalette::Active, QPalette::WindowText);
        FermerMenusOuverts();
    });
    AMenu.Popup(100, 50);
    return vu;
}

TEST_F(Menus, UnMenuEstDansSaPoliceSousMenusComprisEtSuitSonChangement) {
    ASSERT_TRUE(InscrirePolicesSubstitution());
    // Fixed before the menu is made, because the 11 pixels expected of the default font hold at 96
    // DPI only.
    const auto dpi = tests::ReglageTemporaire(&DefinirDpi, &DpiDefini, 96);
    RefPtr<TPopupMenu> menu(Creer<TPopupMenu>());  // made at 96 DPI: its default font
    menu->Items().Add(NouvelElementMenu(u"Ouvrir"));
    auto sous = NouvelElementMenu(u"Exporter");
    sous->Add(NouvelElementMenu(u"En PDF"));
    menu->Items().Add(sous);

    struct Cas {
        StringView Face;
        int Hauteur;  // 0: the menu's default font
        int Pixels;
        TColor Texte;
    };
    // A negative height is the character height in pixels, so -21 gives 21. The default font comes
    // first: the same menu serves all the cases and would keep a font given earlier.
    const Cas cas[] = {
        {u"Tahoma", 0, 11, clMenuText},
        {u"Courier New", -21, 21, clBlue},
        {u"Small Fonts", -14, 14, clMaroon},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Pixels);
        if (c.Hauteur != 0) tests::DonnerPolice(menu->Font, c.Face, c.Hauteur, c.Texte);
        const TMenuHabille vu = OuvrirPourVoir(*menu);
        ASSERT_TRUE(vu.Ouvert);
        EXPECT_EQ(vu.Police.Famille, FamilleDeFace(c.Face));
        EXPECT_EQ(vu.Police.FamilleReelle, FamilleDeFace(c.Face));
        EXPECT_EQ(vu.Police.PixelsReels, c.Pixels);
        EXPECT_EQ(vu.PoliceSousMenu.FamilleReelle, FamilleDeFace(c.Face));
        EXPECT_EQ(vu.PoliceSousMenu.PixelsReels, c.Pixels);
        // The background stays the menu colour in each case; only the text takes the font's
        // colour.
        EXPECT_EQ(vu.Fond, tests::EnQt(clMenu));
        EXPECT_EQ(vu.Texte, tests::EnQt(c.Texte));
    }
}

TEST_F(Menus, LesElementsRadioDUnGroupeSExcluent) {
    for (const char16_t* nom : {u"a", u"b", u"c"}) {
        auto item = NouvelElementMenu(nom, Noter(nom));
        item->RadioItem = true;
        item->GroupIndex = 1;
        Menu->Items().Add(item);
    }
    auto autreGroupe = NouvelElementMenu(u"x");
    autreGroupe->RadioItem = true;
    autreGroupe->GroupIndex = 2;
    Menu->Items().Add(autreGroupe);
    // One item is checked in each group before opening, so the test can see a choice in group 1
    // move its own mark and leave group 2 alone.
    Menu->Items().Items(0)->SetChecked(true);
    autreGroupe->SetChecked(true);

    TDansLeMenu vu;
    QuandLeMenuSOuvre(vu, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
    Menu->Popup(0, 0);
    // Noted before the keys were played, hence "a" is still checked here although "b" is chosen
    // afterwards.
    EXPECT_EQ(vu.Cochees, (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(Clics, (std::vector<String>{u"b"}));
    EXPECT_FALSE(Menu->Items().Items(0)->GetChecked());
    // The handler only records a name, so it is the click itself that checked "b" and unchecked
    // "a".
    EXPECT_TRUE(Menu->Items().Items(1)->GetChecked());
    EXPECT_TRUE(autreGroupe->GetChecked()) << "another group is left alone";
}

TEST_F(Menus, UnSousMenuEtUnElementDeplaceDUnMenuAUnAutre) {
    auto fichier = NouvelElementMenu(u"Fichier");
    // The third argument is the item's name. Find looks for it below the top level too, as this
    // item sits inside Fichier.
    fichier->Add(NouvelElementMenu(u"Nouveau", Noter(u"nouveau"), u"mnNouveau"));
    Menu->Items().Add(fichier);
    EXPECT_EQ(Menu->Items().Find(u"mnNouveau")->Caption, u"Nouveau");

    RefPtr<TPopupMenu> autre(Creer<TPopupMenu>());
    TMenuItem* nouveau = Menu->Items().Find(u"mnNouveau");
    // Adding an item to another menu takes it out of the first, so an item has one parent at a
    // time and the caller removes nothing.
    autre->Items().Add(RefPtr<TMenuItem>(nouveau));
    EXPECT_EQ(fichier->Count(), 0);
    EXPECT_EQ(nouveau->Parent(), &autre->Items());
    EXPECT_EQ(Menu->Items().Find(u"mnNouveau"), nullptr);

    // The submenu opens with Right; its first item is chosen.
    fichier->Add(NouvelElementMenu(u"Enregistrer", Noter(u"enregistrer")));
    TDansLeMenu vu;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        Touche(menu, Qt::Key_Down);
        Touche(menu, Qt::Key_Right);
        // Right makes the submenu the active popup, so it is asked for again: the keys that follow
        // must go to it and not to its parent.
        auto* sous = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(sous, nullptr);
        ASSERT_NE(sous, menu);
        Touche(sous, Qt::Key_Down);
        Touche(sous, Qt::Key_Return);
    });
    Menu->Popup(0, 0);
    EXPECT_EQ(Clics, (std::vector<String>{u"enregistrer"}));
}

TEST_F(Menus, UnElementQuiSurvitASonPereNEnAPlus) {
    RefPtr<TMenuItem> fichier = NouvelElementMenu(u"Fichier");
    const RefPtr<TMenuItem> nouveau = NouvelElementMenu(u"Nouveau");
    fichier->Add(nouveau);
    // Drops the last reference to the parent. The child lives on through the test's own reference,
    // and its parent pointer must be cleared or it would point at a destroyed item.
    fichier = nullptr;
    EXPECT_EQ(nouveau->Parent(), nullptr);
    // It joins another menu without reaching back to the one that went.
    Menu->Items().Add(nouveau);
    EXPECT_EQ(nouveau->Parent(), &Menu->Items());
    EXPECT_EQ(Menu->Items().Count(), 1);
}

TEST_F(Menus, UnElementQuiSurvitASonMenuEstInactifEtSansGestionnaire) {
    Menu->Items().Add(NouvelElementMenu(u"Ouvrir", Noter(u"ouvrir"), u"mnOuvrir"));
    // These references outlive the menu below, like those of a caller that keeps the elements it
    // was given.
    std::vector<RefPtr<IElementMenu>> elements = Menu->GetElements();
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_TRUE(elements[0]->GetActif());
    EXPECT_TRUE(elements[0]->AGestionnaireClic());
    elements[0]->Cliquer(nullptr);
    EXPECT_EQ(Clics, (std::vector<String>{u"ouvrir"}));

    // With the menu gone, an element still gives its name but is inactive, and a click on it does
    // nothing: Clics keeps its single entry.
    Menu = nullptr;
    EXPECT_EQ(elements[0]->GetNom(), u"mnOuvrir");
    EXPECT_FALSE(elements[0]->GetActif());
    EXPECT_FALSE(elements[0]->AGestionnaireClic());
    elements[0]->Cliquer(nullptr);
    EXPECT_EQ(Clics, (std::vector<String>{u"ouvrir"}));
}

TEST(Raccourcis, LeTexteDUnRaccourci) {
    struct Cas {
        TShortCut Raccourci;
        StringView Texte;
    };
    // The modifiers come out as Ctrl, Maj, Alt, in whatever order the flags were combined.
    // Function keys are counted from F1, so VK_F1 + 4 is F5 and VK_F1 + 11 is F12.
    const Cas cas[] = {
        {ShortCut('S', ssCtrl), u"Ctrl+S"},
        {ShortCut('S', ssShift | ssCtrl), u"Ctrl+Maj+S"},
        {ShortCut('7', ssAlt | ssShift | ssCtrl), u"Ctrl+Maj+Alt+7"},
        {ShortCut(VK_DELETE, 0), u"Suppr"},
        {ShortCut(VK_F1 + 4, ssAlt), u"Alt+F5"},
        {ShortCut(VK_F1 + 11, 0), u"F12"},
        {ShortCut(VK_RETURN, ssShift), u"Maj+Entrée"},
        {ShortCut(VK_ESCAPE, 0), u"Échap"},
        {scNone, u""},
        // A key without a name gives no text, whatever its modifiers.
        {ShortCut(0xBA, ssCtrl), u""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Raccourci);
        EXPECT_EQ(ShortCutToText(c.Raccourci), c.Texte);
    }
    EXPECT_EQ(ShortCut('S', ssCtrl | ssLeft), scCtrl | 'S') << "mouse buttons are no modifier";
}

// Fills the caller's bitmap with one colour and returns it, so that it can be made and added to a
// list in a single expression.
TBitmap* Carre(TBitmap& ABitmap, TColor ACouleur) {
    ABitmap.SetSize(16, 16);
    ABitmap.Canvas().Brush.Color = ACouleur;
    ABitmap.Canvas().FillRect({0, 0, 16, 16});
    return &ABitmap;
}

TEST_F(Menus, LeRaccourciEnColonneEtLImageDeLaListeDuNiveau) {
    TBitmap rouge, vert;
    TImageList images(16, 16), imagesSous(16, 16);
    images.Add(*Carre(rouge, clRed));
    imagesSous.Add(*Carre(vert, clGreen));
    Menu->Images = &images;
    auto copier = NouvelElementMenu(u"&Copier", Noter(u"copier"));
    copier->ShortCut = ShortCut('C', ssCtrl);
    copier->ImageIndex = 0;
    Menu->Items().Add(copier);
    auto horsListe = NouvelElementMenu(u"Hors liste");
    // The list holds one image, at index 0, so index 1 is out of range: the item gets no icon and
    // the menu opens all the same.
    horsListe->ImageIndex = 1;
    Menu->Items().Add(horsListe);
    auto exporter = NouvelElementMenu(u"Exporter");
    // Items below Exporter take their pictures from this list, while Exporter itself belongs to
    // the level above. It has no index of its own and so shows no icon.
    exporter->SubMenuImages = &imagesSous;
    auto pdf = NouvelElementMenu(u"En PDF");
    pdf->ImageIndex = 0;
    exporter->Add(pdf);
    exporter->Add(NouvelElementMenu(u"En CSV"));
    Menu->Items().Add(exporter);

    TDansLeMenu vu;
    QuandLeMenuSOuvre(vu, {Qt::Key_Down, Qt::Key_Return});
    Menu->Popup(0, 0);
    // The shortcut follows a tab, which QMenu turns into a separate column at the right.
    EXPECT_EQ(vu.Textes, (std::vector<QString>{"&Copier\tCtrl+C", "Hors liste", "Exporter"}));
    EXPECT_EQ(vu.Icones, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(vu.IconesSousMenu, (std::vector<bool>{true, false}));
    EXPECT_EQ(Clics, (std::vector<String>{u"copier"}));
}

TEST_F(Menus, LImageDUnMenuOuvertMontreSesElementsVisiblesSansLOuvrir) {
    TBitmap rouge;
    TImageList images(16, 16);
    images.Add(*Carre(rouge, clRed));
    auto racine = NouvelElementMenu(u"Configuration");
    racine->SubMenuImages = &images;
    auto langues = NouvelElementMenu(u"Langues ...", Noter(u"langues"));
    langues->ImageIndex = 0;
    racine->Add(langues);
    racine->Add(NouvelElementMenu(u"-"));
    racine->Add(NouvelElementMenu(u"A propos ...", Noter(u"apropos")));
    const TFont police = Menu->Font;

    const QImage deux = ImageMenuOuvert(*racine, police);
    ASSERT_FALSE(deux.isNull());
    EXPECT_FALSE(MenuOuvert());
    // The item's picture from the level's list is drawn.
    bool rougeVu = false;
    // Looks for one pixel of exactly the list's red and stops at the first: enough to prove the
    // picture was drawn, wherever the style puts it.
    for (int y = 0; y < deux.height() && !rougeVu; ++y)
        for (int x = 0; x < deux.width() && !rougeVu; ++x)
            rougeVu = deux.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_TRUE(rougeVu);

    // One item fewer must make the image shorter, which shows that hidden items take no room.
    racine->Items(2)->Visible = false;
    const QImage une = ImageMenuOuvert(*racine, police);
    ASSERT_FALSE(une.isNull());
    EXPECT_LT(une.height(), deux.height());
    racine->Items(0)->Visible = false;
    racine->Items(1)->Visible = false;
    // With nothing visible the result is a null image, not an empty frame, so callers have to test
    // for it.
    EXPECT_TRUE(ImageMenuOuvert(*racine, police).isNull());
    EXPECT_TRUE(Clics.empty());
}

TEST_F(Menus, HorsDuThreadDeLInterfaceUnMenuNeSOuvrePas) {
    Menu->Items().Add(NouvelElementMenu(u"Ouvrir"));
    int surPopup = 0;
    Menu->OnPopup = [&](TPopupMenu*) { ++surPopup; };
    bool disponible = true;
    // The thread is joined at once, so the two variables it changes can be read afterwards without
    // a lock. Popup must return by itself here, or the join would wait for ever.
    std::thread([&] {
        disponible = TPopupMenu::HandleDisponible();
        Menu->Popup(0, 0);
    }).join();
    EXPECT_FALSE(disponible);
    // The refusal comes before OnPopup, so no handler runs on the wrong thread.
    EXPECT_EQ(surPopup, 0);
    EXPECT_TRUE(TPopupMenu::HandleDisponible());
}

// While the menu blocks, the main loop's idle services and a worker's
// posted task run.
TEST_F(Menus, LaBoucleTourneSousUnMenuOuvert) {
    RefPtr<TBoucleQt> boucle(Creer<TBoucleQt>());
    // The previous loop is kept so that it can be put back once the menu has closed.
    auto ancienne = DefinirBouclePrincipale(RefPtr<IBouclePrincipale>(boucle.get()));
    int idle = 0;
    auto service = suiteboucle::Inscrire([&] {
        ++idle;
        return true;
    });
    bool tache = false;
    Menu->Items().Add(NouvelElementMenu(u"Ouvrir"));
    QTimer::singleShot(0,
                       [&] { std::thread([&] { boucle->Poster([&] { tache = true; }); }).join(); });
    // The menu closes once both have been seen (or after 10 s, so that a
    // loop that does not turn fails the test instead of hanging it): a
    // fixed delay would race a loaded machine.
    QTimer fermeture;
    QElapsedTimer depuis;
    depuis.start();
    QObject::connect(&fermeture, &QTimer::timeout, [&] {
        if ((tache && idle >= 1) || depuis.elapsed() > 10000) FermerMenusOuverts();
    });
    // Fires every 5 ms inside the menu's loop, checking whether the menu may close.
    fermeture.start(5);
    Menu->Popup(0, 0);
    fermeture.stop();
    DefinirBouclePrincipale(ancienne);
    TServicesApplication::Arreter();
    EXPECT_TRUE(tache);
    EXPECT_GE(idle, 1);
}

}  // namespace
}  // namespace vx
