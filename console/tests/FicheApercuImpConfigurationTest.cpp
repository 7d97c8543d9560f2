// The pages-to-print dialog: what a show sets from the document (the
// whole document chosen, the other choices only for more than one page,
// the texts), the three choices, the page and copy edits when they are
// left, the two buttons, and its picture.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "console/impression/FicheApercuImpConfiguration.h"
#include "foundation/services/BouclePrincipale.h"
#include "foundation/text/Utf.h"
#include "testing/EvenementsQt.h"
#include "testing/PompeQt.h"
#include "testing/ReglagesRestaures.h"
#include "testing/VerificationExceptions.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/forms/conteneurs/GroupBox.h"
#include "ui/window/boucle/BoucleQt.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx {
namespace {

// Plays a user in front of the real dialog, on a real Qt loop. The constructor installs the loop
// and the window system, Ouvrir fills the dialog's own document and shows it, Clic and Quitter
// send mouse and focus changes, and the tests read the outcome from that document and from the
// edits. The document must be filled before the show, because the show derives the page range and
// the enabled controls from it. Each helper ends by pumping events, so that the handlers have run
// before a test looks at the result.
class PagesAImprimer : public tests::TestReglagesRestaures {
protected:
    PagesAImprimer() {
        Boucle = Creer<TBoucleQt>();
        // The setting gets a reference of its own, and the fixture keeps another in Boucle.
        ReglerEchange(&DefinirBouclePrincipale, RefPtr<IBouclePrincipale>(Boucle.get()));
        ReglerEchange(&DefinirSystemeFenetres, CreerSystemeFenetresQt());
    }
    ~PagesAImprimer() override {
        // The dialog goes first, while the loop and the window system are still installed: members
        // and the base class are destroyed only after this body. The pump then handles what the
        // destruction left in the queue.
        Fiche.reset();
        tests::Pomper();
    }

    // The dialog made for a document of ANombrePages pages, the preview on
    // page ACourante, and shown.
    TFicheApercuImpConfiguration& Ouvrir(int ANombrePages, int ACourante = 1, int ACopies = 1) {
        // The new dialog is made before reset destroys the old one, so a reference returned by an
        // earlier call is dead after this line.
        Fiche.reset(CreerVXForm<TFicheApercuImpConfiguration>(nullptr));
        TDocumentImprime& d = Fiche->Document();
        d.FNombrePage = ANombrePages;
        d.FPageCourante = ACourante;
        d.FNombreCopie = ACopies;
        Fiche->Show();
        tests::Pomper();
        return *Fiche;
    }

    // AEdit given ATexte, then left for another control: its OnExit runs
    // as when the user moves on.
    void Quitter(TVXEdit* AEdit, const char16_t* ATexte) {
        AEdit->SetFocus();
        tests::Pomper();
        // Without the focus, leaving the edit would run no exit handler and the checks that follow
        // would prove nothing. A failure here returns from this helper only, not from the calling
        // test.
        ASSERT_TRUE(AEdit->Focused());
        AEdit->SetText(ATexte);
        // The button only receives the focus; it is not clicked, so the dialog stays open.
        Fiche->BoutonImprimer->SetFocus();
        tests::Pomper();
    }

    // A click near the left edge of AControle (a radio's mark), each one
    // stamped a second after the one before: never a double click.
    void Clic(TWinControl* AControle) {
        const QPoint p(6, AControle->Height() / 2);
        // The first click moves at 1000, presses at 1001 and releases at 1002; the second presses
        // at 2001.
        FInstant += 1000;
        tests::Souris(AControle->Widget(), QEvent::MouseMove, p, FInstant, Qt::NoButton);
        tests::Souris(AControle->Widget(), QEvent::MouseButtonPress, p, FInstant + 1);
        tests::Souris(AControle->Widget(), QEvent::MouseButtonRelease, p, FInstant + 2);
        tests::Pomper();
    }

