#include "invocation/erreurs/ExceptionReponse.h"

#include <memory>
#include <typeinfo>

#include "foundation/streams/BytesStream.h"
#include "foundation/text/Encodage.h"
#include "foundation/text/Utf.h"
#include "invocation/erreurs/ExceptionDeconnexionClient.h"
#include "invocation/erreurs/ExceptionResultat.h"
#include "serialisation/formats/FormatsSerialisation.h"
#include "serialisation/formatters/BinaryFormatter.h"
#include "serialisation/metainfo/EIntfCastError.h"

namespace vx {

namespace {

// The names of every class this layer defines must be known before a
// response is read, whatever the program declared so far.
void DeclarerClassesInvocation() {
    DeclarerExceptionsSerialisables();
    DeclarerExceptionDeconnexionClient();
    DeclarerResultats();
}

void EcrireException(TBinaryFormatter& AFormateur, std::exception& AException) {
    if (auto* serialisable = dynamic_cast<EExceptionSerialisable*>(&AException)) {
        AFormateur.WriteObjet(serialisable, TFSTout::Classe());
        return;
    }
    auto* exception = dynamic_cast<Exception*>(&AException);
    String message = exception ? exception->Message() : Utf8VersUtf16(AException.what());
    EExceptionRendueSerialisable rendue(std::move(message),
                                        NomClasseDeType(typeid(AException).name()));
    AFormateur.WriteObjet(&rendue, TFSTout::Classe());
}

}  // namespace

Octets SerialiserExceptionReponse(std::exception& AException, const RefPtr<IInterface>& AContexte) {
    Possede<TBinaryFormatter> formateur(
        Creer<TBinaryFormatter>(&TEncodage::UTF8(), std::make_unique<TBytesStream>()));
    formateur->SetContexteSerialisation(AContexte);
    EcrireException(*formateur, AException);
    return formateur->GetFlux()->GetContenu();
}

Possede<EExceptionSerialisable> DeserialiserExceptionReponse(const Octets& AOctets,
                                                             const RefPtr<IInterface>& AContexte) {
    DeclarerClassesInvocation();
    Possede<TBinaryFormatter> formateur(
        Creer<TBinaryFormatter>(&TEncodage::UTF8(), std::make_unique<TBytesStream>(AOctets)));
    formateur->SetContexteSerialisation(AContexte);
    TObject* lu =
        formateur->ReadObjetDeClasse(&EExceptionSerialisable::ClasseStatique(), TFSTout::Classe());
    // Nil is no exception either.
    if (!lu) throw EIntfCastError(SerialisationXml_RS_InterfaceNonSupportee);
    return Possede<EExceptionSerialisable>(dynamic_cast<EExceptionSerialisable*>(lu));
}

void LeverExceptionReponse(const Octets& AOctets, const RefPtr<IInterface>& AContexte) {
    Possede<EExceptionSerialisable> exception = DeserialiserExceptionReponse(AOctets, AContexte);
    exception->Lever();
}

}  // namespace vx
