#include "invocation/erreurs/Erreur.h"

#include "serialisation/formats/IFormatter.h"

namespace vx {

bool TErreur_::EstErreur() {
    return true;
}

TErreur::TErreur(bool ALibererSurDernierRelease) : TErreur_(ALibererSurDernierRelease) {}

TErreur::TErreur(String AMessage) : FMessage(std::move(AMessage)) {}

String TErreur::GetMessage() {
    return FMessage;
}

void TErreur::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TErreur_::Serialiser(AFormateur, AFormat);
    AFormateur->WriteString(FMessage);
}

void TErreur::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TErreur_::Deserialiser(AFormateur, AFormat);
    FMessage = AFormateur->ReadString();
}

bool TErreurAnnulation::EstAnnulation() {
    return true;
}

}  // namespace vx
