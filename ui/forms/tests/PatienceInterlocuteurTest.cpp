// The wait of remote calls: real pending exchanges of a peer with itself
// (an interruption goes out and comes straight back to the peer's waiting
// responses, as the interruption of a remote call comes back along its
// route), the guard's idle checks run by hand and the tick count moved by
// hand, so that no test sleeps.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <vector>

#include "foundation/services/ServicesApplication.h"
#include "invocation/tests/OutilsInterlocuteurs.h"
#include "testing/PompeQt.h"
#include "testing/TickCountManuel.h"
#include "ui/controls/barres/VXProgressBar.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/drawing/jauge/JaugeInfinie.h"
#include "ui/forms/patience/PatienceInterlocuteur.h"
#include "ui/forms/patience/VXMerePatience.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/curseurs/Curseurs.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx {
namespace {

using tests::TTickCountManuel;

// Collects the waiting windows among the live forms without looking at whether they are visible,
// so the cases check Visible themselves.
std::vector<TVXMerePatience*> FenetresPatience() {
    std::vector<TVXMerePatience*> fenetres;
    for (TCustomForm* forme : FormesVivantes())
        if (auto* f = dynamic_cast<TVXMerePatience*>(forme)) fenetres.push_back(f);
    return fenetres;
}

// A real click: pressed and released over the control's window.
void Cliquer(TWinControl& AControle) {
    QWidget* w = AControle.Widget();
    const QPoint c = w->rect().center();
    QMouseEvent appui(QEvent::MouseButtonPress, c, w->mapToGlobal(c), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &appui);
    // The last button state is the one after the event, so the release reports no button held.
    QMouseEvent relache(QEvent::MouseButtonRelease, c, w->mapToGlobal(c), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &relache);
}

class PatienceInterlocuteur : public ::testing::Test {
protected:
    // The number designates the exchange to the guard, and the subscriber keeps its outcome.
    struct Echange {
        std::uint32_t Numero;
        RefPtr<essai::TAbonneReponseEssai> Abonne;
    };

    PatienceInterlocuteur() {
        // Stands for the rest of the application: the cases watch it being disabled during a wait
        // and enabled again afterwards.
        Autre.BorderStyle = bsNone;
        Autre.SetBounds(50, 50, 600, 400);
        Autre.Show();
        tests::Pomper();
    }
    ~PatienceInterlocuteur() override {
        // The cursor is global, and a case that stops halfway would leave the hourglass to the
        // next one.
        Screen::SetCursor(crDefault);
        tests::Pomper();
    }

    // A call of A waiting for its response, watched by the guard.
    Echange Debuter(TGestionAttenteMaxInterlocuteur& AGarde) {
        RefPtr<essai::TAbonneReponseEssai> abonne = Creer<essai::TAbonneReponseEssai>();
        // Subscribing gives the number under which the response is awaited, so it comes before the
        // guard is told of the exchange.
        const auto numero =
            static_cast<std::uint32_t>(A->GetGestionnaireReponses()->Abonner(abonne));
        // The same identifier is given twice because the peer talks to itself, which is what
        // brings the interruption back to its own subscribers.
        AGarde.DebutEchange(A.get(), A->GetIdentifiant(), A->GetIdentifiant(), numero, 0);
        return {numero, abonne};
    }
    // The guard checks its waits on the idle service; calling this replaces a turn of the event
    // loop.
    static void TourDeRepos() { TServicesApplication::Invoquer(dsiIdle); }
    // "en attente", or the message the exchange ended with.
    static String Fin(const Echange& AEchange) {
        return AEchange.Abonne->Fini ? essai::MessageDe(AEchange.Abonne->Erreur) : u"en attente";
    }
    bool AutreActive() { return IsWindowEnabled(Autre.Handle()); }

