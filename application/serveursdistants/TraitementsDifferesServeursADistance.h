#pragma once
// The two halves of moving a remotely administered server to another
// address or port, queued on the main loop by the list's ModifierServeur:
// the old entry's removal, then the new entry's addition under a new
// identifier, so that the subscribers see another server. Each runs once;
// it holds a counted reference to the list, so that the list outlives it.

#include "application/serveursdistants/I_ListeServeursAdministresADistance.h"
#include "application/traitements/TraitementDiffere.h"

namespace vx {

class TTraitementDiffereSuppressionServeur : public TTraitementDiffere {
public:
    TTraitementDiffereSuppressionServeur(RefPtr<IListeServeursAdministresADistance> AListe,
                                         String AIdentifiant);
    void Executer() override;

private:
    RefPtr<IListeServeursAdministresADistance> FListe;
    String FIdentifiant;
};

class TTraitementDiffereAjoutServeur : public TTraitementDiffere {
public:
    TTraitementDiffereAjoutServeur(RefPtr<IListeServeursAdministresADistance> AListe,
                                   TypeServeurAdministreADistance AServeur);
    void Executer() override;

private:
    RefPtr<IListeServeursAdministresADistance> FListe;
    TypeServeurAdministreADistance FServeur;
};

}  // namespace vx
