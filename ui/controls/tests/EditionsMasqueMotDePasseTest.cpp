// The skinned mask edit and the password edit driven through their
// windows: keys and presses sent to the native edit, the held button's
// delay moved on the manual tick count.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <memory>
#include <string>
#include <vector>

#include "testing/EvenementsQt.h"
#include "testing/TickCountManuel.h"
#include "ui/controls/saisies/EditionMasqueSkin.h"
#include "ui/controls/saisies/EditionMotDePasse.h"
#include "ui/controls/styles/CrochetsSaisies.h"
#include "ui/controls/styles/CrochetsStyle.h"
#include "ui/controls/tests/EcranEssai.h"
#include "ui/controls/tests/EditionsEssai.h"
#include "ui/controls/tests/OutilsControles.h"
#include "ui/controls/tests/PlancheEssai.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/icones/PoliceOrnafont.h"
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

class Editions : public tests::TestEditions {
protected:
    // The form is passed both as owner and as parent, so a test need not free the edit. Left and
    // size are fixed; a test that wants several edits stacks them by giving each its own ATop, for
    // instance 10, 40 and 70.
    template <class T>
    T* Ajouter(int ATop = 10) {
        auto* e = new T(Forme.get());
        e->SetParent(Forme.get());
        e->SetBounds(10, ATop, 150, 20);
        return e;
    }
    // The middle of the side button, in window coordinates.
    static QPoint MilieuBouton(const TVXCustomEdit& AEdit) {
        const TRect r = AEdit.RectZoneInfo();
        return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    }
};

// The skinned mask edit.

TEST_F(Editions, LesDeuxEditionsNommentLeCrochetDeLEdition) {
    // The count is checked apart from the hook's name: a class registered twice could still
    // resolve to the right hook.
    for (StringView classe : {u"TVXEditMask", u"TVXEditPassword"}) {
        EXPECT_EQ(CrochetsStyle::NombreInscriptions(classe), 1);
        EXPECT_EQ(CrochetsStyle::Crochet(classe), String(kCrochetStyleEdition));
    }
}

TEST_F(Editions, MasqueEntreeSelonOnModalResult) {
    // The handler's answer decides how far Enter goes. With mrNone it stops after the handler.
    // With mrOk the edit is left first, and only then does the default button act. Without a
    // handler the key reaches the default button and no exit is noted beforehand.
    struct {
        const char* Cas;
        bool AvecGestionnaire;
        TModalResult Reponse;
        std::vector<std::string> Attendu;
    } const cas[] = {
        {"0 arrete la touche", true, mrNone, {"modal"}},
        {"1 quitte puis le bouton par defaut", true, mrOk, {"modal", "exit", "defaut"}},
        {"sans gestionnaire la touche suit son cours", false, mrNone, {"defaut"}},
    };
    for (const auto& c : cas) {
        std::vector<std::string> journal;
        auto* e = Ajouter<TVXEditMask>();
        if (c.AvecGestionnaire)
            e->OnModalResult = [&](TControl*, TModalResult& R) {
                journal.push_back("modal");
                R = c.Reponse;
            };
        EntreeAvecBoutonParDefaut(e, journal);
        EXPECT_EQ(journal, c.Attendu) << c.Cas;
        // Deleted before the next case adds its own edit, and before the journal that its handlers
        // hold by reference goes out of scope.
        delete e;
    }
}

TEST_F(Editions, MasqueTroisClicsRapidesSelectionnentTout) {
    auto* e = Ajouter<TVXEditMask>();
    // The mask has three parts: the pattern, whether the literals are kept in Text (0 drops them),
    // and the character that stands for a blank.
    e->SetEditMask(u"!99 99 99 99 99 99;0;–");
    e->SetText(u"0612345678");
    Focaliser(e);
    QWidget* w = e->Widget();
    const QPoint p(30, 10);
    TroisClics(w, p, 1000, 200);
    EXPECT_EQ(e->SelStart(), 0);
    // The selection spans the whole edit text and not just the ten digits typed: 12 digit places
    // plus 5 separating spaces make 17.
    EXPECT_EQ(e->SelLength(), 17);
}

