// The memo dialog: the text typed given back on "Valider" (or Enter when
// it validates), nothing on "Annuler" or Escape; read-only, only "Annuler"
// works; placed where asked or centred on the main form; the editor keeps
// a height when the dialog is made smaller.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "console/rapports/FicheMemo.h"
#include "foundation/services/BouclePrincipale.h"
#include "foundation/text/Utf.h"
#include "testing/EvenementsQt.h"
#include "testing/PompeQt.h"
#include "testing/ReglagesRestaures.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/forms/orthographe/VXSpellRichEdit.h"
#include "ui/icones/PoliceOrnafont.h"
#include "ui/window/Dpi.h"
#include "ui/window/FacesPolice.h"
#include "ui/window/boucle/BoucleQt.h"
#include "ui/window/controles/Fiche.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx {
namespace {

using Action = std::function<void(TFicheMemo&)>;

// The arguments of one SaisirMemo call, which Saisir passes on in order. The defaults describe an
// editable memo in which Enter validates, so a test sets just the fields it is about.
struct Appel {
    String Titre = u"Notes";
    String Libelle = u"Commentaire";
    // Zero in both Gauche and Haut asks for no place: the placement test expects such a dialog
    // centred on the main form. Zero in LongueurMax leaves the text whole, as "Début suite" comes
    // back uncut.
    int Gauche = 0, Haut = 0, LongueurMax = 0;
    bool Modifiable = true;
    String Aide;
    bool EntreeInsereLigne = false;
};

// Each test goes through Saisir, which blocks until the dialog closes. What a test does to the
// dialog is therefore an Action run from inside that wait, and it has to end by closing the
// dialog.
class FicheMemo : public tests::TestReglagesRestaures {
protected:
    FicheMemo() {
        // The loop and the window system have to be in place before a dialog opens, since
        // SaisirMemo waits in that loop and the timers of Saisir fire from it.
        Boucle = Creer<TBoucleQt>();
        ReglerEchange(&DefinirBouclePrincipale, RefPtr<IBouclePrincipale>(Boucle.get()));
        ReglerEchange(&DefinirSystemeFenetres, CreerSystemeFenetresQt());
    }
    // This body runs before the members are destroyed, so the events still queued are handled
    // while Boucle is alive.
    ~FicheMemo() override { tests::Pomper(); }

    // SaisirMemo with AAction run on the dialog once it is up; a dialog
    // still open a while after is closed by its frame and noted in
    // ResteeOuverte.
    bool Saisir(String& ATexte, const Appel& AAppel, Action AAction) {
        // One test may call Saisir several times, so the flag speaks of the latest dialog only.
        ResteeOuverte = false;
        // The dialog is freed when SaisirMemo returns: a later timer must
        // not touch it then.
        auto enCours = std::make_shared<bool>(true);
        // The observer receives the dialog but only queues the action, so that it returns before
        // the action starts to type or click.
        ReglerEchange(&DefinirObservateurFicheMemo,
                      ObservateurFicheMemo([this, AAction, enCours](TFicheMemo& AFiche) {
                          // The dialog is captured by reference and the flag by shared pointer:
                          // the flag outlives this call, so it can be read when the dialog no
                          // longer exists. It must be tested before AFiche is used.
                          QTimer::singleShot(0, [this, &AFiche, AAction, enCours] {
                              if (!*enCours) return;
                              AAction(AFiche);
                              // Armed once the action has returned, so the 500 ms do not include
                              // its own work. The order of the test below matters: Visible() is
                              // not evaluated when the call is over. Closing here lets SaisirMemo
                              // return, and the test fails on its flag instead of hanging.
                              QTimer::singleShot(500, [this, &AFiche, enCours] {
                                  if (!*enCours || !AFiche.Visible()) return;
                                  ResteeOuverte = true;
                                  AFiche.Close();
                              });
                          });
                      }));
        const bool r =
            SaisirMemo(AAppel.Titre, AAppel.Libelle, AAppel.Gauche, AAppel.Haut, AAppel.LongueurMax,
                       ATexte, AAppel.Modifiable, AAppel.Aide, AAppel.EntreeInsereLigne);
        *enCours = false;
        return r;
    }

