#pragma once
// The list of remotely administered servers in the console's settings
// file: the root's child section
//
//   LISTESERVEURSADMINADISTANCE  VERSION="1"
//     ACTIVE                     "true" or "false"
//     SERVEURS
//       SERVEUR                  one per entry, in list order
//         NOMDOMAINE             AdresseServeur
//         PORTTCP                PortServeur in decimal
//         NOM                    Nom
//         DESCRIPTION            Description
//         FAMILLEADRESSERETENUE  the retained address's family: 0 none,
//                                2 IPv4, 23 IPv6 (the numbers the
//                                product's files carry, not this system's)
//         ADRESSERETENUE         the retained address as text (with
//                                ":port" when it has one), empty for none;
//                                absent, none is retained whatever the
//                                family
//
// Every value is its element's text. ACTIVE is True for the text "true"
// exactly (case counts), as this store alone reads it. An entry whose
// PORTTCP is missing, not a number or outside 1..65535, whose family is not
// a number nor one of the three, or whose address does not read for its
// family, is unreadable: it is left out and described.

#include <vector>

#include "application/parametres/I_PersistanceParametresApplicatif.h"
#include "application/serveursdistants/ServeurAdministreADistance.h"
#include "foundation/core/ChaineRessource.h"

namespace vx {

// Arguments: %0 the entry's NOM, %1 its NOMDOMAINE, %2 why.
VX_RESOURCESTRING(StockageListeServeursADistance_RS_EntreeIllisible_SSS,
                  u"Le serveur administré à distance \"%0:s\" (%1:s) ne peut pas être lu : %2:s. "
                  u"Il est ignoré ; il sera retiré du fichier de paramètres à la prochaine "
                  u"modification de la liste, qui en gardera d'abord une copie datée.");
VX_RESOURCESTRING(StockageListeServeursADistance_RS_PortAbsent, u"il n'a pas de port TCP");
VX_RESOURCESTRING(StockageListeServeursADistance_RS_PortNonNumerique_S,
                  u"le port TCP \"%s\" n'est pas un nombre");
VX_RESOURCESTRING(StockageListeServeursADistance_RS_PortHorsBornes_S,
                  u"le port TCP %s n'est pas compris entre 1 et 65535");
VX_RESOURCESTRING(StockageListeServeursADistance_RS_FamilleNonNumerique_S,
                  u"la famille d'adresse \"%s\" n'est pas un nombre");
VX_RESOURCESTRING(StockageListeServeursADistance_RS_FamilleInconnue_S,
                  u"la famille d'adresse %s n'est ni IPv4 (2) ni IPv6 (23)");
VX_RESOURCESTRING(StockageListeServeursADistance_RS_AdresseIllisible_S,
                  u"l'adresse retenue \"%s\" n'est pas une adresse de sa famille");

inline constexpr const char16_t* kSectionListeServeursADistance = u"LISTESERVEURSADMINADISTANCE";

struct TypeContenuListeServeursADistance {
    bool Active = false;
    // The readable entries, in the file's order, each with a new
    // identifier.
    std::vector<TypeServeurAdministreADistance> Serveurs;
    // One StockageListeServeursADistance_RS_EntreeIllisible_SSS text per
    // entry left out.
    std::vector<String> EntreesIllisibles;
};

class TStockageListeServeursADistance {
public:
    TStockageListeServeursADistance() = delete;

    // False, AContenu untouched, when the file has no section.
    static bool Lire(IPersistanceParametresApplicatif* APersistance,
                     TypeContenuListeServeursADistance& AContenu);
    // Replaces the section in the document (the file is not written).
    static void Ecrire(IPersistanceParametresApplicatif* APersistance, bool AActive,
                       const std::vector<TypeServeurAdministreADistance>& AServeurs);
};

}  // namespace vx
