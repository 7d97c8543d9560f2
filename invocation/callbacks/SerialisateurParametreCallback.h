#pragma once
// An interface passed to a remote service so that the service can call it
// back. The object never travels: the caller keeps it behind a
// subscription of its peer's pending responses and sends the subscription
// number; the receiver gets a proxy whose calls go back under that number.
//
// The serialiser comes inside the service descriptions a peer sends; read
// in a peer's serialisation context, it takes that peer's factory of
// invokers (a callback serialiser is complete only once read there).

#include "invocation/callbacks/InterfacesCallback.h"
#include "invocation/descriptions/InfoServiceInvocable.h"
#include "invocation/routage/ConnecteurInterlocuteur.h"
#include "invocation/serialiseurs/SerialisateursSimples.h"

namespace vx {

class IInterlocuteur;

// The client kind of the proxies made for callbacks: peers of this system.
inline constexpr std::int32_t kTypesClientCallback = static_cast<std::int32_t>(0x80000000u);

class TSerialisateurParametreCallback : public TSerialisateurParametreInterface {
    VX_CLASSE(TSerialisateurParametreCallback, TSerialisateurParametreInterface)

public:
    explicit TSerialisateurParametreCallback(bool ALibererSurDernierRelease = true);
    // AInfoService: the description of the callback interface AGuid.
    TSerialisateurParametreCallback(const TGUID& AGuid, RefPtr<IInfoServiceInvocable> AInfoService);

    RefPtr<IInfoServiceInvocable> GetInfoService() const { return FInfoService; }
    bool EstRappel() override { return true; }

    // Calling side: registers the object and writes its number (0: nil).
    void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                          TypeClasseFormatSerialisation AFormat, bool AEnPlace) override;
    // Receiving side: a proxy calling back under the number read.
    void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                            TypeClasseFormatSerialisation AFormat, bool AEnPlace) override;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

protected:
    void Decrire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // What turns the local interface into one that travels; none here.
    virtual RefPtr<IConvertisseurInterfaceAsync> CreerConvertisseur() { return nullptr; }

private:
    // Made on first use: a virtual call, which the constructor cannot make.
    IConvertisseurInterfaceAsync* Convertisseur();

    RefPtr<IInfoServiceInvocable> FInfoService;
    RefPtr<IFabriqueInvocateursInterlocuteurs> FFabrique;
    RefPtr<IConvertisseurInterfaceAsync> FConvertisseur;
    bool FConvertisseurFait = false;
};

// The peer a formatter works for ("Interlocuteur" in its serialisation
// context); nil when there is none.
RefPtr<IInterlocuteur> InterlocuteurDuContexte(IFormatter* AFormateur);

}  // namespace vx
