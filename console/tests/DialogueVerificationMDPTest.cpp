// The login dialog: the modal prompt (title, focus, refusals, what it hands
// back) and the modeless dialog driven by a checker (what the checker is
// told, and what input stays allowed meanwhile).

#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "console/tests/DialoguesEssai.h"
#include "console/users/FicheVerificationMDP.h"
#include "testing/EvenementsQt.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionMotDePasse.h"
#include "ui/forms/utilitaires/ControlsUtils.h"

namespace vx::tests {
namespace {

// A checker whose answers the test sets, noting every call.
class TVerificateurScripte : public Implements<TObjetInterfacable, IGestionVerificationMDPReseau> {
public:
    void GetInfosConnexion(String& ATitre, TypeLoginChiffre& ALogin,
                           bool& ALoginModifiable) override {
        ++Infos;
        ATitre = Titre;
        ALogin = TypeLoginChiffre::Create(Login);
        ALoginModifiable = LoginModifiable;
    }
    void VerifierLoginEtMotDePasse(const TypeLoginChiffre& ALogin,
                                   const TypeMotDePasseChiffre& AMotDePasse) override {
        Verifies.push_back({ALogin.EnClair(), AMotDePasse.EnClair()});
    }
    void AbandonnerConnexion() override { ++Abandons; }

    String Titre;
    String Login;
    bool LoginModifiable = true;
    int Infos = 0;
    std::vector<std::pair<String, String>> Verifies;
    int Abandons = 0;
};

class DialogueVerificationMDP : public TestDialogues {
protected:
    // Runs the modal prompt with AAction done on its dialog once shown.
    bool Saisir(const String& ATitre, const String& AMessage, const String& ALogin,
                std::function<void(TDlgVerificationMDP&)> AAction) {
        Vu = false;
        QTimer::singleShot(0, [this, AAction] {
            auto* f = dynamic_cast<TDlgVerificationMDP*>(VXControlsUtils::GetFormePremierPlan());
            Vu = f != nullptr;
            if (f) AAction(*f);
        });
        return SaisirLoginEtMotDePasse(ATitre, AMessage, ALogin, LoginSaisi, MotDePasseSaisi);
    }
    static void Entree(TWinControl* AEdit) { Taper(AEdit->Widget(), Qt::Key_Return, "\r"); }

