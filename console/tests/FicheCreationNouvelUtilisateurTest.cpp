// The entry of the first super-administrator: when "Valider" may be
// clicked, what a click does with blanks and with the password rules,
// the captions, and a second opening after the server refused the values.

#include <gtest/gtest.h>

#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "application/identite/InformationApplication.h"
#include "console/tests/DialoguesEssai.h"
#include "console/users/FicheCreationNouvelUtilisateur.h"
#include "console/users/ViewerContraintesMDP.h"
#include "foundation/text/Utf.h"
#include "testing/EvenementsQt.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/LabelLienPolitiqueMdP.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionMotDePasse.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/images/InscriptionCacheImages.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx::tests {
namespace {

using Options = TypeOptionsGenerationMotDePasse;

// With the length of 8 that goes with it, this makes Secret12 acceptable and secret12 not, for
// want of a capital.
const Options kMelange{OGMDP_AvecMelangeMinusculeMajuscule};

// Drives a call that blocks until the dialog closes: Saisir sets up a timer that acts from inside
// the dialog's own event loop. The members Nom, Prenom, Login and MotDePasse go in as starting
// values and come back changed only when the dialog is accepted.
class FicheCreationNouvelUtilisateur : public TestDialogues {
protected:
    // Runs SaisirNouvelUtilisateur; AAction is given the dialog once it is
    // up. A dialog still open at the next turn of the loop after the
    // action is noted in ResteeOuverte and cancelled.
    bool Saisir(StringView ATitre, StringView AExplication,
                const std::function<void(TFicheCreationNouvelUtilisateur&)>& AAction) {
        // A test may call Saisir twice, so the result of the first run must not leak into the
        // second.
        ResteeOuverte = false;
        bool agi = false;
        TFicheCreationNouvelUtilisateur* vue = nullptr;
        QTimer veille;
        // An interval of zero fires at each turn of the event loop, so the dialog is found soon
        // after it shows, with no fixed delay.
        veille.setInterval(0);
        // The captured locals are declared before the timer or outlive it, so no turn can touch a
        // destroyed one.
        QObject::connect(&veille, &QTimer::timeout, [&] {
            // Second phase, one turn after the action: a dialog that accepted or cancelled has a
            // modal result by now, and one still at mrNone refused to close.
            if (agi) {
                veille.stop();
                if (vue && vue->Visible() && vue->ModalResult() == mrNone) {
                    ResteeOuverte = true;
                    // Without this click a refused entry would leave SaisirNouvelUtilisateur
                    // waiting and the test would hang.
                    vue->BtnCancel->Click();
                }
                return;
            }
            // Searches the live forms for the dialog. If it exists but is not yet visible, nothing
            // is done and the next turn looks again.
            for (TCustomForm* f : FormesVivantes())
                if (auto* fiche = dynamic_cast<TFicheCreationNouvelUtilisateur*>(f);
                    fiche && fiche->Visible()) {
                    vue = fiche;
                    // Set before the action runs, so a timer turn entered from within the action
                    // cannot start it a second time.
                    agi = true;
                    AAction(*fiche);
                    return;
                }
        });
        veille.start();
        // Blocks here until the dialog closes; everything AAction does happens during this call.
        const bool r = SaisirNouvelUtilisateur(ATitre, AExplication, kMelange, 8, Infos, Nom,
                                               Prenom, Login, MotDePasse);
        // The checks written in AAction would be skipped without a word if the dialog had never
        // shown.
        EXPECT_TRUE(agi) << "the dialog never came up";
        return r;
    }

    // Sets the texts directly instead of typing them, blanks included, so each test can give the
    // exact strings it needs.
    static void Remplir(TFicheCreationNouvelUtilisateur& AFiche, const String& ANom,
                        const String& APrenom, const String& ALogin, const String& AMdp,
                        const String& AConfirmation) {
        AFiche.EditNom->SetText(ANom);
        AFiche.EditPrenom->SetText(APrenom);
        AFiche.EditLogin->SetText(ALogin);
        AFiche.EditMotDePasse->SetText(AMdp);
        AFiche.EditMotDePasseConf->SetText(AConfirmation);
    }

