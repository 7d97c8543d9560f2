#pragma once
// Error results: TErreur_ (an error whose message is its class's own text,
// for subclasses), TErreur (an error with a message) and TErreurAnnulation
// (a cancellation, which is also an error).
//
// Serialised form: TErreur writes the TResultat part, then the message
// (string); TErreur_ and TErreurAnnulation add nothing.

#include "invocation/erreurs/Resultat.h"

namespace vx {

class TErreur_ : public TResultat {
    VX_CLASSE(TErreur_, TResultat)

public:
    using TResultat::TResultat;

    bool EstErreur() override;

protected:
    bool EstClasseErreur() const override { return true; }
};

class TErreur : public TErreur_ {
    VX_CLASSE(TErreur, TErreur_)

public:
    explicit TErreur(bool ALibererSurDernierRelease = true);
    explicit TErreur(String AMessage);
    // A literal is a message, not the flag.
    explicit TErreur(const Char* AMessage) : TErreur(String(AMessage)) {}

    String GetMessage() override;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    String FMessage;
};

class TErreurAnnulation : public TErreur {
    VX_CLASSE(TErreurAnnulation, TErreur)

public:
    using TErreur::TErreur;

    bool EstAnnulation() override;
};

}  // namespace vx
