/*
 * Sets up the state that the concrete formatters share and implements the operations that need
 * only their primitives. The public constructors lead to a private one that settles which stream
 * is used and whether it is owned. Typed values arriving through the companion object are passed
 * back to the formatter's virtual methods, so a descendant's override applies. Counted arrays are
 * read in a fixed order: count, sign check, check against the stream, then elements.
 */
#include "serialisation/formatters/CustomFormateur.h"

#include <algorithm>

#include "foundation/containers/ExceptionsConteneurs.h"
#include "foundation/core/Exception.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/text/Encodage.h"
#include "serialisation/formatters/GenresType.h"
#include "serialisation/formatters/MessagesFormateur.h"

namespace vx {

namespace {

// What a reader reserves ahead for a count it cannot check; beyond, the
// array grows as elements arrive.
constexpr std::int64_t kReserveMax = 1 << 16;

// A count read from the stream: negative counts are a range error.
std::int64_t CompteLu(std::int32_t ACompte) {
    if (ACompte < 0) LeverErreurEtendue();
    return ACompte;
}

}  // namespace

void TMethodesParametreesCustomFormateur::WriteValeur(const void* AValeur, std::uint8_t AOptions,
                                                      PTypeInfo ATypeInfo) {
    FFormateur->WriteValeur(AValeur, AOptions, ATypeInfo);
}

void TMethodesParametreesCustomFormateur::ReadValeur(void* AValeur, std::uint8_t AOptions,
                                                     PTypeInfo ATypeInfo) {
    FFormateur->ReadValeur(AValeur, AOptions, ATypeInfo);
}

// A borrowed stream leaves the owned pointer empty, so the destructor does not free it; a memory
// stream is made only when none is given.
TCustomFormateur::TCustomFormateur(const TEncodage* AEncodage, TStream* AFlux)
    : TCustomFormateur(AEncodage, AFlux ? nullptr : std::make_unique<TBytesStream>(), AFlux) {}

TCustomFormateur::TCustomFormateur(const TEncodage* AEncodage, std::unique_ptr<TStream> AFlux)
    : TCustomFormateur(AEncodage, AFlux ? std::move(AFlux) : std::make_unique<TBytesStream>(),
                       nullptr) {}

// FFluxPossede must stay declared before FFlux: members are initialised in declaration order, and
// FFlux reads the pointer from FFluxPossede because APossede has already been moved from. The
// companion only stores the address of the formatter, which is still under construction here.
TCustomFormateur::TCustomFormateur(const TEncodage* AEncodage, std::unique_ptr<TStream> APossede,
                                   TStream* AEmprunte)
    : TObjetInterfacable(false),
      FMethodesParametrees(std::make_unique<TMethodesParametreesCustomFormateur>(*this)),
      FFluxPossede(std::move(APossede)),
      FFlux(AEmprunte ? AEmprunte : FFluxPossede.get()),
      FEncoding(AEncodage ? AEncodage : &TEncodage::UTF8()) {}

TCustomFormateur::~TCustomFormateur() {
    // The owned stream goes before the other members.
    FFluxPossede.reset();
}

bool TCustomFormateur::ObtenirInterface(const TGUID& AIid, void*& AObjet) {
    if (AIid == IFormatter::IID) {
        // The cast matters because AObjet is an untyped pointer: it must hold the address of the
        // IFormatter part, which can differ from that of the whole object. The reference handed
        // out is counted here.
        AObjet = static_cast<IFormatter*>(this);
        _AddRef();
        return true;
    }
    return TObjetInterfacable::ObtenirInterface(AIid, AObjet);
}

void TCustomFormateur::ChangerEncodage(const TEncodage* AEncodage) {
    // FEncoding is never null, which Encodage() relies on when it dereferences it.
    FEncoding = AEncodage ? AEncodage : &TEncodage::UTF8();
}

void TCustomFormateur::ReserverCapacite(std::int64_t ACount) {
    // The stream takes a total capacity, not an increment: at position 100, a request for 50 more
    // bytes asks for 150.
    FFlux->AjusterCapacite(FFlux->GetPosition() + ACount);
}

// Accepts every count; for a form that does not override it, the integer array readers are
// protected by kReserveMax alone.
void TCustomFormateur::ControlerCompteLu(std::int64_t, std::uint64_t) {}

void TCustomFormateur::LeverEcritureNonPriseEnCharge(PTypeInfo ATypeInfo) {
    throw Exception(CustomFormateur_RS_EcritureTypeNonPrisEnCharge_SS,
                    {ClassName(), NomGenreType(ATypeInfo->Kind)});
}

void TCustomFormateur::LeverLectureNonPriseEnCharge(PTypeInfo ATypeInfo) {
    throw Exception(CustomFormateur_RS_LectureTypeNonPrisEnCharge_SS,
                    {ClassName(), NomGenreType(ATypeInfo->Kind)});
}

// --- Counted arrays of integers -------------------------------------------------

void TCustomFormateur::WriteTableauInteger(const std::vector<std::int32_t>& AValeur) {
    WriteInteger(static_cast<std::int32_t>(AValeur.size()));
    for (std::int32_t e : AValeur) WriteInteger(e);
}

std::vector<std::int32_t> TCustomFormateur::ReadTableauInteger() {
    const std::int64_t n = CompteLu(ReadInteger());
    ControlerCompteLu(n, 4);
    std::vector<std::int32_t> r;
    // A count of 1,000,000 reserves only 65,536 elements at first; the rest of the memory is taken
    // as elements are really read, so a false count fails at the end of the stream.
    r.reserve(static_cast<std::size_t>(std::min(n, kReserveMax)));
    for (std::int64_t i = 0; i < n; ++i) r.push_back(ReadInteger());
    return r;
}

void TCustomFormateur::WriteTableauCardinal(const std::vector<std::uint32_t>& AValeur) {
    WriteInteger(static_cast<std::int32_t>(AValeur.size()));
    for (std::uint32_t e : AValeur) WriteCardinal(e);
}

std::vector<std::uint32_t> TCustomFormateur::ReadTableauCardinal() {
    // The count is signed even though the elements are not, so both kinds of array share the same
    // limit and the same refusal of negative counts.
    const std::int64_t n = CompteLu(ReadInteger());
    ControlerCompteLu(n, 4);
    std::vector<std::uint32_t> r;
    r.reserve(static_cast<std::size_t>(std::min(n, kReserveMax)));
    for (std::int64_t i = 0; i < n; ++i) r.push_back(ReadCardinal());
    return r;
}

}  // namespace vx
