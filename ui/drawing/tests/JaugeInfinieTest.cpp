#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QWidget>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/drawing/couleurs/UtilitairesCouleur.h"
#include "ui/drawing/jauge/JaugeInfinie.h"
#include "ui/drawing/tests/OutilsDessin.h"
#include "ui/window/Dpi.h"
#include "ui/window/controles/Fiche.h"

namespace vx {
namespace {

constexpr int kDelai = 5000;  // bound of every wait for the thread

// What a manual cadence saw: its steps given, and whether the thread ever
// found a step due. Shared, since the cadence goes with its thread.
struct TJournalCadence {
    std::atomic<int> PasDus{0};
};

// Steps only when the test says so.
class TCadenceManuelle final : public ICadenceJauge {
public:
    explicit TCadenceManuelle(std::shared_ptr<TJournalCadence> AJournal)
        : FJournal(std::move(AJournal)) {
        FTop.Creer(false, false);
    }
    bool AttendrePas(plateforme::Evenement& AReveil) override {
        plateforme::ObjetAttendable* objets[] = {&AReveil, &FTop};
        const bool du = plateforme::AttendreObjets(objets, plateforme::kDelaiInfini) == 1;
        if (du) ++FJournal->PasDus;
        return du;
    }
    void Top() { FTop.Signaler(); }

private:
    std::shared_ptr<TJournalCadence> FJournal;
    plateforme::Evenement FTop;
};

// Ends the test program when a scope does not end in time: a destruction
// that waits for a step that never comes fails instead of hanging.
class TChienDeGarde {
public:
    explicit TChienDeGarde(int ADelaiMs)
        : FThread([this, ADelaiMs] {
              std::unique_lock verrou(FVerrou);
              if (!FFini.wait_for(verrou, std::chrono::milliseconds(ADelaiMs),
                                  [&] { return FFin; })) {
                  std::fprintf(stderr, "the gauge's destruction did not end\n");
                  std::abort();
              }
          }) {}
    ~TChienDeGarde() {
        {
            std::lock_guard verrou(FVerrou);
            FFin = true;
        }
        FFini.notify_all();
        FThread.join();
    }

private:
    std::mutex FVerrou;
    std::condition_variable FFini;
    bool FFin = false;
    std::thread FThread;
};

void Pomper() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// A gauge on a shown form, stepped by hand, at 96 DPI.
class JaugeInfinie : public ::testing::Test {
protected:
    void SetUp() override { DefinirDpi(96); }
    void TearDown() override {
        {
            TChienDeGarde garde(kDelai);
            J.reset();
        }
        Forme.reset();
        DefinirDpi(0);
    }

    void Creer(int ALargeur = 100, bool AStartAuto = false) {
        J.reset();
        Forme.reset();
        Forme = std::make_unique<TForm>(nullptr);
        Forme->SetBounds(0, 0, 200, 60);
        auto cadence = std::make_unique<TCadenceManuelle>(Journal);
        Cadence = cadence.get();
        J = std::make_unique<TVXGaugeInfinie>(nullptr, std::move(cadence));
        J->SetStartAuto(AStartAuto);
        J->SetBounds(10, 10, ALargeur, 20);
        J->SetParent(Forme.get());
        Forme->Show();
        Pomper();
    }
    TAnimationThread& Thread() { return *J->ThreadAnimation(); }
    // One step given and taken.
    void Pas() {
        const int avant = Thread().NombrePas();
        Cadence->Top();
        ASSERT_TRUE(Thread().AttendreNombrePas(avant + 1, kDelai));
    }
    // Running, the row set back at the margin (what a pause leaves).
    void DemarrerDepuisLaMarge() {
        J->Demarrer();
        J->Arreter();
        J->Demarrer();
        ASSERT_FALSE(J->EnPause());
        ASSERT_EQ(Thread().Position(), J->Marge());
    }

