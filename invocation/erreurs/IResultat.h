#pragma once
// The outcome of an operation that can partly fail: a message, whether it
// is an error or a cancellation, and a tree of sub-results that give the
// details. Results are counted objects; a result holds its sub-results by
// reference, in insertion order, so a tree lives as long as its root.

#include <vector>

#include "foundation/objects/Possede.h"
#include "invocation/erreurs/ExceptionSerialisable.h"

namespace vx {

class IResultat;
using IResultats = std::vector<RefPtr<IResultat>>;

class IResultat : public IInterface {
public:
    static constexpr TGUID IID = Guid("{AC15BF1D-9D54-4066-8558-52E28EF62EC8}");

    virtual String GetMessage() = 0;
    virtual bool EstErreur() = 0;
    // The operation was cancelled rather than failed.
    virtual bool EstAnnulation() = 0;
    // Direct sub-results.
    virtual std::int32_t NombreResultats() = 0;
    virtual IResultats GetResultats() = 0;
    // The whole tree below the result, depth first, each parent before its
    // children; the result itself is not in it.
    virtual IResultats GetTousResultats() = 0;
    // A new exception carrying this result, for the caller to raise
    // (Lever); never raises itself.
    virtual Possede<EExceptionSerialisable> CreerException() = 0;
    // Appends a direct sub-result; nil is ignored.
    virtual void AjouterResultat(IResultat* AResultat) = 0;
    // Appends this result to AParent; a nil parent is ignored.
    virtual void AjouterAResultatParent(IResultat* AParent) = 0;
};

class IErreur : public IResultat {
public:
    static constexpr TGUID IID = Guid("{7EDE7C0D-59E9-48A2-9F86-DB5750D81117}");
    using Ancetre = IResultat;

    // Adds this error to the group AResultat, created as a TErreur with
    // AMessage when it is nil.
    virtual void AccumulerDans(RefPtr<IResultat>& AResultat, const String& AMessage) = 0;
};

// An exception that carries a result tree.
class IExceptionAvecResultat : public IInterface {
public:
    static constexpr TGUID IID = Guid("{C275F90D-68F5-418E-82DF-A3280560C496}");
    virtual RefPtr<IResultat> GetResultat() = 0;
};

// The result's message, then, for each entry of its whole tree in order,
// the separator and the entry's message.
String ResultatEnTexte(IResultat* AResultat, StringView ASeparateur);

}  // namespace vx
