// The skinned edit driven through its window: keys and presses sent to
// the native edit, the tip's delay moved on the manual tick count, the
// side zone found in the frame of a grab.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <memory>
#include <string>
#include <vector>

#include "testing/EvenementsQt.h"
#include "testing/TickCountManuel.h"
#include "ui/controls/bulles/VXHint.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/controls/styles/CrochetsStyle.h"
#include "ui/controls/tests/EcranEssai.h"
#include "ui/controls/tests/EditionsEssai.h"
#include "ui/controls/tests/OutilsControles.h"
#include "ui/controls/tests/PlancheEssai.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/icones/PoliceOrnafont.h"
#include "ui/window/Bitmap.h"
#include "ui/window/Dpi.h"
#include "ui/window/Ecrans.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/controles/Bouton.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/messages/Minuteries.h"
#include "ui/window/pressepapiers/PressePapiers.h"

namespace vx {
namespace {

using tests::Pomper;
using tests::Souris;
using tests::Taper;

// One private-use code point: the tests wrap it in a one-character String and give it as the
// zone's text. Its drawing is counted as dark pixels in the grab test.
constexpr Char kLoupe = 0xF002;

// An edit whose tip can be asked for by the test, as a descendant would.
class TEditionEssai : public TVXEdit {
public:
    using TVXEdit::TVXEdit;
    // Asks for the tip with no key event behind it, so a test can tell a refusal due to the focus
    // from one due to the key.
    void Afficher(const String& ATexte) { AfficherInfoBulle(ATexte); }
    // A picture in the zone, as the numeric edit shows its unit.
    void MettreImage(int ALargeur, int AHauteur, TColor ACouleur) {
        // The whole bitmap is filled with one colour, so a single pixel read from a grab tells
        // whether the picture was drawn there. The bitmap is then moved into the edit, and the
        // test keeps no pointer to it.
        auto image = std::make_unique<TBitmap>(ALargeur, AHauteur);
        image->Canvas().Brush.Color = ACouleur;
        image->Canvas().FillRect({0, 0, ALargeur, AHauteur});
        SetImageZoneInfo(std::move(image));
    }
    // A plain field read by the override below: changing it tells the edit nothing, so the test
    // that clears it also calls Invalidate.
    bool ZoneMontree = true;

protected:
    bool ZoneInfoVisible() override { return ZoneMontree; }
};

// Edits here are created with Forme as owner and parent. A test that loops over cases deletes its
// edit at the end of each turn, so that the next one starts at the same place with no tip, text or
// selection left over. Time in these tests is Tick, moved by hand: advancing it fires nothing,
// hence the WM_TIMER messages sent with Perform after each step.
class EditionSkin : public tests::TestEditions {
protected:
    TEditionEssai* Edition(int ALeft = 10, int ATop = 10, int AWidth = 150) {
        auto* e = new TEditionEssai(Forme.get());
        e->SetParent(Forme.get());
        e->SetBounds(ALeft, ATop, AWidth, 20);
        return e;
    }
};

// The expected heights are 20 × dpi / 96: 120 gives 25, 144 gives 30, 192 gives 40. Each case has
// its own form, because ChangeScale applies a ratio to the current size and the cases would
// otherwise multiply one another.
TEST_F(EditionSkin, HautDeVingtPixelsA96DpiSelonLaResolution) {
    struct {
        int Dpi;
        int Hauteur;
    } const cas[] = {{96, 20}, {120, 25}, {144, 30}, {192, 40}};
    for (const auto& c : cas) {
        TForm forme(nullptr);
        auto* e = new TVXEdit(&forme);
        e->SetParent(&forme);
        e->SetBounds(10, 10, 100, 35);  // a height asked for is not taken
        EXPECT_EQ(e->Height(), 20);
        forme.ChangeScale(c.Dpi, 96);
        EXPECT_EQ(e->Height(), c.Hauteur) << c.Dpi;
        EXPECT_EQ(VXComCtrls::HauteurStandard(e), c.Hauteur) << c.Dpi;
        // The refusal must hold after scaling as well, and for a height below the standard one as
        // it did for 35 above it.
        e->SetHeight(12);
        EXPECT_EQ(e->Height(), c.Hauteur) << c.Dpi;
    }
}

TEST_F(EditionSkin, AspectDeSkin) {
    auto* e = Edition();
    Forme->Show();
    Pomper();
    EXPECT_EQ(e->Color(), VXJeuxCouleurs::CouleurFondSaisie(false));
    EXPECT_EQ(e->Font().Name(), u"Arial");
    EXPECT_TRUE(e->Font().Style().Contient(fsBold));
    // Read-only is switched on while the edit is already shown, and the colour must follow at
    // once, with no pumping in between.
    e->SetReadOnly(true);
    EXPECT_EQ(e->Color(), VXJeuxCouleurs::CouleurFondSaisie(true));
    // The frame: 2 pixels all round with a border.
    EXPECT_EQ(e->ClientWidth(), 146);
    // 20 high less 2 pixels at the top and 2 at the bottom, as the width is 150 less 4.
    EXPECT_EQ(e->ClientHeight(), 16);
    EXPECT_EQ(CrochetsStyle::Crochet(u"TVXEdit"), String(u"TVXEditStyleHook"));
}

TEST_F(EditionSkin, UneLettreDansUnChampEnLectureSeuleLExplique) {
    auto* e = Edition();
    e->SetText(u"abc");
    e->SetReadOnly(true);
    Focaliser(e);
    Taper(e->Widget(), Qt::Key_X, "x");
    // Fatal if false: the lines after it read the tip's text and window, which is null when no tip
    // was shown.
    ASSERT_TRUE(e->InfoBulleAffichee());
    EXPECT_EQ(e->TexteInfoBulle(), u"Ce champ ne peut pas être modifié");
    ASSERT_NE(e->FenetreInfoBulle(), nullptr);
    EXPECT_TRUE(e->FenetreInfoBulle()->isVisible());
    // Beside the edit, at its right, level with its top.
    const QPoint coin = e->FenetreInfoBulle()->mapToGlobal(QPoint(0, 0));
    // ClientOrigin lies inside the 2-pixel border, so adding the full width lands 2 pixels past
    // the edit's outer right edge. Only a minimum is asked for, the exact gap being left free.
    EXPECT_GE(coin.x(), e->ClientOrigin().X + e->Width());
    // Taking the border's 2 pixels off the client origin gives the outer top of the edit.
    EXPECT_EQ(coin.y(), e->ClientOrigin().Y - 2);
    EXPECT_EQ(e->Text(), u"abc");
    // The timer watching it runs.
    EXPECT_EQ(PeriodeMinuterie(e->Handle(), TVXCustomEdit::kMinuterie), 100u);
}

// A capital letter, or a digit on a keyboard that types them with Shift,
// is typing too: Shift is no shortcut.
TEST_F(EditionSkin, UneMajusculeDansUnChampEnLectureSeuleLExpliqueAussi) {
    auto* e = Edition();
    e->SetReadOnly(true);
    Focaliser(e);
    Taper(e->Widget(), Qt::Key_X, "X", Qt::ShiftModifier);
    EXPECT_TRUE(e->InfoBulleAffichee());
    // Any key with nothing to say takes the tip away.
    e->SetReadOnly(false);
    // The edit is writable again, so this key goes into the text and gives the tip no reason to
    // stay. The X typed before was refused, which is why the text ends as "y" alone.
    Taper(e->Widget(), Qt::Key_Y, "y");
    EXPECT_FALSE(e->InfoBulleAffichee());
    EXPECT_EQ(e->Text(), u"y");
}

// Each of these keys carries a character, so having a text is not enough to count as typing.
// Ctrl+C arrives as control character 3, Escape as 27, and Tab and Return as their own control
// characters. A null tip window is checked too: no tip was put up, even hidden.
TEST_F(EditionSkin, TabEntreeEchapEtRaccourcisNeMontrentRien) {
    struct {
        const char* Cas;
        Qt::Key Touche;
        QString Texte;
        Qt::KeyboardModifiers Mod;
    } const cas[] = {
        {"tabulation", Qt::Key_Tab, "\t", {}},
        {"entree", Qt::Key_Return, "\r", {}},
        {"echap", Qt::Key_Escape, QString(QChar(27)), {}},
        {"copier", Qt::Key_C, QString(QChar(3)), Qt::ControlModifier},
    };
    for (const auto& c : cas) {
        auto* e = Edition();
        e->SetText(u"abc");
        e->SetReadOnly(true);
        Focaliser(e);
        Taper(e->Widget(), c.Touche, c.Texte, c.Mod);
        EXPECT_FALSE(e->InfoBulleAffichee()) << c.Cas;
        EXPECT_EQ(e->FenetreInfoBulle(), nullptr) << c.Cas;
        delete e;
    }
}

// Shift pressed while Ctrl is held (a key without a character), then a
// character from an input method (no key of its own): typing, not a
// shortcut.
TEST_F(EditionSkin, UnCaractereSansToucheApresCtrlMajLExplique) {
    auto* e = Edition();
    e->SetReadOnly(true);
    Focaliser(e);
    // The Shift press has an empty text and must show nothing by itself. It leaves Ctrl and Shift
    // as the last modifiers seen with a key.
    Taper(e->Widget(), Qt::Key_Shift, "", Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_FALSE(e->InfoBulleAffichee());
    // No modifier is given with this character. An edit that still relied on the Ctrl of the
    // previous key would take it for a shortcut and stay silent.
    Taper(e->Widget(), Qt::Key_unknown, QString::fromUtf8("é"));
    EXPECT_TRUE(e->InfoBulleAffichee());
}

TEST_F(EditionSkin, LaBulleDisparaitApresCinqSecondes) {
    auto* e = Edition();
    e->SetReadOnly(true);
    Focaliser(e);
    Taper(e->Widget(), Qt::Key_X, "x");
    ASSERT_TRUE(e->InfoBulleAffichee());
    // 4900 ms is still short of the limit, and the next 100 bring the total to exactly 5000, where
    // the tip must go: the bound is inclusive.
    Tick.Avancer(4900);
    e->Perform(WM_TIMER, TVXCustomEdit::kMinuterie, 0);
    EXPECT_TRUE(e->InfoBulleAffichee());
    Tick.Avancer(100);
    e->Perform(WM_TIMER, TVXCustomEdit::kMinuterie, 0);
    EXPECT_FALSE(e->InfoBulleAffichee());
    EXPECT_EQ(e->FenetreInfoBulle(), nullptr);
    // A period of 0 means the timer no longer runs, against 100 while a tip is shown. The edit
    // must stop it with the tip, or it would go on ticking for nothing.
    EXPECT_EQ(PeriodeMinuterie(e->Handle(), TVXCustomEdit::kMinuterie), 0u);
}

TEST_F(EditionSkin, UneNouvelleBulleRepartPourCinqSecondes) {
    auto* e = Edition();
    e->SetReadOnly(true);
    Focaliser(e);
    Taper(e->Widget(), Qt::Key_X, "x");
    Tick.Avancer(3000);
    Taper(e->Widget(), Qt::Key_Y, "y");
    // 6000 ms have now passed since the first key but only 3000 since the second. Had the second
    // tip kept the first one's start, it would be gone at this tick.
    Tick.Avancer(3000);
    e->Perform(WM_TIMER, TVXCustomEdit::kMinuterie, 0);
    EXPECT_TRUE(e->InfoBulleAffichee());
}

TEST_F(EditionSkin, LaBulleDisparaitQuandLaFenetreBougeOuLeChampEstQuitte) {
    auto* e = Edition();
    auto* autre = Edition(10, 50);
    e->SetReadOnly(true);
    Focaliser(e);
    Taper(e->Widget(), Qt::Key_X, "x");
    ASSERT_TRUE(e->InfoBulleAffichee());
    // A tick with neither time nor place changed. It proves that the tick after the move hides the
    // tip because of the move, not because any tick does.
    e->Perform(WM_TIMER, TVXCustomEdit::kMinuterie, 0);
    EXPECT_TRUE(e->InfoBulleAffichee()) << "nothing moved yet";
    Forme->SetLeft(60);
    Pomper();
    e->Perform(WM_TIMER, TVXCustomEdit::kMinuterie, 0);
    EXPECT_FALSE(e->InfoBulleAffichee());

    // The focus never left the edit, so the tip can come back after having been hidden by the
    // move.
    Taper(e->Widget(), Qt::Key_X, "x");
    ASSERT_TRUE(e->InfoBulleAffichee());
    // No tick is sent by hand here and the count does not advance: losing the focus is what must
    // close the tip.
    autre->SetFocus();
    Pomper();
    EXPECT_FALSE(e->InfoBulleAffichee());
}

TEST_F(EditionSkin, PasDeBulleSansLeFocus) {
    auto* e = Edition();
    auto* autre = Edition(10, 50);
    // Focusing the other edit also shows and activates the form, so the lack of focus is the one
    // thing that can keep the tip of the first from appearing.
    Focaliser(autre);
    ASSERT_FALSE(e->Focused());
    e->Afficher(u"Un message");
    EXPECT_FALSE(e->InfoBulleAffichee());
    EXPECT_EQ(e->FenetreInfoBulle(), nullptr);
}

// The message depends on the length the text would have reached: 30 over a limit of 10 warns,
// exactly 10 does not, and 7 present plus 6 pasted make 13, which warns.
TEST_F(EditionSkin, CollerAuDelaDeMaxLengthPrevientQueLeTexteEstCoupe) {
    struct {
        const char* Cas;
        const char16_t* Presse;
        const char16_t* Avant;
        bool Message;
    } const cas[] = {
        {"trente caracteres dans un champ vide", u"abcdefghijklmnopqrstuvwxyz0123", u"", true},
        {"dix caracteres dans un champ vide", u"abcdefghij", u"", false},
        {"trois de plus que la place", u"abcdef", u"1234567", true},
    };
    for (const auto& c : cas) {
        auto* e = Edition();
        e->SetMaxLength(10);
        e->SetText(c.Avant);
        Focaliser(e);
        // Start and length: the caret goes to the end with nothing selected, so the pasted text
        // adds to what is there. With the 7 characters selected, the 6 pasted would fit and no
        // message would be due.
        e->SetSel(static_cast<int>(e->Text().size()), 0);
        Clipboard().SetAsText(c.Presse);
        // Ctrl+V as a keyboard delivers it, with control character 22 as its text.
        Taper(e->Widget(), Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);
        EXPECT_EQ(e->InfoBulleAffichee(), c.Message) << c.Cas;
        if (c.Message) {
            EXPECT_EQ(e->TexteInfoBulle(),
                      u"Le nombre de caractères étant limité, seuls les 10 premiers ont été pris "
                      u"en compte")
                << c.Cas;
        }
        EXPECT_LE(e->Text().size(), 10u) << c.Cas;
        delete e;
    }
}

TEST_F(EditionSkin, CollerSurUneSelectionCompteCeQuiEstRemplace) {
    auto* e = Edition();
    e->SetMaxLength(10);
    e->SetText(u"1234567890");
    Focaliser(e);
    // All 10 characters are selected and so leave with the paste: 10 − 10 + 10 = 10, within the
    // limit. Adding the lengths without the selection would give 20 and a false warning.
    e->SetSel(0, 10);
    Clipboard().SetAsText(u"abcdefghij");
    Taper(e->Widget(), Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);
    EXPECT_FALSE(e->InfoBulleAffichee());
    EXPECT_EQ(e->Text(), u"abcdefghij");
}

TEST_F(EditionSkin, EntreeSelonOnModalResult) {
    struct {
        const char* Cas;
        TModalResult Reponse;
        std::vector<std::string> Attendu;
    } const cas[] = {
        {"mrNone avale la touche", mrNone, {"modal"}},
        {"mrOk quitte puis le bouton par defaut", mrOk, {"modal", "exit", "defaut"}},
        {"mrCancel suit le cours normal", mrCancel, {"modal", "defaut"}},
    };
    for (const auto& c : cas) {
        std::vector<std::string> journal;
        auto* e = Edition();
        // The result comes in as mrOk and goes out by reference as the case's answer, which
        // decides what Return does next. The handler captures locals of this turn by reference, so
        // the edit must be deleted before they go.
        e->OnModalResult = [&](TControl* S, TModalResult& R) {
            EXPECT_EQ(S, e);
            EXPECT_EQ(R, mrOk);
            journal.push_back("modal");
            R = c.Reponse;
        };
        EntreeAvecBoutonParDefaut(e, journal);
        // The order counts, not just the contents. With mrOk the edit is left before the default
        // button is clicked; with mrCancel the button is clicked and no exit is noted; with mrNone
        // neither happens.
        EXPECT_EQ(journal, c.Attendu) << c.Cas;
        delete e;
    }
}

TEST_F(EditionSkin, UnTroisiemeClicRapideSelectionneTout) {
    struct {
        const char* Cas;
        std::int64_t Apres;  // ms after the double click
        bool Tout;
    } const cas[] = {
        {"aussitot", 100, true},
        {"a la limite", 500, true},
        {"trop tard", 501, false},
    };
    // The time stamp of a case's first press. It grows by 100000 ms per case, so that the first
    // click of one case cannot be joined to the clicks of the case before.
    std::uint64_t t = 100000;
    for (const auto& c : cas) {
        auto* e = Edition();
        e->SetText(u"un deux trois");
        Focaliser(e);
        QWidget* w = e->Widget();
        const QPoint p(20, 10);
        // The delay runs from the double click, itself 100 ms after the first press. For the limit
        // case of the first stamps, the third press comes at 100000 + 100 + 500 = 100600.
        TroisClics(w, p, t, c.Apres);
        if (c.Tout) {
            EXPECT_EQ(e->SelStart(), 0) << c.Cas;
            // The 13 characters of the whole text, spaces included, where a double click alone
            // would take one word.
            EXPECT_EQ(e->SelLength(), 13) << c.Cas;
        } else {
            // Past the limit the press is an ordinary click: it sets the caret and drops the word
            // selected by the double click.
            EXPECT_EQ(e->SelLength(), 0) << c.Cas;
        }
        t += 100000;
        delete e;
    }
}

TEST_F(EditionSkin, LaZoneInfoPrendSaPlaceDansLeCadreADroite) {
    auto* e = Edition(10, 10, 150);
    // Measured before the zone exists, to check that setting it narrows the client and that
    // clearing it gives the full width back.
    const int largeurSans = e->ClientWidth();
    e->DefinirZoneInfo(String(1, kLoupe), clNone);
    ASSERT_TRUE(e->ZoneInfoPresente());
    const TRect zone = e->RectZoneInfo();
    EXPECT_LT(e->ClientWidth(), largeurSans);
    // The rectangle is counted from the edit's outer corner, border included, not from the client.
    // The zone therefore begins right where the client ends, and stops at the inner side of the
    // right border.
    EXPECT_EQ(zone.Left, 2 + e->ClientWidth());
    EXPECT_EQ(zone.Right, e->Width() - 2);
    EXPECT_EQ(zone.Top, 2);
    EXPECT_EQ(zone.Bottom, e->Height() - 2);
    // As wide as the glyph fitted in a box twice the height of "0".
    EXPECT_GT(zone.Largeur(), 4);
    EXPECT_LE(zone.Largeur(), 2 * e->Height());
    // The right part of the frame is the zone plus the border. With a zone 20 wide, the client
    // would be 150 − 4 − 20 = 126 and this margin 150 − 2 − 126 = 22.
    EXPECT_EQ(e->Cadre().Right, e->Width() - 2 - e->ClientWidth());

    e->EffacerZoneInfo();
    EXPECT_FALSE(e->ZoneInfoPresente());
    EXPECT_EQ(e->ClientWidth(), largeurSans);
    EXPECT_EQ(e->RectZoneInfo(), TRect{});
}

TEST_F(EditionSkin, UneImageDansLaZoneCentreeDansLaHauteur) {
    Forme->SetColor(clWhite);
    auto* e = Edition(10, 10, 150);
    e->MettreImage(30, 10, clRed);
    ASSERT_TRUE(e->ZoneInfoPresente());
    // The client keeps the standard height less the border; the zone takes
    // the picture's width and the room left above and below it.
    EXPECT_EQ(e->ClientHeight(), 16);
    // The picture is 10 high in a client of 16, which leaves 3 pixels above and 3 below. The same
    // 3 are kept on each side, so the zone takes 30 + 6 = 36 and the client keeps 110.
    EXPECT_EQ(e->ClientWidth(), 150 - 4 - (30 + 6));
    const TRect zone = e->RectZoneInfo();
    // With a client of 110, this is 115 to 145 across and 5 to 15 down: 2 pixels of border, then 3
    // of gap. The rectangle is the picture itself, without the gap around it.
    EXPECT_EQ(zone, (TRect{e->ClientWidth() + 5, 5, e->ClientWidth() + 35, 15}));
    EXPECT_LE(zone.Right, e->Width() - 2);
    Forme->Show();
    Pomper();
    const QImage image = e->Widget()->grab().toImage();
    // x = 130, y = 10 is the middle of the picture. The next check reads x = 113, in the gap
    // between the client, which ends at 112, and the picture, which starts at 115.
    EXPECT_EQ(image.pixel(zone.Left + 15, 10) & 0xFFFFFF, 0xFF0000u);
    EXPECT_NE(image.pixel(zone.Left - 2, 10) & 0xFFFFFF, 0xFF0000u);

    // A zone told not to show keeps its place, empty.
    e->ZoneMontree = false;
    e->Invalidate();
    const QImage cachee = e->Widget()->grab().toImage();
    EXPECT_NE(cachee.pixel(zone.Left + 15, 10) & 0xFFFFFF, 0xFF0000u);
    // Hiding must not give the room back, or the text would shift each time the zone's visibility
    // changes.
    EXPECT_EQ(e->ClientWidth(), 150 - 4 - 36);

    // A zone text takes the picture's place.
    e->DefinirZoneInfo(String(1, kLoupe), clNone);
    // A text zone runs up to the border, at 148, where the picture's rectangle stopped at 145. The
    // change of edge shows that the picture's layout is no longer used.
    EXPECT_EQ(e->RectZoneInfo().Right, e->Width() - 2);
}

TEST_F(EditionSkin, UnAppuiSurLaZoneLaPresseEtLaRelache) {
    auto* e = Edition(10, 10, 150);
    e->DefinirZoneInfo(String(1, kLoupe), clNone);
    std::vector<std::string> journal;
    e->OnAppuiZoneInfo = [&](TControl* S) {
        EXPECT_EQ(S, e);
        journal.push_back("appui");
    };
    e->OnRelachementZoneInfo = [&](TControl*) { journal.push_back("relache"); };
    Focaliser(e);
    const TRect zone = e->RectZoneInfo();
    // The point is in the edit's widget coordinates, the same as those of RectZoneInfo, so it goes
    // to Souris unconverted.
    const QPoint dansZone((zone.Left + zone.Right) / 2, (zone.Top + zone.Bottom) / 2);
    Souris(e->Widget(), QEvent::MouseButtonPress, dansZone, 1000);
    Pomper();
    EXPECT_EQ(journal, (std::vector<std::string>{"appui"}));
    EXPECT_TRUE(e->ZoneInfoEnfoncee());
    EXPECT_EQ(e->SelStart(), 0) << "the native edit never saw the press";
    Souris(e->Widget(), QEvent::MouseButtonRelease, dansZone, 1010);
    Pomper();
    EXPECT_EQ(journal, (std::vector<std::string>{"appui", "relache"}));
    EXPECT_FALSE(e->ZoneInfoEnfoncee());
    // The timer that watches a tip also watches a press on the zone, and must stop once the press
    // is over.
    EXPECT_EQ(PeriodeMinuterie(e->Handle(), TVXCustomEdit::kMinuterie), 0u);

    // On the border left of the text: not the zone.
    journal.clear();
    // x = 0 is in the frame as the zone is, but on its left side: being outside the client is not
    // enough to count as the zone. The time stamp is far from the earlier press, so the two cannot
    // make a double click.
    Souris(e->Widget(), QEvent::MouseButtonPress, {0, 10}, 5000);
    Pomper();
    EXPECT_TRUE(journal.empty());
}

TEST_F(EditionSkin, LAppuiSeRelacheQuandLaSourisSEloigneOuApresCinqSecondes) {
    auto* e = Edition(10, 10, 150);
    e->DefinirZoneInfo(String(1, kLoupe), clNone);
    int relaches = 0;
    e->OnRelachementZoneInfo = [&](TControl*) { ++relaches; };
    Focaliser(e);
    const TRect zone = e->RectZoneInfo();
    const QPoint dansZone((zone.Left + zone.Right) / 2, (zone.Top + zone.Bottom) / 2);
    const QPoint ecran = e->Widget()->mapToGlobal(dansZone);

    // The mouse events sent by the test do not move the real cursor, while the timer's check
    // follows the cursor's position. It must be on the zone before the press, or the first tick
    // would release at once.
    QCursor::setPos(ecran);
    Souris(e->Widget(), QEvent::MouseButtonPress, dansZone, 1000);
    Pomper();
    ASSERT_TRUE(e->ZoneInfoEnfoncee());
    e->Perform(WM_TIMER, TVXCustomEdit::kMinuterie, 0);
    EXPECT_EQ(relaches, 0);
    // The zone is at most 40 wide here, twice the height, so its middle is at most 20 pixels from
    // its edge: 40 to the right is past both the zone and the edit.
    QCursor::setPos(ecran + QPoint(40, 0));
    e->Perform(WM_TIMER, TVXCustomEdit::kMinuterie, 0);
    EXPECT_EQ(relaches, 1);
    EXPECT_FALSE(e->ZoneInfoEnfoncee());

    QCursor::setPos(ecran);
    Souris(e->Widget(), QEvent::MouseButtonPress, dansZone, 3000);
    Pomper();
    ASSERT_TRUE(e->ZoneInfoEnfoncee());
    // The cursor stays on the zone this time, so only the elapsed 5000 ms can release the press.
    // No button release is sent in either half of the test.
    Tick.Avancer(5000);
    e->Perform(WM_TIMER, TVXCustomEdit::kMinuterie, 0);
    // The count is cumulative: one release for the move away, one for the delay.
    EXPECT_EQ(relaches, 2);
}

TEST_F(EditionSkin, UneEditionDesactiveeNePressePasSaZone) {
    auto* e = Edition(10, 10, 150);
    e->DefinirZoneInfo(String(1, kLoupe), clNone);
    bool appui = false;
    e->OnAppuiZoneInfo = [&](TControl*) { appui = true; };
    Forme->Show();
    Pomper();
    e->SetEnabled(false);
    // Qt delivers no mouse press to a disabled widget, so the message is sent directly. The
    // handling of the message itself must refuse it, as an edit may be disabled between the press
    // and its message.
    e->Perform(WM_APPUI_ZONE_INFO, 0, 0);
    EXPECT_FALSE(appui);
    EXPECT_FALSE(e->ZoneInfoEnfoncee());
}

TEST_F(EditionSkin, TransformerEnLibelleUneSeuleFois) {
    auto* e = Edition(10, 10, 150);
    e->TransformerEnLibelle();
    EXPECT_TRUE(e->EstLibelle());
    EXPECT_TRUE(e->ReadOnly());
    EXPECT_EQ(e->BorderStyle(), bsNone);
    EXPECT_EQ(e->Color(), VXJeuxCouleurs::CouleurFond());
    // The top goes down 3 pixels, from 10 to 13, when the edit becomes a label, and the whole
    // width of 150 becomes client once the border is gone.
    EXPECT_EQ(e->Top(), 13);
    EXPECT_EQ(e->ClientWidth(), 150);
    // The second call must do nothing: applying the shift again would put the top at 16.
    e->TransformerEnLibelle();
    EXPECT_EQ(e->Top(), 13);
}

// The pixels of a grab of the form darker than AEcart from the entry
// background, inside R (form coordinates).
int PixelsEncre(const QImage& AImage, const TRect& R) {
    // The background of an enabled, writable entry is the reference, so the count has a meaning
    // only for edits in that state.
    const QRgb fond = CouleurVersQRgb(VXJeuxCouleurs::CouleurFondSaisie(false));
    int n = 0;
    for (int y = R.Top; y < R.Bottom; ++y)
        for (int x = R.Left; x < R.Right; ++x) {
            const QRgb p = AImage.pixel(x, y);
            // Compared in grey levels with a margin of 60: over a background of 240, only pixels
            // below 180 count. The faint edges of smoothed letters are left out.
            if (qGray(p) + 60 < qGray(fond)) ++n;
        }
    return n;
}

TEST_F(EditionSkin, GrabLaZoneLeTexteIndicatifEtLaBulle) {
    Forme->SetColor(clWhite);
    auto* zone = Edition(10, 10, 160);
    zone->SetText(u"serveur-01");
    zone->DefinirZoneInfo(String(1, kLoupe), clNone);
    auto* indicatif = Edition(10, 50, 160);
    indicatif->SetTexteIndicatif(u"Nom du serveur");
    auto* vide = Edition(10, 90, 160);
    auto* lecture = Edition(10, 130, 160);
    lecture->SetText(u"Lecture seule");
    lecture->SetReadOnly(true);
    Focaliser(lecture);
    Taper(lecture->Widget(), Qt::Key_X, "x");
    ASSERT_TRUE(lecture->InfoBulleAffichee());
    Pomper();
    // The tip is a window of its own and is grabbed separately below.
    const QImage image = Forme->Widget()->grab().toImage();
    EXPECT_TRUE(tests::SauverPlanche(image, "EditionSkin.png"));
    const QImage bulle = lecture->FenetreInfoBulle()->grab().toImage();
    EXPECT_TRUE(tests::SauverPlanche(bulle, "EditionSkinBulle.png"));

    // The glyph is drawn inside the zone, in the frame at the right.
    const TRect r = zone->RectZoneInfo();
    // The zone is relative to its edit while the grab covers the form, so the edit's position is
    // added to each side.
    const TRect zoneForme{zone->Left() + r.Left, zone->Top() + r.Top, zone->Left() + r.Right,
                          zone->Top() + r.Bottom};
    EXPECT_GT(PixelsEncre(image, zoneForme), 5);
    EXPECT_LE(zoneForme.Right, zone->Left() + zone->Width() - 1);
    // The placeholder shows in the empty edit only.
    const auto client = [](TVXCustomEdit* E) {
        // The client area alone, in form coordinates: leaving out the border and any zone keeps
        // their dark pixels from being counted as text.
        return TRect{E->Left() + 2, E->Top() + 2, E->Left() + 2 + E->ClientWidth(),
                     E->Top() + 2 + E->ClientHeight()};
    };
    EXPECT_GT(PixelsEncre(image, client(indicatif)), 20);
    // Exactly none: this edit has neither text nor placeholder, and the focus is in another one,
    // so no caret is drawn in it.
    EXPECT_EQ(PixelsEncre(image, client(vide)), 0);
    indicatif->SetText(u"x");
    Pomper();
    const QImage apres = Forme->Widget()->grab().toImage();
    // One "x" has less ink than the placeholder's words, so a lower count shows that the
    // placeholder went away when the text came.
    EXPECT_LT(PixelsEncre(apres, client(indicatif)), PixelsEncre(image, client(indicatif)));
    // The focused edit is framed in the focus colour.
    const QRgb cadre = image.pixel(lecture->Left(), lecture->Top() + 10);
    EXPECT_EQ(cadre & 0xFFFFFF, CouleurVersQRgb(clHighlight) & 0xFFFFFF);
}

// A disabled edit's side zone has the background the disabled entry shows,
// not the enabled entry's (a white block at the end of a grey field).
TEST_F(EditionSkin, UneEditionDesactiveeAUneZoneDuFondDeLaSaisie) {
    Forme->SetColor(clWhite);
    auto* e = Edition(10, 10, 160);
    e->DefinirZoneInfo(String(1, kLoupe), clNone);
    e->SetEnabled(false);
    Forme->Show();
    Pomper();
    const QImage image = Forme->Widget()->grab().toImage();
    const TRect r = e->RectZoneInfo();
    // A corner of the zone, away from its glyph, and the entry's own
    // background a few pixels in from its left edge.
    const QRgb zone = image.pixel(e->Left() + r.Left + 1, e->Top() + r.Top + 1);
    // 2 pixels inside the border, at mid-height. The edit has no text, so this pixel can only be
    // background.
    const QRgb saisie = image.pixel(e->Left() + 4, e->Top() + e->Height() / 2);
    EXPECT_EQ(zone & 0xFFFFFF, saisie & 0xFFFFFF);
    // Equality alone would also hold if both had kept the enabled colour; this makes sure that the
    // disabled look is really shown.
    EXPECT_NE(zone & 0xFFFFFF,
              CouleurVersQRgb(VXJeuxCouleurs::CouleurFondSaisie(false)) & 0xFFFFFF);
}

}  // namespace
}  // namespace vx