    std::shared_ptr<TJournalCadence> Journal = std::make_shared<TJournalCadence>();
    std::unique_ptr<TForm> Forme;
    std::unique_ptr<TVXGaugeInfinie> J;
    TCadenceManuelle* Cadence = nullptr;
};

TEST_F(JaugeInfinie, SesMargesEtSesImagesSuiventLaResolution) {
    struct Cas {
        int Dpi, Marge, Cote, LargeurBande;
    };
    // The picture is 16 × 16 at 96 DPI and scaled when loaded; the gauge
    // stays 20 pixels high outside a window.
    for (const Cas& c : {Cas{96, 2, 16, 52}, Cas{192, 4, 12, 44}}) {
        DefinirDpi(c.Dpi);
        SCOPED_TRACE(c.Dpi);
        TVXGaugeInfinie jauge(nullptr, std::make_unique<TCadenceManuelle>(Journal));
        EXPECT_EQ(jauge.Marge(), c.Marge);
        EXPECT_EQ(jauge.Image().Width(), 16 * c.Dpi / 96);
        ASSERT_NE(jauge.Bande(), nullptr);
        EXPECT_EQ(jauge.Bande()->Width(), c.LargeurBande);
        EXPECT_EQ(jauge.Bande()->Height(), c.Cote);
    }
}

TEST_F(JaugeInfinie, LesDefautsDeLaCreation) {
    TVXGaugeInfinie seule(nullptr);
    EXPECT_EQ(seule.Width(), 100);
    EXPECT_EQ(seule.Height(), 20);
    EXPECT_FALSE(seule.StartAuto());
    EXPECT_EQ(seule.CouleurFond(), clWhite);
    EXPECT_EQ(seule.NbImage(), 3);
    EXPECT_FALSE(seule.ChangeCouleurPicture());
    EXPECT_EQ(seule.Couleur(), clRed);
    EXPECT_EQ(seule.CouleurTransparente(), clFuchsia);
    EXPECT_TRUE(seule.EnPause()) << "a gauge starts paused";
    EXPECT_EQ(seule.NbVerrous(), 1);
    EXPECT_FALSE(seule.Image().Empty()) << "the resource picture is loaded";
}

TEST_F(JaugeInfinie, ChangerNbImageRefaitLaBande) {
    Creer();
    J->SetNbImage(5);
    ASSERT_NE(J->Bande(), nullptr);
    EXPECT_EQ(J->Bande()->Width(), 5 * 16 + 4 * 2);
    J->SetImage(QImage());
    EXPECT_EQ(J->Bande(), nullptr) << "no strip without a picture";
}

// Each step moves the row by half the margin; the strip is drawn with its
// key colour left out, its gaps white, over the background.
TEST_F(JaugeInfinie, UnPasDessineLaBandeUnPixelPlusLoin) {
    Creer();
    J->SetCouleurFond(clYellow);
    DemarrerDepuisLaMarge();
    EXPECT_EQ(Thread().HauteurCarre(), 16);
    EXPECT_EQ(Thread().LargeurCarre(), 16);
    Pas();
    EXPECT_EQ(Thread().Position(), 3);
    const QImage trame = J->Trame();
    ASSERT_EQ(trame.size(), QSize(100 - 4, 16));
    auto pixel = [&](int x, int y) { return CouleurDepuisQRgb(trame.pixel(x, y)); };
    EXPECT_EQ(pixel(2, 8), clYellow) << "left of the row";
    EXPECT_EQ(pixel(3, 0), clYellow) << "a transparent corner of the picture";
    EXPECT_EQ(pixel(3 + 8, 8), TColor(0xDE862E)) << "the picture's own blue";
    EXPECT_EQ(pixel(3 + 16, 8), clWhite) << "the gap between two pictures";
    EXPECT_EQ(pixel(3 + 52, 8), clYellow) << "right of the row";
}

TEST_F(JaugeInfinie, SansImageDesCarresDeLaCouleur) {
    Creer();
    J->SetImage(QImage());
    J->SetCouleur(clBlue);
    DemarrerDepuisLaMarge();
    Pas();
    const QImage trame = J->Trame();
    auto pixel = [&](int x, int y) { return CouleurDepuisQRgb(trame.pixel(x, y)); };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const int x = 3 + i * 18;
        EXPECT_EQ(pixel(x, 0), clBlue);
        EXPECT_EQ(pixel(x + 15, 15), clBlue);
        EXPECT_EQ(pixel(x + 16, 8), clWhite) << "the margin after a square";
    }
    EXPECT_EQ(pixel(2, 8), clWhite);
}

// Once the row reaches the right margin it enters again from the left,
// wholly hidden.
TEST_F(JaugeInfinie, LaRangeeRepartDeLaGauche) {
    Creer(30);
    DemarrerDepuisLaMarge();
    for (int i = 0; i < 25; ++i) Pas();
    EXPECT_EQ(Thread().Position(), 27);
    Pas();
    EXPECT_EQ(Thread().Position(), 2 - 3 * (2 + 16)) << "28 reached the right margin";
    Pas();
    EXPECT_EQ(Thread().Position(), 2 - 3 * (2 + 16) + 1);
}

TEST_F(JaugeInfinie, LaRecolorationGardeGrisBlancNoirEtFuchsia) {
    Creer();
    auto pixel = [&](int x, int y) { return CouleurDepuisQRgb(J->Image().Image().pixel(x, y)); };
    const TColor bleu = pixel(8, 8), gris = pixel(0, 8), blanc = pixel(4, 4), cle = pixel(0, 0);
    ASSERT_EQ(cle, clFuchsia);
    ASSERT_EQ(gris, TColor(0x9A9A9A));
    ASSERT_EQ(blanc, clWhite);
    const QImage origine = J->Image().Image().copy();

    J->SetCouleur(clGreen);
    EXPECT_EQ(J->Image().Image(), origine) << "without ChangeCouleurPicture nothing changes";

    J->SetCouleur(clRed);
    J->SetChangeCouleurPicture(true);  // recolours to the current colour
    const TColor teinte = pixel(8, 8);
    EXPECT_NE(teinte, bleu);
    EXPECT_GT(GetRValue(teinte), GetBValue(teinte)) << "red now leads";
    EXPECT_EQ(pixel(0, 8), gris);
    EXPECT_EQ(pixel(4, 4), blanc);
    EXPECT_EQ(pixel(0, 0), clFuchsia);
    EXPECT_EQ(CouleurDepuisQRgb(J->Bande()->Image().pixel(8, 8)), teinte)
        << "the strip is built again from the new picture";

    // Asking for the picture's own dominant colour changes nothing.
    const QImage teintee = J->Image().Image().copy();
    J->SetCouleur(TUtilitairesCouleur::CouleurDominante(const_cast<TBitmap&>(J->Image())));
    EXPECT_EQ(J->Image().Image(), teintee);
}

TEST_F(JaugeInfinie, LesPausesSEmboitentEtUnDemarrageEnTropEstIgnore) {
    Creer();
    J->Demarrer();
    EXPECT_FALSE(J->EnPause());
    EXPECT_EQ(Thread().Wnd(), J->Handle());
    J->Demarrer();  // not paused: ignored
    EXPECT_EQ(J->NbVerrous(), 0);

    J->Arreter();
    J->Arreter();
    EXPECT_EQ(J->NbVerrous(), 2);
    EXPECT_EQ(Thread().Wnd(), 0);
    EXPECT_TRUE(Thread().AttendreBlocageEnPause(kDelai));
    const int pas = Thread().NombrePas();
    Cadence->Top();  // due, but the thread waits in the pause
    J->Demarrer();
    EXPECT_TRUE(J->EnPause()) << "one pause left";
    EXPECT_EQ(Thread().NombrePas(), pas);
    J->Demarrer();
    EXPECT_FALSE(J->EnPause());
    // The step given during the pause is taken now, from the margin.
    ASSERT_TRUE(Thread().AttendreNombrePas(pas + 1, kDelai));
    EXPECT_EQ(Thread().Position(), J->Marge() + 1);
    EXPECT_FALSE(J->Trame().isNull());
    J->Arreter();
    EXPECT_TRUE(J->Trame().isNull()) << "a paused gauge shows its background only";
}

TEST_F(JaugeInfinie, SansFenetreDemarrerEtArreterNeFontRien) {
    TVXGaugeInfinie seule(nullptr, std::make_unique<TCadenceManuelle>(Journal));
    seule.Demarrer();
    EXPECT_EQ(seule.NbVerrous(), 1);
    seule.Arreter();
    EXPECT_EQ(seule.NbVerrous(), 1);
}

TEST_F(JaugeInfinie, AvecStartAutoCacherEtMontrerMettentEnPauseEtRelancent) {
    Creer(100, true);
    EXPECT_FALSE(J->EnPause()) << "started when it became visible";
    Pas();
    Pas();
    J->Hide();
    EXPECT_TRUE(J->EnPause());
    EXPECT_EQ(Thread().Position(), J->Marge());
    J->Show();
    EXPECT_FALSE(J->EnPause());
    Pas();
    EXPECT_EQ(Thread().Position(), J->Marge() + 1) << "resumes from the margin";
    Forme->Hide();
    EXPECT_TRUE(J->EnPause()) << "hidden with its form";
}

TEST_F(JaugeInfinie, SansStartAutoLAffichageNeDemarrePas) {
    Creer(100, false);
    EXPECT_TRUE(J->EnPause());
    J->Hide();
    J->Show();
    EXPECT_EQ(J->NbVerrous(), 1);
}

TEST_F(JaugeInfinie, DetruireLaFenetreMetEnPause) {
    Creer();
    J->Demarrer();
    J->SetParent(nullptr);  // the window goes
    EXPECT_TRUE(J->EnPause());
    EXPECT_EQ(Thread().Wnd(), 0);
}

// The cadence never gives a step: the thread can only end if it is woken
// out of its pause (or its wait) without one.
TEST_F(JaugeInfinie, DetruireUneJaugeEnPauseFinitSonThreadSansPas) {
    Creer();
    ASSERT_TRUE(Thread().AttendreBlocageEnPause(kDelai));
    {
        TChienDeGarde garde(kDelai);
        J.reset();
    }
    EXPECT_EQ(Journal->PasDus, 0);
}

TEST_F(JaugeInfinie, DetruireUneJaugeQuiTourneFinitSonThreadSansPas) {
    Creer();
    J->Demarrer();
    ASSERT_FALSE(J->EnPause());
    {
        TChienDeGarde garde(kDelai);
        J.reset();
    }
    EXPECT_EQ(Journal->PasDus, 0) << "woken out of its wait for a step, not given one";
}

// Painted: the neutral frame with its four inner corner pixels, the
// background, and the thread's last strip inside the margin.
TEST_F(JaugeInfinie, LaPeintureMontreLeCadreEtLaDerniereTrame) {
    tests::PreparerPolices();
    Creer();
    J->SetImage(QImage());
    DemarrerDepuisLaMarge();
    Pas();
    // The thread's queued call asks for the repaint.
    QImage image;
    for (int i = 0; i < 200; ++i) {
        Pomper();
        image = J->Widget()->grab().toImage();
        if (CouleurDepuisQRgb(image.pixel(2 + 3, 2 + 8)) == clRed) break;
    }
    tests::SauverPourRevue(image, "JaugeInfinie");
    auto pixel = [&](int x, int y) { return CouleurDepuisQRgb(image.pixel(x, y)); };
    const TColor bord = VXJeuxCouleurs::JeuNeutre().CouleurMoyen;
    EXPECT_EQ(pixel(0, 0), bord);
    EXPECT_EQ(pixel(99, 19), bord);
    for (auto [x, y] : {std::pair{1, 1}, {1, 18}, {98, 1}, {98, 18}}) EXPECT_EQ(pixel(x, y), bord);
    EXPECT_EQ(pixel(2, 10), clWhite);
    EXPECT_EQ(pixel(2 + 3, 2 + 8), clRed) << "the first square, one step from the margin";

    J->Arreter();
    for (int i = 0; i < 50 && pixel(5, 10) != clWhite; ++i) {
        Pomper();
        image = J->Widget()->grab().toImage();
    }
    EXPECT_EQ(pixel(5, 10), clWhite) << "paused: the background only";
}

// The real cadence, many times: starts, pauses and ends while the thread
// steps on its own must neither hang nor race (run under the sanitizers).
TEST_F(JaugeInfinie, CyclesRapidesAvecLaVraieCadence) {
    Forme = std::make_unique<TForm>(nullptr);
    Forme->SetBounds(0, 0, 200, 60);
    Forme->Show();
    for (int n = 0; n < 20; ++n) {
        TVXGaugeInfinie jauge(nullptr);
        jauge.SetParent(Forme.get());
        jauge.Demarrer();
        EXPECT_TRUE(jauge.ThreadAnimation()->AttendreNombrePas(1, kDelai));
        jauge.SetCouleur(clBlue);
        jauge.SetNbImage(2 + n % 3);
        jauge.SetBounds(0, 0, 120, 24);
        Pomper();
        if (n % 2) jauge.Arreter();
    }
}

}  // namespace
}  // namespace vx
