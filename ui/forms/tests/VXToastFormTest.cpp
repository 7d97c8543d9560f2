/*
 * Puts real toast windows over a shown form and checks their colour, glyph, text, place, focus and
 * life. Tests build a toast for a reference control, call Afficher with a kind, a text and a flag
 * (false for the centre, true for the bottom corner), pump events where the window must settle,
 * then read it back. Positions are compared in screen coordinates. The last tests reach the same
 * window through the global factory and through a holder, so that factory must be registered
 * before they run.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <memory>

#include "testing/EvenementsQt.h"
#include "testing/PompeQt.h"
#include "ui/controls/images/OrnafontImage.h"
#include "ui/forms/toasts/InstanciateurToast.h"
#include "ui/forms/toasts/VXToastForm.h"
#include "ui/icones/PoliceOrnafont.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/MetriquesSysteme.h"
#include "ui/window/controles/Edition.h"
#include "ui/window/controles/ErreursControles.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/controles/Panneau.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx {
namespace {

// A 600 × 400 form on the screen, the usual reference of a toast.
class ToastForm : public ::testing::Test {
protected:
    // The form has no border, so its client area is the full 600 × 400 and the tests can use 300
    // and 200 as its half sizes. It is shown and pumped before a toast measures itself against it.
    ToastForm() {
        Fiche = std::make_unique<TForm>(nullptr);
        Fiche->BorderStyle = bsNone;
        Fiche->SetBounds(60, 40, 600, 400);
        Fiche->Show();
        tests::Pomper();
    }
    // Toasts declared in a test body are gone by now, before the form that owns them. The last
    // pump handles events left by the form's destruction, so they don't run in the next test.
    ~ToastForm() override {
        Fiche.reset();
        tests::Pomper();
    }

    // Client area in screen coordinates, right and bottom exclusive: an origin of (60, 40) with
    // 600 × 400 gives {60, 40, 660, 440}.
    static TRect RectEcran(const TControl& AControle) {
        const TPoint o = AControle.ClientOrigin();
        return {o.X, o.Y, o.X + AControle.ClientWidth(), o.Y + AControle.ClientHeight()};
    }
    // A toast is a window of its own, so its Left and Top are already screen coordinates and need
    // no conversion.
    static TRect RectEcranToast(const TVXToastForm& AToast) {
        return {AToast.Left(), AToast.Top(), AToast.Left() + AToast.Width(),
                AToast.Top() + AToast.Height()};
    }

    std::unique_ptr<TForm> Fiche;
};

TEST_F(ToastForm, ChaqueGenreDonneSaCouleurEtSonGlypheAuCentreDeLaFiche) {
    struct Cas {
        std::uint8_t Genre;
        // TColor holds blue in its high byte and red in its low one: 0xA85900 is a blue, 0x0000B5
        // a red.
        TColor Couleur;
        TypeCodeChar Glyphe;
    };
    // A kind past the table shows as the warning (the last kind).
    const Cas cas[] = {{0, TColor{0x345700}, 0xF00C},
                       {1, TColor{0xA85900}, 0xE931},
                       {2, TColor{0xB40091}, 0xF12A},
                       {3, TColor{0x0000B5}, 0xF071},
                       {9, TColor{0x0000B5}, 0xF071}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Genre);
        auto* toast = new TVXToastForm(Fiche.get());
        toast->Afficher(c.Genre, u"En cours de sélection", false);
        tests::Pomper();
        EXPECT_EQ(toast->Owner(), Fiche.get());
        EXPECT_TRUE(toast->EstVisible());
        EXPECT_EQ(toast->Color(), c.Couleur);
        EXPECT_EQ(toast->OrnafontImage()->InfoChar().CodeChar(), c.Glyphe);
        EXPECT_EQ(toast->OrnafontImage()->InfoChar().FontColor, clWhite);
        EXPECT_EQ(toast->ShowCaption(), u"En cours de sélection");
        EXPECT_EQ(toast->Width(), 240);
        EXPECT_EQ(toast->Height(), 50);
        const TRect fiche = RectEcran(*Fiche);
        // Centred means half the form less half the toast: 300 - 120 puts the left edge 180 in,
        // and 200 - 25 puts the top 175 down.
        EXPECT_EQ(toast->Left(), fiche.Left + 300 - 120);
        EXPECT_EQ(toast->Top(), fiche.Top + 200 - 25);
        // The form owns the toast, but deleting it here gives each kind a new window, with nothing
        // left over from the previous one.
        delete toast;
    }
}

TEST_F(ToastForm, EnBasLeToastLaisseDeuxBarresDeDefilementAuCoinDuControle) {
    auto* grille = new TPanel(Fiche.get());
    // Smaller than the form and offset in it, so a toast placed against the form instead of the
    // panel would fail the checks below.
    grille->SetBounds(20, 30, 500, 300);
    grille->SetParent(Fiche.get());
    tests::Pomper();
    TVXToastForm toast(grille);
    EXPECT_EQ(toast.Owner(), Fiche.get());
    EXPECT_EQ(toast.ControleReference(), grille);
    toast.Afficher(0, u"Enregistré", true);
    tests::Pomper();
    const TRect r = RectEcran(*grille);
    // The gap follows the system metrics: with scroll bars 17 pixels wide, the right edge lies 34
    // pixels inside the panel's.
    EXPECT_EQ(toast.Left() + toast.Width(), r.Right - 2 * GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_EQ(toast.Top() + toast.Height(), r.Bottom - 2 * GetSystemMetrics(SM_CYHSCROLL));
}

TEST_F(ToastForm, UnSecondAffichageChangeTout) {
    auto* grille = new TPanel(Fiche.get());
    grille->SetBounds(0, 0, 300, 200);
    grille->SetParent(Fiche.get());
    TVXToastForm toast(grille);
    toast.Afficher(1, u"En cours de sélection", false);
    tests::Pomper();
    const TRect avant = RectEcranToast(toast);
    toast.Afficher(3, u"Sélection interrompue", true);
    tests::Pomper();
    EXPECT_TRUE(toast.EstVisible());
    EXPECT_EQ(toast.Color(), TColor{0x0000B5});
    EXPECT_EQ(toast.OrnafontImage()->InfoChar().CodeChar(), 0xF071);
    EXPECT_EQ(toast.ShowCaption(), u"Sélection interrompue");
    // The same window must move as well as change its look: it was centred, and the true flag now
    // sends it to the corner.
    EXPECT_NE(RectEcranToast(toast), avant);
    EXPECT_EQ(toast.Left() + toast.Width(),
              RectEcran(*grille).Right - 2 * GetSystemMetrics(SM_CXVSCROLL));
}

TEST_F(ToastForm, UnClicSurLeToastOuSonGlypheLeMasque) {
    TVXToastForm toast(Fiche.get());
    // A point of the text, then one of the glyph (a graphic control: its
    // clicks reach the form's window).
    const TRect glyphe = toast.OrnafontImage()->BoundsRect();
    for (const QPoint point : {QPoint(200, 25), QPoint((glyphe.Left + glyphe.Right) / 2,
                                                       (glyphe.Top + glyphe.Bottom) / 2)}) {
        // The previous round's click hid the toast, so the second round also shows that a hidden
        // toast can come back.
        toast.Afficher(1, u"En cours", false);
        tests::Pomper();
        ASSERT_TRUE(toast.EstVisible());
        tests::Souris(toast.Widget(), QEvent::MouseButtonPress, point, 1000);
        tests::Souris(toast.Widget(), QEvent::MouseButtonRelease, point, 1010);
        tests::Pomper();
        EXPECT_FALSE(toast.EstVisible());
        // The toast's own state and the Qt widget's are checked separately, as one could change
        // without the other.
        EXPECT_FALSE(toast.Widget()->isVisible());
    }
    toast.Afficher(2, u"De nouveau", false);
    EXPECT_TRUE(toast.EstVisible());
    toast.Masquer();
    EXPECT_FALSE(toast.EstVisible());
}

TEST_F(ToastForm, LeToastNePrendPasLeFocusDeLaSaisieEnCours) {
    auto* saisie = new TEdit(Fiche.get());
    saisie->SetBounds(10, 10, 200, 20);
    saisie->SetParent(Fiche.get());
    saisie->SetFocus();
    tests::Pomper();
    // Without the focus here first, the later checks would prove nothing.
    ASSERT_TRUE(saisie->Focused());
    TVXToastForm toast(Fiche.get());
    toast.Afficher(1, u"En cours", false);
    tests::Pomper();
    ASSERT_TRUE(toast.EstVisible());
    EXPECT_TRUE(saisie->Focused());
    // Qt's application-wide focus is checked too, since showing another window could move it while
    // the control still reports its own.
    EXPECT_EQ(QApplication::focusWidget(), saisie->Widget());
    // A click hides it without moving the focus either.
    tests::Souris(toast.Widget(), QEvent::MouseButtonPress, QPoint(200, 25), 1000);
    tests::Souris(toast.Widget(), QEvent::MouseButtonRelease, QPoint(200, 25), 1010);
    tests::Pomper();
    EXPECT_FALSE(toast.EstVisible());
    EXPECT_TRUE(saisie->Focused());
}

TEST_F(ToastForm, UneReferenceDetruiteLaisseLaFicheEnReference) {
    auto* grille = new TPanel(Fiche.get());
    grille->SetBounds(0, 0, 100, 100);
    grille->SetParent(Fiche.get());
    TVXToastForm toast(grille);
    // The panel dies before the toast is shown, so the toast must not keep a dangling reference to
    // it.
    delete grille;
    EXPECT_EQ(toast.ControleReference(), Fiche.get());
    toast.Afficher(1, u"En cours", false);
    // Centred on the form, the left edge is 180 in; centred on the lost 100-pixel panel it would
    // have been 50 - 120 = -70.
    EXPECT_EQ(toast.Left(), RectEcran(*Fiche).Left + 300 - 120);
}

TEST_F(ToastForm, UnControleSansFicheNaPasDeToast) {
    TPanel orphelin(nullptr);
    orphelin.SetName(u"Orphelin");
    // Caught by hand instead of with EXPECT_THROW because the message, which quotes the control's
    // name, is checked as well.
    try {
        TVXToastForm toast(&orphelin);
        FAIL() << "a control without a form gave a toast";
    } catch (const EInvalidOperation& e) {
        EXPECT_EQ(e.Message(), u"Le contrôle « Orphelin » n'a pas de fiche parente");
    }
    // No half-made window is left among the live forms.
    EXPECT_EQ(TrouverFicheParNom(u"VXToastForm"), nullptr);
}

// The grab of a toast of kind 1 over a form, saved for review as
// <build>/ui/forms/sorties/Toast.png.
TEST_F(ToastForm, LImageDuToastEstBleueAvecSonTexteEtSonGlypheBlancs) {
    // The pixel counts depend on the text and glyph fonts, so both must load before the toast is
    // drawn.
    ASSERT_TRUE(InscrirePolicesSubstitution());
    ASSERT_TRUE(ChargerPoliceOrnafont());
    TVXToastForm toast(Fiche.get());
    toast.Afficher(1, u"En cours de sélection", false);
    tests::Pomper();
    const QImage image = toast.Widget()->grab().toImage();
    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    // QImage::save does not create missing folders.
    QDir().mkpath(dossier);
    EXPECT_TRUE(image.save(dossier + "/Toast.png"));
    // A scaled screen would give a larger grab; the fixed pixel coordinates below hold only at 240
    // × 50.
    ASSERT_EQ(image.width(), 240);
    ASSERT_EQ(image.height(), 50);

    EXPECT_EQ(CouleurDepuisQRgb(image.pixel(4, 4)), TColor{0xA85900});
    EXPECT_EQ(CouleurDepuisQRgb(image.pixel(235, 45)), TColor{0xA85900});
    // Counts pure white pixels only. Smoothed edges blend with the background and are left out,
    // hence the low thresholds.
    auto blancs = [&](const TRect& R) {
        int n = 0;
        for (int y = R.Top; y < R.Bottom; ++y)
            for (int x = R.Left; x < R.Right; ++x)
                if (CouleurDepuisQRgb(image.pixel(x, y)) == clWhite) ++n;
        return n;
    };
    const TRect texte = toast.RectTexte();
    EXPECT_EQ(texte, (TRect{36, 5, 232, 45}));
    EXPECT_GT(blancs(texte), 40) << "the caption is drawn in bold white";
    EXPECT_GT(blancs(toast.OrnafontImage()->BoundsRect()), 10) << "the glyph is white";
    // Nothing white left of the glyph (the padding) nor between it and the text.
    EXPECT_EQ(blancs({2, 2, 8, 48}), 0);
}

// The factory registered as the start-up does: forms and panels show their
// toasts through it.
class InstanciateurToast : public ToastForm {
protected:
    InstanciateurToast() {
        FabriqueToast = RefPtr<IInstanciateurToast>(Creer<TInstanciateurToast>());
    }
    // Runs before the base destructor, so the global factory is released while the form still
    // exists and does not reach later tests.
    ~InstanciateurToast() override { FabriqueToast.reset(); }
};

TEST_F(InstanciateurToast, ChaqueAppelFaitUneFenetreDeLaFicheDuControle) {
    // No control gives no toast, whereas a control without a form throws, as the end of this test
    // shows.
    EXPECT_EQ(FabriqueToast->CreerToast(nullptr), nullptr);
    auto* panneau = new TPanel(Fiche.get());
    panneau->SetParent(Fiche.get());
    const RefPtr<IToast> a = FabriqueToast->CreerToast(panneau);
    const RefPtr<IToast> b = FabriqueToast->CreerToast(panneau);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // The factory keeps no shared toast: two calls for one panel give two windows.
    EXPECT_NE(a.get(), b.get());
    auto* fenetre = dynamic_cast<TVXToastForm*>(a.get());
    ASSERT_NE(fenetre, nullptr);
    EXPECT_EQ(fenetre->Owner(), Fiche.get());
    EXPECT_EQ(fenetre->ControleReference(), panneau);
    EXPECT_NE(TrouverFicheParNom(u"VXToastForm"), nullptr) << "live toasts are found by name";

    TPanel orphelin(nullptr);
    EXPECT_THROW(FabriqueToast->CreerToast(&orphelin), EInvalidOperation);
}

TEST_F(InstanciateurToast, LeDetenteurDUneFicheMontreEtMasqueSonToast) {
    TDetenteurToast detenteur(Fiche.get());
    ASSERT_TRUE(detenteur.Afficher(1, u"En cours de sélection", false));
    tests::Pomper();
    EXPECT_TRUE(detenteur.EstVisible());
    // The holder exposes only the interface, so the cast is needed to read the window's colour.
    auto* fenetre = dynamic_cast<TVXToastForm*>(detenteur.Toast());
    ASSERT_NE(fenetre, nullptr);
    EXPECT_EQ(fenetre->Color(), TColor{0xA85900});
    detenteur.Masquer();
    EXPECT_FALSE(detenteur.EstVisible());
}

}  // namespace
}  // namespace vx
