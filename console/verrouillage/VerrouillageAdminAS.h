#pragma once
// The console lock: the administration lock over the registry of servers
// and the entity the main window displays. Locked means that the displayed
// entity needs authentication (AuthentificationNecessaire); the lock
// button, the inactivity delay and the change event are the base class's.
//
// A manual lock (Verrouiller) locks the displayed entity only; the
// automatic lock (VerrouillerTout) locks every server of the registry and
// the instanciator entity. A server's connection events set its own lock
// through DefinirVerrouillageEntite.
//
// The lock follows the registry's active server through a subscriber that
// holds it uncounted: the registry's list keeps its subscribers counted,
// and a counted lock there would never go. The registry itself is held
// counted, so that the lock can leave its list when it goes. UI thread
// only.

#include "application/parametres/I_PersistanceParametresApplicatif.h"
#include "console/entites/EntiteAdministrable.h"
#include "console/registre/I_GestionServeursAdministres.h"
#include "console/serveurs/VerrouillageAdminAS.h"
#include "ui/controls/verrouillage/VerrouillageAdmin.h"

namespace vx {

class TVerrouillageAdminAS;

// The lock's subscriber to the registry: the active server becomes the
// displayed entity.
class TAbonneGestionServeursAdministres
    : public Implements<TObjetInterfacable, IAbonneGestionServeursAdministres> {
public:
    explicit TAbonneGestionServeursAdministres(TVerrouillageAdminAS* AVerrouillage)
        : FVerrouillage(AVerrouillage) {}

    void SurAjoutServeur(TGestionServeurAdministreSignale*) override {}
    void SurSuppressionServeur(TGestionServeurAdministreSignale*) override {}
    void SurChangementServeurActif(TEntiteAdministrable* AAncienneGestion,
                                   TEntiteAdministrable* ANouvelleGestion,
                                   bool ADeverrouiller) override;

    // The lock is going: a broadcast still holding this subscriber reaches
    // nothing.
    void Detacher() { FVerrouillage = nullptr; }

private:
    TVerrouillageAdminAS* FVerrouillage;  // not counted: it owns this subscriber
};

class TVerrouillageAdminAS : public Implements<TCustomVerrouillageAdmin, IVerrouillageAdminAS> {
public:
    // ARegistre may be nil: then only the displayed entity is ever locked,
    // and its lock alone says whether the inactivity delay is watched.
    // AControleur and AHorloge as the base class takes them (a clock of the
    // tests' for the inactivity delay).
    TVerrouillageAdminAS(RefPtr<IGestionServeursAdministres> ARegistre,
                         IPersistanceParametresApplicatif* APersistance,
                         IControleurActiviteUtilisateur* AControleur = nullptr,
                         THorlogeTicks AHorloge = HorlogeTicksSysteme());
    ~TVerrouillageAdminAS() override;
    void AfterConstruction() override;

    // True when an entity is displayed and needs authentication.
    bool EstVerrouille() override;
    // Without a displayed entity there is nothing to lock: both do nothing,
    // the event and the inactivity delay untouched.
    void Verrouiller(bool AVerrou) override;
    void ChangerVerrouillage(bool AVerrou) override;
    // Sets the entity's lock and starts or stops the inactivity delay as
    // every entity being locked or not says; the change event's
    // subscribers hear of it only when the entity is the displayed one. A
    // server out of sight changes nothing the main window shows, and must
    // not make it show or hide the displayed entity's page.
    void DefinirVerrouillageEntite(TEntiteAdministrable* AEntite, bool AVerrouille) override;
    bool EstEntiteAffichee(TEntiteAdministrable* AEntite) override;

    // The displayed entity (not owned), nil when none or once it has gone.
    TEntiteAdministrable* EntiteCourante() const { return FGardeEntiteCourante.lock().get(); }
    void SetEntiteCourante(TEntiteAdministrable* AEntite);
    const RefPtr<IGestionServeursAdministres>& Registre() const { return FRegistre; }

protected:
    void AppliquerVerrouillage(bool AVerrou, bool AToutes) override;
    bool ToutEstVerrouille() override;

private:
    RefPtr<IGestionServeursAdministres> FRegistre;
    RefPtr<TAbonneGestionServeursAdministres> FAbonne;
    // The entity's guard: it expires as the entity starts going, which a
    // registry emptied at the end of the run does without telling anyone.
    GardeEntiteAdministrable FGardeEntiteCourante;
};

}  // namespace vx
