// The flat button driven through its interface, its messages and the
// mouse and keys its window receives.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <map>
#include <memory>
#include <vector>

#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/tests/OutilsControles.h"
#include "ui/icones/PoliceOrnafont.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/controles/Bouton.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/messages/Minuteries.h"

namespace vx {
namespace {

using tests::Pomper;

// Each test gets a 400 by 200 borderless form that stays hidden until Montrer is called. The form
// owns and parents the buttons, so the tests keep raw pointers and free none of them, apart from
// the test about a handler that frees its button.
class FlatBouton : public ::testing::Test {
protected:
    FlatBouton() {
        // The fonts are registered before any control exists, since the tests compare widths that
        // depend on the caption and glyph faces.
        EXPECT_TRUE(InscrirePolicesSubstitution());
        EXPECT_TRUE(ChargerPoliceOrnafont());
        Forme = std::make_unique<TForm>(nullptr);
        Forme->BorderStyle = bsNone;
        Forme->SetBounds(0, 0, 400, 200);
    }
    ~FlatBouton() override {
        // The form goes first, in the body, while Clics is still alive: the click handlers hold
        // this and write to that map. Left to member destruction, the map would go before the
        // form. Pomper then runs what the teardown queued.
        Forme.reset();
        Pomper();
    }

    // The glyph button has no caption here and measures 20 by 20, the size the pixel and position
    // checks below count on. ACode picks the glyph.
    TVXFlatBoutonImage* Bouton(int ALeft, int ATop, TypeCodeChar ACode = 0xF021) {
        auto* b = new TVXFlatBoutonImage(Forme.get());
        b->SetParent(Forme.get());
        b->SetLeft(ALeft);
        b->SetTop(ATop);
        b->SetCaractereOrnafont(ACode, clNone);
        // A test that assigns its own OnClick replaces this handler, and Clics then stops counting
        // for that button.
        b->OnClick = [this, b](TControl* ASender) {
            EXPECT_EQ(ASender, b);
            // The map creates a missing entry at zero, so reading Clics for a button that was not
            // clicked gives 0 rather than an error.
            ++Clics[b];
        };
        return b;
    }
    void Montrer() {
        // The window has to be shown before it can be made active, and the pending events have to
        // run before a test relies on Focused().
        Forme->Show();
        // Focus events come only to the active window.
        QApplication::setActiveWindow(Forme->Widget());
        Pomper();
    }
    // A press or release of the left button at the client point, on the
    // button's window, the cursor put there first.
    static void Souris(TVXFlatBoutonImage* AB, QEvent::Type AType, QPoint APoint) {
        QWidget* w = AB->Widget();
        // The real cursor is moved as well as the event's position, because a repeat tick looks at
        // where the cursor is when it arrives, not at the last mouse event.
        QCursor::setPos(w->mapToGlobal(APoint));
        // Qt reports the buttons still held after the event: on a release the left button is the
        // one that changed but is no longer in the held set.
        const Qt::MouseButtons boutons =
            AType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(AType, APoint, w->mapToGlobal(APoint), Qt::LeftButton, boutons,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    // The default point lies inside a 20 by 20 button. The click is counted on the release, so the
    // pair is needed to get one.
    static void Cliquer(TVXFlatBoutonImage* AB, QPoint APoint = {5, 5}) {
        Souris(AB, QEvent::MouseButtonPress, APoint);
        Souris(AB, QEvent::MouseButtonRelease, APoint);
    }
    // The hint text is filled in beforehand, as a proposal the button may replace. A result of 0
    // accepts the hint and any other value refuses it. AInfo travels as a raw pointer and must
    // stay alive for the call.
    static LRESULT DemanderBulle(TVXFlatBoutonImage* AB, THintInfo& AInfo) {
        AInfo.HintStr = AB->Hint;
        return AB->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&AInfo));
    }

