#pragma once
// TGestionnaireInterlocuteurs: the registry of published peers
// (IGestionnaireInterlocuteurs.h). The application makes one empty manager
// at its initialisation and registers it as its extension; destroying it
// empties it. The functions of the published peers are read again at every
// publication and lookup.

#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "invocation/gestionnaire/IGestionnaireInterlocuteurs.h"

namespace vx {

VX_RESOURCESTRING(GestionnaireInterlocuteurs_RS_FonctionsDejaPubliees,
                  u"Deux interlocuteurs ne peuvent pas être publiés pour les mêmes fonctions.");

class TGestionnaireInterlocuteurs
    : public Implements<TObjetInterfacable, IGestionnaireInterlocuteurs> {
public:
    TGestionnaireInterlocuteurs() = default;

    void Publier(const RefPtr<IInterlocuteur>& AInterlocuteur) override;
    RefPtr<IInterlocuteur> TrouverPublie(std::int32_t AFonctions) override;
    void Vider() override;

protected:
    ~TGestionnaireInterlocuteurs() override;

private:
    std::vector<RefPtr<IInterlocuteur>> FInterlocuteurs;  // in publication order
};

}  // namespace vx
