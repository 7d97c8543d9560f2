// The web server's CAS edit window over a provider of the test's: what it
// shows, the checks of its address fields (and the question before an
// address in the clear), read-only, what validation gives the provider,
// and the identification dialog's values taken back.

#include <gtest/gtest.h>

#include <QTimer>
#include <memory>

#include "console/serveurhttp/delegation/FicheAS_ConfigClientCasOV.h"
#include "console/serveurhttp/delegation/FrameAS_ParametresClientCas.h"
#include "console/tests/DialoguesEssai.h"
#include "foundation/text/Utf.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/forms/conteneurs/GroupBox.h"
#include "ui/forms/utilitaires/ControlsUtils.h"

namespace vx::tests {
namespace {

// A CAS configuration's provider: the values it was given, what the window
// set.
class TFournisseurCasEssai : public Implements<TObjetInterfacable, IFournisseurInformationCas> {
public:
    TFournisseurCasEssai() : Implements(true) {}
    TGUID GetIdParametres() override { return {}; }
    String GetNom() override { return Nom; }
    void SetNom(const String& A) override { Nom = A; }
    TypeModesDeLogin GetModesDeLogin() override { return {}; }
    TypeOrdinauxEspaces GetEspaces() override { return {}; }
    TypeModesDeLogin GetModesDeLoginComplementaires() override { return {}; }
    TypeOrdinauxEspaces GetEspacesComplementaires() override { return {}; }
    TypeDelegationAuthentification GetProtocole() override { return daCAS; }
    bool GetEntityIdForceGere() override { return false; }
    void TesterCertificat(ICertificat*) override {}
    std::unique_ptr<IFrameASParametresDelegation> CreerFenetreParametres() override {
        return nullptr;
    }
    String GetUrlDeService() override { return UrlDeService; }
    // Stored apart from UrlDeService, so the address the window was given and the one it sends
    // back can be compared separately.
    void SetUrlDeService(const String& A) override { UrlDeServiceRecue = A; }
    TypeParamAuthCas GetParamAuthCas() override { return Parametres; }
    // The count tells a window that sent unchanged values from one that sent nothing, which
    // Parametres alone could not show.
    void SetParamAuthCas(const TypeParamAuthCas& A) override {
        Parametres = A;
        ++Envois;
    }
    TypeInfosModelesConfiguration GetInfosModelesConfiguration() override { return {}; }
    TCustomForm* GetFicheConfigClient(TComponent*, bool) override { return nullptr; }
    void MettreAJourModelesConfiguration() override {}
    bool EstUnModelePersonnalise() override { return false; }
    TypeParamAuthCas GetModeleConfiguration() override { return {}; }

    String Nom = u"CAS académique";
    String UrlDeService = u"https://planning.exemple.test/orvanne";
    String UrlDeServiceRecue;
    TypeParamAuthCas Parametres;
    int Envois = 0;
};

// Holds one provider per test and opens the window over it on request. Values a test puts in
// Fournisseur must be set before Ouvrir, since the window takes them when it opens.
class FrameParametresClientCas : public TestDialogues {
protected:
    FrameParametresClientCas() {
        Fournisseur->Parametres.Initialiser();
        // Set after Initialiser so that the address stands whatever that call puts in the field.
        Fournisseur->Parametres.UrlServeurCas = u"https://cas.exemple.test/cas";
    }
    // Can be called again within a test: the new window is built first, then reset destroys the
    // previous one. Pointers to the old window's controls are dead from then on.
    void Ouvrir(bool ALectureSeule = false) {
        Fenetre.reset(
            CreerVXForm<TFrameParametresClientCasHttpOV>(nullptr, nullptr, Fournisseur.get()));
        Fenetre->Initialiser(ALectureSeule, u"Définir une délégation Protocole CAS", nullptr);
    }
    // A text typed in a field, then the field left.
    bool Sortir(TVXEdit* AChamp, const String& ATexte) {
        // Asks the window's check directly instead of moving the focus, and returns its verdict:
        // true when the field may be left. SetText comes first because the check reads the field.
        AChamp->SetText(ATexte);
        return Fenetre->VerifierSortieUrl(AChamp);
    }

