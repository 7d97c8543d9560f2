#include "invocation/erreurs/ExceptionSerialisable.h"

#include <exception>

#include "serialisation/formats/IFormatter.h"

namespace vx {

namespace {

[[maybe_unused]] const bool kExceptionsDeclarees = (DeclarerExceptionsSerialisables(), true);

}  // namespace

EExceptionSerialisable::EExceptionSerialisable(String AMessage)
    : Exception(std::move(AMessage)), TObjetSerialisable(false) {}

EExceptionSerialisable::EExceptionSerialisable(const ChaineRessource& ARes, ArgsFormat AArgs)
    : Exception(ARes, AArgs), TObjetSerialisable(false) {}

EExceptionSerialisable::EExceptionSerialisable(const EExceptionSerialisable& AAutre)
    : Exception(AAutre), TObjetSerialisable(false) {}

void EExceptionSerialisable::Lever() const {
    LeverCopie();
    std::terminate();  // LeverCopie always raises
}

void EExceptionSerialisable::LeverCopie() const {
    throw EExceptionSerialisable(*this);
}

std::int32_t EExceptionSerialisable::_AddRef() {
    TObjetSerialisable::_AddRef();
    return 1;
}

std::int32_t EExceptionSerialisable::_Release() {
    // Frees the object only when its owner gave it up (Liberer); the
    // object may be gone on return.
    TObjetSerialisable::_Release();
    return 1;
}

void EExceptionSerialisable::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->WriteString(Message());
}

void EExceptionSerialisable::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    SetMessage(AFormateur->ReadString());
}

const TMethodesClasse* EExceptionSerialisable::MethodesDeClasse() {
    static const TMethodesExceptionSerialisable methodes{};
    return &methodes;
}

void TMethodesExceptionSerialisable::DeclarerInstanciateurs(
    TClass AClasse, IMetaInfoClasse* AMetaInfoClasse) const {
    RefPtr<IAvecConteneur> instanciateur(Creer<TInstanciateurExceptionSerialisable>(AClasse));
    AMetaInfoClasse->AttacherExtension(IInstanciateur::IID, instanciateur.get());
}

TInstanciateurExceptionSerialisable::TInstanciateurExceptionSerialisable(TClass AClasse,
                                                                         TClass ARacine)
    : TCustomInstanciateur(AClasse),
      FRacine(ARacine ? ARacine : &EExceptionSerialisable::ClasseStatique()) {}

TObject* TInstanciateurExceptionSerialisable::Instancier() {
    const auto classe = static_cast<TClass>(FClasseAInstancier);
    if (!classe || !classe->Creer || !classe->HeriteDe(*FRacine)) return nullptr;
    return classe->Creer(false);
}

EExceptionSerialisableAvecTitre::EExceptionSerialisableAvecTitre(String AMessage, String ATitre)
    : EExceptionSerialisable(std::move(AMessage)), FTitre(std::move(ATitre)) {}

void EExceptionSerialisableAvecTitre::Serialiser(IFormatter* AFormateur,
                                                 TypeClasseFormatSerialisation AFormat) {
    EExceptionSerialisable::Serialiser(AFormateur, AFormat);
    AFormateur->WriteString(FTitre);
}

void EExceptionSerialisableAvecTitre::Deserialiser(IFormatter* AFormateur,
                                                   TypeClasseFormatSerialisation AFormat) {
    EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
    FTitre = AFormateur->ReadString();
}

EExceptionRendueSerialisable::EExceptionRendueSerialisable(String AMessage,
                                                           String ANomClasseExceptionOrigine)
    : EExceptionSerialisable(std::move(AMessage)),
      FNomClasseExceptionOrigine(std::move(ANomClasseExceptionOrigine)) {}

void EExceptionRendueSerialisable::Serialiser(IFormatter* AFormateur,
                                              TypeClasseFormatSerialisation AFormat) {
    EExceptionSerialisable::Serialiser(AFormateur, AFormat);
    AFormateur->WriteString(FNomClasseExceptionOrigine);
}

void EExceptionRendueSerialisable::Deserialiser(IFormatter* AFormateur,
                                                TypeClasseFormatSerialisation AFormat) {
    EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
    FNomClasseExceptionOrigine = AFormateur->ReadString();
}

void DeclarerExceptionsSerialisables() {
    static const bool declarees = [] {
        TObjetSerialisable::DeclarerMetaInfoClasse<EExceptionSerialisable>();
        TObjetSerialisable::DeclarerMetaInfoClasse<EExceptionSerialisableAvecTitre>();
        TObjetSerialisable::DeclarerMetaInfoClasse<EExceptionRendueSerialisable>();
        return true;
    }();
    (void)declarees;
}

}  // namespace vx
