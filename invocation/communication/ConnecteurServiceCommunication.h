#pragma once
// TConnecteurServiceCommunication: what a peer over a communication service
// holds as its transport. It owns the service of one end point, registered
// with the idle loop for as long as the end point is set, and tells which
// frame version the channels carry.
//
// Without an end point there is no service: activation does nothing, a
// send fails as on a closed channel, a broadcast is lost with nobody to
// hear it, and GetAbonnes answers nothing.

#include "foundation/services/I_Attente.h"
#include "invocation/communication/InterfacesServiceCommunication.h"

namespace vx {

class TConnecteurServiceCommunication
    : public Implements<TObjetInterfacable, IConnecteurServiceCommunication,
                        IReponseAttendueCanal> {
public:
    TConnecteurServiceCommunication(RefPtr<IPointDAttacheCanauxCommunication> APointDAttache,
                                    RefPtr<IAttente> AAttente,
                                    RefPtr<IFabriqueInvocateursInterlocuteurs> AFabriqueInvocateurs,
                                    std::int32_t AVersionTrame);

    bool EstActif() override { return FService && FService->EstActif(); }
    void Activer(bool AActif) override;
    RefPtr<IFabriqueInvocateursInterlocuteurs> GetFabriqueInvocateurs() override {
        return FFabriqueInvocateurs;
    }

    RefPtr<IPointDAttacheCanauxCommunication> GetPointDAttache() override { return FPointDAttache; }
    void SetPointDAttache(const RefPtr<IPointDAttacheCanauxCommunication>& APointDAttache) override;
    std::int32_t GetVersionTrame() override { return FVersionTrame; }
    RefPtr<IInvocateurMultiple> GetAbonnes() override;
    void Demarrer() override;
    void DemanderEnvoiDonnees(TCanal ACanal, Octets& ADonnees, std::int32_t AIdEchange) override;
    void DemanderDiffusionParametre(TCanal ACanal, const RefPtr<IInterface>& AParametre) override;
    void DemanderFermetureCanal(TCanal ACanal, const String& ARaison) override;
    void AttendreReponseSur(TCanal ACanal) override;

    // The service of the current end point (nullptr without one).
    const RefPtr<IServiceCommunication>& Service() const { return FService; }

protected:
    ~TConnecteurServiceCommunication() override;

private:
    RefPtr<IPointDAttacheCanauxCommunication> FPointDAttache;
    RefPtr<IAttente> FAttente;
    RefPtr<IServiceCommunication> FService;
    RefPtr<IFabriqueInvocateursInterlocuteurs> FFabriqueInvocateurs;
    std::int32_t FVersionTrame;
};

}  // namespace vx
