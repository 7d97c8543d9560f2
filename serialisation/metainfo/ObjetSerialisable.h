#pragma once
// TObjetSerialisable: the base of every object that writes and reads its
// fields through a formatter, in whatever form of serialisation is in
// force, and that a reader can create again from its class name.
//
// A serialisable class declares itself with VX_CLASSE, takes the
// free-on-last-release flag in its constructor (the reader creates its
// objects with False), overrides Serialiser and Deserialiser, and is
// declared at start-up with DeclarerMetaInfoClasse<K>() so that its name is
// known before anything is read:
//
//   class TPoint : public TObjetSerialisable {
//       VX_CLASSE(TPoint, TObjetSerialisable)
//   public:
//       using TObjetSerialisable::TObjetSerialisable;
//       void Serialiser(IFormatter* F, TypeClasseFormatSerialisation) override {
//       F->WriteInteger(X); } void Deserialiser(IFormatter* F, TypeClasseFormatSerialisation)
//       override { X = F->ReadInteger(); } std::int32_t X = 0;
//   };
//
// DeclarerMetaInfoClasse and DeclarerInstanciateurs are class-level
// operations that a class may override: it then derives its methods from
// TMethodesObjetSerialisable and returns them from MethodesDeClasse()
// (see foundation/objects/Classe.h); descendants inherit them.

#include "serialisation/formats/InterfacesFormats.h"
#include "serialisation/metainfo/InterfacesMetaInfo.h"

namespace vx {

class TMethodesObjetSerialisable : public TMethodesClasse {
public:
    // Attaches to AMetaInfoClasse the instanciators of AClasse: a
    // TInstanciateurObjetSerialisable under IInstanciateur and another
    // under IInstanciateurObjetSerialisable.
    virtual void DeclarerInstanciateurs(TClass AClasse, IMetaInfoClasse* AMetaInfoClasse) const;
    // The meta-information of AClasse, with its instanciators declared
    // (DeclarerInstanciateurs of AClasse) when it has none yet.
    virtual RefPtr<IMetaInfoClasse> DeclarerMetaInfoClasse(TClass AClasse) const;
};

class TObjetSerialisable : public Implements<TObjetInterfacable, IFSTout, IAvecMetaInfoClasse> {
    VX_CLASSE(TObjetSerialisable, TObjetInterfacable)

public:
    explicit TObjetSerialisable(bool ALibererSurDernierRelease = true);

    // Write and read the object's fields; nothing in the base. AFormat is
    // passed on unchanged to nested objects.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // The class-level DeclarerMetaInfoClasse of the object's own class.
    RefPtr<IMetaInfoClasse> GetMetaInfoClasse() override;

    // Class-level operations, dispatched to the class's methods.
    static RefPtr<IMetaInfoClasse> DeclarerMetaInfoClasse(TClass AClasse);
    static void DeclarerInstanciateurs(TClass AClasse, IMetaInfoClasse* AMetaInfoClasse);
    template <class K>
    static RefPtr<IMetaInfoClasse> DeclarerMetaInfoClasse() {
        return DeclarerMetaInfoClasse(&K::ClasseStatique());
    }

    static const TMethodesClasse* MethodesDeClasse();
};

}  // namespace vx
