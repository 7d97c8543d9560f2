#pragma once
// The search window that finds the product's servers on the local network:
// a presence query by UDP every 5 seconds, to the multicast group and to the
// broadcast address, and the list of the servers that answer, graded
// against the console.
//
//   TypeAffichageServeurUDP serveur;
//   if (TFicheRechercheServeurParUDP::Rechercher(parametres, defauts, info, true, 3,
//                                                produits, genres, u"&Connecter", serveur,
//                                                u"", u""))
//       Connecter(serveur.Adresse, serveur.PortTCP);
//
// Queries alternate multicast and broadcast until one sent to the group is
// answered, then go to the group only; a server silent for 7 seconds leaves
// the list at the next purge (a tick or a reply). The window remembers the
// server the user selected: a server that answers less often than that
// (broadcast only, every 10 s) is selected again when its row comes back
// with nothing else selected. Times are read on the
// tick count (VXTickCount) and the 5-second timer is the main loop's, so
// tests move both by hand; SurTimer is the tick itself.
//
// Where the queries go and what the socket binds to can be redirected for
// the whole process (DefinirReseauRechercheUDP): tests point them at
// loopback sockets, since the real destinations reach the whole network.
// The window can also be filled without searching (Preparer, then
// AjouterServeur, never Demarrer): no socket, no timer.
//
// UI thread only. The socket is closed and the timer released when the
// window goes.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "application/recherche/ParametresRechercheUDP.h"
#include "console/decouverte/AffichageServeurUDP.h"
#include "console/decouverte/ReponseRechercheUDP.h"
#include "console/decouverte/SocketRechercheUDP.h"
#include "console/decouverte/XiServeurSignaleUDP.h"
#include "foundation/core/Types.h"
#include "foundation/objects/Possede.h"
#include "foundation/services/MinuteriesBoucle.h"
#include "ui/forms/fiches/VXSkinForm.h"

namespace vx {

class IInformationApplication;
class TInterfaceurListe;
class TVXSkinPanel;
class TVXButton;
class TVXEdit;
class TVXFlatBoutonImage;
class TVXLabel;
class TVXSkinListe;

VX_RESOURCESTRING(RechercheServeurParUDP_RS_Titre, u"Rechercher un serveur sur le réseau");
VX_RESOURCESTRING(RechercheServeurParUDP_RS_Consigne,
                  u"Serveurs du réseau accessible au numéro de port UDP");
VX_RESOURCESTRING(RechercheServeurParUDP_RS_Demande_S, u"Demande présence serveur depuis %s");

// The glyph of the settings button in the icon font.
inline constexpr std::uint32_t kGlypheParametresRechercheUDP = 61459;
inline constexpr std::uint32_t kIntervalleRechercheUDP = 5000;

// Where the queries go and where the socket binds. An address left unset
// takes its usual value: the settings' multicast group and
// 255.255.255.255, both with the settings' port; a bind address of family
// 0 is any IPv4 address, port 0. A destination given is used as it is,
// its own port included, whatever the port of the settings.
struct TypeReseauRechercheUDP {
    std::optional<plateforme::AdresseSocket> Multicast;
    std::optional<plateforme::AdresseSocket> Broadcast;
    plateforme::AdresseSocket Liaison{};
};

// For the whole process; returns the redirection it replaces.
TypeReseauRechercheUDP DefinirReseauRechercheUDP(TypeReseauRechercheUDP AReseau);
const TypeReseauRechercheUDP& ReseauRechercheUDP();

enum class TypeDestinationRechercheUDP { Aucune, Multicast, Broadcast };

// The query: the header word (0x50, "Zephcom"), then the UTF-8 text with
// the console's title and version.
Octets RequeteRechercheUDP(IInformationApplication* AInformationApplication);

class TFicheRechercheServeurParUDP : public TVXSkinForm {
public:
    explicit TFicheRechercheServeurParUDP(TComponent* AOwner);
    ~TFicheRechercheServeurParUDP() override;

    // Opens the window modally on AParametres (the current settings, given
    // back as last used in the window whatever the outcome) and ADefauts.
    // True when the user confirmed one row, given in AServeur. An empty
    // caption keeps the window's own. False at once, after an information
    // message, when the socket cannot be set up.
    static bool Rechercher(TypeParametresRechercheUDP& AParametres,
                           const TypeParametresRechercheUDP& ADefauts,
                           IInformationApplication* AInformationApplication, bool AAvecNomBase,
                           int ANombreNumerosVersion, std::uint32_t AProduits,
                           std::uint32_t AGenres, StringView ALibelleValider,
                           TypeAffichageServeurUDP& AServeur, StringView ATitre,
                           StringView AConsigne);