    std::unique_ptr<TForm> Forme;
    std::map<TVXFlatBoutonImage*, int> Clics;
};

TEST_F(FlatBouton, UneLegendeEgaleAuNomNEstNiMontreeNiMesuree) {
    TVXFlatBoutonImage* b = Bouton(0, 0);
    b->SetName(u"btnActualiser");
    // Layout and line count already allow a caption at this point, so the equality with the name
    // is the one thing left that can hide it. The same settings show "Actualiser" further down.
    b->SetCaptionLayout(ftlRight);
    b->SetCaptionLineCount(1);
    b->SetCaption(u"btnActualiser");
    EXPECT_FALSE(b->AvecCaption());
    EXPECT_EQ(b->Width(), 20);
    EXPECT_EQ(b->Height(), 20);
    b->SetCaption(u"Actualiser");
    EXPECT_TRUE(b->AvecCaption());
    EXPECT_GT(b->Width(), 40) << "the caption beside the glyph widens it";
    EXPECT_EQ(b->Height(), 20);
}

TEST_F(FlatBouton, SansGroupeJamaisEnfonceEtUnGroupeExclusif) {
    TVXFlatBoutonImage* seul = Bouton(0, 0);
    // AllowAllUp is set on a button that has no group, to show that neither a click nor
    // SetDown(true) can hold it down whatever that setting is.
    seul->SetAllowAllUp(true);
    seul->Click();
    EXPECT_FALSE(seul->GetDown());
    seul->SetDown(true);
    EXPECT_FALSE(seul->GetDown());

    TVXFlatBoutonImage* a = Bouton(30, 0);
    TVXFlatBoutonImage* b = Bouton(60, 0);
    TVXFlatBoutonImage* autre = Bouton(90, 0);
    a->SetGroupIndex(1);
    b->SetGroupIndex(1);
    autre->SetGroupIndex(2);
    // The button of group 2 is put down before anything happens in group 1, so that a click there
    // would be caught if it raised buttons of another group.
    autre->SetDown(true);
    a->Click();
    EXPECT_TRUE(a->GetDown());
    EXPECT_EQ(a->IndexEtat(), FBITI_Down);
    b->Click();
    EXPECT_TRUE(b->GetDown());
    EXPECT_FALSE(a->GetDown()) << "down is exclusive in the group";
    EXPECT_EQ(a->IndexEtat(), FBITI_Normal);
    EXPECT_TRUE(autre->GetDown()) << "another group is left alone";
    b->Click();
    EXPECT_TRUE(b->GetDown()) << "a down button stays down without AllowAllUp";
    // The second click left the button down, yet OnClick ran for it: the event does not depend on
    // a change of state.
    EXPECT_EQ(Clics[b], 2);

    // AllowAllUp reaches the whole group: the down one may come up.
    a->SetAllowAllUp(true);
    EXPECT_TRUE(b->AllowAllUp());
    // The third click on b, now allowed to raise the button. It brings the count to 3, the figure
    // that must not move when SetDownSansEvenement is called below.
    b->Click();
    EXPECT_FALSE(b->GetDown());
    // Group 0 heard nothing of it.
    EXPECT_TRUE(seul->AllowAllUp());
    // Clearing the setting on the ungrouped button must leave group 1 as it was. If the change
    // were sent to equal or all indexes without excluding 0, a would lose it.
    seul->SetAllowAllUp(false);
    EXPECT_TRUE(a->AllowAllUp()) << "a button without group tells no group";

    // Puts the button down without a click event, and must leave the handler assigned afterwards:
    // a handler lost here would silence the later clicks.
    b->SetDownSansEvenement(true);
    EXPECT_TRUE(b->GetDown());
    EXPECT_EQ(Clics[b], 3) << "no click";
    EXPECT_TRUE(static_cast<bool>(b->OnClick)) << "OnClick is back";
}

TEST_F(FlatBouton, UnClicHorsDeLaZoneImageNOuvreNiImageNiMenu) {
    TVXFlatBoutonImage* b = Bouton(0, 0);
    b->SetCaptionLayout(ftlRight);
    b->SetCaptionLineCount(1);
    b->SetCaption(u"Exporter");
    int clicsImage = 0, menus = 0;
    b->OnImageClick = [&](TControl*) { ++clicsImage; };
    RefPtr<TVXPopupMenu> menu(Creer<TVXPopupMenu>());
    menu->Items().Add(NouvelElementMenu(u"En PDF"));
    // The closing is queued because the menu is not open yet when this callback runs. It takes
    // effect at the next turn of the event loop; a menu left waiting for a choice would hold up
    // the test.
    menu->OnInitBeforePopup = [&](TVXPopupMenu*) {
        ++menus;
        QTimer::singleShot(0, [] { FermerMenusOuverts(); });
    };
    b->SetMenuDeroulant(menu.get());
    Montrer();
    const TRect image = b->RectImage();
    // Guards the point used next: with more than 10 pixels to the right of the image, x = Width -
    // 5 is certain to be over the caption.
    ASSERT_LT(image.Right, b->Width() - 10);

    // Over the caption.
    b->Perform(WM_MOUSEMOVE, 0, MakeLParam(b->Width() - 5, b->Height() / 2));
    b->Click();
    EXPECT_EQ(Clics[b], 1);
    EXPECT_EQ(clicsImage, 0);
    EXPECT_EQ(menus, 0);
    // Over the image: the image click, then the menu under the button.
    b->Perform(WM_MOUSEMOVE, 0, MakeLParam(image.Left + 2, image.Top + 2));
    b->Click();
    // OnClick runs for both zones; the image zone adds its own event and the menu to it.
    EXPECT_EQ(Clics[b], 2);
    EXPECT_EQ(clicsImage, 1);
    EXPECT_EQ(menus, 1);
    const TPoint sous = b->GetPointSousControle();
    EXPECT_EQ(menu->PopupX(), sous.X);
    EXPECT_EQ(menu->PopupY(), sous.Y);
    // The point is in screen coordinates, on the button's bottom edge, so the menu opens just
    // below it.
    EXPECT_EQ(sous.Y, b->ClientOrigin().Y + b->Height());
}

// One timer of 150 ms gives both delays. Ticks 1 and 2 (150 and 300 ms) only count, tick 3 (450
// ms) makes the first click, and each later tick makes one more.
TEST_F(FlatBouton, LaRepetitionA450PuisToutesLes150EtCesseHorsDuBouton) {
    TVXFlatBoutonImage* b = Bouton(10, 10);
    b->SetAutoRepeat(true);
    Montrer();
    const HWND h = b->Handle();
    Souris(b, QEvent::MouseButtonPress, {5, 5});
    // The press itself gives the focus, since the test did not call SetFocus.
    ASSERT_TRUE(b->Focused());
    EXPECT_EQ(b->IndexEtat(), FBITI_Click);
    EXPECT_EQ(PeriodeMinuterie(h, TVXFlatBoutonImage::kTimerRepetition), 150u);
    // Ticks of the timer, one per period: the third (450 ms) clicks, then each.
    std::vector<int> clics;
    // The ticks are sent by hand and the loop does not pump events, so the counts do not depend on
    // real time. The period is read again each time to show that the first repeat does not change
    // it.
    for (int i = 0; i < 5; ++i) {
        b->Perform(WM_TIMER, TVXFlatBoutonImage::kTimerRepetition, 0);
        clics.push_back(Clics[b]);
        EXPECT_EQ(PeriodeMinuterie(h, TVXFlatBoutonImage::kTimerRepetition), 150u);
    }
    EXPECT_EQ(clics, (std::vector<int>{0, 0, 1, 2, 3}));
    // The cursor leaves: the repeats are over for this press.
    QCursor::setPos(b->Widget()->mapToGlobal(QPoint(100, 100)));
    // The tick is what notices the departure: it makes no click and stops the timer, which then
    // reads as period 0. The button stays drawn as pressed because no release has arrived.
    b->Perform(WM_TIMER, TVXFlatBoutonImage::kTimerRepetition, 0);
    EXPECT_EQ(Clics[b], 3);
    EXPECT_EQ(PeriodeMinuterie(h, TVXFlatBoutonImage::kTimerRepetition), 0u);
    EXPECT_EQ(b->IndexEtat(), FBITI_Click) << "still held";
    // Back on it, still held: nothing starts again before the next press.
    QCursor::setPos(b->Widget()->mapToGlobal(QPoint(5, 5)));
    Pomper();
    EXPECT_EQ(PeriodeMinuterie(h, TVXFlatBoutonImage::kTimerRepetition), 0u);
    // The release clicks even though the repeats were cut short: three repeats plus this one make
    // 4. The cursor is over the button, so the state falls back to the hovered one.
    Souris(b, QEvent::MouseButtonRelease, {5, 5});
    EXPECT_EQ(Clics[b], 4) << "the release's own click";
    EXPECT_EQ(b->IndexEtat(), FBITI_MouseOn);

    // Let go before the first repeat: the timer stops with the press.
    Souris(b, QEvent::MouseButtonPress, {5, 5});
    EXPECT_EQ(PeriodeMinuterie(h, TVXFlatBoutonImage::kTimerRepetition), 150u);
    Souris(b, QEvent::MouseButtonRelease, {5, 5});
    EXPECT_EQ(PeriodeMinuterie(h, TVXFlatBoutonImage::kTimerRepetition), 0u);
    // One click more for the whole press, from the release: a press shorter than 450 ms counts
    // once, as on a button without AutoRepeat.
    EXPECT_EQ(Clics[b], 5);
    b->SetAutoRepeat(false);
    Souris(b, QEvent::MouseButtonPress, {5, 5});
    EXPECT_EQ(PeriodeMinuterie(h, TVXFlatBoutonImage::kTimerRepetition), 0u);
    Souris(b, QEvent::MouseButtonRelease, {5, 5});
}

TEST_F(FlatBouton, EnfonceParUneCommandeNiBulleNiPremierClic) {
    TVXFlatBoutonImage* b = Bouton(10, 10);
    b->Hint = u"Actualiser";
    b->SetHintEnfonce(u"Ne plus filtrer");
    Montrer();
    THintInfo info;
    // The button is up, so the proposed text goes through unchanged and the down hint is not used.
    EXPECT_EQ(DemanderBulle(b, info), 0);
    EXPECT_EQ(info.HintStr, u"Actualiser");

    b->AfficherEnfonce();
    EXPECT_TRUE(b->AppuiForce());
    // Each query has its own THintInfo, so a text written by an earlier one cannot be mistaken for
    // the answer.
    THintInfo refusee;
    EXPECT_NE(DemanderBulle(b, refusee), 0) << "no hint while shown pressed";
    // The click of a press made meanwhile is swallowed, once.
    Cliquer(b);
    EXPECT_EQ(Clics[b], 0);
    // Ends the forced display, after which a full press and release counts again.
    b->AfficherRelache();
    Cliquer(b);
    EXPECT_EQ(Clics[b], 1);

    // Down, the down hint.
    b->SetGroupIndex(3);
    b->SetDown(true);
    THintInfo enfonce;
    EXPECT_EQ(DemanderBulle(b, enfonce), 0);
    EXPECT_EQ(enfonce.HintStr, u"Ne plus filtrer");
}

TEST_F(FlatBouton, EntreeEtEspaceCliquentEtNeVontPasPlusLoin) {
    auto* defaut = new TButton(Forme.get());
    defaut->SetParent(Forme.get());
    defaut->SetBounds(200, 10, 80, 24);
    // A default button on the form would normally answer Enter. Its counter shows whether the key
    // went past the focused flat button.
    defaut->Default = true;
    int clicsDefaut = 0;
    defaut->OnClick = [&](TControl*) { ++clicsDefaut; };
    TVXFlatBoutonImage* b = Bouton(10, 10);
    Montrer();
    b->SetFocus();
    ASSERT_TRUE(b->Focused());
    // Each key is sent as a press and a release and must give one click in all, so the two keys
    // add up to 2. A click on both halves would give 4.
    for (auto [touche, texte] : {std::pair{Qt::Key_Return, "\r"}, std::pair{Qt::Key_Space, " "}}) {
        QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, texte);
        QApplication::sendEvent(b->Widget(), &appui);
        QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, texte);
        QApplication::sendEvent(b->Widget(), &relache);
    }
    EXPECT_EQ(Clics[b], 2);
    EXPECT_EQ(clicsDefaut, 0);
    b->SetEnabled(false);
    // Etats() and IndexEtat() are checked together in both directions, as the state flags and the
    // image index must agree after each change.
    EXPECT_EQ(b->Etats(), TVXFlatBoutonImage::kEtatDesactive);
    EXPECT_EQ(b->IndexEtat(), FBITI_Disabled);
    b->SetEnabled(true);
    EXPECT_EQ(b->Etats(), TVXFlatBoutonImage::kEtatNormal);
    EXPECT_EQ(b->IndexEtat(), FBITI_Normal);
}

