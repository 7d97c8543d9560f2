#pragma once
// EResultat: the exception that carries a result tree, so that a failure
// on a server is raised again, whole, on the calling side; its message is
// the result's. EResultatAnnulation tells a cancellation by its class.
//
// Serialised form: the message (EExceptionSerialisable), then the result
// as an interface (nil allowed; only results may stand there). Read back,
// a result replaces the message by its own.

#include "invocation/erreurs/ExceptionSerialisable.h"
#include "invocation/erreurs/IResultat.h"

namespace vx {

class EResultat : public Implements<EExceptionSerialisable, IExceptionAvecResultat> {
    VX_CLASSE_EXCEPTION(EResultat, EExceptionSerialisable)

public:
    // Empty message with a nil result; else the result's message.
    explicit EResultat(RefPtr<IResultat> AResultat = nullptr);

    RefPtr<IResultat> GetResultat() override;
    const RefPtr<IResultat>& Resultat() const { return FResultat; }

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    static const TMethodesClasse* MethodesDeClasse();

private:
    RefPtr<IResultat> FResultat;
};

class EResultatAnnulation : public EResultat {
    VX_CLASSE_EXCEPTION(EResultatAnnulation, EResultat)

public:
    using EResultat::EResultat;
};

class TMethodesEResultat : public TMethodesExceptionSerialisable {
public:
    // A TInstanciateurEResultat under IInstanciateur.
    void DeclarerInstanciateurs(TClass AClasse, IMetaInfoClasse* AMetaInfoClasse) const override;
};

// Makes the exceptions of EResultat and its subclasses for readers: their
// constructor with a nil result. The object belongs to the reader.
class TInstanciateurEResultat : public TInstanciateurExceptionSerialisable {
public:
    explicit TInstanciateurEResultat(TClass AClasse);
};

// Declares TErreur, TErreurAnnulation, EResultat and EResultatAnnulation,
// in that order. Idempotent; also run at start-up.
void DeclarerResultats();

}  // namespace vx
