// The selection dialog: where it stands beside the control it was opened
// from, and the result of a run as the user ends it (buttons, Escape, the
// close box) or as the content answers.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "foundation/services/BouclePrincipale.h"
#include "testing/EvenementsQt.h"
#include "testing/PompeQt.h"
#include "testing/ReglagesRestaures.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/listviews/tests/ListeSelecEssai.h"
#include "ui/selection/dialogue/VXSelec.h"
#include "ui/selection/tests/DialogueEssai.h"
#include "ui/window/Dpi.h"
#include "ui/window/Ecrans.h"
#include "ui/window/boucle/BoucleQt.h"
#include "ui/window/systeme/SystemeFenetresQt.h"

namespace vx {
namespace {

using tests::TContenuEssai;

// The placement arithmetic is checked first on its own, then real dialogs are run modally. A modal
// test builds a dialog with Ouvrir and goes through Lancer, which posts an action and then enters
// the blocking run, so the action fires inside that run's event loop. The action presses a button,
// sends a key or reads positions, and what it stores in the test's locals is checked once the run
// has returned its result. Contenu lasts for the whole test, while each Ouvrir replaces Dialogue.
TEST(PlacerHorsRect, LeDialogueEviteLeRectangleEtResteDansLaZone) {
    const TRect zone{0, 0, 1920, 1040};
    struct Cas {
        const char* Nom;
        TRect R;
        int W, H;
        TRect Attendu;
    };
    // The dialog stands 5 pixels off the rectangle's right and bottom edges: 200 + 5 = 205 and 120
    // + 5 = 125, so it ends at 454 and 425. If one side alone overflows, it slides back to the
    // edge of the area: 1920 - 249 = 1671, or 1040 - 300 = 740. In the corner the gap is kept on
    // the side it moves to: 900 - 5 = 895 as the bottom, 1800 - 5 = 1795 as the right.
    const std::vector<Cas> cas = {
        {"room below right", {100, 100, 200, 120}, 249, 300, {205, 125, 454, 425}},
        {"overflows right only", {1800, 100, 1900, 120}, 249, 300, {1671, 125, 1920, 425}},
        {"overflows below only", {100, 900, 200, 920}, 249, 300, {205, 740, 454, 1040}},
        // Both sides: a dialog taller than wide goes above, pushed back left.
        {"corner, tall", {1800, 900, 1900, 920}, 249, 300, {1671, 595, 1920, 895}},
        // A wider one goes to the left, pushed back up.
        {"corner, wide", {1800, 900, 1900, 920}, 400, 300, {1395, 740, 1795, 1040}},
        // Above would start over the work area: clamped, height cut.
        {"corner, tall, clamped", {1800, 100, 1900, 1000}, 249, 300, {1671, 0, 1920, 300}},
        {"taller than the area", {100, 900, 200, 920}, 249, 1100, {205, 0, 454, 1040}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(PlacerHorsRect(c.R, zone, c.W, c.H), c.Attendu);
    }
    // A tiny work area: the height is cut, never under 20.
    EXPECT_EQ(PlacerHorsRect({100, 0, 200, 5}, {0, 0, 1920, 15}, 249, 300),
              (TRect{205, 0, 454, 20}));
}

class DialogueSelec : public tests::DialogueEssai {
protected:
    // The row count and the texts of column 0 go together: a test that raises NbLignes refills
    // Textes[0] to the same length.
    DialogueSelec() {
        Contenu = Creer<TContenuEssai>();
        Contenu->NbLignes = 3;
        Contenu->Textes[0] = {u"Alpha", u"Beta", u"Gamma"};
    }
    // The dialog goes first and its pending events are pumped here, while Contenu is still alive.
    // The pump in the base destructor runs only after the members of this class are gone.
    ~DialogueSelec() override {
        Dialogue.reset();
        tests::Pomper();
    }

    // The fixture owns the dialog, so the returned pointer is dead after the next Ouvrir. The new
    // dialog is built before reset destroys the old one. Tests that don't look at placement leave
    // R empty.
    TVXSelec* Ouvrir(const TRect& R = {}) {
        Dialogue.reset(CreerVXForm<TVXSelec>(nullptr, u"Choix", R));
        Dialogue->FListe->DefinirColonnes({0}, {120});
        return Dialogue.get();
    }

    // Runs ARun with AAction for when the dialog is up.
    template <class R>
    R Lancer(std::function<R()> ARun, std::function<void(TVXSelec&)> AAction) {
        // Posting must come before ARun, which returns only when the dialog has ended. An action
        // posted after it would find no dialog, and nobody would close the one being run.
        Apres(std::move(AAction));
        return ARun();
    }
    // The dialog's own options are fixed to cSelecModale here. A test that needs others calls
    // Lancer with its own Executer.
    TModalResult ExecuterModal(std::function<void(TVXSelec&)> AAction,
                               TypeOptionsListeSelec AOptionsListe = {}) {
        return Lancer<TModalResult>(
            [&] { return Dialogue->Executer(Contenu.get(), {cSelecModale}, AOptionsListe); },
            std::move(AAction));
    }

    // Declared before Dialogue and therefore destroyed after it, so the content outlives the
    // dialog that was given it.
    RefPtr<TContenuEssai> Contenu;
    std::unique_ptr<TVXSelec> Dialogue;
};

TEST_F(DialogueSelec, LaFicheAnnonceAnnulerEtValiderSansNouveau) {
    TVXSelec* d = Ouvrir();
    EXPECT_EQ(d->Caption(), u"Choix");
    EXPECT_EQ(d->BoutonFermer->Caption(), u"Annuler");
    EXPECT_EQ(d->BoutonValider->Caption(), u"Valider");
    EXPECT_FALSE(d->BoutonCustom->Visible());
    // No content has been given to the list yet, so there is nothing to validate.
    EXPECT_FALSE(d->BoutonValider->Enabled());
    // From left to right: custom, close, validate.
    d->DefinirBoutonCustom(u"Nouveau", nullptr);
    d->SetBounds(0, 0, 400, 300);
    // Positions are read after the pump, once the layout events raised by the new caption and size
    // have been handled.
    tests::Pomper();
    EXPECT_LT(d->BoutonCustom->Left(), d->BoutonFermer->Left());
    EXPECT_LT(d->BoutonFermer->Left(), d->BoutonValider->Left());
    // The width counts a gap of 3 for each button after the first: 69 + 69 + 3, then the custom
    // button's own width + 3.
    EXPECT_EQ(d->LargeurBoutons(), d->BoutonFermer->Width() + d->BoutonValider->Width() + 3 +
                                       d->BoutonCustom->Width() + 3);
    EXPECT_EQ(d->BoutonFermer->Width(), 69);
    EXPECT_EQ(d->BoutonValider->Width(), 69);
    // Setting the button again without a caption takes it away.
    d->DefinirBoutonCustom({}, nullptr);
    EXPECT_FALSE(d->BoutonCustom->Visible());
}

TEST_F(DialogueSelec, EchapOuLaCaseDeFermetureDonnentDeux) {
    Ouvrir();
    EXPECT_EQ(ExecuterModal([](TVXSelec& d) { Echap(d); }), mrCancel);
    // The result alone would not prove that Escape works: the check in Apres closes a dialog left
    // open, which gives mrCancel too. ResteOuvert still false shows that the key itself ended the
    // run.
    EXPECT_FALSE(ResteOuvert);
    Ouvrir();
    EXPECT_EQ(ExecuterModal([](TVXSelec& d) { d.Close(); }), mrCancel);
}

TEST_F(DialogueSelec, UnContenuRefuseDonneTroisSansAfficher) {
    Ouvrir();
    // The run ends before anything is shown. The action stays posted, but it does nothing as long
    // as no dialog is visible, so affiche keeps its false.
    Contenu->RemplirRien = true;
    bool affiche = false;
    EXPECT_EQ(ExecuterModal([&](TVXSelec& d) { affiche = d.Visible(); }), mrAbort);
    EXPECT_FALSE(affiche);
    EXPECT_FALSE(Dialogue->Visible());
}

TEST_F(DialogueSelec, LaValidationFinitSelonSonIssue) {
    struct Cas {
        TypeEtatValidation Etat;
        TModalResult Attendu;
    };
    // The outcome is handed straight to the dialog's handler with the list as sender, so no row
    // has to be chosen and no button enabled.
    for (const Cas& c : {Cas{cValidationAbort, mrAbort}, Cas{cValidationOk, mrOk}}) {
        Ouvrir();
        EXPECT_EQ(ExecuterModal([&](TVXSelec& d) { d.SurValidation(d.FListe, c.Etat); }),
                  c.Attendu);
        EXPECT_FALSE(ResteOuvert);
    }
    // The two intermediate states leave it open.
    Ouvrir();
    EXPECT_EQ(ExecuterModal([](TVXSelec& d) {
                  d.SurValidation(d.FListe, cValidationDebut);
                  d.SurValidation(d.FListe, cValidationEnAttente);
              }),
              mrCancel);
    // Here mrCancel comes from Apres: its check found the dialog still up with mrNone, noted it
    // and closed it. Had either state ended the run, this flag would be false.
    EXPECT_TRUE(ResteOuvert);
}

TEST_F(DialogueSelec, UnContenuQuiLeveEnValidantFinitParTrois) {
    Ouvrir();
    // The return type has to be written out: a lambda that only throws is deduced as void, which a
    // callback returning bool does not accept.
    Contenu->SurValider = [](TListeSelec*, const TLignesSelec&, const TLignesSelec&) -> bool {
        throw std::runtime_error("refus");
    };
    std::string erreur;
    EXPECT_EQ(ExecuterModal(
                  [&](TVXSelec& d) {
                      // The exception comes back out of Click, so it is caught inside the action.
                      // Qt does not support exceptions that travel through its event loop.
                      try {
                          d.BoutonValider->Click();
                      } catch (const std::exception& e) {
                          erreur = e.what();
                      }
                  },
                  {cSelecToujoursValidable}),
              mrAbort);
    EXPECT_EQ(erreur, "refus");
}

TEST_F(DialogueSelec, ValiderDemandeLaValidationDeLaListe) {
    Ouvrir();
    bool valide = false;
    // The click on BoutonValider must go through the list to reach this callback. Its true then
    // ends the run with mrOk.
    Contenu->SurValider = [&](TListeSelec*, const TLignesSelec&, const TLignesSelec&) {
        valide = true;
        return true;
    };
    EXPECT_EQ(
        ExecuterModal([](TVXSelec& d) { d.BoutonValider->Click(); }, {cSelecToujoursValidable}),
        mrOk);
    EXPECT_TRUE(valide);
}

TEST_F(DialogueSelec, FermerValideDAbordPuisDonneDeux) {
    struct Cas {
        TypeOptionsListeSelec OptionsListe;
        bool Validee;
    };
    // Closing asks for validation in the first case and skips it when cSelecEditionPure is added.
    // The result is mrCancel in both, so a caller cannot tell from it whether the content was
    // validated.
    for (const Cas& c : {Cas{{cSelecToujoursValidable}, true},
                         Cas{{cSelecToujoursValidable, cSelecEditionPure}, false}}) {
        Ouvrir();
        bool valide = false;
        Contenu->SurValider = [&](TListeSelec*, const TLignesSelec&, const TLignesSelec&) {
            valide = true;
            return true;
        };
        String libelle;
        bool valider = true;
        // cSelecAvecBoutonFermer turns the close button into "Fermer" and hides the validate
        // button. Caption and visibility are read before the click, while the run is still on.
        const TModalResult r = Lancer<TModalResult>(
            [&] {
                return Dialogue->Executer(Contenu.get(), {cSelecModale, cSelecAvecBoutonFermer},
                                          c.OptionsListe);
            },
            [&](TVXSelec& d) {
                libelle = d.BoutonFermer->Caption();
                valider = d.BoutonValider->Visible();
                d.BoutonFermer->Click();
            });
        EXPECT_EQ(r, mrCancel);
        EXPECT_EQ(libelle, u"Fermer");
        EXPECT_FALSE(valider);
        EXPECT_EQ(valide, c.Validee);
    }
}

TEST_F(DialogueSelec, LeChoixUniqueAnnuleOuVideDonneLAnnulation) {
    Ouvrir();
    // Cancelled with row 1 chosen.
    EXPECT_EQ(Lancer<std::int32_t>(
                  [&] { return Dialogue->ExecuterChoixUnique(Contenu.get(), 3, 1, -7, {}, {}, 0); },
                  [](TVXSelec& d) { d.BoutonFermer->Click(); }),
              -7);
    // Validated with row 1: row 1.
    Ouvrir();
    // -7 is the answer for "no choice". It is neither a row index (0 to 2) nor the -1 that stands
    // for no row, so it cannot be mistaken for either.
    EXPECT_EQ(Lancer<std::int32_t>(
                  [&] { return Dialogue->ExecuterChoixUnique(Contenu.get(), 3, 1, -7, {}, {}, 0); },
                  [](TVXSelec& d) { d.BoutonValider->Click(); }),
              1);
    // Validated with nothing chosen.
    Ouvrir();
    // Starting from row -1, nothing is chosen. The run ends as validated and still answers -7, so
    // the default covers more than a cancelled dialog.
    EXPECT_EQ(
        Lancer<std::int32_t>(
            [&] { return Dialogue->ExecuterChoixUnique(Contenu.get(), 3, -1, -7, {}, {}, 0); },
            [](TVXSelec& d) { d.SurValidation(d.FListe, cValidationOk); }),
        -7);
}

TEST_F(DialogueSelec, LeDialogueSePlaceAuCoinDuRectangleProtege) {
    const TRect r{300, 200, 400, 230};
    Ouvrir(r);
    TRect place;
    // It starts as a non-empty rectangle, so finding it empty later proves that the action ran and
    // read the dialog's value.
    TRect protegeApres{1, 1, 2, 2};
    ExecuterModal([&](TVXSelec& d) {
        place = d.BoundsRect();
        protegeApres = d.RectProtege();
        d.Close();
    });
    // The gap of 5 again: 400 + 5 = 405 and 230 + 5 = 235.
    EXPECT_EQ(place.Left, 405);
    EXPECT_EQ(place.Top, 235);
    EXPECT_TRUE(protegeApres.EstVide()) << "consumed once placed";
}

TEST_F(DialogueSelec, PresDuCoinLeDialogueVaAuDessusDuRectangle) {
    const TRect r{1800, 950, 1900, 1000};
    Ouvrir(r);
    // Twenty rows make the dialog taller than wide, the shape that goes above. With the rectangle
    // ending at 1900 and 1000, only 20 pixels are left on the right and 40 below, so both sides
    // overflow.
    Contenu->NbLignes = 20;
    Contenu->Textes[0].assign(20, u"Ligne");
    TRect place;
    ExecuterModal([&](TVXSelec& d) {
        place = d.BoundsRect();
        d.Close();
    });
    ASSERT_GE(place.Hauteur(), place.Largeur()) << "the case needs a dialog taller than wide";
    EXPECT_LE(place.Bottom, r.Top - 5);
    EXPECT_LE(place.Right, 1920);
}

TEST_F(DialogueSelec, A192DpiLaListeTientDansSonPanneau) {
    // The dialog is made at 96 DPI and takes the screen's 192 when its
    // window is made.
    DefinirDpi(192);
    Ouvrir({300, 200, 400, 230});
    Contenu->NbLignes = 6;
    Contenu->Textes[0].assign(6, u"Ligne");
    int ppi = 0, bas = 0, panneau = 0, hauteur = 0, ideale = 0;
    ExecuterModal([&](TVXSelec& d) {
        ppi = d.CurrentPPI();
        bas = d.FListe->Top() + d.FListe->Height();
        panneau = d.PanelPrincipal->ClientHeight();
        hauteur = d.FListe->Height();
        ideale = d.FListe->GetHauteurIdeale();
        d.Close();
    });
    // The dialog is destroyed and its events pumped before the DPI changes back, so none of it
    // sees the change. All this precedes the ASSERT, which leaves the test at once on failure and
    // would skip the reset.
    Dialogue.reset();
    tests::Pomper();
    DefinirDpi(0);
    ASSERT_EQ(ppi, 192);
    // The list, its count band at the bottom, is whole inside its panel,
    // at the height measured at the new resolution (not its 96-DPI one
    // scaled).
    EXPECT_LE(bas, panneau);
    EXPECT_EQ(hauteur, ideale);
}

TEST_F(DialogueSelec, LaPreVisualisationDesTouchesResteCoupee) {
    TVXSelec* d = Ouvrir();
    EXPECT_FALSE(d->KeyPreview);
    // The setter takes the call, but the property keeps reading false.
    d->SetKeyPreview(true);
    EXPECT_FALSE(d->KeyPreview);
}

TEST_F(DialogueSelec, EnCoursLaListeNeRapetissePas) {
    TVXSelec* d = Ouvrir();
    // The content is given to the list directly, without Executer, so the list is filled while the
    // dialog does not count as running.
    ASSERT_TRUE(d->FListe->SetContenu(Contenu.get(), {}));
    d->SurRedimensionnement(d->FListe, 200, 150);
    ASSERT_EQ(d->FListe->Height(), 150);
    // Not running yet: a smaller request is taken.
    d->SurRedimensionnement(d->FListe, 200, 120);
    EXPECT_EQ(d->FListe->Height(), 120);
    // Running: smaller requests keep the height, larger ones are taken.
    std::int32_t ecartMoins = -1, ecartPlus = -1;
    // The smaller request comes first. Since it leaves the height at h, the larger one also starts
    // from h and the difference is exactly 40. The initial -1 matches neither expectation, so an
    // action that never ran would fail the test.
    ExecuterModal([&](TVXSelec& dlg) {
        const int h = dlg.FListe->Height();
        dlg.SurRedimensionnement(dlg.FListe, 200, h - 40);
        ecartMoins = dlg.FListe->Height() - h;
        dlg.SurRedimensionnement(dlg.FListe, 200, h + 40);
        ecartPlus = dlg.FListe->Height() - h;
        dlg.Close();
    });
    EXPECT_EQ(ecartMoins, 0);
    EXPECT_EQ(ecartPlus, 40);
}

TEST_F(DialogueSelec, SansAdapterLaHauteurChaqueDemandeGardeLaHauteur) {
    Ouvrir();
    std::int32_t ecartPlus = -1, ecartMoins = -1;
    Lancer<TModalResult>(
        [&] {
            // cSelecSansAdapterHauteurListe also refuses growth, which a running dialog otherwise
            // accepts: h + 40 and h - 10 both leave h.
            return Dialogue->Executer(Contenu.get(), {cSelecModale, cSelecSansAdapterHauteurListe},
                                      {});
        },
        [&](TVXSelec& d) {
            const int h = d.FListe->Height();
            d.SurRedimensionnement(d.FListe, 200, h + 40);
            ecartPlus = d.FListe->Height() - h;
            d.SurRedimensionnement(d.FListe, 200, h - 10);
            ecartMoins = d.FListe->Height() - h;
            d.Close();
        });
    EXPECT_EQ(ecartPlus, 0);
    EXPECT_EQ(ecartMoins, 0);
}

TEST_F(DialogueSelec, UneListeVideSeCacheQuandLePanneauAUnTitre) {
    TVXSelec* d = Ouvrir();
    Contenu->NbLignes = 0;
    d->FListe->SetContenu(Contenu.get(), {});
    d->PanelPrincipal->SetCaption(u"Aucun élément");
    // Visibility is decided when a resize request is handled, not when the caption changes, so the
    // request is sent again after each SetCaption.
    d->SurRedimensionnement(d->FListe, 200, 100);
    EXPECT_FALSE(d->FListe->Visible());
    d->PanelPrincipal->SetCaption({});
    d->SurRedimensionnement(d->FListe, 200, 100);
    EXPECT_TRUE(d->FListe->Visible());
}

}  // namespace
}  // namespace vx
