// What the panel's sort keys and column chooser ask of the engine: its kept
// cells forgotten when the rows move, and the default column layout.

#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/colonnes/TablesInfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"

namespace vx {

void TVelmontListe::ViderCellulesStatistiques() {
    FCellulesColonne.clear();
    FNumeroColonneCellules = -1;
    for (TAbstractInfoColonne* colonne : *FColonnesOrdreCreation) colonne->LibererStatistiques();
}

void TVelmontListe::MiseEnPageDefaut() {
    std::vector<std::pair<String, bool>> disposition;
    disposition.reserve(static_cast<std::size_t>(FColonnesOrdreCreation->Count()));
    for (TAbstractInfoColonne* colonne : *FColonnesOrdreCreation)
        disposition.emplace_back(colonne->Nom, true);
    AppliquerDispositionColonnes(disposition);
}

}  // namespace vx
