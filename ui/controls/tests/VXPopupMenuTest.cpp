/*
 * Opens real popup menus, plays keys in them and checks the order in which their handlers run,
 * then checks the HTML description of a menu and the bitmap made from a glyph. Popup returns once
 * the menu is closed, so the keys have to be queued before it is called. The handlers of the
 * fixture write to one shared journal, and the tests compare it whole, which verifies both the
 * order and the absence of extra calls. The description and bitmap tests open no menu and need no
 * fixture.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <stdexcept>
#include <thread>
#include <vector>

#include "ui/controls/menus/VXPopupMenu.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/icones/PoliceOrnafont.h"
#include "ui/window/Couleurs.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/menus/Raccourcis.h"

namespace vx {
namespace {

// Plays the keys in the menu that opens next, noting its items' texts.
void QuandLeMenuSOuvre(std::vector<QString>& ATextes, std::vector<int> ATouches) {
    // The zero delay makes this run when events are next processed, which is inside the menu's own
    // loop. ATextes is held by reference and must outlive the Popup call; the keys are copied
    // because this function has returned by then.
    QTimer::singleShot(0, [&ATextes, ATouches] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // With no menu open nothing is recorded, and a test that compares the texts then fails on
        // an empty list.
        if (!menu) return;
        for (QAction* action : menu->actions()) ATextes.push_back(action->text());
        for (int touche : ATouches) {
            QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier);
            QApplication::sendEvent(menu, &appui);
        }
        // Closes a menu that the keys left open; otherwise Popup would keep waiting and the test
        // would hang.
        if (QApplication::activePopupWidget()) FermerMenusOuverts();
    });
}

class VXPopupMenu : public ::testing::Test {
protected:
    VXPopupMenu() {
        // Each of the three handlers adds one word, so the journal reads as the sequence of calls.
        // A test that needs other behaviour replaces the handler it is concerned with.
        Menu->OnInitBeforePopup = [this](TVXPopupMenu* AMenu) {
            EXPECT_EQ(AMenu, Menu.get());
            Journal.push_back(u"avant");
        };
        Menu->OnPopup = [this](TPopupMenu*) { Journal.push_back(u"popup"); };
        Menu->OnPopupClosed = [this](TVXPopupMenu* AMenu) {
            EXPECT_EQ(AMenu, Menu.get());
            Journal.push_back(u"fermé");
        };
    }
    // Reference counted, so a handler can drop the fixture's reference while the menu is still
    // running.
    RefPtr<TVXPopupMenu> Menu{Creer<TVXPopupMenu>()};
    std::vector<String> Journal;
};

TEST_F(VXPopupMenu, LesItemsFaitsAvantLAffichageEtLaFermetureApresLeClic) {
    // The items are made just before the menu shows.
    Menu->OnInitBeforePopup = [this](TVXPopupMenu* AMenu) {
        Journal.push_back(u"avant");
        // The handler runs at each opening, so without this Clear the second Popup of the test
        // would show the item twice.
        AMenu->Items().Clear();
        AMenu->Items().Add(
            NouvelElementMenu(u"Actualiser", [this](TMenuItem*) { Journal.push_back(u"clic"); }));
    };
    EXPECT_TRUE(Menu->OwnerDraw);
    std::vector<QString> textes;
    // Down selects the first item and Return triggers it.
    QuandLeMenuSOuvre(textes, {Qt::Key_Down, Qt::Key_Return});
    Menu->Popup(10, 10);
    EXPECT_EQ(textes, std::vector<QString>{"Actualiser"});
    EXPECT_EQ(Journal, (std::vector<String>{u"avant", u"popup", u"clic", u"fermé"}));

    // Closed without a choice: closed is told all the same.
    Journal.clear();
    // The text is appended to textes a second time here; only the journal is compared from now on.
    QuandLeMenuSOuvre(textes, {Qt::Key_Escape});
    Menu->Popup(10, 10);
    EXPECT_EQ(Journal, (std::vector<String>{u"avant", u"popup", u"fermé"}));
}

TEST_F(VXPopupMenu, UnMenuQuiNePeutEtreFaitNeDitRien) {
    Menu->Items().Add(NouvelElementMenu(u"Ouvrir"));
    // Popup is called from a thread other than the one running the test. The menu has an item, so
    // emptiness is not why it stays closed, and the join ends the thread before the journal is
    // read. Not even OnInitBeforePopup may have been called.
    std::thread([&] { Menu->Popup(0, 0); }).join();
    EXPECT_TRUE(Journal.empty());
}

TEST_F(VXPopupMenu, LaFermetureEstDiteQuandLeClicLeveUneErreur) {
    Menu->Items().Add(
        NouvelElementMenu(u"Supprimer", [](TMenuItem*) { throw std::runtime_error("refusé"); }));
    std::vector<QString> textes;
    QuandLeMenuSOuvre(textes, {Qt::Key_Down, Qt::Key_Return});
    // The exception leaves through Popup and reaches its caller, yet the closing handler has
    // already run by then. The journal has no "clic" because this item's handler only throws.
    EXPECT_THROW(Menu->Popup(0, 0), std::runtime_error);
    EXPECT_EQ(Journal, (std::vector<String>{u"avant", u"popup", u"fermé"}));
}

TEST_F(VXPopupMenu, LeMenuPeutEtreLibereParSesGestionnaires) {
    // A plain pointer is kept because the click empties Menu. The closing handler is replaced as
    // well: the fixture's one compares its argument with Menu.get(), which is null by that time.
    // After Popup the object may be gone, so only ferme and Menu are read.
    TVXPopupMenu* menu = Menu.get();
    bool ferme = false;
    menu->OnPopupClosed = [&](TVXPopupMenu*) { ferme = true; };
    menu->Items().Add(NouvelElementMenu(u"Fermer", [this](TMenuItem*) { Menu = nullptr; }));
    std::vector<QString> textes;
    QuandLeMenuSOuvre(textes, {Qt::Key_Down, Qt::Key_Return});
    menu->Popup(0, 0);
    EXPECT_TRUE(ferme);
    EXPECT_EQ(Menu, nullptr);
}

// The start of the style of each item's box; the border widths, which vary from row to row, are
// appended to it.
const String kBoite = u"border-color: gray; padding-left: 5px; padding-right: 5px;";

TEST(DescriptionHTMLMenu, UnItemUnSeparateurEtUnItemCache) {
    RefPtr<TVXPopupMenu> menu(Creer<TVXPopupMenu>());
    // A menu without items gives an empty string, not an empty table.
    EXPECT_EQ(TVXPopupMenu::DescriptionHTMLMenu(*menu), u"");
    auto ouvrir = NouvelElementMenu(u"&Ouvrir", [](TMenuItem*) {});
    // The shortcut adds a second cell to the row; the rows of items without one have a single
    // cell.
    ouvrir->ShortCut = ShortCut('O', ssCtrl);
    menu->Items().Add(ouvrir);
    menu->Items().Add(NouvelElementMenu(u"-"));
    auto cache = NouvelElementMenu(u"Caché", [](TMenuItem*) {});
    // A hidden item is still described, in red. Being the last of its level, it also has the
    // bottom border: "0 1 1 1px" where the rows before it have "0 1 0 1px".
    cache->Visible = false;
    menu->Items().Add(cache);
    EXPECT_EQ(TVXPopupMenu::DescriptionHTMLMenu(*menu),
              u"<table cellpadding=\"0\">"
              u"<tr><td style=\"padding-left: 0px;border-top: 1px;\"><div style=\"" +
                  kBoite + u"border-width: 0 1 0 1px;\">Ouvrir</div></td><td>Ctrl+O</td></tr>" +
                  u"<tr><td style=\"padding-left: 0px;text-align: center; font-weight: bold;\">"
                  u"<div style=\"" +
                  kBoite + u"border-width: 0 1 0 1px;\">-----------------</div></td></tr>" +
                  u"<tr><td style=\"padding-left: 0px;color: red;\"><div style=\"" + kBoite +
                  u"border-width: 0 1 1 1px;\">Caché</div></td></tr>"
                  u"</table>");
}

// A submenu: children indented by 20 pixels after their parent, a child of
// a hidden parent in red, a disabled one in grey, captions escaped (the first "&" is the access
// key).
TEST(DescriptionHTMLMenu, LesSousMenus) {
    RefPtr<TVXPopupMenu> menu(Creer<TVXPopupMenu>());
    auto exporter = NouvelElementMenu(u"Exporter");
    auto csv = NouvelElementMenu(u"En <CSV> && texte", [](TMenuItem*) {});
    csv->Enabled = false;
    exporter->Add(csv);
    auto cache = NouvelElementMenu(u"Masqué");
    cache->Visible = false;
    auto enfant = NouvelElementMenu(u"Enfant", [](TMenuItem*) {});
    cache->Add(enfant);
    exporter->Add(cache);
    menu->Items().Add(exporter);
    // An item after the submenu shows that the indent returns to 0 from 40, and that the top
    // border belongs to the first row alone.
    menu->Items().Add(NouvelElementMenu(u"Fin", [](TMenuItem*) {}));
    const String attendu =
        u"<table cellpadding=\"0\">"
        // A parent with children keeps its bottom border.
        u"<tr><td style=\"padding-left: 0px;border-top: 1px;\"><div style=\"" +
        kBoite + u"border-width: 0 1 1 1px;\">Exporter</div></td></tr>" +
        u"<tr><td style=\"padding-left: 20px;color: gray;\"><div style=\"" + kBoite +
        u"border-width: 0 1 0 1px;\">En &lt;CSV&gt; &amp; texte</div></td></tr>" +
        u"<tr><td style=\"padding-left: 20px;color: red;\"><div style=\"" + kBoite +
        u"border-width: 0 1 1 1px;\">Masqué</div></td></tr>" +
        u"<tr><td style=\"padding-left: 40px;color: red;\"><div style=\"" + kBoite +
        u"border-width: 0 1 1 1px;\">Enfant</div></td></tr>" +
        u"<tr><td style=\"padding-left: 0px;\"><div style=\"" + kBoite +
        u"border-width: 0 1 1 1px;\">Fin</div></td></tr>"
        u"</table>";
    EXPECT_EQ(TVXPopupMenu::DescriptionHTMLMenu(*menu), attendu);
}

TEST(BitmapItem, UnCarreOpaqueDuCoteDeLaCocheSurLaCouleurDuMenu) {
    // The fonts are loaded first, and a failure stops the test here, since the pixel checks below
    // need the glyph.
    ASSERT_TRUE(InscrirePolicesSubstitution());
    ASSERT_TRUE(ChargerPoliceOrnafont());
    const auto image =
        TVXPopupMenu::BitmapItem(TypeInfoChar::CreateBasic(0xF059, clBlack, efsNormal, rNormal));
    const int cote = VXDPI::HauteurCocheMenu();
    ASSERT_GT(cote, 0);
    EXPECT_EQ(image->Width(), cote);
    EXPECT_EQ(image->Height(), cote);
    EXPECT_FALSE(image->Transparent);
    const QImage pixels = image->ImageDessinee();
    // The corner stands for the background, as the glyph is not expected to reach it.
    const QRgb fond = pixels.pixel(0, 0);
    EXPECT_EQ(TColor(ColorToRGB(VXJeuxCouleurs::CouleurFondMenu())),
              RGB(qRed(fond), qGreen(fond), qBlue(fond)));
    EXPECT_EQ(qAlpha(fond), 255);
    int encre = 0;
    // Each comparison adds 0 or 1, so encre counts the dark pixels. More than one side's worth is
    // required: a side of 16 would need at least 17.
    for (int y = 0; y < cote; ++y)
        for (int x = 0; x < cote; ++x) encre += qGray(pixels.pixel(x, y)) < 100;
    EXPECT_GT(encre, cote) << "the glyph is drawn";
}

}  // namespace
}  // namespace vx
