// Fuzz target: objects and values read through the binary formatter from
// bytes that come from outside.
//
// Input: a sequence of operations, each a byte (low 4 bits: what to read;
// bit 4: by names; bit 5: tolerant) followed by the bytes that operation
// reads. Reading stops at the first refusal. Refusals must be the system's
// own exceptions; anything else (a crash, a sanitizer report, another
// exception, an allocation the input cannot back) is a finding.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "foundation/core/Exception.h"
#include "foundation/objects/Possede.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/streams/MemoryStream.h"
#include "foundation/text/Encodage.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "serialisation/formatters/ValeursTypees.h"
#include "serialisation/fuzz/TypesFuzz.vxd.h"
#include "serialisation/metainfo/ObjetSerialisable.h"

namespace vx::fuzz {

// Fields of every kind, and an object inside it.
class TPointFuzz : public TObjetSerialisable {
    VX_CLASSE(TPointFuzz, TObjetSerialisable)

public:
    using TObjetSerialisable::TObjetSerialisable;
    void Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override {
        F->ReadInteger();
        F->ReadString();
        F->ReadDouble();
        Genres = LireValeur<TypeGenresFuzz>(F);
        Textes = LireValeur<TypeTextesFuzz>(F, TypeInfo_TypeTextesFuzz());
        Enfant = F->ReadObjet(AFormat);
    }
    TypeGenresFuzz Genres;
    TypeTextesFuzz Textes;
    TObject* Enfant = nullptr;

protected:
    ~TPointFuzz() override;
};

void LibererObjetLu(TObject* AObjet) {
    if (auto* interfacable = dynamic_cast<TObjetInterfacable*>(AObjet))
        interfacable->Detruire();
    else
        delete AObjet;
}

TPointFuzz::~TPointFuzz() {
    LibererObjetLu(Enfant);
}

// Objects nested in a list.
class TListeFuzz : public TObjetSerialisable {
    VX_CLASSE(TListeFuzz, TObjetSerialisable)

public:
    using TObjetSerialisable::TObjetSerialisable;
    void Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override {
        const std::int32_t n = F->ReadInteger();
        for (std::int32_t i = 0; i < n; ++i) Elements.push_back(F->ReadObjet(AFormat));
    }
    std::vector<TObject*> Elements;

protected:
    ~TListeFuzz() override {
        for (TObject* e : Elements) LibererObjetLu(e);
    }
};

void Lire(TBinaryFormatter& F) {
    for (int operations = 0; operations < 64; ++operations) {
        const std::uint8_t code = F.ReadByte();
        const std::uint8_t options =
            (code & 0x10 ? kOptionParNom : 0) | (code & 0x20 ? kOptionTolerant : 0);
        switch (code & 0x0F) {
            case 0:
                LibererObjetLu(F.ReadObjet(nullptr));
                break;
            case 1:
                F.ReadInterface(nullptr);
                break;
            case 2:
                F.ReadString();
                break;
            case 3:
                F.ReadBytes();
                break;
            case 4:
                F.ReadTableauInteger();
                break;
            case 5:
                LireValeur<TypeTextesFuzz>(&F, TypeInfo_TypeTextesFuzz(), options);
                break;
            case 6:
                LireValeur<TypeMatriceFuzz>(&F, TypeInfo_TypeMatriceFuzz(), options);
                break;
            case 7:
                LireValeur<TypeGenresFuzz>(&F, options);
                break;
            case 8:
                LireValeur<TypePlageFuzz>(&F, options);
                break;
            case 9:
                LireValeur<TypeGenreFuzz>(&F, options);
                break;
            case 10:
                LireValeur<TypeGenresListeFuzz>(&F, TypeInfo_TypeGenresListeFuzz(), options);
                break;
            case 11: {
                TMemoryStream copie;
                F.ReadFlux(&copie);
                break;
            }
            case 12:
                F.TryReadMarqueurString(u"DATA");
                F.TryReadMarqueurInteger(7);
                break;
            case 13:
                F.ReadClasse();
                break;
            case 14:
                F.ReadGUID();
                F.ReadChar();
                F.ReadTableauCardinal();
                break;
            default:
                F.ReadInt64();
                break;
        }
    }
}

}  // namespace vx::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vx::TObjetSerialisable::DeclarerMetaInfoClasse<vx::fuzz::TPointFuzz>();
    vx::TObjetSerialisable::DeclarerMetaInfoClasse<vx::fuzz::TListeFuzz>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AOctets, std::size_t ATaille) {
    using namespace vx;
    const Possede<TBinaryFormatter> formateur = CreerPossede<TBinaryFormatter>(
        &TEncodage::UTF8(), std::make_unique<TBytesStream>(Octets(AOctets, AOctets + ATaille)));
    try {
        fuzz::Lire(*formateur);
    } catch (const Exception&) {
        // A refusal: what malformed input must give.
    }
    return 0;
}
