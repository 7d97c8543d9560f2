/*
 * Edits the OAuth part of a copy of the SMTP settings, with either a predefined application or the
 * user's own. Charger carries the block returned by Bloc() into the controls and Lire carries the
 * controls back; MajVisibilite shows what the scenario needs and stacks it. Handlers that use or
 * replace the block call Lire first, or typed text would be lost. Token requests work on a copy of
 * the block and store it only once they succeed, and Executer turns their exceptions into
 * messages.
 */
#include "mail/ecrans/FicheConfigOAuthSmtp.h"

#include "application/liens/LiensVelmont.h"
#include "database/netbase/EtatClavier.h"
#include "foundation/core/Exception.h"
#include "foundation/shell/OuvertureShell.h"
#include "foundation/time/FormatDateHeure.h"
#include "foundation/time/VXTickCount.h"
#include "mail/controle/TestParametresSMTP.h"
#include "mail/ecrans/FicheLancementAuthNavigateur.h"
#include "mail/ecrans/ImplProtectionEnvoiCasParCas.h"
#include "mail/methodes/ImplGestionnaireMethodeEnvoiEMail.h"
#include "mail/thread/ImplMethodeEnvoiEMailSmtpAsync.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/forms/conteneurs/GroupBox.h"
#include "ui/window/Dpi.h"
#include "ui/window/curseurs/Curseurs.h"

