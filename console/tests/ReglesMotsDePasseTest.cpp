// The password rules dialog against the test server: what it shows of the
// console's copy of the server's rules, what each control sends, and what
// the screen shows when the server refuses a change.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "application/identite/InformationApplication.h"
#include "application/liens/LiensVelmont.h"
#include "console/motsdepasse/ContexteSessionBaseUTI.h"
#include "console/motsdepasse/FicheParametresSecuriteMotDePasse.h"
#include "console/motsdepasse/FrameParametreMotDePasse.h"
#include "console/tests/SessionsConsoleEssai.h"
#include "foundation/entities/FragmentSgml.h"
#include "testing/PompeQt.h"
#include "testing/VerificationExceptions.h"
#include "testing/serveur_essai/clients/CopieBaseUtilisateursEssai.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/saisies/ComboSkin.h"
#include "ui/controls/saisies/SpinEdit.h"
#include "ui/controls/visionneuse/VisionneuseHtml.h"
#include "users/securite/ServiceParametresSaisieMotsDePasse.vxd.h"
#include "users/services/ServiceUtilisateur.vxd.h"
#include "users/sessions/Type_Login.h"
#include "users/sessionutilisateur/RemplisseursSession.h"
#include "users/sessionutilisateur/SessionUtilisateur.h"
#include "users/tests/BaseUTIEssai.h"

namespace vx::essai {
namespace {

using Options = TypeOptionsGenerationMotDePasse;

// Given to Console when the fixture is built; no test below looks at the value itself.
const TGUID kIdSession = Guid("{6B0E3F2A-91C4-4D7E-8A25-3C1F7E9D0B46}");
// The text that a scripted refusal carries. AttendreErreur is given the same constant, so the
// tests expect the server's own wording to reach the caller, not just an error of some kind.
const String kRefus = u"Le serveur refuse cette règle pour le moment.";

// Drives the dialog's controls and compares them with the rules held by the console's copy, B(),
// which follows the server. The usual path is Regles to set the server and bring the copy level,
// Ouvrir to build and prepare a dialog over one user's session, a change on a control, then
// FluxDepuis or Synchroniser before the copy is read. That wait is needed because the server's
// changes reach the copy as streams. Tests that call Ouvrir first hand B() to Gestion; those that
// need to free a base, or to have none, make their own.
class ReglesMotsDePasse : public TestServeurEssaiBaseUtilisateurs {
protected:
    void SetUp() override {
        TestServeurEssaiBaseUtilisateurs::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so without this
        // check the calls below would run on a fixture that is half set up.
        if (HasFatalFailure()) return;
        // As once the console has downloaded the server's base.
        B().SetBaseChargee(true);
        // The three users have nested sets of functions: Admin holds three, Potentiel the first
        // two of them, Simple the first. Going from one to the next thus removes a single
        // function.
        Admin =
            CreerUtilisateur(u"Martin", u"martin",
                             {FU_UtilisateurBase, FU_AdminBasePotentiel, FU_SuperAdministrateur});
        Potentiel =
            CreerUtilisateur(u"Bernard", u"bernard", {FU_UtilisateurBase, FU_AdminBasePotentiel});
        Simple = CreerUtilisateur(u"Durand", u"durand", {FU_UtilisateurBase});
        // The users were created on the server, while SessionDe reads them from the copy, so the
        // copy must have received them before a test starts.
        Synchroniser();
    }
    void TearDown() override {
        // The dialog goes first, since its context holds a session and was built on B(). The
        // sessions follow, and the base fixture that supplies B() comes last. If SetUp stopped
        // early, Fiche is null and the reset does nothing.
        Fiche.reset();
        Console.Sessions.clear();
        TestServeurEssaiBaseUtilisateurs::TearDown();
    }