TEST_F(Editions, MasqueLaFrappeSuitLeMasqueSousLeSkin) {
    auto* e = Ajouter<TVXEditMask>();
    e->SetEditMask(u"!\\+\\ 999;0; ");
    Focaliser(e);
    // The caret starts before the two literals, the plus sign and the space, so the first digit
    // has to skip them to reach a digit place.
    e->SetSel(0, 0);
    // The letter does not fit a digit place and must be dropped without using it up: 3, a, 3 fills
    // two of the three places and leaves the last one blank.
    for (auto [touche, texte] :
         {std::pair{Qt::Key_3, "3"}, std::pair{Qt::Key_A, "a"}, std::pair{Qt::Key_3, "3"}})
        Taper(e->Widget(), touche, texte);
    EXPECT_EQ(e->EditText(), u"+ 33 ");
    EXPECT_EQ(e->Text(), u"33");
    // The skinned edit's look is kept: its standard height.
    EXPECT_EQ(e->Height(), VXComCtrls::HauteurStandard(e));
}

TEST_F(Editions, MasqueLaValidationPeutEtreRemplacee) {
    auto* e = Ajouter<TVXEditMask>();
    e->SetEditMask(u"!0000\\/90\\/90;1;_");
    // The month is "1_": its optional first digit is filled, but the required second one is still
    // blank, as is the day, so validation throws.
    e->SetEditText(u"2026/1_/__");
    EXPECT_THROW(e->ValidateEdit(), EMasqueSaisie);
    // A hook that puts the text right and accepts it.
    e->SurValiderMasque = [](TControl* S, bool& AValide) {
        // The flag comes in false because the text is still incomplete; the hook has to set it to
        // true for the edit to accept.
        EXPECT_FALSE(AValide);
        static_cast<TVXEditMask*>(S)->SetText(u"2026/01/01");
        AValide = true;
    };
    EXPECT_NO_THROW(e->ValidateEdit());
    EXPECT_EQ(e->Text(), u"2026/01/01");
    // One that refuses a complete text.
    e->SurValiderMasque = [](TControl*, bool&) {};
    // The text is complete by now, yet leaving the flag alone refuses it. The hook's answer
    // therefore replaces the mask's own check instead of adding to it.
    EXPECT_THROW(e->ValidateEdit(), EMasqueSaisie);
}

TEST_F(Editions, MasqueLeBoutonEnfonceEtRelache) {
    auto* e = Ajouter<TVXEditMask>();
    e->DefinirTexteBouton(String(1, Char(0xF073)), clNone);
    std::vector<std::string> journal;
    e->OnButtonDown = [&](TControl*) { journal.push_back("down"); };
    e->OnButtonUp = [&](TControl*) { journal.push_back("up"); };
    Focaliser(e);
    // The button takes up the whole info zone, which is why MilieuBouton can aim at it through
    // RectZoneInfo.
    EXPECT_EQ(e->RectBouton(), e->RectZoneInfo());
    EXPECT_FALSE(e->RectBouton().EstVide());
    Souris(e->Widget(), QEvent::MouseButtonPress, MilieuBouton(*e), 1000);
    Pomper();
    Souris(e->Widget(), QEvent::MouseButtonRelease, MilieuBouton(*e), 1010);
    Pomper();
    EXPECT_EQ(journal, (std::vector<std::string>{"down", "up"}));
    e->EffacerBouton();
    EXPECT_TRUE(e->RectBouton().EstVide());
}

// The password edit.

class TMotDePasseEssai : public TVXEditPassword {
public:
    using TVXEditPassword::TVXEditPassword;
    // Brings out whether the side zone is shown, so that tests can check the eye without reading
    // pixels.
    bool OeilDessine() { return ZoneInfoVisible(); }
};

