#pragma once
// Connected peers as written for another process: the payload of routing
// information (declarations, flags 0x101; removals, flags 0x102). Written
// by a binary formatter, UTF-8 text; integers 4 bytes little-endian, a GUID
// its 16 bytes in memory layout, a Boolean 1 byte (any value but 0 reads as
// True), a string an int32 byte count then UTF-8, bytes an int32 count then
// the bytes:
//
//   message := version:i32(=2) declarant:guid N:i32 entry[N]
//   entry   := Identifiant:guid IdCible:guid IdInterlocuteurOrig:guid
//              IdInterlocuteurDeclarant:guid Fonctions:i32
//              InfoProtection:bytes IdIsolation:guid M:i32 step[M]
//   step    := Nom:string EstInterlocuteur:bool [IDInterlocuteur:guid
//              only when EstInterlocuteur]
//
// A version other than 2, or a count N or M larger than the bytes of the
// whole message, raises EExceptionMauvaisFormatInfoRoutage before anything
// is allocated; a message cut short fails in the formatter's reads.
// Grammar and example: docs/formats/echanges.md.

#include <cstdint>
#include <vector>

#include "invocation/erreurs/ExceptionSerialisable.h"
#include "invocation/routage/IInterlocuteur.h"

namespace vx {

VX_RESOURCESTRING(InfoRoutage_RS_FormatIncorrect,
                  u"Les informations de routage ont un format incorrect");

class EExceptionMauvaisFormatInfoRoutage : public EExceptionSerialisable {
    VX_CLASSE_EXCEPTION(EExceptionMauvaisFormatInfoRoutage, EExceptionSerialisable)

public:
    using EExceptionSerialisable::EExceptionSerialisable;
};

struct TypeInfoInterlocuteurConnectePortable {
    TGUID Identifiant;
    TGUID IdCible;              // identity of the answering peer object
    TGUID IdInterlocuteurOrig;  // its origin identity
    TGUID IdInterlocuteurDeclarant;
    std::int32_t Fonctions = 0;
    Octets InfoProtection;
    TGUID IdIsolation;
    TypeInfoItineraire InfoItineraire;

    // From a connected peer of this process: identities, functions and
    // protection read from its Cible; a provisional route is left out.
    static TypeInfoInterlocuteurConnectePortable Create(const TypeInfoInterlocuteurConnecte& AInfo);
};

using TypeInfoInterlocuteursConnectesPortable = std::vector<TypeInfoInterlocuteurConnectePortable>;

struct TypeInfoInterlocuteursConnectesPortableEtDeclarant {
    static constexpr std::int32_t kVersion = 2;

    TGUID IdInterlocuteurDeclarant;
    TypeInfoInterlocuteursConnectesPortable InfoConnectes;

    static TypeInfoInterlocuteursConnectesPortableEtDeclarant Create(
        const TGUID& ADeclarant, const TypeInfoInterlocuteursConnectes& AInfos);

    Octets Serialiser() const;
    static TypeInfoInterlocuteursConnectesPortableEtDeclarant Deserialiser(const Octets& AOctets);
};

}  // namespace vx
