#pragma once
// A server's own connection to the controller, as the console shows and
// changes it: the last state and settings read from the server, the remote
// calls that change them or connect and disconnect the server, and the
// questions the server asks before a start that would reset its station,
// its IP addresses or its listening address.
//
// An extension of its entity, which owns it: it is not freed on its last
// release. Its remote service comes from the derived class; without the
// service every operation does nothing and what was read stays. UI thread
// only: the server's questions arrive on it and are shown later, from a
// deferred treatment.

#include "application/actualisation/ServiceVelmontActualisation.h"
#include "application/administration/NotificationConfirmationConnexion.vxd.h"
#include "application/administration/ServiceASConnexionServeurOV.vxd.h"
#include "console/connexion/I_GestionConnexionControleurOuServeur.h"
#include "console/controleur/cadres/ActualisationConnexion.h"
#include "console/serveurs/GestionServeurAdministre.h"
#include "invocation/routage/IInterlocuteur.h"

namespace vx {

class TGestionASConnexionServeur
    : public Implements<TObjetInterfacable, INotificationCSConfirmationConnexionPosteDifferent,
                        IGestionConnexionServeur, IActualisable> {
    VX_CLASSE(TGestionASConnexionServeur, TObjetInterfacable)

public:
    // Subscribes to the server's questions where the entity hears its
    // server's notifications (none without a peer). The derived class registers the object
    // (Enregistrer) at the end of its own constructor.
    explicit TGestionASConnexionServeur(TGestionServeurAdministre* AEntite);
    ~TGestionASConnexionServeur() override;

    // The service, False when the server does not offer it.
    virtual bool GetServiceConnexion(RefPtr<IServiceASConnexionServeurSecondaireOV>& AService) = 0;
    // Registers the object with its entity, which owns it from then on.
    virtual void Enregistrer();

    // IActualisable: the state and the settings read again.
    void Actualiser() override;

    // INotificationCSConfirmationConnexionPosteDifferent: the question is
    // shown later, and ignored while the console is not authenticated.
    void SurDemandeConfirmationPosteOuAdressesIP(bool AChangementPoste,
                                                 const String& AAncienNomMachine,
                                                 const String& ANouveauNomMachine,
                                                 bool AChangementAdressesIP,
                                                 const String& AListeAnciennesAdressesIP,
                                                 const String& AListeNouvellesAdressesIP) override;
    void SurDemandeConfirmationReInitialisationAdresseEcoute(
        const String& AAncienneAdresseIPEcoute, bool APlusieursAdressesIPEcoutePossibles) override;

    // IGestionConnexionServeur. The setters' remote failures reach the
    // caller.
    std::uint8_t GetEtatConnexion() override;
    std::uint16_t GetPortTCP() override { return FParametres.PortTcp; }
    void SetPortTCP(std::uint16_t APort) override;
    String GetAdresseIP() override { return FParametres.AdresseIp; }
    void SetAdresseIP(const String& AAdresse) override;
    void InitialiserParametres() override;
    void BasculerConnexion() override;

    bool EstActif() const { return FInfosEtat.Actif; }
    // The login asked, then the server connected with AConfirmations; a
    // failure is shown in an information box. Cancel does nothing.
    void SeConnecter(const TypeConfirmationSurConnexion& AConfirmations);
    // With the console authenticated: the server disconnected; a failure
    // is shown in an information box.
    void SeDeconnecter();

    const TypeInfosEtatInformationsConnexion& InfosEtat() const { return FInfosEtat; }
    const TypeParametresConnexion& Parametres() const { return FParametres; }
    TGestionServeurAdministre* Entite() const { return FEntite; }

private:
    // Queues the question, to be asked outside the notification.
    void Demander(String AQuestion, const TypeConfirmationSurConnexion& AConfirmations);
    void ActualiserPendantChangement();

    TGestionServeurAdministre* FEntite;
    TypeInfosEtatInformationsConnexion FInfosEtat{};
    TypeParametresConnexion FParametres{};
    // The server's questions, subscribed to until the object goes.
    TInvocateurMultiple<INotificationCSConfirmationConnexionPosteDifferent> FNotifications;
};

// The connection of a secondary server of the product, through its
// IServiceASConnexionServeurSecondaireOV.
class TGestionASInformationsConnexionServeurSecondaireOV : public TGestionASConnexionServeur {
    VX_CLASSE(TGestionASInformationsConnexionServeurSecondaireOV, TGestionASConnexionServeur)

public:
    // Registered with AEntite, which owns it.
    explicit TGestionASInformationsConnexionServeurSecondaireOV(TGestionServeurAdministre* AEntite);

    bool GetServiceConnexion(RefPtr<IServiceASConnexionServeurSecondaireOV>& AService) override;
    void Enregistrer() override;
};

}  // namespace vx