    // Declared before Fenetre, which gets a plain pointer to it, so the window is destroyed while
    // its provider still exists.
    RefPtr<TFournisseurCasEssai> Fournisseur = Creer<TFournisseurCasEssai>();
    std::unique_ptr<TFrameParametresClientCasHttpOV> Fenetre;
};

TEST_F(FrameParametresClientCas, SansModeDirectChoisiToutLeTempsEstCoche) {
    // Neither mode is set, a state two radio buttons cannot show. The window settles on
    // rbToutLeTemps, and LireParametres then returns that choice, not the pair of false values it
    // was given.
    Fournisseur->Parametres.DirectToutLeTemps = false;
    Fournisseur->Parametres.DirectPasDeReponse = false;
    Ouvrir();
    EXPECT_TRUE(Fenetre->rbToutLeTemps->Checked());
    EXPECT_FALSE(Fenetre->rbPasDeReponse->Checked());
    const TypeParamAuthCas lu = Fenetre->LireParametres();
    EXPECT_TRUE(lu.DirectToutLeTemps);
    EXPECT_FALSE(lu.DirectPasDeReponse);
}

TEST_F(FrameParametresClientCas, LesChampsDAdressesVerifiesALaSortie) {
    Ouvrir();
    const String conditionLogin =
        u"Elle doit impérativement : \r\n - commencer par \"https://\" ou \"http://\"\r\n - se "
        u"terminer par \"/login\"";
    const String conditionValidation =
        u"Elle doit impérativement : \r\n - commencer par \"https://\" ou \"http://\"\r\n - se "
        u"terminer par \"/samlValidate\" ou \"/serviceValidate\" ou \"/proxyValidate\"";
    const String commencer = u"Elle doit impérativement commencer par \"https://\" ou \"http://\"";
    struct Cas {
        TVXEdit* Champ;
        const char16_t* Texte;
        const char16_t* Reste;  // the field's text afterwards
        const String* Refus;    // null: accepted
    } const cas[] = {
        {Fenetre->EditUrlLoginCas, u"", u"/login", nullptr},
        {Fenetre->EditUrlLoginCas, u"/LOGIN", u"/LOGIN", nullptr},
        {Fenetre->EditUrlLoginCas, u"https://cas/x/login", u"https://cas/x/login", nullptr},
        {Fenetre->EditUrlLoginCas, u"https://cas/x/login/", u"https://cas/x/login/",
         &conditionLogin},
        {Fenetre->EditUrlLoginCas, u"cas/x/login", u"cas/x/login", &conditionLogin},
        {Fenetre->EditUrlValidationCas, u"", u"/samlValidate", nullptr},
        {Fenetre->EditUrlValidationCas, u"HTTPS://CAS/PROXYVALIDATE", u"HTTPS://CAS/PROXYVALIDATE",
         nullptr},
        {Fenetre->EditUrlValidationCas, u"https://cas/serviceValidate",
         u"https://cas/serviceValidate", nullptr},
        {Fenetre->EditUrlValidationCas, u"ftp://cas/serviceValidate", u"ftp://cas/serviceValidate",
         &conditionValidation},
        {Fenetre->EditUrlServeurCas, u"", u"", nullptr},
        {Fenetre->EditUrlServeurCas, u"HTTPS://cas.test", u"HTTPS://cas.test", nullptr},
        {Fenetre->EditUrlServeurCas, u"cas.test", u"cas.test", &commencer},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.Champ->Name()) + " " + Utf16VersUtf8(c.Texte));
        // Emptied for each row, so the counts below concern this exit and not the refusals before
        // it.
        Messages->Textes.clear();
        EXPECT_EQ(Sortir(c.Champ, c.Texte), c.Refus == nullptr);
        // Checked for refusals too: the rejected text stays in the field to be corrected.
        EXPECT_EQ(c.Champ->Text(), c.Reste);
        if (c.Refus) {
            ASSERT_EQ(Messages->Textes.size(), 1u);
            EXPECT_EQ(Messages->Textes[0], Utf16VersUtf8(*c.Refus));
        } else {
            EXPECT_TRUE(Messages->Textes.empty());
        }
    }
}

