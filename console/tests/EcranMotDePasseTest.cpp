// The connected user's change of his own password, against the test server
// with user sessions: the console's copy of the server's users base, the
// console's session of that user, and the server deciding from its own
// session of the call whether the password may be set.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "console/tests/ConsoleBaseUtilisateursEssai.h"
#include "console/users/EcranMotDePasse.h"
#include "console/users/ViewerContraintesMDP.h"
#include "testing/EvenementsQt.h"
#include "testing/PompeQt.h"
#include "testing/serveur_essai/clients/SessionsBaseUtilisateursEssai.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/EditionMotDePasse.h"
#include "ui/forms/tests/MessagesNotes.h"
#include "users/securite/ServiceParametresSaisieMotsDePasse.vxd.h"
#include "users/services/ServiceUtilisateur.vxd.h"
#include "users/sessions/Type_Login.h"
#include "users/sessionutilisateur/GestionSessionCourante.h"
#include "users/sessionutilisateur/RemplisseursSession.h"
#include "users/sessionutilisateur/SessionUtilisateur.h"
#include "users/tests/BaseUTIEssai.h"

namespace vx::essai {
namespace {

const TGUID kIdSession = Guid("{2F61A0C4-7B3E-4E15-9D82-5A4C0B9E7D13}");
const String kActuel = u"Depart-2024";
const String kNouveau = u"Nouveau-2025";

class EcranMotDePasse : public AvecConsoleEssai<TestServeurEssaiBaseUtilisateursAvecSessions> {
protected:
    EcranMotDePasse() : AvecConsoleEssai(kIdSession) {}
    void SetUp() override {
        AvecConsoleEssai::SetUp();
        if (HasFatalFailure()) return;
        Durand = CreerUtilisateur(u"Durand", u"durand");
        Bernard = CreerUtilisateur(u"Bernard", u"bernard");
        SansLogin = CreerUtilisateur(u"Petit", u"");
        S<IServiceParametresSaisieMotsDePasse>()->ModifierTailleMinMotDePasse(8);
        S<IServiceParametresSaisieMotsDePasse>()->ModifierOptionsGenerationMotDePasse(
            {OGMDP_AvecAuMoinsUnChiffre});
        Synchroniser();
    }
    void TearDown() override {
        if (Ecran) Ecran->Hide();
        Ecran.reset();
        AvecConsoleEssai::TearDown();
    }

    std::uint32_t CreerUtilisateur(const String& ANom, const String& ALogin) {
        std::uint32_t n = 0;
        S<IServiceUtilisateur>()->Creer(u"M.", ANom, u"Jean",
                                        LoginEnEchange(TypeLoginChiffre::Create(ALogin)),
                                        {FU_UtilisateurBase}, n);
        // Set in the user's own session: the server lets no other set it.
        Synchroniser();
        EnSessionDe(IdentDe(n));
        S<IServiceUtilisateur>()->AffecterMotDePasseInitial(
            n, MotDePasseEnEchange(TypeMotDePasseChiffre::Create(kActuel)), 0);
        return n;
    }
    // The console connected as AUtilisateur (the server sees the calls as
    // AServeur's, the same user unless a test says otherwise), and the
    // screen shown over the copy.
    void Ouvrir(std::uint32_t AUtilisateur, std::uint32_t AServeur = 0) {
        EnSessionDe(IdentDe(AServeur ? AServeur : AUtilisateur));
        ConnecterConsole(AUtilisateur);
        Ecran.reset(CreerVXForm<TEcranMotDePasse>(nullptr, 1));
        Ecran->SetGestionBase(RefPtr<IGestionBaseUtilisateurs>(Gestion.get()));
        Ecran->Show();
        tests::Pomper();
    }
    static void Entree(TWinControl* AEdit) {
        tests::Taper(AEdit->Widget(), Qt::Key_Return, QStringLiteral("\r"));
    }
    // The copy's user ANumero takes AClair as password.
    bool Accepte(std::uint32_t ANumero, const String& AClair) {
        TypeUtilisateur u;
        B().Utilisateur->LireExistant(ANumero, u);
        return u.SecretAuthentification.VerifierMotDePasse(TypeMotDePasseChiffre::Create(AClair));
    }
    bool NouveauxActives() const {
        return Ecran->PNewPassword->Enabled() && Ecran->PConfirmation->Enabled();
    }
    void Saisir(const String& AActuel, const String& ANouveau, const String& AConfirmation) {
        Ecran->POldPassword->SetText(AActuel);
        Ecran->PNewPassword->SetText(ANouveau);
        Ecran->PConfirmation->SetText(AConfirmation);
    }

