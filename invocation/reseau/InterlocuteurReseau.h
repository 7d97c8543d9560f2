#pragma once
// A peer of the remote-invocation layer whose transport is the TCP order
// layer. For every connection identifier its end point announces, the peer
// gets an intermediary that sends the peer's messages as enciphered network
// orders over that connection and hands back those that arrive on it.
//
// Ciphers: once the user is authenticated the connection has a session key
// (TraiterDonneesCanal), and every frame, routing included, travels under
// it in both directions: a frame under the product's default key, which
// anyone holding the product knows, no longer deciphers and closes the
// connection. Before that, frames flagged AUT_ROUTAGE travel under the
// default key, any other frame is refused, and a client/server notice is
// dropped, never delivered empty. An empty secret brings the connection
// back to that state.
//
// The party at the other end is granted every kind of client once the
// connection is keyed, none before: only an accepted proof of its user
// gives the key, so the proxies-management service lists (and lets it
// call) the session's services then, and before it only what
// authenticates.

#include "invocation/interlocuteur/Interlocuteur.h"
#include "invocation/reseau/ConnecteurReseau.h"
#include "invocation/servicesintegres/TypesClientCanal.h"
#include "transport/chiffrement/I_Chiffreur.h"

namespace vx {

VX_RESOURCESTRING(InterlocuteurReseau_RS_CleChiffrementNonDefinie,
                  u"Clé de chiffrement non définie.");

class TInterlocuteurReseau : public TInterlocuteur {
    VX_CLASSE(TInterlocuteurReseau, TInterlocuteur)
public:
    TInterlocuteurReseau(std::int32_t AFonctions, const RefPtr<IConnecteurReseau>& AConnecteur,
                         const RefPtr<IDOMDocument>& AInfoProtection, bool AIsolation,
                         const TGUID* AIdIsolation, TypeClasseFormatSerialisation AClasseFS);

    const RefPtr<IConnecteurReseau>& ConnecteurReseau() const { return FConnecteur; }
    // The end point announced an identifier.
    void SurIdentConnexion(TypeIdentConnexion AIdentConnexion, String AInfoConnexion);

protected:
    ~TInterlocuteurReseau() override;

private:
    RefPtr<IConnecteurReseau> FConnecteur;
};

class TDelegueIntermediaireReseau;

class TIntermediaireReseau
    : public Implements<TObjetInterfacable, IIntermediaireCommunication, ITypesClientCanal> {
public:
    TIntermediaireReseau(IInterlocuteur* AInterlocuteur, RefPtr<IConnecteurReseau> AConnecteur,
                         TypeIdentConnexion AIdentConnexion, String ANom);

    String GetNom() override { return FNom; }
    // The peer's message, sent over the connection.
    void TraiterMessageRecu(IIntermediaire* AIntermediaireSource, const TGUID& AIdSource,
                            const TGUID& AIdDestination, std::uint32_t ANumero,
                            std::int32_t AAutorisations, const Octets& ADonnees) override;
    // The session secret (empty: none).
    void TraiterDonneesCanal(const Octets& ASecret) override;
    void TraiterSignalCanal() override {}
    std::uint32_t GetTypesClientAutorises() override { return FChiffreur ? 0xFFFFFFFFu : 0; }
    // Asks the end point to close the connection.
    void FermerCanal();

    TypeIdentConnexion IdentConnexion() const { return FIdentConnexion; }
    bool EstFerme() const { return FIdentConnexion == 0; }
    // A frame that arrived for some connection (through the delegate).
    void Recevoir(TypeIdentConnexion AIdentConnexion, const TGUID& AIdSource, const TGUID& AIdCible,
                  std::int32_t AIdEchange, std::int32_t AAutorisations, Octets& ADonnees,
                  bool* ATraite);
    // The end point's connection went away.
    void SurDeconnexion(String ANomCanal);
    void Fermer();

protected:
    ~TIntermediaireReseau() override;

private:
    IChiffreur* ChiffreurEnvoi(std::int32_t AAutorisations);
    // The cipher of a frame either way (null: none yet).
    IChiffreur* ChiffreurCanal(std::int32_t AAutorisations);

    RefPtr<IInterlocuteur> FInterlocuteur;
    RefPtr<IConnecteurReseau> FConnecteur;
    TypeIdentConnexion FIdentConnexion;
    String FNom;
    PChiffreur FChiffreur;
    PChiffreur FChiffreurParDefaut;
    RefPtr<TDelegueIntermediaireReseau> FDelegue;
};

}  // namespace vx