    TInscriptionCacheImages Images;
    RefPtr<IInformationApplication> Information{Creer<TInformationApplication>(
        u"ORVANNE Console", PZX_OV, GAI_AdminServeurHttp, TypeVersion({2024, 1, 0, 7}),
        TypePlateforme::win64, FRANCE, 0)};
    // What Saisir hands the dialog.
    IInformationApplication* Infos = Information.get();
    String Nom, Prenom;
    TypeLoginChiffre Login;
    TypeMotDePasseChiffre MotDePasse;
};

TEST_F(FicheCreationNouvelUtilisateur, ValiderSuitLesEntreesRognees) {
    std::unique_ptr<TFicheCreationNouvelUtilisateur> fiche(
        CreerVXForm<TFicheCreationNouvelUtilisateur>(nullptr));
    // Prepared directly, without Saisir: only the state of the button matters here, so no modal
    // loop is needed.
    fiche->Preparer(u"", kMelange, 8, Information.get());
    // With every entry still empty the button starts disabled.
    EXPECT_FALSE(fiche->BtnOK->Enabled());
    struct Cas {
        const char16_t *Nom, *Prenom, *Login, *Mdp, *Conf;
        bool Actif;
    } const cas[] = {
        {u"Martin", u"Anne", u"am", u"Secret12", u"Secret12", true},
        {u"  ", u"Anne", u"am", u"Secret12", u"Secret12", false},
        {u"Martin", u" ", u"am", u"Secret12", u"Secret12", false},
        // One character once trimmed is too short; two are enough.
        {u"Martin", u"Anne", u" a ", u"Secret12", u"Secret12", false},
        {u"Martin", u"Anne", u" am ", u"Secret12", u"Secret12", true},
        {u"Martin", u"Anne", u"am", u"   ", u"   ", false},
        {u"Martin", u"Anne", u"am", u"Secret12", u"Secret13", false},
        // Equal once trimmed.
        {u"Martin", u"Anne", u"am", u" Secret12", u"Secret12  ", true},
        {u"Martin", u"Anne", u"am", u"Secret12", u"secret12", false},
    };
    // The rows go through the same dialog, so the button has to switch both ways: the fourth row
    // turns it off for a login of one character, the fifth turns it on again for two.
    for (const Cas& c : cas) {
        Remplir(*fiche, c.Nom, c.Prenom, c.Login, c.Mdp, c.Conf);
        EXPECT_EQ(fiche->BtnOK->Enabled(), c.Actif)
            << Utf16VersUtf8(c.Nom) << "|" << Utf16VersUtf8(c.Prenom) << "|"
            << Utf16VersUtf8(c.Login) << "|" << Utf16VersUtf8(c.Mdp) << "|"
            << Utf16VersUtf8(c.Conf);
    }
}

TEST_F(FicheCreationNouvelUtilisateur, LesTextesDeLaFenetre) {
    // Values are copied out during the action, because the dialog is not to be used once Saisir
    // has returned.
    String titre, explication;
    bool explicationVisible = false;
    // Both texts are empty: the dialog must put its own title and hide the explanation label.
    const bool r = Saisir(u"", u"", [&](TFicheCreationNouvelUtilisateur& AFiche) {
        titre = AFiche.Caption();
        explicationVisible = AFiche.LabelExplication->Visible();
        EXPECT_EQ(AFiche.LabelNom->Caption(), u"Nom :");
        EXPECT_EQ(AFiche.LabelPrenom->Caption(), u"Prénom :");
        EXPECT_EQ(AFiche.LabelLogin->Caption(), u"Identifiant de connexion");
        // The 8 in the caption is the length passed by Saisir, not a fixed text.
        EXPECT_EQ(AFiche.LblMotDePasse->Caption(),
                  u"Saisie du mot de passe (au moins 8 caractères ) :");
        EXPECT_EQ(AFiche.LblConfirmationMDP->Caption(), u"Confirmation du mot de passe :");
        EXPECT_EQ(AFiche.BtnOK->Caption(), u"Valider");
        EXPECT_EQ(AFiche.BtnCancel->Caption(), u"Annuler");
        // The rules of the base, unmarked.
        EXPECT_EQ(AFiche.Viewer()->Document().HTMLString(),
                  u"<div>Le mot de passe doit :</div><table>"
                  u"<tr><td style=\"width: 22px;\"></td><td>contenir au moins 8 caractères"
                  u"</td></tr><tr><td style=\"width: 22px;\"></td><td>mélanger des minuscules "
                  u"et des majuscules</td></tr></table>");
        EXPECT_EQ(AFiche.Viewer()->Parent(), AFiche.PanelMessages);
        AFiche.BtnCancel->Click();
    });
    EXPECT_FALSE(r);
    EXPECT_EQ(titre, u"Création du premier superadministrateur");
    EXPECT_FALSE(explicationVisible);

    // A second dialog with both texts given: the title replaces the default one and the
    // explanation becomes visible.
    Saisir(u"Serveur Lycée Est", u"Ce serveur n'a pas encore d'administrateur.",
           [&](TFicheCreationNouvelUtilisateur& AFiche) {
               titre = AFiche.Caption();
               explicationVisible = AFiche.LabelExplication->Visible();
               explication = AFiche.LabelExplication->Caption();
               AFiche.BtnCancel->Click();
           });
    EXPECT_EQ(titre, u"Serveur Lycée Est");
    EXPECT_TRUE(explicationVisible);
    EXPECT_EQ(explication, u"Ce serveur n'a pas encore d'administrateur.");
}

TEST_F(FicheCreationNouvelUtilisateur, ValiderRendLesEntreesRognees) {
    const bool r = Saisir(u"", u"", [&](TFicheCreationNouvelUtilisateur& AFiche) {
        // The cursor must start in the name entry, ready for typing.
        EXPECT_EQ(AFiche.ActiveControl(), AFiche.EditNom);
        // Typed through the widgets, as a user would, so the button follows the real key events.
        // The blanks around Martin and after amartin are there to be trimmed.
        TaperTexte(AFiche.EditNom->Widget(), QStringLiteral(" Martin "));
        TaperTexte(AFiche.EditPrenom->Widget(), QStringLiteral("Anne"));
        TaperTexte(AFiche.EditLogin->Widget(), QStringLiteral("amartin "));
        // Name, first name and login are filled, but the passwords are still empty.
        EXPECT_FALSE(AFiche.BtnOK->Enabled());
        TaperTexte(AFiche.EditMotDePasse->Widget(), QStringLiteral("Secret12"));
        TaperTexte(AFiche.EditMotDePasseConf->Widget(), QStringLiteral("Secret12"));
        EXPECT_TRUE(AFiche.BtnOK->Enabled());
        Capturer(AFiche, "PremierSuperAdministrateur");
        AFiche.BtnOK->Click();
    });
    EXPECT_TRUE(r);
    EXPECT_FALSE(ResteeOuverte);
    // The text typed was " Martin ": the blanks are gone in the value given back, as they are for
    // the login.
    EXPECT_EQ(Nom, u"Martin");
    EXPECT_EQ(Prenom, u"Anne");
    EXPECT_EQ(Login.EnClair(), u"amartin");
    EXPECT_EQ(MotDePasse.EnClair(), u"Secret12");
    // An accepted entry must not bring up any message either.
    EXPECT_TRUE(Messages.Messages->Textes.empty());
}

TEST_F(FicheCreationNouvelUtilisateur, DesBlancsDifferentsLaissentLaFenetreOuverteSansMessage) {
    const bool r = Saisir(u"", u"", [&](TFicheCreationNouvelUtilisateur& AFiche) {
        // The two passwords are equal once trimmed, which is enough to enable the button, but they
        // differ by a leading blank as typed, which is enough for the click to refuse them.
        Remplir(AFiche, u"Martin", u"Anne", u"amartin", u"Secret12", u" Secret12");
        // A failure here leaves only the action; the next timer turn still cancels the dialog, so
        // Saisir returns.
        ASSERT_TRUE(AFiche.BtnOK->Enabled());
        AFiche.BtnOK->Click();
    });
    EXPECT_FALSE(r);
    // The false result alone proves little, since Saisir cancels a dialog left open. This flag
    // shows that the click itself did not close it.
    EXPECT_TRUE(ResteeOuverte);
    EXPECT_TRUE(Messages.Messages->Textes.empty());
    EXPECT_TRUE(Nom.empty());
    // Looks at the stored value itself, so a login written even in encrypted form would be seen.
    EXPECT_TRUE(Login.FValeurChiffree.empty());
}

TEST_F(FicheCreationNouvelUtilisateur, UnMotDePasseHorsReglesLaisseLaFenetreOuverteEtMarque) {
    String html;
    const bool r = Saisir(u"", u"", [&](TFicheCreationNouvelUtilisateur& AFiche) {
        // Eight characters, identical in both entries but without a capital: the button is
        // enabled, and only the click applies the rules.
        Remplir(AFiche, u"Martin", u"Anne", u"amartin", u"secret12", u"secret12");
        ASSERT_TRUE(AFiche.BtnOK->Enabled());
        AFiche.BtnOK->Click();
        // Read at once after the click, before the next timer turn cancels the dialog.
        html = AFiche.Viewer()->Document().HTMLString();
        Capturer(AFiche, "PremierSuperAdministrateurRefus");
    });
    EXPECT_FALSE(r);
    EXPECT_TRUE(ResteeOuverte);
    // Builds one expected row of the rules table from its image and text. It starts from a String
    // so that the plus signs join texts instead of adding pointers.
    const auto ligne = [](const char16_t* AImage, const char16_t* ATexte) {
        return String(
                   u"<tr><td style=\"vertical-align: top;\"><img style=\"margin-left: 3px; "
                   u"margin-right: 3px;\" resourceid=\"") +
               AImage + u"\"/></td><td>" + ATexte + u"</td></tr>";
    };
    // The check forbids the current password, which a first user has not:
    // its line shows, always met.
    EXPECT_EQ(html, u"<div>Le mot de passe doit :</div><table>" +
                        ligne(u"CocheVerte", u"contenir au moins 8 caractères") +
                        ligne(u"CocheCroixRouge", u"mélanger des minuscules et des majuscules") +
                        ligne(u"CocheVerte", u"être différent du mot de passe actuel") +
                        u"</table>");
}

TEST_F(FicheCreationNouvelUtilisateur, UnSecondAppelSOuvreRempli) {
    // These play the part of values entered before and handed back: Saisir passes the members as
    // they stand.
    Nom = u"Martin";
    Prenom = u"Anne";
    Login = TypeLoginChiffre::Create(u"amartin");
    MotDePasse = TypeMotDePasseChiffre::Create(u"Secret12");
    String nom, prenom, login, mdp, conf;
    TWinControl* actif = nullptr;
    // Kept only to compare addresses after the dialog has closed; neither pointer may be followed
    // then.
    TWinControl* editNom = nullptr;
    bool okActif = false;
    Saisir(u"", u"", [&](TFicheCreationNouvelUtilisateur& AFiche) {
        nom = AFiche.EditNom->Text();
        prenom = AFiche.EditPrenom->Text();
        login = AFiche.EditLogin->Text();
        mdp = AFiche.EditMotDePasse->Text();
        conf = AFiche.EditMotDePasseConf->Text();
        actif = AFiche.ActiveControl();
        editNom = AFiche.EditNom;
        // Nothing has been typed: the values given must be enough to enable the button.
        okActif = AFiche.BtnOK->Enabled();
        AFiche.BtnCancel->Click();
    });
    EXPECT_EQ(nom, u"Martin");
    EXPECT_EQ(prenom, u"Anne");
    EXPECT_EQ(login, u"amartin");
    EXPECT_EQ(mdp, u"Secret12");
    EXPECT_EQ(conf, u"Secret12");
    EXPECT_EQ(actif, editNom);
    EXPECT_TRUE(okActif);
    // Cancelled: the values are those given.
    EXPECT_EQ(Nom, u"Martin");
    EXPECT_EQ(Login.EnClair(), u"amartin");
}

TEST_F(FicheCreationNouvelUtilisateur, LaMiseEnPage) {
    Saisir(u"", u"", [&](TFicheCreationNouvelUtilisateur& AFiche) {
        // The rules column is as wide as the confirmation label (10 pixels
        // apart), and the policy link stands under the confirmation edit,
        // inside the window.
        EXPECT_EQ(AFiche.ClientWidth(), AFiche.LblConfirmationMDP->Width() +
                                            AFiche.PanelMotDePasse->Width() +
                                            VXDPI::ValeurSelonDPIDonne(10, AFiche.CurrentPPI()));
        TLabelLienPolitiqueMdP* lien = AFiche.LienPolitique();
        // The lines below use the link, so a missing one ends the action here, and Saisir then
        // cancels the dialog.
        ASSERT_NE(lien, nullptr);
        EXPECT_EQ(lien->Parent(), &AFiche);
        // The edit is placed relative to PanelMotDePasse and the link relative to the window, so
        // the panel's own position is added before comparing. The same holds for the top.
        EXPECT_EQ(lien->Left(), AFiche.PanelMotDePasse->Left() + AFiche.EditMotDePasseConf->Left());
        EXPECT_GT(lien->Top(), AFiche.PanelMotDePasse->Top() + AFiche.EditMotDePasseConf->Top() +
                                   AFiche.EditMotDePasseConf->Height());
        EXPECT_LE(lien->Top() + lien->Height(), AFiche.ClientHeight());
        EXPECT_LE(AFiche.Viewer()->Width(), AFiche.PanelMessages->ClientWidth());
        AFiche.BtnCancel->Click();
    });
}

// Without the application's information there is no address to link to:
// the dialog comes up and goes without the link.
TEST_F(FicheCreationNouvelUtilisateur, SansInformationPasDeLien) {
    // Only the pointer handed to the dialog is cleared; Information still owns its object.
    Infos = nullptr;
    bool sansLien = false;
    const bool ok = Saisir(u"", u"", [&](TFicheCreationNouvelUtilisateur& AFiche) {
        sansLien = AFiche.LienPolitique() == nullptr;
        // Looks through the window's direct children as well, where LaMiseEnPage finds the link,
        // in case one was created that LienPolitique does not report.
        for (int i = 0; i < AFiche.ControlCount(); ++i)
            if (dynamic_cast<TLabelLienPolitiqueMdP*>(AFiche.Controls(i))) sansLien = false;
        // Escape is typed in an edit, not on the button: it must still cancel the dialog.
        // ResteeOuverte staying false shows that the key closed it and not the timer.
        Taper(AFiche.EditNom->Widget(), Qt::Key_Escape, "\x1b");
    });
    EXPECT_FALSE(ok);
    EXPECT_TRUE(sansLien);
    EXPECT_FALSE(ResteeOuverte);
}

}  // namespace
}  // namespace vx::tests
