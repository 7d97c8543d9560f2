#pragma once
// TResultatInformation: a result that tells what an operation did, with a
// message, without being an error or a cancellation (what the opening of
// a base did with a save cut short, say). It holds sub-results like any
// result.
//
// Serialised form: the TResultat part, then the message (string).

#include "invocation/erreurs/Resultat.h"

namespace vx {

class TResultatInformation : public TResultat {
    VX_CLASSE(TResultatInformation, TResultat)

public:
    explicit TResultatInformation(bool ALibererSurDernierRelease = true);
    explicit TResultatInformation(String AMessage);

    String GetMessage() override { return FMessage; }

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    String FMessage;
};

}  // namespace vx
