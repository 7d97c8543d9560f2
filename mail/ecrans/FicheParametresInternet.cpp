/*
 * Builds the settings dialog for outgoing mail, which covers who sends, the reply and copy
 * addresses, and whether the server or this workstation's SMTP account does the sending. The
 * constructor creates the controls, finds out what the identity provider and the sending service
 * offer, then loads the default settings through Charger. From there the state lives partly in the
 * controls and partly in FConfig and FConfirmes, and Lire puts the two together again for the SMTP
 * sub-dialog, for the test and for whoever opened the form. Choosing who sends goes through
 * MajEnvoi, which shows or hides the SMTP panel and lays the whole form out again. The function
 * that opens the sending journal is shared by the whole process and guarded by a mutex.
 */
#include "mail/ecrans/FicheParametresInternet.h"

#include <mutex>
#include <optional>

#include "database/netbase/EtatClavier.h"
#include "foundation/core/Exception.h"
#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/shell/OuvertureShell.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Format.h"
#include "mail/controle/TestParametresSMTP.h"
#include "mail/controle/TraceFichierPrive.h"
#include "mail/ecrans/FicheConfigurationSmtp.h"
#include "mail/ecrans/UtilitaireAdresseEmail.h"
#include "mail/oauth/RecuperateurJetonsOAuth2.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/forms/conteneurs/GroupBox.h"
#include "ui/window/Dpi.h"

