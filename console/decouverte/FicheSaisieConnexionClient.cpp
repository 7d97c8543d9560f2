#include "console/decouverte/FicheSaisieConnexionClient.h"

#include <memory>

#include "console/decouverte/BoutonRechercheServeur.h"
#include "console/decouverte/FrameConnexionServeurAvecDecouverte.h"
#include "console/decouverte/OuvertureRechercheUDP.h"
#include "console/dialogues/BoutonsFiche.h"
#include "foundation/text/ChainesBase.h"
#include "transport/reseau/UtilitairesReseau.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/boutons/VXFlatBoutonImage.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/controls/saisies/EditionSkin.h"
#include "ui/forms/fiches/VXForm.h"
#include "ui/forms/utilitaires/ControlsUtils.h"
#include "ui/window/Fenetres.h"
#include "ui/window/controles/Panneau.h"

namespace vx {

namespace {

// At 96 DPI.
constexpr int kLargeurChamps = 380;
constexpr int kLargeurPort = 100;
constexpr int kEcartLibelle = 4;
constexpr int kEcartChamps = 8;
constexpr int kHauteurRecherche = 40;

// Posted to the dialog when a refused port must take the focus back: not
// while the focus is moving.
constexpr std::uint32_t kMessageReprendreFocusPort = 0x500;

// A base's name as the user knows it: "Lycee.2024.vxb" is "Lycee.2024".
String SansExtension(const String& ANomBase) {
    const std::size_t point = ANomBase.rfind(u'.');
    const std::size_t separateur = ANomBase.find_last_of(u"/\\");
    if (point == String::npos || (separateur != String::npos && point < separateur))
        return ANomBase;
    return ANomBase.substr(0, point);
}

}  // namespace

TFicheSaisieConnexionClient::TFicheSaisieConnexionClient(TComponent* AOwner)
    : TVXSkinForm(AOwner, ChargerChaineRessource(FicheSaisieConnexionClient_RS_TitreModification),
                  1) {
    BorderStyle = bsDialog;
    Position = poScreenCenter;
    SetClientSize(kLargeurChamps + 2 * kMargeFiche, 300);

    // Bottom first: the band keeps the bottom whatever the panels above.
    PanelBoutons = CreerBandeauBoutons(this);
    PanelBoutons->SetName(u"PanelBoutons");
    BtnAnnuler =
        AjouterBouton(PanelBoutons, ChargerChaineRessource(FichesConsole_RS_Annuler), mrCancel);
    BtnAnnuler->SetName(u"BtnAnnuler");
    BtnAnnuler->Cancel = true;
    BtnValider =
        AjouterBouton(PanelBoutons, ChargerChaineRessource(FichesConsole_RS_Valider), mrOk);
    BtnValider->SetName(u"BtnValider");
    BtnValider->Default = true;

    PanelRechercheUDP = PlacerAligne<TVXSkinPanel>(this, this, u"PanelRechercheUDP", alTop);
    PanelRechercheUDP->SetMargins({0, 0, 0, 0});
    PanelRechercheUDP->SetHeight(kHauteurRecherche);
    const TypeLigneRechercheServeur recherche = CreerLigneRechercheServeur(
        this, PanelRechercheUDP, u"LabelRechercherServeurUDP",
        ChargerChaineRessource(FicheSaisieConnexionClient_RS_RechercheUDP),
        u"BtnRechercherServeurUDP", kMargeFiche);
    LabelRechercherServeurUDP = recherche.Libelle;
    BtnRechercherServeurUDP = recherche.Bouton;
    BtnRechercherServeurUDP->OnClick = [this](TControl*) { BtnRechercherServeurUDPClick(); };

    PanelSaisie = PlacerAligne<TVXSkinPanel>(this, this, u"PanelSaisie", alTop);
    PanelSaisie->SetMargins({0, 0, 0, 0});
    LabelConsigne = new TVXLabel(this);
    LabelConsigne->SetName(u"LabelConsigne");
    LabelConsigne->SetParent(PanelSaisie);
    LabelConsigne->SetLblStyle(LMainInformation);
    LabelConsigne->SetCaption(ChargerChaineRessource(FicheSaisieConnexionClient_RS_Consigne));
    LabelConsigne->SetLeft(kMargeFiche);
    LabelConsigne->SetTop(kMargeFiche);
    int bas = LabelConsigne->Top() + LabelConsigne->Height();

    auto placer = [this, &bas](TVXLabel*& ALabel, TVXEdit*& AEdit, const char16_t* ANom,
                               const ChaineRessource& ACaption, int ALargeur) {
        ALabel = new TVXLabel(this);
        ALabel->SetName(String(u"Label") + ANom);
        ALabel->SetParent(PanelSaisie);
        ALabel->SetCaption(ChargerChaineRessource(ACaption));
        ALabel->SetLeft(kMargeFiche);
        ALabel->SetTop(bas + kEcartChamps);
        AEdit = new TVXEdit(this);
        AEdit->SetName(String(u"Edit") + ANom);
        AEdit->SetParent(PanelSaisie);
        AEdit->SetBounds(kMargeFiche, ALabel->Top() + ALabel->Height() + kEcartLibelle, ALargeur,
                         AEdit->Height());
        AEdit->OnChange = [this](TControl*) { MettreAJourValider(); };
        bas = AEdit->Top() + AEdit->Height();
    };
    placer(LabelNomDHote, EditNomDHote, u"NomDHote", FicheSaisieConnexionClient_RS_NomDHote,
           kLargeurChamps);
    EditNomDHote->SetMaxLength(kLongueurMaxAdresseServeur);
    placer(LabelPort, EditPort, u"Port", FicheSaisieConnexionClient_RS_Port, kLargeurPort);
    EditPort->SetMaxLength(VclSaisiePort::kLongueurMaxTextePort);
    placer(LabelDescription, EditDescription, u"Description",
           FicheSaisieConnexionClient_RS_Description, kLargeurChamps);
    PanelSaisie->SetHeight(bas + kEcartChamps);
    // A designation typed after a search is the user's, not the one given
    // at opening.
    EditDescription->OnChange = [this](TControl*) {
        FDepuisRecherche = false;
        MettreAJourValider();
    };
    EditNomDHote->OnExit = [this](TControl*) { EditNomDHoteExit(); };
    EditPort->OnExit = [this](TControl*) { EditPortExit(); };

    AjusterHauteur();
    MettreAJourValider();
    SetActiveControl(EditNomDHote);
}

bool TFicheSaisieConnexionClient::Saisir(
    IInformationApplication* AInformationApplication, const TypeParametresRechercheUDP& ADefauts,
    TypeParametresRechercheUDP& AParametres, bool AAvecRecherche, int ANombreNumerosVersion,
    std::uint32_t AProduits, std::uint32_t AGenres, const TypePortsInterdits& APortsInterdits,
    String& AHote, std::uint16_t& APort, String& ADescription, TypeProduitVelmont& AProduit) {
    std::unique_ptr<TFicheSaisieConnexionClient> fiche(
        CreerVXForm<TFicheSaisieConnexionClient>(nullptr));
    TypeOuvertureSaisieConnexion ouverture;
    ouverture.InformationApplication = AInformationApplication;
    ouverture.ParametresDefaut = ADefauts;
    ouverture.Parametres = AParametres;
    ouverture.AvecRecherche = AAvecRecherche;
    ouverture.NombreNumerosVersion = ANombreNumerosVersion;
    ouverture.Produits = AProduits;
    ouverture.Genres = AGenres;
    ouverture.PortsInterdits = APortsInterdits;
    ouverture.Hote = AHote;
    ouverture.Port = APort;
    ouverture.Description = ADescription;
    fiche->Preparer(ouverture);
    const bool valide = fiche->ShowModal() == mrOk;
    AParametres = fiche->Parametres();
    if (valide) fiche->Conclure(AHote, APort, ADescription, AProduit);
    return valide;
}

void TFicheSaisieConnexionClient::Preparer(const TypeOuvertureSaisieConnexion& AOuverture) {
    FOuverture = AOuverture;
    FServeur = {};
    FDepuisRecherche = false;
    SetCaption(ChargerChaineRessource(AOuverture.Creation
                                          ? FicheSaisieConnexionClient_RS_TitreCreation
                                          : FicheSaisieConnexionClient_RS_TitreModification));
    PanelRechercheUDP->SetVisible(AOuverture.AvecRecherche);
    AjusterHauteur();
    EditNomDHote->SetText(AOuverture.Hote);
    EditPort->SetText(UtilitairesReseau::PortEnChaine(AOuverture.Port));
    EditDescription->SetText(AOuverture.Description);
    MettreAJourValider();
}

void TFicheSaisieConnexionClient::AjusterHauteur() {
    int hauteur = 0;
    for (TControl* panneau :
         {static_cast<TControl*>(PanelRechercheUDP), static_cast<TControl*>(PanelSaisie),
          static_cast<TControl*>(PanelBoutons)}) {
        if (!panneau->Visible()) continue;
        hauteur += panneau->Height();
        if (panneau->AlignWithMargins())
            hauteur += panneau->Margins().Top + panneau->Margins().Bottom;
    }
    SetClientSize(ClientWidth(), hauteur);
}

bool TFicheSaisieConnexionClient::VerifierPort(std::uint16_t& APort, String& AMessage) const {
    // A well-known port is no fault here: servers are often put on one.
    return UtilitairesReseau::AnalyserPortOuService(Trim(EditPort->Text()), true,
                                                    FOuverture.PortsInterdits, APort, AMessage);
}

void TFicheSaisieConnexionClient::MettreAJourValider() {
    std::uint16_t port = 0;
    String message;
    BtnValider->SetEnabled(!Trim(EditNomDHote->Text()).empty() && !Trim(EditPort->Text()).empty() &&
                           !EditDescription->Text().empty() && VerifierPort(port, message));
}

bool TFicheSaisieConnexionClient::EstServeurChoisi(const String& AHote, std::uint16_t APort) const {
    return AHote == Trim(HoteServeurTrouve(FServeur)) && APort == FServeur.PortTCP;
}

void TFicheSaisieConnexionClient::OublierServeurChoisi() {
    FServeur = {};
    FDepuisRecherche = false;
}

void TFicheSaisieConnexionClient::EditNomDHoteExit() {
    if (Trim(EditNomDHote->Text()) != Trim(HoteServeurTrouve(FServeur))) OublierServeurChoisi();
}

void TFicheSaisieConnexionClient::EditPortExit() {
    // Cancelling needs no valid port.
    if (ActiveControl() == BtnAnnuler) return;
    std::uint16_t port = 0;
    String message;
    if (!VerifierPort(port, message)) {
        I_MessageSimple::AfficherInformation(message, String());
        if (HandleAllocated()) PostMessage(Handle(), kMessageReprendreFocusPort, 0, 0);
        return;
    }
    if (port != FServeur.PortTCP) OublierServeurChoisi();
}

void TFicheSaisieConnexionClient::Dispatch(TMessage& AMessage) {
    if (AMessage.Msg == kMessageReprendreFocusPort) {
        VXControlsUtils::EssayerDonnerFocus(EditPort);
        return;
    }
    TVXSkinForm::Dispatch(AMessage);
}

void TFicheSaisieConnexionClient::BtnRechercherServeurUDPClick() {
    TypeAffichageServeurUDP serveur{};
    if (!OuvrirRechercheUDP(FOuverture.Parametres, FOuverture.ParametresDefaut,
                            FOuverture.InformationApplication, true,
                            FOuverture.NombreNumerosVersion, FOuverture.Produits, FOuverture.Genres,
                            serveur, String(), String()))
        return;
    EditNomDHote->SetText(HoteServeurTrouve(serveur));
    EditPort->SetText(UtilitairesReseau::PortEnChaine(serveur.PortTCP));
    EditDescription->SetText(SansExtension(serveur.NomBase));
    FServeur = serveur;
    FDepuisRecherche = true;
    MettreAJourValider();
    // A server without a port, or on a forbidden one, gives values that
    // could not be validated by hand: the user completes them first.
    if (BtnValider->Enabled()) SetModalResult(mrOk);
}

void TFicheSaisieConnexionClient::Conclure(String& AHote, std::uint16_t& APort,
                                           String& ADescription,
                                           TypeProduitVelmont& AProduit) const {
    const String hote = Trim(EditNomDHote->Text());
    const std::uint16_t port = UtilitairesReseau::VerifierNumeroPort(Trim(EditPort->Text()));
    // Compared as read, not left to the edits' exits: a host or port that
    // changed since the search without an edit left (set by code, read
    // while the focus is still in the edit) is no chosen server either.
    const bool choisi = EstServeurChoisi(hote, port);
    if (hote != Trim(FOuverture.Hote) || port != FOuverture.Port)
        AProduit = choisi ? FServeur.GenreProduit : PZX_NONASSIGNE;
    AHote = hote;
    APort = port;
    // A server found by the search keeps the designation the user gave it;
    // its base name serves only when there was none.
    ADescription = choisi && FDepuisRecherche && !FOuverture.Description.empty()
                       ? FOuverture.Description
                       : EditDescription->Text();
}

}  // namespace vx
