#pragma once
// Serialisers of single values: plain blocks (Raw), floating values
// (Flottant), strings, interfaces and objects.

#include "invocation/serialiseurs/SerialisateurParametreValeur.h"

namespace vx {

// A plain block of TailleUtile bytes. In memory and in a call frame it
// takes Taille bytes: TailleUtile rounded up to 1, 2, 4 or 8 below 8,
// unchanged from 8 up. Only the TailleUtile bytes are copied and travel;
// the rest of a container stays zero.
class TSerialisateurParametreRaw
    : public Implements<TSerialisateurParametre, IFSSerialisationGeneriqueV1> {
    VX_CLASSE(TSerialisateurParametreRaw, TSerialisateurParametre)

public:
    explicit TSerialisateurParametreRaw(bool ALibererSurDernierRelease = true);
    // AAlignement -1: the useful size.
    TSerialisateurParametreRaw(std::int32_t ATailleUtile, std::int32_t AAlignement);

    std::int32_t GetTailleUtile() const { return FTailleUtile; }
    // A Boolean: any byte but 0 read is True, held as 1 (a bool holding
    // another byte is undefined behaviour). Not part of the description a
    // peer receives: the block travels as it is.
    void SetBooleen(bool AValeur) { FBooleen = AValeur; }
    bool EstBooleen() const { return FBooleen; }

    TConteneurParametre* CreerConteneur(StringView ANom) override;
    void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) override;
    void FinaliserValeur(void* AAdresse, bool ALiberer) override;
    void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                          TypeClasseFormatSerialisation AFormat, bool AEnPlace) override;
    void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                            TypeClasseFormatSerialisation AFormat, bool AEnPlace) override;
    std::int32_t Taille() override { return FTaille; }
    std::int32_t Alignement() override { return FAlignement; }
    // In a record or an array, the block takes its useful size, aligned as
    // its alignment allows in memory (a power of two, else 1).
    std::int32_t TailleMemoire() override { return FTailleUtile; }
    std::int32_t AlignementMemoire() override;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserGeneriqueV1(IFormatter* AFormateur,
                               TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserGeneriqueV1(IFormatter* AFormateur,
                                 TypeClasseFormatSerialisation AFormat) override;

protected:
    void Decrire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    void DefinirTailleUtile(std::int32_t ATailleUtile);

    std::int32_t FTailleUtile = 0;
    std::int32_t FTaille = 1;
    std::int32_t FAlignement = 0;
    bool FBooleen = false;
};

// A Single (4 bytes) or a Double (8), carried in floating-point registers.
class TSerialisateurParametreFlottant : public TSerialisateurParametreRaw {
    VX_CLASSE(TSerialisateurParametreFlottant, TSerialisateurParametreRaw)

public:
    using TSerialisateurParametreRaw::TSerialisateurParametreRaw;
    bool EstFlottant() override { return true; }
};

// A String; an 8-byte reference in a call frame.
class TSerialisateurParametreString
    : public TSerialisateurParametreValeur<String, TConteneurParametreString> {
    VX_CLASSE(TSerialisateurParametreString, TSerialisateurParametre)

public:
    using TSerialisateurParametreValeur::TSerialisateurParametreValeur;

    void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                          TypeClasseFormatSerialisation AFormat, bool AEnPlace) override;
    void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                            TypeClasseFormatSerialisation AFormat, bool AEnPlace) override;
    std::int32_t Taille() override { return 8; }
};

// An interface reference (RefPtr<IInterface> in memory) of one interface
// type: what is read is kept as that interface, or nothing.
// The classes a value of interface AGuid read from a peer may be made of:
// AClasse and its descendants (nullptr: any registered class). A stream
// naming another class is refused before anything is made.
void DefinirClasseAttendueInterface(const TGUID& AGuid, TClass AClasse);
TClass ClasseAttendueInterface(const TGUID& AGuid);

class TSerialisateurParametreInterface
    : public TSerialisateurParametreValeur<
          RefPtr<IInterface>, TConteneurParametreInterface,
          Implements<TSerialisateurParametre, ISerialisateurParametreInterface>> {
    VX_CLASSE(TSerialisateurParametreInterface, TSerialisateurParametre)

public:
    explicit TSerialisateurParametreInterface(bool ALibererSurDernierRelease = true);
    explicit TSerialisateurParametreInterface(const TGUID& AGuid);

    TGUID GetGuid() override { return FGuid; }
    bool EstRappel() override { return false; }

    void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                          TypeClasseFormatSerialisation AFormat, bool AEnPlace) override;
    void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                            TypeClasseFormatSerialisation AFormat, bool AEnPlace) override;
    std::int32_t Taille() override { return 8; }
    // Same size and alignment, and the same interface.
    bool EstCompatible(ISerialisateurParametre* AAutre) override;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

protected:
    void Decrire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    TGUID FGuid;
};

// An object reference (TObject* in memory); with the release indicator the
// object held is freed when the value is overwritten or finalised.
class TSerialisateurParametreObject : public TSerialisateurParametre {
    VX_CLASSE(TSerialisateurParametreObject, TSerialisateurParametre)

public:
    using TSerialisateurParametre::TSerialisateurParametre;

    TConteneurParametre* CreerConteneur(StringView ANom) override;
    void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) override;
    void FinaliserValeur(void* AAdresse, bool ALiberer) override;
    void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                          TypeClasseFormatSerialisation AFormat, bool AEnPlace) override;
    void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                            TypeClasseFormatSerialisation AFormat, bool AEnPlace) override;
    std::int32_t Taille() override { return 8; }
};

}  // namespace vx