TEST_F(Editions, MotDePasseLOeilMontreLeTexteTantQuIlEstTenu) {
    auto* e = Ajouter<TMotDePasseEssai>();
    e->SetText(u"s3cret");
    Focaliser(e);
    // The cast is unchecked and relies on the edit's native widget being a QLineEdit.
    auto* ligne = static_cast<QLineEdit*>(e->Widget());
    EXPECT_EQ(ligne->echoMode(), QLineEdit::Password);
    // QLineEdit has no property for its masking character; it asks its style for this hint, so the
    // hint tells what is really drawn.
    EXPECT_EQ(ligne->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, ligne),
              '*');
    const QPoint oeil = MilieuBouton(*e);
    // QCursor::setPos takes screen coordinates, while the presses are sent in the widget's own.
    const QPoint ecran = e->Widget()->mapToGlobal(oeil);

    // The ways a shown password gets masked again. Each one is run while the eye is held and the
    // text is in clear.
    struct {
        const char* Cas;
        std::function<void()> Lacher;
    } const cas[] = {
        {"relache",
         [&] {
             Souris(e->Widget(), QEvent::MouseButtonRelease, oeil, 0);
             Pomper();
         }},
        {"la souris s'eloigne",
         [&] {
             QCursor::setPos(ecran + QPoint(40, 0));
             // The timer message is sent by hand, so the edit looks at the cursor's new place at
             // once and the test does not wait for a real timer.
             e->Perform(WM_TIMER, TVXCustomEdit::kMinuterie, 0);
         }},
        {"cinq secondes",
         [&] {
             // Brackets the limit: at 4900 ms the text is still in clear, and at 4900 + 100 = 5000
             // ms it is masked, although the button is still down.
             Tick.Avancer(4900);
             e->Perform(WM_TIMER, TVXCustomEdit::kMinuterie, 0);
             EXPECT_EQ(ligne->echoMode(), QLineEdit::Normal);
             Tick.Avancer(100);
             e->Perform(WM_TIMER, TVXCustomEdit::kMinuterie, 0);
         }},
    };
    std::uint64_t t = 10000;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Cas);
        // Put back on the eye for each case, since an earlier one moves the cursor away. Left
        // there, it would mask the text at the next timer message, before the five seconds are up.
        QCursor::setPos(ecran);
        // Each press is stamped a second after the last one, so that two cases do not add up to a
        // double click.
        Souris(e->Widget(), QEvent::MouseButtonPress, oeil, t += 1000);
        Pomper();
        EXPECT_EQ(ligne->echoMode(), QLineEdit::Normal);
        EXPECT_TRUE(e->Revele());
        // 6 is the length of "s3cret": the caret is at the end of the text, not where the press
        // fell, and masking must leave it there.
        EXPECT_EQ(e->SelStart(), 6);
        c.Lacher();
        EXPECT_EQ(ligne->echoMode(), QLineEdit::Password);
        EXPECT_EQ(e->PasswordChar(), u'*');
        EXPECT_EQ(e->SelStart(), 6);
        // In the cases that do not release the button themselves it is still down here; this
        // release ends the press before the next case begins.
        Souris(e->Widget(), QEvent::MouseButtonRelease, oeil, t + 10);
        Pomper();
    }
}

TEST_F(Editions, MotDePasseLOeilNeFaitRienSansTexteNiFocus) {
    auto* e = Ajouter<TMotDePasseEssai>();
    auto* autre = Ajouter<TVXEdit>(50);
    Focaliser(e);
    // The edit has the focus, so the empty text alone keeps the eye away.
    EXPECT_FALSE(e->OeilDessine());
    Souris(e->Widget(), QEvent::MouseButtonPress, MilieuBouton(*e), 1000);
    Pomper();
    EXPECT_FALSE(e->Revele());
    Souris(e->Widget(), QEvent::MouseButtonRelease, MilieuBouton(*e), 1010);
    Pomper();

    e->SetText(u"abc");
    EXPECT_TRUE(e->OeilDessine());
    autre->SetFocus();
    Pomper();
    // Stops the test if the focus did not move, since the checks below would then say nothing
    // about an edit without focus.
    ASSERT_FALSE(e->Focused());
    EXPECT_FALSE(e->OeilDessine());
    Souris(e->Widget(), QEvent::MouseButtonPress, MilieuBouton(*e), 5000);
    Pomper();
    EXPECT_FALSE(e->Revele());
}

TEST_F(Editions, MotDePasseNeSeCopieNiNeSeCoupe) {
    auto* e = Ajouter<TMotDePasseEssai>();
    e->SetText(u"s3cret");
    Focaliser(e);
    // A marker: a copy or cut that got through would replace it.
    Clipboard().SetAsText(u"avant");
    // QLineEdit itself refuses to copy while its echo mode hides the text. The second round, with
    // the text in clear, is the one that shows the edit's own refusal.
    for (bool revele : {false, true}) {
        SCOPED_TRACE(revele);
        if (revele) e->Reveler();
        e->SetSel(0, 6);
        Taper(e->Widget(), Qt::Key_C, "\x03", Qt::ControlModifier);
        Taper(e->Widget(), Qt::Key_X, "\x18", Qt::ControlModifier);
        // Ctrl+Insert and Shift+Delete are the older shortcuts for copy and cut, and have to be
        // blocked as well.
        Taper(e->Widget(), Qt::Key_Insert, "", Qt::ControlModifier);
        Taper(e->Widget(), Qt::Key_Delete, "", Qt::ShiftModifier);
        EXPECT_EQ(Clipboard().AsText(), u"avant");
        EXPECT_EQ(e->Text(), u"s3cret");
    }
    // Leaving the edit masks it again.
    e->Reveler();
    auto* autre = Ajouter<TVXEdit>(50);
    autre->SetFocus();
    Pomper();
    EXPECT_FALSE(e->Revele());
}