    std::uint32_t CreerUtilisateur(const String& ANom, const String& ALogin,
                                   TypeFonctionsUtilisateur AFonctions) {
        // Filled by the server through the last argument of Creer. The title and first name are
        // the same for all users, so the name and login are what tell them apart.
        std::uint32_t n = 0;
        S<IServiceUtilisateur>()->Creer(
            u"M.", ANom, u"Jean", LoginEnEchange(TypeLoginChiffre::Create(ALogin)), AFonctions, n);
        return n;
    }
    // The session of that user of the copy, with the rights a console's
    // administrative session gets.
    RefPtr<ISessionUtilisateur> SessionDe(std::uint32_t AUtilisateur) {
        TypeUtilisateur u;
        // Reads the copy, not the server: a user just created must have been synchronised before
        // this is called.
        B().Utilisateur->LireExistant(AUtilisateur, u);
        RefPtr<TSessionUtilisateur> s = Console.Ouvrir(u);
        // Wraps the same object under its interface type. This relies on the reference count
        // living in the object, since s gives up its own reference on return.
        return RefPtr<ISessionUtilisateur>(s.get());
    }
    RefPtr<IServiceParametresSaisieMotsDePasse> Service() {
        return S<IServiceParametresSaisieMotsDePasse>();
    }
    // A reference into the base and not a snapshot, so after a synchronisation the same call shows
    // the new values.
    TParametresSaisieMotsDePasse& Copie_() { return *B().ParametresSaisieMotsDePasse; }
    // The server's rules set at once, then held by the copy.
    void Regles(std::int32_t ATaille, const Options& AOptions,
                TypePolitiqueChangementMotDePassePerime APolitique = PCMPP_Aucune,
                std::int32_t ADuree = 330) {
        // Four separate calls to the server, covered by the single wait at the end. Tests that
        // count streams take their starting count after this method, or these changes would be
        // counted too.
        Service()->ModifierTailleMinMotDePasse(ATaille);
        Service()->ModifierOptionsGenerationMotDePasse(AOptions);
        Service()->SetPolitiqueChangementMotDePassePerime(APolitique);
        Service()->ModifierDureeMaximumMotDePasse(ADuree);
        Synchroniser();
    }
    // The dialog over AUtilisateur's session, prepared as it is when shown.
    TFrameParametreMotDePasse* Ouvrir(std::uint32_t AUtilisateur,
                                      IInformationApplication* ALiens = nullptr) {
        // The reset destroys the dialog of an earlier call, so a frame returned by that call must
        // not be used again.
        Fiche.reset(CreerVXForm<TFicheParametresSecuriteMotDePasse>(nullptr));
        Fiche->SetContexte(RefPtr<IContexteSessionBaseUTI>(
                               Creer<TContexteSessionBaseUTI>(&B(), SessionDe(AUtilisateur))),
                           ALiens);
        // Has to come after SetContexte: preparing fills the frame from the base in the context,
        // and raises when there is none.
        Fiche->Preparer();
        // The frame stays with the dialog; the caller borrows it until the next Ouvrir or
        // TearDown.
        return Fiche->Frame();
    }
    // The streams the server sent since AAvant, once the copy holds them all.
    std::uint32_t FluxDepuis(std::uint32_t AAvant) {
        // A failed wait is recorded here but does not stop the test, so a wrong count that follows
        // may come from it.
        EXPECT_TRUE(Copie->Synchroniser());
        // The difference between two readings of a running total: 7 before and 9 now gives 2.
        return Copie->FluxRecus() - AAvant;
    }
    // Copies the entries in list order, so that a whole list, order included, can be compared in
    // one expectation.
    static std::vector<String> Elements(TVXComboBox* AListe) {
        std::vector<String> r;
        for (int i = 0; i < AListe->Count(); ++i) r.push_back(AListe->Item(i));
        return r;
    }
    // Rebuilds a set of options from the four boxes. OGMDP_AvecControleIdentifiantDifferent has no
    // box among them, so a set that holds it would not come back equal.
    static Options OptionsCochees(TFrameParametreMotDePasse* F) {
        Options o;
        if (F->CBOptionCaractereLettre->Checked()) o.Inclure(OGMDP_AvecAuMoinsUneLettre);
        if (F->CBOptionCaractereNumerique->Checked()) o.Inclure(OGMDP_AvecAuMoinsUnChiffre);
        if (F->CBOptionCaractereSpecial->Checked()) o.Inclure(OGMDP_AvecAuMoinsUnCaractereSpecial);
        if (F->CBOptionMelangerMinusculeMajuscule->Checked())
            o.Inclure(OGMDP_AvecMelangeMinusculeMajuscule);
        return o;
    }

