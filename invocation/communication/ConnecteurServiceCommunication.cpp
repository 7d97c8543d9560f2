#include "invocation/communication/ConnecteurServiceCommunication.h"

#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/services/ServicesApplication.h"
#include "invocation/communication/ServiceCommunication.h"
#include "invocation/interlocuteur/ExceptionsInterlocuteur.h"

namespace vx {

TConnecteurServiceCommunication::TConnecteurServiceCommunication(
    RefPtr<IPointDAttacheCanauxCommunication> APointDAttache, RefPtr<IAttente> AAttente,
    RefPtr<IFabriqueInvocateursInterlocuteurs> AFabriqueInvocateurs, std::int32_t AVersionTrame)
    : FAttente(std::move(AAttente)),
      FFabriqueInvocateurs(std::move(AFabriqueInvocateurs)),
      FVersionTrame(AVersionTrame) {
    SetPointDAttache(APointDAttache);
}

TConnecteurServiceCommunication::~TConnecteurServiceCommunication() {
    try {
        SetPointDAttache(nullptr);
    } catch (...) {
        // A closing reports through the subscribers only.
        AbandonnerErreur(u"TConnecteurServiceCommunication.~TConnecteurServiceCommunication");
    }
}

void TConnecteurServiceCommunication::SetPointDAttache(
    const RefPtr<IPointDAttacheCanauxCommunication>& APointDAttache) {
    FPointDAttache = APointDAttache;
    if (FService) {
        RefPtr<IServiceCommunication> ancien = std::move(FService);
        ancien->Activer(false);
        TServicesApplication::Enlever(ancien.get());
    }
    if (!APointDAttache) return;
    FService = CreerServiceCommunication(APointDAttache, FAttente, true);
    TServicesApplication::Ajouter(FService.get(), dsiIdle, psiIndifferent, false);
}

void TConnecteurServiceCommunication::Activer(bool AActif) {
    if (FService) FService->Activer(AActif);
}

RefPtr<IInvocateurMultiple> TConnecteurServiceCommunication::GetAbonnes() {
    return FService ? FService->GetAbonnes() : nullptr;
}

void TConnecteurServiceCommunication::Demarrer() {
    if (FService) FService->Demarrer();
}

void TConnecteurServiceCommunication::DemanderEnvoiDonnees(TCanal ACanal, Octets& ADonnees,
                                                           std::int32_t AIdEchange) {
    if (FService) {
        FService->DemanderEnvoiDonnees(ACanal, ADonnees, AIdEchange);
        return;
    }
    ADonnees.clear();
    if (AIdEchange != 0) throw Exception(ChargerChaineRessource(I_Interlocuteur_RS_CanalFerme));
}

void TConnecteurServiceCommunication::DemanderDiffusionParametre(
    TCanal ACanal, const RefPtr<IInterface>& AParametre) {
    if (FService) FService->DemanderDiffusionParametre(ACanal, AParametre);
}

void TConnecteurServiceCommunication::DemanderFermetureCanal(TCanal ACanal, const String& ARaison) {
    if (FService) FService->DemanderFermetureCanal(ACanal, ARaison);
}

void TConnecteurServiceCommunication::AttendreReponseSur(TCanal ACanal) {
    if (RefPtr<IReponseAttendueCanal> service = Supports<IReponseAttendueCanal>(FService))
        service->AttendreReponseSur(ACanal);
}

}  // namespace vx