TEST_F(FrameParametresClientCas, UneAdresseEnClairDemandeConfirmationUneFois) {
    Ouvrir();
    // The message list is never cleared in this test, so its size is a running total: 1 after the
    // No, 2 after the Yes, still 2 on the third exit, and 3 once another field has asked.
    Messages->Reponse = kResultatNon;
    EXPECT_FALSE(Sortir(Fenetre->EditUrlServeurCas, u"http://cas.test/cas"));
    ASSERT_EQ(Messages->Textes.size(), 1u);
    EXPECT_NE(Messages->Textes[0].find("serveur CAS"), std::string::npos);
    EXPECT_EQ(Messages->Types[0], tmsConfirmation);

    Messages->Reponse = kResultatOui;
    EXPECT_TRUE(Sortir(Fenetre->EditUrlServeurCas, u"http://cas.test/cas"));
    EXPECT_EQ(Messages->Textes.size(), 2u);
    // Accepted once: leaving the field again asks nothing.
    EXPECT_TRUE(Sortir(Fenetre->EditUrlServeurCas, u"http://cas.test/cas"));
    EXPECT_EQ(Messages->Textes.size(), 2u);
    // The same holds for the custom layout's addresses.
    Messages->Reponse = kResultatNon;
    // The Yes given for the server address does not cover this field, which asks again and is
    // refused. The login address that follows is in https and adds no message, so the total stops
    // at 3.
    EXPECT_FALSE(Sortir(Fenetre->EditUrlValidationCas, u"http://cas/serviceValidate"));
    EXPECT_TRUE(Sortir(Fenetre->EditUrlLoginCas, u"https://cas/login"));
    EXPECT_EQ(Messages->Textes.size(), 3u);
}

TEST_F(FrameParametresClientCas, UneAdresseEnClairDejaEnregistreeNeRedemandePas) {
    Fournisseur->Parametres.UrlServeurCas = u"http://cas.interne/cas";
    Ouvrir();
    // Called without Sortir so that the field keeps the text loaded from the provider. An address
    // in the clear counts as already accepted when it was there at opening.
    EXPECT_TRUE(Fenetre->VerifierSortieUrl(Fenetre->EditUrlServeurCas));
    EXPECT_TRUE(Messages->Textes.empty());
}

TEST_F(FrameParametresClientCas, AdressesDuServeurWebEtModelesCaches) {
    Ouvrir();
    EXPECT_EQ(Fenetre->EditUrlService->Text(), u"https://planning.exemple.test/orvanne/**");
    EXPECT_EQ(Fenetre->EditUrlLoginDirect->Text(),
              u"https://planning.exemple.test/orvanne/?login=true");
    EXPECT_TRUE(Fenetre->EditUrlService->ReadOnly());
    EXPECT_TRUE(Fenetre->EditUrlLoginDirect->ReadOnly());
    EXPECT_FALSE(Fenetre->pnlSelectModel->Visible());
    EXPECT_FALSE(Fenetre->BtnAideLoginDirect->Visible());
    EXPECT_FALSE(Fenetre->rbToutLeTemps->Visible());
    // The expected text comes from the same parameter methods, so this checks which arguments the
    // window passes, not the format. The literal comparison further down pins the start of the
    // result: the server address followed by "/login".
    EXPECT_EQ(Fenetre->EditUrlAuthServeurCas->Text(),
              Fournisseur->Parametres.GetUrlAuthServeurCas(Fournisseur->UrlDeService, u"/"));
    EXPECT_EQ(Fenetre->EditUrlValidServeurCas->Text(),
              Fournisseur->Parametres.GetUrlValidServeurCas(Fournisseur->UrlDeService, u"/",
                                                            u"/samlValidate?TARGET=", u""));
    EXPECT_NE(Fenetre->EditUrlAuthServeurCas->Text().find(u"https://cas.exemple.test/cas/login"),
              String::npos);

    Fournisseur->UrlDeService = u"https://planning.exemple.test/";
    // Opened again because the window already on screen was filled from the former service
    // address.
    Ouvrir();
    EXPECT_EQ(Fenetre->EditUrlService->Text(), u"https://planning.exemple.test/**");
    EXPECT_EQ(Fenetre->EditUrlLoginDirect->Text(), u"https://planning.exemple.test/?login=true");
}

