#pragma once
// A personalisation of a database engine that changes nothing: every
// operation of IPersonnalisationNetBase answers what the engine does
// without one (no serialisation context, file object, work session,
// corrector, formatter list, verification report or file parameter; the
// opening modes left as given; every operation allowed; nothing done at
// the engine's fixed points). A personalisation derives from it and
// overrides only what it changes.

#include <cstdint>
#include <vector>

#include "database/netbase/FichierNetBase.h"
#include "foundation/objects/ObjetInterfacable.h"

namespace vx {

class TPersonnalisationNetBaseNeutre
    : public Implements<TObjetInterfacable, IPersonnalisationNetBase> {
public:
    RefPtr<IContexteSerialisation> CreerContexteSerialisation(TNetBase*) override {
        return nullptr;
    }
    RefPtr<IFichierNetBase> CreerFichier(TNetBase*) override { return nullptr; }
    void ModesOuvertureParDefaut(std::vector<TypeModeOuvertureFichier>&) override {}
    RefPtr<ISessionDeTravail> CreerSessionDeTravail(TGestionnaireInvocateursMultiples*, TNetBase*,
                                                    IControleBase*, std::int32_t) override {
        return nullptr;
    }
    RefPtr<IInterface> GetCorrecteur(TNetBase*) override { return nullptr; }
    void ActiverInterlocuteur(TNetBase*) override {}
    void AttacherInterlocuteurSecondaire(TNetBase*) override {}
    void DetacherInterlocuteurSecondaire(TNetBase*) override {}
    void SurApresFermeture(TNetBase*) override {}
    RefPtr<IListeNetFormatterClass> GetListeFormatters() override { return nullptr; }
    TObject* CreerRapportVerification(TBaseXi*) override { return nullptr; }
    bool AutoriserOperation() override { return true; }
    void SurViderContenu(TNetBase*) override {}
    RefPtr<IInterface> GetParametreFichier() override { return nullptr; }
    void ActualiserInterlocuteurSecondaire(TNetBase*) override {}
};

}  // namespace vx
