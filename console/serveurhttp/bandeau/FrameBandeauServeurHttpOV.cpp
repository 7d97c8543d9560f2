/*
 * Lays out the strip shown above a web server's tabs and keeps it in step with one entity. The
 * constructor builds empty controls; Attacher then gives the entity and subscribes to it. A
 * notification leads to ActualiserBoutons, which chooses the buttons' actions, places the buttons
 * and ends in ActualiserAffichage. That method takes a snapshot through LireEtat and passes it to
 * CalculerAffichageBandeauServeurHttp, whose result is copied into the labels and the diode. A
 * refresh pass enters by Actualiser and leaves the choice of actions alone.
 */
#include "console/serveurhttp/bandeau/FrameBandeauServeurHttpOV.h"

#include "console/barre/ControleServeurAdministrable.h"
#include "console/controleur/entite/BoutonAction.h"
#include "console/controleur/entite/I_AfficheurAProposDeOV.h"
#include "console/dialogues/BoutonsFiche.h"
#include "console/menus/BoutonBouclier.h"
#include "console/serveurhttp/entite/EtatPublicationServeurHttp.h"
#include "console/serveurhttp/entite/GestionServeurAdministreServeurHttpOV.h"
#include "console/serveurhttp/publication/GestionASPublicationServeurHttp.h"
#include "console/serveurs/GestionServeurAdministreSignaleOV.h"
#include "console/serveurs/LienBandeauServeurAdministre.h"
#include "foundation/core/Exception.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/drawing/images/CacheImages.h"
#include "users/base/IGestionBaseUtilisateurs.h"

