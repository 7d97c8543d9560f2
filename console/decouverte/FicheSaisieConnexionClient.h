#pragma once
// TFicheSaisieConnexionClient: the manual entry of where a server is: its
// machine (name or IP address), its TCP port and its designation, with, on
// demand, a panel that opens the UDP search of servers and takes the
// chosen server's values.
//
//   TypeProduitVelmont produit = serveur.Produit;
//   if (TFicheSaisieConnexionClient::Saisir(information, defauts, reglagesUdp, true, 3,
//                                           produits, genres, {21200, 21201}, hote, port,
//                                           designation, produit))
//       Modifier(hote, port, designation, produit);
//
// "&Valider" is enabled while the trimmed host and port and the
// designation are not empty and the port is a TCP port number or service
// name outside the forbidden ports; this check says nothing. Leaving the
// port edit (other than for "&Annuler") checks the port again and, on a
// refusal, says why and takes the focus back.
//
// The out product is the chosen server's product when the host or the port
// changed, and stays what it was otherwise: typing another host or port
// after a search forgets the chosen server, so its product is then 0.
// UI thread only.

#include <cstdint>

#include "application/recherche/ParametresRechercheUDP.h"
#include "console/decouverte/AffichageServeurUDP.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "foundation/values/Type_ProduitVelmont.vxd.h"
#include "ui/controls/saisies/SaisiePort.h"
#include "ui/forms/fiches/VXSkinForm.h"

namespace vx {

class IInformationApplication;
class TVXButton;
class TVXEdit;
class TVXFlatBoutonImage;
class TVXLabel;
class TPanel;
class TVXSkinPanel;

VX_RESOURCESTRING(FicheSaisieConnexionClient_RS_TitreCreation,
                  u"Paramètres de connexion au serveur");
VX_RESOURCESTRING(FicheSaisieConnexionClient_RS_TitreModification, u"Modifier le serveur");
VX_RESOURCESTRING(FicheSaisieConnexionClient_RS_Consigne,
                  u"Saisissez les paramètres de connexion directe au serveur :");
VX_RESOURCESTRING(FicheSaisieConnexionClient_RS_NomDHote, u"Adresse de la machine (Nom ou IP) :");
VX_RESOURCESTRING(FicheSaisieConnexionClient_RS_Port, u"Port TCP :");
VX_RESOURCESTRING(FicheSaisieConnexionClient_RS_Description, u"Désignation du serveur :");
VX_RESOURCESTRING(FicheSaisieConnexionClient_RS_RechercheUDP,
                  u"Recherchez un serveur si vous êtes sur le réseau d'un établissement");

// What the dialog is opened on.
struct TypeOuvertureSaisieConnexion {
    IInformationApplication* InformationApplication = nullptr;
    TypeParametresRechercheUDP ParametresDefaut;
    TypeParametresRechercheUDP Parametres;
    bool AvecRecherche = false;
    // The search's criteria (bit sets, as the search window takes them).
    int NombreNumerosVersion = 0;
    std::uint32_t Produits = 0;
    std::uint32_t Genres = 0;
    TypePortsInterdits PortsInterdits;
    String Hote;
    std::uint16_t Port = 0;
    String Description;
    // The title of a creation rather than of a modification.
    bool Creation = false;
};

class TFicheSaisieConnexionClient : public TVXSkinForm {
public:
    explicit TFicheSaisieConnexionClient(TComponent* AOwner);

    // Opens the dialog modally for a modification. True when validated,
    // with the values entered or chosen in AHote, APort, ADescription and
    // AProduit; they are left as they were otherwise. AParametres receives
    // the UDP settings as last used in the search, whatever the outcome.
    static bool Saisir(IInformationApplication* AInformationApplication,
                       const TypeParametresRechercheUDP& ADefauts,
                       TypeParametresRechercheUDP& AParametres, bool AAvecRecherche,
                       int ANombreNumerosVersion, std::uint32_t AProduits, std::uint32_t AGenres,
                       const TypePortsInterdits& APortsInterdits, String& AHote,
                       std::uint16_t& APort, String& ADescription, TypeProduitVelmont& AProduit);

    // The title, the search panel shown or not, the height and the three
    // edits, as Saisir shows the dialog.
    void Preparer(const TypeOuvertureSaisieConnexion& AOuverture);
    // The values of a validated dialog: the trimmed host, the port read
    // from the trimmed port text (raises Exception when it is no port), the
    // designation and the product (see the top of the file).
    void Conclure(String& AHote, std::uint16_t& APort, String& ADescription,
                  TypeProduitVelmont& AProduit) const;
    // The UDP settings as last used in the search.
    const TypeParametresRechercheUDP& Parametres() const { return FOuverture.Parametres; }
    // The server chosen in the search (zero when none, or forgotten).
    const TypeAffichageServeurUDP& ServeurChoisi() const { return FServeur; }

    // The search; a chosen server's values put in the edits, and the
    // dialog closed as validated when they may be (see the .cpp).
    void BtnRechercherServeurUDPClick();

    TVXSkinPanel* PanelRechercheUDP = nullptr;
    TVXLabel* LabelRechercherServeurUDP = nullptr;
    TVXFlatBoutonImage* BtnRechercherServeurUDP = nullptr;
    TVXSkinPanel* PanelSaisie = nullptr;
    TVXLabel* LabelConsigne = nullptr;
    TVXLabel* LabelNomDHote = nullptr;
    TVXEdit* EditNomDHote = nullptr;
    TVXLabel* LabelPort = nullptr;
    TVXEdit* EditPort = nullptr;
    TVXLabel* LabelDescription = nullptr;
    TVXEdit* EditDescription = nullptr;
    TPanel* PanelBoutons = nullptr;
    TVXButton* BtnValider = nullptr;
    TVXButton* BtnAnnuler = nullptr;

protected:
    void Dispatch(TMessage& AMessage) override;

private:
    // The port text checked as "&Valider" does; AMessage says why it is
    // refused, APort is the port accepted.
    bool VerifierPort(std::uint16_t& APort, String& AMessage) const;
    void MettreAJourValider();
    // The trimmed host and the port are those of the server chosen in the
    // search.
    bool EstServeurChoisi(const String& AHote, std::uint16_t APort) const;
    void OublierServeurChoisi();
    void EditNomDHoteExit();
    void EditPortExit();
    void AjusterHauteur();

    TypeOuvertureSaisieConnexion FOuverture;
    TypeAffichageServeurUDP FServeur{};
    bool FDepuisRecherche = false;
};

}  // namespace vx
