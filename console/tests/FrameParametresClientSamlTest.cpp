// The SAML edit window against the test server's web server: what each
// contact state allows, the metadata address checked when it is left (a
// scheme other than http refused, "http://" only after the risk is
// accepted, an https address fetched by the server under its trusted
// authority), the answers taken only for the latest call and only for
// the login address and claims, the derived addresses, what validation
// writes, the identifier claim's dialog and the read-only window.

#include <gtest/gtest.h>

#include <map>

#include "console/serveurhttp/delegation/FrameParametresClientSaml.h"
#include "console/tests/FenetresDelegationFedereesEssai.h"
#include "foundation/core/Guid.h"
#include "ui/forms/fiches/VXForm.h"
#include "ui/forms/utilitaires/ControlsUtils.h"

namespace vx::tests {
namespace {

// Opens SAML edit windows on providers taken from the extension or built on a private record,
// drives their controls and compares screen, provider and number of server checks. A check is
// asynchronous: leaving the address starts it and puts the window in scs_EnCours, and the tests
// wait for the answer before they read the result. Edits stay in the window until Valider, or the
// OK button under Executer, writes them to the provider. Tests of modal windows queue their clicks
// with PlusTard before opening, because the opening call returns once the window is closed. Vus,
// Prompts and Reponse, used here from the base fixture, hold the boxes seen, the choices offered
// and the choice to make.
class FrameParametresClientSaml : public TestFenetresDelegationFederees {
protected:
    // Builds a fresh window at each call and hands its ownership to the caller. Initialiser comes
    // after construction and before any test looks at a control, since it is what receives the
    // read-only flag.
    std::unique_ptr<TFrameParametresClientSaml> Ouvrir(IFournisseurInformationSaml* AFournisseur,
                                                       bool ALectureSeule = false) {
        std::unique_ptr<TFrameParametresClientSaml> f(
            CreerVXForm<TFrameParametresClientSaml>(nullptr, *Serveur, RefPtr<IMonsieurFiche>(),
                                                    AFournisseur, true, kAidesSamlServeurHttp));
        f->Initialiser(ALectureSeule, u"SAML", nullptr);
        return f;
    }
    RefPtr<IFournisseurInformationSaml> Nouvelle() const {
        return Supports<IFournisseurInformationSaml>(
            Extension->CreerFournisseurNouvelleConfiguration(daSAML));
    }
    // A provider of the plain kind, on a record of its own.
    RefPtr<IFournisseurInformationSaml> SurRecord(const RefPtr<TParametresASDelegationSaml>& AP) {
        // The cast picks the SAML provider interface of the new object, which the RefPtr then
        // holds. Tests that fill a record themselves use this provider, so they can set fields
        // such as FUrlDeService directly and leave the extension's own row alone.
        return RefPtr<IFournisseurInformationSaml>(
            static_cast<IFournisseurInformationSaml*>(Creer<TFournisseurInformationsSaml>(
                *Serveur, nullptr, static_cast<IParametresASDelegationSaml*>(AP.get()), nullptr)));
    }
};

// Each state is set on the server by a command, then brought back by Actualiser, and Saml() is
// asked again before the window opens. In another order the window would be opened on the state of
// the previous turn.
TEST_F(FrameParametresClientSaml, ChaqueEtatDeContactMontreEtPermetCeQuIlFaut) {
    // A new configuration opens unknown: nothing to validate.
    auto nouvelle = Nouvelle();
    ASSERT_TRUE(nouvelle);
    EXPECT_EQ(nouvelle->GetServeurSamlContacte(), scs_Inconnu);
    EXPECT_EQ(Affichage(*Ouvrir(nouvelle.get())), kAffichageInconnu);

    struct Cas {
        const char* Etat;
        TypeStatutContactServeur Attendu;
        AffichageEtat Affiche;
    };
    // Keeps the top of the direct login box for each state, to compare them after the loop. A
    // missing key would read as 0, but a failed ASSERT in the loop leaves the test before the
    // comparisons.
    std::map<TypeStatutContactServeur, int> hauts;
    for (const Cas& c :
         {Cas{"0", scs_Inconnu, kAffichageInconnu}, Cas{"1", scs_Contacte, kAffichageContacte},
          Cas{"2", scs_EnCours, kAffichageEnCours}, Cas{"3", scs_Erreur, kAffichageErreur}}) {
        SCOPED_TRACE(c.Etat);
        ASSERT_TRUE(Commande({essai::kCommandeEtatContactDelegation,
                              Utf16VersUtf8(GuidEnTexte(Saml()->GetIdParametres())), c.Etat}));
        Extension->Actualiser();
        auto f = Ouvrir(Saml().get());
        EXPECT_EQ(f->Etat(), c.Attendu);
        EXPECT_EQ(Affichage(*f), c.Affiche);
        hauts[c.Attendu] = f->chkLoginDirect->Top();
        // The main panel must end below the last field whatever the state shows: if the blocks
        // moved down and the panel kept its height, the direct login address would be cut off.
        EXPECT_GT(f->PanelPrincipal->Height(),
                  f->EditLoginDirect->Top() + f->EditLoginDirect->Height());
    }
    // The blocks below move with what the state shows.
    EXPECT_GT(hauts[scs_Contacte], hauts[scs_Inconnu]);
    EXPECT_GT(hauts[scs_EnCours], hauts[scs_Inconnu]);
    EXPECT_GT(hauts[scs_Erreur], hauts[scs_Inconnu]);
}

TEST_F(FrameParametresClientSaml, UneAdresseQuiNeCommencePasParHttpEstRefuseeSansAppel) {
    auto f = Ouvrir(Saml().get());
    // The window has to start as contacted. Starting from unknown, the final check on
    // kAffichageInconnu would pass even if the refusal had left the state alone.
    ASSERT_EQ(f->Etat(), scs_Contacte);
    const std::size_t avant = Verifications();
    Quitter(*f, u"ftp://x");
    ASSERT_EQ(Vus.Vus().size(), 1u);
    EXPECT_EQ(Vus.Vus()[0].Texte,
              "Elle doit impérativement commencer par \"https://\" ou \"http://\"");
    EXPECT_EQ(Vus.Vus()[0].Titre, "L'URL saisie n'est pas valide");
    // Comparing with the count taken before leaving the field shows that the refusal is decided in
    // the window. The count is relative because it may not start at zero.
    EXPECT_EQ(Verifications(), avant);
    // The refused address cannot be validated with the former contact.
    EXPECT_EQ(Affichage(*f), kAffichageInconnu);

    // Empty: no call either, unknown.
    Vus.Oublier();
    // The box of the ftp refusal is forgotten first, otherwise it would still be in Vus and the
    // check that an empty address raises no box would fail.
    Quitter(*f, u"");
    EXPECT_TRUE(Vus.Vus().empty());
    EXPECT_EQ(Verifications(), avant);
    EXPECT_EQ(f->Etat(), scs_Inconnu);
}

TEST_F(FrameParametresClientSaml, UneAdresseHttpDemandeDAccepterLeRisque) {
    auto f = Ouvrir(Saml().get());
    const std::size_t avant = Verifications();
    // The usual answer of the tests' boxes is No: nothing goes out.
    Quitter(*f, u"http://idp.essai/md");
    ASSERT_EQ(Vus.Vus().size(), 1u);
    EXPECT_EQ(Vus.Vus()[0].Titre, "Adresse non sécurisée");
    EXPECT_NE(Vus.Vus()[0].Texte.find("\"http://idp.essai/md\""), std::string::npos);
    EXPECT_EQ(Verifications(), avant);
    // Declining the risk leaves the window unknown, not in error: no check was made, so there is
    // no failure to report.
    EXPECT_EQ(f->Etat(), scs_Inconnu);
    {
        TReponsesOui oui;
        Quitter(*f, u"HTTP://idp.essai/md");
        EXPECT_EQ(oui.Messages->Vus.size(), 1u);
        EXPECT_EQ(f->Etat(), scs_EnCours);
        EXPECT_EQ(Affichage(*f), kAffichageEnCours);
        ASSERT_EQ(Verifications(), avant + 1);
        EXPECT_NE(Script->GetVerificationsMetadata().back().find(u"HTTP://idp.essai/md"),
                  String::npos);
        // Left again unchanged: the accepted address is not asked again.
        Quitter(*f, u"HTTP://idp.essai/md");
        EXPECT_EQ(oui.Messages->Vus.size(), 1u);
        // Accepting the risk spares the question, not the check: leaving the field again with the
        // same text starts a second call, so the count goes from avant + 1 to avant + 2 while the
        // number of boxes stays at 1.
        EXPECT_EQ(Verifications(), avant + 2);
    }
    // https passes without a question.
    Vus.Oublier();
    // Vus still holds the box of the first, declined http address and is cleared for that reason.
    // The count reaches avant + 3: two accepted http calls and this one.
    Quitter(*f, Url("saml.xml"));
    EXPECT_TRUE(Vus.Vus().empty());
    EXPECT_EQ(Verifications(), avant + 3);
}

// Values are set in three places to tell them apart afterwards: the name and identifier in the
// provider before opening, the direct login and new name in the window, the login address and
// claims by the server's answer.
TEST_F(FrameParametresClientSaml, LeServeurLitLesMetadataServiesEtSeulesUrlEtClaimsChangent) {
    auto nouvelle = Nouvelle();
    nouvelle->SetNom(u"Rectorat");
    nouvelle->SetIdentifiantUnique(u"urn:oid:2.5.4.4");
    auto f = Ouvrir(nouvelle.get());
    f->chkLoginDirect->SetChecked(true);
    f->EditNomDelegation->SetText(u"Rectorat de test");
    // The scheme is written in capitals to check two things: it passes as https without a
    // question, and the text is kept as typed, both in the field and in the provider after
    // Valider.
    const String url =
        u"HTTPS://127.0.0.1:" + Utf8VersUtf16(std::to_string(Fichiers.Port())) + u"/saml.xml";
    Quitter(*f, url);
    EXPECT_EQ(Affichage(*f), kAffichageEnCours);
    // The name sent is the one typed.
    EXPECT_NE(Script->GetVerificationsMetadata().back().find(u" Rectorat de test "), String::npos);
    // Until the answer has been handled the window is still in scs_EnCours, with the login address
    // and claims not yet received. Reading them without this wait would depend on timing.
    AttendreReponse(*f);
    EXPECT_EQ(f->Etat(), scs_Contacte);
    EXPECT_EQ(Affichage(*f), kAffichageContacte);
    EXPECT_EQ(f->zurUrlLogin->Text(), u"https://idp.essai/sso");
    EXPECT_EQ(f->Claims().size(), 2u);
    // What the user had set stays.
    EXPECT_TRUE(f->chkLoginDirect->Checked());
    EXPECT_EQ(f->EditNomDelegation->Text(), u"Rectorat de test");
    EXPECT_EQ(f->EditUrlServeur->Text(), url);
    EXPECT_EQ(f->IdentifiantUnique(), u"urn:oid:2.5.4.4");

    // Taken before Valider so that the comparison at the end shows the service address unchanged.
    // The window displays addresses derived from it, and writing one of those back would corrupt
    // the provider.
    const String service = nouvelle->GetUrlDeService();
    f->Valider();
    EXPECT_EQ(nouvelle->GetNom(), u"Rectorat de test");
    EXPECT_EQ(nouvelle->GetUrlMetadataServeur(), url);
    EXPECT_TRUE(nouvelle->GetLoginDirect());
    // Both modes were off: "all the time" comes back.
    EXPECT_TRUE(nouvelle->GetDirectToutLeTemps());
    EXPECT_FALSE(nouvelle->GetDirectPasDeReponse());
    // The identifier was never edited here and is not among what the answer brings, yet Valider
    // writes it from the window. It must therefore come back exactly as it was loaded.
    EXPECT_EQ(nouvelle->GetIdentifiantUnique(), u"urn:oid:2.5.4.4");
    // The server's values are not the window's to write.
    EXPECT_TRUE(nouvelle->GetClaims().empty());
    EXPECT_EQ(nouvelle->GetUrlLogin(), String());
    EXPECT_EQ(nouvelle->GetUrlDeService(), service);
}

TEST_F(FrameParametresClientSaml, UnEchecDonneLErreurEtSaRaisonSansToucherLaConfiguration) {
    const auto avant = Saml();
    const String ancienne = avant->GetUrlMetadataServeur();
    const String autreAutorite =
        Utf8VersUtf16("https://127.0.0.1:" + std::to_string(Etrangers.Port()) + "/saml.xml");
    struct Cas {
        String Url;
        const char* Raison;
    };
    // Three ways to fail, each with its own reason: a page served under the trusted authority that
    // is not identity provider metadata, valid metadata behind a certificate of another authority,
    // and a port where nothing answers.
    for (const Cas& c : {Cas{Url("page.xml"), "fournisseur d'identité"},
                         Cas{autreAutorite, "certificat du serveur n'est pas reconnu"},
                         Cas{u"https://127.0.0.1:1/m.xml", "ne répond pas"}}) {
        SCOPED_TRACE(Utf16VersUtf8(c.Url));
        auto f = Ouvrir(avant.get());
        Quitter(*f, c.Url);
        AttendreReponse(*f);
        EXPECT_EQ(f->Etat(), scs_Erreur);
        EXPECT_EQ(Affichage(*f), kAffichageErreur);
        const std::string erreur = Utf16VersUtf8(f->lblErreurContactServeur->Caption());
        // rfind with position 0 can match at the start only, so this checks that the caption
        // begins with the general sentence. The particular reason is then searched for anywhere
        // after it.
        EXPECT_EQ(erreur.rfind("Impossible de contacter le serveur Saml\n", 0), 0u) << erreur;
        EXPECT_NE(erreur.find(c.Raison), std::string::npos) << erreur;
        EXPECT_FALSE(f->BtnOK->Enabled());
    }
    // Reloading compares with what the server holds, not with the object already in memory. Since
    // Valider is not called, three failed checks must leave the stored address and contact state
    // as they were.
    Extension->Actualiser();
    EXPECT_EQ(Saml()->GetUrlMetadataServeur(), ancienne);
    EXPECT_EQ(Saml()->GetServeurSamlContacte(), avant->GetServeurSamlContacte());
}

TEST_F(FrameParametresClientSaml, LaReponseDUnAppelPlusAncienNeChangeRien) {
    auto f = Ouvrir(Nouvelle().get());
    // The delay makes the first answer arrive after the second, which is the order this test
    // needs. Without it the failure of page.xml could come first and nothing would be proved.
    ASSERT_TRUE(Commande({essai::kCommandeRetardVerificationMetadata, "1500"}));
    Quitter(*f, Url("page.xml"));
    // The identifier must be read before the next Quitter, because each new check replaces it. It
    // is how the window tells the latest call from the older ones.
    const TGUID ancien = f->AppelEnCours();
    Quitter(*f, Url("saml.xml"));
    EXPECT_NE(f->AppelEnCours(), ancien);
    AttendreReponse(*f);
    ASSERT_EQ(f->Etat(), scs_Contacte);
    // The late failure of the first address comes and goes unheard.
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(2500);
    // The condition looks at the clock alone, so the wait lasts its full 2500 ms and outlives the
    // 1500 delay set above. Waiting for a state change would be useless, as none is expected.
    AttendreQue([&] { return std::chrono::steady_clock::now() > fin; });
    EXPECT_EQ(f->Etat(), scs_Contacte);
    EXPECT_EQ(f->zurUrlLogin->Text(), u"https://idp.essai/sso");
    // Given by hand, an answer for another call is ignored as well.
    f->SurReussiteVerification(ancien, u"https://pirate/", {}, scs_Contacte);
    // Success and error enter by different methods, so each must compare the identifier for
    // itself. If either did not, the window would show the other login address or turn to
    // scs_Erreur.
    f->SurErreurVerification(ancien, u"non", scs_Erreur);
    EXPECT_EQ(f->Etat(), scs_Contacte);
    EXPECT_EQ(f->zurUrlLogin->Text(), u"https://idp.essai/sso");
}

TEST_F(FrameParametresClientSaml, LesAdressesDeriveesViennentDeLAdresseDeService) {
    // Both spellings must give the same derived addresses: a slash is added after "ov" when it is
    // missing and not doubled when it is there, so neither "ovFederationMetadata" nor
    // "ov//FederationMetadata" can appear.
    for (const char16_t* s : {u"https://web.essai/ov", u"https://web.essai/ov/"}) {
        SCOPED_TRACE(Utf16VersUtf8(s));
        RefPtr<TParametresASDelegationSaml> p = Creer<TParametresASDelegationSaml>();
        p->FUrlDeService = s;
        p->FDirectPasDeReponse = true;
        auto fournisseur = SurRecord(p);
        auto f = Ouvrir(fournisseur.get());
        EXPECT_EQ(f->EditUrlService->Text(),
                  u"https://web.essai/ov/FederationMetadata/2007-06/FederationMetadata.xml");
        EXPECT_EQ(f->EditLoginDirect->Text(), u"https://web.essai/ov/?login=true");
        EXPECT_TRUE(f->EditUrlService->ReadOnly());
        EXPECT_TRUE(f->EditLoginDirect->ReadOnly());
        EXPECT_FALSE(f->rbToutLeTemps->Visible());
        f->Valider();
        // The slash is handled for display alone: the provider keeps the service address in the
        // spelling it had, with or without the final slash.
        EXPECT_EQ(fournisseur->GetUrlDeService(), s);
        // A mode that was set stays the only one.
        EXPECT_FALSE(fournisseur->GetDirectToutLeTemps());
        EXPECT_TRUE(fournisseur->GetDirectPasDeReponse());
    }
}

// The first half drives the claims frame alone, with no window around it. The second half goes
// through the window and its modal dialog, where the choice passes from frame to window and then
// to provider.
TEST_F(FrameParametresClientSaml, LeDialogueDIdentificationChoisitParmiLesClaims) {
    RefPtr<TParametresASDelegationSaml> p = Creer<TParametresASDelegationSaml>();
    p->FClaims = {{u"urn:a", u"Adresse"}, {u"urn:b", u"Bureau"}};
    p->FIdentifiantUnique = u"urn:disparu";
    p->FServeurSamlContacte = scs_Contacte;
    auto fournisseur = SurRecord(p);

    TFrameASConfigClientSaml cadre(nullptr);
    cadre.Charger(p->FClaims, u"urn:b");
    // A claim is shown by its label while its URI goes to the hint. The URI remains what
    // IdentifiantUnique returns, so two claims with the same label would still be distinct.
    EXPECT_EQ(cadre.zurClaimIdentifiantUnique->Text(), u"Bureau");
    EXPECT_EQ(cadre.zurClaimIdentifiantUnique->Hint, u"urn:b");
    // The claims only, the current one pre-selected.
    Reponse = 0;
    cadre.Parcourir();
    ASSERT_EQ(Prompts.size(), 1u);
    EXPECT_EQ(Prompts[0].Titre, u"Choix de la revendication pour l'attribut : Identifiant unique");
    EXPECT_EQ(Prompts[0].Libelles, (std::vector<String>{u"Adresse", u"Bureau"}));
    // The default is a position in the list of claims: urn:b is the second, hence 1. Answering 0
    // then selects urn:a.
    EXPECT_EQ(Prompts[0].Defaut, 1);
    EXPECT_EQ(cadre.IdentifiantUnique(), u"urn:a");
    // Cancelled: nothing changes.
    Reponse = -1;
    cadre.Parcourir();
    EXPECT_EQ(cadre.IdentifiantUnique(), u"urn:a");
    // A claim the provider no longer offers is kept and said to be so.
    cadre.Charger(p->FClaims, u"urn:disparu");
    EXPECT_EQ(cadre.zurClaimIdentifiantUnique->Text(),
              u"urn:disparu (n'est plus proposé par le fournisseur d'identité)");
    EXPECT_EQ(cadre.IdentifiantUnique(), u"urn:disparu");
    cadre.Charger(p->FClaims, String());
    EXPECT_EQ(cadre.zurClaimIdentifiantUnique->Text(), u"Ne pas lire cet attribut");
    EXPECT_FALSE(cadre.zurClaimIdentifiantUnique->ShowHint);

    // Through the window: the dialog opened, a claim chosen, validated.
    auto f = Ouvrir(fournisseur.get());
    bool vu = false;
    // Queued before the click below, because that click opens a modal dialog and returns once it
    // is closed. The lambda runs while the dialog is up, and its last click closes it.
    PlusTard([&] {
        TFrameASConfigClientSaml* ouvert = f->CadreOuvert();
        // Records that the lambda ran and found the dialog. Without the check on vu afterwards,
        // the expectations inside could be skipped and the test still pass.
        vu = ouvert != nullptr;
        if (!ouvert) return;
        auto* fiche =
            dynamic_cast<TFicheIdentificationUtilisateurs*>(VXControlsUtils::GetFormePremierPlan());
        EXPECT_EQ(ouvert->zurClaimIdentifiantUnique->Text(),
                  u"urn:disparu (n'est plus proposé par le fournisseur d'identité)");
        Reponse = 1;
        ouvert->BtnParcourirIdentifiant->Click();
        if (fiche) fiche->BtnValider->Click();
    });
    f->btnParametresIdentification->Click();
    EXPECT_TRUE(vu);
    // Validating the dialog changes the window's identifier: position 1 gives urn:b. The provider
    // receives it with the window's own Valider, called next.
    EXPECT_EQ(f->IdentifiantUnique(), u"urn:b");
    f->Valider();
    EXPECT_EQ(fournisseur->GetIdentifiantUnique(), u"urn:b");
}

TEST_F(FrameParametresClientSaml, ValiderParExecuterEcritLeFournisseur) {
    auto f = Ouvrir(Saml().get());
    ASSERT_TRUE(f->BtnOK->Enabled());
    f->EditNomDelegation->SetText(u"Académie 2");
    PlusTard([&] { f->BtnOK->Click(); });
    EXPECT_TRUE(f->Executer());
    // The window writes into the provider it was given: the extension's row.
    EXPECT_EQ(Saml()->GetNom(), u"Académie 2");
    // The same window is run a second time, now cancelled: Executer returns false where the OK
    // click returned true.
    PlusTard([&] { f->BtnCancel->Click(); });
    EXPECT_FALSE(f->Executer());
    EXPECT_TRUE(f->CertificatAbandonne());
}

TEST_F(FrameParametresClientSaml, EnLectureSeuleSeulsLesBoutonsEtLaConsultationRestent) {
    auto f = Ouvrir(Saml().get(), true);
    for (TControl* c : std::initializer_list<TControl*>{f->EditNomDelegation, f->EditUrlServeur,
                                                        f->zurUrlLogin, f->lblTitrelUrlPublique,
                                                        f->chkLoginDirect, f->lblTitreUrlServeur})
        EXPECT_FALSE(c->Enabled()) << Utf16VersUtf8(c->Name());
    // Identification stays reachable in read-only mode so that the settings can be consulted. The
    // restriction is carried into the dialog, whose browse and validate buttons are checked below.
    EXPECT_TRUE(f->btnParametresIdentification->Enabled());
    EXPECT_TRUE(f->BtnCancel->Enabled());
    // The help button of the metadata address is the only one shown.
    EXPECT_TRUE(f->BtnAideUrlServeur->Visible());
    EXPECT_FALSE(f->BtnAideUrlPublique->Visible());
    EXPECT_FALSE(f->BtnAideLoginDirect->Visible());

    bool vu = false;
    PlusTard([&] {
        TFrameASConfigClientSaml* ouvert = f->CadreOuvert();
        auto* fiche =
            dynamic_cast<TFicheIdentificationUtilisateurs*>(VXControlsUtils::GetFormePremierPlan());
        vu = ouvert && fiche;
        if (!vu) return;
        EXPECT_FALSE(ouvert->BtnParcourirIdentifiant->Enabled());
        EXPECT_FALSE(fiche->BtnValider->Enabled());
        // Cancelling is the way out here, since validating is disabled. If the dialog stayed open,
        // the click that opened it would not return.
        fiche->BtnAnnuler->Click();
    });
    f->btnParametresIdentification->Click();
    EXPECT_TRUE(vu);
}

TEST_F(FrameParametresClientSaml, LaFabriqueDuServeurWebOuvreLaFenetreDUnFournisseurSaml) {
    RefPtr<IFournisseurFrameConfigurationDelegation> fabrique(
        Creer<TFournisseurFrameParametresDelegationSamlHttp>(*Serveur, nullptr,
                                                             kAidesSamlServeurHttp));
    auto fenetre = fabrique->CreerFenetre(Saml().get());
    ASSERT_TRUE(fenetre);
    // The factory returns a general window type, so the cast checks that the SAML window was
    // really built.
    EXPECT_NE(dynamic_cast<TFrameParametresClientSaml*>(fenetre.get()), nullptr);
    auto wsFed = Extension->CreerFournisseurNouvelleConfiguration(daWsFed);
    // A provider of the other protocol gives a null window, not an error: callers have to test the
    // result before they use it.
    EXPECT_EQ(fabrique->CreerFenetre(wsFed.get()), nullptr);
}

}  // namespace
}  // namespace vx::tests
