/*
 * Checks the general dialogue box: the buttons it makes, the result each one gives, the layout of
 * their row, and the size the box takes around its content. Many tests run a table of cases, with
 * a new box for each. Boxes that must be answered go through one helper, which queues the click or
 * key on the Qt loop before the modal call blocks, then closes a box left open. Several buttons
 * share a modal result, so the button recorded by the box is checked as well as the result.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/services/BouclePrincipale.h"
#include "testing/EvenementsQt.h"
#include "testing/PompeQt.h"
#include "testing/ReglagesRestaures.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/forms/dialogues/VXBoiteDeDialogue.h"
#include "ui/window/boucle/BoucleQt.h"
#include "ui/window/controles/Panneau.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx {
namespace {

using Boite = std::unique_ptr<TVXBoiteDeDialogueGenerale>;

// A plain content control of the given size; the box frees it with itself.
TPanel* Contenu(int AWidth, int AHeight) {
    auto* contenu = new TPanel(nullptr);
    contenu->SetBounds(0, 0, AWidth, AHeight);
    return contenu;
}

// Without AContenu the box takes its default size. The box is made with no owner, so that the
// unique_ptr is alone in freeing it.
Boite CreerBoite(TVXBDBoutons ABoutons, TControl* AContenu = nullptr,
                 StringView ACaption = u"Essai") {
    return Boite(CreerVXForm<TVXBoiteDeDialogueGenerale>(nullptr, ABoutons, ACaption, AContenu));
}

// Most results in the table are bare numbers, so the test also fails if the value of a modal
// result changes.
struct CasBouton {
    TVXBDBouton Bouton;
    const char16_t* Libelle;
    TModalResult Resultat;
};

TEST(BoutonsDialogue, ChaqueBoutonASonLibelleEtSonResultat) {
    const std::vector<CasBouton> cas{
        {VXBAucun, u"", mrNone},
        {VXBYes, u"&Oui", 6},
        {VXBYesToAll, u"Oui pour tous", 14},
        {VXBNo, u"&Non", 7},
        {VXBNoToAll, u"Non pour tous", 13},
        {VXBCancel, u"&Annuler", 2},
        {VXBOK, u"&Valider", 1},
        {VXBRetry, u"&Réessayer", 4},
        {VXBVoirDonnees, u"Voir les données concernées", 1},
        {VXBExtraireDonnees, u"Extraire les données concernées", 1},
        {VXBFermer, u"&Fermer", 1},
        {VXBCreer, u"&Créer", 0},
        {VXBInterrompre, u"&Interrompre", 0},
        {VXBExporter, u"&Exporter", 1},
        {VXBRappErr, u"&Envoyer le rapport", 1},
        {VXBSuppression, u"&Confirmer la suppression", 6},
        {VXBInfo, u"", 0},
    };
    // A button added to the enumeration without a row here stops the test.
    ASSERT_EQ(cas.size(), static_cast<std::size_t>(kNombreBoutonsDialogue));
    for (const CasBouton& c : cas) {
        SCOPED_TRACE(static_cast<int>(c.Bouton));
        EXPECT_EQ(LibelleBouton(c.Bouton), c.Libelle);
        EXPECT_EQ(BoutonVersModalResult(c.Bouton), c.Resultat);
    }
}

TEST(BoutonsDialogue, UnResultatPartageEstSignale) {
    // Both buttons give 1, and the two of the next line both give 6. Yes, No and Cancel give 6, 7
    // and 2, so they don't clash.
    EXPECT_TRUE(BoutonsAResultatCommun({VXBRappErr, VXBFermer}));
    EXPECT_TRUE(BoutonsAResultatCommun({VXBYes, VXBSuppression}));
    EXPECT_FALSE(BoutonsAResultatCommun({VXBYes, VXBNo, VXBCancel}));
    // Buttons that answer nothing never clash.
    EXPECT_FALSE(BoutonsAResultatCommun({VXBCreer, VXBInterrompre, VXBOK}));
}

// A modal box needs the application's main loop.
class BoiteDeDialogue : public tests::TestReglagesRestaures {
protected:
    // Set up before any box is made: ShowModal runs its loop through these services.
    BoiteDeDialogue() {
        Boucle = Creer<TBoucleQt>();
        ReglerEchange(&DefinirBouclePrincipale, RefPtr<IBouclePrincipale>(Boucle.get()));
        ReglerEchange(&DefinirSystemeFenetres, CreerSystemeFenetresQt());
    }
    // Runs the checks that Executer may have left in the queue while the fixture they point to
    // still exists. Each finds its flag false and stops there.
    ~BoiteDeDialogue() override { tests::Pomper(); }

    // Shows ABoite modally and runs AAction once it is up. A box still
    // open after the action is closed by its frame and reported in
    // ResteeOuverte, so that a box that should have closed cannot hang.
    TModalResult Executer(TVXCustomBoiteDeDialogue& ABoite,
                          std::function<void(TVXCustomBoiteDeDialogue&)> AAction) {
        // Cleared on each call, because the table tests call this several times in one fixture.
        ResteeOuverte = false;
        // The check may come after the loop ended (and the box went): it
        // looks at the box only while ShowModal runs.
        auto enCours = std::make_shared<bool>(true);
        // Queued before ShowModal, which doesn't return until the box closes; the modal loop then
        // runs the action. The flag is shared by value, so it outlives this call if the inner
        // check runs late.
        QTimer::singleShot(0, [this, &ABoite, AAction, enCours] {
            AAction(ABoite);
            // Waits one more turn, so that a click can take effect first. The flag is read before
            // ABoite because the box may no longer exist by then.
            QTimer::singleShot(0, [this, &ABoite, enCours] {
                // Closing: the modal loop ends at its next turn.
                if (!*enCours || ABoite.ModalResult() != mrNone) return;
                // Close leaves the result at mrNone, so this flag is what tells the test that the
                // action didn't close the box.
                ResteeOuverte = true;
                ABoite.Close();
            });
        });
        const TModalResult resultat = ABoite.ShowModal();
        *enCours = false;
        return resultat;
    }

    // Escape as the keyboard gives it, to the control that has the focus.
    static void Echap(TVXCustomBoiteDeDialogue& ABoite) {
        // There may be no focused widget, for instance when no window is active; the key then goes
        // to the box itself.
        QWidget* cible = QApplication::focusWidget();
        tests::Taper(cible ? cible : ABoite.Widget(), Qt::Key_Escape, QStringLiteral("\x1b"));
    }

    RefPtr<TBoucleQt> Boucle;
    // True after Executer if the box had to be closed by its frame. It is the expected outcome for
    // a button that leaves the box open.
    bool ResteeOuverte = false;
};

TEST_F(BoiteDeDialogue, OuiEstAGaucheDeNonQuiFinitASixPixelsDuBord) {
    Boite boite = CreerBoite({VXBYes, VXBNo}, Contenu(200, 40));
    TVXButton* oui = boite->Bouton(VXBYes);
    TVXButton* non = boite->Bouton(VXBNo);
    ASSERT_TRUE(oui && non);
    EXPECT_EQ(boite->Bouton(VXBCancel), nullptr);
    EXPECT_EQ(oui->Caption(), u"&Oui");
    EXPECT_EQ(non->Caption(), u"&Non");
    const int largeurPanel = boite->PanelBoutons()->Width();
    // The row is placed from the right edge, with 6 px at the end and 6 px between buttons. In a
    // panel of 300 with a Non 80 wide, Non starts at 214 and Oui ends at 208.
    EXPECT_EQ(non->Left() + non->Width(), largeurPanel - 6);
    EXPECT_EQ(oui->Left() + oui->Width(), non->Left() - 6);
    EXPECT_EQ(non->Top(), (boite->PanelBoutons()->Height() - non->Height()) / 2);
    // The Tab key follows the row from left to right.
    EXPECT_LT(oui->TabOrder(), non->TabOrder());
    EXPECT_TRUE(boite->PanelBoutons()->Visible());
    // The row is never narrower than the buttons side by side.
    EXPECT_GE(boite->Constraints().MinWidth, oui->Width() + non->Width());
}

TEST_F(BoiteDeDialogue, LesBoutonsSeRefontEtVXBAucunNestJamaisCree) {
    Boite boite = CreerBoite({VXBOK});
    // VXBAucun is dropped from the set itself, so Boutons() doesn't give it back. The earlier
    // VXBOK goes too, as the new set replaces the old one.
    boite->SetBoutons({VXBAucun, VXBRetry, VXBCancel});
    EXPECT_EQ(boite->Boutons(), (TVXBDBoutons{VXBRetry, VXBCancel}));
    EXPECT_EQ(boite->Bouton(VXBOK), nullptr);
    EXPECT_EQ(boite->Bouton(VXBAucun), nullptr);
    ASSERT_NE(boite->Bouton(VXBRetry), nullptr);
    // Cancel was listed last but stands on the left: a set keeps no order of its own, so the order
    // in the call doesn't matter.
    EXPECT_LT(boite->Bouton(VXBCancel)->Left(), boite->Bouton(VXBRetry)->Left());
}

TEST_F(BoiteDeDialogue, UnEnsembleVideCacheLePanneauDesBoutons) {
    Boite boite = CreerBoite({}, Contenu(200, 40));
    EXPECT_FALSE(boite->PanelBoutons()->Visible());
    // With no button the minimum width falls back to 0, and the width of the box is free.
    EXPECT_EQ(boite->Constraints().MinWidth, 0);
    boite->AjusterTaille(false);
    // Content with its margins (10 above, 5 below) and nothing else.
    EXPECT_EQ(boite->ClientHeight(), 40 + 10 + 5);

    Boite avecBoutons = CreerBoite({VXBOK}, Contenu(200, 40));
    avecBoutons->AjusterTaille(false);
    // 40 + 10 + 5 + 32 + 4 = 91, against 55 without buttons: the row of buttons adds 36.
    EXPECT_EQ(avecBoutons->ClientHeight(), 40 + 10 + 5 + 32 + 4);
}

struct CasClic {
    TVXBDBoutons Boutons;
    TVXBDBouton Clique;
    TModalResult Resultat;
};

TEST_F(BoiteDeDialogue, UnClicFermeLaBoiteAvecLeResultatDuBouton) {
    // VXBCreer and VXBInterrompre close the box with mrNone, the value that a box still open has
    // as well. For them the result alone proves nothing.
    const std::vector<CasClic> cas{
        {{VXBSuppression, VXBCancel}, VXBSuppression, mrYes},
        {{VXBCreer, VXBCancel}, VXBCreer, mrNone},
        {{VXBInterrompre}, VXBInterrompre, mrNone},
        {{VXBYes, VXBNo}, VXBNo, mrNo},
        {{VXBYesToAll, VXBNoToAll}, VXBYesToAll, mrYesToAll},
    };
    for (const CasClic& c : cas) {
        SCOPED_TRACE(static_cast<int>(c.Clique));
        Boite boite = CreerBoite(c.Boutons, Contenu(100, 30));
        const TModalResult r =
            Executer(*boite, [&](TVXCustomBoiteDeDialogue& B) { B.Bouton(c.Clique)->Click(); });
        // False means that the click itself closed the box, which matters most for the cases that
        // answer mrNone.
        EXPECT_FALSE(ResteeOuverte);
        EXPECT_EQ(r, c.Resultat);
        EXPECT_EQ(boite->BoutonClique(), c.Clique);
    }
}

TEST_F(BoiteDeDialogue, DeuxBoutonsAuMemeResultatSeDistinguentParLeBoutonClique) {
    for (const TVXBDBouton clique : {VXBRappErr, VXBFermer}) {
        Boite boite = CreerBoite({VXBRappErr, VXBFermer}, Contenu(100, 30));
        // Both clicks give mrOk, so a caller that shows these two buttons together must read
        // BoutonClique to tell them apart.
        EXPECT_EQ(Executer(*boite, [&](auto& B) { B.Bouton(clique)->Click(); }), mrOk);
        EXPECT_EQ(boite->BoutonClique(), clique);
    }
}

TEST_F(BoiteDeDialogue, LeGestionnaireSupplementaireVoitLeBoutonAvantLaFermeture) {
    Boite boite = CreerBoite({VXBOK}, Contenu(100, 30));
    TControl* emetteur = nullptr;
    bool ouverteAuClic = false;
    // Visible is read inside the handler, as it would be false once ShowModal has returned.
    boite->SetSurClicBouton(VXBOK, [&](TControl* ASender) {
        emetteur = ASender;
        ouverteAuClic = boite->Visible();
    });
    // Kept by button value across a rebuild of the row.
    boite->SetBoutons({VXBOK, VXBCancel});
    EXPECT_EQ(Executer(*boite, [](auto& B) { B.Bouton(VXBOK)->Click(); }), mrOk);
    // The button is asked for again because SetBoutons made a new row; a pointer taken before that
    // call would no longer be good.
    EXPECT_EQ(emetteur, boite->Bouton(VXBOK));
    EXPECT_TRUE(ouverteAuClic);
}

TEST_F(BoiteDeDialogue, LeBoutonInfoLaisseLaBoiteOuverteEtLeResultatInchange) {
    Boite boite = CreerBoite({VXBInfo, VXBOK}, Contenu(100, 30));
    int appels = 0;
    boite->SetSurClicBouton(VXBInfo, [&](TControl*) { ++appels; });
    EXPECT_EQ(boite->Bouton(VXBInfo)->Caption(), u"");
    // The click closes nothing, so Executer does it at the next turn, and ResteeOuverte is
    // expected to be true here.
    const TModalResult r = Executer(*boite, [](auto& B) { B.Bouton(VXBInfo)->Click(); });
    EXPECT_TRUE(ResteeOuverte);
    EXPECT_EQ(appels, 1);
    // Closed by its frame: nothing recorded.
    EXPECT_EQ(r, mrNone);
    EXPECT_EQ(boite->BoutonClique(), VXBAucun);
}

// Attendu is the button the box names for Escape, which may be one it doesn't show.
struct CasEchap {
    TVXBDBoutons Boutons;
    TVXBDBouton Attendu;
    TModalResult Resultat;
};

TEST_F(BoiteDeDialogue, EchapRepondLeBoutonDAnnulationEtJamaisUneAcceptation) {
    // The cases fix an order of choice: Cancel wins over No, and No to all wins over No. Fermer is
    // taken when it is the one button shown, and Escape then gives mrOk.
    const std::vector<CasEchap> cas{
        {{VXBYes, VXBNo, VXBCancel}, VXBCancel, mrCancel},
        {{VXBYes, VXBNo}, VXBNo, mrNo},
        {{VXBYesToAll, VXBNoToAll, VXBNo}, VXBNoToAll, mrNoToAll},
        {{VXBFermer}, VXBFermer, mrOk},
        // No cancel-like button shown: the user still declined.
        {{VXBOK}, VXBCancel, mrCancel},
        {{VXBRappErr}, VXBCancel, mrCancel},
        {{}, VXBCancel, mrCancel},
    };
    for (const CasEchap& c : cas) {
        SCOPED_TRACE(static_cast<int>(c.Boutons.Bits()));
        Boite boite = CreerBoite(c.Boutons, Contenu(100, 30));
        EXPECT_EQ(boite->BoutonAnnulation(), c.Attendu);
        EXPECT_EQ(Executer(*boite, [](auto& B) { Echap(B); }), c.Resultat);
        EXPECT_FALSE(ResteeOuverte);
    }
}

TEST_F(BoiteDeDialogue, AjusterAvecMinimumDonneAuMoins450Sur80SelonLaResolution) {
    struct Cas {
        int Ppi, Largeur, Hauteur;
    };
    // 144 / 96 = 1.5, so the minimum of 450 by 80 becomes 675 by 120. The content of 200 by 40 is
    // below it in both cases.
    for (const Cas c : {Cas{96, 450, 80}, Cas{144, 675, 120}}) {
        SCOPED_TRACE(c.Ppi);
        Boite boite = CreerBoite({VXBOK}, Contenu(200, 40));
        if (c.Ppi != 96) boite->ChangeScale(c.Ppi, 96);
        boite->AjusterTaille(true);
        EXPECT_EQ(boite->TailleContenu(), (TPoint{c.Largeur, c.Hauteur}));
        EXPECT_EQ(boite->Controle()->Width(), c.Largeur);
        EXPECT_EQ(boite->Controle()->Height(), c.Hauteur);
        // The margins are read from the control after the change of scale, so the sum holds at
        // both resolutions.
        const TMargins& m = boite->Controle()->Margins();
        EXPECT_EQ(boite->ClientWidth(), c.Largeur + m.Left + m.Right);
    }
    // Without the minimum, the content keeps its own height.
    Boite boite = CreerBoite({VXBOK}, Contenu(200, 40));
    // The size is already worked out when the box is made, without a call to AjusterTaille.
    EXPECT_EQ(boite->TailleContenu().Y, 40);
}

TEST_F(BoiteDeDialogue, LaHauteurMaximaleDuContenuBorneLAjustement) {
    TPanel* contenu = Contenu(200, 500);
    TSizeConstraints contraintes;
    contraintes.MaxHeight = 300;
    // Set before the box is made, since making it already measures the content. The 500 px asked
    // for are cut to 300, which is still above the minimum height of 80.
    contenu->SetConstraints(contraintes);
    Boite boite = CreerBoite({VXBOK}, contenu);
    boite->AjusterTaille(true);
    EXPECT_EQ(boite->TailleContenu().Y, 300);
}

TEST_F(BoiteDeDialogue, SansContenuLaBoiteFait300Sur100PlusLesBoutons) {
    Boite boite = CreerBoite({VXBOK});
    EXPECT_EQ(boite->ClientWidth(), 300);
    EXPECT_EQ(boite->ClientHeight(), 100 + 32 + 4);
    // The 300 by 100 belong to the box alone. With no content control, the content size stays at
    // zero.
    EXPECT_EQ(boite->TailleContenu(), (TPoint{0, 0}));
}

TEST_F(BoiteDeDialogue, LeTitreElargitLeContenuJusquaSetTailleContenu) {
    // Sixty wide letters need far more than the 50 px of the content, so the caption sets the
    // first width.
    const String titre(60, u'M');
    Boite boite = CreerBoite({VXBOK}, Contenu(50, 20), titre);
    const int elargie = boite->TailleContenu().X;
    EXPECT_GT(elargie, 50);
    // A size given by hand ends the widening by the caption, and the later AjusterTaille keeps to
    // it.
    boite->SetTailleContenu(50, 20);
    EXPECT_EQ(boite->TailleContenu(), (TPoint{50, 20}));
    boite->AjusterTaille(false);
    EXPECT_EQ(boite->TailleContenu().X, 50);
}

TEST_F(BoiteDeDialogue, UneBoitePossedeeParUneFicheResteAuDessusDElle) {
    TForm proprietaire(nullptr);
    // A plain pointer, because the form owns this box and frees it at the end of the test. A Boite
    // would give it a second owner.
    auto* boite = CreerVXForm<TVXBoiteDeDialogueGenerale>(&proprietaire, TVXBDBoutons{VXBOK},
                                                          u"Essai", Contenu(100, 30));
    TCustomForm* parent = nullptr;
    Executer(*boite, [&](auto& B) {
        // Read while the box is up, from inside the modal loop.
        parent = B.PopupParent;
        B.Bouton(VXBOK)->Click();
    });
    EXPECT_EQ(parent, &proprietaire);
    EXPECT_EQ(boite->BoutonClique(), VXBOK);
}

TEST_F(BoiteDeDialogue, TrouverBoiteDeDialogueRemonteLesParents) {
    auto* contenu = new TPanel(nullptr);
    // An owner is not a parent: the search climbs the parents, so SetParent is needed as well for
    // the box to be found from here.
    auto* interieur = new TPanel(contenu);
    interieur->SetParent(contenu);
    Boite boite = CreerBoite({VXBOK}, contenu);
    EXPECT_EQ(TVXCustomBoiteDeDialogue::TrouverBoiteDeDialogue(interieur), boite.get());
    EXPECT_EQ(TVXCustomBoiteDeDialogue::TrouverBoiteDeDialogue(boite->Bouton(VXBOK)), boite.get());
    // Starts with the parent: the box itself has none.
    EXPECT_EQ(TVXCustomBoiteDeDialogue::TrouverBoiteDeDialogue(boite.get()), nullptr);
    EXPECT_EQ(TVXCustomBoiteDeDialogue::TrouverBoiteDeDialogue(nullptr), nullptr);
    // A control without a parent ends the search at once, and the answer is null.
    TPanel seul(nullptr);
    EXPECT_EQ(TVXCustomBoiteDeDialogue::TrouverBoiteDeDialogue(&seul), nullptr);
}

TEST_F(BoiteDeDialogue, LaBoiteGeneraleEstBordeeEtLeCadreSuitLaResolution) {
    Boite boite = CreerBoite({VXBOK});
    EXPECT_EQ(boite->BorderStyle, bsSingle);
    EXPECT_EQ(boite->EpaisseurCadre(), 3);
    // 192 / 96 doubles the scale, so the frame goes from 3 to 6.
    boite->ChangeScale(192, 96);
    EXPECT_EQ(boite->EpaisseurCadre(), 6);
}

}  // namespace
}  // namespace vx
