#pragma once
// Exceptions that travel: a service method executed for a remote peer may
// raise one, and the caller raises it again with its class and its fields.
//
// An EExceptionSerialisable is at once an Exception (caught by the usual
// handlers) and a serialisable object (IFSTout, IAvecMetaInfoClasse) that a
// reader creates again from its class's meta-information name. It is owned
// by the exception machinery, never by interface references: its
// reference operations answer 1 and never free it. Only when an owner gives
// a heap-made one up (Liberer, as ReadInterface does) does the last
// reference free it, so that such a reference never dangles.
//
// Every class of the family declares itself with VX_CLASSE_EXCEPTION, so
// that Lever raises a copy of its real class:
//
//   class EMonErreur : public EExceptionSerialisable {
//       VX_CLASSE_EXCEPTION(EMonErreur, EExceptionSerialisable)
//   public:
//       using EExceptionSerialisable::EExceptionSerialisable;
//   };
//
// and is declared at start-up with DeclarerMetaInfoClasse<K>(): only
// declared classes can be read back by name.

#include "foundation/core/Exception.h"
#include "foundation/objects/Instanciateur.h"
#include "serialisation/metainfo/ObjetSerialisable.h"

#define VX_CLASSE_EXCEPTION(Classe, Parent) \
protected:                                  \
    void LeverCopie() const override {      \
        throw Classe(*this);                \
    }                                       \
    VX_CLASSE(Classe, Parent)

namespace vx {

class EExceptionSerialisable : public Exception, public TObjetSerialisable {
    VX_CLASSE(EExceptionSerialisable, TObjetSerialisable)

public:
    explicit EExceptionSerialisable(String AMessage = {});
    EExceptionSerialisable(const ChaineRessource& ARes, ArgsFormat AArgs);
    // A copy is a new object: thrown copies owe nothing to the original's
    // counts.
    EExceptionSerialisable(const EExceptionSerialisable& AAutre);
    ~EExceptionSerialisable() override = default;

    // Raises a copy of the object, of its own class.
    [[noreturn]] void Lever() const;

    std::int32_t _AddRef() override;
    std::int32_t _Release() override;

    // The message.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    static const TMethodesClasse* MethodesDeClasse();

protected:
    // Raises a copy of the object; every class of the family overrides it
    // (VX_CLASSE_EXCEPTION).
    virtual void LeverCopie() const;
};

// The class-level operations of the family: its instanciator.
class TMethodesExceptionSerialisable : public TMethodesObjetSerialisable {
public:
    // A TInstanciateurExceptionSerialisable under IInstanciateur.
    void DeclarerInstanciateurs(TClass AClasse, IMetaInfoClasse* AMetaInfoClasse) const override;
};

// Makes the exceptions of one class for readers: its virtual constructor
// with an empty message. The object belongs to the reader. Nothing is made
// for a class outside the family ARacine heads.
class TInstanciateurExceptionSerialisable : public TCustomInstanciateur {
public:
    explicit TInstanciateurExceptionSerialisable(TClass AClasse, TClass ARacine = nullptr);
    TObject* Instancier() override;

private:
    TClass FRacine;
};

// An exception shown in a message box whose caption is its title.
class EExceptionSerialisableAvecTitre : public EExceptionSerialisable {
    VX_CLASSE_EXCEPTION(EExceptionSerialisableAvecTitre, EExceptionSerialisable)

public:
    EExceptionSerialisableAvecTitre() = default;
    EExceptionSerialisableAvecTitre(String AMessage, String ATitre);

    const String& Titre() const { return FTitre; }

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    String FTitre;
};

// The message and class name of an exception of a class that cannot
// travel: what the caller receives in its place.
class EExceptionRendueSerialisable : public EExceptionSerialisable {
    VX_CLASSE_EXCEPTION(EExceptionRendueSerialisable, EExceptionSerialisable)

public:
    EExceptionRendueSerialisable() = default;
    EExceptionRendueSerialisable(String AMessage, String ANomClasseExceptionOrigine);

    const String& NomClasseExceptionOrigine() const { return FNomClasseExceptionOrigine; }

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    String FNomClasseExceptionOrigine;
};

// Declares EExceptionSerialisable, EExceptionSerialisableAvecTitre and
// EExceptionRendueSerialisable, in that order. Idempotent; also run at
// start-up.
void DeclarerExceptionsSerialisables();

}  // namespace vx
