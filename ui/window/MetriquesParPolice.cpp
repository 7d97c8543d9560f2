#include "ui/window/MetriquesParPolice.h"

#include <algorithm>

namespace vx {

void TMetriquesParPolice::SetPeripherique(const QPaintDevice* APeripherique) {
    FPeripherique = APeripherique;
    FResolutionX = APeripherique != nullptr ? APeripherique->logicalDpiX() : 0;
    FResolutionY = APeripherique != nullptr ? APeripherique->logicalDpiY() : 0;
}

bool TMetriquesParPolice::Correspond(const TCle& ACle, const TFont& APolice) const {
    // The integers first: the name is compared only when all else matches.
    return ACle.Hauteur == APolice.Height() && ACle.Orientation == APolice.Orientation() &&
           ACle.Styles == APolice.Style() && ACle.ResolutionX == FResolutionX &&
           ACle.ResolutionY == FResolutionY && ACle.Nom == APolice.Name();
}

const TMetriquesQt& TMetriquesParPolice::Pour(const TFont& APolice) {
    ++FHorloge;
    // Most calls ask for the font of the call before.
    if (FDerniere < FGardees.size() && Correspond(FGardees[FDerniere].Cle, APolice)) {
        FGardees[FDerniere].Usage = FHorloge;
        return *FGardees[FDerniere].Metriques;
    }
    const auto trouvee = std::find_if(FGardees.begin(), FGardees.end(),
                                      [&](const TGardee& g) { return Correspond(g.Cle, APolice); });
    TGardee* g = trouvee != FGardees.end() ? &*trouvee : nullptr;
    if (g == nullptr) {
        // Made whole before it takes its place: a failure leaves the kept
        // metrics as they were.
        TGardee nouvelle{{String(APolice.Name()), APolice.Height(), APolice.Style(),
                          APolice.Orientation(), FResolutionX, FResolutionY},
                         std::make_unique<TMetriquesQt>(APolice.VersQFont(), FPeripherique)};
        g = &Place();
        *g = std::move(nouvelle);
    }
    g->Usage = FHorloge;
    FDerniere = static_cast<std::size_t>(g - FGardees.data());
    return *g->Metriques;
}

// A new place, or the one of the font asked for least recently.
TMetriquesParPolice::TGardee& TMetriquesParPolice::Place() {
    if (FGardees.size() < kCapacite) return FGardees.emplace_back();
    return *std::min_element(FGardees.begin(), FGardees.end(),
                             [](const TGardee& a, const TGardee& b) { return a.Usage < b.Usage; });
}

}  // namespace vx
