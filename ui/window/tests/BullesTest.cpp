#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QThread>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "OutilsPolices.h"
#include "testing/ReglagesRestaures.h"
#include "ui/window/Dpi.h"
#include "ui/window/Ecrans.h"
#include "ui/window/bulles/Bulles.h"
#include "ui/window/bulles/BullesControles.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/controles/Panneau.h"

namespace vx {
namespace {

// A control at (100, 200) on the screen, 80×30, whose CM_HINTSHOW is given
// by the test.
class TControleEssai : public ISourceBulle {
public:
    // Two parts split by the bar: the pipeline is expected to show the first, "Court", and leave
    // the second out of the window.
    String Hint = u"Court|Long texte de la barre d'état";
    bool ShowHint = true;
    // The control's answer to a request: true accepts, false refuses, and the record may be
    // rewritten on the way. Tests replace it; the default accepts the record as it came.
    std::function<bool(THintInfo&)> SurDemande = [](THintInfo&) { return true; };
    // The requests received so far, oldest first, as they stood before SurDemande touched them.
    std::vector<THintInfo> Demandes;

    String GetHint() override { return Hint; }
    bool GetShowHint() override { return ShowHint; }
    TRect GetClientRect() override { return {0, 0, 80, 30}; }
    // The fixed offset turns the screen point (110, 215) used by the tests into (10, 15) in the
    // control.
    TPoint ClientToScreen(TPoint APoint) override { return {APoint.X + 100, APoint.Y + 200}; }
    bool DemanderBulle(THintInfo& AInfo) override {
        // Recorded before SurDemande runs. The other way round, tests would read back their own
        // changes instead of what the pipeline proposed.
        Demandes.push_back(Releve(AInfo));
        return SurDemande(AInfo);
    }

private:
    // The record as it was asked, its data aside (the data is the request's own).
    static THintInfo Releve(const THintInfo& A) {
        // Copied field by field because HintData owns its object and stays with the request. A
        // field missing from this list shows its default value in Demandes.
        THintInfo r;
        r.HintControl = A.HintControl;
        r.HintWindowClass = A.HintWindowClass;
        r.HintPos = A.HintPos;
        r.HintMaxWidth = A.HintMaxWidth;
        r.HintColor = A.HintColor;
        r.CursorRect = A.CursorRect;
        r.CursorPos = A.CursorPos;
        r.ReshowTimeout = A.ReshowTimeout;
        r.HideTimeout = A.HideTimeout;
        r.HintStr = A.HintStr;
        return r;
    }
};

// Data a control hands its hint with, counting when it goes.
class TDonneesTemoin : public TDonneesBulle {
public:
    // Keeps a reference to the test's counter, so the counter must outlive the data: tests end the
    // hint with CancelHint before the counter goes out of scope.
    explicit TDonneesTemoin(int& ALiberees) : FLiberees(ALiberees) {}
    ~TDonneesTemoin() override { ++FLiberees; }

private:
    int& FLiberees;
};

// A replacement hint window noting what it is asked.
class TBulleEssai : public THintWindow {
public:
    // Static, because the pipeline builds the windows through a factory and the tests hold no
    // instance of their own. SetUp empties this list; DonneesRecues is reset by the test that
    // reads it.
    static inline std::vector<String> Montrees;
    // Kept for comparing identity and never dereferenced here, since the data may be gone by the
    // time a test looks.
    static inline const TDonneesBulle* DonneesRecues = nullptr;
    // A fixed 50×10 size, whatever the text or font, makes the final position computable by hand.
    TRect CalcHintRect(int, const String&, const TDonneesBulle*) override { return {0, 0, 50, 10}; }
    void ActivateHintData(const TRect& ARect, const String& AHint,
                          const TDonneesBulle* AData) override {
        // Noted first, then handed to the base class, so the window still goes through its normal
        // showing.
        DonneesRecues = AData;
        THintWindow::ActivateHintData(ARect, AHint, AData);
    }
    void ActivateHint(const TRect& ARect, const String& AHint) override {
        Montrees.push_back(AHint);
        THintWindow::ActivateHint(ARect, AHint);
    }
};

// Waits for something that timers or events bring about. The condition is tested before any event
// is handled, so one that already holds returns at once; after five seconds the result is false
// and the caller's assertion fails instead of hanging.
bool AttendreQue(const std::function<bool()>& ACondition) {
    QElapsedTimer chrono;
    chrono.start();
    while (!ACondition()) {
        if (chrono.elapsed() > 5000) return false;
        // Timers fire in here; without it no delayed hint could ever appear during the wait.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

// Bulles() outlives a test, so whatever a test sets on it must be put back in TearDown or it would
// leak into the next one.
class PipelineBulles : public tests::TestReglagesRestaures {
protected:
    void SetUp() override {
        auto ecrans = RefPtr<TEcransFictifs>(Creer<TEcransFictifs>());
        // One 1920×1080 screen whose work area stops 40 pixels higher, at 1040, so a test can tell
        // the two apart.
        ecrans->Ajouter({0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 96);
        ReglerEchange(&DefinirSourceEcrans, RefPtr<ISourceEcrans>(ecrans.get()));
        Regler(&DefinirDpi, &DpiDefini, 96);
        TBulleEssai::Montrees.clear();
    }
    void TearDown() override {
        // Runs while Controle still exists, as the fixture's members are destroyed after TearDown;
        // the hint never outlives the control it was asked of.
        Bulles().CancelHint();
        Bulles().OnShowHint = nullptr;
        Bulles().SetHintWindowClass(nullptr);
        Bulles().HintPause = 500;
    }
    TControleEssai Controle;
};

TEST_F(PipelineBulles, LeControleModifieLEnregistrementAvantLAffichage) {
    Controle.SurDemande = [](THintInfo& AInfo) {
        AInfo.HintStr = u"Cellule 3";
        AInfo.HintPos = {300, 400};
        AInfo.HintColor = clYellow;
        return true;
    };
    // Asks at once, without the pause that Survol observes.
    Bulles().ActivateHint(&Controle, {110, 215});
    ASSERT_EQ(Controle.Demandes.size(), 1u);
    const THintInfo& vu = Controle.Demandes[0];
    EXPECT_EQ(vu.HintStr, u"Court") << "the short part of the hint";
    EXPECT_EQ(vu.HintControl, &Controle);
    // Client coordinates: 110 - 100 = 10 and 215 - 200 = 15.
    EXPECT_EQ(vu.CursorPos, (TPoint{10, 15}));
    EXPECT_EQ(vu.CursorRect, (TRect{0, 0, 80, 30}));
    // Screen coordinates, 20 pixels under the cursor: 215 + 20 = 235.
    EXPECT_EQ(vu.HintPos, (TPoint{110, 235})) << "below the cursor";
    // The width of the fake screen set up by the fixture.
    EXPECT_EQ(vu.HintMaxWidth, 1920);
    EXPECT_EQ(vu.HideTimeout, 2500);
    EXPECT_EQ(vu.ReshowTimeout, 0);

    THintWindow* fenetre = Bulles().FenetreBulle();
    ASSERT_NE(fenetre, nullptr);
    EXPECT_EQ(fenetre->Caption(), u"Cellule 3");
    EXPECT_EQ(fenetre->pos(), QPoint(300, 400));
    EXPECT_EQ(fenetre->Color, clYellow);
    // With this attribute Qt shows the window without activating it, so a hint does not take the
    // keyboard from the window in use.
    EXPECT_TRUE(fenetre->testAttribute(Qt::WA_ShowWithoutActivating));
    Bulles().CancelHint();
    EXPECT_EQ(Bulles().FenetreBulle(), nullptr);
}

// The pixels of the image in a colour close to ACouleur (anti-aliased text
// reaches it only in its stems).
int PixelsProches(const QImage& AImage, const QColor& ACouleur) {
    int n = 0;
    for (int y = 0; y < AImage.height(); ++y)
        for (int x = 0; x < AImage.width(); ++x) {
            const QColor p = AImage.pixelColor(x, y);
            // Distance between two colours as the sum of the three channel differences. Against
            // pure red, (255, 29, 30) is at 59 and counts, (255, 30, 30) is at 60 and does not.
            const int ecart = std::abs(p.red() - ACouleur.red()) +
                              std::abs(p.green() - ACouleur.green()) +
                              std::abs(p.blue() - ACouleur.blue());
            if (ecart < 60) ++n;
        }
    return n;
}

TEST_F(PipelineBulles, LaFenetreMesureEtDessineDansSaPoliceEtSuitSonChangement) {
    using tests::AttendrePolice;
    ASSERT_TRUE(InscrirePolicesSubstitution());
    THintWindow bulle;
    // 8 points at 96 DPI: 8 × 96 / 72 = 10.67, rounded to 11 pixels.
    AttendrePolice(bulle, u"Tahoma", 11);  // the system's hint font at 96 DPI
    const String texte = u"Enregistrer le planning";
    const TRect petite = bulle.CalcHintRect(1000, texte, nullptr);

    tests::DonnerPolice(bulle.Font, u"Courier New", -28, clRed);
    bulle.Color = clWhite;
    // Measured before the window is shown: the new font must already count here, or the rectangle
    // would be too small for the text drawn in it.
    const TRect grande = bulle.CalcHintRect(1000, texte, nullptr);
    AttendrePolice(bulle, u"Courier New", 28);
    // The font grows from 11 to 28 pixels, 17 more; asking for more than 12 leaves room for
    // differences between font metrics.
    EXPECT_GT(grande.Hauteur(), petite.Hauteur() + 12);
    EXPECT_GT(grande.Largeur(), petite.Largeur() * 3 / 2);

    bulle.ActivateHint({0, 0, grande.Largeur(), grande.Hauteur()}, texte);
    const QImage image = bulle.grab().toImage();
    // Near the top edge, above the letters, so the background colour is expected there.
    EXPECT_EQ(image.pixelColor(image.width() / 2, 1), tests::EnQt(clWhite));
    EXPECT_GT(PixelsProches(image, tests::EnQt(clRed)), 50) << "the text in the font's colour";
    bulle.ReleaseHandle();

    // A change made between two showings reaches the window when shown.
    tests::DonnerPolice(bulle.Font, u"Small Fonts", -17);
    bulle.ActivateHint({0, 0, 50, 20}, u"x");
    AttendrePolice(bulle, u"Small Fonts", 17);
    bulle.ReleaseHandle();

    // The system's hint font is 8 points at the DPI in use.
    Regler(&DefinirDpi, &DpiDefini, 120);
    // Built after the DPI change, as the default font is expected to follow the DPI in force: 8 ×
    // 120 / 72 = 13.33, so 13 pixels.
    const THintWindow a120;
    AttendrePolice(a120, u"Tahoma", 13);
}

TEST_F(PipelineBulles, UnRefusOuUnTexteVideNeMontreRien) {
    struct Cas {
        const char* Quoi;
        std::function<void()> Preparer;
    };
    // Each case spoils one thing in a request that would otherwise be shown, so a hint that
    // appears points to the one check that did not work.
    const Cas cas[] = {
        {"CM_HINTSHOW refuses", [&] { Controle.SurDemande = [](THintInfo&) { return false; }; }},
        {"empty text",
         [&] { Controle.SurDemande = [](THintInfo& I) { return I.HintStr.clear(), true; }; }},
        {"the application refuses",
         [&] {
             Bulles().OnShowHint = [](String&, bool& AMontrer, THintInfo&) { AMontrer = false; };
         }},
        {"the control shows no hint", [&] { Controle.ShowHint = false; }},
    };
    for (const auto& c : cas) {
        // Both places a case can alter are reset first; a refusal left from the previous case
        // would make the next one pass for the wrong reason.
        Controle = TControleEssai();
        Bulles().OnShowHint = nullptr;
        c.Preparer();
        Bulles().ActivateHint(&Controle, {110, 215});
        EXPECT_EQ(Bulles().FenetreBulle(), nullptr) << c.Quoi;
    }
    // The application may also change the text.
    Controle = TControleEssai();
    Bulles().OnShowHint = [](String& ATexte, bool&, THintInfo&) { ATexte += u" (F1)"; };
    Bulles().ActivateHint(&Controle, {110, 215});
    ASSERT_NE(Bulles().FenetreBulle(), nullptr);
    EXPECT_EQ(Bulles().FenetreBulle()->Caption(), u"Court (F1)");
}

TEST_F(PipelineBulles, LesDonneesDUneBulleVontAvecElleQuElleSeMontreOuNon) {
    Bulles().SetHintWindowClass([] { return std::make_unique<TBulleEssai>(); });
    // The three conditions are varied one at a time; the first row alone meets them all and shows
    // a window.
    struct {
        const char* Quoi;
        bool AccepteParControle;
        bool AccepteParApplication;
        bool Texte;
    } const cas[] = {
        {"shown", true, true, true},
        {"CM_HINTSHOW refuses", false, true, true},
        {"the application refuses", true, false, true},
        {"empty text", true, true, false},
    };
    for (const auto& c : cas) {
        int liberees = 0;
        const TDonneesBulle* donnees = nullptr;
        TBulleEssai::DonneesRecues = nullptr;
        Controle = TControleEssai();
        // Captures the loop's variables by reference, which holds because CancelHint ends the
        // request before the iteration does.
        Controle.SurDemande = [&](THintInfo& AInfo) {
            AInfo.HintData = std::make_unique<TDonneesTemoin>(liberees);
            // The address is kept to check later that the window received this very object and not
            // another.
            donnees = AInfo.HintData.get();
            if (!c.Texte) AInfo.HintStr.clear();
            // The data is already in the record when the control refuses, so the refused request
            // has to free it too.
            return c.AccepteParControle;
        };
        Bulles().OnShowHint = [&](String&, bool& AMontrer, THintInfo&) {
            AMontrer = c.AccepteParApplication;
        };
        Bulles().ActivateHint(&Controle, {110, 215});
        const bool montree = Bulles().FenetreBulle() != nullptr;
        EXPECT_EQ(montree, c.AccepteParControle && c.AccepteParApplication && c.Texte) << c.Quoi;
        if (montree) {
            EXPECT_EQ(TBulleEssai::DonneesRecues, donnees) << "the window reads it";
            EXPECT_EQ(liberees, 0) << "alive while the hint shows";
        }
        Bulles().CancelHint();
        // Exactly one destruction in every case: zero would be a leak, two a double release.
        EXPECT_EQ(liberees, 1) << c.Quoi;
    }
    // The next hint frees the last one's data, shown or not.
    int liberees = 0;
    Controle.SurDemande = [&](THintInfo& AInfo) {
        AInfo.HintData = std::make_unique<TDonneesTemoin>(liberees);
        return true;
    };
    // The handler left by the loop refers to variables that no longer exist, so it is removed
    // before the next request.
    Bulles().OnShowHint = nullptr;
    Bulles().ActivateHint(&Controle, {110, 215});
    // The second request replaces the first while its hint is showing: the first data goes, the
    // second stays alive until CancelHint brings the count to 2.
    Bulles().ActivateHint(&Controle, {112, 215});
    EXPECT_EQ(liberees, 1);
    Bulles().CancelHint();
    EXPECT_EQ(liberees, 2);
}

TEST_F(PipelineBulles, LaFenetreEstRemplacableEtResteDansLaZoneDeTravail) {
    Bulles().SetHintWindowClass([] { return std::make_unique<TBulleEssai>(); });
    // Near the bottom-right corner: kept inside the work area (1920×1040).
    Bulles().ActivateHint(&Controle, {1915, 1035});
    ASSERT_NE(Bulles().FenetreBulle(), nullptr);
    EXPECT_EQ(TBulleEssai::Montrees, (std::vector<String>{u"Court"}));
    // Under the cursor the window would start at (1915, 1055), outside the work area. It is pushed
    // back by its own size: 1920 - 50 = 1870 and 1040 - 10 = 1030.
    EXPECT_EQ(Bulles().FenetreBulle()->geometry(), QRect(1870, 1030, 50, 10));

    // The control's record may name its own window.
    Bulles().SetHintWindowClass(nullptr);
    // With no class set on Bulles(), the factory in the record is the sole source of a
    // TBulleEssai; the second "Court" in the list proves it was used.
    Controle.SurDemande = [](THintInfo& AInfo) {
        AInfo.HintWindowClass = [] { return std::make_unique<TBulleEssai>(); };
        return true;
    };
    Bulles().ActivateHint(&Controle, {110, 215});
    EXPECT_EQ(TBulleEssai::Montrees, (std::vector<String>{u"Court", u"Court"}));
}

TEST_F(PipelineBulles, LeSurvolAttendLaPauseEtLeReaffichageRedemande) {
    Bulles().HintPause = 20;
    Controle.SurDemande = [](THintInfo& AInfo) {
        AInfo.ReshowTimeout = 10;
        AInfo.CursorRect = {0, 0, 40, 30};  // the left half: one cell
        return true;
    };
    Bulles().Survol(&Controle, {110, 215});
    EXPECT_EQ(Bulles().FenetreBulle(), nullptr) << "not before the pause";
    ASSERT_TRUE(AttendreQue([&] { return Bulles().FenetreBulle() != nullptr; }));
    // The control is asked again while the hint shows.
    ASSERT_TRUE(AttendreQue([&] { return Controle.Demandes.size() >= 3; }));
    // Leaving the cell asks at once, with the new position.
    const auto avant = Controle.Demandes.size();
    Bulles().Survol(&Controle, {150, 215});
    // No event loop runs between the two counts, so the extra request comes from Survol itself and
    // not from the timer. Client x is 150 - 100 = 50, past the cell's right edge at 40.
    ASSERT_EQ(Controle.Demandes.size(), avant + 1);
    EXPECT_EQ(Controle.Demandes.back().CursorPos, (TPoint{50, 15}));
    // A control going away takes its hint with it.
    Bulles().Oublier(&Controle);
    EXPECT_EQ(Bulles().FenetreBulle(), nullptr);
}

// A panel that answers CM_HINTSHOW: it writes the hint itself, or refuses
// with a result other than 0.
class TPanneauBulle : public TPanel {
public:
    using TPanel::TPanel;
    bool Refuser = false;
    int Demandes = 0;

protected:
    void Dispatch(TMessage& AMessage) override {
        if (AMessage.Msg == CM_HINTSHOW) {
            ++Demandes;
            // The message carries the address of the pipeline's own record, so the text appended
            // here is the text shown.
            auto* info = reinterpret_cast<THintInfo*>(AMessage.LParam);
            info->HintStr += u" (ligne 4)";
            AMessage.Result = Refuser ? 1 : 0;
            // Handled here in full; passing it on to TPanel could replace the result just set.
            return;
        }
        TPanel::Dispatch(AMessage);
    }
};

TEST_F(PipelineBulles, LaSourisSurUnControleDemandeSaBulleParCmHintShow) {
    // Connects real controls to the hint pipeline for this test; the call at the end undoes it.
    ActiverBullesControles();
    Bulles().HintPause = 0;
    TForm forme(nullptr);
    forme.BorderStyle = bsNone;
    forme.SetBounds(40, 50, 200, 100);
    forme.ShowHint = true;
    forme.Hint = u"La fiche";
    auto* panneau = new TPanneauBulle(&forme);
    panneau->SetBoundsRect({10, 10, 110, 60});
    panneau->SetParent(&forme);
    panneau->Hint = u"Le panneau|dans la barre d'état";
    panneau->ShowHint = true;
    auto* muet = new TPanel(&forme);  // no ShowHint: its parent's hint
    muet->SetBoundsRect({120, 10, 190, 60});
    muet->SetParent(&forme);
    forme.Show();

    auto survoler = [](TWinControl* AControle) {
        // Sent straight to the widget, so the test does not depend on where the real pointer is.
        QMouseEvent deplacement(QEvent::MouseMove, QPointF(5, 5),
                                AControle->Widget()->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                                Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(AControle->Widget(), &deplacement);
    };
    survoler(panneau);
    ASSERT_TRUE(AttendreQue([&] { return Bulles().FenetreBulle() != nullptr; }));
    EXPECT_EQ(Bulles().FenetreBulle()->Caption(), u"Le panneau (ligne 4)");
    EXPECT_EQ(panneau->Demandes, 1);

    survoler(muet);
    // The panel's hint may still be up, so a non-null window proves nothing: the caption is
    // awaited. The null check comes first because there may be no window between the two hints.
    ASSERT_TRUE(AttendreQue([&] {
        return Bulles().FenetreBulle() && Bulles().FenetreBulle()->Caption() == u"La fiche";
    }));
    EXPECT_EQ(ControleBulle(muet), &forme);

    // A press hides it; a refusing control shows none.
    QMouseEvent appui(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(muet->Widget(), &appui);
    EXPECT_EQ(Bulles().FenetreBulle(), nullptr);
    panneau->Refuser = true;
    survoler(panneau);
    // A refusal leaves no window to wait for, so the wait is on the request count; checking
    // earlier would pass before the control had been asked.
    ASSERT_TRUE(AttendreQue([&] { return panneau->Demandes == 2; }));
    EXPECT_EQ(Bulles().FenetreBulle(), nullptr);
    DesactiverBullesControles();
}

}  // namespace
}  // namespace vx
