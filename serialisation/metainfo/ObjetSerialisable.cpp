/*
 * Gives serialisable classes their meta-information, with the instanciators attached to it. The
 * static operations and GetMetaInfoClasse find the methods object of the class concerned and call
 * its virtual method, so a class that supplies its own methods changes the result for these
 * callers. The default method takes the entry from the registry and completes it on first need.
 */
#include "serialisation/metainfo/ObjetSerialisable.h"

#include "serialisation/metainfo/InstanciateurObjetSerialisable.h"
#include "serialisation/metainfo/SingletonMetaInfo.h"

namespace vx {

namespace {

// The class's serialisation methods; the base's for a class that has none
// of its own.
const TMethodesObjetSerialisable& MethodesDe(TClass AClasse) {
    // No class, no Methodes function and methods of an unrelated type all end the same way: the
    // cast of a null pointer gives null, and the base's methods answer.
    const TMethodesClasse* m = AClasse && AClasse->Methodes ? AClasse->Methodes() : nullptr;
    if (const auto* s = dynamic_cast<const TMethodesObjetSerialisable*>(m)) return *s;
    return static_cast<const TMethodesObjetSerialisable&>(*TObjetSerialisable::MethodesDeClasse());
}

void Attacher(IMetaInfoClasse* AMetaInfoClasse, const TGUID& AGuid, TClass AClasse) {
    RefPtr<IAvecConteneur> instanciateur(Creer<TInstanciateurObjetSerialisable>(AClasse));
    AMetaInfoClasse->AttacherExtension(AGuid, instanciateur.get());
}

}  // namespace

void TMethodesObjetSerialisable::DeclarerInstanciateurs(TClass AClasse,
                                                        IMetaInfoClasse* AMetaInfoClasse) const {
    // Two objects: an object is attached to one container only once.
    Attacher(AMetaInfoClasse, IInstanciateur::IID, AClasse);
    Attacher(AMetaInfoClasse, IInstanciateurObjetSerialisable::IID, AClasse);
}

RefPtr<IMetaInfoClasse> TMethodesObjetSerialisable::DeclarerMetaInfoClasse(TClass AClasse) const {
    RefPtr<IMetaInfoClasse> mi = TSingletonMetaInfo::GetMetaInfoClasse(AClasse);
    // An attached extension answers Supports, so a second declaration adds nothing. The methods
    // are looked up again from AClasse instead of calling this object's own, so that an override
    // of DeclarerInstanciateurs belonging to AClasse is the one that runs.
    if (mi && !Supports<IInstanciateur>(mi))
        MethodesDe(AClasse).DeclarerInstanciateurs(AClasse, mi.get());
    return mi;
}

TObjetSerialisable::TObjetSerialisable(bool ALibererSurDernierRelease)
    : Implements(ALibererSurDernierRelease) {}

void TObjetSerialisable::Serialiser(IFormatter*, TypeClasseFormatSerialisation) {}

void TObjetSerialisable::Deserialiser(IFormatter*, TypeClasseFormatSerialisation) {}

RefPtr<IMetaInfoClasse> TObjetSerialisable::GetMetaInfoClasse() {
    return DeclarerMetaInfoClasse(&ClasseVerifiee());
}

RefPtr<IMetaInfoClasse> TObjetSerialisable::DeclarerMetaInfoClasse(TClass AClasse) {
    return MethodesDe(AClasse).DeclarerMetaInfoClasse(AClasse);
}

void TObjetSerialisable::DeclarerInstanciateurs(TClass AClasse, IMetaInfoClasse* AMetaInfoClasse) {
    MethodesDe(AClasse).DeclarerInstanciateurs(AClasse, AMetaInfoClasse);
}

const TMethodesClasse* TObjetSerialisable::MethodesDeClasse() {
    // Built on the first call, so declarations made during start-up do not depend on the
    // initialisation order of other globals.
    static const TMethodesObjetSerialisable methodes{};
    return &methodes;
}

}  // namespace vx
