/*
 * Carries an AES key and vector in masked form through serialisation and hands cipher calls to an
 * inner cipher built from them. Initialiser and Deserialiser both fill the two masked fields, then
 * call CreerInterne, which unmasks them for the AES factory. Until one of them succeeds there is
 * no inner cipher, and each forwarding method deals with that either through Interne, which
 * raises, or by testing the pointer and answering False.
 */
#include "transport/chiffrement/ChiffreurAESSerialisable.h"

#include "serialisation/formats/IFormatter.h"
#include "transport/chiffrement/FabriqueChiffreurAES.h"
#include "transport/constantes/ConstantesChiffrement.h"
#include "transport/primitives/ExceptionChiffrement.h"

namespace vx {

namespace {

using plateforme::OctetsSecrets;

// Exclusive or undoes itself, so this one function both masks and unmasks. With a mask of 0x0F,
// for instance, 0x41 becomes 0x4E, and a second pass gives 0x41 again.
OctetsSecrets Masquer(const Octets& AOctets) {
    const Octet masque = MasqueChiffreurAESSerialisable();
    OctetsSecrets r(AOctets.data(), AOctets.size());
    for (std::size_t i = 0; i < r.size(); ++i) r[i] ^= masque;
    return r;
}

// The comma expression runs Declarer while this unit's static objects are initialised; the
// constant's value carries no information.
[[maybe_unused]] const bool kDeclare = (TChiffreurAESSerialisable::Declarer(), true);

}  // namespace

TChiffreurAESSerialisable::~TChiffreurAESSerialisable() = default;

void TChiffreurAESSerialisable::Declarer() {
    TObjetSerialisable::DeclarerMetaInfoClasse<TChiffreurAESSerialisable>();
}

void TChiffreurAESSerialisable::CreerInterne() {
    // The unmasked key and vector exist only for the length of this call, in buffers that wipe
    // themselves.
    const OctetsSecrets cle = Masquer(FCleMasquee.Valeur());
    const OctetsSecrets vecteur = Masquer(FVecteurMasque.Valeur());
    FChiffreur = CreerChiffreurAES(cle.Valeur(), vecteur.Valeur());
}

void TChiffreurAESSerialisable::Initialiser(const Octets& ACle, const Octets& AVecteur) {
    // The old cipher goes first: if a later step raises, the object answers as having no cipher
    // instead of still using one that no longer matches its masked fields.
    FChiffreur.reset();
    FCleMasquee = Masquer(ACle);
    FVecteurMasque = Masquer(AVecteur);
    CreerInterne();
}

void TChiffreurAESSerialisable::Serialiser(IFormatter* AFormateur,
                                           TypeClasseFormatSerialisation AFormat) {
    TObjetSerialisable::Serialiser(AFormateur, AFormat);
    AFormateur->WriteBytes(FCleMasquee.Valeur());
    AFormateur->WriteBytes(FVecteurMasque.Valeur());
}

void TChiffreurAESSerialisable::Deserialiser(IFormatter* AFormateur,
                                             TypeClasseFormatSerialisation AFormat) {
    TObjetSerialisable::Deserialiser(AFormateur, AFormat);
    FChiffreur.reset();
    // The reads must keep the order of the writes in Serialiser, key then vector, because nothing
    // in the stream tells the two arrays apart.
    FCleMasquee = OctetsSecrets(AFormateur->ReadBytes());
    FVecteurMasque = OctetsSecrets(AFormateur->ReadBytes());
    CreerInterne();
}

IChiffreur& TChiffreurAESSerialisable::Interne() {
    if (!FChiffreur) throw CreerExceptionEchecChiffrement();
    return *FChiffreur;
}

Octets TChiffreurAESSerialisable::Chiffrer(const void* ADonnees, std::size_t ATaille) {
    return Interne().Chiffrer(ADonnees, ATaille);
}

Octets TChiffreurAESSerialisable::Chiffrer(const Octets& ADonnees) {
    return Interne().Chiffrer(ADonnees);
}

bool TChiffreurAESSerialisable::EstOperationnel() {
    return FChiffreur && FChiffreur->EstOperationnel();
}

bool TChiffreurAESSerialisable::EssayerDechiffrer(const void* ADonnees, std::size_t ATaille,
                                                  Octets& AClair) {
    // Cleared here because, without an inner cipher, the short-circuit below calls nothing and the
    // caller would otherwise keep old bytes.
    AClair.clear();
    return FChiffreur && FChiffreur->EssayerDechiffrer(ADonnees, ATaille, AClair);
}

bool TChiffreurAESSerialisable::EssayerDechiffrer(const Octets& ADonnees, Octets& AClair) {
    AClair.clear();
    return FChiffreur && FChiffreur->EssayerDechiffrer(ADonnees, AClair);
}

Octets TChiffreurAESSerialisable::Dechiffrer(const void* ADonnees, std::size_t ATaille) {
    return Interne().Dechiffrer(ADonnees, ATaille);
}

Octets TChiffreurAESSerialisable::Dechiffrer(const Octets& ADonnees) {
    return Interne().Dechiffrer(ADonnees);
}

void TChiffreurAESSerialisable::ChiffrerSurPlace(Octets& ATampon, std::size_t ADebut) {
    Interne().ChiffrerSurPlace(ATampon, ADebut);
}

bool TChiffreurAESSerialisable::EssayerDechiffrerSurPlace(Octets& ATampon, std::size_t ADebut,
                                                          std::size_t& ATailleClaire) {
    // Without an inner cipher, neither the buffer nor ATailleClaire is written.
    return FChiffreur && FChiffreur->EssayerDechiffrerSurPlace(ATampon, ADebut, ATailleClaire);
}

bool TChiffreurAESSerialisable::Verifier(const Octets& AClair, const Octets& AChiffre) {
    return FChiffreur && FChiffreur->Verifier(AClair, AChiffre);
}

bool TChiffreurAESSerialisable::VerifierStrictement(const Octets& AClair, const Octets& AChiffre) {
    return Interne().VerifierStrictement(AClair, AChiffre);
}

}  // namespace vx