    bool Vu = false;
    String LoginSaisi = u"ancien", MotDePasseSaisi = u"ancien";
};

TEST_F(DialogueVerificationMDP, EchapAnnuleEtVideLesSorties) {
    String titre;
    bool dansLogin = false;
    const bool ok = Saisir(u"", u"", u"", [&](TDlgVerificationMDP& f) {
        titre = f.Caption();
        dansLogin = f.ActiveControl() == f.PUserName;
        TaperTexte(f.PUserName->Widget(), "jean");
        Taper(f.PUserName->Widget(), Qt::Key_Escape, "\x1b");
    });
    ASSERT_TRUE(Vu);
    EXPECT_FALSE(ok);
    EXPECT_EQ(titre, u"Identification");
    EXPECT_TRUE(dansLogin);
    EXPECT_EQ(LoginSaisi, u"");
    EXPECT_EQ(MotDePasseSaisi, u"");
}

TEST_F(DialogueVerificationMDP, LesTextesEtLExplication) {
    std::vector<String> textes;
    bool explicationVisible = false;
    Saisir(u"Proxy", u"Le proxy demande une authentification.", u"", [&](TDlgVerificationMDP& f) {
        textes = {f.Caption(),        f.LUserName->Caption(), f.Label1->Caption(),
                  f.BtnOK->Caption(), f.BtnCancel->Caption(), f.LabelExplication->Caption()};
        explicationVisible = f.LabelExplication->Visible();
        Capturer(f, "VerificationMDP");
        f.BtnCancel->Click();
    });
    ASSERT_TRUE(Vu);
    EXPECT_EQ(textes, (std::vector<String>{u"Proxy", u"Identifiant de connexion :",
                                           u"Mot de passe :", u"Valider", u"Annuler",
                                           u"Le proxy demande une authentification."}));
    EXPECT_TRUE(explicationVisible);
}

TEST_F(DialogueVerificationMDP, UnLoginDonneMetLeFocusDansLeMotDePasse) {
    bool dansMotDePasse = false;
    String login;
    const bool ok = Saisir(u"", u"", u"dupont", [&](TDlgVerificationMDP& f) {
        dansMotDePasse = f.ActiveControl() == f.EditMotDePasse;
        login = f.PUserName->Text();
        TaperTexte(f.EditMotDePasse->Widget(), "s3cret");
        f.BtnOK->Click();
    });
    ASSERT_TRUE(Vu);
    EXPECT_TRUE(dansMotDePasse);
    EXPECT_EQ(login, u"dupont");
    EXPECT_TRUE(ok);
    EXPECT_EQ(LoginSaisi, u"dupont");
    EXPECT_EQ(MotDePasseSaisi, u"s3cret");
}

TEST_F(DialogueVerificationMDP, LeLoginPrendAuPlus128Caracteres) {
    int longueur = 0;
    Saisir(u"", u"", u"", [&](TDlgVerificationMDP& f) {
        TaperTexte(f.PUserName->Widget(), QString(129, QChar('a')));
        longueur = static_cast<int>(f.PUserName->Text().size());
        f.BtnCancel->Click();
    });
    ASSERT_TRUE(Vu);
    EXPECT_EQ(longueur, 128);
}

// Enter in the login only moves on: it neither validates nor refuses the
// still empty password.
TEST_F(DialogueVerificationMDP, EntreeDansLeLoginPasseAuMotDePasse) {
    bool dansMotDePasse = false, resteOuverte = false;
    Saisir(u"", u"", u"", [&](TDlgVerificationMDP& f) {
        TaperTexte(f.PUserName->Widget(), "jean");
        Entree(f.PUserName);
        Pomper();
        dansMotDePasse = f.ActiveControl() == f.EditMotDePasse;
        resteOuverte = f.Visible() && f.ModalResult() == mrNone;
        f.BtnCancel->Click();
    });
    ASSERT_TRUE(Vu);
    EXPECT_TRUE(dansMotDePasse);
    EXPECT_TRUE(resteOuverte);
    EXPECT_TRUE(Messages->Textes.empty());
}

// A blank field is refused with its message, the dialog open and the focus
// there; blanks around a typed value are handed back as typed.
TEST_F(DialogueVerificationMDP, LesChampsVidesSontRefusesLesBlancsGardes) {
    struct Etape {
        const char16_t* Login;
        const char16_t* MotDePasse;
        const char* Message;
        bool FocusLogin;
    };
    const Etape etapes[] = {
        {u"   ", u"s3cret", "La saisie de votre idenfiant est obligatoire", true},
        {u" jean ", u"  ", "La saisie du mot de passe est obligatoire", false},
        {u"", u"", "La saisie de votre idenfiant est obligatoire", true},
    };
    std::vector<bool> resteOuverte, focusAttendu;
    const bool ok = Saisir(u"", u"", u"", [&](TDlgVerificationMDP& f) {
        for (const Etape& e : etapes) {
            f.PUserName->SetText(e.Login);
            f.EditMotDePasse->SetText(e.MotDePasse);
            // The focus elsewhere, so that the refusal has to move it.
            f.SetActiveControl(e.FocusLogin ? static_cast<TWinControl*>(f.EditMotDePasse)
                                            : f.PUserName);
            f.BtnOK->Click();
            resteOuverte.push_back(f.ModalResult() == mrNone && f.BtnOK->Enabled());
            focusAttendu.push_back(
                f.ActiveControl() ==
                (e.FocusLogin ? static_cast<TWinControl*>(f.PUserName) : f.EditMotDePasse));
        }
        f.PUserName->SetText(u" jean ");
        f.EditMotDePasse->SetText(u" s3cret ");
        f.BtnOK->Click();
    });
    ASSERT_TRUE(Vu);
    EXPECT_EQ(Messages->Textes,
              (std::vector<std::string>{etapes[0].Message, etapes[1].Message, etapes[2].Message}));
    EXPECT_EQ(resteOuverte, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(focusAttendu, (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(ok);
    EXPECT_EQ(LoginSaisi, u" jean ");
    EXPECT_EQ(MotDePasseSaisi, u" s3cret ");
}

class DialogueVerificationMDPModeless : public DialogueVerificationMDP {
protected:
    void TearDown() override {
        Fiche->Hide();
        Pomper();
    }
    void Montrer() {
        Fiche->SetGestionVerificationMDP(RefPtr<IGestionVerificationMDPReseau>(Verificateur.get()));
        Fiche->Show();
        Pomper();
    }
    RefPtr<TVerificateurScripte> Verificateur = Creer<TVerificateurScripte>();
    std::unique_ptr<TDlgVerificationMDP> Fiche{CreerVXForm<TDlgVerificationMDP>(nullptr, 1)};
};

TEST_F(DialogueVerificationMDPModeless, LeTitreDuVerificateurRemplaceConnexionSIlEstDonne) {
    EXPECT_EQ(Fiche->Caption(), u"Connexion");
    Montrer();
    EXPECT_EQ(Verificateur->Infos, 1);
    EXPECT_EQ(Fiche->Caption(), u"Connexion");
    Fiche->Hide();
    Verificateur->Titre = u"Connexion au contrôleur";
    Fiche->Show();
    EXPECT_EQ(Verificateur->Infos, 2);
    EXPECT_EQ(Fiche->Caption(), u"Connexion au contrôleur");
}

TEST_F(DialogueVerificationMDPModeless, OKTransmetLesValeursChiffreesEtInterditLaSaisie) {
    struct Cas {
        bool Modifiable;
    } const cas[] = {{true}, {false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Modifiable);
        Verificateur->Verifies.clear();
        Verificateur->Login = u"martin";
        Verificateur->LoginModifiable = c.Modifiable;
        Montrer();
        EXPECT_EQ(Fiche->PUserName->Text(), u"martin");
        EXPECT_EQ(Fiche->PUserName->Enabled(), c.Modifiable);
        EXPECT_EQ(Fiche->ActiveControl(), Fiche->EditMotDePasse);
        TaperTexte(Fiche->EditMotDePasse->Widget(), "Pass 1");
        Fiche->BtnOK->Click();
        EXPECT_EQ(Verificateur->Verifies,
                  (std::vector<std::pair<String, String>>{{u"martin", u"Pass 1"}}));
        EXPECT_FALSE(Fiche->BtnOK->Enabled());
        EXPECT_FALSE(Fiche->BtnCancel->Enabled());
        EXPECT_FALSE(Fiche->EditMotDePasse->Enabled());
        EXPECT_FALSE(Fiche->Enabled());
        EXPECT_EQ(Fiche->PUserName->Enabled(), c.Modifiable);
        EXPECT_TRUE(Fiche->Visible());
        Fiche->AutoriserSaisie();
        EXPECT_TRUE(Fiche->BtnOK->Enabled() && Fiche->BtnCancel->Enabled() &&
                    Fiche->EditMotDePasse->Enabled() && Fiche->Enabled());
        EXPECT_EQ(Fiche->PUserName->Enabled(), c.Modifiable);
        Fiche->Hide();
    }
    EXPECT_EQ(Verificateur->Abandons, 0);
}

TEST_F(DialogueVerificationMDPModeless, ChaqueAffichageReprendLeLoginDuVerificateur) {
    Montrer();
    EXPECT_EQ(Fiche->ActiveControl(), Fiche->PUserName);
    TaperTexte(Fiche->PUserName->Widget(), "durand");
    TaperTexte(Fiche->EditMotDePasse->Widget(), "x");
    Fiche->Hide();
    Verificateur->Login = u"bernard";
    Fiche->Show();
    EXPECT_EQ(Fiche->PUserName->Text(), u"bernard");
    EXPECT_EQ(Fiche->EditMotDePasse->Text(), u"");
}

TEST_F(DialogueVerificationMDPModeless, EntreeDansLeLoginNeVerifiePas) {
    Montrer();
    TaperTexte(Fiche->EditMotDePasse->Widget(), "s3cret");
    Fiche->SetActiveControl(Fiche->PUserName);
    TaperTexte(Fiche->PUserName->Widget(), "jean");
    Entree(Fiche->PUserName);
    Pomper();
    EXPECT_TRUE(Verificateur->Verifies.empty());
    EXPECT_EQ(Fiche->ActiveControl(), Fiche->EditMotDePasse);
    EXPECT_TRUE(Fiche->BtnOK->Enabled() && Fiche->Enabled());
    EXPECT_TRUE(Messages->Textes.empty());
}

TEST_F(DialogueVerificationMDPModeless, FermerOuAnnulerAbandonneUneFois) {
    Montrer();
    Fiche->Close();
    EXPECT_EQ(Verificateur->Abandons, 1);
    EXPECT_FALSE(Fiche->Visible());
    Montrer();
    Fiche->BtnCancel->Click();
    EXPECT_EQ(Verificateur->Abandons, 2);
    EXPECT_TRUE(Verificateur->Verifies.empty());
}

}  // namespace
}  // namespace vx::tests
