/*
 * Links call frames to C++ calls in both directions through the stubs found for a description's
 * GUID. GenererSouches must run first: it decides whether stubs exist, and the other methods
 * depend on the fields it sets. Calls coming in on the stub's object are counted and dispatched by
 * the hub, while AppelerMethode unpacks a frame to call a real implementation.
 */
#include "invocation/concentrateur/ConcentrateurDInterface.h"

#include <cstring>

#include "foundation/core/Exception.h"
#include "invocation/concentrateur/SouchesGenerees.h"

namespace vx {

namespace {

// Copied byte by byte, so the frame needs no particular alignment; LireAdresse reads the same way.
void EcrireResultat(std::uint8_t* ATrame, std::int64_t AValeur) {
    std::memcpy(ATrame, &AValeur, sizeof AValeur);
}

template <class T>
T LireAdresse(const std::uint8_t* ATrame, std::int32_t AOffset) {
    T valeur;
    std::memcpy(&valeur, ATrame + AOffset, sizeof valeur);
    return valeur;
}

}  // namespace

TConcentrateurDInterface::TConcentrateurDInterface(bool ALibererSurDernierRelease)
    : TObjetInterfacable(ALibererSurDernierRelease) {}

TConcentrateurDInterface::~TConcentrateurDInterface() = default;

// The fields are cleared first and set again only once the stubs are found and conform, so a
// non-null FSouches implies that FDescription is set as well. A null or refused description leaves
// the hub without a generated interface.
void TConcentrateurDInterface::GenererSouches(const RefPtr<IInfoServiceInvocable>& ADescription) {
    FDescription = ADescription;
    FSouche.reset();
    FSouches = nullptr;
    FDescriptionTrames.reset();
    if (!ADescription) return;
    const TSouchesInterface* souches = TrouverSouches(ADescription->GetGuidService());
    if (!souches || !DescriptionConforme(*souches, ADescription.get())) return;
    FSouches = souches;
    FDescriptionTrames = DescriptionCompilee(*souches);
    FSouche = souches->Creer(this);
}

RefPtr<IInterface> TConcentrateurDInterface::GetInterfaceGeneree() {
    if (!FSouche) return nullptr;
    return RefPtr<IInterface>(FSouche->Interface());
}

bool TConcentrateurDInterface::ObtenirInterface(const TGUID& AIid, void*& AObjet) {
    if (TObjetInterfacable::ObtenirInterface(AIid, AObjet)) return true;
    if (!FSouche || AIid != FDescription->GetGuidService()) return false;
    // The stub's object: its interface derives from IInterface alone, so
    // both pointers are one address. Counted on the hub (or its container).
    AObjet = FSouche->Interface();
    _AddRef();
    return true;
}

std::int32_t TConcentrateurDInterface::DistribuerAppel(std::int32_t AIndice, std::uint8_t* ATrame) {
    switch (AIndice) {
        case 0: {
            const auto* guid = LireAdresse<const TGUID*>(ATrame, kTramePlaceArguments);
            auto** objet = LireAdresse<void**>(ATrame, kTramePlaceArguments + kTramePosition);
            EcrireResultat(ATrame, QueryInterface(*guid, objet));
            // The interface pointer and two arguments, 8 bytes each; the two cases below have the
            // pointer alone.
            return 24;
        }
        case 1:
            EcrireResultat(ATrame, _AddRef());
            return 8;
        case 2:
            EcrireResultat(ATrame, _Release());
            return 8;
        default:
            return 0;
    }
}

std::int64_t TConcentrateurDInterface::AppelerMethode(void* ACible, std::int32_t AIndice,
                                                      std::uint8_t* ATrame) {
    // Tested before the ordinal because the description may be null here, and the next test
    // dereferences it.
    if (!FSouches)
        throw Exception(ConcentrateurDInterface_RS_SansSouches,
                        {FDescription ? FDescription->GetNomService() : String()});
    // With 5 methods described, ordinals 3 and 4 pass.
    if (AIndice < 3 || AIndice >= FDescription->GetNombreMethodes())
        throw Exception(ConcentrateurDInterface_RS_MethodeInconnue,
                        {AIndice, FDescription->GetNomService()});
    TTrameRecue trame(GetDescriptionTrames()->GetMethode(AIndice), ATrame);
    FSouches->Appeler(ACible, AIndice, trame);
    // Read after the call, as the raw 8 bytes at the start of the frame, whatever type the method
    // returns.
    return LireAdresse<std::int64_t>(ATrame, 0);
}

}  // namespace vx
