#include "invocation/communication/UtilitaireInterlocuteursDistants.h"

#include "foundation/core/Exception.h"

namespace vx {

std::optional<TGUID> TrouverEtapeCanal(const TypeInfoItineraire& AItineraire,
                                       const TGUID& ASource) {
    // Steps run from the remote peer towards here: each channel left two
    // steps (the far end, then the near one), and the peer that owns the
    // near end follows it, unless the itinerary stops there (the holder
    // owns it). The last channel is the one of this process.
    for (std::size_t i = AItineraire.size(); i-- > 1;) {
        if (AItineraire[i].EstInterlocuteur) continue;
        if (AItineraire[i - 1].EstInterlocuteur) return std::nullopt;
        if (i + 1 == AItineraire.size()) return ASource;
        if (!AItineraire[i + 1].EstInterlocuteur) return std::nullopt;
        return AItineraire[i + 1].IDInterlocuteur;
    }
    return std::nullopt;
}

void ChiffrerCanal(IInterlocuteur* AInterlocuteur, const Octets& AParametres) {
    const TGUID source = AInterlocuteur->GetIdentifiant();
    const TGUID cible = AInterlocuteur->GetIdInterlocuteurOrig();
    const std::optional<TGUID> canal =
        TrouverEtapeCanal(AInterlocuteur->GetInfoItineraire(cible), source);
    if (!canal)
        throw Exception(
            ChargerChaineRessource(UtilitaireInterlocuteursDistants_RS_IntermediaireIntrouvable));
    AInterlocuteur->TransmettreDonneesAdressees(source, cible, *canal, AParametres);
}

void ChiffrerCanalParDefaut(IInterlocuteur* AInterlocuteur) {
    ChiffrerCanal(AInterlocuteur, {});
}

}  // namespace vx
