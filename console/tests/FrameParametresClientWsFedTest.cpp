// The WS-Federation edit window against the test server's web server: the
// same contact states and check as the SAML window (the answer a "WsFed"
// text of which only the login address and claims are taken), the
// derived addresses, the forced entity identifier, and the claims frame:
// its rows and their enabling, the choices it offers, the group values,
// and a claim no longer offered kept.

#include <gtest/gtest.h>

#include "console/serveurhttp/delegation/FrameParametresClientWsFed.h"
#include "console/tests/FenetresDelegationFedereesEssai.h"
#include "foundation/core/Guid.h"
#include "ui/forms/conteneurs/GroupBox.h"
#include "ui/forms/fiches/VXForm.h"
#include "ui/forms/utilitaires/ControlsUtils.h"

namespace vx::tests {
namespace {

// Checks the WS-Federation window and its claims frame, from the address typed to the settings
// written back. The window works on one TypeParamAuthWsFed value: a check replaces its login
// address and claims, the identification dialog changes its attributes and group values, and
// Valider writes it to the provider. Record supplies a known starting value, so that whole values
// can be compared after each step. Several tests use the frame without a window, through Charger,
// Parcourir and Enregistrer. As the dialog is modal, the code that acts in it is queued before the
// click that opens it.
class FrameParametresClientWsFed : public TestFenetresDelegationFederees {
protected:
    // Unlike the SAML window, this one also receives the group profiles, from which the claims
    // frame makes its group rows. The caller owns the window returned.
    std::unique_ptr<TFrameParametresClientWsFed> Ouvrir(IFournisseurInformationWsFed* AFournisseur,
                                                        bool ALectureSeule = false) {
        std::unique_ptr<TFrameParametresClientWsFed> f(CreerVXForm<TFrameParametresClientWsFed>(
            nullptr, *Serveur, RefPtr<IMonsieurFiche>(), AFournisseur,
            ProfilsGroupesWsFedServeurHttp(), true, kAidesWsFedServeurHttp));
        f->Initialiser(ALectureSeule, u"WS-Federation", nullptr);
        return f;
    }
    RefPtr<IFournisseurInformationWsFed> Nouvelle() const {
        return Supports<IFournisseurInformationWsFed>(
            Extension->CreerFournisseurNouvelleConfiguration(daWsFed));
    }
    // A provider on a record of its own, its protocol record accepting a
    // forced identifier or not.
    RefPtr<IFournisseurInformationWsFed> SurRecord(const RefPtr<TParametresASDelegationWsFed>& AP,
                                                   bool AEntityIdForceGere) {
        // Whether an identifier may be forced belongs to the protocol record, while the forced
        // value itself belongs to the configuration record. Both are needed to build the provider,
        // so a test can vary one without the other.
        RefPtr<TDelegationWsFedAS> d = Creer<TDelegationWsFedAS>();
        d->FEntityIdForceGere = AEntityIdForceGere;
        return RefPtr<IFournisseurInformationWsFed>(
            static_cast<IFournisseurInformationWsFed*>(Creer<TFournisseurInformationsWsFed>(
                *Serveur, static_cast<IDelegationWsFedAS*>(d.get()),
                static_cast<IParametresASDelegationWsFed*>(AP.get()), nullptr)));
    }
    // Offers three claims but links two attributes only: the identifier to urn:upn and the name to
    // urn:nom. The others, the group included, stay empty and count as not read, so tests that
    // need a group claim must add it.
    static TypeParamAuthWsFed Record() {
        TypeParamAuthWsFed p;
        p.Claims = {{u"urn:nom", u"Nom"}, {u"urn:upn", u"UPN"}, {u"urn:groupe", u"Groupe"}};
        p.NamespacesAttributs[auwfIdentifiantUnique] = u"urn:upn";
        p.NamespacesAttributs[auwfNom] = u"urn:nom";
        p.FiltresGroupes[pucEleves].Valeurs = {u"eleve"};
        p.RechercheParIdentite = true;
        p.FEntityId = u"https://web.essai/ov/";
        return p;
    }
};

TEST_F(FrameParametresClientWsFed, LesEtatsEtLaVerificationCommeLaFenetreSaml) {
    auto nouvelle = Nouvelle();
    ASSERT_TRUE(nouvelle);
    TypeParamAuthWsFed reglages = Record();
    // Settings go into the provider before the window opens, because the window works on what it
    // loaded at that time.
    nouvelle->SetParamAuthWsFed(reglages);
    auto f = Ouvrir(nouvelle.get());
    EXPECT_EQ(Affichage(*f), kAffichageInconnu);
    EXPECT_EQ(f->lblTitreUrlServeur->Caption(), u"Url du serveur Ws-Federation");
    EXPECT_EQ(f->EditUrlServeur->Name(), u"EditUrlServeurWsFed");

    const std::size_t avant = Verifications();
    Quitter(*f, u"ftp://x");
    EXPECT_EQ(Verifications(), avant);
    ASSERT_EQ(Vus.Vus().size(), 1u);
    EXPECT_EQ(Vus.Vus()[0].Titre, "L'URL saisie n'est pas valide");

    Quitter(*f, Url("wsfed.xml"));
    EXPECT_EQ(Affichage(*f), kAffichageEnCours);
    // The call carries the protocol, so that the server reads the address as WS-Federation
    // metadata and not as SAML.
    EXPECT_NE(Script->GetVerificationsMetadata().back().find(u"WSFED "), String::npos);
    AttendreReponse(*f);
    EXPECT_EQ(Affichage(*f), kAffichageContacte);
    EXPECT_EQ(f->zurUrlLogin->Text(), u"https://sts.essai/adfs/ls/");
    // Only the login address and the claims were taken.
    TypeParamAuthWsFed attendu = reglages;
    // The expected value is the starting one with two fields replaced. Comparing it as a whole
    // also shows that the attributes still point to urn:upn and urn:nom, although the new claims
    // no longer contain them.
    attendu.UrlLogin = u"https://sts.essai/adfs/ls/";
    attendu.Claims = {{u"urn:claims:groupe", u"Groupe"},
                      {u"urn:claims:nom", u"Nom"},
                      {u"urn:claims:upn", u"UPN"}};
    // The address typed is not yet part of this value: the expected one leaves URLMetadataServeur
    // as Record made it. Valider fills it in, as the check on ecrit shows.
    EXPECT_EQ(f->ParamAuthWsFed(), attendu);

    const String service = nouvelle->GetUrlDeService();
    f->Valider();
    const TypeParamAuthWsFed ecrit = nouvelle->GetParamAuthWsFed();
    EXPECT_EQ(ecrit.URLMetadataServeur, Url("wsfed.xml"));
    // Record sets neither direct mode, and one must be chosen on writing: "all the time" is the
    // default taken.
    EXPECT_TRUE(ecrit.DirectToutLeTemps);
    EXPECT_FALSE(ecrit.DirectPasDeReponse);
    // The claims received are written with the rest of the settings here, whereas the SAML window
    // leaves its provider's claims untouched.
    EXPECT_EQ(ecrit.Claims, attendu.Claims);
    EXPECT_EQ(ecrit.NamespacesAttributs, reglages.NamespacesAttributs);
    EXPECT_EQ(nouvelle->GetUrlDeService(), service);

    // A failure: the error and the server's reason.
    Quitter(*f, Url("page.xml"));
    // The check is run again on a window already contacted and validated: an earlier success must
    // not hide a new failure.
    AttendreReponse(*f);
    EXPECT_EQ(Affichage(*f), kAffichageErreur);
    EXPECT_NE(Utf16VersUtf8(f->lblErreurContactServeur->Caption()).find("fournisseur d'identité"),
              std::string::npos);
}

TEST_F(FrameParametresClientWsFed, LaReponseDUnAppelPlusAncienNeChangeRien) {
    auto f = Ouvrir(Nouvelle().get());
    // Delays the answer for page.xml so that it arrives after the one for wsfed.xml. The
    // identifier of that first call is saved before the second replaces it.
    ASSERT_TRUE(Commande({essai::kCommandeRetardVerificationMetadata, "1500"}));
    Quitter(*f, Url("page.xml"));
    const TGUID ancien = f->AppelEnCours();
    Quitter(*f, Url("wsfed.xml"));
    AttendreReponse(*f);
    ASSERT_EQ(f->Etat(), scs_Contacte);
    const auto fin = std::chrono::steady_clock::now() + std::chrono::milliseconds(2500);
    // Waits on the clock alone, beyond the delay, to leave the outdated failure time to arrive.
    // The state must still be scs_Contacte afterwards.
    AttendreQue([&] { return std::chrono::steady_clock::now() > fin; });
    EXPECT_EQ(f->Etat(), scs_Contacte);
    TypeParamAuthWsFed autre;
    autre.UrlLogin = u"https://pirate/";
    // Passes a successful answer under the old identifier. If the window did not compare
    // identifiers, the login address would become the one in autre.
    f->SurReussiteVerification(ancien, autre, scs_Contacte);
    EXPECT_EQ(f->zurUrlLogin->Text(), u"https://sts.essai/adfs/ls/");
}

TEST_F(FrameParametresClientWsFed, AdressesDeriveesEtIdentifiantDEntiteForce) {
    // With false the option is hidden and the loaded true must survive Valider. With true the
    // option is shown, is unticked below, and false must be written. The expected value is thus
    // !gere in both turns.
    for (bool gere : {false, true}) {
        SCOPED_TRACE(gere);
        RefPtr<TParametresASDelegationWsFed> p = Creer<TParametresASDelegationWsFed>();
        p->FUrlDeService = u"https://web.essai/ov";
        p->FEstEntityIdForce = true;
        auto fournisseur = SurRecord(p, gere);
        auto f = Ouvrir(fournisseur.get());
        EXPECT_EQ(f->EditUrlService->Text(),
                  u"https://web.essai/ov/FederationMetadata/2007-06/FederationMetadata.xml");
        EXPECT_EQ(f->EditLoginDirect->Text(), u"https://web.essai/ov/?login=true");
        // The panel follows the protocol record, not the value: the box is ticked in both turns,
        // even when it cannot be seen.
        EXPECT_EQ(f->pnlEntityIdForce->Visible(), gere);
        EXPECT_TRUE(f->chkEntityIdForce->Checked());
        if (gere) f->chkEntityIdForce->SetChecked(false);
        fournisseur->SetEstEntityIdForce(!gere);
        f->Valider();
        // Hidden, the loaded value goes back as it was.
        EXPECT_EQ(fournisseur->GetEstEntityIdForce(), !gere);
        EXPECT_EQ(fournisseur->GetUrlDeService(), u"https://web.essai/ov");
    }
}

TEST_F(FrameParametresClientWsFed, LeCadreDesClaims) {
    const auto profils = ProfilsGroupesWsFedServeurHttp();
    TFrameASConfigClientWsFed cadre(nullptr, profils);
    // Stops the test if the number of rows is wrong, since positions up to 5 are read just after
    // and would run past the end of a shorter list.
    ASSERT_EQ(cadre.EditsGroupes.size(), 6u);
    EXPECT_EQ(cadre.LibellesGroupes[0]->Name(), u"pucProfesseurs");
    EXPECT_EQ(cadre.LibellesGroupes[5]->Caption(), u"Entreprise (Maîtres de stage) :");
    EXPECT_EQ(cadre.grpGroupes->Caption(),
              u"Personnalisation des valeurs de l'attribut Groupe utilisateur");
    // Rows every 26 pixels from 24, the edits 3 pixels above their labels.
    EXPECT_EQ(cadre.LibellesGroupes[0]->Top(), 24);
    // Second row: 24 + 26 = 50 for the label, and 50 - 3 = 47 for its edit.
    EXPECT_EQ(cadre.LibellesGroupes[1]->Top(), 50);
    EXPECT_EQ(cadre.EditsGroupes[1]->Top(), 47);

    TypeParamAuthWsFed p = Record();
    // Record leaves the group attribute empty. It is set here because the group values are enabled
    // only when a claim supplies the group.
    p.NamespacesAttributs[auwfGroupe] = u"urn:groupe";
    cadre.Charger(p);
    EXPECT_EQ(cadre.Attributs[auwfIdentifiantUnique].Edit->Text(), u"UPN");
    EXPECT_EQ(cadre.Attributs[auwfNom].Edit->Hint, u"urn:nom");
    EXPECT_EQ(cadre.Attributs[auwfPrenom].Edit->Text(), u"Ne pas lire cet attribut");
    EXPECT_EQ(cadre.EditsGroupes[1]->Text(), u"eleve");
    EXPECT_TRUE(cadre.grpGroupes->Enabled());

    // The unique identifier: the claims only; the others begin with "not read".
    EXPECT_EQ(cadre.Choix(auwfIdentifiantUnique), (std::vector<String>{u"Nom", u"UPN", u"Groupe"}));
    EXPECT_EQ(cadre.Choix(auwfNom),
              (std::vector<String>{u"Ne pas lire cet attribut", u"Nom", u"UPN", u"Groupe"}));
    Reponse = 0;
    cadre.Parcourir(auwfNom);
    ASSERT_EQ(Prompts.size(), 1u);
    EXPECT_EQ(Prompts[0].Titre, u"Choix de la revendication pour l'attribut : Nom");
    // "Ne pas lire cet attribut" takes position 0 for this attribute, so the claim Nom, first in
    // the claims, is at position 1. Answering 0 therefore clears the attribute.
    EXPECT_EQ(Prompts[0].Defaut, 1);
    EXPECT_EQ(cadre.Attributs[auwfNom].Edit->Text(), u"Ne pas lire cet attribut");
    Reponse = 0;
    cadre.Parcourir(auwfIdentifiantUnique);
    // The same answer 0 means something else here: the identifier has no "not read" entry, so
    // position 0 is the claim Nom. The list shown and the reading of the answer must follow the
    // same rule for each attribute.
    EXPECT_EQ(cadre.Attributs[auwfIdentifiantUnique].Edit->Text(), u"Nom");
    // No group claim: the group values are disabled, kept.
    Reponse = 0;
    cadre.Parcourir(auwfGroupe);
    EXPECT_FALSE(cadre.grpGroupes->Enabled());

    // Typed with spaces, an empty entry and a duplicate on purpose. Enregistrer splits at the
    // semicolons, trims, drops the empty entry, keeps one "a" and sorts, which gives "a" then "b".
    cadre.EditsGroupes[0]->SetText(u" b ; a ;; a");
    // Unticked: the five identity rows off, their values kept and saved.
    cadre.chkRechercheParIdentite->SetChecked(false);
    // Starts at auwfNom to leave out the unique identifier, which is needed whether or not users
    // are searched by identity and whose button must stay enabled.
    for (std::size_t a = auwfNom; a < kNombreAttributsWsFed; ++a) {
        EXPECT_FALSE(cadre.Attributs[a].Edit->Enabled()) << a;
        EXPECT_FALSE(cadre.Attributs[a].Bouton->Enabled()) << a;
    }
    EXPECT_TRUE(cadre.Attributs[auwfIdentifiantUnique].Bouton->Enabled());
    const TypeParamAuthWsFed ecrit = cadre.Enregistrer();
    EXPECT_FALSE(ecrit.RechercheParIdentite);
    EXPECT_EQ(ecrit.NamespacesAttributs[auwfIdentifiantUnique], u"urn:nom");
    EXPECT_EQ(ecrit.NamespacesAttributs[auwfNom], String());
    EXPECT_EQ(ecrit.NamespacesAttributs[auwfGroupe], String());
    EXPECT_EQ(ecrit.FiltresGroupes[pucProfesseurs].Valeurs, (std::vector<String>{u"a", u"b"}));
    // The group box is disabled at this point, yet its values are saved: disabling stops editing
    // and does not erase.
    EXPECT_EQ(ecrit.FiltresGroupes[pucEleves].Valeurs, std::vector<String>{u"eleve"});
    // A setting that the frame was not asked to change must come back as loaded, so Enregistrer
    // has to start from the value given to Charger and not from an empty one.
    EXPECT_EQ(ecrit.FEntityId, p.FEntityId);
}

TEST_F(FrameParametresClientWsFed, UnIdentifiantQuiNEstPlusProposeEstGarde) {
    TypeParamAuthWsFed p = Record();
    p.NamespacesAttributs[auwfIdentifiantUnique] = u"urn:disparu";
    TFrameASConfigClientWsFed cadre(nullptr, ProfilsGroupesWsFedServeurHttp());
    cadre.Charger(p);
    EXPECT_EQ(cadre.Attributs[auwfIdentifiantUnique].Edit->Text(),
              u"urn:disparu (n'est plus proposé par le fournisseur d'identité)");
    // The text shown carries a remark after the identifier. What is saved must be the bare URI, so
    // it cannot be read back from the edit.
    EXPECT_EQ(cadre.Enregistrer().NamespacesAttributs[auwfIdentifiantUnique], u"urn:disparu");
    // Not pre-selected in the prompt: it is none of the choices.
    Reponse = -1;
    cadre.Parcourir(auwfIdentifiantUnique);
    ASSERT_EQ(Prompts.size(), 1u);
    // No position matches a claim that has disappeared, hence -1. Selecting the first claim
    // instead would let a quick confirmation replace the identifier unnoticed.
    EXPECT_EQ(Prompts[0].Defaut, -1);
    EXPECT_EQ(cadre.Enregistrer().NamespacesAttributs[auwfIdentifiantUnique], u"urn:disparu");
}

TEST_F(FrameParametresClientWsFed, LeDialogueDeLaFenetreEtLaLectureSeule) {
    RefPtr<TParametresASDelegationWsFed> p = Creer<TParametresASDelegationWsFed>();
    p->FParamAuthWsFed = Record();
    p->FServeurWsFedContacte = scs_Contacte;
    auto fournisseur = SurRecord(p, true);
    auto f = Ouvrir(fournisseur.get());
    bool vu = false;
    // Runs while the dialog opened by the click below is up. Leaving early when the frame or the
    // form is not found avoids using a null pointer, and vu then makes the test fail.
    PlusTard([&] {
        TFrameASConfigClientWsFed* ouvert = f->CadreOuvert();
        auto* fiche =
            dynamic_cast<TFicheIdentificationUtilisateurs*>(VXControlsUtils::GetFormePremierPlan());
        vu = ouvert && fiche;
        if (!vu) return;
        EXPECT_EQ(fiche->Caption(), u"Identification des utilisateurs");
        ouvert->EditsGroupes[0]->SetText(u"prof");
        fiche->BtnValider->Click();
    });
    f->btnParametresIdentification->Click();
    ASSERT_TRUE(vu);
    // The dialog's validation hands the settings to the window, and this call writes them to the
    // provider, where the group value is read next.
    f->Valider();
    EXPECT_EQ(fournisseur->GetParamAuthWsFed().FiltresGroupes[pucProfesseurs].Valeurs,
              std::vector<String>{u"prof"});

    auto lecture = Ouvrir(fournisseur.get(), true);
    EXPECT_FALSE(lecture->chkEntityIdForce->Enabled());
    EXPECT_FALSE(lecture->EditUrlServeur->Enabled());
    // Reset because the first dialog left it true: the last check would otherwise pass even if the
    // read-only dialog never opened.
    vu = false;
    PlusTard([&] {
        TFrameASConfigClientWsFed* ouvert = lecture->CadreOuvert();
        auto* fiche =
            dynamic_cast<TFicheIdentificationUtilisateurs*>(VXControlsUtils::GetFormePremierPlan());
        vu = ouvert && fiche;
        if (!vu) return;
        EXPECT_FALSE(fiche->BtnValider->Enabled());
        EXPECT_FALSE(ouvert->chkRechercheParIdentite->Enabled());
        EXPECT_FALSE(ouvert->Attributs[auwfIdentifiantUnique].Bouton->Enabled());
        EXPECT_FALSE(ouvert->grpGroupes->Enabled());
        // Closes the dialog by the button that still works in read-only mode, so that the click
        // which opened it can return.
        fiche->BtnAnnuler->Click();
    });
    lecture->btnParametresIdentification->Click();
    EXPECT_TRUE(vu);
}

}  // namespace
}  // namespace vx::tests
