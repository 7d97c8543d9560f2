#include "invocation/erreurs/ExceptionResultat.h"

#include "invocation/erreurs/Erreur.h"
#include "serialisation/formats/IFormatter.h"

namespace vx {

namespace {

[[maybe_unused]] const bool kResultatsDeclares = (DeclarerResultats(), true);

}  // namespace

EResultat::EResultat(RefPtr<IResultat> AResultat) : FResultat(std::move(AResultat)) {
    if (FResultat) SetMessage(FResultat->GetMessage());
}

RefPtr<IResultat> EResultat::GetResultat() {
    return FResultat;
}

void EResultat::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EExceptionSerialisable::Serialiser(AFormateur, AFormat);
    AFormateur->WriteInterface(FResultat.get(), AFormat);
}

void EResultat::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
    FResultat = LireResultat(AFormateur, AFormat);
    if (FResultat) SetMessage(FResultat->GetMessage());
}

const TMethodesClasse* EResultat::MethodesDeClasse() {
    static const TMethodesEResultat methodes{};
    return &methodes;
}

void TMethodesEResultat::DeclarerInstanciateurs(TClass AClasse,
                                                IMetaInfoClasse* AMetaInfoClasse) const {
    RefPtr<IAvecConteneur> instanciateur(Creer<TInstanciateurEResultat>(AClasse));
    AMetaInfoClasse->AttacherExtension(IInstanciateur::IID, instanciateur.get());
}

TInstanciateurEResultat::TInstanciateurEResultat(TClass AClasse)
    : TInstanciateurExceptionSerialisable(AClasse, &EResultat::ClasseStatique()) {}

void DeclarerResultats() {
    static const bool declares = [] {
        TObjetSerialisable::DeclarerMetaInfoClasse<TErreur>();
        TObjetSerialisable::DeclarerMetaInfoClasse<TErreurAnnulation>();
        TObjetSerialisable::DeclarerMetaInfoClasse<EResultat>();
        TObjetSerialisable::DeclarerMetaInfoClasse<EResultatAnnulation>();
        return true;
    }();
    (void)declares;
}

}  // namespace vx