TEST_F(FlatBouton, UnGestionnaireQuiLibereLeBouton) {
    TVXFlatBoutonImage* differe = Bouton(10, 10);
    TVXFlatBoutonImage* immediat = Bouton(40, 10);
    int detruits = 0, clicsImage = 0;
    for (TVXFlatBoutonImage* b : {differe, immediat}) {
        // b is copied because the loop variable is gone when the button is destroyed. The counters
        // are taken by reference, so both buttons must die before the test returns, and they do.
        b->SetOnDestroy([&, b](TObject* ASender) {
            EXPECT_EQ(ASender, static_cast<TObject*>(b));
            ++detruits;
        });
        b->OnImageClick = [&](TControl*) { ++clicsImage; };
    }
    // Release() frees later, when events are pumped; delete on the next line frees inside the
    // handler itself. The two buttons cover both ways for a handler to dispose of its sender.
    differe->OnClick = [differe](TControl*) { differe->Release(); };
    immediat->OnClick = [immediat](TControl*) { delete immediat; };
    // With AutoRepeat the press also starts a timer, which must be stopped before the click
    // handler deletes the button.
    immediat->SetAutoRepeat(true);
    Montrer();
    // With the mouse over the image zone, an image click would follow the ordinary click. That
    // makes its presence on the first button and its absence on the second meaningful.
    for (TVXFlatBoutonImage* b : {differe, immediat})
        b->Perform(WM_MOUSEMOVE, 0, MakeLParam(10, 10));  // over the image zone
    Cliquer(differe);
    EXPECT_EQ(clicsImage, 1) << "the deferred free waits for the message to end";
    EXPECT_EQ(detruits, 0);
    Pomper();
    EXPECT_EQ(detruits, 1);
    // Freed at once by its click, after the release: nothing touches it after.
    Cliquer(immediat);
    // Checked before Pomper: the destruction took place during the click and was not queued.
    EXPECT_EQ(detruits, 2);
    EXPECT_EQ(clicsImage, 1) << "no image click on a freed button";
    Pomper();
}

