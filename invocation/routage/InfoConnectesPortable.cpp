#include "invocation/routage/InfoConnectesPortable.h"

#include <memory>

#include "foundation/objects/Possede.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/text/Encodage.h"
#include "invocation/routage/IInterlocuteur.h"
#include "serialisation/formatters/BinaryFormatter.h"

namespace vx {

namespace {

[[noreturn]] void Refuser() {
    throw EExceptionMauvaisFormatInfoRoutage(InfoRoutage_RS_FormatIncorrect, {});
}

// Every entry and every step takes more than one byte, so a count larger
// than the whole message cannot be honest: refused before anything is read
// or allocated for it.
void VerifierNombre(std::int32_t ANombre, std::int64_t ATailleMessage) {
    if (ANombre < 0 || ANombre > ATailleMessage) Refuser();
}

void EcrireEtape(IFormatter& AF, const TypeInfoEtapeItineraire& AEtape) {
    AF.WriteString(AEtape.Nom);
    AF.WriteBoolean(AEtape.EstInterlocuteur);
    if (AEtape.EstInterlocuteur) AF.WriteGUID(AEtape.IDInterlocuteur);
}

TypeInfoEtapeItineraire LireEtape(IFormatter& AF) {
    TypeInfoEtapeItineraire etape;
    etape.Nom = AF.ReadString();
    etape.EstInterlocuteur = AF.ReadBoolean();
    if (etape.EstInterlocuteur) etape.IDInterlocuteur = AF.ReadGUID();
    return etape;
}

void EcrireEntree(IFormatter& AF, const TypeInfoInterlocuteurConnectePortable& AInfo) {
    AF.WriteGUID(AInfo.Identifiant);
    AF.WriteGUID(AInfo.IdCible);
    AF.WriteGUID(AInfo.IdInterlocuteurOrig);
    AF.WriteGUID(AInfo.IdInterlocuteurDeclarant);
    AF.WriteInteger(AInfo.Fonctions);
    AF.WriteBytes(AInfo.InfoProtection);
    AF.WriteGUID(AInfo.IdIsolation);
    AF.WriteInteger(static_cast<std::int32_t>(AInfo.InfoItineraire.size()));
    for (const TypeInfoEtapeItineraire& etape : AInfo.InfoItineraire) EcrireEtape(AF, etape);
}

TypeInfoInterlocuteurConnectePortable LireEntree(IFormatter& AF, std::int64_t ATailleMessage) {
    TypeInfoInterlocuteurConnectePortable info;
    info.Identifiant = AF.ReadGUID();
    info.IdCible = AF.ReadGUID();
    info.IdInterlocuteurOrig = AF.ReadGUID();
    info.IdInterlocuteurDeclarant = AF.ReadGUID();
    info.Fonctions = AF.ReadInteger();
    info.InfoProtection = AF.ReadBytes();
    info.IdIsolation = AF.ReadGUID();
    const std::int32_t etapes = AF.ReadInteger();
    VerifierNombre(etapes, ATailleMessage);
    for (std::int32_t i = 0; i < etapes; ++i) info.InfoItineraire.push_back(LireEtape(AF));
    return info;
}

}  // namespace

TypeInfoInterlocuteurConnectePortable TypeInfoInterlocuteurConnectePortable::Create(
    const TypeInfoInterlocuteurConnecte& AInfo) {
    TypeInfoInterlocuteurConnectePortable p;
    p.Identifiant = AInfo.Identifiant;
    p.IdIsolation = AInfo.IdIsolation;
    p.IdCible = AInfo.Cible->GetIdentifiant();
    p.IdInterlocuteurOrig = AInfo.Cible->GetIdInterlocuteurOrig();
    p.IdInterlocuteurDeclarant = AInfo.Cible->GetIdInterlocuteurDeclarant();
    p.Fonctions = AInfo.Cible->GetFonctions();
    p.InfoProtection = AInfo.Cible->GetInfoProtectionOctets();
    if (!AInfo.InfoItineraireProvisoire) p.InfoItineraire = AInfo.InfoItineraire;
    return p;
}

TypeInfoInterlocuteursConnectesPortableEtDeclarant
TypeInfoInterlocuteursConnectesPortableEtDeclarant::Create(
    const TGUID& ADeclarant, const TypeInfoInterlocuteursConnectes& AInfos) {
    TypeInfoInterlocuteursConnectesPortableEtDeclarant message;
    message.IdInterlocuteurDeclarant = ADeclarant;
    message.InfoConnectes.reserve(AInfos.size());
    for (const TypeInfoInterlocuteurConnecte& info : AInfos)
        message.InfoConnectes.push_back(TypeInfoInterlocuteurConnectePortable::Create(info));
    return message;
}

Octets TypeInfoInterlocuteursConnectesPortableEtDeclarant::Serialiser() const {
    Possede<TBinaryFormatter> f(
        Creer<TBinaryFormatter>(&TEncodage::UTF8(), std::make_unique<TBytesStream>()));
    f->WriteInteger(kVersion);
    f->WriteGUID(IdInterlocuteurDeclarant);
    f->WriteInteger(static_cast<std::int32_t>(InfoConnectes.size()));
    for (const TypeInfoInterlocuteurConnectePortable& info : InfoConnectes) EcrireEntree(*f, info);
    return f->GetFlux()->GetContenu();
}

TypeInfoInterlocuteursConnectesPortableEtDeclarant
TypeInfoInterlocuteursConnectesPortableEtDeclarant::Deserialiser(const Octets& AOctets) {
    Possede<TBinaryFormatter> f(
        Creer<TBinaryFormatter>(&TEncodage::UTF8(), std::make_unique<TBytesStream>(AOctets)));
    const auto taille = static_cast<std::int64_t>(AOctets.size());
    if (f->ReadInteger() != kVersion) Refuser();
    TypeInfoInterlocuteursConnectesPortableEtDeclarant message;
    message.IdInterlocuteurDeclarant = f->ReadGUID();
    const std::int32_t nombre = f->ReadInteger();
    VerifierNombre(nombre, taille);
    for (std::int32_t i = 0; i < nombre; ++i)
        message.InfoConnectes.push_back(LireEntree(*f, taille));
    return message;
}

}  // namespace vx
