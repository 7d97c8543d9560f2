#pragma once
// What the "Paramètres de sécurité" page shows of the web server's HTTP
// security settings, without its controls: the choices of its three combo
// boxes and the value each sends, which controls may be used, and the
// address an in-place entry accepts.
//
// While the publication runs, the lists are read only and the group boxes'
// title checks are disabled, the page buttons enabled; the session
// duration stays usable in every state.

#include <cstdint>
#include <vector>

#include "application/administration/ServiceASSecuriteHttp.vxd.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"

namespace vx {

VX_RESOURCESTRING(EtatEcranSecurite_RS_Minutes, u"minutes");
VX_RESOURCESTRING(EtatEcranSecurite_RS_Minute, u"minute");
VX_RESOURCESTRING(EtatEcranSecurite_RS_Heure, u"heure");
VX_RESOURCESTRING(EtatEcranSecurite_RS_Heures, u"heures");
VX_RESOURCESTRING(EtatEcranSecurite_RS_Jour, u"jour");
VX_RESOURCESTRING(EtatEcranSecurite_RS_Tentatives, u"tentatives");
VX_RESOURCESTRING(EtatEcranSecurite_RS_AdresseInvalide, u"Cette adresse IP n'est pas valide !");
VX_RESOURCESTRING(EtatEcranSecurite_RS_DejaDansLaListe,
                  u"Cette adresse IP est déjà dans la liste !");

// The longest address an entry takes: an IPv6 address written in full
// with an IPv4 tail (45 characters).
inline constexpr int kLongueurSaisieAdresseSecurite = 45;

// The session durations offered, in minutes: 5, then 15 to 120 by 15.
std::vector<std::int32_t> DureesSessionSecurite();
// "5 minutes" ... "120 minutes".
std::vector<String> TextesDureesSession();
// "1 minute", "5 minutes", "10 minutes", "30 minutes", "1 heure",
// "12 heures", "1 jour": a position (0 to 6) is what is sent.
std::vector<String> TextesDureesQuarantaine();
// "2 tentatives" ... "8 tentatives": position + 2 is what is sent.
std::vector<String> TextesTentatives();
std::int32_t TentativesDePosition(std::int32_t APosition);

// The last position whose duration is AMinutes; -1 (no selection) when
// none is.
std::int32_t PositionDureeSession(std::int32_t AMinutes);

struct EtatEcranSecurite {
    std::int32_t PositionDureeSession = -1;
    std::int32_t PositionQuarantaine = -1;
    std::int32_t PositionTentatives = -1;
    bool QuarantaineCochee = false;
    bool FiltrageCoche = false;
    bool EnteteHttpCochee = false;
    bool DureeSessionActive = true;
    // The two combo boxes of the suspension.
    bool CombosQuarantaineActifs = false;
    // The title checks of both group boxes.
    bool CasesTitresActives = false;
    // The header authentication's box and label.
    bool EnteteHttpActive = false;
    // The lists: a creation line and edits, or a read-only title row.
    bool ListesModifiables = false;
    // The blacklist and connections pages.
    bool BoutonsPagesActifs = false;
};

EtatEcranSecurite CalculerEtatEcranSecurite(const TypeParametresSecuriteHttp& AParametres,
                                            bool APublie);

// A typed address in its canonical form: dotted IPv4, or IPv6 with its
// longest run of zero groups written "::". False when it is neither.
bool AdresseSecuriteCanonique(const String& ATexte, String& AAdresse);

}  // namespace vx