    // Declared first, so that the tick count is under manual control before the other members are
    // built and until they are gone.
    TTickCountManuel Horloge;
    RefPtr<TInterlocuteur> A = essai::NouvelInterlocuteur();
    essai::Deconnexions FinA{A.get()};
    TForm Autre{nullptr};
};

TEST_F(PatienceInterlocuteur, UnAppelDeMoinsDeTroisSecondesNeMontreAucuneFenetre) {
    RefPtr<TPatienceInterlocuteur> garde(Creer<TPatienceInterlocuteur>(true));
    EXPECT_TRUE(AutreActive());
    const Echange echange = Debuter(*garde);
    EXPECT_EQ(Screen::GetCursor(), crHourGlass);
    EXPECT_FALSE(AutreActive()) << "disabled from the first exchange";
    EXPECT_EQ(garde->DelaiAffichage(), Horloge.Maintenant() + 3000);

    // Exactly at the limit: the window needs more than 3000 ms, which is why the other cases
    // advance by 3001.
    Horloge.Avancer(3000);
    TourDeRepos();
    EXPECT_TRUE(FenetresPatience().empty());
    EXPECT_EQ(Fin(echange), u"en attente");

    garde->FinEchange(A.get(), echange.Numero);
    EXPECT_EQ(Screen::GetCursor(), crDefault);
    EXPECT_TRUE(AutreActive());
    EXPECT_TRUE(FenetresPatience().empty());
    EXPECT_EQ(garde->Progression(), nullptr);
}

TEST_F(PatienceInterlocuteur, PasseTroisSecondesLaFenetreSOuvreEtSonBoutonInterromptLesEchanges) {
    RefPtr<TPatienceInterlocuteur> garde(Creer<TPatienceInterlocuteur>(true));
    const Echange premier = Debuter(*garde);
    Horloge.Avancer(1000);
    const Echange imbrique = Debuter(*garde);
    // 1000 + 2001 makes 3001 since the first exchange but only 2001 since the nested one: the
    // delay runs from the first and is not restarted.
    Horloge.Avancer(2001);
    TourDeRepos();
    tests::Pomper();

    const std::vector<TVXMerePatience*> fenetres = FenetresPatience();
    ASSERT_EQ(fenetres.size(), 1u);
    TVXMerePatience* f = fenetres[0];
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->LabelTitre()->Caption(), u"Traitement en cours...");
    EXPECT_TRUE(f->JaugeInfinie()->Visible());
    EXPECT_FALSE(f->ProgressBar()->Visible());
    EXPECT_EQ(f->LabelPatientez()->Caption(), u"Veuillez patienter.");
    EXPECT_TRUE(f->BoutonInterrompre()->Visible());
    EXPECT_EQ(f->BoutonInterrompre()->Caption(), u"&Interrompre");
    EXPECT_TRUE(IsWindowEnabled(f->Handle()));
    EXPECT_FALSE(AutreActive());
    EXPECT_EQ(Screen::GetCursor(), crHourGlass);

    // Alt+F4 does nothing.
    f->Widget()->close();
    tests::Pomper();
    EXPECT_TRUE(f->Visible());

    // With the window open, an idle turn without a click interrupts nothing.
    TourDeRepos();
    EXPECT_EQ(Fin(premier), u"en attente");
    Cliquer(*f->BoutonInterrompre());
    // The click is only noted by the window; the guard learns of it on its next idle turn and then
    // interrupts all the pending exchanges, nested one included.
    TourDeRepos();
    EXPECT_EQ(Fin(premier), u"Appel interrompu sur demande de l'utilisateur");
    EXPECT_EQ(Fin(imbrique), u"Appel interrompu sur demande de l'utilisateur");
    EXPECT_TRUE(garde->EstEnInterruption());

    garde->FinEchange(A.get(), imbrique.Numero);
    EXPECT_EQ(FenetresPatience().size(), 1u) << "the window stays until the last exchange";
    garde->FinEchange(A.get(), premier.Numero);
    EXPECT_TRUE(FenetresPatience().empty());
    EXPECT_TRUE(AutreActive());
    EXPECT_EQ(Screen::GetCursor(), crDefault);

    // The next call starts again from scratch.
    const Echange suivant = Debuter(*garde);
    EXPECT_FALSE(garde->EstEnInterruption());
    Horloge.Avancer(3001);
    TourDeRepos();
    ASSERT_EQ(FenetresPatience().size(), 1u);
    // The first idle turn opened the window and this one asks about its button, so a click
    // remembered from the previous wait would show here.
    TourDeRepos();
    EXPECT_EQ(Fin(suivant), u"en attente") << "a new window, not interrupted";
    garde->FinEchange(A.get(), suivant.Numero);
}

