/*
 * Checks the base form on fake screens: how it is fitted to the work area, its borders and minimum
 * size, its grouped resize notice, the ways it closes, its painting and its scroll hook. Each test
 * builds forms with NouvelleFiche, acts on them through calls, messages or key events, and reads
 * back bounds, bars or visibility. Placement mostly happens on Show, so tests set a size or
 * position first and pump events before they look. The fixture puts its fake screen in place
 * before the test body creates a form.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QThread>
#include <memory>

#include "EcransFictifsEssai.h"
#include "testing/PompeQt.h"
#include "ui/forms/fiches/VXForm.h"
#include "ui/window/MetriquesSysteme.h"
#include "ui/window/controles/Edition.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx::tests {
namespace {

constexpr TRect kEcran{0, 0, 1920, 1080};
// The work area is the screen less 40 pixels at the bottom, so a result of 1040 shows that the
// area was used and not the screen.
constexpr TRect kZone{0, 0, 1920, 1040};

// Gives a form without an owner; the caller holds it, and it is freed at the end of the test,
// before the fixture's last pump.
std::unique_ptr<TVXCustomForm> NouvelleFiche(int ALargeur, int AHauteur) {
    std::unique_ptr<TVXCustomForm> fiche(CreerVXForm<TVXCustomForm>(nullptr));
    fiche->SetBounds(0, 0, ALargeur, AHauteur);
    return fiche;
}

// Qt's events for a while: the 1-ms timers have had time to fire.
void Attendre(int AMs = 30) {
    // Pumping and sleeping by turns lets timers fall due between two pumps; one long sleep
    // followed by nothing would deliver none of them.
    for (int i = 0; i < AMs; ++i) {
        Pomper();
        QThread::msleep(1);
    }
}

class VXForm : public ::testing::Test {
protected:
    VXForm() { FEcrans.Ajouter(kEcran, kZone); }
    ~VXForm() override { Pomper(); }
    TEcransEssai FEcrans;
};

// The screen fit.

TEST_F(VXForm, UneFicheTropGrandeEstRameneeALaZoneAvecSesBarres) {
    auto fiche = NouvelleFiche(2500, 1500);
    fiche->SetBounds(300, 200, 2500, 1500);
    fiche->Show();
    Pomper();
    EXPECT_EQ(fiche->BoundsRect(), kZone);
    ASSERT_TRUE(fiche->HorzScrollBar().IsScrollBarVisible());
    ASSERT_TRUE(fiche->VertScrollBar().IsScrollBarVisible());
    // Each bar spans the client the form had before it was shrunk.
    EXPECT_EQ(fiche->HorzScrollBar().Range(), 2500);
    EXPECT_EQ(fiche->VertScrollBar().Range(), 1500);
}

TEST_F(VXForm, UneFicheTropLargeGranditDeLaBarreEnHauteur) {
    auto fiche = NouvelleFiche(2500, 600);
    fiche->SetBounds(100, 100, 2500, 600);
    fiche->Show();
    Pomper();
    const int barre = GetSystemMetricsForDpi(SM_CYHSCROLL, 96);
    EXPECT_EQ(fiche->Left(), 0);
    EXPECT_EQ(fiche->Width(), 1920);
    // The horizontal bar would take its height from the client, so the form grows by as much. That
    // still fits in 1040, which is why no vertical bar appears.
    EXPECT_EQ(fiche->Height(), 600 + barre);
    EXPECT_TRUE(fiche->HorzScrollBar().IsScrollBarVisible());
    EXPECT_FALSE(fiche->VertScrollBar().IsScrollBarVisible());
    // The client keeps its height: the bar took only what was added.
    EXPECT_EQ(fiche->ClientHeight(), 600);
}

TEST_F(VXForm, UneFicheQuiTientNaPasDeBarreEtRentreDansLaZone) {
    auto fiche = NouvelleFiche(400, 300);
    fiche->SetPositionEcran({1800, 900});
    fiche->Show();
    Pomper();
    EXPECT_FALSE(fiche->HorzScrollBar().IsScrollBarVisible());
    EXPECT_FALSE(fiche->VertScrollBar().IsScrollBarVisible());
    // The form is moved and not shrunk: 1800 + 400 passes 1920, so the left edge becomes 1520, and
    // 900 + 300 passes 1040, so the top becomes 740.
    EXPECT_EQ(fiche->BoundsRect(), (TRect{1520, 740, 1920, 1040}));
}

TEST_F(VXForm, UneFicheMaximiseeNaJamaisDeBarre) {
    auto fiche = NouvelleFiche(2500, 1500);
    fiche->SetWindowState(wsMaximized);
    fiche->Show();
    Pomper();
    EXPECT_FALSE(fiche->HorzScrollBar().IsScrollBarVisible());
    EXPECT_FALSE(fiche->VertScrollBar().IsScrollBarVisible());
}

TEST_F(VXForm, UnPointAGaucheDeLaZoneEstRameneASonBord) {
    auto fiche = NouvelleFiche(400, 300);
    fiche->PlacerDansEcran(-50, 100);
    EXPECT_EQ(fiche->Left(), 0);
    EXPECT_EQ(fiche->Top(), 100);
    EXPECT_EQ(fiche->Width(), 400);
}

TEST_F(VXForm, UneFicheSansProprietaireSeCentreDansSaZone) {
    auto fiche = NouvelleFiche(400, 300);
    fiche->Show();
    Pomper();
    EXPECT_EQ(fiche->Left(), (1920 - 400) / 2);
    // This gives 370; centring on the whole screen would give 390.
    EXPECT_EQ(fiche->Top(), (1040 - 300) / 2);
}

TEST_F(VXForm, LaMoletteDefileLaFicheQueLAjustementAMunieDUneBarre) {
    auto fiche = NouvelleFiche(400, 1500);
    fiche->Show();
    Pomper();
    ASSERT_TRUE(fiche->VertScrollBar().IsScrollBarVisible());
    fiche->Perform(WM_MOUSEWHEEL, MakeWParam(0, -240), MakeLParam(5, 5));
    // The position moves against the sign of the delta: -240 scrolls down by 240, then 120 scrolls
    // back up to 120. Both stay below 1500 - 1040 = 460, so the end of the range plays no part.
    EXPECT_EQ(fiche->VertScrollBar().Position(), 240);
    fiche->Perform(WM_MOUSEWHEEL, MakeWParam(0, 120), MakeLParam(5, 5));
    EXPECT_EQ(fiche->VertScrollBar().Position(), 120);
}

TEST_F(VXForm, UneFicheMontreeDeplaceeHorsDeSaZoneYRevient) {
    auto fiche = NouvelleFiche(400, 300);
    fiche->Show();
    Pomper();
    fiche->SetBounds(1700, -40, 400, 300);
    // The message brings the form back: 1700 + 400 passes the right edge, giving 1520, and the top
    // of -40 becomes 0.
    fiche->Perform(kMsgGarderDansZone, 0, 0);
    EXPECT_EQ(fiche->BoundsRect(), (TRect{1520, 0, 1920, 300}));
    fiche->SetWindowState(wsMaximized);
    const TRect maximisee = fiche->BoundsRect();
    // While the form is maximised a new position must leave its bounds alone.
    fiche->SetPositionEcran({10, 10});
    EXPECT_EQ(fiche->BoundsRect(), maximisee);
}

// Size and border model.

TEST_F(VXForm, LaTailleMinimaleSuitLaResolution) {
    struct Cas {
        int Ppi, Minimum;
    };
    // The minimum of 100 is given at 96 dots per inch and scales with the resolution: 100 * 144 /
    // 96 = 150.
    for (const Cas& c : {Cas{96, 100}, Cas{144, 150}}) {
        TEcransEssai ecrans;
        ecrans.Ajouter(kEcran, kZone, c.Ppi);
        auto fiche = NouvelleFiche(300, 300);
        fiche->HandleNeeded();
        fiche->SetBounds(0, 0, 20, 20);
        EXPECT_EQ(fiche->Width(), c.Minimum) << c.Ppi;
        EXPECT_EQ(fiche->Height(), c.Minimum) << c.Ppi;
    }
}

TEST_F(VXForm, LesPositionsSontRameneesAuxQuatreQueLaFicheConnait) {
    struct Cas {
        TPosition Donnee, Lue;
    };
    auto fiche = NouvelleFiche(300, 300);
    // The default positions all read back as poDesigned, and the desktop centre as the screen
    // centre; the two centrings on another form are kept.
    for (const Cas& c :
         {Cas{poDefault, poDesigned}, Cas{poDefaultPosOnly, poDesigned},
          Cas{poDefaultSizeOnly, poDesigned}, Cas{poDesktopCenter, poScreenCenter},
          Cas{poMainFormCenter, poMainFormCenter}, Cas{poOwnerFormCenter, poOwnerFormCenter}}) {
        fiche->SetPosition(c.Donnee);
        EXPECT_EQ(fiche->GetPosition(), c.Lue) << static_cast<int>(c.Donnee);
    }
}

// The using declarations make SetMaximiser callable from the test and inherit the constructors, so
// CreerVXForm can build this class.
class TFicheMaximisable : public TVXCustomForm {
public:
    using TVXCustomForm::SetMaximiser;
    using TVXCustomForm::TVXCustomForm;
};

TEST_F(VXForm, LaBordureSuitRetaillableMaximiserEtSansBordure) {
    std::unique_ptr<TFicheMaximisable> fiche(CreerVXForm<TFicheMaximisable>(nullptr));
    EXPECT_EQ(fiche->BorderStyle, bsSingle);
    EXPECT_EQ(fiche->BorderIcons, biSystemMenu);
    fiche->SetResizeable(true);
    EXPECT_EQ(fiche->BorderStyle, bsSizeable);
    EXPECT_EQ(fiche->BorderIcons, biSystemMenu);
    fiche->SetMaximiser(true);
    EXPECT_EQ(fiche->BorderIcons, biSystemMenu | biMaximize);
    fiche->SetSansBordure(true);
    // Changing the resizable setting while the form is borderless must not bring a border back.
    // The last value is still remembered, and shows as bsSizeable once the borderless mode ends.
    fiche->SetResizeable(false);
    fiche->SetResizeable(true);
    EXPECT_EQ(fiche->BorderStyle, bsNone);
    fiche->SetSansBordure(false);
    EXPECT_EQ(fiche->BorderStyle, bsSizeable);
}

// Debounced resizing.

TEST_F(VXForm, DixRedimensionnementsDonnentUnSeulPostResize) {
    auto fiche = NouvelleFiche(400, 300);
    fiche->Show();
    // Lets the notice caused by the first display go by before the counter is attached, so that
    // only the ten changes below are counted.
    Attendre();
    int appels = 0;
    fiche->OnPostResize = [&](TControl* ASender) {
        EXPECT_EQ(ASender, fiche.get());
        ++appels;
    };
    for (int i = 1; i <= 10; ++i) fiche->SetBounds(fiche->Left(), fiche->Top(), 400 + i, 300);
    // No events have been pumped since the changes, so the notice must still be waiting.
    EXPECT_EQ(appels, 0);
    Attendre();
    EXPECT_EQ(appels, 1);
}

TEST_F(VXForm, UnRedimensionnementEnAttenteSeDeclencheAuxMontrer) {
    auto fiche = NouvelleFiche(400, 300);
    fiche->HandleNeeded();
    int appels = 0;
    fiche->OnPostResize = [&](TControl*) { ++appels; };
    fiche->SetBounds(0, 0, 420, 300);
    fiche->Show();
    // Show itself delivers the pending notice, before events are pumped. The wait that follows
    // checks that the timer does not deliver it a second time.
    EXPECT_EQ(appels, 1);
    Attendre();
    EXPECT_EQ(appels, 1);
}

// Closing.

void Echap(QWidget* AWidget) {
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers the key before it returns and does not take ownership, so the event can
    // live on the stack and its effect be checked at once.
    QApplication::sendEvent(AWidget, &e);
}

TEST_F(VXForm, EchapFermeUneFicheMemeDepuisUneSaisie) {
    auto principale = NouvelleFiche(600, 400);
    // Another form is declared the main one because Escape does not close the main form.
    DefinirFormePrincipale(principale.get());
    auto fiche = NouvelleFiche(400, 300);
    auto* saisie = new TEdit(fiche.get());
    saisie->SetParent(fiche.get());
    saisie->SetBounds(10, 10, 100, 20);
    fiche->Show();
    Pomper();
    saisie->SetFocus();
    Echap(saisie->Widget());
    EXPECT_FALSE(fiche->Visible());
    // The main form was registered by raw pointer, so it is withdrawn before the unique_ptr frees
    // it; later tests would otherwise inherit a dead pointer.
    DefinirFormePrincipale(nullptr);
}

TEST_F(VXForm, EchapNeFermeNiUneFicheIncorporeeNiLaFichePrincipale) {
    auto principale = NouvelleFiche(600, 400);
    DefinirFormePrincipale(principale.get());
    principale->Show();
    auto incorporee = NouvelleFiche(200, 100);
    incorporee->SetParent(principale.get());
    incorporee->Show();
    Pomper();
    Echap(incorporee->Widget());
    EXPECT_TRUE(incorporee->Visible());
    Echap(principale->Widget());
    EXPECT_TRUE(principale->Visible());
    DefinirFormePrincipale(nullptr);
}

TEST_F(VXForm, UneFicheIncorporeePerdSaBordureEtSonMinimum) {
    auto hote = NouvelleFiche(600, 400);
    // Declared after its host, so it is destroyed first, while its parent still exists.
    auto incorporee = NouvelleFiche(300, 200);
    incorporee->SetBounds(50, 60, 300, 200);
    incorporee->SetParent(hote.get());
    EXPECT_EQ(incorporee->BorderStyle, bsNone);
    EXPECT_EQ(incorporee->BoundsRect(), (TRect{0, 0, 300, 200}));
    incorporee->SetBounds(0, 0, 40, 40);
    // A width of 40 is accepted: the minimum of 100 does not apply once the form has a parent.
    EXPECT_EQ(incorporee->Width(), 40);
}

TEST_F(VXForm, LaFermetureForceePasseOutreCloseQueryJusquAuProchainAffichage) {
    auto fiche = NouvelleFiche(400, 300);
    fiche->OnCloseQuery = [](TControl*, bool& APeutFermer) { APeutFermer = false; };
    fiche->Show();
    fiche->Close();
    // Shows that the refusal works, without which the forced close below would prove nothing.
    ASSERT_TRUE(fiche->Visible());
    IVXForm& interface = *fiche;
    interface.SetFermetureForcee(true);
    EXPECT_TRUE(interface.GetFermetureForcee());
    fiche->Close();
    EXPECT_FALSE(fiche->Visible());
    fiche->Show();
    // Showing the form again clears the flag, so one forced close does not disarm OnCloseQuery for
    // the next display.
    EXPECT_FALSE(interface.GetFermetureForcee());
    fiche->Close();
    EXPECT_TRUE(fiche->Visible());
}

TEST_F(VXForm, LaFermetureImposeeParLeSystemePasseOutreCloseQuery) {
    auto fiche = NouvelleFiche(400, 300);
    fiche->OnCloseQuery = [](TControl*, bool& APeutFermer) { APeutFermer = false; };
    fiche->Show();
    IFicheHabillee& habillee = *fiche;
    habillee.SignalerFermetureForcee();
    fiche->Close();
    EXPECT_FALSE(fiche->Visible());
}

// Painting: the caption on the form's colour, the frame over it.

TEST_F(VXForm, LeCadreResteVisibleSurLaLegende) {
    auto fiche = NouvelleFiche(300, 120);
    fiche->SetSansBordure(true);
    fiche->SetAvecCadre(true);
    fiche->SetShowCaption(u"Légende de la fiche");
    fiche->Show();
    Pomper();
    fiche->Update();
    const QImage image = fiche->ImageSurface();
    QDir().mkpath(VX_DOSSIER_SORTIES);
    image.save(QString(VX_DOSSIER_SORTIES) + "/fiche-cadre-legende.png");
    const QRgb noir = qRgb(0, 0, 0);
    EXPECT_EQ(image.pixel(0, 60) & 0xFFFFFF, noir & 0xFFFFFF);
    EXPECT_EQ(image.pixel(150, 0) & 0xFFFFFF, noir & 0xFFFFFF);
    // The right side is read three pixels in, so the frame has to be at least that thick there.
    // The mask drops the alpha byte from each comparison.
    EXPECT_EQ(image.pixel(300 - 3, 60) & 0xFFFFFF, noir & 0xFFFFFF);
    // The caption's text darkens some pixels of the middle row.
    const TColor fond = ColorToRGB(fiche->Color());
    const QRgb rgbFond = qRgb(GetRValue(fond), GetGValue(fond), GetBValue(fond));
    int differents = 0;
    // The scan stays 20 pixels away from both sides, so the frame is not counted as text.
    for (int x = 20; x < 280; ++x)
        if ((image.pixel(x, 60) & 0xFFFFFF) != (rgbFond & 0xFFFFFF)) ++differents;
    EXPECT_GT(differents, 10);
}

// Scroll events.

TEST_F(VXForm, LeCrochetDeDefilementPeutChangerLaPosition) {
    auto fiche = NouvelleFiche(400, 300);
    fiche->Show();
    fiche->VertScrollBar().SetVisible(true);
    fiche->VertScrollBar().SetRange(1000);
    int codeVu = -1;
    fiche->SurDefilementVertical = [&](TControl*, int ACode, int& APosition) {
        // The hook gets the position by reference and its change is what the bar takes: 130 - 130
        // % 50 = 130 - 30 = 100.
        codeVu = ACode;
        APosition -= APosition % 50;
    };
    fiche->Perform(WM_VSCROLL, MakeWParam(SB_THUMBPOSITION, 130), 0);
    EXPECT_EQ(codeVu, static_cast<int>(SB_THUMBPOSITION));
    EXPECT_EQ(fiche->VertScrollBar().Position(), 100);
}

}  // namespace
}  // namespace vx::tests
