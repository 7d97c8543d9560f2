// The columns' natural widths and their spreading over the panel's width.

#include <cstdint>
#include <numeric>

#include "ui/controls/barres/VXScrollBar.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXAscenseurHListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/window/MetriquesSysteme.h"

namespace vx {

namespace {

// A share of W in proportion AN / AS, truncated.
std::int32_t Part(std::int32_t AN, std::int32_t AW, std::int64_t AS) {
    return static_cast<std::int32_t>(std::int64_t{AN} * AW / AS);
}

}  // namespace

std::int32_t TVXCustomSkinListe::CalculerLargeursNaturelles() {
    TVelmontListe& g = *FGrille;
    const std::int32_t colonnes = std::max(g.ColCount(), 0);
    FLargeursNaturelles.assign(static_cast<std::size_t>(colonnes), 0);
    std::int32_t total = HorsColonnes();
    for (std::int32_t c = 0; c < colonnes; ++c) {
        FLargeursNaturelles[static_cast<std::size_t>(c)] = g.GetLargeurNaturelle(c);
        total += FLargeursNaturelles[static_cast<std::size_t>(c)];
    }
    // Never narrower than what the horizontal band needs to show a usable
    // bar beside its labels. The metrics have no thumb width of their own:
    // an arrow's is the same on the reference screen.
    const std::int32_t bande = 2 * GetSystemMetricsForDpi(SM_CXHSCROLL, CurrentPPI()) +
                               FAscenseurH->ScrollBar()->Left() + GetLargeurAscenseurV();
    return std::max(total, bande);
}

void TVXCustomSkinListe::AjusterLargeursColonnes() {
    TVelmontListe& g = *FGrille;
    const std::int32_t colonnes = g.ColCount();
    if (colonnes <= 0) return;
    if (FLargeursNaturelles.size() != static_cast<std::size_t>(colonnes))
        CalculerLargeursNaturelles();
    std::vector<std::int32_t> naturelles = FLargeursNaturelles;
    const std::int64_t somme =
        std::accumulate(naturelles.begin(), naturelles.end(), std::int64_t{0});
    if (somme == 0) return;

    const std::int32_t disponible = Width() - HorsColonnes();
    TVerrouMaj verrou(*this);
    // The descriptor keeps the width too: a later rebuild of the grid
    // columns gives it back.
    auto donner = [&g](std::int32_t ACol, std::int32_t ALargeur) {
        if (TAbstractInfoColonne* colonne = g.GetColonneGrille(ACol))
            g.SetLargeurColonne(colonne->Numero, ALargeur);
        else
            g.SetColWidth(ACol, ALargeur);
    };
    // Columns whose share is below their least width take it first.
    std::int32_t utilise = 0;
    bool releve = false;
    for (std::int32_t c = 0; c < colonnes; ++c) {
        std::int32_t& n = naturelles[static_cast<std::size_t>(c)];
        const std::int32_t part = Part(n, disponible, somme);
        const std::int32_t bornee = g.LimiterLargeurColonne(c, part);
        if (bornee <= part) continue;
        donner(c, bornee);
        utilise += bornee;
        n = -1;
        releve = true;
    }
    // The others share what is left in proportion.
    std::int32_t reste = disponible;
    std::int64_t sommeRestante = somme;
    if (releve) {
        reste -= utilise;
        sommeRestante = 0;
        for (const std::int32_t n : naturelles)
            if (n > 0) sommeRestante += n;
    }
    if (sommeRestante > 0) {
        for (std::int32_t c = 0; c < colonnes; ++c) {
            const std::int32_t n = naturelles[static_cast<std::size_t>(c)];
            if (releve ? n <= 0 : n < 0) continue;
            const std::int32_t largeur = g.LimiterLargeurColonne(c, Part(n, reste, sommeRestante));
            donner(c, largeur);
            utilise += largeur;
        }
    }
    // What the truncations left goes to the first columns that can take
    // it within their bounds.
    std::int32_t solde = disponible - utilise;
    for (std::int32_t c = 0; c < colonnes && solde > 0; ++c) {
        const std::int32_t offert = g.GetColWidths(c) + solde;
        const std::int32_t accorde = g.LimiterLargeurColonne(c, offert);
        donner(c, accorde);
        solde = offert - accorde;
    }
}

}  // namespace vx
