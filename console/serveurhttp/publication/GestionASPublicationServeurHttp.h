#pragma once
// The console's image of a web server's publication: the last state and
// listening settings read from the server, and the three commands the
// console sends it (publish, stop, allow remote reading of the logs). The
// only code that calls the server's IServiceASPublicationServeurHttp.
//
// An extension of its entity, which owns it (not freed on its last
// release): registered under this class, also for a derived class, so that
// readers find it by GetExtension<TGestionASPublicationServeurHttp>; a null
// extension means there is no publication information. It refreshes itself
// at every change of the entity's state, and with the entity's full passes.
// UI thread only; the remote calls are synchronous.

#include "application/actualisation/ServiceVelmontActualisation.h"
#include "application/administration/ServiceASPublicationServeurHttp.vxd.h"
#include "console/serveurs/GestionServeurAdministre.h"

namespace vx {

class TGestionASPublicationServeurHttp
    : public Implements<TObjetInterfacable, IAbonneGestionServeurAdministre, IActualisable> {
    VX_CLASSE(TGestionASPublicationServeurHttp, TObjetInterfacable)

public:
    // Registers itself with AEntite (raises, registering nothing, when the
    // entity already has a publication extension) and subscribes to its
    // state. ANomOnglet: the identifier of the entity's tab that shows the
    // publication, which Publier brings forward.
    TGestionASPublicationServeurHttp(TGestionServeurAdministre& AEntite, String ANomOnglet);
    ~TGestionASPublicationServeurHttp() override;

    // Infos and Parameters read again; without the service both keep their
    // last values. A failure of the remote call reaches the caller.
    void Actualiser() override;

    // Publishes. Without the service the lookup's exception reaches the
    // caller. A refusal of the server is shown (with its title when it has
    // one); either way the publication's tab is then brought forward when
    // the entity is shown, the information read again and the entity
    // refreshed.
    void Publier();
    // Stops the publication; nothing at all without the service. A refusal
    // is shown; the information is then read again and the entity
    // refreshed, the current tab left as it is.
    void ArreterPublication();
    // Without the service the lookup's exception reaches the caller; a
    // refusal, or a failure of the reading that follows, is shown.
    void SetAutoriserLogADistance(bool AAutoriser);

    // IAbonneGestionServeurAdministre: a change of state reads the
    // information again.
    void SurSignalement(const RefPtr<IGestionServeurAdministre>&) override {}
    void SurChangementEtat(const RefPtr<IGestionServeurAdministre>& AServeur) override;
    void SurModificationLibelles(const RefPtr<IGestionServeurAdministre>&) override {}

    // All False and empty until the first reading.
    const TypeInfosEtatServeur& Infos() const { return FInfos; }
    const TypeParametresPublicationServeurHttp& Parametres() const { return FParametres; }
    const String& NomOnglet() const { return FNomOnglet; }
    TGestionServeurAdministre& Entite() const { return FEntite; }

private:
    class TRelais;

    // The owner: the extension goes with it.
    TGestionServeurAdministre& FEntite;
    TypeInfosEtatServeur FInfos{};
    TypeParametresPublicationServeurHttp FParametres{};
    String FNomOnglet;
    // What the entity's subscriber list holds in the extension's place:
    // the list may outlive the extension, or be gone before it.
    RefPtr<TRelais> FRelais;
};

}  // namespace vx