namespace vx {

namespace {
// At 96 DPI.
constexpr int kLargeur = 640;
constexpr int kHauteur = 72;
constexpr int kHauteurSeparation = 3;
constexpr int kLargeurMarge = 10;
constexpr int kHautEtat = 4;
constexpr int kHautNomBase = 38;
constexpr int kMargeBouton = 6;
constexpr int kHautBoutons = 8;
constexpr int kEcartBoutons = 4;
constexpr int kEcartDiode = 10;
// Both this gap and the diode's are counted from the end of the state text: the diode starts 10
// after it and the connection text 40 after it, which leaves 30 for the diode's width and the
// space behind it.
constexpr int kEcartEtatConnexion = 40;
constexpr int kTailleEtat = 18;
constexpr int kTailleLignes = 14;

// The caption is emptied, so the label shows nothing until ActualiserAffichage fills it.
TVXLabel* CreerLabel(TComponent* AOwner, TWinControl* AParent, const String& ANom, int ATaille) {
    auto* label = new TVXLabel(AOwner);
    label->SetName(ANom);
    label->SetParent(AParent);
    label->SetCaption(String());
    label->Font().SetSize(ATaille);
    label->Font().SetStyle(TFontStyles{fsBold});
    return label;
}

// No caption or click handler is given here: the button gets its action later, through Lier.
TBoutonBouclier* CreerBouton(TComponent* AOwner, TWinControl* AParent, const String& ANom) {
    auto* bouton = new TBoutonBouclier(AOwner);
    bouton->SetName(ANom);
    bouton->SetParent(AParent);
    // Between two post-resize placements (and before the panel has a
    // window, when none comes) the button keeps its gap to the right edge.
    bouton->SetAnchors(akTop | akRight);
    return bouton;
}
}  // namespace

// No entity is needed yet. The texts stay empty and the buttons carry no action until Attacher is
// called.
TFrameBandeauServeurHttpOV::TFrameBandeauServeurHttpOV(TComponent* AOwner, TVXSkinData* ASkinData)
    : TVXSkinFrame(AOwner, ASkinData) {
    SetName(u"FrameBandeauServeurHttpOV");
    // Laid out at 96 DPI: the frame is scaled with the window it joins.
    SetBounds(0, 0, kLargeur, kHauteur);
    PanelSeparation = PlacerAligne<TVXSkinPanel>(this, this, u"PanelSeparation", alBottom);
    PanelSeparation->SetHeight(kHauteurSeparation);
    PanelSeparation->SetMargins({0, 0, 0, 0});
    // The left margin of the texts.
    PanelNomBase = PlacerAligne<TVXSkinPanel>(this, this, u"PanelNomBase", alLeft);
    PanelNomBase->SetWidth(kLargeurMarge);
    PanelNomBase->SetMargins({0, 0, 0, 0});
    // With the margins at zero, the client panel gets what the two others leave: 630 by 69 out of
    // 640 by 72 at 96 DPI.
    PanelEtat = PlacerAligne<TVXSkinPanel>(this, this, u"PanelEtat", alClient);
    PanelEtat->SetMargins({0, 0, 0, 0});

    LabelEtat = CreerLabel(this, PanelEtat, u"LabelEtat", kTailleEtat);
    LabelEtat->SetLeft(0);
    LabelEtat->SetTop(kHautEtat);
    ImageDiode = new TImageTuile(this);
    ImageDiode->SetName(u"ImageDiode");
    ImageDiode->SetParent(PanelEtat);
    ImageDiode->SetVisible(false);
    LabelEtatConnexionServeur =
        CreerLabel(this, PanelEtat, u"LabelEtatConnexionServeur", kTailleLignes);
    LabelNomBase = CreerLabel(this, PanelEtat, u"LabelNomBase", kTailleLignes);
    LabelNomBase->SetLeft(0);
    LabelNomBase->SetTop(kHautNomBase);
    BtnAction = CreerBouton(this, PanelEtat, u"BtnAction");
    BtnAction->SetTop(kHautBoutons);
    BtnActnServiceWindows = CreerBouton(this, PanelEtat, u"BtnActnServiceWindows");
    // Stacked under the first button from its real height: with a height of 24 the top is 8 + 24 +
    // 4 = 36.
    BtnActnServiceWindows->SetTop(BtnAction->Top() + BtnAction->Height() + kEcartBoutons);
    BtnActnServiceWindows->SetVisible(false);
    // Hooked up once both buttons exist, because the handler dereferences them without a test.
    PanelEtat->OnPostResize = [this](TControl*) { PanelEtatPostResize(); };

    LierCouleurSeparationAuSkin(*this, *PanelSeparation, ASkinData);
    // A first placement by hand, so that the buttons do not depend on a resize coming.
    PanelEtatPostResize();
}

// The links go first: the reactions held by FLien capture this, and the two others are tied to
// buttons of this frame.
TFrameBandeauServeurHttpOV::~TFrameBandeauServeurHttpOV() {
    FLien.reset();
    FLienAction.reset();
    FLienServiceWindows.reset();
    // The configuration menu outlives the banner: its about item must not
    // reach it any more.
    if (FActionAPropos) {
        FActionAPropos->OnUpdate = nullptr;
        FActionAPropos->OnExecute = nullptr;
        // OnUpdate may have left the item disabled for a server that could not be reached; with
        // the handler gone, the banner can no longer enable it again.
        FActionAPropos->SetEnabled(true);
    }
}

void TFrameBandeauServeurHttpOV::ConserverServices(RefPtr<IInterface> ASessionsHttp,
                                                   RefPtr<IInterface> AAttente) {
    FSessionsHttp = std::move(ASessionsHttp);
    FAttente = std::move(AAttente);
}

void TFrameBandeauServeurHttpOV::Attacher(TGestionServeurAdministreServeurHttpOV* AEntite) {
    // A null entity is refused here, so FEntite is null only before the first successful call.
    if (!AEntite) throw EArgumentException(u"TFrameBandeauServeurHttpOV.Attacher");
    FEntite = AEntite;
    // The first reaction refreshes the buttons and the display; the second does the same and then
    // asks for a tab.
    FLien = std::make_unique<TLienBandeauServeurAdministre>(
        *FEntite, this,
        TLienBandeauServeurAdministre::TypeReactions{[this] { ActualiserBoutons(); },
                                                     [this] { SurChangementEtat(); }});
    // Shows the present state at once instead of waiting for a notification. Unlike
    // SurChangementEtat, it does not touch the tabs.
    ActualiserBoutons();
}

std::vector<TypeInfosMenus> TFrameBandeauServeurHttpOV::CreerMenus() {
    // The menu is made of the entity's own actions, so a call before Attacher gives an empty list.
    if (!FEntite) return {};
    // Actions and options pair up by position: the stop action with OFM_Break, the Windows-service
    // action with OFM_Elevation. An action added to one list needs its entry in the other.
    return {UtilitairesAffichageAdminServeur::CreerInfosMenus(
        {ChargerChaineRessource(BandeauServeurHttp_RS_Fichier)}, {false}, {0},
        {RefPtr<TAction>(FEntite->ActionArretApplication()),
         RefPtr<TAction>(FEntite->ActionServiceWindows())},
        {TypeOptionsFabricationMenus{OFM_Break}, TypeOptionsFabricationMenus{OFM_Elevation}})};
}

void TFrameBandeauServeurHttpOV::LierAPropos(RefPtr<TAction> AActionAPropos) {
    FActionAPropos = std::move(AActionAPropos);
    if (!FActionAPropos) return;
    // Both handlers capture this, which is why the destructor clears them. The entity is tested at
    // each update, so the item may be bound before Attacher and is then disabled.
    FActionAPropos->OnUpdate = [this](TAction* AAction) {
        AAction->SetEnabled(FEntite && !FEntite->EstInaccessible());
    };
    FActionAPropos->OnExecute = [this](TAction*) { AfficherAPropos(); };
}

// ActualiserBoutons comes here at each notification, so a link that already carries the action is
// kept rather than rebuilt. A null action leaves the button without a link.
void TFrameBandeauServeurHttpOV::Lier(std::unique_ptr<TLienBoutonAction>& ALien,
                                      TBoutonBouclier* ABouton, TAction* AAction) {
    if (ALien && ALien->Action() == AAction) return;
    // Released before the new link is built: a plain assignment would construct the new one first,
    // and two links would hold the same button for a moment.
    ALien.reset();
    if (AAction) ALien = std::make_unique<TLienBoutonAction>(ABouton, RefPtr<TAction>(AAction));
}

TAction* TFrameBandeauServeurHttpOV::ActionBouton() const {
    return FLienAction ? FLienAction->Action() : nullptr;
}

TAction* TFrameBandeauServeurHttpOV::ActionBoutonServiceWindows() const {
    return FLienServiceWindows ? FLienServiceWindows->Action() : nullptr;
}

void TFrameBandeauServeurHttpOV::ActualiserBoutons() {
    if (!FEntite) return;
    const std::uint8_t etat = FEntite->GetEtatPublication();
    // The choice rests on three facts: the publication state, whether the service is installed and
    // whether the user is a Windows administrator. The rest of this method applies the result.
    const TypeBoutonsBandeauServeurHttp boutons = CalculerBoutonsBandeauServeurHttp(
        etat, FEntite->ServiceWindowsInstalle(), FEntite->EstAdministrateurWindows());
    // Stays null for a value the switch does not list, and Lier then unbinds the button.
    TAction* action = nullptr;
    switch (boutons.Action) {
        case TypeActionBandeauServeurHttp::Supprimer:
            action = &FEntite->ActionSupprimer();
            break;
        case TypeActionBandeauServeurHttp::Connexion:
            action = FEntite->ActionConnexion();
            break;
        case TypeActionBandeauServeurHttp::Publication:
            action = &FEntite->ActionPublication();
            break;
    }
    // Bound before the shield is set: when the shield changes, SetBouclier measures the button
    // again, and that should happen with the new action in place.
    Lier(FLienAction, BtnAction, action);
    BtnAction->SetBouclier(boutons.BouclierAction);
    if (boutons.ServiceVisible) {
        // The link shows the button as the action is: hidden for a server
        // whose service this console does not drive.
        Lier(FLienServiceWindows, BtnActnServiceWindows, FEntite->ActionServiceWindows());
        BtnActnServiceWindows->SetBouclier(boutons.BouclierService);
    } else {
        // The link is dropped before the button is hidden, since a live link could show it again
        // from the action's state.
        FLienServiceWindows.reset();
        BtnActnServiceWindows->SetVisible(false);
    }
    // The shield or a new caption may have changed the widths, so the left edges are worked out
    // again.
    PanelEtatPostResize();
    ActualiserAffichage();
}

String TFrameBandeauServeurHttpOV::NomSystemeServeurDonnees() {
    // The users base the server carries, its article for this server, then
    // the data server's: any missing link leaves the name empty.
    auto* gestion = dynamic_cast<IGestionBaseUtilisateurs*>(
        FEntite->GetExtensionParNomClasse(kClasseExtensionBaseUtilisateurs));
    // The dynamic_cast gives null for a missing extension as well as for one of another type, so
    // one test covers both.
    TBaseXiUTI* base = gestion ? gestion->GetBaseUTI() : nullptr;
    if (!base || !base->ServeurSecondaire || !base->ServeurDonnees) return {};
    const std::uint32_t numero = FEntite->GetNumeroServeurSecondaire();
    TypeServeurSecondaire serveur;
    // Zero means no article and is not looked up. For example, server 7 whose article names data
    // server 3 gives the NomSysteme of article 3; an article naming data server 0 gives an empty
    // name.
    if (numero == 0 || !base->ServeurSecondaire->Lire(numero, serveur)) return {};
    TypeServeurDonnees donnees;
    if (serveur.NumeroServeurDonnees == 0 ||
        !base->ServeurDonnees->Lire(serveur.NumeroServeurDonnees, donnees))
        return {};
    return donnees.NomSysteme;
}

// Reads the entity without testing it: ActualiserAffichage has done so before calling. Names that
// do not apply to the state keep their default.
TypeEtatBandeauServeurHttp TFrameBandeauServeurHttpOV::LireEtat() {
    TypeEtatBandeauServeurHttp etat;
    etat.EtatPublication = FEntite->GetEtatPublication();
    etat.EtatConnexion = FEntite->GetEtat();
    etat.PairConnecte = FEntite->EstConnecte();
    etat.ServiceInstalle = FEntite->ServiceWindowsInstalle();
    etat.Nom = FEntite->Nom();
    // Compared by order, not equality: the states numbered above this one read the name too, so
    // the numbering of the states matters here.
    if (etat.EtatPublication >= kEtatPublicationPrete) {
        if (auto* publication = FEntite->GetExtension<TGestionASPublicationServeurHttp>())
            etat.NomBaseAssociee = publication->Infos().NomBaseAssociee;
    }
    if (etat.EtatPublication == kEtatPublicationBaseNonChargee)
        etat.NomSystemeServeurDonnees = NomSystemeServeurDonnees();
    return etat;
}

// The loop goes through addresses because unique_ptr cannot be copied into an initializer list; a
// button without a link is skipped.
void TFrameBandeauServeurHttpOV::Actualiser() {
    // The buttons' actions follow the server between its state changes
    // (the connect action's caption comes from its update).
    for (const auto* lien : {&FLienAction, &FLienServiceWindows})
        if (*lien) (*lien)->Actualiser();
    ActualiserAffichage();
}

void TFrameBandeauServeurHttpOV::ActualiserAffichage() {
    if (!FEntite) return;
    const TypeAffichageBandeauServeurHttp affichage =
        CalculerAffichageBandeauServeurHttp(LireEtat());
    const auto s = [this](int v) { return VXDPI::ValeurSelonDPIDonne(v, PanelEtat->CurrentPPI()); };
    // Set before the width is read, as the diode and the connection text are placed from the end
    // of this text. At 96 DPI, a label 200 wide at left 0 puts them at 210 and 240.
    LabelEtat->SetCaption(affichage.Etat);
    const int apresEtat = LabelEtat->Left() + LabelEtat->Width();
    FDiode = affichage.Diode;
    ImageDiode->SetVisible(affichage.DiodeVisible);
    // An empty name clears the picture; the diode then keeps its old size and place, which the
    // next picture replaces.
    ImageDiode->SetImage(FDiode.empty() ? nullptr : GetImageRessource(FDiode));
    if (ImageDiode->Image()) {
        ImageDiode->AjusterAImage(0);
        ImageDiode->SetLeft(apresEtat + s(kEcartDiode));
        // Centred on the state text: with a label 30 high at top 4 and a diode 16 high, the top is
        // 4 + 7 = 11.
        ImageDiode->SetTop(LabelEtat->Top() + (LabelEtat->Height() - ImageDiode->Height()) / 2);
    }
    LabelEtatConnexionServeur->SetCaption(affichage.EtatConnexionServeur);
    LabelEtatConnexionServeur->SetLeft(apresEtat + s(kEcartEtatConnexion));
    // The smaller text shares the bottom edge of the state text, not its top: 4 + 30 - 20 = 14 for
    // heights of 30 and 20.
    LabelEtatConnexionServeur->SetTop(LabelEtat->Top() + LabelEtat->Height() -
                                      LabelEtatConnexionServeur->Height());
    LabelNomBase->SetCaption(affichage.NomBase);
}

void TFrameBandeauServeurHttpOV::ChangeScale(int AM, int AD) {
    TVXSkinFrame::ChangeScale(AM, AD);
    // The base class has scaled the controls by now. Positions that depend on measured text are
    // then computed afresh; without an entity there is no text to measure.
    if (AM != AD && FEntite) {
        ActualiserAffichage();
        PanelEtatPostResize();
    }
}

// Right-aligns both buttons, the hidden one included, so that it is in place when shown. A panel
// 630 wide and a button 120 wide give a left of 630 - 120 - 6 = 504.
void TFrameBandeauServeurHttpOV::PanelEtatPostResize() {
    const int marge = VXDPI::ValeurSelonDPIDonne(kMargeBouton, PanelEtat->CurrentPPI());
    for (TBoutonBouclier* bouton : {BtnAction, BtnActnServiceWindows})
        bouton->SetLeft(PanelEtat->Width() - bouton->Width() - marge);
}

void TFrameBandeauServeurHttpOV::SurChangementEtat() {
    ActualiserBoutons();
    // The publication settings, when no tab is current yet.
    if (FEntite) FEntite->ActiverOnglet(kOngletServeurHttpParametresPublication);
}

void TFrameBandeauServeurHttpOV::AfficherAPropos() {
    RefPtr<IAfficheurAProposDeOV> afficheur;
    // Without a registered box the command does nothing.
    if (!TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet(afficheur) ||
        !afficheur || !FEntite)
        return;
    // Read once and used twice. The last argument is true for a server that can be reached but
    // gives no peer with the controller's functions; for an unreachable one the peer is not asked
    // for.
    const bool accessible = FEntite->EstAccessible();
    // The box tells the web server's own identity, not the console's.
    afficheur->AfficherAProposDe(
        FEntite->InformationServeur().get(), accessible,
        accessible && !FEntite->GetInterlocuteur(kFonctionsInterlocuteurControleurServeurHttp));
}

HRESULT TFrameBandeauServeurHttpOV::QueryInterface(const TGUID& AIid, void** AObjet) {
    // No reference is counted on success: _AddRef and _Release do nothing here, so an interface
    // obtained this way does not keep the banner alive.
    if (AIid == IActualisable::IID || AIid == IInterface::IID) {
        *AObjet = static_cast<IActualisable*>(this);
        return S_OK;
    }
    *AObjet = nullptr;
    return E_NOINTERFACE;
}

}  // namespace vx
