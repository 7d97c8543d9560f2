#include <gtest/gtest.h>

#include <QImage>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/services/BouclePrincipale.h"
#include "testing/PompeQt.h"
#include "testing/ReglagesRestaures.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/forms/dialogues/I_TaskbarNotifications.h"
#include "ui/forms/dialogues/VXMessages.h"
#include "ui/forms/titres/PanelTitre.h"
#include "ui/window/Dpi.h"
#include "ui/window/boucle/BoucleQt.h"
#include "ui/window/controles/Panneau.h"
#include "ui/window/fiches/OrdreFenetres.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx {
namespace {

// A content control named by its caption; the box frees it with itself.
TPanel* Contenu(StringView ANom) {
    auto* contenu = new TPanel(nullptr);
    contenu->SetBounds(0, 0, 200, 40);
    contenu->SetCaption(String(ANom));
    return contenu;
}

String NomDe(TVXCustomBoiteDeDialogue* ABoite) {
    return ABoite->Controle()->Caption();
}

// The message boxes run on the application's main loop, with the queue's
// idle service; the queue is dropped after each test.
class Messages : public tests::TestReglagesRestaures {
protected:
    Messages() {
        Boucle = Creer<TBoucleQt>();
        ReglerEchange(&DefinirBouclePrincipale, RefPtr<IBouclePrincipale>(Boucle.get()));
        ReglerEchange(&DefinirSystemeFenetres, CreerSystemeFenetresQt());
    }
    ~Messages() override {
        tests::Pomper();
        TSingletonPileMessagesEnAttente::Finaliser();
    }

    // At every turn of the loop, the box in front (innermost shown visible)
    // is given to AReponse (which answers it, or not yet); each box is
    // recorded when it comes in front, with the number of boxes visible at
    // that moment. What blocks (a box shown modally) must be posted: the
    // watch does not run again inside itself.
    void RepondreAuxBoites(std::function<void(TVXCustomBoiteDeDialogue&)> AReponse) {
        auto* veille = new QTimer();
        veille->setInterval(0);
        QObject::connect(veille, &QTimer::timeout, [this, veille, AReponse] {
            if (++Tours > 1000) {
                veille->stop();
                return;
            }
            TCustomForm* devant = nullptr;
            if (!GetPileMessagesEnAttente().MessageVisibleAuSommet(devant)) return;
            auto* boite = static_cast<TVXCustomBoiteDeDialogue*>(devant);
            if (boite->ModalResult() != mrNone) return;
            if (boite != FDevant) {
                FDevant = boite;
                int visibles = 0;
                for (auto* b : GetPileMessagesEnAttente().Affiches()) visibles += b->Visible();
                Vues.push_back({NomDe(boite), visibles});
            }
            AReponse(*boite);
        });
        Veille.reset(veille);
        veille->start();
    }