    tests::TMessagesNotesInscrits Messages;
    std::unique_ptr<TEcranMotDePasse> Ecran;
    std::uint32_t Durand = 0, Bernard = 0, SansLogin = 0;
};

TEST_F(EcranMotDePasse, LesEtatsSuiventLaSaisie) {
    Ouvrir(Durand);
    EXPECT_EQ(Ecran->Caption(), u"Édition du mot de passe");
    EXPECT_EQ(Ecran->PUserName->Text(), u"durand");
    EXPECT_FALSE(Ecran->PUserName->Enabled());
    EXPECT_TRUE(Ecran->PUserName->ReadOnly());
    EXPECT_EQ(Ecran->ActiveControl(), Ecran->POldPassword);
    EXPECT_EQ(Ecran->Etat(), eemActuelSeul);
    EXPECT_FALSE(NouveauxActives());
    EXPECT_FALSE(Ecran->BValider->Enabled());

    tests::TaperTexte(Ecran->POldPassword->Widget(), QStringLiteral("Depart-202"));
    EXPECT_EQ(Ecran->Etat(), eemActuelSeul);
    tests::TaperTexte(Ecran->POldPassword->Widget(), QStringLiteral("4"));
    // Two empty new passwords are equal.
    EXPECT_EQ(Ecran->Etat(), eemConfirmationOK);
    tests::TaperTexte(Ecran->PNewPassword->Widget(), QStringLiteral("Nouveau-2025"));
    EXPECT_EQ(Ecran->Etat(), eemActuelCorrect);
    EXPECT_TRUE(NouveauxActives());
    EXPECT_FALSE(Ecran->BValider->Enabled());
    tests::TaperTexte(Ecran->PConfirmation->Widget(), QStringLiteral("Nouveau-2025"));
    EXPECT_EQ(Ecran->Etat(), eemConfirmationOK);
    EXPECT_TRUE(Ecran->BValider->Enabled());
    const QImage image = Ecran->Widget()->grab().toImage();
    QDir().mkpath(VX_DOSSIER_SORTIES);
    image.save(QString(VX_DOSSIER_SORTIES) + "/EcranMotDePasse.png");

    // Emptied, the current password takes the new ones with it.
    Ecran->POldPassword->SetText({});
    EXPECT_EQ(Ecran->Etat(), eemActuelSeul);
    EXPECT_FALSE(NouveauxActives());
    EXPECT_EQ(Ecran->PNewPassword->Text(), u"");
    EXPECT_EQ(Ecran->PConfirmation->Text(), u"");
    EXPECT_FALSE(Ecran->BValider->Enabled());
}

TEST_F(EcranMotDePasse, UnUtilisateurSansLoginSaisitSonCode) {
    Ouvrir(SansLogin);
    EXPECT_EQ(Ecran->PUserName->Text(), u"");
    EXPECT_TRUE(Ecran->PUserName->Enabled());
    EXPECT_FALSE(Ecran->PUserName->ReadOnly());
    EXPECT_EQ(Ecran->ActiveControl(), Ecran->PUserName);
    Entree(Ecran->PUserName);
    EXPECT_EQ(Ecran->ActiveControl(), Ecran->POldPassword);
}

TEST_F(EcranMotDePasse, TroisEntreesSurUnMotDePasseFauxFerment) {
    Ouvrir(Durand);
    Ecran->POldPassword->SetText(u"faux");
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(Ecran->ModalResult(), mrNone) << i;
        Entree(Ecran->POldPassword);
    }
    EXPECT_EQ(Ecran->ModalResult(), mrCancel);
    EXPECT_EQ(Messages->Textes, (std::vector<std::string>(3, "Mot de passe actuel incorrect !")));
    EXPECT_TRUE(Accepte(Durand, kActuel));
}

TEST_F(EcranMotDePasse, EntreeAvanceDeChampEnChamp) {
    Ouvrir(Durand);
    Ecran->POldPassword->SetText(kActuel);
    Entree(Ecran->POldPassword);
    EXPECT_EQ(Ecran->ActiveControl(), Ecran->PNewPassword);
    Ecran->PNewPassword->SetText(kNouveau);
    Entree(Ecran->PNewPassword);
    EXPECT_EQ(Ecran->ActiveControl(), Ecran->PConfirmation);
    Ecran->PConfirmation->SetText(u"Nouveau-2026");
    Entree(Ecran->PConfirmation);
    EXPECT_EQ(
        Messages->Textes,
        (std::vector<std::string>{"La confirmation ne correspond pas au nouveau mot de passe !"}));
    EXPECT_EQ(Ecran->ModalResult(), mrNone);
    EXPECT_TRUE(Messages->Textes.size() == 1 && Accepte(Durand, kActuel));
}

TEST_F(EcranMotDePasse, LeNouveauMotDePasseVaAuServeur) {
    Ouvrir(Durand);
    const std::uint32_t avant = Copie->FluxRecus();
    Saisir(kActuel, kNouveau, kNouveau);
    Entree(Ecran->PConfirmation);
    EXPECT_EQ(Ecran->ModalResult(), mrOk);
    EXPECT_TRUE(Messages->Textes.empty());
    Synchroniser();
    EXPECT_EQ(Copie->FluxRecus() - avant, 1u);
    EXPECT_TRUE(Accepte(Durand, kNouveau));
    EXPECT_FALSE(Accepte(Durand, kActuel));
}

// A password the rules refuse stays on the screen, marked, and nothing is
// sent; the user's name and login are forbidden as passwords.
TEST_F(EcranMotDePasse, LesReglesRetiennentLeMotDePasse) {
    const char16_t* refuses[] = {u"court1", u"sanschiffre", u"Durand", u"DURAND"};
    Ouvrir(Durand);
    const std::uint32_t avant = Copie->FluxRecus();
    for (const char16_t* m : refuses) {
        Saisir(kActuel, m, m);
        ASSERT_EQ(Ecran->Etat(), eemConfirmationOK);
        Ecran->BValider->Click();
        EXPECT_EQ(Ecran->ModalResult(), mrNone) << Utf16VersUtf8(m);
        EXPECT_NE(Ecran->Viewer()->Document().HTMLString().find(kImageRegleNonRespectee),
                  String::npos);
    }
    EXPECT_TRUE(Messages->Textes.empty());
    Synchroniser();
    EXPECT_EQ(Copie->FluxRecus(), avant);
}

// The server sees the call as another user's, who may not manage Durand:
// it refuses, the screen says so and closes, and no base changed.
TEST_F(EcranMotDePasse, UnRefusDuServeurEstAnnonceEtFerme) {
    Ouvrir(Durand, Bernard);
    const std::uint32_t avant = Copie->FluxRecus();
    Saisir(kActuel, kNouveau, kNouveau);
    Ecran->BValider->Click();
    EXPECT_EQ(Ecran->ModalResult(), mrOk);
    EXPECT_EQ(Messages->Textes, (std::vector<std::string>{"Modification impossible !"}));
    Synchroniser();
    EXPECT_EQ(Copie->FluxRecus(), avant);
    EXPECT_TRUE(Accepte(Durand, kActuel));
    EXPECT_TRUE(Accepte(Bernard, kActuel));
}

// Without the base's password rules nothing can say the new password is
// acceptable: it is refused as a failed change, and nothing is sent.
TEST_F(EcranMotDePasse, SansReglesRienNEstEnvoye) {
    Ouvrir(Durand);
    const std::uint32_t avant = Copie->FluxRecus();
    TParametresSaisieMotsDePasse* regles = B().ParametresSaisieMotsDePasse;
    B().ParametresSaisieMotsDePasse = nullptr;
    Saisir(kActuel, kNouveau, kNouveau);
    Ecran->BValider->Click();
    B().ParametresSaisieMotsDePasse = regles;
    EXPECT_EQ(Messages->Textes, (std::vector<std::string>{"Modification impossible !"}));
    Synchroniser();
    EXPECT_EQ(Copie->FluxRecus(), avant);
    EXPECT_TRUE(Accepte(Durand, kActuel));
}

}  // namespace
}  // namespace vx::essai
