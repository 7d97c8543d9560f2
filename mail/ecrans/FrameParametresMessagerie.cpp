#include "mail/ecrans/FrameParametresMessagerie.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "database/netbase/EtatClavier.h"
#include "foundation/core/Exception.h"
#include "foundation/shell/OuvertureShell.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Format.h"
#include "mail/controle/TraceFichierPrive.h"
#include "mail/ecrans/FicheConfigOAuthSmtp.h"
#include "serialisation/options/jeux/OptionsCommunProduits.h"
#include "ui/controls/barres/VXTrackBar.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/controls/saisies/SpinEdit.h"
#include "ui/forms/conteneurs/GroupBox.h"

namespace vx {

namespace {

// 96-DPI pixels.
constexpr int kLargeur = 500;
constexpr int kMarge = 8;
constexpr int kHauteurLigne = 22;
constexpr int kLargeurLibelle = 130;
constexpr int kHauteurBouton = 25;
constexpr int kTimeoutMin = 10, kTimeoutMax = 60;  // seconds
constexpr TypeCodeChar kGlypheReglages = 0xF013;

std::mutex& Verrou() {
    static std::mutex verrou;
    return verrou;
}

TypeServeursSmtpConnus& Connus() {
    static TypeServeursSmtpConnus connus;
    return connus;
}

String LegendeServeur(const std::vector<String>& AExemples) {
    if (AExemples.empty())
        return ChargerChaineRessource(FrameParametresMessagerie_RS_SpecifiezServeurSansExemple) +
               u" :";
    String r = ChargerChaineRessource(FrameParametresMessagerie_RS_SpecifiezServeur) + u" ";
    for (std::size_t i = 0; i < AExemples.size(); ++i) {
        if (i > 0)
            r += i + 1 == AExemples.size() ? ChargerChaineRessource(FrameParametresMessagerie_RS_Ou)
                                           : String(u", ");
        r += AExemples[i];
    }
    return r + u" :";
}

// The query of what a server offers: no mail, the errors gathered, an
// optional trace file opened at the end.
class TCallBackClientSmtpInterrogateurServeur
    : public Implements<TObjetInterfacable, ICallBackClientSmtpInterrogateurServeur> {
public:
    explicit TCallBackClientSmtpInterrogateurServeur(bool AAvecFichier) {
        if (AAvecFichier) FTrace = CreerTraceFichierPrive(u"InterrogateurServeur.log");
    }
    void RecupererCourriers(TypeCourriersSmtp& ACourriers) override { ACourriers = {}; }
    void TraiterTrace(const String& ATrace) override {
        TCustomTraceur::TracerChaine(FTrace.Traceur.get(), ATrace);
    }
    void TraiterErreur(const String& AErreur) override {
        TCustomTraceur::TracerChaine(FTrace.Traceur.get(), AErreur);
        FErreurs.push_back(AErreur);
    }
    void TraiterEchecCourrierEnvoye(const String&, const TypeCourrierSmtp&) override {}
    void TraiterSuccesCourrierEnvoye(const TypeCourrierSmtp&) override {}
    void FinInterrogation() override {
        if (FErreurs.empty()) {
            I_MessageSimple::AfficherInformation(
                ChargerChaineRessource(FrameParametresMessagerie_RS_SuccesInterrogation), u"");
        } else {
            String texte;
            for (const String& e : FErreurs) {
                if (!texte.empty()) texte += u"\r\n";
                texte += e;
            }
            I_MessageSimple::AfficherErreur(texte);
        }
        if (FTrace.Traceur) {
            FTrace.Traceur.reset();  // closed before the shell opens it
            if (!FTrace.Chemin.empty()) OuvrirAvecShell(FTrace.Chemin);
        }
    }

private:
    TypeTraceFichierPrive FTrace;
    std::vector<String> FErreurs;
};

}  // namespace

TypeServeursSmtpConnus ServeursSmtpConnus() {
    std::lock_guard verrou(Verrou());
    return Connus();
}

void DefinirServeursSmtpConnus(const TypeServeursSmtpConnus& AServeurs) {
    std::lock_guard verrou(Verrou());
    Connus() = AServeurs;
}

TFrameParametresMessagerie::TFrameParametresMessagerie(TComponent* AOwner,
                                                       RefPtr<IInformationApplication> AInformation,
                                                       RefPtr<ISessionsClientsHttp> ASessions,
                                                       RefPtr<IAttente> AAttente,
                                                       const TypeParametresSmtp& AParametres,
                                                       bool AOffrirAnciennesVersionsTLS)
    : TVXSkinFrame(AOwner),
      FInformation(std::move(AInformation)),
      FSessions(std::move(ASessions)),
      FAttente(std::move(AAttente)),
      FParametres(AParametres),
      FOffrirAnciennesVersionsTLS(AOffrirAnciennesVersionsTLS),
      FLoginParDefaut(AParametres.GetInfoExpediteur().NomEtAdresse.Adresse) {
    SetName(u"FrameParametresMessagerie");

    auto label = [&](TWinControl* AParent, const char16_t* ANom, const String& ATexte, int X, int Y,
                     int ALargeur, int AHauteur = kHauteurLigne - 4) {
        auto* l = new TVXLabel(this);
        l->SetName(ANom);
        l->SetParent(AParent);
        l->SetAutoSize(false);
        l->SetWordWrap(AHauteur > kHauteurLigne);
        l->SetCaption(ATexte);
        l->SetBounds(X, Y, ALargeur, AHauteur);
        return l;
    };
    auto edit = [&](TWinControl* AParent, const char16_t* ANom, int X, int Y, int ALargeur) {
        auto* e = new TVXEdit(this);
        e->SetName(ANom);
        e->SetParent(AParent);
        e->SetBounds(X, Y, ALargeur, e->Height());
        return e;
    };
    auto caseACocher = [&](TWinControl* AParent, const char16_t* ANom,
                           const ChaineRessource& ATexte, int X, int Y, int ALargeur) {
        auto* c = new TVXCheckBox(this);
        c->SetName(ANom);
        c->SetParent(AParent);
        c->SetCaption(ChargerChaineRessource(ATexte));
        c->SetBounds(X, Y, ALargeur, kHauteurLigne);
        c->OnClick = [this](TControl*) { MajVisibilite(); };
        return c;
    };
    auto radio = [&](TWinControl* AParent, const char16_t* ANom, const ChaineRessource& ATexte,
                     int X, int Y, int ALargeur) {
        auto* r = new TVXRadioButton(this);
        r->SetName(ANom);
        r->SetParent(AParent);
        r->SetCaption(ChargerChaineRessource(ATexte));
        r->SetBounds(X, Y, ALargeur, kHauteurLigne);
        r->OnClick = [this](TControl*) { MajVisibilite(); };
        return r;
    };
    auto panneau = [&](TWinControl* AParent, const char16_t* ANom, int X, int Y, int ALargeur,
                       int AHauteur) {
        auto* p = new TVXSkinPanel(this);
        p->SetName(ANom);
        p->SetParent(AParent);
        p->SetBounds(X, Y, ALargeur, AHauteur);
        return p;
    };

    // The server.
    gbServeurSmtp = new TVXGroupBox(this);
    gbServeurSmtp->SetName(u"gbServeurSmtp");
    gbServeurSmtp->SetParent(this);
    gbServeurSmtp->SetCaption(ChargerChaineRessource(FrameParametresMessagerie_RS_ServeurSmtp));
    gbServeurSmtp->SetBounds(0, 0, kLargeur, 200);
    const int hauteurServeur = 2 * kHauteurLigne + 2 * kHauteurLigne + kHauteurBouton + 8;
    gbServeurSmtp->AjusterHauteurContenu(hauteurServeur);
    {
        const TRect z = gbServeurSmtp->GetClientRectAtypique();
        const int l = z.Right - z.Left;
        int y = z.Top;
        lbServeurSmtp =
            label(gbServeurSmtp, u"lbServeurSmtp", LegendeServeur(ServeursSmtpConnus().Exemples),
                  z.Left, y, l, 2 * kHauteurLigne - 6);
        lbServeurSmtp->SetWordWrap(true);
        y += 2 * kHauteurLigne - 6;
        EditSmtp = edit(gbServeurSmtp, u"EditSmtp", z.Left, y, l);
        EditSmtp->OnChange = [this](TControl*) { MajVisibilite(); };
        y += kHauteurLigne + 4;
        lbPortTcp = label(gbServeurSmtp, u"lbPortTcp",
                          ChargerChaineRessource(FrameParametresMessagerie_RS_PortTcp), z.Left,
                          y + 3, l - 100);
        EditPortSmtp = new TVXSpinEdit(this);
        EditPortSmtp->SetName(u"EditPortSmtp");
        EditPortSmtp->SetParent(gbServeurSmtp);
        EditPortSmtp->SetBounds(z.Right - 90, y, 90, kHauteurLigne - 2);
        EditPortSmtp->SetMinValue(1);
        EditPortSmtp->SetMaxValue(65535);
        EditPortSmtp->SetIncrement(1);
        EditPortSmtp->SetValueSansEvenement(587);
        y += kHauteurLigne + 6;
        btnInterroger = new TVXButton(this);
        btnInterroger->SetName(u"btnInterroger");
        btnInterroger->SetParent(gbServeurSmtp);
        btnInterroger->SetCaption(ChargerChaineRessource(FrameParametresMessagerie_RS_Interroger));
        btnInterroger->SetBounds(z.Right - 200, y, 200, kHauteurBouton);
        btnInterroger->OnClick = [this](TControl*) { Interroger(); };
    }

    // The client.
    gbConfig = new TVXGroupBox(this);
    gbConfig->SetName(u"gbConfig");
    gbConfig->SetParent(this);
    gbConfig->SetCaption(ChargerChaineRessource(FrameParametresMessagerie_RS_Config));
    gbConfig->SetBounds(0, gbServeurSmtp->Height() + kMarge, kLargeur, 400);
    const int hauteurAuth = 2 * kHauteurLigne + kHauteurLigne + 4 + 2 * kHauteurLigne + 8 + 4;
    const int hauteurConfig =
        kHauteurLigne + 4 + kHauteurLigne + 3 * kHauteurLigne + kHauteurLigne + hauteurAuth;
    gbConfig->AjusterHauteurContenu(hauteurConfig);
    {
        const TRect z = gbConfig->GetClientRectAtypique();
        const int l = z.Right - z.Left;
        int y = z.Top;
        LabelTimeout =
            label(gbConfig, u"LabelTimeout",
                  ChargerChaineRessource(FrameParametresMessagerie_RS_Timeout), z.Left, y + 3, 170);
        RegletteTimeout = new TVXTrackBar(this);
        RegletteTimeout->SetName(u"RegletteTimeout");
        RegletteTimeout->SetParent(gbConfig);
        RegletteTimeout->SetBounds(z.Left + 170, y, l - 170 - 90, kHauteurLigne);
        RegletteTimeout->SetMin(kTimeoutMin);
        RegletteTimeout->SetMax(kTimeoutMax);
        RegletteTimeout->OnChange = [this](TControl*) { MajTimeout(); };
        LabelValeurTimeout = label(gbConfig, u"LabelValeurTimeout", u"", z.Right - 85, y + 3, 85);
        y += kHauteurLigne + 4;
        cbChiffrement = caseACocher(gbConfig, u"cbChiffrement",
                                    FrameParametresMessagerie_RS_Chiffrement, z.Left, y, l);
        y += kHauteurLigne;
        pnlTLS = panneau(gbConfig, u"pnlTLS", z.Left + 16, y, l - 16, 3 * kHauteurLigne);
        rbTLSExplicite = radio(pnlTLS, u"rbTLSExplicite", FrameParametresMessagerie_RS_TLSExplicite,
                               0, 0, l - 16);
        rbTLSImplicite = radio(pnlTLS, u"rbTLSImplicite", FrameParametresMessagerie_RS_TLSImplicite,
                               0, kHauteurLigne, l - 16);
        cbAccepterAnciennesVersionsTLS = caseACocher(
            pnlTLS, u"cbAccepterAnciennesVersionsTLS",
            FrameParametresMessagerie_RS_AnciennesVersionsTLS, 0, 2 * kHauteurLigne, l - 16);
        y += 3 * kHauteurLigne;
        CheckBoxRequiertAuthentification =
            caseACocher(gbConfig, u"CheckBoxRequiertAuthentification",
                        FrameParametresMessagerie_RS_RequiertAuthentification, z.Left, y, l);
        y += kHauteurLigne;
        pnlAuthentification =
            panneau(gbConfig, u"pnlAuthentification", z.Left + 16, y, l - 16, hauteurAuth);
        const int la = l - 16;
        rbIdMdp =
            radio(pnlAuthentification, u"rbIdMdp", FrameParametresMessagerie_RS_IdMdp, 0, 0, la);
        rbOAuth = radio(pnlAuthentification, u"rbOAuth", FrameParametresMessagerie_RS_OAuth, 0,
                        kHauteurLigne, la);
        int ya = 2 * kHauteurLigne + 2;
        LabelNomCompteSMTP = label(pnlAuthentification, u"LabelNomCompteSMTP",
                                   ChargerChaineRessource(FrameParametresMessagerie_RS_Identifiant),
                                   0, ya + 3, kLargeurLibelle);
        EditNomCompteSMTP = edit(pnlAuthentification, u"EditNomCompteSMTP", kLargeurLibelle, ya,
                                 la - kLargeurLibelle);
        ya += kHauteurLigne + 4;
        pnlMotDePasse =
            panneau(pnlAuthentification, u"pnlMotDePasse", 0, ya, la, 2 * kHauteurLigne + 8);
        LabelMotDePasseSMTP = label(pnlMotDePasse, u"LabelMotDePasseSMTP",
                                    ChargerChaineRessource(FrameParametresMessagerie_RS_MotDePasse),
                                    0, 3, kLargeurLibelle);
        EditMotDePasseSMTP =
            edit(pnlMotDePasse, u"EditMotDePasseSMTP", kLargeurLibelle, 0, la - kLargeurLibelle);
        EditMotDePasseSMTP->SetPasswordChar(u'*');
        lbMdpGMail = label(pnlMotDePasse, u"lbMdpGMail",
                           ChargerChaineRessource(FrameParametresMessagerie_RS_MdpGMail), 0,
                           kHauteurLigne + 2, la, 2 * kHauteurLigne - 10);
        lbMdpGMail->SetWordWrap(true);
        lbMdpGMail->SetLblStyle(lWarning);
        pnlOAuth = panneau(pnlAuthentification, u"pnlOAuth", 0, ya, la, 2 * kHauteurLigne + 8);
        lbOAuth = label(pnlOAuth, u"lbOAuth", u"", 0, 4, la - 40);
        btnOAuth = new TVXFlatBoutonImage(this);
        btnOAuth->SetName(u"btnOAuth");
        btnOAuth->SetParent(pnlOAuth);
        btnOAuth->SetCaractereOrnafont(kGlypheReglages, clNone);
        btnOAuth->SetBounds(la - 30, 0, 30, kHauteurBouton);
        btnOAuth->OnClick = [this](TControl*) { ConfigurerOAuth(); };
    }
    SetBounds(0, 0, kLargeur, gbConfig->Top() + gbConfig->Height());
    ChargerConfig(FParametres.ConfigSmtp);
}

void TFrameParametresMessagerie::MajTimeout() {
    LabelValeurTimeout->SetCaption(
        Format(ChargerChaineRessource(FrameParametresMessagerie_RS_TimeoutEnSecondes_D),
               {RegletteTimeout->Position()}));
}

void TFrameParametresMessagerie::MajInfoJetons() {
    lbOAuth->SetCaption(ChargerChaineRessource(FParametres.ConfigSmtp.ConfigOAuth.AvecJetons
                                                   ? FrameParametresMessagerie_RS_AvecJetons
                                                   : FrameParametresMessagerie_RS_SansJetons));
}

void TFrameParametresMessagerie::ChargerConfig(const TypeConfigSmtp& AConfig) {
    FParametres.ConfigSmtp = AConfig;
    const TypeConfigSmtp& c = FParametres.ConfigSmtp;
    EditSmtp->SetText(c.NomServeur);
    EditPortSmtp->SetValueSansEvenement(c.PortTcpServeur);
    RegletteTimeout->SetPosition(
        static_cast<int>(std::clamp<std::int64_t>(c.TimeOut / 1000, kTimeoutMin, kTimeoutMax)));
    MajTimeout();
    cbChiffrement->SetCheckedSansEvenement(!c.SansChiffrement);
    rbTLSImplicite->SetCheckedSansEvenement(c.TLSImplicite);
    rbTLSExplicite->SetCheckedSansEvenement(!c.TLSImplicite);
    cbAccepterAnciennesVersionsTLS->SetVisible(FOffrirAnciennesVersionsTLS);
    cbAccepterAnciennesVersionsTLS->SetCheckedSansEvenement(FOffrirAnciennesVersionsTLS &&
                                                            c.AccepterAnciennesVersionsTLS);
    CheckBoxRequiertAuthentification->SetCheckedSansEvenement(c.AvecAuthentification);
    rbIdMdp->SetCheckedSansEvenement(c.GenreAuthentification == gasIdentifiantMotDePasse);
    rbOAuth->SetCheckedSansEvenement(c.GenreAuthentification == gasOAuth);
    const String login = ClairOuVide(c.Identifiant);
    EditNomCompteSMTP->SetText(login.empty() ? FLoginParDefaut : login);
    EditMotDePasseSMTP->SetText(ClairOuVide(c.MotDePasse));
    MajInfoJetons();
    MajVisibilite();
}

TypeConfigSmtp TFrameParametresMessagerie::LireConfig() {
    TypeConfigSmtp& c = FParametres.ConfigSmtp;
    c.NomServeur = Trim(EditSmtp->Text());
    c.PortTcpServeur = static_cast<std::uint16_t>(std::trunc(EditPortSmtp->Value()));
    c.TimeOut = static_cast<std::int64_t>(RegletteTimeout->Position()) * 1000;
    c.SansChiffrement = !cbChiffrement->Checked();
    c.TLSImplicite = rbTLSImplicite->Checked();
    c.AccepterAnciennesVersionsTLS = cbAccepterAnciennesVersionsTLS->Checked();
    c.AvecAuthentification = CheckBoxRequiertAuthentification->Checked();
    c.GenreAuthentification = rbIdMdp->Checked() ? gasIdentifiantMotDePasse : gasOAuth;
    // The login goes to the server as typed: it compares exactly.
    c.Identifiant = TypeLoginChiffre::Create(EditNomCompteSMTP->Text());
    c.Identifiant.FModeComparaison = {};
    c.MotDePasse = TypeMotDePasseChiffre::Create(EditMotDePasseSMTP->Text());
    c.Confirmes = true;
    return c;
}

void TFrameParametresMessagerie::RemplacerConfig(const TypeConfigSmtp& AConfig) {
    ChargerConfig(AConfig);
}

bool TFrameParametresMessagerie::Valider() {
    if (Trim(EditSmtp->Text()).empty()) {
        I_MessageSimple::AfficherErreur(
            ChargerChaineRessource(FrameParametresMessagerie_RS_ErreurNomServeurVide));
        if (EditSmtp->CanFocus()) EditSmtp->SetFocus();
        return false;
    }
    if (CheckBoxRequiertAuthentification->Checked() && Trim(EditNomCompteSMTP->Text()).empty()) {
        I_MessageSimple::AfficherErreur(
            ChargerChaineRessource(FrameParametresMessagerie_RS_ErreurIdentifiantVide));
        if (EditNomCompteSMTP->CanFocus()) EditNomCompteSMTP->SetFocus();
        return false;
    }
    return true;
}

void TFrameParametresMessagerie::MajVisibilite() {
    const String serveur = Trim(EditSmtp->Text());
    const String motDePasseApplication = ServeursSmtpConnus().ServeurMotDePasseApplication;
    lbMdpGMail->SetVisible(!motDePasseApplication.empty() &&
                           SameText(serveur, motDePasseApplication));
    const bool actif = gbServeurSmtp->Enabled() && !serveur.empty();
    btnInterroger->SetEnabled(actif);
    gbConfig->SetEnabled(actif);
    if (!actif) return;
    pnlTLS->SetEnabled(cbChiffrement->Checked());
    pnlAuthentification->SetEnabled(CheckBoxRequiertAuthentification->Checked());
    pnlMotDePasse->SetVisible(rbIdMdp->Checked());
    pnlOAuth->SetVisible(rbOAuth->Checked());
}

void TFrameParametresMessagerie::Interroger() {
    LireConfig();
    IEtatClavier& clavier = EtatClavier::Courant();
    RefPtr<ICallBackClientSmtpInterrogateurServeur> rappel(
        Creer<TCallBackClientSmtpInterrogateurServeur>(clavier.ShiftEnfonce() &&
                                                       clavier.ControleEnfonce()));
    try {
        TClientSmtp client(FParametres.ConfigSmtp, rappel, true);
        client.EnvoyerTout();
        // The server's offers completed the configuration.
        ChargerConfig(client.ConfigSmtp());
    } catch (const Exception& e) {
        rappel->TraiterErreur(e.Message());
    }
    rappel->FinInterrogation();
}

void TFrameParametresMessagerie::ConfigurerOAuth() {
    LireConfig();
    IEtatClavier& clavier = EtatClavier::Courant();
    const bool scenario = FParametres.ConfigSmtp.ConfigOAuth.Scenario == soaDeviceGrant ||
                          (clavier.ShiftEnfonce() && clavier.ControleEnfonce());
    TComponent* proprietaire = Owner();
    std::unique_ptr<TFicheConfigOAuthSmtp> fiche(CreerVXForm<TFicheConfigOAuthSmtp>(
        proprietaire, FInformation, FSessions, FAttente, FParametres,
        String(OptionsCommunProduits().UrlPasserelleNavigateur), scenario, nullptr));
    if (fiche->ShowModal() != mrOk) return;
    FParametres.ConfigSmtp.ConfigOAuth = fiche->ConfigOAuth();
    MajInfoJetons();
}

}  // namespace vx