TEST_F(PatienceInterlocuteur, SansInterruptionLaFenetreNAPasDeBouton) {
    // False means that the user may not interrupt: same delay and same window, without the button.
    RefPtr<TPatienceInterlocuteur> garde(Creer<TPatienceInterlocuteur>(false));
    const Echange echange = Debuter(*garde);
    Horloge.Avancer(3001);
    TourDeRepos();
    const std::vector<TVXMerePatience*> fenetres = FenetresPatience();
    ASSERT_EQ(fenetres.size(), 1u);
    EXPECT_FALSE(fenetres[0]->BoutonInterrompre()->Visible());
    EXPECT_TRUE(fenetres[0]->JaugeInfinie()->Visible());
    TourDeRepos();
    EXPECT_EQ(Fin(echange), u"en attente");
    garde->FinEchange(A.get(), echange.Numero);
    EXPECT_TRUE(FenetresPatience().empty());
    EXPECT_TRUE(AutreActive());
}

// The response comes in while the guard asks the window about its button
// (asking handles the pending events): the wait ends there, window and
// all, and the answer, even a click, interrupts nothing afterwards.
TEST_F(PatienceInterlocuteur, LaReponseArriveePendantLaQuestionTermineLAttenteSansInterruption) {
    RefPtr<TPatienceInterlocuteur> garde(Creer<TPatienceInterlocuteur>(true));
    // One guard serves both passes, so anything the first leaves behind would disturb the second.
    for (const bool clic : {false, true}) {
        SCOPED_TRACE(clic ? "with a click" : "without a click");
        const Echange echange = Debuter(*garde);
        Horloge.Avancer(3001);
        // Opens the window. The question about the button comes with the next idle turn.
        TourDeRepos();
        const std::vector<TVXMerePatience*> fenetres = FenetresPatience();
        ASSERT_EQ(fenetres.size(), 1u);
        if (clic) {
            TVXButton* bouton = fenetres[0]->BoutonInterrompre();
            // Queued before the end of the exchange, so the click is handled first, while the
            // button still exists.
            QMetaObject::invokeMethod(
                qApp, [bouton] { Cliquer(*bouton); }, Qt::QueuedConnection);
        }
        // Queued and not called here, so that it runs inside the next idle turn, while the guard
        // is handling the pending events. The references it captures are still valid then.
        QMetaObject::invokeMethod(
            qApp, [&] { garde->FinEchange(A.get(), echange.Numero); }, Qt::QueuedConnection);
        TourDeRepos();
        EXPECT_TRUE(FenetresPatience().empty());
        EXPECT_FALSE(garde->EstEnInterruption());
        EXPECT_EQ(garde->Progression(), nullptr);
        EXPECT_TRUE(AutreActive());
        EXPECT_EQ(Screen::GetCursor(), crDefault);
        // FinEchange ends only the guard's watch. The subscriber would have received an error if
        // an interruption had gone out.
        EXPECT_EQ(Fin(echange), u"en attente") << "ended by its response, not interrupted";
    }
    // Nothing is left refusing the next call.
    const Echange suivant = Debuter(*garde);
    EXPECT_EQ(garde->NombreEchanges(), 1u);
    garde->FinEchange(A.get(), suivant.Numero);
}

// A guard that holds the window back while told to.
class TPatienceRetenue : public TPatienceInterlocuteur {
public:
    TPatienceRetenue() : TPatienceInterlocuteur(true) {}
    // Read again on each check, so a case can release the window in the middle of a wait.
    bool Permis = false;

protected:
    bool PeutAfficher() override { return Permis; }
};

TEST_F(PatienceInterlocuteur, PeutAfficherRetientLaFenetre) {
    RefPtr<TPatienceRetenue> garde(Creer<TPatienceRetenue>());
    const Echange echange = Debuter(*garde);
    // Far beyond the 3000 ms, so only PeutAfficher can be holding the window back.
    Horloge.Avancer(10000);
    TourDeRepos();
    EXPECT_TRUE(FenetresPatience().empty());
    garde->Permis = true;
    // The clock has not moved: a delay already passed is enough, and the window opens on the first
    // idle turn that allows it.
    TourDeRepos();
    EXPECT_EQ(FenetresPatience().size(), 1u);
    garde->FinEchange(A.get(), echange.Numero);
    EXPECT_TRUE(FenetresPatience().empty());
}

}  // namespace
}  // namespace vx