TEST_F(Editions, MotDePasseLeCaractereDeMasque) {
    auto* e = Ajouter<TMotDePasseEssai>();
    // Nothing here gives the edit the focus, so its native widget is asked for before it is used.
    e->HandleNeeded();
    auto* ligne = static_cast<QLineEdit*>(e->Widget());
    e->DefinirCaractereMasque(u'#');
    EXPECT_EQ(e->PasswordChar(), u'#');
    EXPECT_EQ(ligne->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, ligne),
              '#');
    // Zero does not mean "no mask" here: it brings back the default asterisk.
    e->DefinirCaractereMasque(0);
    EXPECT_EQ(e->PasswordChar(), u'*');
    // Shown in clear, then masked with the character asked for.
    e->DefinirCaractereMasque(u'•');
    e->Reveler();
    // While the text is in clear the character reads as 0; the one asked for is kept aside and
    // comes back with Masquer.
    EXPECT_EQ(e->PasswordChar(), 0);
    e->Masquer();
    EXPECT_EQ(e->PasswordChar(), u'•');
    EXPECT_EQ(ligne->echoMode(), QLineEdit::Password);
}

// The dark pixels of a rectangle of the form's picture (form coordinates).
int PixelsEncre(const QImage& AImage, const TRect& R) {
    // A pixel counts as ink when its grey level is more than 60 below the background's. Against a
    // grey of 255 that means below 195, so faint smoothing at the edges is left out.
    const QRgb fond = CouleurVersQRgb(VXJeuxCouleurs::CouleurFondSaisie(false));
    int n = 0;
    for (int y = R.Top; y < R.Bottom; ++y)
        for (int x = R.Left; x < R.Right; ++x)
            if (qGray(AImage.pixel(x, y)) + 60 < qGray(fond)) ++n;
    return n;
}

TEST_F(Editions, GrabLOeilNApparaitQuAvecUnTexte) {
    Forme->SetColor(clWhite);
    auto* date = Ajouter<TVXEditMask>(10);
    date->SetEditMask(u"!0000\\/90\\/90;1;0");
    auto* telephone = Ajouter<TVXEditMask>(40);
    telephone->SetEditMask(u"!99 99 99 99 99 99;0;–");
    telephone->SetText(u"123456789");
    auto* e = Ajouter<TMotDePasseEssai>(70);
    e->SetText(u"s3cret");
    Focaliser(e);
    Pomper();
    const QImage image = Forme->Widget()->grab().toImage();
    EXPECT_TRUE(tests::SauverPlanche(image, "EditionsMasqueMotDePasse.png"));
    const TRect r = e->RectZoneInfo();
    // The zone is given in the edit's coordinates and the picture in the form's. With the edit at
    // (10, 70), a zone starting at x = 130 starts at 140 in the picture.
    const TRect oeil{e->Left() + r.Left, e->Top() + r.Top, e->Left() + r.Right,
                     e->Top() + r.Bottom};
    EXPECT_GT(PixelsEncre(image, oeil), 5);
    // The empty date shows its blank zeros, the number its dashes.
    EXPECT_EQ(date->EditText(), u"0000/00/00");
    // Nine digits in twelve places filled from the right leave three blanks in front, each shown
    // as a dash.
    EXPECT_EQ(telephone->EditText(), u"–– –1 23 45 67 89");

    e->SetText(u"");
    Pomper();
    const QImage vide = Forme->Widget()->grab().toImage();
    // The edit still has the focus and the rectangle is the same, so only the emptied text can
    // explain the missing eye.
    EXPECT_EQ(PixelsEncre(vide, oeil), 0);
}

}  // namespace
}  // namespace vx
