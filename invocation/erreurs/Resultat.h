#pragma once
// TResultat: the base of every result class; an empty, successful result
// that holds its direct sub-results.
//
// Serialised form: the number of direct sub-results (Integer), then each
// as an interface under the format in force. Only results may stand there:
// a stream naming another class is refused before anything is made.

#include "invocation/erreurs/IResultat.h"
#include "serialisation/metainfo/ObjetSerialisable.h"

namespace vx {

// The class holds IErreur's operations so that every result converts to
// IResultat by one path; only errors (TErreur_) answer IErreur.
class TResultat : public Implements<TObjetSerialisable, IErreur> {
    VX_CLASSE(TResultat, TObjetSerialisable)

public:
    using Implements::Implements;

    String GetMessage() override;
    bool EstErreur() override;
    bool EstAnnulation() override;
    // An EResultatAnnulation for a cancellation, else an EResultat.
    Possede<EExceptionSerialisable> CreerException() override;

    void AjouterResultat(IResultat* AResultat) override;
    void AjouterAResultatParent(IResultat* AParent) override;
    std::int32_t NombreResultats() override;
    IResultats GetResultats() override;
    IResultats GetTousResultats() override;

    // Adds the result to the group AResultat (see AccumulerErreurResultat).
    void AccumulerDans(RefPtr<IResultat>& AResultat, const String& AMessage) override;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

protected:
    bool ObtenirInterface(const TGUID& AIid, void*& AObjet) override;
    // Whether the class answers IErreur.
    virtual bool EstClasseErreur() const { return false; }

private:
    IResultats FResultats;
};

// A result read from a stream where only results may stand (nil allowed).
RefPtr<IResultat> LireResultat(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);

}  // namespace vx
