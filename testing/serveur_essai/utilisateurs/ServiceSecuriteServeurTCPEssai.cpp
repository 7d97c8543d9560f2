#include "testing/serveur_essai/utilisateurs/ServiceSecuriteServeurTCPEssai.h"

namespace vx::essai {

namespace {

TypeIPPosteConnecte Poste(Octet ADernier, const char16_t* AMachine, bool AEnBlackListe) {
    TypeIPPosteConnecte p;
    p.IP = {127, 0, 0, ADernier};
    p.IdentifiantMachine = AMachine;
    p.EnBlackListe = AEnBlackListe;
    p.PointBlackList = AEnBlackListe ? 10 : 0;
    return p;
}

}  // namespace

TServiceSecuriteServeurTCPEssai::TServiceSecuriteServeurTCPEssai()
    : FPostes{Poste(1, u"poste-essai-1", false), Poste(2, u"poste-essai-2", true)},
      FDatesSaturation{46000.5} {}

void TServiceSecuriteServeurTCPEssai::GetParametres(
    std::int32_t& ANiveauSecurite, bool& AFiltrageDesApplications, bool& AGererParInterdiction,
    TypeParametreInterdictionApplication& AInterdictionApplication,
    TypePlagesIpBlacklistage& APlagesIpBlacklistage) {
    ANiveauSecurite = FNiveauSecurite;
    AFiltrageDesApplications = FFiltrageDesApplications;
    AGererParInterdiction = FGererParInterdiction;
    AInterdictionApplication = FInterdictionApplication;
    APlagesIpBlacklistage = FPlages;
}

void TServiceSecuriteServeurTCPEssai::SetOptionsSecurite(bool AFiltrageDesApplications,
                                                         bool AGererParInterdiction) {
    FFiltrageDesApplications = AFiltrageDesApplications;
    FGererParInterdiction = AGererParInterdiction;
}

void TServiceSecuriteServeurTCPEssai::EffacerBlackList() {
    for (TypeIPPosteConnecte& p : FPostes) {
        p.EnBlackListe = false;
        p.PointBlackList = 0;
    }
}

}  // namespace vx::essai
