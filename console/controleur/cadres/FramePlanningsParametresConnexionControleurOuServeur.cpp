/*
 * Lets the administrator choose between a direct connection to the data server and one through the
 * controller, and edit the address and port of each. FGestion holds the settings: clicks and
 * entries are written to it, and Actualiser reads them back into the controls, so the tab keeps no
 * copy of its own. The choice and the fields can be changed only while the connection is inactive.
 * An instantiator builds the tab for an administered server.
 */
#include "console/controleur/cadres/FramePlanningsParametresConnexionControleurOuServeur.h"

#include "console/decouverte/FrameConnexionServeurAvecDecouverte.h"
#include "console/dialogues/BoutonsFiche.h"
#include "console/serveurs/GestionServeurAdministre.h"
#include "foundation/core/Exception.h"
#include "ui/controls/boutons/VXButton.h"
#include "ui/controls/cases/VXRadioCheck.h"
#include "ui/controls/conteneurs/PanneauSkin.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/forms/titres/PanelTitre.h"

namespace vx {

namespace {

// At 96 DPI.
constexpr int kHauteurOption = 22;
constexpr int kMargeOption = 8;
// The fields sit under their option, set in from it.
constexpr int kRetraitConfiguration = 28;
constexpr int kHauteurRangee = 28;
// The options' group.
constexpr int kGroupeOptions = 1;

// Builds one of the two choices as a row docked at the top of AParent. The click handler is left
// to the caller, which sets it once both options and their panels exist.
TVXRadioButton* Option(TComponent* AOwner, TWinControl* AParent, StringView ANom,
                       const ChaineRessource& ATexte) {
    auto* o = PlacerAligne<TVXRadioButton>(AOwner, AParent, ANom, alTop);
    o->SetMargins({kMargeOption, kMargeOption, kMargeOption, 0});
    // As wide as the panel: its row, not its caption, sizes it.
    o->SetAutoSize(false);
    o->SetHeight(kHauteurOption);
    o->GroupeIndex = kGroupeOptions;
    o->SetCaption(ChargerChaineRessource(ATexte));
    o->Font().SetStyle(TFontStyles{fsBold});
    // Told, so that the caption is laid out again in bold.
    o->FontChanged();
    return o;
}

// Builds the panel a connection frame fills. Its height comes from the number of rows: 2 give 56
// and 3 give 84, at 96 DPI.
TVXSkinPanel* Configuration(TComponent* AOwner, TWinControl* AParent, StringView ANom,
                            int ARangees) {
    auto* p = PlacerAligne<TVXSkinPanel>(AOwner, AParent, ANom, alTop);
    p->SetMargins({kRetraitConfiguration, 4, kMargeOption, 0});
    p->SetHeight(ARangees * kHauteurRangee);
    return p;
}

}  // namespace

// Builds the controls and wires them, but reads no setting: the values arrive with the first
// Actualiser, which the base class calls from InitialiserApresCreation. FGestion is set right
// after the base class is built, so the handlers below can rely on it. AFiltre serves only to set
// up the controller search.
TFramePlanningsParametresConnexionControleurOuServeur::
    TFramePlanningsParametresConnexionControleurOuServeur(
        TComponent* AOwner, TGestionServeurAdministre* AEntite,
        RefPtr<IGestionConnexionPlanningControleurOuServeur> AGestion,
        const TypeFiltreRechercheControleur& AFiltre)
    : TCadreParametresConnexion(AOwner, AEntite), FGestion(std::move(AGestion)) {
    SetName(u"FramePlanningsParametresConnexionControleurOuServeur");
    PanelTitre->SetIdentifiantAide(kAideParametresConnexionClient);

    PanelConnexionControleur =
        PlacerAligne<TVXSkinPanel>(this, PanelPrincipal, u"PanelConnexionControleur", alClient);
    PanelConnexionControleur->SetMargins({0, 0, 0, 0});
    // Both options share their panel: checking one unchecks the other.
    RBConnexionServeur = Option(this, PanelConnexionControleur, u"RBConnexionServeur",
                                FramePlanningsParametresConnexion_RS_ConnexionServeur);
    // A provisional choice, so that one option is checked until Actualiser applies the one
    // FGestion holds.
    RBConnexionServeur->SetCheckedSansEvenement(true);
    pnlConfigurationServeur =
        Configuration(this, PanelConnexionControleur, u"pnlConfigurationServeur", 2);
    RBConnexionControleur = Option(this, PanelConnexionControleur, u"RBConnexionControleur",
                                   FramePlanningsParametresConnexion_RS_ConnexionControleur);
    pnlConfigurationControleur =
        Configuration(this, PanelConnexionControleur, u"pnlConfigurationControleur", 3);
    RBConnexionServeur->OnClick = [this](TControl*) { RBConnexionServeurClick(); };
    RBConnexionControleur->OnClick = [this](TControl*) { RBConnexionControleurClick(); };
    BtnDefaut->OnClick = [this](TControl*) { BtnDefautClick(); };

    CadreControleur = NouveauCadreConnexion(pnlConfigurationControleur);
    CadreControleur->SetName(u"CadreControleur");
    // Captioned before the search is enabled: the button is placed after
    // the label as it then stands.
    CadreControleur->LabelRechercheUDP->SetCaption(
        ChargerChaineRessource(FramePlanningsParametresConnexion_RS_RechercheControleur));
    CadreControleur->ActiverRechercheUDP(
        AFiltre.NombreNumerosVersion, AFiltre.Produits, AFiltre.Genres, false,
        ChargerChaineRessource(FramePlanningsParametresConnexion_RS_TitreRecherche),
        ChargerChaineRessource(FramePlanningsParametresConnexion_RS_ConsigneRecherche));
    // The setter is the last thing each of these handlers does, and must stay so: it may wait for
    // a server in a loop during which the tab is freed.
    Brancher(
        CadreControleur, [this](const String& A) { FGestion->SetAdresseIPControleur(A); },
        [this](std::uint16_t P) { FGestion->SetPortTCPControleur(P); });

    CadreServeur = NouveauCadreConnexion(pnlConfigurationServeur);
    CadreServeur->SetName(u"CadreServeur");
    Brancher(
        CadreServeur, [this](const String& A) { FGestion->SetAdresseIP(A); },
        [this](std::uint16_t P) { FGestion->SetPortTCP(P); });
}

// Safe to repeat at each refresh pass, since it only copies FGestion's settings to the controls.
// CadreServeur is the last control the constructor creates, so once it is set the others used here
// exist too.
void TFramePlanningsParametresConnexionControleurOuServeur::Actualiser() {
    // A pass may come while the tab is still being built.
    if (!FGestion || !CadreServeur) return;
    const std::uint8_t etat = FGestion->GetEtatConnexion();
    // Both options are set: unchecking one alone would leave neither
    // checked (after the defaults, say) and both sets of fields disabled.
    const bool direct = FGestion->GetConnexionDirecteAuServeur();
    // Set without the event, as the click handlers would write the choice back to FGestion and
    // start another refresh.
    RBConnexionControleur->SetCheckedSansEvenement(!direct);
    RBConnexionServeur->SetCheckedSansEvenement(direct);
    // Any state but inactive locks the options, the defaults button and both frames, so settings
    // in use cannot be edited.
    const bool libre = etat == kEtatConnexionInactive;
    RBConnexionServeur->SetEnabled(libre);
    RBConnexionControleur->SetEnabled(libre);
    BtnDefaut->SetEnabled(libre);
    // Checked is read after the options were set above, so at most one frame is editable. With a
    // direct connection and an inactive state, the server's fields are open and the controller's
    // are closed.
    CadreControleur->Afficher(FGestion->GetAdresseIPControleur(), FGestion->GetPortTCPControleur(),
                              libre && RBConnexionControleur->Checked());
    CadreServeur->Afficher(FGestion->GetAdresseIP(), FGestion->GetPortTCP(),
                           libre && RBConnexionServeur->Checked());
    // Keep this last: it updates the connect action, which may run a loop in which the tab is
    // destroyed.
    MontrerEtat(etat);
}

// Stores the choice, then refreshes from FGestion, so the options and fields show what it holds
// and not merely what was clicked.
void TFramePlanningsParametresConnexionControleurOuServeur::RBConnexionServeurClick() {
    FGestion->SetConnexionDirecteAuServeur(true);
    Actualiser();
}

void TFramePlanningsParametresConnexionControleurOuServeur::RBConnexionControleurClick() {
    // The setting is the opposite of this option: checked by the click, it passes false, which
    // means a connection through the controller.
    FGestion->SetConnexionDirecteAuServeur(!RBConnexionControleur->Checked());
    Actualiser();
}

// The defaults may change the kind of connection as well as the fields, so everything is read
// again. The button works only while the connection is inactive.
void TFramePlanningsParametresConnexionControleurOuServeur::BtnDefautClick() {
    FGestion->InitialiserParametres();
    Actualiser();
}

// The frame's base class needs a TGestionServeurAdministre, so the entity's real type is tested
// here. A null entity fails the cast too and ends in the same exception, before any control is
// created. The caller owns the frame returned.
std::unique_ptr<TControl>
TInstanciateurFrameASPlanningsParametresConnexionControleurOuServeur::CreerFrame(
    TComponent* AOwner) {
    auto* serveur = dynamic_cast<TGestionServeurAdministre*>(Entite());
    if (!serveur)
        throw Exception(
            u"TInstanciateurFrameASPlanningsParametresConnexionControleurOuServeur : l'entité "
            u"n'est pas un serveur administré");
    return std::unique_ptr<TControl>(
        CreerCadre<TFramePlanningsParametresConnexionControleurOuServeur>(AOwner, serveur, FGestion,
                                                                          FFiltre));
}

}  // namespace vx