TEST_F(FlatBouton, LInterfaceDeCommande) {
    TVXFlatBoutonImage* b = Bouton(30, 20);
    Montrer();
    // The cast picks the IInterface base of the button, then Supports asks it for the command
    // interface, as a caller that knows only interfaces would.
    RefPtr<IActionCmd> cmd = Supports<IActionCmd>(static_cast<IInterface*>(b));
    ASSERT_TRUE(cmd);
    TObject* emetteur = nullptr;
    // This replaces the fixture's handler. The sender passed on must be the button object itself
    // and not some wrapper around it.
    cmd->SetOnClick([&](TObject* ASender) { emetteur = ASender; });
    b->Click();
    EXPECT_EQ(emetteur, static_cast<TObject*>(b));
    cmd->SetHint(u"Imprimer");
    cmd->SetShowHint(true);
    EXPECT_EQ(b->Hint, u"Imprimer");
    EXPECT_TRUE(b->ShowHint);
    cmd->SetEnabled(false);
    EXPECT_FALSE(b->Enabled());
    const TPoint o = b->ClientOrigin();
    // The rectangle is in screen coordinates and still answered once the button is disabled. It is
    // read before SetVisible(false), while the button is on screen.
    EXPECT_EQ(cmd->GetRectEcran(), (TRect{o.X, o.Y, o.X + 20, o.Y + 20}));
    EXPECT_EQ(cmd->GetPointSousControle(), (TPoint{o.X, o.Y + 20}));
    cmd->SetVisible(false);
    EXPECT_FALSE(b->Visible());
}