namespace vx {

namespace {

// 96-DPI pixels.
constexpr int kMarge = 10;
constexpr int kLargeur = 540;
constexpr int kLargeurLibelle = 220;
constexpr int kHauteurLigne = 22;
constexpr int kHauteurBouton = 25;
constexpr int kEcart = 6;
constexpr int kLargeurBouton = 90;
constexpr int kLargeurBoutonLong = 220;

}  // namespace

// Fixes the login and the applications on offer, then creates the controls, and loads the block
// last. Rows get a Top of 0 here because MajVisibilite places them; only their left edges and
// sizes count.
TFicheConfigOAuthSmtp::TFicheConfigOAuthSmtp(TComponent* AOwner,
                                             RefPtr<IInformationApplication> AInformation,
                                             RefPtr<ISessionsClientsHttp> ASessions,
                                             RefPtr<IAttente> AAttente,
                                             const TypeParametresSmtp& AParametres,
                                             String AUrlPasserelle, bool AAfficherScenario,
                                             TCustomTraceur* ATraceur)
    : TVXSkinForm(AOwner, ChargerChaineRessource(FicheConfigOAuthSmtp_RS_Titre), 1),
      FInformation(std::move(AInformation)),
      FSessions(std::move(ASessions)),
      FAttente(std::move(AAttente)),
      FParametres(AParametres),
      FUrlPasserelle(std::move(AUrlPasserelle)),
      FAfficherScenario(AAfficherScenario),
      FTraceur(ATraceur) {
    BorderStyle = bsDialog;
    Position = poOwnerFormCenter;
    // Recuperateur() reads this member at each request, so a launcher assigned later is the one
    // used.
    Lanceur = LancerDialogueAutorisation(this);

    FLoginSmtp = ClairOuVide(FParametres.ConfigSmtp.Identifiant);
    IEtatClavier& clavier = EtatClavier::Courant();
    // The keys are sampled once, while the dialog is being built. FChoix is not computed again, so
    // pressing them later has no effect.
    const bool inverser = clavier.ShiftEnfonce() && clavier.ControleEnfonce();
    // Computed from the server, the login and the block as received. From here on the dialog asks
    // FChoix what it offers for a scenario, with Pour(), and whether a block uses a predefined
    // application, with EnUsage().
    FChoix =
        ChoisirApplicationsOAuth(ApplicationsOAuthPredefinies(), FParametres.ConfigSmtp.NomServeur,
                                 FLoginSmtp, inverser, Bloc());

    auto label = [&](TWinControl* AParent, const char16_t* ANom, const String& ATexte, int AGauche,
                     int AHaut, int ALargeur) {
        auto* l = new TVXLabel(this);
        l->SetName(ANom);
        l->SetParent(AParent);
        l->SetCaption(ATexte);
        l->SetBounds(AGauche, AHaut, ALargeur, kHauteurLigne - 4);
        return l;
    };
    auto edit = [&](TWinControl* AParent, const char16_t* ANom, int AGauche, int AHaut,
                    int ALargeur) {
        auto* e = new TVXEdit(this);
        e->SetName(ANom);
        e->SetParent(AParent);
        e->SetBounds(AGauche, AHaut, ALargeur, e->Height());
        return e;
    };
    auto bouton = [&](TWinControl* AParent, const char16_t* ANom, const ChaineRessource& ATexte,
                      int AGauche, int AHaut, int ALargeur) {
        auto* b = new TVXButton(this);
        b->SetName(ANom);
        b->SetParent(AParent);
        b->SetCaption(ChargerChaineRessource(ATexte));
        b->SetBounds(AGauche, AHaut, ALargeur, kHauteurBouton);
        return b;
    };
    auto groupe = [&](const char16_t* ANom, const String& ATitre, int AHauteurContenu) {
        auto* g = new TVXGroupBox(this);
        g->SetName(ANom);
        g->SetParent(this);
        g->SetCaption(ATitre);
        g->SetBounds(kMarge, 0, kLargeur, AHauteurContenu + 30);
        g->AjusterHauteurContenu(AHauteurContenu);
        return g;
    };
    // One line: its caption on the left, its edit on the right.
    auto ligne = [&](const char16_t* ANomPanneau, const char16_t* ANomEdit,
                     const ChaineRessource& ATexte, TVXEdit*& AEdit) {
        // The edit starts at 220 and takes the remaining 540 - 220 = 320. It goes back through
        // AEdit, while the panel is the return value: hiding or moving the panel takes caption and
        // edit along.
        auto* p = new TVXSkinPanel(this);
        p->SetName(ANomPanneau);
        p->SetParent(this);
        p->SetBounds(kMarge, 0, kLargeur, kHauteurLigne + 4);
        label(p, u"", ChargerChaineRessource(ATexte), 0, 4, kLargeurLibelle);
        AEdit = edit(p, ANomEdit, kLargeurLibelle, 1, kLargeur - kLargeurLibelle);
        return p;
    };

    gbScenario = groupe(u"gbScenario", ChargerChaineRessource(FicheConfigOAuthSmtp_RS_Scenario),
                        2 * kHauteurLigne);
    {
        // The two radios fill the inner rectangle, one line each, which is the 2 * 22 = 44 of
        // content asked for above.
        const TRect zone = gbScenario->GetClientRectAtypique();
        auto radio = [&](const char16_t* ANom, const ChaineRessource& ATexte, int AHaut) {
            auto* r = new TVXRadioButton(this);
            r->SetName(ANom);
            r->SetParent(gbScenario);
            r->SetCaption(ChargerChaineRessource(ATexte));
            r->SetBounds(zone.Left, AHaut, zone.Right - zone.Left, kHauteurLigne);
            r->OnClick = [this](TControl*) { ChangerScenario(); };
            return r;
        };
        rbCodeGrant = radio(u"rbCodeGrant", FicheConfigOAuthSmtp_RS_CodeGrant, zone.Top);
        rbDeviceGrant =
            radio(u"rbDeviceGrant", FicheConfigOAuthSmtp_RS_DeviceGrant, zone.Top + kHauteurLigne);
    }

    // The content height is two edit lines and a button: 2 * (22 + 4) + 25 + 2 = 79. The button
    // starts 54 below the top of the inner rectangle and ends at 54 + 25 = 79. MajVisibilite
    // repeats this sum, so both must change together.
    gbAppPerso = groupe(u"gbAppPerso", ChargerChaineRessource(FicheConfigOAuthSmtp_RS_App),
                        2 * (kHauteurLigne + 4) + kHauteurBouton + 2);
    {
        const TRect zone = gbAppPerso->GetClientRectAtypique();
        const int largeur = zone.Right - zone.Left;
        label(gbAppPerso, u"lbIdClient", ChargerChaineRessource(FicheConfigOAuthSmtp_RS_IdClient),
              zone.Left, zone.Top + 4, kLargeurLibelle - zone.Left);
        // Label and edit meet at 220, counted from the box and not from its inner rectangle, which
        // lines the edits up with those of the rows below. The width makes up for it: 220 +
        // (zone.Left + largeur - 220) is zone.Right.
        edIdClient = edit(gbAppPerso, u"edIdClient", kLargeurLibelle, zone.Top + 1,
                          zone.Left + largeur - kLargeurLibelle);
        label(gbAppPerso, u"lbSecretClient",
              ChargerChaineRessource(FicheConfigOAuthSmtp_RS_SecretClient), zone.Left,
              zone.Top + kHauteurLigne + 8, kLargeurLibelle - zone.Left);
        edSecretClient = edit(gbAppPerso, u"edSecretClient", kLargeurLibelle,
                              zone.Top + kHauteurLigne + 5, zone.Left + largeur - kLargeurLibelle);
        edSecretClient->SetPasswordChar(u'*');
        btnVersAppVelmont =
            bouton(gbAppPerso, u"btnVersAppVelmont", FicheConfigOAuthSmtp_RS_VersAppVelmont,
                   zone.Right - kLargeurBoutonLong, zone.Top + 2 * (kHauteurLigne + 4) + 2,
                   kLargeurBoutonLong);
        btnVersAppVelmont->OnClick = [this](TControl*) { VersAppPredefinie(); };
    }

    gbAppVelmont = groupe(u"gbAppVelmont", ChargerChaineRessource(FicheConfigOAuthSmtp_RS_App),
                          kHauteurLigne + kHauteurBouton + 2);
    {
        const TRect zone = gbAppVelmont->GetClientRectAtypique();
        // The owner's name is chosen once, here; changing the scenario later does not touch this
        // caption.
        lbAppVelmont = label(gbAppVelmont, u"lbAppVelmont",
                             ChargerChaineRessource(
                                 FChoix.Proprietaire == TypeProprietaireApplicationOAuth::Ministere
                                     ? FicheConfigOAuthSmtp_RS_AppMinistere
                                     : FicheConfigOAuthSmtp_RS_AppVelmont),
                             zone.Left, zone.Top + 2, zone.Right - zone.Left);
        btnVersAppPerso = bouton(
            gbAppVelmont, u"btnVersAppPerso", FicheConfigOAuthSmtp_RS_VersAppPerso,
            zone.Right - kLargeurBoutonLong, zone.Top + kHauteurLigne + 2, kLargeurBoutonLong);
        btnVersAppPerso->OnClick = [this](TControl*) { VersAppPerso(); };
    }

    pnlPointTermAutorisation =
        ligne(u"pnlPointTermAutorisation", u"edPointTermAutorisation",
              FicheConfigOAuthSmtp_RS_PointTermAutorisatio, edPointTermAutorisation);
    pnlPointTermPeripherique =
        ligne(u"pnlPointTermPeripherique", u"edPointTermPeripherique",
              FicheConfigOAuthSmtp_RS_PointTermPeripherique, edPointTermPeripherique);
    pnlPointTermJeton = ligne(u"pnlPointTermJeton", u"edPointTermJeton",
                              FicheConfigOAuthSmtp_RS_PointTermJeton, edPointTermJeton);
    pnlEtendue = ligne(u"pnlEtendue", u"edEtendue", FicheConfigOAuthSmtp_RS_Etendue, edEtendue);
    pnlPkce = new TVXSkinPanel(this);
    pnlPkce->SetName(u"pnlPkce");
    pnlPkce->SetParent(this);
    pnlPkce->SetBounds(kMarge, 0, kLargeur, kHauteurLigne + 2);
    cbPkce = new TVXCheckBox(this);
    cbPkce->SetName(u"cbPkce");
    cbPkce->SetParent(pnlPkce);
    cbPkce->SetCaption(ChargerChaineRessource(FicheConfigOAuthSmtp_RS_Pkce));
    cbPkce->SetBounds(0, 1, kLargeur, kHauteurLigne);

    lbEnSavoirPlus =
        label(this, u"lbEnSavoirPlus", ChargerChaineRessource(FicheConfigOAuthSmtp_RS_EnSavoirPlus),
              kMarge, 0, kLargeur);
    lbEnSavoirPlus->SetLblStyle(lHyperText);
    lbEnSavoirPlus->Cursor = crHandPoint;
    lbEnSavoirPlus->OnClick = [this](TControl*) { OuvrirLienWeb(UrlEnSavoirPlus()); };
    lbInfoJetons = new TVXLabel(this);
    lbInfoJetons->SetName(u"lbInfoJetons");
    lbInfoJetons->SetParent(this);
    // Two lines at most, whatever its text: the buttons below do not move.
    lbInfoJetons->SetAutoSize(false);
    lbInfoJetons->SetWordWrap(true);
    lbInfoJetons->SetBounds(kMarge, 0, kLargeur, 2 * kHauteurLigne);
    btnDemanderJetons = bouton(this, u"btnDemanderJetons", FicheConfigOAuthSmtp_RS_DemanderJetons,
                               kMarge, 0, kLargeurBoutonLong);
    btnDemanderJetons->OnClick = [this](TControl*) { DemanderJetons(); };
    btnActualiserJetons =
        bouton(this, u"btnActualiserJetons", FicheConfigOAuthSmtp_RS_ActualiserJetons,
               kMarge + kLargeurBoutonLong + kEcart, 0, kLargeurBoutonLong);
    btnActualiserJetons->OnClick = [this](TControl*) { ActualiserJetons(); };
    btnTestEMail = bouton(this, u"btnTestEMail", FicheConfigOAuthSmtp_RS_TesterEnvoi, kMarge, 0,
                          kLargeurBoutonLong);
    btnTestEMail->OnClick = [this](TControl*) { TesterEnvoi(); };
    // Created before Valider, which is placed from its left edge: Annuler starts at 10 + 540 - 90
    // = 460 and Valider at 460 - 6 - 90 = 364. The test button, on the same row, ends at 10 + 220
    // = 230.
    btnAnnuler = bouton(this, u"btnAnnuler", FicheConfigOAuthSmtp_RS_Annuler,
                        kMarge + kLargeur - kLargeurBouton, 0, kLargeurBouton);
    btnAnnuler->ModalResult = mrCancel;
    btnAnnuler->Cancel = true;
    btnValider = bouton(this, u"btnValider", FicheConfigOAuthSmtp_RS_Valider,
                        btnAnnuler->Left() - kEcart - kLargeurBouton, 0, kLargeurBouton);
    btnValider->ModalResult = mrOk;
    btnValider->Default = true;

    // A test needs someone to send to and a login to send with.
    FBoutonTestPossible =
        !FLoginSmtp.empty() && !FParametres.ComptesExpediteur.ParametresIncomplets();
    // Whether the test button exists for the user is settled here for the dialog's whole life;
    // MajInfoJetons only enables or disables it as the tokens change.
    btnTestEMail->SetVisible(FBoutonTestPossible);
    gbScenario->SetVisible(FAfficherScenario);
    // Must stay last: it fills, enables and places nearly all the controls created above, and the
    // layout takes account of the visibility of gbScenario just set.
    Charger(Bloc());
}

// Code grant is the answer whenever the device radio is not checked, even if neither is.
TypeScenarioOAuth TFicheConfigOAuthSmtp::ScenarioChoisi() const {
    return rbDeviceGrant->Checked() ? soaDeviceGrant : soaCodeGrant;
}

// Makes ABloc the current block and shows it. The order matters: the block is stored before
// MajInfoJetons reads it, and the radios and FAppPredefinieEnUsage are set before MajVisibilite
// relies on them. The setters without event keep a load from starting ChangerScenario again.
void TFicheConfigOAuthSmtp::Charger(const TypeConfigOAuthSmtp& ABloc) {
    const TypeConfigOAuthSmtp bloc = ABloc;  // ABloc may be Bloc() itself
    Bloc() = bloc;
    rbCodeGrant->SetCheckedSansEvenement(bloc.Scenario == soaCodeGrant);
    rbDeviceGrant->SetCheckedSansEvenement(bloc.Scenario == soaDeviceGrant);
    FAppPredefinieEnUsage = FChoix.EnUsage(bloc);
    MajInfoJetons();
    // With a predefined application, the identifier and secret edits are left alone. They do not
    // show its values, and they keep what the user typed for an application of his own, ready for
    // VersAppPerso.
    if (!FAppPredefinieEnUsage) {
        edIdClient->SetText(ClairOuVide(bloc.IdClient));
        edSecretClient->SetText(ClairOuVide(bloc.SecretClient));
    }
    edPointTermAutorisation->SetText(bloc.PointTermAutorisation);
    edPointTermPeripherique->SetText(bloc.PointTermPeripherique);
    edPointTermJeton->SetText(bloc.PointTermJeton);
    edEtendue->SetText(bloc.Etendue);
    cbPkce->SetCheckedSansEvenement(bloc.Pkce);
    MajVisibilite();
}

// Writes the controls into the block. The tokens and their expiry have no control and keep their
// values.
void TFicheConfigOAuthSmtp::Lire() {
    TypeConfigOAuthSmtp& bloc = Bloc();
    bloc.Scenario = ScenarioChoisi();
    if (FAppPredefinieEnUsage) {
        // The hidden edits may still hold the user's own identifier, so the pair comes from the
        // predefined application of the scenario now checked.
        const TypeConfigOAuthSmtp& predefinie = FChoix.Pour(bloc.Scenario).Config;
        bloc.IdClient = predefinie.IdClient;
        bloc.SecretClient = predefinie.SecretClient;
    } else {
        // An identifier the user typed is the application's exactly, case included.
        bloc.IdClient = TypeLoginChiffre::Create(edIdClient->Text());
        bloc.IdClient.FModeComparaison = {};
        bloc.SecretClient = TypeMotDePasseChiffre::Create(edSecretClient->Text());
    }
    bloc.PointTermAutorisation = edPointTermAutorisation->Text();
    bloc.PointTermPeripherique = edPointTermPeripherique->Text();
    bloc.PointTermJeton = edPointTermJeton->Text();
    bloc.Etendue = edEtendue->Text();
    bloc.Pkce = cbPkce->Checked();
}

// Reads the controls first, so the caller gets what is on screen, in a copy; completeness is not
// checked here.
TypeConfigOAuthSmtp TFicheConfigOAuthSmtp::ConfigOAuth() {
    Lire();
    return Bloc();
}

// Scales a 96-DPI length to the form's present resolution: at 144 PPI, a margin of 10 becomes 10 *
// 144 / 96 = 15.
int TFicheConfigOAuthSmtp::Dpi(int APixels) const {
    return MulDiv(APixels, CurrentPPI(), kDpiReference);
}

// Shows the controls that fit the scenario and the kind of application, then lays out the whole
// dialog from top to bottom. To be called after each change of either, since hidden rows leave no
// gap and the window's height follows.
void TFicheConfigOAuthSmtp::MajVisibilite() {
    const TypeScenarioOAuth scenario = ScenarioChoisi();
    gbAppVelmont->SetVisible(FAppPredefinieEnUsage);
    gbAppPerso->SetVisible(!FAppPredefinieEnUsage);
    // The way back to a predefined application is offered only if there is one for this scenario.
    // The box's height below depends on this button, so its visibility is set first.
    btnVersAppVelmont->SetVisible(!FAppPredefinieEnUsage && FChoix.Pour(scenario).Disponible);
    pnlPointTermAutorisation->SetVisible(scenario == soaCodeGrant);
    pnlPkce->SetVisible(scenario == soaCodeGrant);
    pnlPointTermPeripherique->SetVisible(scenario == soaDeviceGrant);
    // The own application's box ends below its button, or below the secret.
    const int lignes = 2 * (kHauteurLigne + 4);
    // In 96-DPI pixels, 52 without the button and 52 + 25 + 2 = 79 with it. Dpi() is needed
    // because this also runs once the form has its real resolution.
    gbAppPerso->AjusterHauteurContenu(
        Dpi(btnVersAppVelmont->Visible() ? lignes + kHauteurBouton + 2 : lignes));

    const int marge = Dpi(kMarge), ecart = Dpi(kEcart);
    int y = marge;
    // The order of this list is the order on screen, whatever the order of creation. A hidden
    // control is skipped without moving y; a visible row of 26 pixels puts the next one 26 + 6 =
    // 32 lower at 96 DPI.
    for (TControl* c : std::initializer_list<TControl*>{
             gbScenario, gbAppPerso, gbAppVelmont, pnlPointTermAutorisation,
             pnlPointTermPeripherique, pnlPointTermJeton, pnlEtendue, pnlPkce}) {
        if (!c->Visible()) continue;
        c->SetTop(y);
        y += c->Height() + ecart;
    }
    lbEnSavoirPlus->SetTop(y);
    y += lbEnSavoirPlus->Height() + ecart;
    lbInfoJetons->SetTop(y);
    y += lbInfoJetons->Height() + ecart;
    btnDemanderJetons->SetTop(y);
    btnActualiserJetons->SetTop(y);
    y += btnDemanderJetons->Height() + 2 * ecart;
    // The test button may be hidden, but it shares its row with Annuler and Valider, so the layout
    // is the same either way.
    btnTestEMail->SetTop(y);
    btnAnnuler->SetTop(y);
    btnValider->SetTop(y);
    // The width comes from a real row, already scaled, and not from the constant: at 96 DPI, 540 +
    // 2 * 10 = 560.
    SetClientSize(pnlEtendue->Width() + 2 * marge, y + btnValider->Height() + marge);
}

// Describes the tokens of the block, not of any control, so it must run again whenever the block
// receives new ones.
void TFicheConfigOAuthSmtp::MajInfoJetons() {
    const TypeConfigOAuthSmtp& bloc = Bloc();
    if (bloc.AvecJetons) {
        // The expiry is kept as a tick count and turned into a date and time only for display.
        const String expiration =
            FormaterDateHeure(u"ddddd hh:nn:ss",
                              VXTickCount::TickCountVersDateTime(bloc.ExpirationJetonAcces, false));
        lbInfoJetons->SetCaption(ChargerChaineRessource(FicheConfigOAuthSmtp_RS_AvecJetons) + u" " +
                                 ChargerChaineRessource(FicheConfigOAuthSmtp_RS_ExpirationJeton) +
                                 u" " + expiration);
    } else {
        lbInfoJetons->SetCaption(ChargerChaineRessource(FicheConfigOAuthSmtp_RS_SansJetons));
    }
    // A refresh needs tokens to start from. A test needs tokens that are not due for renewal as
    // well, since it sends with them as they are.
    btnActualiserJetons->SetEnabled(bloc.AvecJetons);
    btnTestEMail->SetEnabled(bloc.AvecJetons && !bloc.JetonsOAuthAMettreAJour());
}

// Runs when the radio has already changed, so Lire stores the new scenario along with the typed
// text. Only a predefined application in use is exchanged for its counterpart; the user's own one
// keeps its endpoints and identifiers, and just the visible rows change.
void TFicheConfigOAuthSmtp::ChangerScenario() {
    Lire();
    const TypeScenarioOAuth scenario = ScenarioChoisi();
    const TypeApplicationOAuthOfferte& offerte = FChoix.Pour(scenario);
    if (FAppPredefinieEnUsage && offerte.Disponible) {
        // The other scenario's predefined application; the tokens stay.
        TypeConfigOAuthSmtp bloc = offerte.Config;
        // A reference to the current block: the tokens have to be taken from it before Charger
        // overwrites it.
        const TypeConfigOAuthSmtp& ancien = Bloc();
        bloc.AvecJetons = ancien.AvecJetons;
        bloc.JetonAcces = ancien.JetonAcces;
        bloc.JetonActualisation = ancien.JetonActualisation;
        bloc.ExpirationJetonAcces = ancien.ExpirationJetonAcces;
        Charger(bloc);
        return;
    }
    // Also reached when the new scenario has no predefined application: the dialog then falls back
    // to the user's own, with the endpoints left in the edits.
    FAppPredefinieEnUsage = false;
    MajVisibilite();
}

// Replaces endpoints, scope and PKCE choice by those of the offered application; of the old block
// only the tokens survive. Without an offer for this scenario nothing but the reading of the
// controls takes place.
void TFicheConfigOAuthSmtp::VersAppPredefinie() {
    Lire();
    const TypeApplicationOAuthOfferte& offerte = FChoix.Pour(ScenarioChoisi());
    if (!offerte.Disponible) return;
    TypeConfigOAuthSmtp bloc = offerte.Config;
    const TypeConfigOAuthSmtp& ancien = Bloc();
    bloc.AvecJetons = ancien.AvecJetons;
    bloc.JetonAcces = ancien.JetonAcces;
    bloc.JetonActualisation = ancien.JetonActualisation;
    bloc.ExpirationJetonAcces = ancien.ExpirationJetonAcces;
    Charger(bloc);
}

// Lire comes before the flag changes, so it still stores the predefined identifiers; the next Lire
// takes those in the edits. Endpoints, scope and tokens stay as they are, as a starting point for
// the user.
void TFicheConfigOAuthSmtp::VersAppPerso() {
    Lire();
    FAppPredefinieEnUsage = false;
    MajVisibilite();
}

String TFicheConfigOAuthSmtp::UrlEnSavoirPlus() const {
    return GetLienRedirectionApplication(
        FInformation.get(), u"configuration_oauth",
        ChargerChaineRessource(FicheConfigOAuthSmtp_RS_CodeLangueAide), u"TFicheConfigOAuthSmtp");
}

// Common frame of the button actions, which can thus throw to give up with a message. EAbort is
// caught ahead of Exception so that it stays silent.
void TFicheConfigOAuthSmtp::Executer(const std::function<void()>& AAction) {
    try {
        AAction();
    } catch (const EAbort&) {
        // Stopped without a fault of its own (the application stops).
    } catch (const Exception& e) {
        I_MessageSimple::AfficherErreur(e.Message());
    }
}

// Built from the block and not from the controls, so the caller runs Lire first. The sessions go
// in as a bare pointer, which this form's own reference keeps alive while the handler uses the
// retriever.
TRecuperateurJetonsOAuth2ClientGraphique TFicheConfigOAuthSmtp::Recuperateur() {
    const TypeConfigOAuthSmtp& bloc = Bloc();
    return TRecuperateurJetonsOAuth2ClientGraphique(
        FAttente, FSessions.get(), bloc.Scenario, FUrlPasserelle, bloc.PointTermAutorisation,
        bloc.PointTermPeripherique, bloc.PointTermJeton, bloc.IdClient, bloc.SecretClient,
        bloc.Etendue, FLoginSmtp, bloc.Pkce,
        ChargerChaineRessource(FicheConfigOAuthSmtp_RS_Explications), Lanceur);
}

void TFicheConfigOAuthSmtp::DemanderJetons() {
    Executer([this] {
        Lire();
        if (Bloc().ParametresIncomplets(false))
            throw Exception(FicheConfigOAuthSmtp_RS_ConfigIncomplete);
        TRecuperateurJetonsOAuth2ClientGraphique recuperateur = Recuperateur();
        // The retriever fills this copy. When it returns false, the handler ends without a message
        // and the block keeps its earlier tokens.
        TypeConfigOAuthSmtp jetons = Bloc();
        const bool obtenus = Bloc().Scenario == soaCodeGrant
                                 ? recuperateur.DemanderJetonsCodeGrant(FTraceur, jetons)
                                 : recuperateur.DemanderJetonsDeviceGrant(FTraceur, jetons);
        if (!obtenus) return;
        Bloc() = jetons;
        MajInfoJetons();
        I_MessageSimple::AfficherInformation(
            ChargerChaineRessource(FicheConfigOAuthSmtp_RS_JetonsObtenus), u"");
    });
}

void TFicheConfigOAuthSmtp::ActualiserJetons() {
    Executer([this] {
        Lire();
        if (Bloc().ParametresIncomplets(true))
            throw Exception(FicheConfigOAuthSmtp_RS_ConfigIncomplete);
        TypeConfigOAuthSmtp jetons = Bloc();
        // There is no result to test here: an exception skips the assignment below, so the block
        // keeps its old tokens and Executer shows the error.
        Recuperateur().ActualiserJetons(jetons);
        Bloc() = jetons;
        // Done before the message, so the dialog behind it already shows the new expiry and button
        // states.
        MajInfoJetons();
        I_MessageSimple::AfficherInformation(
            ChargerChaineRessource(FicheConfigOAuthSmtp_RS_JetonsActualises), u"");
    });
}

// Sends a real mail with the settings as they now stand in the dialog, before the user validates
// them. The handler builds its own sending manager, registers the SMTP method with it and lets
// TTestParametresSMTP do the rest.
void TFicheConfigOAuthSmtp::TesterEnvoi() {
    Executer([this] {
        Lire();
        RefPtr<TGestionnaireMethodeEnvoiEMail> gestionnaire(
            Creer<TGestionnaireMethodeEnvoiEMail>(Creer<TInstanciateurConvertisseurStandard>(),
                                                  Creer<TInstanciateurProtectionEnvoiCasParCas>()));
        gestionnaire->AjouterConstructeur(Creer<TConstructeurMethodeSmtpAsync>(FAttente));
        TTestParametresSMTP test(FInformation);
        test.FParametresSmtp = FParametres;
        test.FTraceur = FTraceur;
        test.FGestionnaireMethodeEnvoiEMail = gestionnaire;
        const RefPtr<IResultat> resultat = test.Tester(nullptr);
        // Failures of the sending come back as a result, not as an exception. A null result is
        // shown as a success, and an empty message gives way to the dialog's own success text.
        String texte = resultat ? resultat->GetMessage() : String();
        if (texte.empty()) texte = ChargerChaineRessource(FicheConfigOAuthSmtp_RS_Succes);
        if (resultat && resultat->EstErreur())
            I_MessageSimple::AfficherErreur(texte);
        else
            I_MessageSimple::AfficherInformation(texte, u"");
    });
}

}  // namespace vx
