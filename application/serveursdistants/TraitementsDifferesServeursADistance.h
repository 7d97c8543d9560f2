#pragma once
// The two halves of moving a remotely administered server to another
// address or port, queued on the main loop by the list's ModifierServeur:
// the old entry's removal, then the new entry's addition under a new
// identifier, so that the subscribers see another server. Each runs once;
// it holds a counted reference to the list, so that the list outlives it.
//
// The halves share one TypeDeplacementServeur. The addition runs only when
// its removal took the entry out and saved: a removal that failed, or that
// found nothing (the entry was removed, or already moved by an earlier
// pair), leaves the addition out, so that a move never loses the server
// nor lists it twice. A failure of either half is shown in a message box
// naming the server; the manager would otherwise swallow it.

#include <memory>
#include <utility>

#include "application/serveursdistants/I_ListeServeursAdministresADistance.h"
#include "application/traitements/TraitementDiffere.h"

namespace vx {

// Arguments: %0 the server's name, %1 its address, %2 why.
VX_RESOURCESTRING(TraitementsDifferesServeursADistance_RS_RetraitImpossible_SSS,
                  u"Le serveur administré à distance \"%0:s\" (%1:s) n'a pas pu changer "
                  u"d'adresse ou de port ; il reste tel qu'il était : %2:s");
VX_RESOURCESTRING(TraitementsDifferesServeursADistance_RS_AjoutImpossible_SSS,
                  u"Le serveur administré à distance \"%0:s\" (%1:s) a été retiré de la liste "
                  u"mais n'a pas pu y être ajouté avec sa nouvelle adresse ou son nouveau port ; "
                  u"ajoutez-le de nouveau : %2:s");

// One pending move, shared by its two halves and known to the list while
// they are queued (a later change of the same entry updates Cible).
struct TypeDeplacementServeur {
    String Identifiant;
    // The entry as it is to be once moved; its identifier is not used.
    TypeServeurAdministreADistance Cible;
    // The removal took the entry out of the list and saved.
    bool Retire = false;
    // The addition has run (or has been left out): changes no longer
    // reach this move.
    bool Termine = false;
};

// What both halves hold: the list and their shared move.
class TTraitementDiffereDeplacementServeur : public TTraitementDiffere {
public:
    TTraitementDiffereDeplacementServeur(RefPtr<IListeServeursAdministresADistance> AListe,
                                         std::shared_ptr<TypeDeplacementServeur> ADeplacement)
        : FListe(std::move(AListe)), FDeplacement(std::move(ADeplacement)) {}

protected:
    RefPtr<IListeServeursAdministresADistance> FListe;
    std::shared_ptr<TypeDeplacementServeur> FDeplacement;
};

class TTraitementDiffereSuppressionServeur : public TTraitementDiffereDeplacementServeur {
public:
    using TTraitementDiffereDeplacementServeur::TTraitementDiffereDeplacementServeur;
    void Executer() override;
    bool TraiterException(bool AEnExecution, const Exception& AException) override;
};

class TTraitementDiffereAjoutServeur : public TTraitementDiffereDeplacementServeur {
public:
    using TTraitementDiffereDeplacementServeur::TTraitementDiffereDeplacementServeur;
    void Executer() override;
    bool TraiterException(bool AEnExecution, const Exception& AException) override;
};

}  // namespace vx
