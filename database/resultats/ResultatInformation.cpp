#include "database/resultats/ResultatInformation.h"

#include "serialisation/formats/IFormatter.h"

namespace vx {

TResultatInformation::TResultatInformation(bool ALibererSurDernierRelease)
    : TResultat(ALibererSurDernierRelease) {}

TResultatInformation::TResultatInformation(String AMessage) : FMessage(std::move(AMessage)) {}

void TResultatInformation::Serialiser(IFormatter* AFormateur,
                                      TypeClasseFormatSerialisation AFormat) {
    TResultat::Serialiser(AFormateur, AFormat);
    AFormateur->WriteString(FMessage);
}

void TResultatInformation::Deserialiser(IFormatter* AFormateur,
                                        TypeClasseFormatSerialisation AFormat) {
    TResultat::Deserialiser(AFormateur, AFormat);
    FMessage = AFormateur->ReadString();
}

}  // namespace vx