    // The window set up for a search (query, grading, captions, columns,
    // port, destinations), nothing sent.
    void Preparer(const TypeParametresRechercheUDP& AParametres,
                  const TypeParametresRechercheUDP& ADefauts,
                  IInformationApplication* AInformationApplication, bool AAvecNomBase,
                  int ANombreNumerosVersion, std::uint32_t AProduits, std::uint32_t AGenres,
                  StringView ALibelleValider, StringView ATitre, StringView AConsigne);
    // Opens the socket, starts the timer and sends the first query to the
    // group. False, after the information message, when the socket could
    // not be set up.
    bool Demarrer();
    // The timer's tick: the next query, then the purge.
    void SurTimer();
    // A datagram received from AExpediteur, as the socket hands it over.
    void TraiterDatagramme(std::span<const Octet> ADatagramme,
                           const plateforme::AdresseSocket& AExpediteur);
    // A row added (or its machine's replaced) as a reply would, then the
    // purge; for filling the window without searching.
    void AjouterServeur(const TypeAffichageServeurUDP& AServeur);
    // The port edit left: a new valid port restarts the search.
    void ValiderPortSaisi();
    // The settings dialog, and a restart when it was validated.
    void OuvrirParametrage();

    const TypeParametresRechercheUDP& Parametres() const { return FParametres; }
    TXiServeurSignaleUDP& Table() { return *FTable; }
    const Octets& Requete() const { return FRequete; }
    TypeDestinationRechercheUDP DerniereDestination() const { return FDerniereDestination; }
    const plateforme::AdresseSocket& Destination(TypeDestinationRechercheUDP AGenre) const;
    // The row confirmed, once the window closed with 1.
    const TypeAffichageServeurUDP& ServeurChoisi() const { return FServeurChoisi; }
    bool EstEnRecherche() const { return FSocket.EstOuvert(); }
    // Whether the confirm button may be pressed: exactly one row selected,
    // of a grade that can be used.
    bool PeutValider();

    TVXLabel* LabelConsigne = nullptr;
    TVXEdit* EditPortUDP = nullptr;
    TVXFlatBoutonImage* BtnParametres = nullptr;
    TVXSkinListe* ListeServeurs = nullptr;
    TVXButton* BtnValider = nullptr;
    TVXButton* BtnFermer = nullptr;

protected:
    void DoClose(TCloseAction& AAction) override;

private:
    void PreparerAdresses();
    void CreerColonnes(bool AAvecNomBase);
    void AfficherPort();
    void PlacerEntete();
    void EnvoyerRequete(TypeDestinationRechercheUDP AGenre);
    // EnvoyerRequete with its failure shown, the timer held off meanwhile.
    void EnvoyerEtSignaler(TypeDestinationRechercheUDP AGenre);
    void TraiterReponse(const TypeAffichageServeurUDP& AServeur);
    void PurgerEtReselectionner(const std::optional<plateforme::AdresseSocket>& ASelection);
    // The user changed the selection: the address to select again is the
    // one row selected, or none.
    void SurSelectionUtilisateur();
    // The row selected when exactly one is; nil otherwise.
    const TypeAffichageServeurUDP* LigneSelectionnee();
    std::optional<plateforme::AdresseSocket> AdresseSelectionnee();
    void RelancerRecherche();
    void MettreAJourValidation();
    void AjusterColonnePoste();

    TypeParametresRechercheUDP FParametres;
    TypeParametresRechercheUDP FDefauts;
    TypeCriteresRechercheUDP FCriteres;
    TypeIdentiteRechercheUDP FIdentite;
    Octets FRequete;
    plateforme::AdresseSocket FMulticast{};
    plateforme::AdresseSocket FBroadcast{};
    TSocketRechercheUDP FSocket;
    RefPtr<IMinuterie> FMinuterie;
    bool FMulticastSansReponse = true;
    TypeDestinationRechercheUDP FDerniereDestination = TypeDestinationRechercheUDP::Aucune;
    // A table is freed by its owner, never by a last reference.
    Possede<TXiServeurSignaleUDP> FTable;
    RefPtr<TInterfaceurListe> FSource;
    TVXSkinPanel* FEntete = nullptr;
    TypeAffichageServeurUDP FServeurChoisi;
    // The last server selected alone, kept while its row is purged; cleared
    // when the user selects none or several, and by a restart.
    std::optional<plateforme::AdresseSocket> FSelectionRetenue;
    bool FReselectionEnCours = false;
};

}  // namespace vx