    static std::string Texte(TVXEdit* AEdit) { return Utf16VersUtf8(AEdit->Text()); }

    RefPtr<TBoucleQt> Boucle;
    std::unique_ptr<TFicheApercuImpConfiguration> Fiche;
    std::uint64_t FInstant = 0;
};

TEST_F(PagesAImprimer, LAffichageChoisitToutLeDocumentEtNActiveLesAutresChoixQuAuDelaDUnePage) {
    // One document size with the range and the state of the choices expected after the show.
    struct Cas {
        int Pages;
        int Premiere, Derniere;
        bool AutresChoix;
    };
    // The cases stand on both sides of the limit: 0 and 1 pages leave nothing to choose, 2 is the
    // first count that does. An empty document gives the range 0 to 0, not 1 to 0.
    for (const Cas& c :
         {Cas{0, 0, 0, false}, Cas{1, 1, 1, false}, Cas{2, 1, 2, true}, Cas{10, 1, 10, true}}) {
        SCOPED_TRACE(c.Pages);
        // An empty document has no current page, hence 0. Two copies, unlike Ouvrir's default of
        // 1, show that the edit is filled from the document.
        TFicheApercuImpConfiguration& f = Ouvrir(c.Pages, c.Pages > 0 ? 1 : 0, 2);
        EXPECT_EQ(f.Document().FPremierePage, c.Premiere);
        EXPECT_EQ(f.Document().FDernierePage, c.Derniere);
        EXPECT_TRUE(f.RadioBoutonToutesLesPages->Checked());
        EXPECT_FALSE(f.RadioBoutonPageEnCours->Checked());
        EXPECT_TRUE(f.RadioBoutonToutesLesPages->Enabled());
        // These five controls are enabled or disabled together; "Toutes" and the number of copies
        // stay usable whatever the page count.
        for (TControl* autre : std::initializer_list<TControl*>{
                 f.RadioBoutonPageEnCours, f.RadioBoutonPagesChoisies, f.EditPremierePageImp,
                 f.EditDernierePageImp, f.LabelA})
            EXPECT_EQ(autre->Enabled(), c.AutresChoix) << Utf16VersUtf8(autre->Name());
        EXPECT_TRUE(f.EditNombreCopies->Enabled());
        EXPECT_EQ(Texte(f.EditPremierePageImp), std::to_string(c.Premiere));
        EXPECT_EQ(Texte(f.EditDernierePageImp), std::to_string(c.Derniere));
        EXPECT_EQ(Texte(f.EditNombreCopies), "2");
    }
}

TEST_F(PagesAImprimer, LesTextesDuDialogue) {
    TFicheApercuImpConfiguration& f = Ouvrir(12, 7);
    EXPECT_EQ(f.Caption(), u"Pages à imprimer");
    EXPECT_EQ(f.GroupBoxSelectionPage->Caption(), u" Sélection de pages ");
    EXPECT_EQ(f.RadioBoutonToutesLesPages->Caption(), u"Toutes");
    // The 7 is the current page given to Ouvrir, so this caption is built at the show.
    EXPECT_EQ(f.RadioBoutonPageEnCours->Caption(), u"Page courante (n°7)");
    EXPECT_EQ(f.RadioBoutonPagesChoisies->Caption(), u"Pages de");
    EXPECT_EQ(f.LabelA->Caption(), u"à");
    EXPECT_EQ(f.LabelNombreCopies->Caption(), u"Nb. de copies");
    EXPECT_EQ(f.BoutonFermer->Caption(), u"Fermer");
    EXPECT_EQ(f.BoutonImprimer->Caption(), u"Imprimer");
    // Four characters let the user type up to 9999 in each of the three edits.
    EXPECT_EQ(f.EditPremierePageImp->MaxLength(), 4);
    EXPECT_EQ(f.EditDernierePageImp->MaxLength(), 4);
    EXPECT_EQ(f.EditNombreCopies->MaxLength(), 4);
}

TEST_F(PagesAImprimer, ChaqueChoixDonneSesPages) {
    TFicheApercuImpConfiguration& f = Ouvrir(10, 4);
    Clic(f.RadioBoutonPageEnCours);
    ASSERT_TRUE(f.RadioBoutonPageEnCours->Checked());
    EXPECT_EQ(f.Document().FPremierePage, 4);
    EXPECT_EQ(f.Document().FDernierePage, 4);

    // "Pages" takes the edits as they are, unchecked.
    f.EditPremierePageImp->SetText(u"3");
    // Text set this way, without focus, runs no exit handler: the document still holds 4 to 4
    // until the click below reads both edits.
    f.EditDernierePageImp->SetText(u"9");
    Clic(f.RadioBoutonPagesChoisies);
    EXPECT_EQ(f.Document().FPremierePage, 3);
    EXPECT_EQ(f.Document().FDernierePage, 9);

    // The range comes back from the page count, 1 to 10, and not from the 3 and 9 just chosen.
    Clic(f.RadioBoutonToutesLesPages);
    EXPECT_EQ(f.Document().FPremierePage, 1);
    EXPECT_EQ(f.Document().FDernierePage, 10);
}

TEST_F(PagesAImprimer, UnNouvelAffichageRepartDeToutLeDocument) {
    TFicheApercuImpConfiguration& f = Ouvrir(10, 4);
    Clic(f.RadioBoutonPageEnCours);
    // The same dialog is hidden and shown again, not rebuilt, so what the first showing left
    // behind must be replaced.
    f.Hide();
    tests::Pomper();
    // A smaller count than the first showing's 10: a last page kept from then would fall outside
    // the document.
    f.Document().FNombrePage = 6;
    f.Show();
    tests::Pomper();
    EXPECT_TRUE(f.RadioBoutonToutesLesPages->Checked());
    EXPECT_EQ(f.Document().FPremierePage, 1);
    EXPECT_EQ(f.Document().FDernierePage, 6);
    EXPECT_EQ(Texte(f.EditDernierePageImp), "6");
}

TEST_F(PagesAImprimer, LaDernierePageNeFaitQueBaisser) {
    TFicheApercuImpConfiguration& f = Ouvrir(10);
    Clic(f.RadioBoutonPagesChoisies);
    ASSERT_EQ(f.Document().FDernierePage, 10);
    // A last page is accepted from the first page up to the current last page, both included. Here
    // 5 lies between 1 and 10 and becomes the new upper limit.
    Quitter(f.EditDernierePageImp, u"5");
    EXPECT_EQ(f.Document().FDernierePage, 5);
    EXPECT_EQ(Texte(f.EditDernierePageImp), "5");
    // 8 exists in the ten-page document but exceeds the limit of 5 set just before: the document
    // keeps 5 and the edit shows it again.
    Quitter(f.EditDernierePageImp, u"8");
    EXPECT_EQ(f.Document().FDernierePage, 5) << "above the current last page";
    EXPECT_EQ(Texte(f.EditDernierePageImp), "5");
    // Raising the first page to 3 makes 2 too low and leaves 3 as the smallest last page accepted.
    Quitter(f.EditPremierePageImp, u"3");
    Quitter(f.EditDernierePageImp, u"2");
    EXPECT_EQ(f.Document().FDernierePage, 5) << "below the first page";
    EXPECT_EQ(Texte(f.EditDernierePageImp), "5");
    Quitter(f.EditDernierePageImp, u"3");
    EXPECT_EQ(f.Document().FDernierePage, 3) << "the first page itself";
    // "Toutes" gives the whole document back.
    Clic(f.RadioBoutonToutesLesPages);
    EXPECT_EQ(f.Document().FPremierePage, 1);
    EXPECT_EQ(f.Document().FDernierePage, 10);
}

TEST_F(PagesAImprimer, LaPremierePageVaDeUnALaDerniere) {
    struct Cas {
        const char16_t* Saisie;
        int Premiere;
        const char* Affiche;
    };
    TFicheApercuImpConfiguration& f = Ouvrir(10);
    // With the last page at 6, the value 7 tried below is within the ten pages and still refused:
    // the limit is the chosen last page, not the page count.
    Quitter(f.EditDernierePageImp, u"6");
    ASSERT_EQ(f.Document().FDernierePage, 6);
    // The order matters, since a refused entry leaves the previous page in place: 4 is accepted,
    // then 7, 0 and -2 each fall back to it. 6 and 1 are the two ends of the range, both accepted.
    for (const Cas& c : {Cas{u"4", 4, "4"}, Cas{u"7", 4, "4"}, Cas{u"0", 4, "4"},
                         Cas{u"-2", 4, "4"}, Cas{u"6", 6, "6"}, Cas{u"1", 1, "1"}}) {
        SCOPED_TRACE(Utf16VersUtf8(c.Saisie));
        Quitter(f.EditPremierePageImp, c.Saisie);
        EXPECT_EQ(f.Document().FPremierePage, c.Premiere);
        EXPECT_EQ(Texte(f.EditPremierePageImp), c.Affiche);
    }
}

TEST_F(PagesAImprimer, LesCopiesVidesOuNullesValentUne) {
    struct Cas {
        const char16_t* Saisie;
        int Copies;
        const char* Affiche;
    };
    TFicheApercuImpConfiguration& f = Ouvrir(3);
    for (const Cas& c :
         {Cas{u"", 1, "1"}, Cas{u"0", 1, "1"}, Cas{u"3", 3, "3"}, Cas{u"12", 12, "12"}}) {
        SCOPED_TRACE(Utf16VersUtf8(c.Saisie));
        // A count no case expects, so that a 1 read afterwards was written by the exit handler and
        // not left from before.
        f.Document().FNombreCopie = -1;
        Quitter(f.EditNombreCopies, c.Saisie);
        EXPECT_EQ(f.Document().FNombreCopie, c.Copies);
        EXPECT_EQ(Texte(f.EditNombreCopies), c.Affiche);
    }
}

TEST_F(PagesAImprimer, UnTexteQuiNEstPasUnEntierEstUneErreurDeConversion) {
    TFicheApercuImpConfiguration& f = Ouvrir(10);
    // Moves the last page off the page count, so the state to preserve is 1 to 7 and differs from
    // what a new show would give.
    Quitter(f.EditDernierePageImp, u"7");
    // A copy, not a reference: it must keep the values from before the errors.
    const TDocumentImprime avant = f.Document();
    struct Cas {
        TVXEdit* Edit;
        // The handler is called directly, so that its exception reaches AttendreErreur rather than
        // crossing the event loop.
        void (TFicheApercuImpConfiguration::*Sortie)(TControl*);
    };
    for (const Cas& c :
         {Cas{f.EditPremierePageImp, &TFicheApercuImpConfiguration::EditPremierePageImpExit},
          Cas{f.EditDernierePageImp, &TFicheApercuImpConfiguration::EditDernierePageImpExit},
          Cas{f.EditNombreCopies, &TFicheApercuImpConfiguration::EditNombreCopiesExit}}) {
        SCOPED_TRACE(Utf16VersUtf8(c.Edit->Name()));
        c.Edit->SetText(u"2a");
        tests::AttendreErreur<EConvertError>([&] { (f.*c.Sortie)(c.Edit); },
                                             u"'2a' n'est pas une valeur entière correcte");
        // The conversion must fail before anything is stored: after each error all three fields
        // are as they were.
        EXPECT_EQ(f.Document().FPremierePage, avant.FPremierePage);
        EXPECT_EQ(f.Document().FDernierePage, avant.FDernierePage);
        EXPECT_EQ(f.Document().FNombreCopie, avant.FNombreCopie);
    }
}

TEST_F(PagesAImprimer, ImprimerFermeAvecOkEtFermerSansImprimer) {
    for (const bool imprimer : {true, false}) {
        SCOPED_TRACE(imprimer);
        Fiche.reset(CreerVXForm<TFicheApercuImpConfiguration>(nullptr));
        Fiche->Document().FNombrePage = 5;
        // Starts from the opposite of the expected value, so that each button, or the show before
        // it, has to change it.
        Fiche->Document().FImprimerDepuisConfig = !imprimer;
        TVXButton* bouton = imprimer ? Fiche->BoutonImprimer : Fiche->BoutonFermer;
        // Queued before ShowModal, which does not return until the dialog closes; the click is
        // delivered once the modal loop runs.
        QTimer::singleShot(0, [bouton] {
            const QPoint milieu(bouton->Width() / 2, bouton->Height() / 2);
            tests::Souris(bouton->Widget(), QEvent::MouseButtonPress, milieu, 2000);
            tests::Souris(bouton->Widget(), QEvent::MouseButtonRelease, milieu, 2010);
        });
        EXPECT_EQ(Fiche->ShowModal(), imprimer ? mrOk : mrCancel);
        EXPECT_EQ(Fiche->Document().FImprimerDepuisConfig, imprimer);
        EXPECT_EQ(Fiche->Document().FDernierePage, 5);
    }
}

// The choice to print belongs to one showing: a dialog closed by its frame
// after an earlier "Imprimer" prints nothing.
TEST_F(PagesAImprimer, UnAffichageFermeParLeCadreNImprimePas) {
    Fiche.reset(CreerVXForm<TFicheApercuImpConfiguration>(nullptr));
    Fiche->Document().FNombrePage = 5;
    QTimer::singleShot(0, [this] { Fiche->BoutonImprimer->Click(); });
    ASSERT_EQ(Fiche->ShowModal(), mrOk);
    // The second showing must start with the flag set, otherwise finding it false at the end would
    // prove nothing.
    ASSERT_TRUE(Fiche->Document().FImprimerDepuisConfig);

    QTimer::singleShot(0, [this] { Fiche->Close(); });
    EXPECT_EQ(Fiche->ShowModal(), mrCancel);
    EXPECT_FALSE(Fiche->Document().FImprimerDepuisConfig);
}

TEST_F(PagesAImprimer, ImageDuDialogue) {
    TFicheApercuImpConfiguration& f = Ouvrir(24, 7, 2);
    Clic(f.RadioBoutonPagesChoisies);
    const QImage image = f.Widget()->grab().toImage();
    ASSERT_FALSE(image.isNull());
    // Each row stands below the one before, "Fermer" left of "Imprimer".
    EXPECT_LT(f.RadioBoutonToutesLesPages->Top(), f.RadioBoutonPageEnCours->Top());
    EXPECT_LT(f.RadioBoutonPageEnCours->Top(), f.RadioBoutonPagesChoisies->Top());
    EXPECT_LE(f.RadioBoutonPagesChoisies->Left() + f.RadioBoutonPagesChoisies->Width(),
              f.EditPremierePageImp->Left());
    EXPECT_LE(f.EditPremierePageImp->Left() + f.EditPremierePageImp->Width(), f.LabelA->Left());
    EXPECT_LE(f.LabelA->Left() + f.LabelA->Width(), f.EditDernierePageImp->Left());
    EXPECT_LE(f.EditDernierePageImp->Left() + f.EditDernierePageImp->Width(),
              f.GroupBoxSelectionPage->Width());
    // Strictly less: the two buttons may not even touch, whereas the controls of the page row may.
    EXPECT_LT(f.BoutonFermer->Left() + f.BoutonFermer->Width(), f.BoutonImprimer->Left());
    const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
    // Saving does not create folders; mkpath makes the missing ones and also succeeds when the
    // folder already exists.
    QDir().mkpath(dossier);
    EXPECT_TRUE(image.save(dossier + "/pages-a-imprimer.png"));
}

}  // namespace
}  // namespace vx