TEST_F(FlatBouton, UneImageIntrouvableDonneLImageDErreur) {
    TVXFlatBoutonImage* b = Bouton(0, 0);
    b->SetImageRessource(u"ImageQuiNExistePas");
    // The requested name is kept although nothing was found under it; only the picture is
    // replaced.
    EXPECT_EQ(b->ImageRessource(), u"ImageQuiNExistePas");
    // The error strip is six squares of the error image's height.
    EXPECT_EQ(b->ButtonStates(), bs6Etats);
    // The button shows one square of the strip at a time, so its width equals the image's height
    // and not six times it.
    EXPECT_EQ(b->Width(), TVXFlatBoutonImage::kHauteurImageErreur);
    EXPECT_EQ(b->Height(), TVXFlatBoutonImage::kHauteurImageErreur);
}

TEST_F(FlatBouton, UnGlypheAuxCouleursParDefautEtireParSonAlignementSeVoitSurLeFondDuParent) {
    // A help button: its glyph in the default colour, stretched to the
    // height of the band it is aligned in.
    Forme->SetColor(TColor{0x00FF00});
    TVXFlatBoutonImage* b = Bouton(0, 0, 0xF128);
    b->SetCaractereOrnafont(0xF128, clDefault);
    b->SetAutosize(true);
    b->SetAlign(alRight);
    Montrer();
    // Alignment to the right keeps the width of 20 and stretches the height to the form's 200. The
    // sampled pixels rely on both, hence the assertions.
    ASSERT_EQ(b->Width(), 20);
    ASSERT_EQ(b->Height(), 200);
    const QImage image = b->Widget()->grab().toImage();
    // Above and below the square face: the parent's background.
    for (const int y : {1, 40, 198}) EXPECT_EQ(image.pixel(10, y), qRgb(0, 0xFF, 0)) << y;
    // The face is centred and its glyph is drawn in the text colour: some
    // pixel of the face is far darker than the face.
    int sombres = 0;
    // The centred face covers rows (200 - 20) / 2 = 90 to 109. The green background has a qGray of
    // 255 * 16 / 32 = 127, above the threshold of 110, so any of it showing here is not counted as
    // dark.
    for (int x = 0; x < 20; ++x)
        for (int y = 90; y < 110; ++y) sombres += qGray(image.pixel(x, y)) < 110;
    EXPECT_GT(sombres, 5);
}

}  // namespace
}  // namespace vx
