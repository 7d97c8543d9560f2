// The small choosers of the users screens, driven offscreen through their
// dialogs: the authorisation kind and the status (the row each opens on,
// what each row gives, cancelling), the PIN renewal's confirmation with
// its check box, the security-mode icons and the versions a recovery
// offers.

#include <gtest/gtest.h>

#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "application/identite/InformationApplication.h"
#include "console/tests/DialoguesEssai.h"
#include "console/users/ChoixUtilisateurs.h"
#include "console/users/TraitementImportUtilisateurs.h"
#include "testing/EvenementsQt.h"
#include "testing/PompeQt.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "ui/forms/dialogues/VXMessagesNCheckBox.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/html/DrawHTML.h"
#include "ui/listviews/listeselec/OptionsAffichageCellule.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx::tests {
namespace {

// The first visible form of type F, nil when none.
template <class F>
F* FicheOuverte() {
    // The cast also accepts classes derived from F, so asking for TVXSelec finds whatever dialog
    // is built on it. Hidden forms are passed over because a live form need not be on screen.
    for (TCustomForm* f : FormesVivantes())
        if (auto* d = dynamic_cast<F*>(f); d && d->Visible()) return d;
    return nullptr;
}

// Pendant has to be called before the chooser under test: it queues the user's part, and the
// chooser then blocks in its dialog while the queued part runs. What the action reads from the
// dialog is stored in locals of the test and compared after the chooser has returned.
class ChoixUtilisateurs : public TestDialogues {
protected:
    // AAction on the first form of type F once it is up; a form still open
    // a turn later is closed and noted in ResteeOuverte.
    template <class F>
    void Pendant(std::function<void(F&)> AAction) {
        // Both flags start afresh at each call, so in a loop over cases a dialog that opened for
        // the previous case cannot vouch for the current one.
        ResteeOuverte = false;
        Agi = false;
        // A later Pendant retires this one's check, which would otherwise
        // close the next form.
        if (FEnCours) *FEnCours = false;
        // The timers below hold their own copy of this pointer. Replacing the member therefore
        // leaves the old flag alive, and a late timer still reads the false written just above.
        FEnCours = std::make_shared<bool>(true);
        // The zero delay makes this run at the next turn of the event loop, which is the one the
        // dialog turns once it is shown. AAction is captured by copy because the parameter is gone
        // by then.
        QTimer::singleShot(0, [this, AAction, enCours = FEnCours] {
            F* f = FicheOuverte<F>();
            // With no form of type F on screen the action is skipped and Agi stays false, which is
            // how a test learns that its dialog did not open.
            if (!*enCours || !f) return;
            // Laid out and painted before the user acts.
            Pomper();
            Agi = true;
            AAction(*f);
            // Queued after the action, so a click on a closing button has had its effect before
            // the check looks at the form.
            QTimer::singleShot(0, [this, f, enCours] {
                // The order of the tests matters: f is first compared as a plain address with the
                // form now open, and ModalResult is read only if they match. A form already
                // destroyed is thus not dereferenced. A result other than mrNone means the form is
                // already on its way out.
                if (!*enCours || FicheOuverte<F>() != f || f->ModalResult() != mrNone) return;
                ResteeOuverte = true;
                // Closing the form lets the blocked chooser return, so the test fails on
                // ResteeOuverte instead of hanging.
                f->Close();
            });
        });
    }
    // A click on the dialog's row ALigne, then "Valider".
    static void ChoisirEtValider(TVXSelec& ADialogue, std::int32_t ALigne) {
        // The click goes through the grid's widget like a real one, so the path from mouse to
        // selected row is tested along with the chooser.
        TListeSelec* liste = ADialogue.FListe;
        TVelmontListe* g = liste->GetMoteurListe();
        Pomper();
        // The list's row and column are turned into the grid's own numbers before asking for the
        // rectangle, since CellRect counts in grid cells. The click then lands in the middle: a
        // cell from 10 to 50 is hit at 30.
        const TRect r =
            g->CellRect(liste->GetColonneGrille(0), liste->GetLigneGrille(ALigne), true);
        const QPoint p{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
        // The time is kept across calls so that clicks made for successive cases do not look like
        // a double click: the first press is at 100000 and its release at 100010, the next press
        // at 102000.
        static std::uint64_t instant = 100000;
        Souris(g->Widget(), QEvent::MouseButtonPress, p, instant);
        Souris(g->Widget(), QEvent::MouseButtonRelease, p, instant + 10);
        instant += 2000;
        Pomper();
        // The button comes after the events have been pumped, so the row clicked is already the
        // chosen one when the dialog is validated.
        ADialogue.BoutonValider->Click();
    }
    // The rows' texts of the dialog.
    static std::vector<String> Lignes(TVXSelec& ADialogue) {
        // The texts are asked of the list's content object, column 0, and so do not depend on
        // which rows are scrolled into view.
        std::vector<String> textes;
        TListeSelec* liste = ADialogue.FListe;
        for (std::int32_t i = 0; i < liste->GetNbLignes(); ++i)
            textes.push_back(liste->GetContenu()->GetTexteCellule(liste, 0, i));
        return textes;
    }

    // True once the awaited form was found. Without this check, a test of cancelling could pass
    // although no dialog had been shown.
    bool Agi = false;

private:
    std::shared_ptr<bool> FEnCours;
};

TEST_F(ChoixUtilisateurs, LeGenreSuitLaPositionChoisie) {
    const struct {
        std::int32_t Ligne;
        TypeGenreAutorisation Genre;
    } cas[] = {{0, GA_Admin}, {1, GA_Modif}, {2, GA_Consult}};
    for (const auto& c : cas) {
        // The starting value is none of the three expected ones, so a chooser that answered true
        // without writing its result would be caught.
        TypeGenreAutorisation genre = GA_ModifRestreinte;
        std::vector<String> lignes;
        String titre;
        Pendant<TVXSelec>([&](TVXSelec& d) {
            titre = d.Caption();
            lignes = Lignes(d);
            ChoisirEtValider(d, c.Ligne);
        });
        EXPECT_TRUE(ChoisirGenreAutorisation(genre)) << c.Ligne;
        EXPECT_TRUE(Agi);
        EXPECT_FALSE(ResteeOuverte);
        EXPECT_EQ(genre, c.Genre) << c.Ligne;
        EXPECT_EQ(titre, u"Transformer en ...");
        EXPECT_EQ(lignes,
                  (std::vector<String>{u"Administration", u"Modification", u"Consultation"}));
    }
}

TEST_F(ChoixUtilisateurs, LeGenreAnnuleRepondFauxEtModification) {
    // Starting from GA_Admin shows that cancelling overwrites the variable with GA_Modif. A caller
    // must therefore test the answer before using the kind; the status chooser further down
    // behaves differently and leaves its variable alone.
    TypeGenreAutorisation genre = GA_Admin;
    Pendant<TVXSelec>([](TVXSelec& d) { d.BoutonFermer->Click(); });
    EXPECT_FALSE(ChoisirGenreAutorisation(genre));
    EXPECT_TRUE(Agi);
    EXPECT_EQ(genre, GA_Modif);
}

TEST_F(ChoixUtilisateurs, LeStatutOuvreSurSaLigneEtEcritLeChoix) {
    const struct {
        TypeFonctionUtilisateur Avant;
        std::int32_t LigneOuverte;
        std::int32_t LigneChoisie;
        TypeFonctionUtilisateur Apres;
    } cas[] = {
        {FU_SuperAdministrateur, 0, 1, FU_AdminBasePotentiel},
        {FU_AdminBasePotentiel, 1, 0, FU_SuperAdministrateur},
        // Any other status opens on "Utilisateur", and validating it
        // unchanged makes a plain user.
        {FU_AdministrateurReseau, 2, 2, FU_UtilisateurBase},
        {FU_Enseignant, 2, 1, FU_AdminBasePotentiel},
    };
    for (const auto& c : cas) {
        TypeFonctionUtilisateur statut = c.Avant;
        std::vector<std::int32_t> ouverte;
        String titre;
        std::vector<String> lignes;
        Pendant<TVXSelec>([&](TVXSelec& d) {
            titre = d.Caption();
            lignes = Lignes(d);
            // Read before the click, which would move the tick. Comparing with a list of one
            // element also checks that a single row is ticked on opening.
            ouverte = d.FListe->GetEnsembleCoches().Items();
            ChoisirEtValider(d, c.LigneChoisie);
        });
        EXPECT_TRUE(SaisirStatutUtilisateur(statut)) << c.Avant;
        EXPECT_FALSE(ResteeOuverte);
        EXPECT_EQ(ouverte, std::vector<std::int32_t>{c.LigneOuverte}) << c.Avant;
        EXPECT_EQ(statut, c.Apres) << c.Avant;
        EXPECT_EQ(titre, u"Statut de l'utilisateur");
        EXPECT_EQ(lignes, (std::vector<String>{u"Superadministrateur", u"Administrateur de base",
                                               u"Utilisateur"}));
    }
}

TEST_F(ChoixUtilisateurs, LeStatutAnnuleResteInchange) {
    // This status has no row of its own and opens on row 2. Had cancelling written back the ticked
    // row, the variable would hold FU_UtilisateurBase, so this start value tells the two
    // behaviours apart.
    TypeFonctionUtilisateur statut = FU_AdministrateurReseau;
    Pendant<TVXSelec>([](TVXSelec& d) { d.BoutonFermer->Click(); });
    EXPECT_FALSE(SaisirStatutUtilisateur(statut));
    EXPECT_TRUE(Agi);
    EXPECT_EQ(statut, FU_AdministrateurReseau);
}

TEST_F(ChoixUtilisateurs, LesLignesDuStatutOntLeursGlyphesEtLeursBulles) {
    // The content is created without a dialog and asked with a null list: glyphs and hints depend
    // on the row number alone.
    RefPtr<TContenuSelecEnumStatutUtilisateur> contenu =
        Creer<TContenuSelecEnumStatutUtilisateur>();
    TypeOptionsAffichageImageCellule options{};
    const TypeCodeChar attendus[] = {0xE96A, 0xE96B, 0xF2C0};
    for (std::int32_t i = 0; i < 3; ++i) {
        const TypeInfoChar glyphe = contenu->GetInfoCharCellule(nullptr, 0, i, options);
        EXPECT_EQ(glyphe.CharsString(), String(1, attendus[i])) << i;
    }
    // Row 3 is one past the last of the three rows and gives an uninitialised glyph rather than
    // that of a neighbour.
    EXPECT_FALSE(contenu->GetInfoCharCellule(nullptr, 0, 3, options).Initialized());
    bool forcer = false;
    EXPECT_EQ(contenu->GetHintCellule(nullptr, 0, 2, forcer),
              u"Utilisateur qui a des droits en consultation et/ou en modification en fonction "
              u"des droits de son groupe");
    // The dialog is at least as wide as its widest label and the glyph.
    String largeurVue;
    // The width depends on the font of a real list, so it is measured inside the open dialog. If
    // the label measured 120, the minimum would be 150 and the dialog's client area at least that
    // wide.
    Pendant<TVXSelec>([&](TVXSelec& d) {
        Pomper();
        const std::int32_t texte = d.FListe->GetTailleTexte(u"Administrateur de base").X;
        EXPECT_EQ(contenu->GetLargeurMin(d.FListe), texte + 30);
        EXPECT_GE(d.ClientWidth(), texte + 30);
        d.BoutonFermer->Click();
    });
    TypeFonctionUtilisateur statut = FU_UtilisateurBase;
    SaisirStatutUtilisateur(statut);
    EXPECT_TRUE(Agi);
}

TEST_F(ChoixUtilisateurs, LeMessageDuCodePINEstEchappe) {
    // Just the caller's text is escaped; the tags built around it stay markup. The identifier
    // CB_Suppression ties this text to the code that later reads the box, so the two must change
    // together.
    EXPECT_EQ(MessageConfirmationNouveauCodePIN(u"Renouveler le code de <Durand> & Fils ?"),
              u"<p>Renouveler le code de &lt;Durand&gt; &amp; Fils ?</p>"
              u"<input type=\"checkbox\" value=\"1\" id=\"CB_Suppression\" checked/>"
              u"<label>Supprimer également tous les appareils ou navigateurs enregistrés "
              u"<span style=\"font-style: italic; color: #444444;\">(l'utilisateur devra saisir "
              u"à nouveau le nouveau code PIN sur tous ses appareils)</span></label>");
}

// A click on the message's check box, where the viewer drew it.
void CliquerCaseSuppression(TVXConfirmationNCheckBox& ABoite) {
    TVXHTMLViewer* viewer = ABoite.NCheckBox().GetHtmlViewer();
    // The box is not a control but an element of the HTML document, so it is looked up by its
    // identifier among the flattened nodes. It has no rectangle until the viewer has laid the page
    // out, which Pendant's pumping provides.
    for (THtmlContent* n : viewer->Document().FFlatChildNodes) {
        auto* entree = dynamic_cast<THtmlInLine*>(n);
        if (!entree || entree->FId != u"CB_Suppression" || entree->FRects.empty()) continue;
        const TRect r = entree->FRects.front();
        const QPoint p{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
        Souris(viewer->Widget(), QEvent::MouseButtonPress, p, 500000);
        Souris(viewer->Widget(), QEvent::MouseButtonRelease, p, 500010);
        Pomper();
        // One click is enough: a second one would tick the box again.
        return;
    }
    // This failure does not stop the action, so the caller still presses its button and the dialog
    // closes.
    ADD_FAILURE() << "no check box drawn";
}

TEST_F(ChoixUtilisateurs, LaConfirmationDuCodePINRendLeBoutonEtLaCase) {
    // The box opens ticked, so leaving it alone gives true and one click gives false. The last
    // case shows that answering No still reports the box as it stood: a caller must look at the
    // answer before acting on the deletion.
    const struct {
        bool Decocher;
        TVXBDBouton Bouton;
        bool Reponse;
        bool Supprimer;
    } cas[] = {
        {false, VXBYes, true, true},
        {true, VXBYes, true, false},
        {false, VXBNo, false, true},
    };
    for (const auto& c : cas) {
        // Seeded with the opposite of what is expected, so each case, the refusal included, proves
        // that the variable was written.
        bool supprimer = !c.Supprimer;
        String texte;
        Pendant<TVXConfirmationNCheckBox>([&](TVXConfirmationNCheckBox& b) {
            texte = b.GetTexteMessage();
            if (c.Decocher) {
                CliquerCaseSuppression(b);
                EXPECT_FALSE(b.NCheckBox().GetHtmlNodeChecked(u"CB_Suppression"));
            }
            b.Bouton(c.Bouton)->Click();
        });
        EXPECT_EQ(ConfirmerNouveauCodePIN(u"Renouveler le code PIN ?", supprimer), c.Reponse);
        EXPECT_TRUE(Agi);
        EXPECT_FALSE(ResteeOuverte);
        EXPECT_EQ(supprimer, c.Supprimer);
        EXPECT_EQ(texte, MessageConfirmationNouveauCodePIN(u"Renouveler le code PIN ?"));
    }
}

TEST_F(ChoixUtilisateurs, LesIconesDesModesDeSecurite) {
    EXPECT_EQ(GetIconeModeDoubleAuthentification(MGDA_Inactive), 0xE98A);
    EXPECT_EQ(GetIconeModeDoubleAuthentification(MGDA_NotificationSeulement), 0xE996);
    EXPECT_EQ(GetIconeModeDoubleAuthentification(MGDA_SaisieCodePIN), 0xE997);
    // A mode not chosen yet has no icon: 0 stands for none, and a caller must be ready for it.
    EXPECT_EQ(GetIconeModeDoubleAuthentification(MGDA_PasEncoreChoisi), 0);
}

// A recovery that runs nothing: what is tested is the version choice.
class TImportEssai : public TTraitementImportUtilisateurs {
public:
    using TTraitementImportUtilisateurs::TTraitementImportUtilisateurs;
    void Executer() override {}
    bool PeutExecuter() override { return true; }
};

class VersionsImport : public TestDialogues {
protected:
    // The version given here is that of the running application, from which the recovery works out
    // the versions it offers.
    RefPtr<TImportEssai> Import(std::vector<std::uint32_t> AVersion) {
        return Creer<TImportEssai>(RefPtr<IInformationApplication>(Creer<TInformationApplication>(
            u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion(std::move(AVersion)),
            TypePlateforme::win64, FRANCE, 0)));
    }
    static std::vector<String> Entrees(const TVXComboBox& ACombo) {
        std::vector<String> e;
        for (int i = 0; i < ACombo.Count(); ++i) e.push_back(ACombo.Item(i));
        return e;
    }
    std::unique_ptr<TVXComboBox> Combo = std::make_unique<TVXComboBox>(nullptr);
};

TEST_F(VersionsImport, LaBoiteOffreQuatreVersionsLaPrecedenteChoisie) {
    RefPtr<TImportEssai> import = Import({2025, 1, 0, 3});
    // An entry left from an earlier filling must disappear: the comparison below would show five
    // entries if the box were not emptied first.
    Combo->Add(u"ancienne");
    import->RemplirVersions(*Combo);
    // Only the leading number of 2025.1.0.3 counts. The list goes down from it, and index 1, the
    // version before the current one, is preselected: 2024.
    EXPECT_EQ(Entrees(*Combo), (std::vector<String>{u"2025", u"2024", u"2023", u"2022"}));
    EXPECT_EQ(Combo->ItemIndex(), 1);
    import->ChoisirVersion(Combo->Item(Combo->ItemIndex()));
    EXPECT_EQ(import->VersionChoisie(), 2024u);
    EXPECT_EQ(import->TexteVersionChoisie(), u"2024");
}

// Numbers 16 to 2016 were never versions: the box skips them, so that each
// entry it offers is one ChoisirVersion finds.
TEST_F(VersionsImport, LaBoiteSauteLesNumerosQuiNeSontPasDesVersions) {
    RefPtr<TImportEssai> import = Import({2018});
    import->RemplirVersions(*Combo);
    ASSERT_EQ(Combo->Count(), 4);
    EXPECT_EQ(Combo->Item(0), u"2018");
    EXPECT_EQ(Combo->Item(1), u"2017");
    for (int i = 0; i < Combo->Count(); ++i) {
        // A new recovery for each entry, because a text that is not recognised leaves the previous
        // number in place and would pass unnoticed on a shared one.
        RefPtr<TImportEssai> autre = Import({2018});
        autre->ChoisirVersion(Combo->Item(i));
        EXPECT_NE(autre->VersionChoisie(), 0u) << Utf16VersUtf8(Combo->Item(i));
    }
    // 15 and 14 come after 2017 (shown in their year form).
    RefPtr<TImportEssai> bas = Import({2018});
    // Counting down from 2018 gives 2018, 2017, then 15 and 14 after the gap, so index 3 is
    // version 14.
    bas->ChoisirVersion(Combo->Item(3));
    EXPECT_EQ(bas->VersionChoisie(), 14u);
}

TEST_F(VersionsImport, UnTexteInconnuLaisseLeNumero) {
    RefPtr<TImportEssai> import = Import({2025});
    import->ChoisirVersion(u"2023");
    ASSERT_EQ(import->VersionChoisie(), 2023u);
    // In turn: a version newer than the application's 2025, a number inside the gap, an empty
    // text, and a valid year wrapped in other words, which shows that the whole text has to match.
    for (const char16_t* texte : {u"2026", u"1999", u"", u"Version 2022"}) {
        import->ChoisirVersion(texte);
        EXPECT_EQ(import->VersionChoisie(), 2023u) << Utf16VersUtf8(texte);
        // The text is kept even when the number is not updated, so the two can disagree. Code that
        // needs the version must read the number.
        EXPECT_EQ(import->TexteVersionChoisie(), texte);
    }
}

}  // namespace
}  // namespace vx::tests
