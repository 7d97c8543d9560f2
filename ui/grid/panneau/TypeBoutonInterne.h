#pragma once
// The tool buttons a list panel carries on its vertical band.

#include <cstddef>
#include <cstdint>

namespace vx {

enum TypeBoutonInterne : std::uint8_t {
    bRecherche = 0,     // opens the search bar
    bCle = 1,           // column customisation
    bCrayon = 2,        // edit (OnBoutonCrayonClick)
    bPlus = 3,          // add
    bPoubelle = 4,      // delete
    bDeploiement = 5,   // collapse / expand all
    bVisuTableAff = 6,  // the data source's table view, in debug mode only
    bStat = 7,          // statistics
    bCumulEnListe = 8,  // grouped or flat presentation (AvecBoutonFamilles)
    bExport = 9,        // copy as CSV
    bImport = 10,       // paste a CSV list
    bFlecheHaut = 11,   // move the element up
    bFlecheBas = 12     // move the element down
};
inline constexpr std::size_t kNombreBoutonsInternes = 13;

}  // namespace vx
