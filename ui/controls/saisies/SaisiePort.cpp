/*
 * Lets the user enter a network port in place over a zone of a control, either as an integer or as
 * text, and checks the answer before handing it back. SaisirPortSurZone goes through SaisirPort,
 * which ends any entry already running, settles the validation function and picks one of the two
 * modes. Both modes leave the verdict on a port to UtilitairesReseau and show its message through
 * Signaler. The caller's port is written only when the answer is accepted, so a cancelled or
 * refused entry leaves it as it was.
 */
#include "ui/controls/saisies/SaisiePort.h"

#include <algorithm>

#include "transport/reseau/UtilitairesReseau.h"
#include "ui/controls/messages/I_MessageSimple.h"

namespace vx {
namespace VclSaisiePort {

namespace {

// A remark on a port is an information the user closes; when the caller
// waits, the box is shown at once and the call goes on once it is closed,
// otherwise it may wait its turn among the pending messages.
void Signaler(const String& AMessage, bool AAttendre) {
    // An empty message means there is nothing to say, which lets the callers pass on whatever the
    // check gave them.
    if (AMessage.empty()) return;
    I_MessageSimple::AfficherMessage(true, AMessage, String(), tmsInformation, {bmsOK}, nullptr,
                                     false, true, AAttendre ? 1 : 2, 0);
}

// Blanks inside the text go as well as those around it: "80 80" becomes "8080". The text is taken
// by value, so the caller's own is untouched.
String SansBlancs(String ATexte) {
    std::erase_if(ATexte, [](Char c) { return c == u' ' || c == u'\t'; });
    return ATexte;
}

bool SaisirEnEntier(std::uint16_t& APort, TControl* AControle, const TRect& AZone,
                    TypeToucheDeValidation& ATouche, bool AAccepterReserve, bool AAttendre,
                    const TypeFonctionToucheValidation& AFonctionValidation, bool ARefuserVide,
                    const TypePortsInterdits& APortsInterdits) {
    // The entry works on a copy, so APort keeps its value until the port has passed the check.
    int valeur = APort;
    if (!Saisies::SaisirEntierSurZone(AControle, AZone, false, 1, 65535, true, ARefuserVide,
                                      AFonctionValidation, ATouche, valeur, false, String(), true))
        return false;
    // The bounds given to the entry, 1 to 65535, fit in 16 bits, so the conversion loses nothing.
    const auto port = static_cast<std::uint16_t>(valeur);
    // Without ARefuserVide, port 0 is the absence of a port, not a fault.
    const bool accepte = (port == 0 && !ARefuserVide) ||
                         VerifierPort(port, AAccepterReserve, AAttendre, APortsInterdits);
    if (accepte) APort = port;
    return accepte;
}

bool SaisirEnTexte(std::uint16_t& APort, TControl* AControle, const TRect& AZone,
                   TypeToucheDeValidation& ATouche, bool AAccepterReserve, bool AAttendre,
                   const TypeFonctionToucheValidation& AFonctionValidation, bool ARefuserVide,
                   const TypePortsInterdits& APortsInterdits) {
    String texte = UtilitairesReseau::PortEnChaine(APort);
    if (!Saisies::SaisirTexteSurZone(AControle, AZone, kLongueurMaxTextePort, true, ARefuserVide,
                                     AFonctionValidation, ATouche, texte, nullptr, false))
        return false;
    // The text mode has no check of its own: blanks, the absent port and the verdict are all
    // handled by ConclureTextePort, which needs no open entry.
    return ConclureTextePort(texte, AAccepterReserve, AAttendre, ARefuserVide, APortsInterdits,
                             APort);
}

}  // namespace

bool VerifierPort(std::uint16_t APort, bool AAccepterReserve, bool AAttendre,
                  const TypePortsInterdits& APortsInterdits) {
    String message;
    const bool accepte =
        UtilitairesReseau::ControlerPort(APort, AAccepterReserve, APortsInterdits, message);
    // Called whatever the verdict, so a remark that comes with an accepted port is shown too.
    Signaler(message, AAttendre);
    return accepte;
}

// Judges a text in two stages: first whether it stands for no port, when that is allowed, then
// whether it gives an acceptable one. With ARefuserVide the first stage is skipped and an empty
// text goes to the full analysis like any other.
bool ConclureTextePort(const String& ATexte, bool AAccepterReserve, bool AAttendre,
                       bool ARefuserVide, const TypePortsInterdits& APortsInterdits,
                       std::uint16_t& APort) {
    const String texte = SansBlancs(ATexte);
    std::uint16_t port = 0;
    // As in the integer entry, no port is an answer unless it is refused.
    if (!ARefuserVide && UtilitairesReseau::AnalyserPort(texte, port) == vpNul) {
        // The absence of a port is accepted without a message, and without the reserved and
        // forbidden port checks.
        APort = 0;
        return true;
    }
    String message;
    const bool accepte = UtilitairesReseau::AnalyserPortOuService(texte, AAccepterReserve,
                                                                  APortsInterdits, port, message);
    Signaler(message, AAttendre);
    // A caller that forgets the verdict must not take up a refused port.
    if (accepte) APort = port;
    return accepte;
}

bool SaisirPort(std::uint16_t& APort, TControl* AControle, const TRect& AZone,
                TypeToucheDeValidation& ATouche, bool AModeTexte, bool AAccepterReserve,
                bool AAttendre, const TypeFonctionToucheValidation& AFonctionValidation,
                bool ARefuserVide, const TypePortsInterdits& APortsInterdits) {
    // Set before the first return, so that the caller never reads a key left from an earlier
    // entry.
    ATouche = tvAucune;
    // When another entry was open this call only ends it and gives up; the caller has to ask again
    // to get its own.
    if (TSingletonGestionSaisies::SortirSiEnSaisie(false)) return false;
    // An empty function is replaced by the usual Enter or Tab validation, so both modes receive
    // one they can call.
    const TypeFonctionToucheValidation fonction =
        AFonctionValidation
            ? AFonctionValidation
            : TypeFonctionToucheValidation(&Saisies::ValidationParRetourOuTabulation);
    return AModeTexte ? SaisirEnTexte(APort, AControle, AZone, ATouche, AAccepterReserve, AAttendre,
                                      fonction, ARefuserVide, APortsInterdits)
                      : SaisirEnEntier(APort, AControle, AZone, ATouche, AAccepterReserve,
                                       AAttendre, fonction, ARefuserVide, APortsInterdits);
}

// Passes no validation function, which makes SaisirPort fall back on Enter or Tab.
bool SaisirPortSurZone(std::uint16_t& APort, TControl* AControle, const TRect& AZone,
                       TypeToucheDeValidation& ATouche, bool AModeTexte, bool AAccepterReserve,
                       bool AAttendre, bool ARefuserVide,
                       const TypePortsInterdits& APortsInterdits) {
    return SaisirPort(APort, AControle, AZone, ATouche, AModeTexte, AAccepterReserve, AAttendre,
                      nullptr, ARefuserVide, APortsInterdits);
}

}  // namespace VclSaisiePort
}  // namespace vx
