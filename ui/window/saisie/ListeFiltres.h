#pragma once
// The application-wide filters of one kind of event (clicks, key
// releases): each added under a number that takes it out again, the last
// added asked first.
//
//   TListeFiltres<TFiltreClics> filtres;
//   const int n = filtres.Ajouter(monFiltre);
//   if (filtres.Avaler(clic)) return true;  // in the event filter
//   filtres.Retirer(n);

#include <algorithm>
#include <utility>
#include <vector>

#include "ui/window/Application.h"

namespace vx {

template <class TFiltre>
class TListeFiltres {
public:
    int Ajouter(TFiltre AFiltre) {
        FFiltres.emplace_back(++FDernier, std::move(AFiltre));
        return FDernier;
    }
    void Retirer(int ANumero) {
        std::erase_if(FFiltres, [&](const auto& p) { return p.first == ANumero; });
    }
    bool Vide() const { return FFiltres.empty(); }

    // True when a filter swallowed AEvenement. A filter that raises is
    // reported and the next one asked.
    template <class TEvenement>
    bool Avaler(const TEvenement& AEvenement) const {
        // A copy: a filter may remove itself (or another) while it runs,
        // and may run a modal loop in which this event dies.
        const auto filtres = FFiltres;
        for (auto it = filtres.rbegin(); it != filtres.rend(); ++it) {
            bool avale = false;
            Application().Proteger([&] { avale = it->second(AEvenement); });
            if (avale) return true;
        }
        return false;
    }

private:
    std::vector<std::pair<int, TFiltre>> FFiltres;
    int FDernier = 0;
};

}  // namespace vx