TEST_F(FrameParametresClientCas, LaDispositionMontreSesChamps) {
    Ouvrir();
    EXPECT_TRUE(Fenetre->GridConfigStd->Visible());
    EXPECT_FALSE(Fenetre->GridConfigPerso->Visible());
    // Changing the radio button is enough to swap the two grids; no reopening or validation is
    // needed. LireParametres follows the same choice.
    Fenetre->rbConfigPerso->SetChecked(true);
    EXPECT_FALSE(Fenetre->GridConfigStd->Visible());
    EXPECT_FALSE(Fenetre->EditUrlServeurCas->Visible());
    EXPECT_TRUE(Fenetre->GridConfigPerso->Visible());
    EXPECT_FALSE(Fenetre->LireParametres().ConfigStandard);
}

TEST_F(FrameParametresClientCas, LectureSeuleLaisseLeBoutonDIdentification) {
    Ouvrir(true);
    // The list type is spelled out because the controls are of different classes, and a bare
    // braced list would give the compiler no common pointer type to deduce.
    for (TControl* c : std::initializer_list<TControl*>{
             Fenetre->EditNomDelegation, Fenetre->EditUrlServeurCas, Fenetre->EditUrlLoginCas,
             Fenetre->EditUrlValidationCas, Fenetre->rbConfigStd, Fenetre->rbConfigPerso,
             Fenetre->chkLoginDirect, Fenetre->rbToutLeTemps, Fenetre->BtnOK})
        EXPECT_FALSE(c->Enabled()) << Utf16VersUtf8(c->Name());
    // Stays enabled so the identification values can still be looked at. The dialog it leads to is
    // opened read-only in that case, as a later test checks.
    EXPECT_TRUE(Fenetre->btnParametresIdentification->Enabled());
    EXPECT_TRUE(Fenetre->BtnCancel->Enabled());
}

TEST_F(FrameParametresClientCas, ValiderDonneLesValeursAuFournisseur) {
    // Starts at false so that the true found after validation can only come from the box ticked in
    // the window.
    Fournisseur->Parametres.LoginDirect = false;
    Ouvrir();
    EXPECT_EQ(Fenetre->Caption(), u"Définir une délégation Protocole CAS");
    EXPECT_EQ(Fenetre->EditNomDelegation->Text(), u"CAS académique");
    // Has to be queued before Executer, which does not return until the window closes. The timer
    // fires inside the window's own event loop, fills the fields and closes it with OK.
    QTimer::singleShot(0, [this] {
        Fenetre->EditNomDelegation->SetText(u"CAS rectorat");
        Fenetre->chkLoginDirect->SetChecked(true);
        Fenetre->EditUrlServeurCas->SetText(u"https://cas.rectorat.test/cas/");
        Capturer(*Fenetre, "ParametresClientCas");
        Fenetre->BtnOK->Click();
    });
    EXPECT_TRUE(Fenetre->Executer());
    EXPECT_EQ(Fournisseur->Nom, u"CAS rectorat");
    EXPECT_EQ(Fournisseur->Envois, 1);
    EXPECT_TRUE(Fournisseur->Parametres.LoginDirect);
    // Corrected: one trailing "/" cut.
    EXPECT_EQ(Fournisseur->Parametres.UrlServeurCas, u"https://cas.rectorat.test/cas");
    EXPECT_EQ(Fournisseur->UrlDeServiceRecue, u"https://planning.exemple.test/orvanne/**");
}

TEST_F(FrameParametresClientCas, ValiderRefuseUneAdresseInvalideEtAnnulerNEnvoieRien) {
    Ouvrir();
    QTimer::singleShot(0, [this] {
        // With no scheme the address is refused, so OK leaves ModalResult at mrNone and the window
        // open. The Cancel click is then what lets Executer return, and it adds no message to the
        // one from the refusal.
        Fenetre->EditUrlServeurCas->SetText(u"cas.test");
        Fenetre->BtnOK->Click();
        EXPECT_EQ(Fenetre->ModalResult(), mrNone);
        Fenetre->BtnCancel->Click();
    });
    EXPECT_FALSE(Fenetre->Executer());
    EXPECT_EQ(Fournisseur->Envois, 0);
    EXPECT_EQ(Messages->Textes.size(), 1u);
}

