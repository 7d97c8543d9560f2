#pragma once
// TTableAffServeurADistance: the record table of the remote-servers grid,
// one row per entry of the list of remotely administered servers, sorted
// by name without case in the user's locale.
//
// A row's true number is a number the table gives its entry's identifier
// the first time it sees it (kept for the table's life), so that the
// grid's choice finds its row again after a refill from the list.
//
// UI thread only.

#include <cstdint>
#include <map>

#include "application/serveursdistants/I_ListeServeursAdministresADistance.h"
#include "console/admindistance/ServeurADistanceAff.vxd.h"
#include "ui/selection/tables/VXTableAff.h"

namespace vx {

// The grid's columns, as the content numbers them.
inline constexpr std::int32_t kColonneNomServeurADistance = 1;
inline constexpr std::int32_t kColonneNomDomaineServeurADistance = 2;
inline constexpr std::int32_t kColonnePortServeurADistance = 3;
inline constexpr std::int32_t kColonneDescriptionServeurADistance = 4;

class TTableAffServeurADistance : public TTableAff<TypeAffServeurADistance> {
public:
    TTableAffServeurADistance();

    // Empties the table, then adds one row per entry of AListe, in the
    // list's order.
    void Configurer(IListeServeursAdministresADistance& AListe);
    // Modifies article ANumero when it is given (non-zero), else adds the
    // row; the article either way.
    std::uint32_t AjouterOuModifierServeurADistance(std::uint32_t ANumero,
                                                    const TypeServeurAdministreADistance& AServeur);
    static TypeAffServeurADistance LigneDe(const TypeServeurAdministreADistance& AServeur);

    String GetTexteChampStd(std::uint32_t ANumeroArticle, const TypeAffServeurADistance& AContenu,
                            std::int32_t ACol) override;
    int ComparerArticles(const TypeAffServeurADistance& A, const TypeAffServeurADistance& B,
                         std::int32_t ACol) override;
    std::uint32_t GetNumeroArticleRef(const TypeAffServeurADistance& AContenu) override;
    void RemplirContenuRef(TypeAffServeurADistance& AContenu,
                           std::uint32_t ANumeroArticleRef) override;

private:
    std::map<String, std::uint32_t> FNumerosVrais;
    std::map<std::uint32_t, String> FIdentifiants;
};

}  // namespace vx
