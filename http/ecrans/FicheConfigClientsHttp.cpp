/*
 * Shows a modal window where the user picks how the HTTP clients find their proxy, edits the
 * settings that go with that choice, and tests or searches configurations. The session object in
 * FSessions holds all the settings: the controls write to it as soon as they are clicked, and
 * Actualiser repaints the form from what it returns. The form also registers with the session
 * object as a subscriber to configuration changes, from the end of its constructor to the start of
 * its destructor. Tests and searches run behind a wait window that closes before their outcome is
 * shown. InscrireFicheConfigClientsHttp makes the form available to the rest of the program, which
 * then opens it through the registered function.
 */
#include "http/ecrans/FicheConfigClientsHttp.h"

#include <memory>

#include "console/menus/BoutonBouclier.h"
#include "console/menus/ConfigAdminWindows.h"
#include "console/menus/GestionMenuConfiguration.h"
#include "console/serveurhttp/adminwindows/LanceurConfigAdminWindows.h"
#include "database/netbase/EtatClavier.h"
#include "foundation/progression/IProgression.h"
#include "foundation/text/ChainesStd.h"
#include "foundation/text/Format.h"
#include "http/ecrans/SessionsClientsHttpAppGraphique.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/forms/fiches/VXForm.h"
#include "ui/forms/patience/VXFichePatience.h"
#include "ui/forms/titres/PanelTitre.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/TypeBoutonInterne.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "ui/window/Application.h"
#include "ui/window/Fenetres.h"

