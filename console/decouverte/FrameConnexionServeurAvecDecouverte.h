#pragma once
// TFrame_ConnexionServeurAvecDecouverte: where a server is, as the
// connection-settings tabs show it: an address and a TCP port, each a value
// panel that a click edits in place, and, once the owner asks for it, a
// button that opens the UDP search of servers and takes the chosen
// server's address and port.
//
//   auto* cadre = CreerCadre<TFrame_ConnexionServeurAvecDecouverte>(onglet);
//   cadre->SurChangementAdresse = [this](const String& A) { Reglages.Adresse = A; };
//   cadre->SurChangementPort = [this](std::uint16_t P) { Reglages.Port = P; };
//   cadre->SurFinAction = [this] { Enregistrer(); };
//   cadre->ActiverRechercheUDP(3, produits, genres, false, titre, consigne);
//   cadre->Afficher(Reglages.Adresse, Reglages.Port, true);
//
// The frame keeps only the port it shows: the owner holds the settings and
// learns of every change through the four events, each of which may be
// empty. SurFinAction comes after every port entry and every search,
// whether something changed or not, so that the owner has one place to
// save or refresh.
//
// An entry in place and the search window each run a loop of their own, in
// which the frame may be freed; nothing of it is touched afterwards.
// UI thread only.

#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "ui/controls/conteneurs/Cadre.h"

namespace vx {

class TVXFlatBoutonImage;
struct TypeAffichageServeurUDP;
class TVXLabel;
class TVXPanelEdit;
class TVXSkinPanel;

VX_RESOURCESTRING(FrameConnexionServeurAvecDecouverte_RS_Adresse,
                  u"Adresse du serveur (nom ou IP) :");
VX_RESOURCESTRING(FrameConnexionServeurAvecDecouverte_RS_Port, u"Port TCP :");
VX_RESOURCESTRING(FrameConnexionServeurAvecDecouverte_RS_Recherche,
                  u"Rechercher le serveur sur le réseau :");

// The longest address the in-place entry takes.
inline constexpr int kLongueurMaxAdresseServeur = 100;

class TFrame_ConnexionServeurAvecDecouverte : public TVXSkinFrame {
public:
    explicit TFrame_ConnexionServeurAvecDecouverte(TComponent* AOwner);

    // The address and the port (empty for 0) shown, the port kept; the two
    // panels and the search button enabled or disabled together.
    void Afficher(const String& AAdresse, std::uint16_t APort, bool AActif);
    // Shows the search button and its label; the search will look for
    // servers of these products and kinds (bit sets, as the search window
    // takes them), show their versions to ANombreNumerosVersion numbers and
    // their base names when AAvecNomBase, under the window's caption and
    // instruction given (empty: the window's own).
    void ActiverRechercheUDP(int ANombreNumerosVersion, std::uint32_t AProduits,
                             std::uint32_t AGenres, bool AAvecNomBase, const String& ATitre,
                             const String& AConsigne);

    // The port shown (0: none).
    std::uint16_t Port() const { return FPort; }

    // A new address, entered or chosen.
    std::function<void(const String& AAdresse)> SurChangementAdresse;
    // A new port, entered or chosen, that passed the port check.
    std::function<void(std::uint16_t APort)> SurChangementPort;
    // An in-place port entry was accepted.
    std::function<void()> SurFinSaisiePort;
    // After every port entry and every search, accepted or not.
    std::function<void()> SurFinAction;

    // The search: the settings service and the application's identity from
    // the dictionary of extensions; the settings as last used in the window
    // stored back into the service, chosen or not. A failure of any of it
    // is dropped (the frame shows what it showed).
    void BtnRechercheUDPClick();
    // The in-place entry of the address, then, accepted, that of the port.
    void EditAdresseIPClick();
    // The in-place entry of the port, from the port shown.
    void EditPortTCPClick();

    TVXLabel* LabelAdresseIP = nullptr;
    TVXPanelEdit* EditAdresseIP = nullptr;
    TVXLabel* LabelPortTCP = nullptr;
    TVXPanelEdit* EditPortTCP = nullptr;
    TVXSkinPanel* PanelRechercheUDP = nullptr;
    TVXLabel* LabelRechercheUDP = nullptr;
    TVXFlatBoutonImage* BtnRechercheUDP = nullptr;

private:
    // An address text entered or chosen: without its blanks when that makes
    // an IP address literal, as received otherwise; nothing when only
    // blanks. True when the owner was told (the text given in AAdresse).
    bool NouvelleAdresse(const String& ATexte, String& AAdresse);
    // The chosen server's address and, when it has one that passes the
    // port check, its port: told to the owner and shown.
    void PrendreServeurChoisi(const TypeAffichageServeurUDP& AServeur);
    void MontrerPort(std::uint16_t APort);
    void FinAction();

    std::uint16_t FPort = 0;
    int FNombreNumerosVersion = 0;
    std::uint32_t FProduits = 0;
    std::uint32_t FGenres = 0;
    bool FAvecNomBase = false;
    String FTitre;
    String FConsigne;
    // Expires with the frame: the loops of the entries and of the search
    // may free it.
    std::shared_ptr<bool> FVie = std::make_shared<bool>(true);
};

}  // namespace vx
