// The wait window: its layout for each set of options, the progress rules,
// the other windows disabled while it shows, the refusals to close, the
// button's flag, and where it pumps the event queue (only where a
// treatment on the UI thread needs it).

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Guid.h"
#include "testing/EvenementsQt.h"
#include "testing/PompeQt.h"
#include "ui/controls/barres/VXProgressBar.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/drawing/jauge/JaugeInfinie.h"
#include "ui/forms/dialogues/I_TaskbarNotifications.h"
#include "ui/forms/patience/ImageLogo.h"
#include "ui/forms/patience/VXMerePatience.h"
#include "ui/window/Couleurs.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/Touches.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/curseurs/Curseurs.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx {
namespace {

using Fenetre = std::unique_ptr<TVXMerePatience>;

// The first argument is the owner, null here, so the unique_ptr alone frees the window. The
// untitled call in the layout test passes u"" to get the default title instead of this one.
Fenetre NouvelleFenetre(TVXPatienceOptions AOptions, StringView ATitre = u"Export des données") {
    return Fenetre(
        CreerVXForm<TVXMerePatience>(nullptr, nullptr, nullptr, NouveauGuid(), ATitre, AOptions));
}

// Whether an event posted now has been handled by the time AAction returns.
template <class F>
bool PompeDurant(F&& AAction) {
    // Empties the queue first, so that events left by earlier steps don't run inside AAction and
    // only its own effect is measured.
    tests::Pomper();
    bool traite = false;
    // The queued connection keeps the lambda in the event queue. The flag can turn true only if
    // AAction itself processes events.
    QMetaObject::invokeMethod(
        qApp, [&traite] { traite = true; }, Qt::QueuedConnection);
    AAction();
    // Read before the last pump, which would set the flag in every case. That pump is still
    // needed: the lambda holds a reference to a local, so it must have run before the function
    // returns.
    const bool resultat = traite;
    tests::Pomper();
    return resultat;
}

// AControle's bounds in AFiche's client coordinates.
TRect RectDansFiche(const TControl& AControle, const TWinControl& AFiche) {
    // Left and Top are relative to the direct parent, which may be a panel inside the form, so
    // both origins go through screen coordinates. For example, a parent at screen x 210, a control
    // at Left 5 and a form origin of 200 give 215 - 200 = 15.
    const TPoint o = AControle.Parent()->ClientToScreen({AControle.Left(), AControle.Top()});
    const TPoint f = AFiche.ClientOrigin();
    const int x = o.X - f.X, y = o.Y - f.Y;
    return {x, y, x + AControle.Width(), y + AControle.Height()};
}

// A form of the application that the window disables while shown.
class MerePatience : public ::testing::Test {
protected:
    // Shown and pumped here, so that the form is already a real, enabled window when a test opens
    // its wait window. Without that, AutreActive would have nothing to compare with.
    MerePatience() {
        Autre.BorderStyle = bsNone;
        Autre.SetBounds(50, 50, 600, 400);
        Autre.Show();
        tests::Pomper();
    }
    // The cursor belongs to the whole application, so a test that stops while busy would hand its
    // hourglass to the next one. The pump runs while Autre still exists, since members are
    // destroyed after this body.
    ~MerePatience() override {
        Screen::SetCursor(crDefault);
        tests::Pomper();
    }

    // Asks the window system about the handle, because disabling happens at window level.
    bool AutreActive() { return IsWindowEnabled(Autre.Handle()); }

