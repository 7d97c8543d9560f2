#include "console/controleur/cadres/CadreParametresConnexion.h"

#include <utility>

#include "console/controleur/cadres/ActualisationConnexion.h"
#include "console/controleur/entite/I_GestionConnexionServeur.h"
#include "console/decouverte/FrameConnexionServeurAvecDecouverte.h"
#include "console/dialogues/BoutonsFiche.h"
#include "console/serveurs/GestionServeurAdministre.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/drawing/jauge/JaugeInfinie.h"
#include "ui/forms/titres/PanelTitre.h"

namespace vx {

namespace {

// At 96 DPI.
constexpr int kLargeur = 560;
constexpr int kHauteur = 360;
constexpr int kLargeurJauge = 200;
constexpr int kHauteurJauge = 14;
constexpr int kLargeurBoutonConnecter = 120;

}  // namespace

TCadreParametresConnexion::TCadreParametresConnexion(TComponent* AOwner,
                                                     TGestionServeurAdministre* AEntite)
    : TVXSkinFrame(AOwner), FEntite(AEntite) {
    SetBounds(0, 0, kLargeur, kHauteur);
    // The tab's own controls take the focus, never the page around them.
    TabStop = false;

    PanelPrincipal = PlacerAligne<TVXSkinPanel>(this, this, u"PanelPrincipal", alClient);
    PanelPrincipal->SetMargins({0, 0, 0, 0});
    PanelTitre = PlacerAligne<TVXPanelTitre>(this, PanelPrincipal, u"PanelTitre", alTop);
    PanelTitre->SetMargins({0, 0, 0, 0});
    PanelTitre->SetCaption(ChargerChaineRessource(CadreParametresConnexion_RS_Titre));

    BtnConnecter = new TVXButton(this);
    BtnConnecter->SetName(u"BtnConnecter");
    BtnConnecter->SetParent(PanelTitre);
    // One width for every caption of the action: the bar keeps the width a
    // control had when docked.
    BtnConnecter->SetAutoSize(false);
    BtnConnecter->SetWidth(kLargeurBoutonConnecter);
    FLienConnecter = std::make_unique<TLienBoutonAction>(
        BtnConnecter, RefPtr<TAction>(FEntite->ActionConnexion()));
    PanelTitre->AjouterControle(BtnConnecter, 0, kEspaceBoutonsTitreConnexion);

    BtnDefaut = new TVXButton(this);
    BtnDefaut->SetName(u"BtnDefaut");
    BtnDefaut->SetParent(PanelTitre);
    BtnDefaut->SetCaption(ChargerChaineRessource(CadreParametresConnexion_RS_ValeursParDefaut));
    PanelTitre->AjouterControle(BtnDefaut, 1, kEspaceBoutonsTitreConnexion);

    JaugeRechercheControleur = new TVXGaugeInfinie(this);
    JaugeRechercheControleur->SetName(u"JaugeRechercheControleur");
    JaugeRechercheControleur->SetBounds(0, 0, kLargeurJauge, kHauteurJauge);
    // Shown, it turns; hidden, it rests.
    JaugeRechercheControleur->SetStartAuto(true);
    JaugeRechercheControleur->SetVisible(false);
    JaugeRechercheControleur->SetParent(PanelPrincipal);
    PanelPrincipal->OnPostResize = [this](TControl*) { PlacerJauge(); };

    OnPostInitSkinData = [this](TVXSkinData*) { Actualiser(); };
}

TCadreParametresConnexion::~TCadreParametresConnexion() {
    FEntite->EnleverActualisable(this, false);
    FLienConnecter.reset();
    // Its animation thread paints into the gauge: it ends before anything
    // the gauge stands on goes.
    delete JaugeRechercheControleur;
    JaugeRechercheControleur = nullptr;
}

void TCadreParametresConnexion::InitialiserApresCreation() {
    // Over the panels the derived tab has put in the main panel: the last
    // child placed stands on top of the others.
    JaugeRechercheControleur->SetParent(nullptr);
    JaugeRechercheControleur->SetParent(PanelPrincipal);
    FEntite->AjouterActualisable(this, false);
    PlacerJauge();
    Actualiser();
}

HRESULT TCadreParametresConnexion::QueryInterface(const TGUID& AIid, void** AObjet) {
    if (AIid == IActualisable::IID || AIid == IInterface::IID) {
        *AObjet = static_cast<IActualisable*>(this);
        return S_OK;
    }
    *AObjet = nullptr;
    return E_NOINTERFACE;
}

void TCadreParametresConnexion::PlacerJauge() {
    if (!JaugeRechercheControleur) return;
    JaugeRechercheControleur->SetLeft(
        (PanelPrincipal->Width() - JaugeRechercheControleur->Width()) / 2);
    JaugeRechercheControleur->SetTop(PanelPrincipal->Height() / 2);
}

void TCadreParametresConnexion::MontrerEtat(std::uint8_t AEtat) {
    JaugeRechercheControleur->SetVisible(AEtat == kEtatConnexionEnCours);
    // The action's caption follows the state at its next update: without
    // this, the button would show the state before until the main window's
    // next idle update. The update may hear a change of the entity's state
    // and read the server in a loop of its own, where the tab may go: it is
    // the refresh's last step.
    FEntite->ActionConnexion()->Update();
}

TFrame_ConnexionServeurAvecDecouverte* TCadreParametresConnexion::NouveauCadreConnexion(
    TWinControl* AParent) {
    auto* cadre = CreerCadre<TFrame_ConnexionServeurAvecDecouverte>(this);
    cadre->SetParent(AParent);
    cadre->SetAlign(alClient);
    cadre->LabelAdresseIP->SetCaption(
        ChargerChaineRessource(CadreParametresConnexion_RS_AdresseIP));
    cadre->LabelPortTCP->SetCaption(ChargerChaineRessource(CadreParametresConnexion_RS_PortTCP));
    return cadre;
}

void TCadreParametresConnexion::Brancher(TFrame_ConnexionServeurAvecDecouverte* ACadre,
                                         std::function<void(const String&)> AAdresse,
                                         std::function<void(std::uint16_t)> APort) {
    ACadre->SurChangementAdresse = std::move(AAdresse);
    ACadre->SurChangementPort = std::move(APort);
    ACadre->SurFinSaisiePort = [this] { FocusApresPort(); };
    // The entity outlives the tab: no guard needed for it.
    ACadre->SurFinAction = [entite = FEntite] {
        entite->ForcerActualisationPendant(kDureeActualisationConnexion,
                                           kPeriodeActualisationConnexion);
    };
}

void TCadreParametresConnexion::FocusApresPort() {
    if (BtnConnecter->Visible() && BtnConnecter->CanFocus())
        BtnConnecter->SetFocus();
    else if (CanFocus())
        SetFocus();
}

}  // namespace vx
