#pragma once
// TCadreParametresConnexion: what the two "Paramètres de connexion" tabs
// share. A main panel with the title bar (the connect button docked on
// its left after the title, "Valeurs par défaut" on its right) and the
// endless gauge that turns while a connection is searched for or being
// made; the connection frames (address and port) placed by the derived
// tab, each wired to its setters by Brancher.
//
//   auto* cadre = NouveauCadreConnexion(pnlConfigurationServeur);
//   Brancher(cadre, [this](const String& A) { FGestion->SetAdresseIP(A); },
//            [this](std::uint16_t P) { FGestion->SetPortTCP(P); });
//
// The tab joins its entity's every-pass refresh list from its creation to
// its destruction; the derived class's Actualiser shows what it works on.
// The connect button shows the entity's connect action, which follows the
// entity's own rules.
//
// A setter may call a server and wait for its answer in a loop of its
// own, in which the tab may be freed; nothing of it is touched afterwards.
// UI thread only.

#include <cstdint>
#include <functional>
#include <memory>

#include "application/actualisation/ServiceVelmontActualisation.h"
#include "console/controleur/entite/BoutonAction.h"
#include "foundation/core/ChaineRessource.h"
#include "ui/controls/conteneurs/Cadre.h"

namespace vx {

class TFrame_ConnexionServeurAvecDecouverte;
class TGestionServeurAdministre;
class TVXButton;
class TVXGaugeInfinie;
class TVXPanelTitre;
class TVXSkinPanel;

VX_RESOURCESTRING(CadreParametresConnexion_RS_Titre, u"Paramètres de connexion");
VX_RESOURCESTRING(CadreParametresConnexion_RS_ValeursParDefaut, u"Valeurs par défaut");
VX_RESOURCESTRING(CadreParametresConnexion_RS_AdresseIP, u"Adresse IP ou nom de domaine");
VX_RESOURCESTRING(CadreParametresConnexion_RS_PortTCP, u"Port TCP");

// The space before the buttons docked in the title bar, at 96 DPI.
inline constexpr int kEspaceBoutonsTitreConnexion = 5;

class TCadreParametresConnexion : public TVXSkinFrame, public IActualisable {
public:
    // AEntite outlives the tab.
    TCadreParametresConnexion(TComponent* AOwner, TGestionServeurAdministre* AEntite);
    ~TCadreParametresConnexion() override;

    HRESULT QueryInterface(const TGUID& AIid, void** AObjet) override;
    std::int32_t _AddRef() override { return -1; }
    std::int32_t _Release() override { return -1; }

    // The gauge centred across the main panel, its top at half its height.
    void PlacerJauge();

    TVXSkinPanel* PanelPrincipal = nullptr;
    TVXPanelTitre* PanelTitre = nullptr;
    TVXButton* BtnDefaut = nullptr;
    TVXButton* BtnConnecter = nullptr;
    TVXGaugeInfinie* JaugeRechercheControleur = nullptr;

protected:
    // Registers with the refresh passes and shows what the tab works on:
    // the derived class's members exist by then.
    void InitialiserApresCreation() override;

    // A connection frame in AParent (which it fills), the labels of these
    // tabs on it, no search.
    TFrame_ConnexionServeurAvecDecouverte* NouveauCadreConnexion(TWinControl* AParent);
    // Each address or port entered goes to its setter; a port entered moves
    // the focus to the connect button (to the tab when the button is
    // hidden); after each entry or search the entity is refreshed often
    // for a while, so that the state the change brings shows quickly.
    void Brancher(TFrame_ConnexionServeurAvecDecouverte* ACadre,
                  std::function<void(const String&)> AAdresse,
                  std::function<void(std::uint16_t)> APort);
    // The gauge visible, and so turning, only while a connection is
    // searched for or being made (AEtat as IGestionConnexionServeur
    // answers); the connect button's caption brought up to date.
    void MontrerEtat(std::uint8_t AEtat);

    TGestionServeurAdministre* Entite() const { return FEntite; }
    // Expires with the tab.
    std::weak_ptr<bool> Vie() const { return FVie; }

private:
    void FocusApresPort();

    TGestionServeurAdministre* FEntite;
    std::unique_ptr<TLienBoutonAction> FLienConnecter;
    std::shared_ptr<bool> FVie = std::make_shared<bool>(true);
};

}  // namespace vx
