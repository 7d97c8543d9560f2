#pragma once
// The transport of a peer whose messages go as network orders of the TCP
// order layer: the connector adapts the client/server end point
// (ICommuniquantReseau) to a peer's connector, and decides what a send on
// a closed connection does.

#include "invocation/reseau/VxClientServeur.h"
#include "invocation/routage/ConnecteurInterlocuteur.h"

namespace vx {

VX_RESOURCESTRING(ConnecteurReseau_RS_EnvoiConnexionClose,
                  u"Tentative d'envoi sur connexion close");

class IConnecteurReseau : public IConnecteurInterlocuteur {
public:
    // This project's own GUID: none is given to the interface.
    static constexpr TGUID IID = Guid("{3E8A5C07-1B2D-4F96-A4C3-8D7E6F5B9A12}");
    using Ancetre = IConnecteurInterlocuteur;

    virtual RefPtr<ICommuniquantReseau> GetCommuniquant() = 0;
    virtual TGestionnaireInvocateursMultiples* GetGestionnaireInvocateursMultiples() = 0;
    // Sends one frame; on a closed connection raises EAbort
    // (ConnecteurReseau_RS_EnvoiConnexionClose) unless the flags carry
    // AUT_NOTIFICATION_CS or AUT_RAPPEL, which are dropped.
    virtual void Envoyer(TypeIdentConnexion AIdentConnexion, const TGUID& AIdSource,
                         const TGUID& AIdCible, std::int32_t AIdEchange,
                         std::int32_t AAutorisations, const Octets& ADonnees) = 0;
    virtual void SignalerDeconnexionDeForce(TypeIdentConnexion AIdentConnexion,
                                            TypeModeDeconnexionApplicatif AMode,
                                            const String& ARaison) = 0;

protected:
    ~IConnecteurReseau() = default;
};

class TConnecteurReseau : public Implements<TObjetInterfacable, IConnecteurReseau> {
public:
    TConnecteurReseau(RefPtr<ICommuniquantReseau> ACommuniquant,
                      RefPtr<IFabriqueInvocateursInterlocuteurs> AFabriqueInvocateurs);

    bool EstActif() override { return FCommuniquant->EstActif(); }
    void Activer(bool AActif) override { FCommuniquant->SetActif(AActif); }
    RefPtr<IFabriqueInvocateursInterlocuteurs> GetFabriqueInvocateurs() override {
        return FFabriqueInvocateurs;
    }
    RefPtr<ICommuniquantReseau> GetCommuniquant() override { return FCommuniquant; }
    TGestionnaireInvocateursMultiples* GetGestionnaireInvocateursMultiples() override {
        return FCommuniquant->GetGestionnaireEvenements();
    }
    void Envoyer(TypeIdentConnexion AIdentConnexion, const TGUID& AIdSource, const TGUID& AIdCible,
                 std::int32_t AIdEchange, std::int32_t AAutorisations,
                 const Octets& ADonnees) override;
    void SignalerDeconnexionDeForce(TypeIdentConnexion AIdentConnexion,
                                    TypeModeDeconnexionApplicatif AMode,
                                    const String& ARaison) override;

private:
    RefPtr<ICommuniquantReseau> FCommuniquant;
    RefPtr<IFabriqueInvocateursInterlocuteurs> FFabriqueInvocateurs;
};

}  // namespace vx
