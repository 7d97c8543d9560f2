#pragma once
// A TCP port typed in place over a zone of a control: an integer from 1 to
// 65535, or a free text (a number or the name of a service the system
// knows). The port found is judged against the port ranges and a list of
// ports the caller forbids; a refusal or a warning is told to the user.
// Port 0 stands for no port.
//
//   std::uint16_t port = reglages.Port;
//   TypeToucheDeValidation touche;
//   if (VclSaisiePort::SaisirPortSurZone(port, panneau, zone, touche, true, false, true, true,
//                                        {kPortConsole}))
//       reglages.Port = port;
//
// UI thread only.

#include <cstdint>
#include <vector>

#include "foundation/core/Rect.h"
#include "foundation/core/Types.h"
#include "ui/controls/saisies/Saisies.h"

namespace vx {

class TControl;

using TypePortsInterdits = std::vector<std::uint16_t>;

namespace VclSaisiePort {

// The longest text the free-text entry takes (a service name).
inline constexpr int kLongueurMaxTextePort = 30;

// True when APort may be used. Port 0 is refused; a well-known port
// (1..1023) is accepted, with a warning unless AAccepterReserve; a port of
// APortsInterdits is refused. What there is to say is shown as an
// information, the call waiting for the box to close when AAttendre.
bool VerifierPort(std::uint16_t APort, bool AAccepterReserve, bool AAttendre,
                  const TypePortsInterdits& APortsInterdits);

// The end of a free-text entry: every blank of ATexte removed, the rest
// read as a port number or a service name and judged as VerifierPort does.
// An empty text or 0 is no port (accepted as 0, silently) unless
// ARefuserVide. What there is to say is shown. APort receives the port only
// when it is accepted; a refused or unknown one leaves it.
bool ConclureTextePort(const String& ATexte, bool AAccepterReserve, bool AAttendre,
                       bool ARefuserVide, const TypePortsInterdits& APortsInterdits,
                       std::uint16_t& APort);

// False at once when another entry was open (it is closed keeping its
// value). Otherwise opens an entry over AZone (AControle's client
// coordinates): a free text of at most kLongueurMaxTextePort characters
// when AModeTexte, else an integer from 1 to 65535 (an unchanged value
// cancels). AFonctionValidation empty means Enter or Tab. ARefuserVide
// refuses an empty entry and has port 0 checked (and refused) rather than
// taken as no port. True when a port was validated and accepted; APort is
// then the port. A cancelled, failed or refused entry leaves APort as it
// was.
bool SaisirPort(std::uint16_t& APort, TControl* AControle, const TRect& AZone,
                TypeToucheDeValidation& ATouche, bool AModeTexte, bool AAccepterReserve,
                bool AAttendre, const TypeFonctionToucheValidation& AFonctionValidation,
                bool ARefuserVide, const TypePortsInterdits& APortsInterdits);
// SaisirPort with Enter or Tab as the validation keys.
bool SaisirPortSurZone(std::uint16_t& APort, TControl* AControle, const TRect& AZone,
                       TypeToucheDeValidation& ATouche, bool AModeTexte, bool AAccepterReserve,
                       bool AAttendre, bool ARefuserVide,
                       const TypePortsInterdits& APortsInterdits);

}  // namespace VclSaisiePort
}  // namespace vx
