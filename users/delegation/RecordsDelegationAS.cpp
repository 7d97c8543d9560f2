/*
 * Writes and reads the records that describe delegations and their configurations in a formatter's
 * stream, and declares their classes' meta-information. The streams are positional, so each
 * Deserialiser must read exactly what its Serialiser writes, in the same order and types. A
 * delegation record contains its configurations as nested objects, and the SAML configuration puts
 * the common fields ahead of its own. Lists are a count followed by their items.
 */
#include "users/delegation/RecordsDelegationAS.h"

#include "invocation/descriptions/InfoParametreServiceInvocable.h"
#include "serialisation/formats/IFormatter.h"

namespace vx {

namespace {

// Enumerations and sets go through their type information rather than a fixed-size write; T
// therefore needs a TypeInfoDe, and Lire must be called with the same T.
template <class T>
void Ecrire(IFormatter* AFormateur, const T& AValeur) {
    AFormateur->GetMethodesParametrees()->WriteValeur(&AValeur, 0, TypeInfoDe<T>());
}

template <class T>
void Lire(IFormatter* AFormateur, T& AValeur) {
    AFormateur->GetMethodesParametrees()->ReadValeur(&AValeur, 0, TypeInfoDe<T>());
}

// The initialiser is there for its side effect: it declares the classes while this file's static
// objects are initialised. The comma expression gives the constant a value, which nothing reads.
// Static objects of other source files cannot count on it having run before them.
[[maybe_unused]] const bool kDeclare = (DeclarerRecordsDelegationAS(), true);

}  // namespace

void DeclarerRecordsDelegationAS() {
    // A new record class needs its own line here to be declared with the others.
    TObjetSerialisable::DeclarerMetaInfoClasse<TDelegationAuthentificationAS>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TDelegationSamlAS>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TParametresASDelegationAuthentification>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TParametresASDelegationSaml>();
}

void TDelegationAuthentificationAS::Serialiser(IFormatter* AFormateur,
                                               TypeClasseFormatSerialisation AFormat) {
    Ecrire(AFormateur, FProtocole);
    Ecrire(AFormateur, FModesDeLogin);
    Ecrire(AFormateur, FEspaces);
    AFormateur->WriteBoolean(FAjoutConfigurationPossible);
    AFormateur->WriteBoolean(FEntityIdForceGere);
    AFormateur->WriteInteger(static_cast<std::int32_t>(FParametres.size()));
    // AFormat is passed down so that the nested configurations are written in the same format as
    // their container.
    for (const auto& p : FParametres) AFormateur->WriteInterface(p.get(), AFormat);
}

void TDelegationAuthentificationAS::Deserialiser(IFormatter* AFormateur,
                                                 TypeClasseFormatSerialisation AFormat) {
    Lire(AFormateur, FProtocole);
    Lire(AFormateur, FModesDeLogin);
    Lire(AFormateur, FEspaces);
    FAjoutConfigurationPossible = AFormateur->ReadBoolean();
    FEntityIdForceGere = AFormateur->ReadBoolean();
    // An object takes at least the 4-byte length of its class name.
    std::vector<PParametresASDelegation> lus(static_cast<std::size_t>(LireCompte(AFormateur, 4)));
    // The slots start null, and one stays null when the object read does not offer
    // IParametresASDelegation. The class named here is the common one, from which the SAML record
    // derives.
    for (auto& p : lus)
        p = Supports<IParametresASDelegation>(AFormateur->ReadInterfaceDeClasse(
            &TParametresASDelegationAuthentification::ClasseStatique(), AFormat));
    // Replaces the former list once the whole new one is read: if an item raises, FParametres is
    // unchanged, though the fields above already have their new values.
    FParametres = std::move(lus);
}

void TParametresASDelegationAuthentification::Serialiser(IFormatter* AFormateur,
                                                         TypeClasseFormatSerialisation) {
    // These fields are also the head of the SAML record, so a change here shifts that format too.
    AFormateur->WriteGUID(FId);
    AFormateur->WriteString(FNom);
    AFormateur->WriteBoolean(FActif);
    AFormateur->WriteBoolean(FEstEntityIdForce);
    Ecrire(AFormateur, FModesDeLogin);
    Ecrire(AFormateur, FEspaces);
}

void TParametresASDelegationAuthentification::Deserialiser(IFormatter* AFormateur,
                                                           TypeClasseFormatSerialisation) {
    FId = AFormateur->ReadGUID();
    FNom = AFormateur->ReadString();
    FActif = AFormateur->ReadBoolean();
    FEstEntityIdForce = AFormateur->ReadBoolean();
    Lire(AFormateur, FModesDeLogin);
    Lire(AFormateur, FEspaces);
}

TParametresASDelegationSaml* TParametresASDelegationSaml::CreerPourUrl(
    const String& AUrlDeService) {
    auto* p = Creer<TParametresASDelegationSaml>();
    // Sets the service URL alone; the other fields keep the values the new record starts with.
    p->FUrlDeService = AUrlDeService;
    return p;
}

void TParametresASDelegationSaml::Serialiser(IFormatter* AFormateur,
                                             TypeClasseFormatSerialisation AFormat) {
    // The common fields must come first, since the reading side calls its own common part before
    // anything else.
    TParametresASDelegationAuthentification::Serialiser(AFormateur, AFormat);
    AFormateur->WriteBoolean(FAccesInvite);
    AFormateur->WriteBoolean(FLoginDirect);
    AFormateur->WriteBoolean(FDirectToutLeTemps);
    AFormateur->WriteBoolean(FDirectPasDeReponse);
    AFormateur->WriteString(FUrlDeService);
    AFormateur->WriteString(FUrlLogin);
    AFormateur->WriteString(FUrlMetadataServeur);
    AFormateur->WriteString(FIdentifiantUnique);
    Ecrire(AFormateur, FServeurSamlContacte);
    // Two claims give the number 2, then Uri, Description, Uri, Description, with no separator
    // between them.
    AFormateur->WriteInteger(static_cast<std::int32_t>(FClaims.size()));
    for (const TypeClaim& c : FClaims) {
        AFormateur->WriteString(c.Uri);
        AFormateur->WriteString(c.Description);
    }
}

void TParametresASDelegationSaml::Deserialiser(IFormatter* AFormateur,
                                               TypeClasseFormatSerialisation AFormat) {
    TParametresASDelegationAuthentification::Deserialiser(AFormateur, AFormat);
    FAccesInvite = AFormateur->ReadBoolean();
    FLoginDirect = AFormateur->ReadBoolean();
    FDirectToutLeTemps = AFormateur->ReadBoolean();
    FDirectPasDeReponse = AFormateur->ReadBoolean();
    FUrlDeService = AFormateur->ReadString();
    FUrlLogin = AFormateur->ReadString();
    FUrlMetadataServeur = AFormateur->ReadString();
    FIdentifiantUnique = AFormateur->ReadString();
    Lire(AFormateur, FServeurSamlContacte);
    // A claim is two strings of at least 4 bytes each.
    std::vector<TypeClaim> claims(static_cast<std::size_t>(LireCompte(AFormateur, 8)));
    // Uri comes before Description; both are strings, so an inversion would raise no error and
    // would simply swap them.
    for (TypeClaim& c : claims) {
        c.Uri = AFormateur->ReadString();
        c.Description = AFormateur->ReadString();
    }
    // Moved in after the last claim is read, so a failure in the loop leaves the former claims in
    // place.
    FClaims = std::move(claims);
}

}  // namespace vx
