/*
 * Turns the password part of an authentication secret into bytes and back. Both directions go
 * through TSecretConteneur, which holds one secret in a serialiser's container, so the writer and
 * the reader share the same type description. The login stays out on the way out, and the target's
 * own login is put back on the way in.
 */
#include "testing/serveur_essai/utilisateurs/DefinitionMotDePasseEssai.h"

#include <memory>

#include "foundation/core/Exception.h"
#include "foundation/objects/Possede.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/streams/MemoryStream.h"
#include "foundation/text/Encodage.h"
#include "invocation/automatique/SerialisationAuto.h"
#include "invocation/conteneurs/ConteneurParametre.h"
#include "serialisation/formats/FormatsSerialisation.h"
#include "serialisation/formatters/BinaryFormatter.h"

namespace vx::essai {

namespace {

// A secret in a container of its serialiser, given back with it.
class TSecretConteneur {
public:
    TSecretConteneur()
        : FSerialiseur(CreerSerialisateurParametre(TypeInfo_TypeSecretAuthentification())),
          FConteneur(FSerialiseur->CreerConteneur(u"Definition")) {}
    // The container goes back to the serialiser that made it, while FSerialiseur still holds its
    // reference.
    ~TSecretConteneur() { FSerialiseur->LibererConteneur(FConteneur, true); }
    TSecretConteneur(const TSecretConteneur&) = delete;
    TSecretConteneur& operator=(const TSecretConteneur&) = delete;

    TypeSecretAuthentification& Secret() const {
        return *static_cast<TypeSecretAuthentification*>(FConteneur->GetAdresseValeur());
    }
    void Ecrire(IFormatter* AFormateur) const {
        FSerialiseur->SerialiserValeur(FConteneur, AFormateur, TFSTout::Classe(), false);
    }
    // The filter and the flag must stay those of Ecrire, or the bytes would be read in another
    // layout than they were written.
    void Lire(IFormatter* AFormateur) const {
        FSerialiseur->DeserialiserValeur(FConteneur, AFormateur, TFSTout::Classe(), false);
    }

private:
    // Declared before FConteneur because members are initialised in declaration order and the
    // container is made from it.
    RefPtr<ISerialisateurParametre> FSerialiseur;
    TConteneurParametre* FConteneur;
};

}  // namespace

Octets DefinitionMotDePasseEssai(const TypeSecretAuthentification& ASecret) {
    const TSecretConteneur definition;
    // Works on a copy, so clearing the login leaves the caller's secret as it was.
    definition.Secret() = ASecret;
    definition.Secret().Login = {};
    auto formateur =
        CreerPossede<TBinaryFormatter>(&TEncodage::UTF8(), std::make_unique<TMemoryStream>());
    definition.Ecrire(formateur.get());
    return formateur->GetFlux()->GetContenu();
}

void AppliquerDefinitionMotDePasseEssai(const Octets& ADefinition,
                                        TypeSecretAuthentification& ASecret) {
    auto formateur = CreerPossede<TBinaryFormatter>(&TEncodage::UTF8(),
                                                    std::make_unique<TBytesStream>(ADefinition));
    const TSecretConteneur definition;
    definition.Lire(formateur.get());
    // A definition of 120 bytes whose record ends at 118 leaves 2, and is refused.
    const std::int64_t reste =
        formateur->GetFlux()->GetSize() - formateur->GetFlux()->GetPosition();
    if (reste != 0) throw Exception(DefinitionMotDePasseEssai_RS_Illisible, {reste});
    // ASecret is assigned only in the last step, after everything that can refuse the definition.
    TypeSecretAuthentification secret = definition.Secret();
    secret.Login = ASecret.Login;
    ASecret = std::move(secret);
}

}  // namespace vx::essai
