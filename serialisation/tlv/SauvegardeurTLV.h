#pragma once
// TSauvegardeurTLV: a property tree stored in the compact "TLVtlv" binary
// form on a stream, and read back (grammar in SauvegardeurTLV.cpp and
// docs/formats/tlv.md).
//
// Reading checks every length against the bytes that remain before it
// allocates or skips anything, and bounds the depth of the tree it builds,
// so that bytes from outside raise an error and never exhaust the memory
// or the stack.

#include <cstdint>

#include "foundation/core/ChaineRessource.h"
#include "foundation/streams/Stream.h"
#include "serialisation/proprietes/ExceptionsProprietes.h"
#include "serialisation/proprietes/Sauvegardeur.h"

namespace vx {

class EExceptionSauvegardeurTLV : public EExceptionSauvegardeur {
public:
    using EExceptionSauvegardeur::EExceptionSauvegardeur;
};

VX_RESOURCESTRING(SauvegardeurTLV_RS_NomVideEcriture,
                  u"EcrireTLV : écriture d'une propriété de nom vide");
VX_RESOURCESTRING(SauvegardeurTLV_RS_TagInconnuEcriture_D,
                  u"Tag de type %d inconnu dans EcrireTLV");
VX_RESOURCESTRING(SauvegardeurTLV_RS_HeaderNonRespecte_SS,
                  u"Header \"%s\" non respecté, trouvé $%s");
VX_RESOURCESTRING(SauvegardeurTLV_RS_NbProprietesCorrompu_D,
                  u"Corruption : header indique %d propriétés");
VX_RESOURCESTRING(SauvegardeurTLV_RS_NomVide, u"Corruption : nom de propriété vide");
VX_RESOURCESTRING(SauvegardeurTLV_RS_TailleVide, u"Corruption : taille de propriété vide");
VX_RESOURCESTRING(SauvegardeurTLV_RS_ImbricationExcessive_D,
                  u"Corruption : propriétés imbriquées sur plus de %d niveaux");

class TSauvegardeurTLV : public TSauvegardeur {
public:
    // Levels of nested trees a file may build (blocks and dotted names
    // together); deeper files are refused as corrupt.
    static constexpr int kProfondeurMax = 256;

    // Reads and writes start at the stream's position; the stream is not owned.
    explicit TSauvegardeurTLV(TStream* AStream) : FSTream(AStream) {}

    // Empties AProps and reads one block into it; answers the number of
    // entries of unknown kind passed over, nested blocks included. On a
    // failure AProps keeps what was read before it.
    std::int32_t Lire(TProprietes& AProps) override;
    // One block for the tree; nothing for a null tree.
    void Ecrire(const TProprietes* AProps) override;
    void Rewind() override;

    static std::int32_t LireTLV(TProprietes& AProps, TStream* AStream);
    static void EcrireTLV(const TProprietes* AProps, TStream* AStream);

private:
    std::int32_t LireBloc(TProprietes& AProps, int AProfondeur);
    void EcrireBloc(const TProprietes& AProps);

    std::int32_t LireEntier();
    Octet LireOctet();
    // The stream's read error unless ATaille bytes remain.
    void VerifierRestant(std::int64_t ATaille);
    void Sauter(std::int32_t ATaille);
    void EcrireEntier(std::int32_t AValeur);

    TStream* FSTream;
};

}  // namespace vx