    struct Vue {
        String Nom;
        int Visibles;
        friend bool operator==(const Vue&, const Vue&) = default;
    };
    RefPtr<TBoucleQt> Boucle;
    std::unique_ptr<QTimer> Veille;
    std::vector<Vue> Vues;
    int Tours = 0;

private:
    TVXCustomBoiteDeDialogue* FDevant = nullptr;
};

void Fermer(TVXCustomBoiteDeDialogue& ABoite) {
    TVXButton* bouton = ABoite.Bouton(VXBFermer);
    if (!bouton) bouton = ABoite.Bouton(VXBYes);
    if (!bouton) bouton = ABoite.Bouton(VXBOK);
    ASSERT_NE(bouton, nullptr);
    bouton->Click();
}

TEST_F(Messages, LeTitreDUneInformationNommeLApplication) {
    std::unique_ptr<TVXInformation> info(CreerVXForm<TVXInformation>(nullptr, Contenu(u"i")));
    const String attendu = u"Information - " + TitreApplication();
    EXPECT_EQ(info->Caption(), attendu);
    EXPECT_EQ(info->PanelTitre()->Caption(), attendu);
    // Without the application's identity: the program's name.
    EXPECT_EQ(TitreApplication(), u"forms_tests");
    EXPECT_EQ(info->Boutons(), TVXBDBoutons{VXBFermer});
    EXPECT_TRUE(info->Empilable());

    std::unique_ptr<TVXConfirmation> question(
        CreerVXForm<TVXConfirmation>(nullptr, TVXBDBoutons{VXBYes, VXBNo}, Contenu(u"q")));
    EXPECT_EQ(question->Caption(), u"Confirmation - " + TitreApplication());
    EXPECT_FALSE(question->Empilable());
    EXPECT_EQ(question->PanelTitre()->Color(), TColor(0x5555E5));
    EXPECT_EQ(info->PanelTitre()->Color(), TColor(0x65941B));
}

TEST_F(Messages, LeContenuCommenceSousLeTitreDansLeCadre) {
    std::unique_ptr<TVXConfirmation> question(
        CreerVXForm<TVXConfirmation>(nullptr, TVXBDBoutons{VXBYes, VXBNo}, Contenu(u"q")));
    const TControl* titre = question->PanelTitre();
    const TControl* contenu = question->Controle();
    EXPECT_EQ(question->BorderWidth(), 3);
    EXPECT_GE(contenu->Top(), titre->Top() + titre->Height() + 10);
    // Below the content: its margin, the frame and the button row.
    EXPECT_EQ(question->ClientHeight(), contenu->Top() + contenu->Height() + 5 + 3 + 32 + 4);
}

TEST_F(Messages, ADoubleResolutionLeCadreEntoureLeTitreLeContenuEtLesBoutons) {
    int largeurOui96 = 0;
    {
        std::unique_ptr<TVXConfirmation> a96(
            CreerVXForm<TVXConfirmation>(nullptr, TVXBDBoutons{VXBYes, VXBNo}, Contenu(u"q")));
        largeurOui96 = a96->Bouton(VXBYes)->Width();
    }
    Regler(&DefinirDpi, &DpiDefini, 192);
    std::unique_ptr<TVXConfirmation> question(
        CreerVXForm<TVXConfirmation>(nullptr, TVXBDBoutons{VXBYes, VXBNo}, Contenu(u"q")));
    question->HandleNeeded();
    ASSERT_EQ(question->CurrentPPI(), 192);
    const int b = question->BorderWidth();
    EXPECT_EQ(b, 6);
    const TControl* panel = question->PanelBoutons();
    EXPECT_EQ(panel->Left(), b);
    EXPECT_EQ(panel->Left() + panel->Width(), question->ClientWidth() - b);
    EXPECT_EQ(panel->Top() + panel->Height(), question->ClientHeight() - b);
    EXPECT_EQ(question->PanelTitre()->Top(), b);
    // The buttons stay in their row, in order, once the box is scaled.
    const TControl* oui = question->Bouton(VXBYes);
    const TControl* non = question->Bouton(VXBNo);
    EXPECT_GT(oui->Left(), 0);
    EXPECT_LT(oui->Left() + oui->Width(), non->Left());
    EXPECT_LE(non->Left() + non->Width(), panel->Width());
    EXPECT_EQ(oui->Width(), 2 * largeurOui96);

    // The frame's colour beside the buttons and under them, as beside the
    // title: the border is kept all around.
    const QImage image = question->Widget()->grab().toImage();
    const QRgb cadre = qRgb(0xE5, 0x55, 0x55);
    const int milieuPanel = panel->Top() + panel->Height() / 2;
    EXPECT_EQ(image.pixel(2, milieuPanel), cadre);
    EXPECT_EQ(image.pixel(question->ClientWidth() - 3, milieuPanel), cadre);
    EXPECT_EQ(image.pixel(question->ClientWidth() / 2, question->ClientHeight() - 3), cadre);
    EXPECT_EQ(image.pixel(2, question->PanelTitre()->Top() + 10), cadre);
}

TEST_F(Messages, DeuxInformationsOuvertesPendantUneConfirmationViennentApresElleUneAUne) {
    std::unique_ptr<TVXConfirmation> question(
        CreerVXForm<TVXConfirmation>(nullptr, TVXBDBoutons{VXBYes, VXBNo}, Contenu(u"question")));
    bool cacheesPendantLaQuestion = false;
    RepondreAuxBoites([&](TVXCustomBoiteDeDialogue& B) {
        if (&B == question.get()) {
            auto* premiere = CreerVXForm<TVXInformation>(nullptr, Contenu(u"un"));
            auto* seconde = CreerVXForm<TVXInformation>(nullptr, Contenu(u"deux"));
            premiere->Afficher(false);
            seconde->Afficher(false);
            cacheesPendantLaQuestion = !premiere->Visible() && !seconde->Visible();
        }
        Fermer(B);
    });
    question->Afficher(true);
    EXPECT_TRUE(cacheesPendantLaQuestion);
    EXPECT_EQ(question->BoutonClique(), VXBYes);
    // Shown after the question, first queued first, never two at once.
    // Freed when closed: nothing is left in the queue.
    tests::Pomper();
    EXPECT_EQ(Vues, (std::vector<Vue>{{u"question", 1}, {u"un", 1}, {u"deux", 1}}));
    EXPECT_FALSE(GetPileMessagesEnAttente().AMessagesEnAttente());
    EXPECT_FALSE(MessageEnCoursDAffichage());
}

// A main form that writes down what the boxes tell the task bar.
class TFichePrincipaleNotee : public TForm, public ITaskbarNotifications {
public:
    using TForm::TForm;
    void DebutProgressionInfinie() override { Notes.push_back("infinie"); }
    void DebutProgression() override { Notes.push_back("progression"); }
    void SignalerConfirmation() override { Notes.push_back("confirmation"); }
    void SignalerInformation() override { Notes.push_back("information"); }
    void FinSignalement() override { Notes.push_back("fin"); }
    void SetMaximumProgression(int) override {}
    void SetPositionProgression(int) override {}
    std::vector<std::string> Notes;
};

TEST_F(Messages, LesBoitesSignalentLeurGenreALaFichePrincipaleQuiLeSait) {
    TFichePrincipaleNotee principale(nullptr);
    DefinirFormePrincipale(&principale);
    {
        std::unique_ptr<TVXConfirmation> question(
            CreerVXForm<TVXConfirmation>(nullptr, TVXBDBoutons{VXBYes}, Contenu(u"q")));
        std::unique_ptr<TVXMrFiche> fiche(CreerVXForm<TVXMrFiche>(nullptr, u"Aide", Contenu(u"f")));
    }
    DefinirFormePrincipale(nullptr);
    EXPECT_EQ(principale.Notes,
              (std::vector<std::string>{"confirmation", "information", "fin", "fin"}));
    // A main form without them is told nothing.
    TForm autre(nullptr);
    DefinirFormePrincipale(&autre);
    { std::unique_ptr<TVXInformation> info(CreerVXForm<TVXInformation>(nullptr, Contenu(u"i"))); }
    DefinirFormePrincipale(nullptr);
    EXPECT_EQ(principale.Notes.size(), 4u);
}

TEST_F(Messages, SansBoiteOuverteLaFileMontreLInformationAuPremierRepos) {
    RepondreAuxBoites([](TVXCustomBoiteDeDialogue& B) { Fermer(B); });
    auto* info = CreerVXForm<TVXInformation>(nullptr, Contenu(u"seule"));
    info->Afficher(false);
    EXPECT_FALSE(info->Visible());
    EXPECT_TRUE(GetPileMessagesEnAttente().AMessagesEnAttente());
    // The idle service of the main loop shows it; closed, it frees itself.
    for (int i = 0; i < 50 && (Vues.empty() || MessageEnCoursDAffichage()); ++i)
        Boucle->TraiterUnTour(nullptr, 1);
    EXPECT_EQ(Vues, (std::vector<Vue>{{u"seule", 1}}));
    EXPECT_FALSE(GetPileMessagesEnAttente().AMessagesEnAttente());
    EXPECT_FALSE(MessageEnCoursDAffichage());
}

TEST_F(Messages, UneBoiteLibereeEnAttenteQuitteLaFile) {
    auto* info = CreerVXForm<TVXInformation>(nullptr, Contenu(u"partie"));
    GetPileMessagesEnAttente().Empiler(info);
    delete info;
    EXPECT_EQ(GetPileMessagesEnAttente().Depiler(), nullptr);
}

TEST_F(Messages, UneInformationQuiAttendSouvreQuandLaBoiteDevantSeFerme) {
    std::unique_ptr<TVXConfirmation> question(
        CreerVXForm<TVXConfirmation>(nullptr, TVXBDBoutons{VXBYes, VXBNo}, Contenu(u"question")));
    std::unique_ptr<TVXInformation> info(CreerVXForm<TVXInformation>(nullptr, Contenu(u"info")));
    bool lancee = false, enAttente = false;
    RepondreAuxBoites([&](TVXCustomBoiteDeDialogue& B) {
        if (&B == question.get() && !enAttente) {
            if (lancee) return;
            lancee = true;
            // Waits there, under the question's own loop, until the
            // question is answered; then shows itself.
            QTimer::singleShot(0, [&] {
                enAttente = true;
                info->Afficher(true);
            });
            return;
        }
        Fermer(B);
    });
    question->Afficher(true);
    EXPECT_EQ(Vues, (std::vector<Vue>{{u"question", 1}, {u"info", 1}}));
    EXPECT_EQ(question->BoutonClique(), VXBYes);
    EXPECT_EQ(info->BoutonClique(), VXBFermer);
}

TEST_F(Messages, EmpilableSeChoisitBoiteParBoite) {
    std::unique_ptr<TVXConfirmation> question(
        CreerVXForm<TVXConfirmation>(nullptr, TVXBDBoutons{VXBYes, VXBNo}, Contenu(u"question")));
    std::unique_ptr<TVXInformation> info(CreerVXForm<TVXInformation>(nullptr, Contenu(u"info")));
    dynamic_cast<IGestionEmpilable&>(*info).SetEmpilable(false);
    bool lancee = false;
    RepondreAuxBoites([&](TVXCustomBoiteDeDialogue& B) {
        if (&B == question.get() && !lancee) {
            lancee = true;
            // Opened at once, above the question still open.
            QTimer::singleShot(0, [&] { info->Afficher(false); });
            return;
        }
        Fermer(B);
    });
    question->Afficher(true);
    // The question comes back in front once the information is closed.
    EXPECT_EQ(Vues, (std::vector<Vue>{{u"question", 1}, {u"info", 2}, {u"question", 1}}));
}

struct CasFocus {
    TVXBDBoutons Boutons;
    TVXBDBouton Focalise;  // VXBAucun: none of them by the box
};

TEST_F(Messages, LeBoutonParDefautPrendLeFocusALAffichage) {
    for (const CasFocus& c : std::vector<CasFocus>{{{VXBFermer}, VXBFermer},
                                                   {{VXBYes, VXBNo}, VXBYes},
                                                   {{VXBNo, VXBYes, VXBCancel}, VXBYes},
                                                   {{VXBOK, VXBCancel}, VXBAucun}}) {
        SCOPED_TRACE(static_cast<int>(c.Boutons.Bits()));
        // A content that takes the focus, first in tab order: where the
        // window system would put the focus without the box's choice.
        TPanel* contenu = Contenu(u"b");
        contenu->TabStop = true;
        std::unique_ptr<TVXConfirmation> boite(
            CreerVXForm<TVXConfirmation>(nullptr, c.Boutons, contenu));
        TVXBDBouton focalise = VXBAucun;
        RepondreAuxBoites([&](TVXCustomBoiteDeDialogue& B) {
            // The control the box holds the focus on (the offscreen
            // window system gives no keyboard focus to a window).
            for (int n = VXBYes; n < kNombreBoutonsDialogue; ++n)
                if (B.Bouton(TVXBDBouton(n)) && B.ActiveControl() == B.Bouton(TVXBDBouton(n)))
                    focalise = TVXBDBouton(n);
            Fermer(B);
        });
        boite->Afficher(true);
        EXPECT_EQ(focalise, c.Focalise);
        Vues.clear();
    }
}

}  // namespace
}  // namespace vx