TEST_F(FrameParametresClientCas, ValiderNeVerifieQueLesChampsDeLaDisposition) {
    struct Cas {
        bool Standard;
        const char16_t* Serveur;
        const char16_t* Validation;
        bool Envoye;
    } const cas[] = {
        {true, u"https://cas.test", u"ftp://cas/serviceValidate", true},
        {true, u"cas.test", u"/samlValidate", false},
        {false, u"cas.test", u"https://cas/serviceValidate", true},
        {false, u"https://cas.test", u"ftp://cas/serviceValidate", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(Utf16VersUtf8(c.Serveur) + " " + Utf16VersUtf8(c.Validation));
        // The provider outlives each window, so its count starts again here. Its parameters do
        // carry over from an accepted row, which is why the step below sets the layout and both
        // addresses every time.
        Fournisseur->Envois = 0;
        Ouvrir();
        QTimer::singleShot(0, [this, &c] {
            (c.Standard ? Fenetre->rbConfigStd : Fenetre->rbConfigPerso)->SetChecked(true);
            Fenetre->EditUrlServeurCas->SetText(c.Serveur);
            Fenetre->EditUrlValidationCas->SetText(c.Validation);
            Fenetre->BtnOK->Click();
            // mrNone after OK means the values were refused and the window is still open.
            // Cancelling ends Executer with false, the result the refused rows expect.
            if (Fenetre->ModalResult() == mrNone) Fenetre->BtnCancel->Click();
        });
        EXPECT_EQ(Fenetre->Executer(), c.Envoye);
        EXPECT_EQ(Fournisseur->Envois, c.Envoye ? 1 : 0);
    }
}

TEST_F(FrameParametresClientCas, LeDialogueDIdentificationRendSesValeurs) {
    // Not touched in the dialog below, so reading it back at the end shows that taking the
    // dialog's values over leaves this one as it was.
    Fournisseur->Parametres.ModePremiereConnexion = mpcChercherParIdProduit;
    Ouvrir();
    bool vu = false;
    // Fires once the identification dialog runs its own loop, so the foreground form is that
    // dialog and not the window that opened it.
    QTimer::singleShot(0, [&vu] {
        auto* dialogue =
            dynamic_cast<TFicheAS_ConfigClientCasOV*>(VXControlsUtils::GetFormePremierPlan());
        ASSERT_NE(dialogue, nullptr);
        // Set after the cast has been checked. A failed ASSERT_NE leaves just the lambda, and the
        // check on vu after the call also catches a step that never ran.
        vu = true;
        EXPECT_TRUE(dialogue->btnValider->Enabled());
        dialogue->rbAttributLogin->SetChecked(true);
        dialogue->edNomAttributLogin->SetText(u"mail");
        dialogue->btnValider->Click();
    });
    Fenetre->OuvrirParametresIdentification();
    EXPECT_TRUE(vu);
    // Read from the window, not from the provider: the dialog's values come back to the window,
    // and nothing here validates the window itself.
    const TypeParamAuthCas lu = Fenetre->LireParametres();
    EXPECT_TRUE(lu.UtiliserAttributLogin);
    EXPECT_EQ(lu.NomsAttributs[aucLogin], u"mail");
    EXPECT_EQ(lu.ModePremiereConnexion, mpcChercherParIdProduit);
}

TEST_F(FrameParametresClientCas, EnLectureSeuleLeDialogueSOuvreEnLectureSeule) {
    Ouvrir(true);
    bool vu = false;
    QTimer::singleShot(0, [&vu] {
        auto* dialogue =
            dynamic_cast<TFicheAS_ConfigClientCasOV*>(VXControlsUtils::GetFormePremierPlan());
        ASSERT_NE(dialogue, nullptr);
        vu = true;
        // With validation disabled, the step closes the dialog through btnAnnuler, without which
        // OuvrirParametresIdentification would not return.
        EXPECT_FALSE(dialogue->btnValider->Enabled());
        dialogue->btnAnnuler->Click();
    });
    Fenetre->OuvrirParametresIdentification();
    EXPECT_TRUE(vu);
}

TEST_F(FrameParametresClientCas, LaFabriqueDonneLaFenetreDuServeurWeb) {
    auto fabrique = Creer<TFournisseurFrameParametresDelegationCasHttpOV>(nullptr);
    std::unique_ptr<IFrameASParametresDelegation> fenetre =
        fabrique->CreerFenetre(Fournisseur.get());
    // The factory returns the general interface, so the cast is what proves the concrete window.
    // It is neither initialised nor shown here, and the unique_ptr destroys it at the end of the
    // test.
    EXPECT_NE(dynamic_cast<TFrameParametresClientCasHttpOV*>(fenetre.get()), nullptr);
}

}  // namespace
}  // namespace vx::tests
