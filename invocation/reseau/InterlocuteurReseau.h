#pragma once
// A peer of the remote-invocation layer whose transport is the TCP order
// layer. For every connection identifier its end point announces, the peer
// gets an intermediary that sends the peer's messages as enciphered network
// orders over that connection and hands back those that arrive on it.
//
// Ciphers: frames flagged AUT_ROUTAGE travel under the product's default
// key, which anyone holding the product knows; every other frame needs the
// session key given once the user is authenticated (TraiterDonneesCanal).
// Once a session key exists, a received frame under the default key is
// refused (it could have been injected by anyone on the way), and a
// client/server notice received before it is dropped, never delivered
// empty.

#include "invocation/interlocuteur/Interlocuteur.h"
#include "invocation/reseau/ConnecteurReseau.h"
#include "transport/chiffrement/I_Chiffreur.h"

namespace vx {

VX_RESOURCESTRING(InterlocuteurReseau_RS_CleChiffrementNonDefinie,
                  u"Clé de chiffrement non définie.");
VX_RESOURCESTRING(InterlocuteurReseau_RS_CleParDefautRefusee,
                  u"Trame sous la clé par défaut refusée après l'établissement de la session.");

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

class TIntermediaireReseau : public Implements<TObjetInterfacable, IIntermediaireCommunication> {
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

    RefPtr<IInterlocuteur> FInterlocuteur;
    RefPtr<IConnecteurReseau> FConnecteur;
    TypeIdentConnexion FIdentConnexion;
    String FNom;
    PChiffreur FChiffreur;
    PChiffreur FChiffreurParDefaut;
    RefPtr<TDelegueIntermediaireReseau> FDelegue;
};

}  // namespace vx