namespace vx {

namespace {

// 96-DPI pixels.
constexpr int kMargeFiche = 10;
// Width of the group box, not of the form: Disposer adds a margin on each side, so the client area
// is 520 + 2 * 10 = 540 wide at 96 DPI.
constexpr int kLargeurFiche = 520;
// Full indent of the edits; radio buttons and check boxes take half of it, 10 pixels at 96 DPI, so
// that they stand between the headings and the edits.
constexpr int kRetraitFiche = 20;
constexpr int kHauteurLigneFiche = 22;
constexpr int kLargeurLibelleFiche = 120;
constexpr int kHauteurBoutonFiche = 25;
constexpr int kLargeurBoutonFiche = 90;

// A function-local static is built on first use, so the lock is ready even if an opener is
// registered while other globals are still being initialised.
std::mutex& Verrou() {
    static std::mutex verrou;
    return verrou;
}

// Read and written only with Verrou held. It starts empty, and OuvrirJournal does nothing until an
// opener has been registered.
TOuvreurJournalEnvoiMail& Ouvreur() {
    static TOuvreurJournalEnvoiMail ouvreur;
    return ouvreur;
}

// The text before the first semicolon, trimmed: "un ; deux" gives "un". Without a semicolon the
// whole text is trimmed and returned, and a text that starts with one gives an empty string.
String PremiereAdresse(const String& AAdresses) {
    const auto fin = AAdresses.find(u';');
    return Trim(fin == String::npos ? AAdresses : AAdresses.substr(0, fin));
}

}  // namespace

// Hands back the opener that was in place, so that a caller can put it back later. Passing an
// empty function unregisters the current one.
TOuvreurJournalEnvoiMail DefinirOuvreurJournalEnvoiMail(TOuvreurJournalEnvoiMail AOuvreur) {
    std::lock_guard verrou(Verrou());
    return std::exchange(Ouvreur(), std::move(AOuvreur));
}

// The RefPtr parameters moved into members must not be used in the body, which is why it tests
// FServiceEnvoi and FInformation. The controls must all exist before the last line, because
// Charger writes to them and ends in a layout that measures them.
TFicheParametresInternet::TFicheParametresInternet(
    TComponent* AOwner, RefPtr<ISessionsClientsHttp> ASessions,
    RefPtr<IServiceEnvoiMailServeur> AServiceEnvoi, RefPtr<IServiceProfilsMessagerie> AProfils,
    RefPtr<IInformationApplication> AInformation, RefPtr<IFournisseurIdentiteConnectee> AIdentite,
    RefPtr<IAttente> AAttente, bool AMasquerIdentiteConnectee, TCustomTraceur* ATraceur,
    bool AMasquerCopie, bool AOffrirAnciennesVersionsTLS)
    : TVXSkinForm(AOwner, ChargerChaineRessource(FicheParametresInternet_RS_Titre), 1),
      FSessions(std::move(ASessions)),
      FServiceEnvoi(std::move(AServiceEnvoi)),
      FProfils(std::move(AProfils)),
      FInformation(std::move(AInformation)),
      FAttente(std::move(AAttente)),
      FTraceur(ATraceur),
      FMasquerCopie(AMasquerCopie),
      FOffrirAnciennesVersionsTLS(AOffrirAnciennesVersionsTLS) {
    BorderStyle = bsDialog;
    Position = poOwnerFormCenter;
    // Name and address are copied once here and the provider is not kept, so a change of identity
    // while the form is open is not seen. Without a provider both stay empty, which hides the
    // connected identity below.
    if (AIdentite) {
        FNomConnecte = AIdentite->GetNomUtilisateur();
        FEMailConnecte = AIdentite->GetEMailUtilisateur();
    }

    // The form is the owner whatever the parent is, and this lets Disposer find by name the labels
    // that have no field of their own. Automatic sizing is off because Disposer sets the bounds,
    // and a new caption must not change them.
    auto label = [&](TWinControl* AParent, const char16_t* ANom, const String& ATexte, bool AGras) {
        auto* l = new TVXLabel(this);
        l->SetName(ANom);
        l->SetParent(AParent);
        l->SetAutoSize(false);
        if (AGras) l->Font().SetStyle({fsBold});
        l->SetCaption(ATexte);
        return l;
    };
    auto edit = [&](TWinControl* AParent, const char16_t* ANom) {
        auto* e = new TVXEdit(this);
        e->SetName(ANom);
        e->SetParent(AParent);
        return e;
    };
    auto radio = [&](TWinControl* AParent, const char16_t* ANom, const ChaineRessource& ATexte) {
        auto* r = new TVXRadioButton(this);
        r->SetName(ANom);
        r->SetParent(AParent);
        r->SetCaption(ChargerChaineRessource(ATexte));
        return r;
    };
    auto caseACocher = [&](TWinControl* AParent, const char16_t* ANom,
                           const ChaineRessource& ATexte) {
        auto* c = new TVXCheckBox(this);
        c->SetName(ANom);
        c->SetParent(AParent);
        c->SetCaption(ChargerChaineRessource(ATexte));
        return c;
    };
    auto bouton = [&](TWinControl* AParent, const char16_t* ANom, const ChaineRessource& ATexte) {
        auto* b = new TVXButton(this);
        b->SetName(ANom);
        b->SetParent(AParent);
        b->SetCaption(ChargerChaineRessource(ATexte));
        return b;
    };

    GroupBoxSmtp = new TVXGroupBox(this);
    GroupBoxSmtp->SetName(u"GroupBoxSmtp");
    GroupBoxSmtp->SetParent(this);
    GroupBoxSmtp->SetCaption(ChargerChaineRessource(FicheParametresInternet_RS_EnvoiEmails));
    // The height of 500 is provisional: Disposer fits the box to its visible rows before the
    // constructor ends.
    GroupBoxSmtp->SetBounds(kMargeFiche, kMargeFiche, kLargeurFiche, 500);
    TWinControl* g = GroupBoxSmtp;
    PuceParametresUtilisateurs =
        label(g, u"PuceParametresUtilisateurs",
              ChargerChaineRessource(FicheParametresInternet_RS_Identite), true);
    rbUtiliserIdenteConnectee =
        radio(g, u"rbUtiliserIdenteConnectee", FicheParametresInternet_RS_IdentiteConnectee);
    lblIdentiteConnectee = label(g, u"lblIdentiteConnectee", u"", true);
    rbIdentitePersonnalisee =
        radio(g, u"rbIdentitePersonnalisee", FicheParametresInternet_RS_IdentitePersonnalisee);
    label(g, u"LabelNom", ChargerChaineRessource(FicheParametresInternet_RS_Nom), false)
        ->SetName(u"LabelNom");
    EditName = edit(g, u"EditName");
    // Kept in no field: Disposer looks it up as "LabelEmail", so the name must stay the same in
    // both places.
    label(g, u"LabelEmail", ChargerChaineRessource(FicheParametresInternet_RS_Email), false);
    EditEmail = edit(g, u"EditEmail");
    PuceOptions =
        label(g, u"PuceOptions", ChargerChaineRessource(FicheParametresInternet_RS_Options), true);
    chkCustomReply =
        caseACocher(g, u"chkCustomReply", FicheParametresInternet_RS_ReponsePersonnalisee);
    EditReplyTo = edit(g, u"EditReplyTo");
    CBConserverUneCopie =
        caseACocher(g, u"CBConserverUneCopie", FicheParametresInternet_RS_ConserverCopie);
    EditAdresseDesCopies = edit(g, u"EditAdresseDesCopies");
    CBEnCopieCachee = caseACocher(g, u"CBEnCopieCachee", FicheParametresInternet_RS_CopieCachee);
    PuceParametresServeurSMTP =
        label(g, u"PuceParametresServeurSMTP",
              ChargerChaineRessource(FicheParametresInternet_RS_ParametresEnvoi), true);
    // A panel of their own: radio buttons exclude the others of their parent.
    pnlChoixEnvoi = new TVXSkinPanel(this);
    pnlChoixEnvoi->SetName(u"pnlChoixEnvoi");
    pnlChoixEnvoi->SetParent(g);
    rbParamServeur =
        radio(pnlChoixEnvoi, u"rbParamServeur", FicheParametresInternet_RS_ParamServeur);
    rbParamPerso = radio(pnlChoixEnvoi, u"rbParamPerso", FicheParametresInternet_RS_ParamPerso);
    pnlChoixEnvoi->SetVisible(false);
    lblPriseEnCharge = label(g, u"lblPriseEnCharge", u"", false);
    lblPriseEnCharge->SetVisible(false);
    // Groups the SMTP summary and its button, so that MajEnvoi hides the three of them with a
    // single call.
    pnlSmtp = new TVXSkinPanel(this);
    pnlSmtp->SetName(u"pnlSmtp");
    pnlSmtp->SetParent(g);
    lblParamSMTPServeur = label(pnlSmtp, u"lblParamSMTPServeur", u"", false);
    lblApercuParamSMTPServeur = label(pnlSmtp, u"lblApercuParamSMTPServeur", u"", true);
    BtnParamSMTPServeur =
        bouton(pnlSmtp, u"BtnParamSMTPServeur", FicheParametresInternet_RS_ParamPerso);
    BtnParamSMTPServeur->SetCaption(u"...");
    BtnTesterSmtp = bouton(g, u"BtnTesterSmtp", FicheParametresInternet_RS_Tester);
    btnJournalEvt = bouton(g, u"btnJournalEvt", FicheParametresInternet_RS_Journal);
    btnJournalEvt->SetVisible(false);
    BtnAnnuler = bouton(this, u"BtnAnnuler", FicheParametresInternet_RS_Annuler);
    BtnAnnuler->ModalResult = mrCancel;
    BtnAnnuler->Cancel = true;
    // Unlike BtnAnnuler it has no ModalResult: the form must close only once BtnValiderClick has
    // accepted the entries.
    BtnValider = bouton(this, u"BtnValider", FicheParametresInternet_RS_Valider);
    BtnValider->Default = true;

    // Both radio buttons of a pair share one handler, which reads the resulting state instead of
    // relying on which of them was clicked.
    rbUtiliserIdenteConnectee->OnClick = [this](TControl*) { MajIdentite(); };
    rbIdentitePersonnalisee->OnClick = [this](TControl*) { MajIdentite(); };
    chkCustomReply->OnClick = [this](TControl*) {
        EditReplyTo->SetEnabled(chkCustomReply->Checked());
    };
    CBConserverUneCopie->OnClick = [this](TControl*) {
        EditAdresseDesCopies->SetEnabled(CBConserverUneCopie->Checked());
    };
    rbParamServeur->OnClick = [this](TControl*) { MajEnvoi(); };
    rbParamPerso->OnClick = [this](TControl*) { MajEnvoi(); };
    // The pointer is captured by value: the loop variable is gone by the time an edit loses the
    // focus, and a reference to it would dangle.
    for (TVXEdit* e : {EditEmail, EditAdresseDesCopies, EditReplyTo})
        e->OnExit = [e](TControl*) { TUtilitaireAdresseEmail::EditerDesAdresses(e->Text(), *e); };
    BtnParamSMTPServeur->OnClick = [this](TControl*) { ParametrerSmtp(); };
    BtnTesterSmtp->OnClick = [this](TControl*) { Tester(); };
    btnJournalEvt->OnClick = [this](TControl*) { OuvrirJournal(); };
    BtnValider->OnClick = [this](TControl*) { BtnValiderClick(); };

    // The connected identity is offered only when asked and when it has an address.
    const bool identite = !AMasquerIdentiteConnectee && !FEMailConnecte.empty();
    rbUtiliserIdenteConnectee->SetVisible(identite);
    lblIdentiteConnectee->SetVisible(identite);
    rbIdentitePersonnalisee->SetVisible(identite);
    // Only the first address is displayed, while Lire passes on the full FEMailConnecte.
    if (identite)
        lblIdentiteConnectee->SetCaption(
            Format(ChargerChaineRessource(FicheParametresInternet_RS_NomEtAdresse_SS),
                   {FNomConnecte, PremiereAdresse(FEMailConnecte)}));

    // Who sends: asked of the server's service, when there is one.
    CBConserverUneCopie->SetVisible(!FMasquerCopie);
    EditAdresseDesCopies->SetVisible(!FMasquerCopie);
    // A server that cannot answer leaves the settings this workstation's:
    // the form still opens.
    std::optional<bool> permetEnvoi;
    // permetEnvoi has three outcomes. Empty, when the service was not asked or threw, leaves the
    // heading as it is; true offers the choice between server and personal settings; false adds
    // the line saying that the client sends.
    if (FServiceEnvoi && FInformation && FInformation->GetGenre() != GAI_Indefini) {
        try {
            permetEnvoi = FServiceEnvoi->PermetEnvoi();
        } catch (const std::exception&) {
            AbandonnerErreur(u"TFicheParametresInternet.PermetEnvoi");
        }
    }
    if (permetEnvoi) {
        String texte;
        if (*permetEnvoi) {
            texte = ChargerChaineRessource(FicheParametresInternet_RS_ServeurPrendEnCharge);
            FChoixServeur = true;
        } else {
            texte = ChargerChaineRessource(FicheParametresInternet_RS_ServeurNePrendPasEnCharge);
            lblPriseEnCharge->SetCaption(
                ChargerChaineRessource(FicheParametresInternet_RS_EnvoiParClient));
            lblPriseEnCharge->SetVisible(true);
        }
        PuceParametresServeurSMTP->SetCaption(
            Format(ChargerChaineRessource(FicheParametresInternet_RS_TitreEtTexte_SS),
                   {ChargerChaineRessource(FicheParametresInternet_RS_ParametresEnvoi), texte}));
    }
    pnlChoixEnvoi->SetVisible(FChoixServeur);
    btnJournalEvt->SetVisible(FChoixServeur);
    // Must stay last: Charger relies on FChoixServeur and on the visibility of the identity radio
    // button, both settled above, and the layout it triggers skips hidden controls.
    Charger(kParametresSmtpParDefaut);
}

// The visibility set in the constructor is the only record of whether the connected identity is
// offered, so hiding that radio button for another reason would also change what Charger selects.
bool TFicheParametresInternet::IdentiteConnecteeVisible() const {
    return rbUtiliserIdenteConnectee->Visible();
}

// Can be run again at any time, since each position is computed afresh from the top of the group
// box. y is the top of the next free row, and a hidden control leaves it unchanged, so the rows
// below move up.
void TFicheParametresInternet::Disposer() {
    // One column of rows, those hidden taking no room, at the form's resolution.
    const auto d = [this](int APixels) { return MulDiv(APixels, CurrentPPI(), 96); };
    // For example, at 144 DPI the margin of 10 becomes MulDiv(10, 144, 96) = 15. Every literal
    // distance below has to go through d as well, or it would keep its 96-DPI size.
    const int kMarge = d(kMargeFiche), kLargeur = d(kLargeurFiche), kRetrait = d(kRetraitFiche),
              kHauteurLigne = d(kHauteurLigneFiche), kLargeurLibelle = d(kLargeurLibelleFiche),
              kHauteurBouton = d(kHauteurBoutonFiche), kLargeurBouton = d(kLargeurBoutonFiche);
    const int gauche = kMarge;
    const int largeur = kLargeur - 2 * kMarge;
    int y = GroupBoxSmtp->GetClientRectAtypique().Top;
    // A height of -1 stands for the normal row height, because a default argument cannot use the
    // local kHauteurLigne. At 96 DPI a normal row moves y down by 22 + 2 = 24.
    auto ligne = [&](TControl* AControle, int ARetrait = 0, int AHauteur = -1) {
        if (AHauteur < 0) AHauteur = kHauteurLigne;
        if (!AControle->Visible()) return;
        AControle->SetBounds(gauche + ARetrait, y, largeur - ARetrait, AHauteur);
        y += AHauteur + d(2);
    };
    // Places a label and its edit on one row. At 96 DPI the edit starts at 10 + 20 + 120 = 150 and
    // is 500 - 20 - 120 = 360 wide, so it ends at 510 like the other rows. If no component has the
    // given name, the edit is still placed.
    auto champ = [&](const char16_t* ALibelle, TVXEdit* AEdit) {
        if (!AEdit->Visible()) return;
        if (auto* l = dynamic_cast<TControl*>(FindComponent(ALibelle)))
            l->SetBounds(gauche + kRetrait, y + d(3), kLargeurLibelle, kHauteurLigne - d(4));
        AEdit->SetBounds(gauche + kRetrait + kLargeurLibelle, y,
                         largeur - kRetrait - kLargeurLibelle, AEdit->Height());
        y += kHauteurLigne + d(4);
    };
    ligne(PuceParametresUtilisateurs);
    ligne(rbUtiliserIdenteConnectee, kRetrait / 2);
    ligne(lblIdentiteConnectee, kRetrait);
    ligne(rbIdentitePersonnalisee, kRetrait / 2);
    champ(u"LabelNom", EditName);
    champ(u"LabelEmail", EditEmail);
    y += d(4);
    ligne(PuceOptions);
    ligne(chkCustomReply, kRetrait / 2);
    if (EditReplyTo->Visible()) {
        EditReplyTo->SetBounds(gauche + kRetrait, y, largeur - kRetrait, EditReplyTo->Height());
        y += kHauteurLigne + d(4);
    }
    ligne(CBConserverUneCopie, kRetrait / 2);
    if (EditAdresseDesCopies->Visible()) {
        EditAdresseDesCopies->SetBounds(gauche + kRetrait, y, largeur - kRetrait,
                                        EditAdresseDesCopies->Height());
        y += kHauteurLigne + d(4);
    }
    ligne(CBEnCopieCachee, kRetrait / 2);
    y += d(4);
    ligne(PuceParametresServeurSMTP);
    // The two radio buttons are positioned relative to their panel, hence the zero origin; y then
    // passes both rows at once.
    if (pnlChoixEnvoi->Visible()) {
        const int l = largeur - kRetrait / 2;
        pnlChoixEnvoi->SetBounds(gauche + kRetrait / 2, y, l, 2 * kHauteurLigne);
        rbParamServeur->SetBounds(0, 0, l, kHauteurLigne);
        rbParamPerso->SetBounds(0, kHauteurLigne, l, kHauteurLigne);
        y += 2 * kHauteurLigne + d(2);
    }
    ligne(lblPriseEnCharge, kRetrait);
    if (pnlSmtp->Visible()) {
        pnlSmtp->SetBounds(gauche + kRetrait, y, largeur - kRetrait, 2 * kHauteurLigne);
        const int l = largeur - kRetrait;
        lblParamSMTPServeur->SetBounds(0, 0, l - d(40), kHauteurLigne - d(4));
        lblApercuParamSMTPServeur->SetBounds(0, kHauteurLigne, l - d(40), kHauteurLigne - d(4));
        // Lies in the 40 pixels the labels leave free on the right: at 96 DPI the panel is 480
        // wide, the labels stop at 440 and the button runs from 448 to 480.
        BtnParamSMTPServeur->SetBounds(l - d(32), d(4), d(32), kHauteurBouton);
        y += 2 * kHauteurLigne + d(2);
    }
    y += d(4);
    BtnTesterSmtp->SetBounds(gauche, y, d(200), kHauteurBouton);
    if (btnJournalEvt->Visible())
        btnJournalEvt->SetBounds(gauche + d(210), y, d(240), kHauteurBouton);
    y += kHauteurBouton + kMarge;
    // The height has to be adjusted before bas is computed, since the buttons under the box are
    // placed from its new bottom edge.
    GroupBoxSmtp->AjusterHauteurContenu(y - GroupBoxSmtp->GetClientRectAtypique().Top);
    const int bas = GroupBoxSmtp->Top() + GroupBoxSmtp->Height() + kMarge;
    BtnAnnuler->SetBounds(kMarge + kLargeur - kLargeurBouton, bas, kLargeurBouton, kHauteurBouton);
    // Placed leftwards from BtnAnnuler, whose bounds must already be set: at 96 DPI that button
    // starts at 440, so this one starts at 440 - 6 - 90 = 344.
    BtnValider->SetBounds(BtnAnnuler->Left() - d(6) - kLargeurBouton, bas, kLargeurBouton,
                          kHauteurBouton);
    SetClientSize(kLargeur + 2 * kMarge, bas + kHauteurBouton + kMarge);
}

// Fills the form from AParametres. The boxes and radio buttons are set without firing OnClick, so
// what their handlers would do is done here: the edits are enabled or disabled on the spot, and
// the three Maj methods run once everything is in place.
void TFicheParametresInternet::Charger(const TypeParametresSmtp& AParametres) {
    FConfig = AParametres.ConfigSmtp;
    const TypeInfoExpediteurSmtp info = AParametres.GetInfoExpediteur();
    // Both halves must have been confirmed: a confirmed SMTP configuration with an unconfirmed
    // sender gives false, and Lire then marks both as unconfirmed until the user validates.
    FConfirmes = FConfig.Confirmes && info.Confirmes;
    EditName->SetText(info.NomEtAdresse.Nom);
    TUtilitaireAdresseEmail::EditerDesAdresses(info.NomEtAdresse.Adresse, *EditEmail);
    TUtilitaireAdresseEmail::EditerDesAdresses(info.AdresseDesCopies, *EditAdresseDesCopies);
    TUtilitaireAdresseEmail::EditerDesAdresses(info.AdresseReponse, *EditReplyTo);
    CBConserverUneCopie->SetCheckedSansEvenement(info.ConserverUneCopie);
    EditAdresseDesCopies->SetEnabled(info.ConserverUneCopie);
    CBEnCopieCachee->SetCheckedSansEvenement(info.TousEnCopieCachee);
    // There is no separate flag for a custom reply address: a non-empty address means the box is
    // ticked. Lire keeps to the same rule by returning an empty address when it is not.
    chkCustomReply->SetCheckedSansEvenement(!info.AdresseReponse.empty());
    EditReplyTo->SetEnabled(!info.AdresseReponse.empty());
    // Settings that ask for the server fall back to the personal ones when the server does not
    // offer to send, and Lire will then return EnvoyerSurLeServeur as false.
    const bool serveur = FChoixServeur && info.EnvoyerSurLeServeur;
    rbParamServeur->SetCheckedSansEvenement(serveur);
    rbParamPerso->SetCheckedSansEvenement(!serveur);
    // In the same way, a stored choice of the connected identity is dropped when that identity is
    // not offered; otherwise a hidden radio button would be ticked and the name and address could
    // not be edited.
    const bool connectee = info.UtiliserIdentiteConnecte && IdentiteConnecteeVisible();
    rbUtiliserIdenteConnectee->SetCheckedSansEvenement(connectee);
    rbIdentitePersonnalisee->SetCheckedSansEvenement(!connectee);
    MajIdentite();
    MajApercuSmtp();
    // Comes after the radio buttons are set, because it reads them to decide whether the SMTP
    // panel shows, then lays out the form.
    MajEnvoi();
}

// Name and address can be edited only for a personal identity. Their text is kept while they are
// disabled, so switching back brings it back.
void TFicheParametresInternet::MajIdentite() {
    const bool personnelle = !rbUtiliserIdenteConnectee->Checked();
    EditName->SetEnabled(personnelle);
    EditEmail->SetEnabled(personnelle);
}

// With no choice to offer, the SMTP panel always shows; otherwise it shows only for personal
// settings. The layout must follow, since hiding the panel frees 2 * 22 + 2 = 46 pixels at 96 DPI
// and moves up all that lies below.
void TFicheParametresInternet::MajEnvoi() {
    pnlSmtp->SetVisible(!FChoixServeur || rbParamPerso->Checked());
    btnJournalEvt->SetEnabled(rbParamServeur->Checked());
    Disposer();
}

// Each branch sets both captions and the colour, because the same labels are reused: the error
// colour would otherwise remain once the configuration has been completed.
void TFicheParametresInternet::MajApercuSmtp() {
    if (FConfig.ParametresIncomplets()) {
        lblParamSMTPServeur->SetCaption(
            ChargerChaineRessource(FicheParametresInternet_RS_SmtpNonDefini));
        lblParamSMTPServeur->Font().SetColor(TUtilitaireAdresseEmail::kCouleurErreur);
        lblApercuParamSMTPServeur->SetCaption(u"");
    } else {
        lblParamSMTPServeur->SetCaption(
            ChargerChaineRessource(FicheParametresInternet_RS_SmtpDefini));
        lblParamSMTPServeur->Font().SetColor(clWindowText);
        lblApercuParamSMTPServeur->SetCaption(FConfig.Adresse());
    }
}

// Builds the settings from the controls without validating them, so it can be called halfway
// through the entry, as ParametrerSmtp does. What the form does not handle comes from the default
// constants, except the SMTP configuration, which is FConfig with its Confirmes replaced.
TypeParametresSmtp TFicheParametresInternet::Lire() {
    TypeParametresSmtp p = kParametresSmtpParDefaut;
    TypeConfigSmtp config = FConfig;
    config.Confirmes = FConfirmes;
    TypeInfoExpediteurSmtp info = kInfoExpediteurSmtpParDefaut;
    info.AdresseReponse = chkCustomReply->Checked() ? Trim(EditReplyTo->Text()) : String();
    info.ConserverUneCopie = CBConserverUneCopie->Checked();
    // Kept even when the copy box is not ticked, unlike the reply address, so the address is still
    // there if the user ticks the box again later.
    info.AdresseDesCopies = Trim(EditAdresseDesCopies->Text());
    info.TousEnCopieCachee = CBEnCopieCachee->Checked();
    info.Confirmes = FConfirmes;
    info.EnvoyerSurLeServeur = rbParamServeur->Checked();
    info.UtiliserIdentiteConnecte = rbUtiliserIdenteConnectee->Checked();
    info.NomEtAdresse =
        info.UtiliserIdentiteConnecte
            ? TypeNomEtAdresseEMail::Create(FNomConnecte, FEMailConnecte)
            : TypeNomEtAdresseEMail::Create(EditName->Text(), Trim(EditEmail->Text()));
    p.ComptesExpediteur = kComptesExpediteurParDefaut;
    // The result holds exactly one sender. CompteUtilise takes that sender's address, so it must
    // be set after NomEtAdresse, and the choice of the server is written at both levels so that
    // they agree.
    p.ComptesExpediteur.InfoExpediteurs = {info};
    p.ComptesExpediteur.CompteUtilise = info.NomEtAdresse.Adresse;
    p.ComptesExpediteur.EnvoyerSurLeServeur = info.EnvoyerSurLeServeur;
    p.ConfigSmtp = config;
    return p;
}

// Stops at the first entry that is missing, shows its message and moves the focus there if
// possible. Blanks alone count as missing. The name and address are required only for a personal
// identity, and the SMTP configuration is not examined: Tester does that itself.
bool TFicheParametresInternet::Valider() {
    auto refuser = [](const ChaineRessource& AMessage, TVXEdit* AEdit) {
        I_MessageSimple::AfficherErreur(ChargerChaineRessource(AMessage));
        if (AEdit->CanFocus()) AEdit->SetFocus();
        return false;
    };
    if (!rbUtiliserIdenteConnectee->Checked()) {
        if (Trim(EditName->Text()).empty())
            return refuser(FicheParametresInternet_RS_ErreurNom, EditName);
        if (Trim(EditEmail->Text()).empty())
            return refuser(FicheParametresInternet_RS_ErreurAdresse, EditEmail);
    }
    if (CBConserverUneCopie->Checked() && Trim(EditAdresseDesCopies->Text()).empty())
        return refuser(FicheParametresInternet_RS_ErreurAdresseCopies, EditAdresseDesCopies);
    return true;
}

void TFicheParametresInternet::BtnValiderClick() {
    if (!Valider()) return;
    // Set before the form closes, so that a later call to Lire returns both the sender and the
    // SMTP configuration as confirmed.
    FConfirmes = true;
    SetModalResult(mrOk);
}

// The sub-dialog receives Lire(), so it starts from the entries as they stand, validated or not.
// Any result but mrOk leaves FConfig as it was.
void TFicheParametresInternet::ParametrerSmtp() {
    std::unique_ptr<TFicheConfigurationSmtp> fiche(CreerVXForm<TFicheConfigurationSmtp>(
        this, FInformation, FSessions, FAttente, FProfils, Lire(), FOffrirAnciennesVersionsTLS));
    if (fiche->ShowModal() != mrOk) return;
    // Read while the sub-dialog still exists, as it is destroyed when this method returns. The
    // summary shows values from FConfig and has to be refreshed after it.
    FConfig = fiche->Frame()->LireConfig();
    MajApercuSmtp();
}

void TFicheParametresInternet::OuvrirJournal() {
    TOuvreurJournalEnvoiMail ouvreur;
    {
        // The opener is copied under the lock and called outside it: the mutex is not recursive,
        // so an opener that itself called DefinirOuvreurJournalEnvoiMail would otherwise block.
        std::lock_guard verrou(Verrou());
        ouvreur = Ouvreur();
    }
    if (ouvreur && FServiceEnvoi) ouvreur(FServiceEnvoi);
}

// Tests the current entries without closing the form or setting FConfirmes. The checks run from
// the cheapest to the slowest: the fields, the completeness of the configuration, the OAuth
// tokens, then the test itself.
void TFicheParametresInternet::Tester() {
    if (!Valider()) return;
    if (FConfig.ParametresIncomplets()) {
        I_MessageSimple::AfficherErreur(
            ChargerChaineRessource(ParametresInternet_RS_ParametresSmtpIncomplets));
        return;
    }
    if (FConfig.JetonsOAuthAMettreAJour()) {
        // The refresh works on a copy, so a failure leaves the tokens of FConfig untouched. On
        // success they go back into FConfig before Lire is called, so the test uses them, and so
        // does every later reading of the form.
        TypeConfigOAuthSmtp jetons = FConfig.ConfigOAuth;
        if (!ActualiserJetonsOAuthSmtp(FSessions.get(), FAttente.get(), jetons)) {
            I_MessageSimple::AfficherErreur(
                ChargerChaineRessource(FicheParametresInternet_RS_JetonsNonActualises));
            return;
        }
        FConfig.ConfigOAuth = jetons;
        I_MessageSimple::AfficherInformation(
            ChargerChaineRessource(FicheParametresInternet_RS_JetonsActualises), u"");
    }
    IEtatClavier& clavier = EtatClavier::Courant();
    TypeTraceFichierPrive trace;
    // The keys are read at this point, after any message about the tokens, so Shift and Ctrl must
    // be down now and not merely when the button was clicked.
    if (clavier.ShiftEnfonce() && clavier.ControleEnfonce())
        trace = CreerTraceFichierPrive(u"TestParametresSmtp.log");
    // The private trace takes precedence over the tracer given to the constructor. This pointer
    // owns nothing: trace is declared outside the try block so that the tracer outlives the test
    // that writes to it.
    TCustomTraceur* traceur = trace.Traceur ? trace.Traceur.get() : FTraceur;

    String texte;
    bool erreur = false;
    // An Exception ends up in the same message box as an error result, with its own text under the
    // failure title, and the trace is still closed and opened afterwards.
    try {
        TTestParametresSMTP test(FInformation);
        test.FParametresSmtp = Lire();
        test.FTraceur = traceur;
        test.FGestionnaireMethodeEnvoiEMail = FGestionnaire;
        const RefPtr<IResultat> resultat = test.Tester(nullptr);
        texte = resultat ? resultat->GetMessage() : String();
        erreur = resultat && resultat->EstErreur();
    } catch (const Exception& e) {
        texte = e.Message();
        erreur = true;
    }
    const String titre =
        ChargerChaineRessource(erreur ? FicheParametresInternet_RS_ConnexionEchouee
                                      : FicheParametresInternet_RS_ConnexionEtablie);
    I_MessageSimple::AfficherMessage(true, texte, titre, erreur ? tmsErreur : tmsInformation,
                                     TypeBoutonsMessageSimple{bmsOK}, this, false, false, 0, 0);
    // By now the test object, which held a pointer to this tracer, has been destroyed with the try
    // block, so the tracer can be released.
    if (trace.Traceur) {
        trace.Traceur.reset();  // closed before the shell opens it
        if (!trace.Chemin.empty()) OuvrirAvecShell(trace.Chemin);
    }
}

}  // namespace vx
