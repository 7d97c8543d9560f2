#include "invocation/communication/ConditionAttenteActivation.h"

#include "foundation/time/VXTickCount.h"

namespace vx {

bool TConditionAttenteActivationServiceCommunication::AttenteTerminee(bool AArretEnCours, bool) {
    if (FTerminee) return true;
    if (AArretEnCours && FOuverture) {
        AjouterEchec(ChargerChaineRessource(I_Attente_RS_ArretApplication));
        FTerminee = true;
    } else if (FEcheance != kSansEcheance && VXTickCount::TickCount64() >= FEcheance) {
        FTerminee = true;
    }
    return FTerminee;
}

void TConditionAttenteActivationServiceCommunication::DefinirDelai(std::uint32_t ADelaiMs) {
    FTerminee = false;
    FEcheance = ADelaiMs == 0 ? kSansEcheance : VXTickCount::TickCount64() + ADelaiMs;
}

void TConditionAttenteActivationServiceCommunication::VerifierEchec() const {
    if (FEchec) throw Exception(FMessage);
}

void TConditionAttenteActivationServiceCommunication::TraiterFinInitialisation() {
    if (FOuverture) FTerminee = true;
}

void TConditionAttenteActivationServiceCommunication::TraiterErreur(TCanal, const String& AErreur) {
    if (FOuverture && !FTerminee) AjouterEchec(AErreur);
}

void TConditionAttenteActivationServiceCommunication::TraiterArret(std::int32_t) {
    if (FTerminee) return;
    // A thread that ends before its end point is open has failed the
    // opening, whichever idle turn delivers its end: a nested turn must not
    // turn a failed opening into a success.
    if (FOuverture && !FEchec)
        AjouterEchec(ChargerChaineRessource(ServiceCommunication_RS_ArretInattendu));
    FTerminee = true;
}

void TConditionAttenteActivationServiceCommunication::AjouterEchec(const String& AMessage) {
    if (!FMessage.empty()) FMessage += u"\r\n";
    FMessage += AMessage;
    FEchec = true;
}

}  // namespace vx