    static void Touche(TFicheMemo& F, Qt::Key ATouche, const char* ATexte,
                       Qt::KeyboardModifiers AMod = {}) {
        // The key goes to the inner edit widget, not to the form, so Enter and Escape take the
        // path they have when the user is typing. ATexte is the UTF-8 text carried by the key
        // event.
        tests::Taper(F.MemoTexte->Edition(), ATouche, QString::fromUtf8(ATexte), AMod);
    }
    static void Ecrire(TFicheMemo& F, const char* ATexte) {
        tests::TaperTexte(F.MemoTexte->Edition(), QString::fromUtf8(ATexte));
    }
    // A press and release of the left button in the middle of AControle.
    static void Cliquer(TWinControl& AControle) {
        // Mouse events are sent to the widget rather than calling Click(), so that a disabled
        // button is tried the way a user would try it.
        QWidget* w = AControle.Widget();
        const QPoint milieu(w->width() / 2, w->height() / 2);
        tests::Souris(w, QEvent::MouseButtonPress, milieu, 1000);
        tests::Souris(w, QEvent::MouseButtonRelease, milieu, 1010);
    }

    RefPtr<TBoucleQt> Boucle;
    bool ResteeOuverte = false;
};

TEST_F(FicheMemo, LeTexteEstRenduSurValiderOuEntreeEtLaisseSurAnnulation) {
    struct Cas {
        const char* Nom;
        bool EntreeInsereLigne;
        Action Agir;
        bool Valide;
        // The text expected in the caller's variable afterwards. For a cancelled dialog it is the
        // starting text, which shows that what was typed did not reach the variable.
        const char16_t* Texte;
    };
    const Cas cas[] = {
        {"Valider", false,
         [](TFicheMemo& F) {
             Ecrire(F, " suite");
             F.BtnValider->Click();
         },
         true, u"Début suite"},
        // The caret inside the text: a line break Enter let through would
        // stay there, not be trimmed off the end.
        {"Entrée valide", false,
         [](TFicheMemo& F) {
             Ecrire(F, " x");
             QTextCursor curseur = F.MemoTexte->Edition()->textCursor();
             // Position 2 is just after "Dé": a line break let through would give "Dé\r\nbut x"
             // instead of "Début x".
             curseur.setPosition(2);
             F.MemoTexte->Edition()->setTextCursor(curseur);
             Touche(F, Qt::Key_Return, "\r");
         },
         true, u"Début x"},
        {"Maj+Entrée coupe la ligne", false,
         [](TFicheMemo& F) {
             // The caret is at the end of "Début", so the break and then "b" are appended. The
             // break comes back as CR LF.
             Touche(F, Qt::Key_Return, "\r", Qt::ShiftModifier);
             Ecrire(F, "b");
             F.BtnValider->Click();
         },
         true, u"Début\r\nb"},
        {"Entrée insère une ligne", true,
         [](TFicheMemo& F) {
             Touche(F, Qt::Key_Return, "\r");
             Ecrire(F, "b");
             // Checked before "Valider" is clicked: it shows that Enter inserted its line without
             // closing the dialog as well.
             EXPECT_TRUE(F.Visible());
             F.BtnValider->Click();
         },
         true, u"Début\r\nb"},
        {"Annuler", false,
         [](TFicheMemo& F) {
             Ecrire(F, " perdu");
             F.BtnAnnule->Click();
         },
         false, u"Début"},
        {"Échap", false,
         [](TFicheMemo& F) {
             Ecrire(F, " perdu");
             Touche(F, Qt::Key_Escape, "\x1b");
         },
         false, u"Début"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        String texte = u"Début";
        Appel appel;
        appel.EntreeInsereLigne = c.EntreeInsereLigne;
        EXPECT_EQ(Saisir(texte, appel, c.Agir), c.Valide);
        // Without this check a cancelling case could pass for the wrong reason: a dialog that
        // ignored Escape would be closed by the timer and could still give false and the unchanged
        // text.
        EXPECT_FALSE(ResteeOuverte);
        EXPECT_EQ(Utf16VersUtf8(texte), Utf16VersUtf8(c.Texte));
    }
}

TEST_F(FicheMemo, EnLectureSeuleSeulAnnulerFonctionneEtAPrisLeFocus) {
    String texte = u"Journal du serveur";
    Appel appel;
    appel.Modifiable = false;
    // Shows that the action ran; otherwise its expectations would be skipped in silence.
    bool vu = false;
    const bool r = Saisir(texte, appel, [&](TFicheMemo& F) {
        vu = true;
        EXPECT_EQ(F.ActiveControl(), F.BtnAnnule);
        EXPECT_FALSE(F.MemoTexte->Enabled());
        EXPECT_FALSE(F.BtnValider->Enabled());
        EXPECT_EQ(F.MemoTexte->GetTexte(), u"Journal du serveur");
        // Neither the disabled button nor Enter closes it.
        Cliquer(*F.BtnValider);
        // Sent straight to the editor although it is disabled and the focus is on "Annuler". The
        // events are then pumped, so that a queued close would show in the checks that follow.
        Touche(F, Qt::Key_Return, "\r");
        tests::Pomper();
        EXPECT_EQ(F.ModalResult(), mrNone);
        EXPECT_TRUE(F.Visible());
        Cliquer(*F.BtnAnnule);
    });
    EXPECT_TRUE(vu);
    EXPECT_FALSE(r);
    EXPECT_FALSE(ResteeOuverte);
    EXPECT_EQ(texte, u"Journal du serveur");
}

TEST_F(FicheMemo, ModifiableLeFocusEstDansLeTexteCurseurALaFin) {
    String texte = u"abc";
    Appel appel;
    appel.LongueurMax = 5;
    Saisir(texte, appel, [](TFicheMemo& F) {
        EXPECT_EQ(F.ActiveControl(), F.MemoTexte);
        EXPECT_EQ(F.MemoTexte->SelStart(), 3);
        EXPECT_EQ(F.MemoTexte->MaxLength(), 5);
        // "abc" leaves room for two of the five characters allowed: "d" and "e" go in, "fgh" is
        // dropped.
        Ecrire(F, "defgh");
        F.BtnValider->Click();
    });
    EXPECT_EQ(texte, u"abcde") << "the maximum length holds";
}

TEST_F(FicheMemo, LeTitreLeLibelleEtLaLigneDAide) {
    struct Cas {
        const char* Nom;
        const char16_t* Libelle;
        const char16_t* Aide;
        bool EntreeInsereLigne;
        // The expected line joins the caller's help and the Shift+Enter hint with CR LF. The hint
        // appears only when Enter validates, and the italic only when the caller gave a help text.
        const char16_t* LigneAide;
        bool Italique;
    };
    const Cas cas[] = {
        {"aide et Entrée valide", u"Complément", u"Décrivez l'action.", false,
         u"Décrivez l'action.\r\nPour insérer un retour à la ligne taper Maj. + Entrée", true},
        {"aide seule", u"Complément", u"Décrivez l'action.", true, u"Décrivez l'action.", true},
        {"sans aide", u"", u"", false, u"Pour insérer un retour à la ligne taper Maj. + Entrée",
         false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        String texte;
        Appel appel;
        appel.Titre = u"Envoi du rapport d'erreur";
        appel.Libelle = c.Libelle;
        appel.Aide = c.Aide;
        appel.EntreeInsereLigne = c.EntreeInsereLigne;
        Saisir(texte, appel, [&](TFicheMemo& F) {
            EXPECT_EQ(F.Caption(), u"Envoi du rapport d'erreur");
            EXPECT_EQ(F.LabelMemo->Caption(), c.Libelle);
            // A first character of zero means an empty label, for which the whole title panel is
            // hidden.
            EXPECT_EQ(F.PanelTitre->Visible(), c.Libelle[0] != 0);
            EXPECT_EQ(Utf16VersUtf8(F.LabelRetourALaLigne->Caption()), Utf16VersUtf8(c.LigneAide));
            EXPECT_EQ(F.LabelRetourALaLigne->Font().Style().Contient(fsItalic), c.Italique);
            EXPECT_EQ(F.BtnValider->Caption(), u"Valider");
            EXPECT_EQ(F.BtnAnnule->Caption(), u"Annuler");
            // The bottom panel holds the whole help line and the buttons.
            EXPECT_GE(F.PanelBas->Height(),
                      F.LabelRetourALaLigne->Top() + F.LabelRetourALaLigne->Height());
            EXPECT_GE(F.PanelBas->Height(), F.BtnValider->Top() + F.BtnValider->Height());
            EXPECT_LE(F.LabelRetourALaLigne->Left() + F.LabelRetourALaLigne->Width(),
                      F.PanelBoutons->Left());
            F.BtnAnnule->Click();
        });
    }
}

TEST_F(FicheMemo, PlaceeOuDemandeeSinonCentreeSurLaFichePrincipale) {
    auto principale = std::make_unique<TForm>(nullptr);
    // A form 700 by 500 at (40, 30) has its centre at (390, 280).
    principale->SetBounds(40, 30, 700, 500);
    principale->Show();
    Regler(&DefinirFichePrincipale, &FichePrincipale, static_cast<TCustomForm*>(principale.get()));
    tests::Pomper();

    String texte;
    // The rectangles are copied out by the actions because the dialog is gone once Saisir returns.
    TRect auCentre, demandee;
    Saisir(texte, Appel{}, [&](TFicheMemo& F) {
        auCentre = F.BoundsRect();
        F.BtnAnnule->Click();
    });
    const TRect p = principale->BoundsRect();
    // Halving whole numbers drops a half pixel on an odd size, hence the tolerance of 1.
    EXPECT_NEAR(auCentre.Left + auCentre.Largeur() / 2, p.Left + p.Largeur() / 2, 1);
    EXPECT_NEAR(auCentre.Top + auCentre.Hauteur() / 2, p.Top + p.Hauteur() / 2, 1);

    Appel appel;
    appel.Gauche = 120;
    appel.Haut = 90;
    Saisir(texte, appel, [&](TFicheMemo& F) {
        demandee = F.BoundsRect();
        F.BtnAnnule->Click();
    });
    EXPECT_EQ(demandee.Left, 120);
    EXPECT_EQ(demandee.Top, 90);
}

TEST_F(FicheMemo, RetreciLeTexteGardeSoixantePixelsEtLAideSaLargeur) {
    String texte;
    Appel appel;
    appel.Aide = u"Merci de saisir ici les circonstances de l'erreur.";
    Saisir(texte, appel, [](TFicheMemo& F) {
        // The height taken by everything but the editor, measured before the dialog is shrunk.
        const int autour = F.Height() - F.MemoTexte->Height();
        F.SetBounds(F.Left(), F.Top(), 50, 50);
        tests::Pomper();
        // The 50 asked for is not obeyed: the height stops where the editor has 60 pixels at 96
        // dpi, which is 90 at 144 dpi.
        EXPECT_EQ(F.Height(), autour + MulDiv(60, F.CurrentPPI(), 96));
        EXPECT_GE(F.MemoTexte->Height(), MulDiv(60, F.CurrentPPI(), 96));
        EXPECT_LE(F.LabelRetourALaLigne->Left() + F.LabelRetourALaLigne->Width(),
                  F.PanelBoutons->Left());
        EXPECT_GE(F.BtnAnnule->Left(), 0);
        F.BtnAnnule->Click();
    });
}

// The dialog as the error report opens it, saved for review as
// <build>/console/sorties/FicheMemo.png.
TEST_F(FicheMemo, LImageDuDialogue) {
    // The fonts are registered before the dialog opens, and the test stops here if that fails, as
    // the picture would not show the intended lettering.
    ASSERT_TRUE(InscrirePolicesSubstitution());
    ASSERT_TRUE(ChargerPoliceOrnafont());
    String texte;
    Appel appel;
    appel.Titre = u"Envoi du rapport d'erreur";
    appel.Libelle = u"Complément d'informations";
    appel.Aide =
        u"Merci de saisir ici les circonstances d'utilisation ayant générées l'erreur "
        u"(fonctionnalité utilisée, commande activée ...)";
    appel.EntreeInsereLigne = true;
    bool enregistree = false;
    Saisir(texte, appel, [&](TFicheMemo& F) {
        Ecrire(F, "Publication du planning");
        tests::Pomper();
        const QImage image = F.Widget()->grab().toImage();
        const QString dossier = QStringLiteral(VX_DOSSIER_SORTIES);
        // QImage::save does not create missing folders.
        QDir().mkpath(dossier);
        enregistree = image.save(dossier + "/FicheMemo.png");
        F.BtnAnnule->Click();
    });
    // Still false if the action never ran, so this covers the opening of the dialog as well as the
    // writing of the file.
    EXPECT_TRUE(enregistree);
}

}  // namespace
}  // namespace vx