    // Must stay declared before Gestion, which refers to one of its members, and before Fiche, so
    // that it is built first and destroyed after them.
    tests::TSessionsConsoleEssai Console{kIdSession};
    // An alias of Console's own pointer, not a second owner: replacing the base here replaces it
    // for Console.
    RefPtr<tests::TGestionBaseEssai>& Gestion = Console.Gestion;
    std::unique_ptr<TFicheParametresSecuriteMotDePasse> Fiche;
    // User numbers given by the server in SetUp, passed to Ouvrir to choose whose rights the
    // dialog gets.
    std::uint32_t Admin = 0, Potentiel = 0, Simple = 0;
};

TEST_F(ReglesMotsDePasse, LeDialogueMontreLesReglesDeLaCopie) {
    Gestion->Remplacer(&B());
    // Policy and lifetime differ from the defaults of Regles, none and 330, so a control left at
    // such a value would be noticed.
    Regles(12, {OGMDP_AvecAuMoinsUnChiffre, OGMDP_AvecAuMoinsUnCaractereSpecial},
           PCMMP_SignalerSeulement, 90);
    RefPtr<IInformationApplication> application(Creer<TInformationApplication>(
        u"ORVANNE", PZX_OV, GAI_AdminServeurHttp, TypeVersion({2024, 1, 0, 5}),
        TypePlateforme::win64, FRANCE, 0));
    TFrameParametreMotDePasse* f = Ouvrir(Admin, application.get());
    EXPECT_EQ(Fiche->Caption(), u"Règles de sécurité des mots de passe");
    // The help page on passwords, in French, for the installed client.
    const String lien = GetLienAideFaqMotDePasse(application.get(), u"fr", u"clientlourd");
    // Checked on its own because the expected HTML below is built from the same helper: if it
    // returned an empty text, both sides could still agree.
    ASSERT_NE(lien.find(u"FaqMotDePasse"), String::npos);
    // The link sits inside a quoted attribute, so it is expected in escaped form; a raw ampersand
    // between two parameters would not match.
    EXPECT_EQ(f->HTMLViewerLienMdp->Document().FHTMLString,
              u"<div style=\"text-align:right;\"><a href=\"" +
                  FragmentSgml::EchapperCaracteresXml(lien, true) +
                  u"\">Consulter notre politique de sécurité des mots de passe</a></div>");
    // The rules set above are a case where the advice applies: 12 characters are enough, but two
    // criteria are one short of three.
    EXPECT_EQ(f->VXHTMLViewerConseil->Document().FHTMLString,
              u"<div style=\"text-align:right; color:red\">Les dernières recommandations de la "
              u"CNIL indiquent qu'il est préférable d'imposer aux utilisateurs au moins 3 "
              u"critères de complexité et au moins 10 caractères pour leur mot de passe.</div>");
    // Later tests choose by position in this list: index 0 is 8, index 1 is 10 and index 4 is 16.
    EXPECT_EQ(Elements(f->CBNbCaracteres),
              (std::vector<String>{u"8", u"10", u"12", u"14", u"16", u"18", u"20"}));
    EXPECT_EQ(f->CBNbCaracteres->Text(), u"12");
    EXPECT_EQ(OptionsCochees(f),
              (Options{OGMDP_AvecAuMoinsUnChiffre, OGMDP_AvecAuMoinsUnCaractereSpecial}));
    // The order matters here too: 0 is none, 1 notifies only and 2 forces the change, and the
    // tests below select and check the policy by these indexes.
    EXPECT_EQ(Elements(f->CBPolitiqueExpirationMdp),
              (std::vector<String>{u"Aucune", u"Notifier seulement à expiration",
                                   u"Forcer changement à expiration"}));
    EXPECT_EQ(f->CBPolitiqueExpirationMdp->ItemIndex(), 1);
    EXPECT_EQ(f->SpinDureeMaxMdp->Value(), 90);
    // The right and the state of the frame are two separate answers. Further tests have each of
    // them true while the other is false.
    EXPECT_TRUE(f->DroitAccorde());
    EXPECT_TRUE(f->Enabled());
    // The lifetime field belongs in this list because the policy set above is not "none", which
    // would disable it.
    for (TControl* c : std::initializer_list<TControl*>{
             f->CBNbCaracteres, f->CBOptionCaractereNumerique,
             f->CBOptionMelangerMinusculeMajuscule, f->CBOptionCaractereLettre,
             f->CBOptionCaractereSpecial, f->CBPolitiqueExpirationMdp, f->SpinDureeMaxMdp})
        EXPECT_TRUE(c->Enabled()) << Utf16VersUtf8(c->Name());
    // Rows top to bottom as listed, each row's label before its field.
    const TControl* lignes[] = {f->PanelNbCaracteres,
                                f->CBOptionCaractereNumerique,
                                f->CBOptionMelangerMinusculeMajuscule,
                                f->CBOptionCaractereLettre,
                                f->CBOptionCaractereSpecial,
                                f->PanelPolitiqueExpirationMotDePasse,
                                f->PanelDureeVieMaximaleMdp,
                                f->PanelConseil};
    // Starts at 1 to compare each row with the one before it. Touching rows pass and overlapping
    // ones fail: after a row at 40 with a height of 20, the next must be at 60 or more.
    for (std::size_t i = 1; i < std::size(lignes); ++i)
        EXPECT_GE(lignes[i]->Top(), lignes[i - 1]->Top() + lignes[i - 1]->Height())
            << Utf16VersUtf8(lignes[i]->Name());
    EXPECT_LT(f->LabelTailleMdp->Left(), f->CBNbCaracteres->Left());
    EXPECT_LT(f->CBNbCaracteres->Left(), f->LabelCaracteres->Left());
    EXPECT_LT(f->LabelDureeMaxMdp->Left(), f->SpinDureeMaxMdp->Left());
    EXPECT_LT(f->SpinDureeMaxMdp->Left(), f->LabelJours->Left());
    EXPECT_LT(f->HTMLViewerLienMdp->Top(), f->VXHTMLViewerConseil->Top());
    // The dialog takes its size from the frame, so a last row that ran past the frame would be cut
    // off.
    EXPECT_LE(f->PanelConseil->Top() + f->PanelConseil->Height(), f->Height());
    // Showing it keeps the frame made here and fits the dialog around it.
    Fiche->Show();
    // Lets the pending window events run, so that the sizes and the picture below are those of the
    // dialog once laid out.
    tests::Pomper();
    EXPECT_EQ(Fiche->Frame(), f);
    EXPECT_EQ(Fiche->ClientWidth(), f->Width());
    // The width must match exactly, while the height is a lower bound that leaves room for spacing
    // around the frame and the button row.
    EXPECT_GE(Fiche->ClientHeight(), f->Height() + Fiche->PanelBtn->Height());
    const QImage image = Fiche->Widget()->grab().toImage();
    // The folder may not exist yet, and saving does not create it; mkpath also succeeds when it is
    // already there. The picture is for a person to look at, and the test itself asks just for a
    // grab that is not null.
    QDir().mkpath(VX_DOSSIER_SORTIES);
    image.save(QString(VX_DOSSIER_SORTIES) + "/ReglesMotsDePasse.png");
    EXPECT_FALSE(image.isNull());
}

// The advice is hidden when the length selected in the list is at least 10 and at least three
// options are set. Thus 12 with three options hides it, 8 with four shows it because of the
// length, and 10 with two shows it because of the options.
TEST_F(ReglesMotsDePasse, LeConseilSuitLesRecommandations) {
    Gestion->Remplacer(&B());
    struct Cas {
        std::int32_t Taille;
        Options Options_;
        // True when the advice is expected to be visible.
        bool Conseil;
    } const cas[] = {
        {12,
         {OGMDP_AvecAuMoinsUneLettre, OGMDP_AvecAuMoinsUnChiffre,
          OGMDP_AvecAuMoinsUnCaractereSpecial},
         false},
        {8,
         {OGMDP_AvecAuMoinsUneLettre, OGMDP_AvecAuMoinsUnChiffre,
          OGMDP_AvecAuMoinsUnCaractereSpecial, OGMDP_AvecMelangeMinusculeMajuscule},
         true},
        {10, {OGMDP_AvecAuMoinsUneLettre, OGMDP_AvecMelangeMinusculeMajuscule}, true},
        // Any of the five counts, the identifier check too.
        {10,
         {OGMDP_AvecAuMoinsUneLettre, OGMDP_AvecMelangeMinusculeMajuscule,
          OGMDP_AvecControleIdentifiantDifferent},
         false},
        // A length the list does not offer selects nothing: the advice shows.
        {13,
         {OGMDP_AvecAuMoinsUneLettre, OGMDP_AvecAuMoinsUnChiffre,
          OGMDP_AvecAuMoinsUnCaractereSpecial},
         true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Taille);
        // The rules must be in the copy before the dialog opens, since it is filled while being
        // prepared.
        Regles(c.Taille, c.Options_);
        TFrameParametreMotDePasse* f = Ouvrir(Admin);
        EXPECT_EQ(f->VXHTMLViewerConseil->Visible(), c.Conseil);
    }
    // A length chosen from the list changes it.
    TFrameParametreMotDePasse* f = Ouvrir(Admin);
    // The last case left 13 on the server, a length missing from the list, hence no selection. The
    // steps below rely on that case staying last, for its three options as well.
    EXPECT_EQ(f->CBNbCaracteres->ItemIndex(), -1);
    // Index 1 is 10 characters. With the three options already set, both conditions are met and
    // the advice goes away at once, before the copy is waited for.
    f->CBNbCaracteres->ChoixUtilisateur(1);
    EXPECT_FALSE(f->VXHTMLViewerConseil->Visible());
    EXPECT_TRUE(Copie->Synchroniser());
    EXPECT_EQ(Copie_().GetTailleMinMotDePasse(), 10);
    // Index 0 is 8 characters, under the limit of 10, so the advice comes back although the
    // options have not moved.
    f->CBNbCaracteres->ChoixUtilisateur(0);
    EXPECT_TRUE(f->VXHTMLViewerConseil->Visible());
}

// Mixed case implies letters, so checking the first checks the second, and clearing the letter
// clears mixed case. Each box sends its own change, which is why one click is counted as two
// streams.
TEST_F(ReglesMotsDePasse, LeMelangeEtLaLettreVontEnsemble) {
    Gestion->Remplacer(&B());
    Regles(10, {OGMDP_AvecAuMoinsUnChiffre});
    TFrameParametreMotDePasse* f = Ouvrir(Admin);
    std::uint32_t avant = Copie->FluxRecus();
    // Setting the box from code takes the same path as a click here: it moves the linked box and
    // sends the changes.
    f->CBOptionMelangerMinusculeMajuscule->SetChecked(true);
    EXPECT_TRUE(f->CBOptionCaractereLettre->Checked());
    EXPECT_EQ(FluxDepuis(avant), 2u);
    const Options troisCriteres{OGMDP_AvecAuMoinsUnChiffre, OGMDP_AvecAuMoinsUneLettre,
                                OGMDP_AvecMelangeMinusculeMajuscule};
    EXPECT_EQ(Copie_().GetOptionsGenerationMotDePasse(), troisCriteres);
    // One criterion was set at the start and the click added two, which makes three with 10
    // characters.
    EXPECT_FALSE(f->VXHTMLViewerConseil->Visible());

    // Without letters, no mixed case either: two changes again.
    avant = Copie->FluxRecus();
    f->CBOptionCaractereLettre->SetChecked(false);
    EXPECT_FALSE(f->CBOptionMelangerMinusculeMajuscule->Checked());
    EXPECT_EQ(FluxDepuis(avant), 2u);
    EXPECT_EQ(Copie_().GetOptionsGenerationMotDePasse(), (Options{OGMDP_AvecAuMoinsUnChiffre}));
    // The digit is the one criterion left, so the length of 10 no longer suffices.
    EXPECT_TRUE(f->VXHTMLViewerConseil->Visible());

    // A box of its own sends one change; checking the letter leaves the
    // mixed case as it is.
    avant = Copie->FluxRecus();
    f->CBOptionCaractereSpecial->SetChecked(true);
    f->CBOptionCaractereLettre->SetChecked(true);
    EXPECT_FALSE(f->CBOptionMelangerMinusculeMajuscule->Checked());
    // Two again, but this time from two clicks of one change each. A mixed case box pulled along
    // by the letter would have made it three.
    EXPECT_EQ(FluxDepuis(avant), 2u);
    EXPECT_EQ(Copie_().GetOptionsGenerationMotDePasse(),
              (Options{OGMDP_AvecAuMoinsUnChiffre, OGMDP_AvecAuMoinsUnCaractereSpecial,
                       OGMDP_AvecAuMoinsUneLettre}));
}

// Only a super administrator may change the rules. A potential
// administrator gets a dialog that may be changed (the frame is enabled)
// but holds no right: every control stays disabled. A plain user gets
// neither.
TEST_F(ReglesMotsDePasse, SansSuperAdministrateurToutEstDesactive) {
    Gestion->Remplacer(&B());
    // The policy must not be "none" here: the lifetime field would then be disabled whatever the
    // rights, and its check below would prove nothing.
    Regles(10, {OGMDP_AvecAuMoinsUneLettre}, PCMMP_ForcerChangement);
    const struct {
        const char* Nom;
        std::uint32_t Utilisateur;
        // The expected state of the frame as a whole, which is checked apart from that of its
        // controls.
        bool CadreActif;
    } cas[] = {{"administrateur potentiel", Potentiel, true}, {"simple", Simple, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        TFrameParametreMotDePasse* f = Ouvrir(c.Utilisateur);
        EXPECT_FALSE(f->DroitAccorde());
        EXPECT_EQ(f->Enabled(), c.CadreActif);
        for (TControl* ctl : std::initializer_list<TControl*>{
                 f->CBNbCaracteres, f->CBOptionCaractereNumerique,
                 f->CBOptionMelangerMinusculeMajuscule, f->CBOptionCaractereLettre,
                 f->CBOptionCaractereSpecial, f->CBPolitiqueExpirationMdp, f->SpinDureeMaxMdp})
            EXPECT_FALSE(ctl->Enabled()) << Utf16VersUtf8(ctl->Name());
        // What they show is still the server's.
        EXPECT_EQ(f->CBNbCaracteres->Text(), u"10");
        // Index 2 is the forced change set above: lacking the right disables the list but does not
        // blank it.
        EXPECT_EQ(f->CBPolitiqueExpirationMdp->ItemIndex(), 2);
    }
}

// The lifetime field follows the policy as soon as it is chosen, before the copy is waited for:
// enabled when notifying, disabled for none, enabled again when the change is forced.
TEST_F(ReglesMotsDePasse, LaPolitiqueEtLaDureeDeVie) {
    Gestion->Remplacer(&B());
    Regles(10, {OGMDP_AvecAuMoinsUneLettre}, PCMMP_SignalerSeulement, 200);
    TFrameParametreMotDePasse* f = Ouvrir(Admin);
    EXPECT_TRUE(f->SpinDureeMaxMdp->Enabled());
    f->CBPolitiqueExpirationMdp->ChoixUtilisateur(0);
    EXPECT_FALSE(f->SpinDureeMaxMdp->Enabled());
    EXPECT_TRUE(Copie->Synchroniser());
    EXPECT_EQ(Copie_().GetPolitiqueChangementMotDePassePerime(), PCMPP_Aucune);
    f->CBPolitiqueExpirationMdp->ChoixUtilisateur(2);
    EXPECT_TRUE(f->SpinDureeMaxMdp->Enabled());
    f->SpinDureeMaxMdp->SetValue(45);
    // One wait covers both the policy and the lifetime, sent one after the other.
    EXPECT_TRUE(Copie->Synchroniser());
    EXPECT_EQ(Copie_().GetPolitiqueChangementMotDePassePerime(), PCMMP_ForcerChangement);
    EXPECT_EQ(Copie_().GetDureeMaximumMotDePasse(), 45);

    // With "none" from the start the lifetime cannot be changed.
    Regles(10, {OGMDP_AvecAuMoinsUneLettre}, PCMPP_Aucune, 200);
    // A new frame is taken because this call destroys the dialog that f pointed into.
    f = Ouvrir(Admin);
    EXPECT_FALSE(f->SpinDureeMaxMdp->Enabled());
}

// Each control, refused by the server, shows the server's value again and
// the error goes on to the caller; the server and the copy keep their rule.
TEST_F(ReglesMotsDePasse, UnRefusRemetLaValeurDuServeur) {
    Gestion->Remplacer(&B());
    const Options depart{OGMDP_AvecAuMoinsUnChiffre};
    struct Cas {
        const char* Nom;
        // Changes one control and is expected to raise; Verifier then looks at the same frame and
        // at the copy.
        std::function<void(TFrameParametreMotDePasse*)> Changer;
        std::function<void(TFrameParametreMotDePasse*)> Verifier;
    } const cas[] = {
        {"taille", [](auto* f) { f->CBNbCaracteres->ChoixUtilisateur(4); },
         [&](auto* f) {
             // Index 4 asked for 16. The list must return to 10, and the copy must still hold 10.
             EXPECT_EQ(f->CBNbCaracteres->Text(), u"10");
             EXPECT_EQ(Copie_().GetTailleMinMotDePasse(), 10);
         }},
        {"mélange", [](auto* f) { f->CBOptionMelangerMinusculeMajuscule->SetChecked(true); },
         [&](auto* f) {
             // Checking mixed case also involves the letter box, so both must be clear again, even
             // though the refusal struck the first change sent.
             EXPECT_EQ(OptionsCochees(f), depart);
             EXPECT_EQ(Copie_().GetOptionsGenerationMotDePasse(), depart);
         }},
        {"politique", [](auto* f) { f->CBPolitiqueExpirationMdp->ChoixUtilisateur(0); },
         [&](auto* f) {
             EXPECT_EQ(f->CBPolitiqueExpirationMdp->ItemIndex(), 1);
             // Choosing "none" disables the lifetime, so undoing the choice has to enable it again
             // as well as move the list back.
             EXPECT_TRUE(f->SpinDureeMaxMdp->Enabled());
             EXPECT_EQ(Copie_().GetPolitiqueChangementMotDePassePerime(), PCMMP_SignalerSeulement);
         }},
        {"durée", [](auto* f) { f->SpinDureeMaxMdp->SetValue(12); },
         [&](auto* f) {
             EXPECT_EQ(f->SpinDureeMaxMdp->Value(), 330);
             EXPECT_EQ(Copie_().GetDureeMaximumMotDePasse(), 330);
         }},
    };
    // Set once for all the cases: a refused change leaves the server as it was, so each case
    // starts from the same rules.
    Regles(10, depart, PCMMP_SignalerSeulement, 330);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TFrameParametreMotDePasse* f = Ouvrir(Admin);
        // Scripted again for each case, just before the change it must strike. The number is how
        // many changes are let through first: 0 refuses the very next one.
        S<IServiceScriptParametresSaisieMotsDePasseEssai>()->RefuserModification(0, kRefus);
        const std::uint32_t avant = Copie->FluxRecus();
        tests::AttendreErreur([&] { c.Changer(f); }, kRefus);
        // No stream is expected, as a refused change gives the copy nothing to follow.
        EXPECT_EQ(FluxDepuis(avant), 0u);
        c.Verifier(f);
    }
}

// Of two changes, the second refused: the screen shows what the first one
// made, which the server holds; the first refused: nothing changed.
TEST_F(ReglesMotsDePasse, UnDesDeuxChangementsRefuse) {
    Gestion->Remplacer(&B());
    // Both linked options are on, so that clearing the letter box asks for two changes.
    const Options depart{OGMDP_AvecAuMoinsUneLettre, OGMDP_AvecMelangeMinusculeMajuscule};
    Regles(10, depart);
    TFrameParametreMotDePasse* f = Ouvrir(Admin);
    S<IServiceScriptParametresSaisieMotsDePasseEssai>()->RefuserModification(0, kRefus);
    tests::AttendreErreur([&] { f->CBOptionCaractereLettre->SetChecked(false); }, kRefus);
    // Both boxes are back, and the same frame then serves for the second attempt: a refusal does
    // not leave the dialog unusable.
    EXPECT_EQ(OptionsCochees(f), depart);

    std::uint32_t avant = Copie->FluxRecus();
    // Lets one change through and refuses the next. The letter is removed first, so mixed case is
    // left alone on the server, an in-between state that the screen must show as it is.
    S<IServiceScriptParametresSaisieMotsDePasseEssai>()->RefuserModification(1, kRefus);
    tests::AttendreErreur([&] { f->CBOptionCaractereLettre->SetChecked(false); }, kRefus);
    EXPECT_EQ(FluxDepuis(avant), 1u);
    EXPECT_EQ(Copie_().GetOptionsGenerationMotDePasse(),
              (Options{OGMDP_AvecMelangeMinusculeMajuscule}));
    EXPECT_EQ(OptionsCochees(f), (Options{OGMDP_AvecMelangeMinusculeMajuscule}));
}

TEST_F(ReglesMotsDePasse, SansServiceDuServeurLeCadreEstDesactive) {
    // A base of the console's own, whose peer offers nothing.
    std::unique_ptr<TBaseUtilisateursEssai> locale = TBaseUtilisateursEssai::Copie();
    // SetUp marked B() as loaded, not this separate base, so it has to be done here too.
    locale->Base().SetBaseChargee(true);
    Gestion->Remplacer(&locale->Base());
    // A local dialog instead of Fiche, so that the test can destroy it before the base it shows.
    std::unique_ptr<TFicheParametresSecuriteMotDePasse> fiche(
        CreerVXForm<TFicheParametresSecuriteMotDePasse>(nullptr));
    TypeUtilisateur u;
    // The defaults come first because the lines after it overwrite some of them. The user is then
    // added straight to the table, as no server stands behind this base to create it.
    locale->Base().Utilisateur->RemplirValeursParDefaut(u);
    u.SecretAuthentification.Login = TypeLoginChiffre::Create(u"chef");
    u.FonctionsUtilisateur = {FU_UtilisateurBase, FU_AdminBasePotentiel, FU_SuperAdministrateur};
    const std::uint32_t chef = locale->Base().Utilisateur->CreerArticleCS(u);
    locale->Base().Utilisateur->LireExistant(chef, u);
    RefPtr<TSessionUtilisateur> s = Console.Ouvrir(u);
    fiche->SetContexte(RefPtr<IContexteSessionBaseUTI>(Creer<TContexteSessionBaseUTI>(
                           &locale->Base(), RefPtr<ISessionUtilisateur>(s.get()))),
                       nullptr);
    fiche->Preparer();
    TFrameParametreMotDePasse* f = fiche->Frame();
    EXPECT_TRUE(f->DroitAccorde());
    // The session holds the right, so it is the absence of the server's service that disables the
    // frame.
    EXPECT_FALSE(f->Enabled());
    // A change that cannot be sent raises, and the box shows the base's rule.
    const bool avant = f->CBOptionCaractereSpecial->Checked();
    EXPECT_THROW(f->CBOptionCaractereSpecial->SetChecked(!avant), Exception);
    EXPECT_EQ(f->CBOptionCaractereSpecial->Checked(), avant);
    // The dialog goes before its base. Gestion must then let go of that base, which is freed at
    // the end of this test, before TearDown runs.
    fiche.reset();
    Gestion->Remplacer(nullptr);
}

// The console may drop its copy of the base while the dialog is open: the
// context then answers no base, and each change raises the "not loaded"
// error instead of reaching freed memory.
TEST_F(ReglesMotsDePasse, UneBaseLibereePendantLeDialogueDonneUneErreurClaire) {
    const String aucuneBase = u"La base des utilisateurs de ce serveur n'est pas chargée.";
    const struct {
        const char* Nom;
        std::function<void(TFrameParametreMotDePasse*)> Changer;
    } cas[] = {
        {"taille", [](auto* f) { f->CBNbCaracteres->ChoixUtilisateur(1); }},
        {"option",
         [](auto* f) {
             // Inverted and not set to a fixed state, so that it is a change whatever the base's
             // default.
             f->CBOptionCaractereSpecial->SetChecked(!f->CBOptionCaractereSpecial->Checked());
         }},
        {"politique", [](auto* f) { f->CBPolitiqueExpirationMdp->ChoixUtilisateur(0); }},
        {"durée", [](auto* f) { f->SpinDureeMaxMdp->SetValue(12); }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        // A new base for each case, since each case ends by freeing its own.
        std::unique_ptr<TBaseUtilisateursEssai> locale = TBaseUtilisateursEssai::Copie();
        locale->Base().SetBaseChargee(true);
        // Written directly into the base, as no server is involved. Starting from a policy other
        // than "none" makes the choice of index 0 a real change.
        locale->Base().ParametresSaisieMotsDePasse->SetPolitiqueChangementMotDePassePerime(
            PCMMP_SignalerSeulement);
        // Kept in a local so that the context can still be questioned once the base is gone.
        RefPtr<IContexteSessionBaseUTI> contexte(Creer<TContexteSessionBaseUTI>(&locale->Base()));
        std::unique_ptr<TFicheParametresSecuriteMotDePasse> fiche(
            CreerVXForm<TFicheParametresSecuriteMotDePasse>(nullptr));
        fiche->SetContexte(contexte, nullptr);
        fiche->Preparer();
        // Shows that the context does answer the base beforehand, so the null found afterwards
        // comes from the release.
        ASSERT_EQ(contexte->GetBaseUTI(), &locale->Base());
        TFrameParametreMotDePasse* f = fiche->Frame();
        // Frees the base under the prepared dialog. The frame itself stays alive, as it belongs to
        // fiche.
        locale.reset();
        ASSERT_EQ(contexte->GetBaseUTI(), nullptr);
        EXPECT_EQ(contexte->GetSession(), nullptr);
        tests::AttendreErreur([&] { c.Changer(f); }, aucuneBase);
    }
}

// A frame that cannot be filled (no base) is not kept: each preparation
// raises again, and the dialog holds no half-built frame.
TEST_F(ReglesMotsDePasse, UnCadreQuiNePeutSeRemplirNEstPasGarde) {
    const String aucuneBase = u"La base des utilisateurs de ce serveur n'est pas chargée.";
    std::unique_ptr<TFicheParametresSecuriteMotDePasse> fiche(
        CreerVXForm<TFicheParametresSecuriteMotDePasse>(nullptr));
    // A context over a null base is accepted at this point; the error is expected from the
    // preparation.
    fiche->SetContexte(RefPtr<IContexteSessionBaseUTI>(Creer<TContexteSessionBaseUTI>(nullptr)),
                       nullptr);
    // The dialog's components before any attempt. A frame left behind by a failed preparation
    // would raise this count.
    const int composants = fiche->ComponentCount();
    // Two attempts, because a frame kept by the first could let the second return without raising.
    for (int essai = 0; essai < 2; ++essai) {
        SCOPED_TRACE(essai);
        tests::AttendreErreur([&] { fiche->Preparer(); }, aucuneBase);
        EXPECT_EQ(fiche->Frame(), nullptr);
        EXPECT_EQ(fiche->PanelParametres->ControlCount(), 0);
        EXPECT_EQ(fiche->ComponentCount(), composants);
    }
}

// Several contexts over one base each follow it; one freed before the base
// leaves the others following it.
TEST_F(ReglesMotsDePasse, UnContexteLibereAvantSaBase) {
    std::unique_ptr<TBaseUtilisateursEssai> locale = TBaseUtilisateursEssai::Copie();
    RefPtr<IContexteSessionBaseUTI> premier(Creer<TContexteSessionBaseUTI>(&locale->Base()));
    RefPtr<IContexteSessionBaseUTI> second(Creer<TContexteSessionBaseUTI>(&locale->Base()));
    // This was the sole reference, so the first context is destroyed here. The base must forget
    // it, or freeing the base below would involve an object that is already gone.
    premier = nullptr;
    EXPECT_EQ(second->GetBaseUTI(), &locale->Base());
    locale.reset();
    EXPECT_EQ(second->GetBaseUTI(), nullptr);
}

}  // namespace
}  // namespace vx::essai