namespace vx {

namespace {

// The form has a fixed size and Construire stacks its rows from the top, so these values depend on
// each other. With the current ones the last check box ends at y = 580 and the bottom buttons
// start at 638 - 10 - 25 = 603. The 23 free pixels are less than one kLigne, so adding a row also
// means raising kHauteurFiche.
constexpr int kMarge = 10, kRetrait = 28, kLigne = 27, kLargeurLibelle = 190, kLargeurBouton = 28,
              kLargeurFiche = 685, kHauteurFiche = 638;

// Builds the one-line text of an exceptions field: {"a", "b"} gives "a, b". An empty list gives an
// empty string, which leaves the field to its indicative text.
String Joindre(const TypeListeNoms& ANoms) {
    String r;
    for (const String& n : ANoms) {
        if (!r.empty()) r += u", ";
        r += n;
    }
    return r;
}

// The proxies with stored credentials, deleted from the list.
class TContenuProxiesAvecAuth : public TContenuSelec {
public:
    explicit TContenuProxiesAvecAuth(RefPtr<IConfigClientsHttp> AConfig)
        : FConfig(std::move(AConfig)) {}
    // Nothing is pending when the list is validated, because deletions reach the configuration
    // directly in Supprimer.
    bool Valider(TListeSelec*, const TLignesSelec&, const TLignesSelec&) override { return true; }
    // Takes a fresh copy of the proxy names; row n of the list is FProxies[n] until the next call.
    // The other methods read this copy and not the configuration, so row numbers keep their
    // meaning between two fillings.
    bool Remplir(TListeSelec*, TLignesSelec& ACoches, TLignesSelec&, std::int32_t& ANbLignes,
                 bool) override {
        FProxies = FConfig->GetTabProxiesAvecInfoAuth();
        ACoches.clear();
        ANbLignes = static_cast<std::int32_t>(FProxies.size());
        return false;
    }
    // A row outside the last copy, negative or past its end, gives an empty text instead of an
    // out-of-range read.
    String GetTexteCellule(TListeSelec*, std::int32_t, std::int32_t ALigne) override {
        return ALigne >= 0 && static_cast<std::size_t>(ALigne) < FProxies.size()
                   ? FProxies[static_cast<std::size_t>(ALigne)]
                   : String();
    }
    String GetTitreColonne(TListeSelec*, std::int32_t, std::int32_t) override {
        return ChargerChaineRessource(FicheConfigClientsHttp_RS_TitreColonne);
    }
    bool EstEnLectureSeule(TListeSelec*, std::int32_t, std::int32_t) override { return true; }
    // Deletion is accepted as soon as one row is given; the message is cleared so that no earlier
    // text remains in it.
    bool AutoriserSuppression(TListeSelec*, const TLignesSelec& ALignes,
                              String& AMessage) override {
        AMessage.clear();
        return !ALignes.empty();
    }
    // Rows are turned into names before the configuration is called, since it knows proxies by
    // name and the row numbers are valid only against the current FProxies. FProxies itself is
    // left as it is and catches up at the next Remplir.
    bool Supprimer(TListeSelec* AListe, const TLignesSelec& ALignes) override {
        TypeListeNoms proxies;
        for (const std::int32_t l : ALignes) proxies.push_back(GetTexteCellule(AListe, 0, l));
        FConfig->SupprimerInfoAuthDeProxies(proxies);
        return true;
    }

private:
    RefPtr<IConfigClientsHttp> FConfig;
    TypeListeNoms FProxies;
};

// Creates a control with its owner, name and parent set, leaving caption and bounds to the caller.
// The form keeps the result as a plain pointer, and its destructor does not delete the controls
// made here: they belong to AOwner.
template <class T>
T* PlacerNomme(TComponent* AOwner, TWinControl* AParent, const char16_t* ANom) {
    auto* c = new T(AOwner);
    c->SetName(ANom);
    c->SetParent(AParent);
    return c;
}

// Ties the wait window to a block: shown on construction, hidden on destruction, so it also goes
// away when the work inside the block throws. Callers open a block just for it, so that it is gone
// before a result or proposal window appears. If no progress object could be created, both ends do
// nothing and the work still runs.
class TFenetreAttente {
public:
    TFenetreAttente() : FProgression(CreerAttente({VXPOInfinie}, u"")) {
        if (FProgression) FProgression->Afficher();
    }
    ~TFenetreAttente() {
        if (FProgression) FProgression->Masquer();
    }

private:
    RefPtr<IProgression> FProgression;
};

}  // namespace

TFicheConfigClientsHttp::TFicheConfigClientsHttp(TComponent* AOwner,
                                                 RefPtr<ISessionsClientsHttp> ASessions,
                                                 RefPtr<IAttente> AAttente,
                                                 bool ARechercherAutresConfig)
    : TVXSkinForm(AOwner, ChargerChaineRessource(FicheConfigClientsHttp_RS_Titre), 1),
      FSessions(std::move(ASessions)),
      FAttente(std::move(AAttente)),
      FRechercherAutresConfig(ARechercherAutresConfig),
      FCouleurSaisie(clWindow) {
    SetName(u"FicheConfigClientsHttp");
    SetClientSize(kLargeurFiche, kHauteurFiche);
    SetMaximiser(false);
    Position = poMainFormCenter;
    KeyPreview = true;
    // Must be loaded before Construire, which uses it as the caption of rbConfigSysteme.
    FLibelleConfigSysteme = ChargerChaineRessource(FicheConfigClientsHttp_RS_ConfigSysteme);
    Construire();
    // The system's defaults read again before the first drawing.
    FSessions->VerifierChangementConfig(true);
    // Needs the controls that Construire created, and comes after the check above so that the
    // first display shows the values just read.
    Actualiser();
    // Subscribing comes last, so that no change is announced to a form whose controls do not exist
    // yet.
    FSessions->AjouterAbonne(this);
}

// Unsubscribes first, so that the session object cannot call a form being destroyed. The list is
// deleted here, while FContenuAuth is still alive: it was given that content as a plain pointer,
// and members are released only after this body has run.
TFicheConfigClientsHttp::~TFicheConfigClientsHttp() {
    FSessions->SupprimerAbonne(this);
    delete lstProxiesAvecInfoAuth;
    lstProxiesAvecInfoAuth = nullptr;
}

// Answers for the subscriber interface and for the root interface, with the same pointer. Any
// other identifier sets the result to null and returns E_NOINTERFACE.
HRESULT TFicheConfigClientsHttp::QueryInterface(const TGUID& AIid, void** AObjet) {
    if (AIid == IAbonneChangementConfigClientsHttp::IID || AIid == IInterface::IID) {
        *AObjet = static_cast<IAbonneChangementConfigClientsHttp*>(this);
        return S_OK;
    }
    *AObjet = nullptr;
    return E_NOINTERFACE;
}

// The user cannot type in these fields: Actualiser writes their text, and the values change
// through the selection windows. Width and position come from the caller, while the height stays
// the one the control gave itself.
TVXEdit* TFicheConfigClientsHttp::EditLectureSeule(int X, int Y, int ALargeur,
                                                   const String& AIndicatif) {
    auto* e = new TVXEdit(this);
    e->SetParent(this);
    e->SetBounds(X, Y, ALargeur, e->Height());
    e->SetReadOnly(true);
    e->SetTexteIndicatif(AIndicatif);
    return e;
}

// Lays the form out from top to bottom with a running y that the lambdas below share by reference.
// titre and radio move y past what they place; libelle and points do not, because a label, its
// field and its button share one row. The caller therefore moves y itself once such a row is
// complete, and reordering the calls moves the controls.
void TFicheConfigClientsHttp::Construire() {
    const String pasDeProxy = ChargerChaineRessource(FicheConfigClientsHttp_RS_PasDeProxy);
    const String aucuneException =
        ChargerChaineRessource(FicheConfigClientsHttp_RS_AucuneException);
    const String libelleExceptions =
        Format(ChargerChaineRessource(ChainesStd_RS_Libelle_S),
               {ChargerChaineRessource(FicheConfigClientsHttp_RS_Exceptions)});
    const int largeurUtile = kLargeurFiche - 2 * kMarge;
    // Columns in numbers: xEdit = 10 + 28 + 190 = 228 and largeurEdit = 685 - 10 - 228 - 28 - 4 =
    // 415. Fields thus run from 228 to 643 and the "..." buttons from 647 to 675, which leaves the
    // right margin of 10.
    const int xEdit = kMarge + kRetrait + kLargeurLibelle;
    const int largeurEdit = kLargeurFiche - kMarge - xEdit - kLargeurBouton - 4;
    int y = kMarge;
    auto titre = [&](const char16_t* ANom, const ChaineRessource& ATexte) {
        auto* p = PlacerNomme<TVXPanelTitre>(this, this, ANom);
        p->SetCaption(ChargerChaineRessource(ATexte));
        p->SetBounds(kMarge, y, largeurUtile, 24);
        y += 30;
        return p;
    };
    auto radio = [&](const char16_t* ANom, const String& ATexte) {
        auto* r = PlacerNomme<TVXRadioButton>(this, this, ANom);
        r->SetCaption(ATexte);
        r->SetBounds(kMarge, y, largeurUtile, 20);
        y += kLigne;
        return r;
    };
    auto libelle = [&](const char16_t* ANom, const String& ATexte) {
        auto* l = PlacerNomme<TVXLabel>(this, this, ANom);
        l->SetCaption(ATexte);
        l->SetLeft(kMarge + kRetrait);
        l->SetTop(y + 3);
        return l;
    };
    auto points = [&](const char16_t* ANom) {
        auto* b = PlacerNomme<TVXButton>(this, this, ANom);
        // The button keeps its column's width whatever the resolution.
        b->SetAutoSize(false);
        b->SetCaption(u"...");
        b->SetBounds(xEdit + largeurEdit + 4, y, kLargeurBouton, 23);
        return b;
    };

    ptChoixProxy = titre(u"ptChoixProxy", FicheConfigClientsHttp_RS_ChoixProxy);
    rbConfigSysteme = radio(u"rbConfigSysteme", FLibelleConfigSysteme);
    // Only the kind of configuration is written here, as in the three other radio buttons;
    // enabling and colouring the dependent fields is left to Actualiser.
    rbConfigSysteme->OnClick = [this](TControl*) {
        FSessions->SetGenreConfigProxy(gcpConfigSysteme);
    };
    lbProxyHttpSysteme =
        libelle(u"lbProxyHttpSysteme", ChargerChaineRessource(FicheConfigClientsHttp_RS_ProxyHttp));
    edProxyHttpSysteme = EditLectureSeule(xEdit, y, largeurEdit, pasDeProxy);
    y += kLigne;
    lbProxyHttpsSysteme = libelle(u"lbProxyHttpsSysteme",
                                  ChargerChaineRessource(FicheConfigClientsHttp_RS_ProxyHttps));
    edProxyHttpsSysteme = EditLectureSeule(xEdit, y, largeurEdit, pasDeProxy);
    y += kLigne;
    lbTabExceptionsProxiesSysteme = libelle(u"lbTabExceptionsProxiesSysteme", libelleExceptions);
    edTabExceptionsProxiesSysteme = EditLectureSeule(xEdit, y, largeurEdit, aucuneException);
    y += kLigne + 4;
    // The system's fields never change here.
    for (TVXEdit* e : {edProxyHttpSysteme, edProxyHttpsSysteme, edTabExceptionsProxiesSysteme})
        e->SetColor(FCouleurLectureSeule);

    rbConfigVelmont =
        radio(u"rbConfigVelmont", ChargerChaineRessource(FicheConfigClientsHttp_RS_ConfigVelmont));
    rbConfigVelmont->OnClick = [this](TControl*) {
        FSessions->SetGenreConfigProxy(gcpConfigVelmont);
    };
    lbProxyHttpVelmont =
        libelle(u"lbProxyHttpVelmont", ChargerChaineRessource(FicheConfigClientsHttp_RS_ProxyHttp));
    edProxyHttpVelmont = EditLectureSeule(xEdit, y, largeurEdit, pasDeProxy);
    btnProxyHttpVelmont = points(u"btnProxyHttpVelmont");
    y += kLigne;
    lbProxyHttpsVelmont = libelle(u"lbProxyHttpsVelmont",
                                  ChargerChaineRessource(FicheConfigClientsHttp_RS_ProxyHttps));
    edProxyHttpsVelmont = EditLectureSeule(xEdit, y, largeurEdit, pasDeProxy);
    btnProxyHttpsVelmont = points(u"btnProxyHttpsVelmont");
    y += kLigne;
    lbTabExceptionsProxiesVelmont = libelle(u"lbTabExceptionsProxiesVelmont", libelleExceptions);
    edTabExceptionsProxiesVelmont = EditLectureSeule(xEdit, y, largeurEdit, aucuneException);
    btnTabExceptionsProxiesVelmont = points(u"btnTabExceptionsProxiesVelmont");
    y += kLigne;
    btnCopierConfigVelmontVersConfigSysteme =
        PlacerNomme<TBoutonBouclier>(this, this, u"btnCopierConfigVelmontVersConfigSysteme");
    btnCopierConfigVelmontVersConfigSysteme->SetCaption(
        ChargerChaineRessource(FicheConfigClientsHttp_RS_CopierVersSysteme));
    // As wide as the fields above it, shield or not.
    btnCopierConfigVelmontVersConfigSysteme->SetAutoSize(false);
    btnCopierConfigVelmontVersConfigSysteme->SetBounds(xEdit, y, largeurEdit, 25);
    // Someone who is not an administrator is asked for the rights on the
    // way: the shield says so before the click.
    btnCopierConfigVelmontVersConfigSysteme->SetBouclier(!EstAdministrateurConfigAdminWindows());
    y += kLigne + 6;
    // A double click on a field and a click on its button share one handler. The fields stay
    // active when another kind of configuration is chosen, since Actualiser disables just the
    // buttons, so each of these handlers checks its radio button itself.
    edProxyHttpVelmont->OnDblClick = [this](TControl*) { btnProxyHttpVelmontClick(); };
    btnProxyHttpVelmont->OnClick = [this](TControl*) { btnProxyHttpVelmontClick(); };
    edProxyHttpsVelmont->OnDblClick = [this](TControl*) { btnProxyHttpsVelmontClick(); };
    btnProxyHttpsVelmont->OnClick = [this](TControl*) { btnProxyHttpsVelmontClick(); };
    edTabExceptionsProxiesVelmont->OnDblClick = [this](TControl*) {
        btnTabExceptionsProxiesVelmontClick();
    };
    btnTabExceptionsProxiesVelmont->OnClick = [this](TControl*) {
        btnTabExceptionsProxiesVelmontClick();
    };
    btnCopierConfigVelmontVersConfigSysteme->OnClick = [this](TControl*) {
        btnCopierConfigVelmontVersConfigSystemeClick();
    };

    rbUrlConfigProxies = radio(u"rbUrlConfigProxies",
                               ChargerChaineRessource(FicheConfigClientsHttp_RS_UrlConfigProxies));
    rbUrlConfigProxies->OnClick = [this](TControl*) {
        FSessions->SetGenreConfigProxy(gcpUrlConfig);
    };
    // This field has no label and starts at the indent, 38, with a width of 228 + 415 - 38 = 605.
    // It ends at 643 like the fields above, so its button falls in the same column as theirs.
    edUrlConfigProxies =
        EditLectureSeule(kMarge + kRetrait, y, xEdit + largeurEdit - kMarge - kRetrait,
                         ChargerChaineRessource(FicheConfigClientsHttp_RS_UrlADefinir));
    btnUrlConfigProxies = points(u"btnUrlConfigProxies");
    edUrlConfigProxies->OnDblClick = [this](TControl*) { btnUrlConfigProxiesClick(); };
    btnUrlConfigProxies->OnClick = [this](TControl*) { btnUrlConfigProxiesClick(); };
    y += kLigne + 4;
    rbWpad = radio(u"rbWpad", ChargerChaineRessource(FicheConfigClientsHttp_RS_Wpad));
    rbWpad->OnClick = [this](TControl*) { FSessions->SetGenreConfigProxy(gcpWpad); };
    y += 4;

    ptAuthentification = titre(u"ptAuthentification", FicheConfigClientsHttp_RS_Authentification);
    // The content is kept in a member because the list receives a plain pointer to it below; a
    // local reference would be gone at the end of this method.
    FContenuAuth = RefPtr<TContenuSelec>(
        Creer<TContenuProxiesAvecAuth>(RefPtr<IConfigClientsHttp>(FSessions.get())));
    lstProxiesAvecInfoAuth = TListeSelec::Create(this, nullptr);
    lstProxiesAvecInfoAuth->SetName(u"lstProxiesAvecInfoAuth");
    lstProxiesAvecInfoAuth->Placer(this, kMarge, y);
    lstProxiesAvecInfoAuth->DefinirColonnes({0}, {largeurUtile - 40});
    lstProxiesAvecInfoAuth->SetHauteursLignesTitre({1.0});
    // With several rows selectable, Supprimer can receive more than one row and removes their
    // credentials in a single call.
    lstProxiesAvecInfoAuth->SetContenu(
        FContenuAuth.get(),
        {cSelecAvecMultiSelection, cSelecSupprPoubelle, cSelecSansBoutonRecherche});
    lstProxiesAvecInfoAuth->SetBounds(kMarge, y, largeurUtile, 110);
    y += 110 + 8;

    ptAnciennesVersionsTLS =
        titre(u"ptAnciennesVersionsTLS", FicheConfigClientsHttp_RS_SecuriteHttps);
    cbAnciennesVersionsTLS = PlacerNomme<TVXCheckBox>(this, this, u"cbAnciennesVersionsTLS");
    cbAnciennesVersionsTLS->SetCaption(
        ChargerChaineRessource(FicheConfigClientsHttp_RS_VersionsTLSDuSysteme));
    cbAnciennesVersionsTLS->SetBounds(kMarge, y, largeurUtile, 20);
    // Takes effect at the click, like the radio buttons: the form has no validation step.
    cbAnciennesVersionsTLS->OnClick = [this](TControl*) {
        FSessions->SetAnciennesVersionsTLS(cbAnciennesVersionsTLS->Checked());
    };

    btnFermer = PlacerNomme<TVXButton>(this, this, u"btnFermer");
    btnFermer->SetCaption(ChargerChaineRessource(FicheConfigClientsHttp_RS_Fermer));
    btnFermer->SetBounds(kLargeurFiche - kMarge - 90, kHauteurFiche - kMarge - 25, 90, 25);
    // Closing neither saves nor cancels anything, as the settings were written when they were
    // changed.
    btnFermer->OnClick = [this](TControl*) { Close(); };
    btnTester = PlacerNomme<TVXButton>(this, this, u"btnTester");
    btnTester->SetCaption(ChargerChaineRessource(FicheConfigClientsHttp_RS_Tester));
    // Placed from the right edge: 685 - 10 - 90 - 6 - 180 = 399, so it ends at 579, 6 pixels
    // before btnFermer at 585. Changing the width of btnFermer means changing the 90 here too.
    btnTester->SetBounds(kLargeurFiche - kMarge - 90 - 6 - 180, kHauteurFiche - kMarge - 25, 180,
                         25);
    btnTester->OnClick = [this](TControl*) { btnTesterClick(); };
}

// Repaints the whole form from the session object and writes nothing back. The states are set with
// SetCheckedSansEvenement so that OnClick does not run; otherwise showing a setting would store it
// again. The radio buttons are all compared with the same g, so at most one ends up checked.
void TFicheConfigClientsHttp::Actualiser() {
    const TypeGenreConfigProxyClientsHttp g = FSessions->GetGenreConfigProxy();
    rbConfigSysteme->SetCheckedSansEvenement(g == gcpConfigSysteme);
    edProxyHttpSysteme->SetText(FSessions->GetProxyHttpSysteme());
    edProxyHttpsSysteme->SetText(FSessions->GetProxyHttpsSysteme());
    edTabExceptionsProxiesSysteme->SetText(Joindre(FSessions->GetTabExceptionsProxiesSysteme()));

    // The program's own proxies stay visible under another kind of configuration; only the buttons
    // and the background colour tell that they cannot be edited then.
    const bool velmont = g == gcpConfigVelmont;
    rbConfigVelmont->SetCheckedSansEvenement(velmont);
    edProxyHttpVelmont->SetText(FSessions->GetProxyHttpVelmont());
    edProxyHttpsVelmont->SetText(FSessions->GetProxyHttpsVelmont());
    edTabExceptionsProxiesVelmont->SetText(Joindre(FSessions->GetTabExceptionsProxiesVelmont()));
    for (TVXButton* b : {btnProxyHttpVelmont, btnProxyHttpsVelmont, btnTabExceptionsProxiesVelmont})
        b->SetEnabled(velmont);
    for (TVXEdit* e : {edProxyHttpVelmont, edProxyHttpsVelmont, edTabExceptionsProxiesVelmont})
        e->SetColor(velmont ? FCouleurSaisie : FCouleurLectureSeule);

    const bool url = g == gcpUrlConfig;
    rbUrlConfigProxies->SetCheckedSansEvenement(url);
    edUrlConfigProxies->SetText(FSessions->GetUrlConfigProxies());
    btnUrlConfigProxies->SetEnabled(url);
    edUrlConfigProxies->SetColor(url ? FCouleurSaisie : FCouleurLectureSeule);

    rbWpad->SetCheckedSansEvenement(g == gcpWpad);

    // When the system's TLS versions are in use, the box is shown disabled and unchecked whatever
    // value is stored. That stored value is not touched, so it shows again once the box can be
    // edited.
    const bool tlsModifiable = !FSessions->GetUtiliserVersionsTLSDuSysteme();
    cbAnciennesVersionsTLS->SetEnabled(tlsModifiable);
    cbAnciennesVersionsTLS->SetCheckedSansEvenement(tlsModifiable &&
                                                    FSessions->GetAnciennesVersionsTLS());

    // The emptiness is read from the session object and not from the list, then drives both the
    // bin button and the text shown in place of rows.
    const bool aucun = FSessions->GetTabProxiesAvecInfoAuth().empty();
    lstProxiesAvecInfoAuth->Actualiser(false);
    // The list may have no bin button, hence the test on the pointer.
    if (TVXFlatBoutonImage* poubelle = lstProxiesAvecInfoAuth->ListeChoix->GetBouton(bPoubelle))
        poubelle->SetEnabled(!aucun);
    lstProxiesAvecInfoAuth->ListeChoix->SetZoneLibre(
        aucun, ChargerChaineRessource(FicheConfigClientsHttp_RS_AucunAuthentifiant));
}

// Does nothing unless the program's own configuration is chosen, which matters for the double
// click on the field. The button is passed as the control to open the window beside.
void TFicheConfigClientsHttp::btnProxyHttpVelmontClick() {
    if (rbConfigVelmont->Checked())
        ChoisirProxyConfigClientsHttp(RefPtr<IConfigClientsHttp>(FSessions.get()), FAttente, false,
                                      btnProxyHttpVelmont);
}

// Same path as for HTTP; the flag set to true selects the HTTPS proxy.
void TFicheConfigClientsHttp::btnProxyHttpsVelmontClick() {
    if (rbConfigVelmont->Checked())
        ChoisirProxyConfigClientsHttp(RefPtr<IConfigClientsHttp>(FSessions.get()), FAttente, true,
                                      btnProxyHttpsVelmont);
}

void TFicheConfigClientsHttp::btnTabExceptionsProxiesVelmontClick() {
    if (rbConfigVelmont->Checked())
        ChoisirExceptionsConfigClientsHttp(RefPtr<IConfigClientsHttp>(FSessions.get()),
                                           btnTabExceptionsProxiesVelmont);
}

// Here the guard is the automatic configuration radio button, the one that also enables
// btnUrlConfigProxies.
void TFicheConfigClientsHttp::btnUrlConfigProxiesClick() {
    if (rbUrlConfigProxies->Checked())
        ChoisirUrlConfigClientsHttp(RefPtr<IConfigClientsHttp>(FSessions.get()), FAttente,
                                    btnUrlConfigProxies);
}

// The launcher is looked up at each click in the dictionary of extensions. If it is not registered
// there, or is registered as null, the user gets an error message and the system's configuration
// is left alone.
void TFicheConfigClientsHttp::btnCopierConfigVelmontVersConfigSystemeClick() {
    RefPtr<ILanceurConfigAdminWindows> lanceur;
    if (!TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(lanceur) ||
        !lanceur) {
        I_MessageSimple::AfficherErreur(
            ChargerChaineRessource(GestionMenuConfiguration_RS_AdminWindowsIndisponible));
        return;
    }
    TypeParamConfigAdminWindows parametres;
    // Asks for this one change; the other parameters keep their default values.
    parametres.ChangerConfigHttpSysteme = true;
    lanceur->LancerConfigAdminWindows(this, parametres, FSessions.get());
}

// Searches for other configurations and offers what was found. When nothing is found,
// AAvecMessageSiAucune decides: a search the user asked for says so, the one made at opening stays
// silent.
void TFicheConfigClientsHttp::Rechercher(bool AAvecMessageSiAucune) {
    TypeTabPropositionsModifConfigClientsHttp p;
    {
        // The inner block ends the wait window before the proposals or the message open; without
        // it, the wait window would stay up during their modal display.
        TFenetreAttente attente;
        p = FSessions->RechercherAutresConfig(FAttente.get());
    }
    if (!p.empty())
        TContenuSelecProposition::Afficher(RefPtr<IConfigClientsHttp>(FSessions.get()), p);
    else if (AAvecMessageSiAucune)
        I_MessageSimple::AfficherErreur(
            ChargerChaineRessource(FicheConfigClientsHttp_RS_AucuneSuggestion));
}

// Tests the current configuration and shows the results, then searches if the user asks for it.
// Holding Shift and Ctrl during the click skips the test and goes straight to the search.
void TFicheConfigClientsHttp::btnTesterClick() {
    IEtatClavier& clavier = EtatClavier::Courant();
    if (!(clavier.ShiftEnfonce() && clavier.ControleEnfonce())) {
        TypeTabResultatsTestsConfigClientsHttp r;
        {
            TFenetreAttente attente;
            r = FSessions->TesterConfig(FAttente.get());
        }
        // A failure adds the button that asks for a search: the options are 1 | 2 = 3 after a
        // failed test and 1 after a successful one.
        const bool echec = AvecEchecTestConfigClientsHttp(r);
        const bool chercher = TContenuSelecResultat::AfficherResultats(
            RefPtr<IConfigClientsHttp>(FSessions.get()),
            ChargerChaineRessource(FicheConfigClientsHttp_RS_TestConfigurationCourante), r,
            kResultatsAvecProxyUtilise | (echec ? kResultatsAvecChercherMeilleure : 0));
        // The search needs both a failed test and a press on that button; closing the results
        // window ends the action here.
        if (!(echec && chercher)) return;
    }
    Rechercher(true);
}

// The search is posted as a message instead of being run here, because it would otherwise block
// the form before it is drawn. The message is handled later by Dispatch, once the message loop
// runs.
void TFicheConfigClientsHttp::DoShow() {
    TVXSkinForm::DoShow();
    if (FRechercherAutresConfig) PostMessage(Handle(), kMessageRechercherAutresConfig, 0, 0);
}

void TFicheConfigClientsHttp::RechercherALOuverture() {
    // The form finishes appearing first; a form already being closed does
    // not search.
    TApplication::ProcessMessages();
    // Has to be read after ProcessMessages, which can run a click on btnFermer or another closing
    // action and so change the modal result.
    if (ModalResult() != mrNone) return;
    Rechercher(false);
}

// Handles the form's own message and stops there. Everything else must go on to the base class,
// which does the normal work of the window.
void TFicheConfigClientsHttp::Dispatch(TMessage& AMessage) {
    if (AMessage.Msg == kMessageRechercherAutresConfig) {
        RechercherALOuverture();
        return;
    }
    TVXSkinForm::Dispatch(AMessage);
}

// Registers the function that displays this form, so it has to run before anyone asks for the
// window. Each display creates a new form, and the unique_ptr destroys it when ShowModal returns
// or throws, which also ends its subscription.
void InscrireFicheConfigClientsHttp() {
    DefinirAfficheurFicheConfigClientsHttp([](TWinControl* AParent, ISessionsClientsHttp* ASessions,
                                              IAttente* AAttente, bool ARechercher) {
        std::unique_ptr<TFicheConfigClientsHttp> f(
            CreerVXForm<TFicheConfigClientsHttp>(AParent, RefPtr<ISessionsClientsHttp>(ASessions),
                                                 RefPtr<IAttente>(AAttente), ARechercher));
        f->ShowModal();
    });
}

}  // namespace vx
