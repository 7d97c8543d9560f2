// A stream handed to a formatter as a std::unique_ptr is the formatter's:
// freed with it, once, and never by the caller.

#include <gtest/gtest.h>

#include <memory>

#include "foundation/objects/Possede.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/text/Encodage.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "serialisation/formatters/FormateurTexte.h"
#include "serialisation/formatters/FormateurXml.h"

namespace vx {
namespace {

// Counts its destructions in an integer owned by the test. It keeps a reference, so the integer
// must outlive the stream.
class TFluxCompte : public TBytesStream {
public:
    explicit TFluxCompte(int& ADestructions) : FDestructions(ADestructions) {}
    ~TFluxCompte() override { ++FDestructions; }

private:
    int& FDestructions;
};

TEST(FluxRemis, LeFormateurLibereLeFluxQuIlRecoitUneFois) {
    using Fabrique = Possede<TCustomFormateur> (*)(std::unique_ptr<TStream>);
    // The lambdas capture nothing, so they convert to plain function pointers, and each returns
    // its formatter as the common base type.
    const Fabrique fabriques[] = {
        [](std::unique_ptr<TStream> AFlux) -> Possede<TCustomFormateur> {
            return CreerPossede<TBinaryFormatter>(&TEncodage::UTF8(), std::move(AFlux));
        },
        [](std::unique_ptr<TStream> AFlux) -> Possede<TCustomFormateur> {
            return CreerPossede<TFormateurXml>(std::move(AFlux));
        },
        [](std::unique_ptr<TStream> AFlux) -> Possede<TCustomFormateur> {
            return CreerPossede<TFormateurTexte>(&TEncodage::UTF8(), std::move(AFlux), u"", u"  ");
        },
    };
    for (const Fabrique fabrique : fabriques) {
        int destructions = 0;
        auto flux = std::make_unique<TFluxCompte>(destructions);
        // The move below empties flux, so this pointer is kept for comparison. It is valid only
        // while the formatter lives.
        TStream* remis = flux.get();
        {
            const Possede<TCustomFormateur> f = fabrique(std::move(flux));
            EXPECT_EQ(f->GetFlux(), remis);
            f->WriteInteger(7);
            // The value has reached the stream as soon as the call returns, without waiting for
            // the formatter to be destroyed.
            EXPECT_GT(remis->GetSize(), 0);
            EXPECT_EQ(destructions, 0);
        }
        EXPECT_EQ(destructions, 1);
    }
}

}  // namespace
}  // namespace vx
