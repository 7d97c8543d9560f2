#pragma once
// TChiffreurAESSerialisable: an AES cipher that a server sends inside a
// serialised object. It travels as its key and its initial vector, each a
// byte array with every byte combined by exclusive or with a one-byte mask
// shared with the servers (ConstantesChiffrement.h); the inner cipher is
// made when the object is read.
//
// Form: the base object's data, then WriteBytes(masked key), then
// WriteBytes(masked vector).
//
// The mask only hides the key from a casual look: the object must travel
// inside a channel that is itself enciphered under a session key.

#include "platform/memoire/OctetsSecrets.h"
#include "serialisation/metainfo/ObjetSerialisable.h"
#include "transport/chiffrement/I_Chiffreur.h"

namespace vx {

class TChiffreurAESSerialisable : public Implements<TObjetSerialisable, IChiffreur> {
    VX_CLASSE(TChiffreurAESSerialisable, TObjetSerialisable)

public:
    explicit TChiffreurAESSerialisable(bool ALibererSurDernierRelease = true)
        : Implements(ALibererSurDernierRelease) {}

    // Gives the object a key and a vector (the sending side), held masked,
    // and makes the inner cipher.
    void Initialiser(const Octets& ACle, const Octets& AVecteur);

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // Forwarded to the inner cipher. Before it exists (nothing read or
    // given), EstOperationnel and the tries answer False and the other
    // operations raise "Échec de l'opération de chiffrement".
    Octets Chiffrer(const void* ADonnees, std::size_t ATaille) override;
    Octets Chiffrer(const Octets& ADonnees) override;
    bool EstOperationnel() override;
    bool EssayerDechiffrer(const void* ADonnees, std::size_t ATaille, Octets& AClair) override;
    bool EssayerDechiffrer(const Octets& ADonnees, Octets& AClair) override;
    Octets Dechiffrer(const void* ADonnees, std::size_t ATaille) override;
    Octets Dechiffrer(const Octets& ADonnees) override;
    void ChiffrerSurPlace(Octets& ATampon, std::size_t ADebut) override;
    bool EssayerDechiffrerSurPlace(Octets& ATampon, std::size_t ADebut,
                                   std::size_t& ATailleClaire) override;
    bool Verifier(const Octets& AClair, const Octets& AChiffre) override;
    bool VerifierStrictement(const Octets& AClair, const Octets& AChiffre) override;

    // Registers the class by name, so that a server can send one; done once
    // at start-up by this unit.
    static void Declarer();

protected:
    ~TChiffreurAESSerialisable() override;

private:
    IChiffreur& Interne();
    void CreerInterne();

    plateforme::OctetsSecrets FCleMasquee;
    plateforme::OctetsSecrets FVecteurMasque;
    PChiffreur FChiffreur;
};

}  // namespace vx