    // As a fixture member it outlives the windows held by a test's locals, so they are gone before
    // it is destroyed.
    TForm Autre{nullptr};
};

TEST_F(MerePatience, LaFenetreFaiteEstCacheeAvecSesTextes) {
    Fenetre f = NouvelleFenetre({});
    EXPECT_FALSE(f->Visible());
    EXPECT_EQ(f->LabelTitre()->Caption(), u"Export des données");
    EXPECT_EQ(f->LabelPatientez()->Caption(), u"Veuillez patienter.");
    EXPECT_EQ(f->BoutonInterrompre()->Caption(), u"&Interrompre");
    EXPECT_EQ(f->LabelTexteSecondaire()->Caption(), u"");
    EXPECT_EQ(f->ClientWidth(), 458) << "456 and the frame's ring";
    EXPECT_EQ(f->ClientHeight(), 106);
    EXPECT_EQ(f->BorderStyle, bsNone);
    EXPECT_EQ(f->Constraints().MinWidth, 100);
    EXPECT_EQ(f->Constraints().MinHeight, 100);
    EXPECT_FALSE(f->EstModale());
    // A TColor keeps red in its low byte, so 0x0000FF is red; 0x33FF33 is green whichever way it
    // is read.
    EXPECT_EQ(f->ProgressBar()->BarColor(), TColor{0x33FF33});
    EXPECT_EQ(f->JaugeInfinie()->Couleur(), TColor{0x0000FF});
    EXPECT_EQ((TVXPatienceOptions{}), f->Options());
    EXPECT_EQ(f->ValeurMin(), 0);
    EXPECT_EQ(f->ValeurMax(), 100);
    EXPECT_EQ(f->GetValeur(), 0);
    // The logo is the program's own picture, stretched over 80 × 80.
    ASSERT_NE(f->Image()->Picture(), nullptr);
    EXPECT_EQ(f->Image()->Picture()->Width(), 80);
    EXPECT_TRUE(f->Image()->Stretch());
    EXPECT_EQ(f->Image()->Width(), 80);

    // An empty title falls back to a default text. The temporary window lives until the end of the
    // full expression, so the label is still there when it is compared.
    EXPECT_EQ(NouvelleFenetre({}, u"")->LabelTitre()->Caption(), u"Traitement en cours...");
}

// Which controls show for which options, and what sits under what.
TEST_F(MerePatience, LesOptionsChoisissentLesControles) {
    // The four flags are the expected visibility of each control. Jauge and Barre are never true
    // together: one takes the place of the other.
    struct Cas {
        const char* Nom;
        TVXPatienceOptions Options;
        bool Jauge, Barre, Secondaire, Bouton;
    };
    const Cas cas[] = {
        {"aucune", {}, false, true, false, false},
        {"infinie", {VXPOInfinie}, true, false, false, false},
        {"infinie interruptible", {VXPOInfinie, VXPOAvecInterruption}, true, false, false, true},
        {"secondaire", {VXPOInfoSecondaire}, false, true, true, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Fenetre f = NouvelleFenetre(c.Options);
        // Given in each case, even without VXPOInfoSecondaire, so that a hidden label proves the
        // option decides and not an empty text.
        f->SetTexteInfo(u"Lecture des utilisateurs…");
        f->Afficher();
        // Lets the pending layout and paint events run before the bounds are read.
        tests::Pomper();
        EXPECT_EQ(f->JaugeInfinie()->Visible(), c.Jauge);
        EXPECT_EQ(f->JaugeInfinie()->StartAuto(), c.Jauge);
        // Shown, the gauge moves; hidden, it rests.
        EXPECT_EQ(f->JaugeInfinie()->EnPause(), !c.Jauge);
        EXPECT_EQ(f->ProgressBar()->Visible(), c.Barre);
        EXPECT_EQ(f->LabelTexteSecondaire()->Visible(), c.Secondaire);
        EXPECT_EQ(f->BoutonInterrompre()->Visible(), c.Bouton);

        const TRect titre = f->LabelTitre()->BoundsRect();
        EXPECT_EQ(titre.Top, 0);
        // The two arms of the conditional have unrelated pointer types, so both are cast to their
        // common base.
        const TControl* barre = c.Jauge ? static_cast<TControl*>(f->JaugeInfinie())
                                        : static_cast<TControl*>(f->ProgressBar());
        // Expected top of the bar. With a title ending at 16, the bar starts at 22 when alone;
        // with the secondary text, that label starts at 22 and the bar touches its bottom edge,
        // with no further gap.
        const int sousTitre =
            c.Secondaire ? f->LabelTexteSecondaire()->BoundsRect().Bottom : titre.Bottom + 6;
        if (c.Secondaire) {
            EXPECT_EQ(f->LabelTexteSecondaire()->Top(), titre.Bottom + 6);
        }
        EXPECT_EQ(barre->Top(), sousTitre);
        EXPECT_EQ(barre->Height(), 20);
        // "Veuillez patienter." right under the visible bar.
        EXPECT_EQ(f->LabelPatientez()->Top(), barre->BoundsRect().Bottom + 6);
        if (c.Bouton) {
            // The button is held by its margins, 100 on each side, so its right edge is checked
            // against the width of its parent and not against a fixed position.
            const TRect b = f->BoutonInterrompre()->BoundsRect();
            EXPECT_EQ(b.Left, 100);
            EXPECT_EQ(f->BoutonInterrompre()->Parent()->ClientWidth() - b.Right, 100);
            EXPECT_EQ(b.Hauteur(), 22);
        }
    }
}

// The value, the bar's position and its text after a series of steps.
TEST_F(MerePatience, LesReglesDeProgression) {
    // Valeur is what the window counts and Position what the bar draws. They differ when the
    // remaining amount is shown, which is why each case gives both.
    struct Cas {
        const char* Nom;
        TVXPatienceOptions Options;
        std::function<void(TVXMerePatience&)> Actions;
        std::int32_t Valeur;
        int Position;
        const char16_t* Texte;
    };
    const Cas cas[] = {
        {"décroissant: le maximum donne la valeur",
         {VXPODecroissant},
         [](TVXMerePatience& f) { f.SetValeurMax(100); },
         100,
         100,
         u""},
        {"décroissant: 100 moins 30",
         {VXPODecroissant},
         [](TVXMerePatience& f) {
             // In decreasing mode, setting the maximum also puts the value there, and Avancer then
             // subtracts: 100 - 30 = 70.
             f.SetValeurMax(100);
             f.Avancer(30);
         },
         70,
         70,
         u""},
        {"décroissant: un pas trop grand s'arrête à 0",
         {VXPODecroissant},
         [](TVXMerePatience& f) {
             f.SetValeurMax(100);
             f.Avancer(30);
             // 70 - 200 would be -130; the value stops at the minimum, 0.
             f.Avancer(200);
         },
         0,
         0,
         u""},
        {"restant: 30 sur 100 montre 70",
         {VXPOAfficherRestant},
         [](TVXMerePatience& f) { f.SetValeur(30); },
         30,
         70,
         u""},
        {"restant et décroissant: la valeur telle quelle",
         {VXPOAfficherRestant, VXPODecroissant},
         [](TVXMerePatience& f) {
             // The value already counts down, so it is itself what remains. Turning it round as in
             // the previous case would show 30 instead of 70.
             f.SetValeurMax(100);
             f.Avancer(30);
         },
         70,
         70,
         u""},
        {"croissant: borné au maximum",
         {},
         [](TVXMerePatience& f) {
             f.Avancer(60);
             // 60 + 60 = 120 is cut to the maximum, which is 100 by default.
             f.Avancer(60);
         },
         100,
         100,
         u""},
        {"le minimum devient la valeur",
         {},
         [](TVXMerePatience& f) { f.SetValeurMin(10); },
         10,
         10,
         u""},
        {"décroissant: le minimum laisse la valeur",
         {VXPODecroissant},
         [](TVXMerePatience& f) {
             // The maximum sets the value to 50, and the minimum of 10 then leaves it alone. In
             // increasing mode, as in the case before, the minimum would have become the value.
             f.SetValeurMax(50);
             f.SetValeurMin(10);
         },
         50,
         50,
         u""},
        {"chiffre: la position en texte",
         {VXPOChiffreProgression},
         [](TVXMerePatience& f) { f.SetValeur(42); },
         42,
         42,
         u"42"},
        {"chiffre et restant: le texte suit la barre",
         {VXPOChiffreProgression, VXPOAfficherRestant},
         [](TVXMerePatience& f) { f.SetValeur(30); },
         30,
         70,
         u"70"},
        {"pourcentage",
         {VXPOPourcentageProgression},
         [](TVXMerePatience& f) {
             // The percentage is taken over the maximum, 50 / 200 = 25%, while the bar's position
             // stays the raw 50.
             f.SetValeurMax(200);
             f.SetValeur(50);
         },
         50,
         50,
         u"25%"},
        {"ni chiffre ni pourcentage: aucun texte",
         {},
         [](TVXMerePatience& f) { f.SetValeur(50); },
         50,
         50,
         u""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A new window for each case, so no value carries over. It is never shown: the progress
        // rules hold while hidden too.
        Fenetre f = NouvelleFenetre(c.Options);
        c.Actions(*f);
        EXPECT_EQ(f->GetValeur(), c.Valeur);
        EXPECT_EQ(f->ProgressBar()->Position(), c.Position);
        // The bar must follow the window's maximum, or a position of 50 out of 200 would fill half
        // the bar instead of a quarter.
        EXPECT_EQ(f->ProgressBar()->Max(), f->ValeurMax());
        EXPECT_EQ(f->ProgressBar()->TexteAffiche(), String(c.Texte));
    }
}

TEST_F(MerePatience, LeChiffreEstEffaceQuandLOptionDisparait) {
    Fenetre f = NouvelleFenetre({VXPOChiffreProgression});
    f->SetValeur(42);
    // Without a text to begin with, the check after SetOptions would pass and prove nothing.
    ASSERT_EQ(f->ProgressBar()->Caption(), u"42");
    f->SetOptions({});
    EXPECT_EQ(f->ProgressBar()->Caption(), u"");
}

TEST_F(MerePatience, LesAutresFenetresSontDesactiveesTantQuElleSeMontre) {
    Fenetre f = NouvelleFenetre({VXPOAvecInterruption});
    // The window exists but is still hidden: creating it must not disable anything.
    EXPECT_TRUE(AutreActive());
    f->Afficher();
    tests::Pomper();
    EXPECT_FALSE(AutreActive());
    EXPECT_TRUE(IsWindowEnabled(f->Handle())) << "the wait window itself stays usable";
    f->Masquer();
    // No pump in between: the other windows are enabled again by the time Masquer returns.
    EXPECT_TRUE(AutreActive());
    // Shown again: disabled again.
    f->Afficher();
    EXPECT_FALSE(AutreActive());
    // Destroyed without Masquer, so destruction has to undo the disabling itself; otherwise Autre
    // would stay unusable with no window left to release it.
    f.reset();
    tests::Pomper();
    EXPECT_TRUE(AutreActive()) << "destroyed while shown";
}

TEST_F(MerePatience, LUtilisateurNePeutPasLaFermer) {
    Fenetre f = NouvelleFenetre({VXPOAvecInterruption});
    f->Afficher();
    tests::Pomper();
    ASSERT_TRUE(f->Visible());
    // Alt+F4: the window system asks the window to close.
    f->Widget()->close();
    tests::Pomper();
    EXPECT_TRUE(f->Visible());
    EXPECT_TRUE(f->Widget()->isVisible());
    // The second route to closing is the system command, sent straight to the form's message
    // handling. Escape, below, is the third.
    f->Perform(WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(f->Visible());
    tests::Taper(f->Widget(), Qt::Key_Escape, QString(QChar(27)));
    tests::Pomper();
    EXPECT_TRUE(f->Visible());
    // A refused close must also leave the others disabled. Enabling them while the window stays up
    // would let the user work behind it.
    EXPECT_FALSE(AutreActive());
}

TEST_F(MerePatience, LeBoutonLeveUnDrapeauQueLeTraitementLit) {
    Fenetre f = NouvelleFenetre({VXPOAvecInterruption});
    f->Afficher();
    tests::Pomper();
    EXPECT_FALSE(f->EstInterrompu());
    // The click waits in the queue: EstInterrompu lets it through.
    QWidget* bouton = f->BoutonInterrompre()->Widget();
    // In the button's own coordinates; mapToGlobal gives the screen position that the mouse event
    // carries as well.
    const QPoint centre = bouton->rect().center();
    // Allocated with new because postEvent takes ownership and the queue deletes the event once
    // delivered. One on the stack would be freed wrongly.
    QMouseEvent* appui =
        new QMouseEvent(QEvent::MouseButtonPress, centre, bouton->mapToGlobal(centre),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The last button argument is the state after the event, hence NoButton: on release, the left
    // button is no longer held.
    QMouseEvent* relache =
        new QMouseEvent(QEvent::MouseButtonRelease, centre, bouton->mapToGlobal(centre),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // Posted and not sent, so nothing reaches the button until the queue is pumped, as when a
    // treatment keeps the UI thread busy.
    QCoreApplication::postEvent(bouton, appui);
    QCoreApplication::postEvent(bouton, relache);
    // The call pumps before it answers, so it returns true for a click that was still waiting when
    // it began.
    EXPECT_TRUE(f->EstInterrompu());
    // The flag stays up until it is cleared, here by hand and further down by a new Afficher.
    f->NettoyerInterruption();
    EXPECT_FALSE(f->EstInterrompu());
    // Shown again, the flag starts cleared.
    f->BoutonInterrompre()->Click();
    // The flag is raised at this point. Hiding and showing must drop it, or the next treatment
    // would stop at its first question.
    f->Masquer();
    f->Afficher();
    EXPECT_FALSE(f->EstInterrompu());
}

TEST_F(MerePatience, UneFenetreLibereePendantSaQuestionEstInterrompue) {
    // A raw pointer, since Autre owns the window and the queued event deletes it; a unique_ptr
    // would free it twice.
    auto* f = CreerVXForm<TVXMerePatience>(&Autre, nullptr, nullptr, NouveauGuid(), u"Export",
                                           TVXPatienceOptions{VXPOAvecInterruption});
    f->Afficher();
    tests::Pomper();
    // Its owner frees it from an event still in the queue.
    QMetaObject::invokeMethod(
        qApp, [f] { delete f; }, Qt::QueuedConnection);
    // The pump inside this call deletes the window, so the call comes back into a destroyed object
    // and must answer without touching its members. True tells the treatment to stop. From here on
    // f dangles, and the checks go through Autre only.
    EXPECT_TRUE(f->EstInterrompu());
    // The window has left its owner's list, so Autre's destructor won't delete it again.
    EXPECT_EQ(Autre.ComponentCount(), 0);
    EXPECT_TRUE(AutreActive());
}

// The window pumps the queue only where a treatment on the UI thread needs
// it to repaint and to take a click.
TEST_F(MerePatience, LaFileNEstPompeeQuAuxEndroitsPrevus) {
    // With no option, setting or advancing the value leaves the queue alone, whereas EstInterrompu
    // and Progresser pump even so.
    Fenetre simple = NouvelleFenetre({});
    simple->Afficher();
    EXPECT_FALSE(PompeDurant([&] { simple->SetValeur(10); }));
    EXPECT_FALSE(PompeDurant([&] { simple->Avancer(5); }));
    EXPECT_TRUE(PompeDurant([&] { simple->EstInterrompu(); }));
    EXPECT_TRUE(PompeDurant([&] { simple->Progresser(1, 0); }));

    // Never shown, unlike the first window: here the pumping follows from the option and not from
    // being visible.
    Fenetre interruptible = NouvelleFenetre({VXPOAvecInterruption});
    EXPECT_TRUE(PompeDurant([&] { interruptible->SetValeur(10); }));
    EXPECT_TRUE(PompeDurant([&] { interruptible->Avancer(5); }));
    // Reaching a bound only updates the bar.
    EXPECT_FALSE(PompeDurant([&] { interruptible->SetValeur(100); }));

    Fenetre forcee = NouvelleFenetre({VXPOForcerProcessMessage});
    // This option brings the pump to SetValeur without the interrupt button.
    EXPECT_TRUE(PompeDurant([&] { forcee->SetValeur(10); }));
}

TEST_F(MerePatience, ProgressableDemarreProgresseEtSOccupe) {
    // Starts with options that Demarrer has to drop: afterwards the set is empty, the plain bar
    // shows and the button is hidden.
    Fenetre f = NouvelleFenetre({VXPOInfinie, VXPOAvecInterruption});
    IProgressable& p = *f;
    p.Demarrer(40);
    EXPECT_TRUE(f->Visible());
    EXPECT_TRUE(f->Options().EstVide());
    EXPECT_TRUE(f->ProgressBar()->Visible());
    EXPECT_FALSE(f->BoutonInterrompre()->Visible());
    EXPECT_EQ(f->ValeurMax(), 40);
    p.Progresser(10, 0);
    EXPECT_EQ(p.GetValeur(), 10);
    // The second argument is added to the maximum, 40 + 60 = 100, and the first to the value, 10 +
    // 5 = 15. A second argument of 0 leaves the maximum as it is.
    p.Progresser(5, 60);
    EXPECT_EQ(f->ValeurMax(), 100);
    EXPECT_EQ(p.GetValeur(), 15);

    p.SetOccupe(true);
    EXPECT_EQ(Screen::GetCursor(), crHourGlass);
    EXPECT_FALSE(f->ProgressBar()->Enabled());
    // This step is lost, not put aside: after SetOccupe(false) the next 10 gives 25, not 35.
    p.Progresser(10, 0);
    EXPECT_EQ(p.GetValeur(), 15) << "busy: the progress stands still";
    p.SetOccupe(false);
    EXPECT_EQ(Screen::GetCursor(), crDefault);
    p.Progresser(10, 0);
    EXPECT_EQ(p.GetValeur(), 25);
}

TEST_F(MerePatience, UnTitreSurDeuxLignesGranditLaFenetreDUneLigne) {
    Fenetre f = NouvelleFenetre({});
    f->Afficher();
    tests::Pomper();
    // The height of one line is measured and not written as a number, since it depends on the
    // font.
    const int ligne = f->LabelTitre()->Height();
    const int hauteur = f->ClientHeight();
    // With a height of 0, the comparisons with 2 * ligne and hauteur + ligne could pass without
    // any growth.
    ASSERT_GT(ligne, 0);
    f->ChangerTitre(
        u"Export des données de l'annuaire vers le serveur de sauvegarde du site principal");
    tests::Pomper();
    EXPECT_EQ(f->LabelTitre()->Height(), 2 * ligne);
    EXPECT_EQ(f->ClientHeight(), hauteur + ligne);
    // And back to one line.
    f->ChangerTitre(u"Export");
    // Read without a pump: the window has its new size when ChangerTitre returns.
    EXPECT_EQ(f->ClientHeight(), hauteur);

    // Hidden, and given at creation: the window is sized to its title
    // all the same, the button stays inside.
    const String titre =
        u"Export des données de l'annuaire vers le serveur de sauvegarde du site principal";
    Fenetre longue = NouvelleFenetre({VXPOAvecInterruption}, titre);
    // Both windows are still hidden here, so the extra line must have been counted at creation and
    // not on showing.
    EXPECT_EQ(longue->ClientHeight(), NouvelleFenetre({})->ClientHeight() + ligne);
    longue->Afficher();
    tests::Pomper();
    // The panel must have grown with the title, or the button pushed down by the second line would
    // be cut off at the bottom.
    EXPECT_LE(longue->BoutonInterrompre()->BoundsRect().Bottom,
              longue->PanelCtrls()->ClientHeight());
    EXPECT_EQ(longue->LabelTitre()->Height(), 2 * ligne);
}

// A main form that writes down what the wait windows tell its taskbar.
class TFicheBarreEssai : public TForm, public ITaskbarNotifications {
public:
    // Keeps a reference to the caller's journal, which can therefore still be read after the form
    // is deleted.
    TFicheBarreEssai(std::vector<std::string>& AJournal) : TForm(nullptr), FJournal(AJournal) {}
    void DebutProgressionInfinie() override { FJournal.push_back("DebutProgressionInfinie"); }
    void DebutProgression() override { FJournal.push_back("DebutProgression"); }
    void SignalerConfirmation() override { FJournal.push_back("SignalerConfirmation"); }
    void SignalerInformation() override { FJournal.push_back("SignalerInformation"); }
    void FinSignalement() override { FJournal.push_back("FinSignalement"); }
    void SetMaximumProgression(int AValeur) override {
        FJournal.push_back("Max " + std::to_string(AValeur));
    }
    void SetPositionProgression(int AValeur) override {
        FJournal.push_back("Position " + std::to_string(AValeur));
    }

private:
    std::vector<std::string>& FJournal;
};

TEST(MerePatienceBarreDesTaches, LaFichePrincipaleSuitLaProgressionEtPeutPartirAvantLaFenetre) {
    using Journal = std::vector<std::string>;
    // Declared before the form that writes into it, so it is destroyed last.
    Journal journal;
    auto* principale = new TFicheBarreEssai(journal);
    // Takes the main form back to null when the test ends, even on an early return, so no later
    // test finds a pointer to a deleted form.
    struct FormePrincipaleEssai {
        explicit FormePrincipaleEssai(TCustomForm* AForme) { DefinirFormePrincipale(AForme); }
        ~FormePrincipaleEssai() { DefinirFormePrincipale(nullptr); }
    } garde{principale};
    principale->Show();
    // Owned by the main form, as a window asked for from it is.
    auto* f = CreerVXForm<TVXMerePatience>(principale, nullptr, nullptr, NouveauGuid(), u"Export",
                                           TVXPatienceOptions{});
    f->Afficher();
    // The order counts: maximum and position come before the start, so the taskbar never begins
    // with the figures of an earlier run.
    EXPECT_EQ(journal, (Journal{"Max 100", "Position 0", "DebutProgression"}));
    journal.clear();
    f->SetValeur(30);
    // A change of value sends the maximum again along with the position.
    EXPECT_EQ(journal, (Journal{"Max 100", "Position 30"}));
    journal.clear();
    f->Masquer();
    EXPECT_EQ(journal, (Journal{"FinSignalement"}));
    journal.clear();
    // Changed while the window is hidden; the kind of progress announced is chosen at the next
    // Afficher.
    f->SetOptions({VXPOInfinie});
    f->Afficher();
    EXPECT_EQ(journal.back(), "DebutProgressionInfinie");
    journal.clear();

    // The main form goes first and takes the shown window with it: the
    // window no longer reaches a taskbar that is being destroyed.
    delete principale;
    // Runs whatever the destruction may have left in the queue, so that a late notification would
    // be written down too.
    tests::Pomper();
    EXPECT_TRUE(journal.empty());
}

// The grab of a wait window with every part shown, saved for review as
// <build>/ui/forms/sorties/MerePatience.png.
TEST_F(MerePatience, LImageDeLaFenetreMontreSonCadreSaBarreEtSonLogo) {
    ASSERT_TRUE(InscrirePolicesSubstitution());
    Fenetre f =
        NouvelleFenetre({VXPOAvecInterruption, VXPOInfoSecondaire, VXPOPourcentageProgression},
                        u"Synchronisation de l'annuaire");
    f->SetTexteInfo(u"Lecture des utilisateurs…");
    // 40 out of 100 puts the end of the green part between the two points sampled near the bar's
    // ends.
    f->SetValeur(40);
    f->Afficher();
    tests::Pomper();
    const QImage image = f->Widget()->grab().toImage();
    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    // QImage::save doesn't create folders. mkpath makes the whole path and accepts one that
    // exists.
    QDir().mkpath(dossier);
    EXPECT_TRUE(image.save(dossier + "/MerePatience.png"));
    // Control bounds are used as pixel positions below, which holds only if the picture has one
    // pixel for each client unit. On a scaled screen it would be wider, so the test stops here.
    ASSERT_EQ(image.width(), f->ClientWidth());

    // The frame all round.
    EXPECT_EQ(CouleurDepuisQRgb(image.pixel(0, 0)), TColor{0x776E6B});
    EXPECT_EQ(CouleurDepuisQRgb(image.pixel(image.width() - 1, image.height() - 1)),
              TColor{0x776E6B});
    // The filled part of the bar is green, the rest is not.
    const TRect barre = RectDansFiche(*f->ProgressBar(), *f);
    // The middle row, and 3 pixels in from each end, to stay clear of the bar's edges.
    const int y = (barre.Top + barre.Bottom) / 2;
    EXPECT_EQ(CouleurDepuisQRgb(image.pixel(barre.Left + 3, y)), TColor{0x33FF33});
    EXPECT_NE(CouleurDepuisQRgb(image.pixel(barre.Right - 3, y)), TColor{0x33FF33});
    // The logo's ring is drawn in the left square.
    int sombres = 0;
    // One row across the logo: columns 13 to 92 are its 80 pixels and 13 + 40 is its middle
    // height. The threshold and the count are loose, so smoothing of the stretched picture doesn't
    // matter.
    for (int x = 13; x < 93; ++x)
        if (qGray(image.pixel(x, 13 + 40)) < 160) ++sombres;
    EXPECT_GT(sombres, 4);
}

// The indeterminate kind, saved as <build>/ui/forms/sorties/MerePatienceInfinie.png:
// the white strip of the gauge where the bar would be, no button.
TEST_F(MerePatience, LImageDeLaFenetreInfinieMontreLaJauge) {
    ASSERT_TRUE(InscrirePolicesSubstitution());
    Fenetre f = NouvelleFenetre({VXPOInfinie}, u"Connexion au serveur d'administration");
    f->Afficher();
    tests::Pomper();
    const QImage image = f->Widget()->grab().toImage();
    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    QDir().mkpath(dossier);
    EXPECT_TRUE(image.save(dossier + "/MerePatienceInfinie.png"));

    const TRect jauge = RectDansFiche(*f->JaugeInfinie(), *f);
    int blancsOuRouges = 0, total = 0;
    // Two pixels are left out on each side so that the gauge's border isn't counted. The inner
    // loop adds to total at each pixel.
    for (int x = jauge.Left + 2; x < jauge.Right - 2; ++x)
        for (int y = jauge.Top + 2; y < jauge.Bottom - 2; ++y, ++total) {
            // Compared exactly, so pixels blended at the edges of the squares match neither
            // colour; the tenth allowed below leaves room for them.
            const TColor c = CouleurDepuisQRgb(image.pixel(x, y));
            if (c == clWhite || c == TColor{0x0000FF}) ++blancsOuRouges;
        }
    ASSERT_GT(total, 0);
    // Multiplied before dividing, since 9 / 10 alone is 0 in integers. For 1000 pixels, at least
    // 901 must match.
    EXPECT_GT(blancsOuRouges, total * 9 / 10) << "the gauge's background and squares";
}

}  // namespace
}  // namespace vx
