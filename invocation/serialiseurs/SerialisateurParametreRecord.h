#pragma once
// The serialiser of a record: one field description (name, offset,
// serialiser) per field. Its value is the record's bytes; each field's value
// travels in field order.
//
// Two layouts: the reference layout (Offset of each field, Taille,
// Alignement; packed or natural), which travels and decides call frames,
// and the layout of the record in this process's memory (OffsetMemoire,
// TailleMemoire): taken from the type description when the record was
// built from one, natural over the fields' memory sizes when it was read.

#include <vector>

#include "foundation/types/TypeInfo.h"
#include "invocation/descriptions/InfoParametreServiceInvocable.h"
#include "invocation/serialiseurs/SerialisateurParametre.h"

namespace vx {

struct TypeInfoChampEnregistement {
    PTypeInfo PtrInfoChamp = nullptr;
    std::int32_t Offset = 0;
    String Nom;
};
using TypeInfoChampsEnregistement = std::vector<TypeInfoChampEnregistement>;

struct TypeInfoEnregistrement {
    std::int32_t TailleTotale = 0;
    TypeInfoChampsEnregistement InfoChamps;
};

// Serialisers with parts (records, arrays) hand out their part descriptions.
class ISerialisateurAvecSousParametres : public IInterface {
public:
    static constexpr TGUID IID = Guid("{1813DCA9-0DCF-4B26-9565-28A6EE57BDB8}");
    // A copy of the list (the descriptions stay the serialiser's).
    virtual std::vector<TInfoParametreServiceInvocable*> GetSousParametres() = 0;
};

class TSerialisateurParametreRecord
    : public Implements<TSerialisateurParametre, IFSSerialisationGeneriqueV1,
                        ISerialisateurAvecSousParametres> {
    VX_CLASSE(TSerialisateurParametreRecord, TSerialisateurParametre)

public:
    explicit TSerialisateurParametreRecord(bool ALibererSurDernierRelease = true);

    // The record's size and fields as its type gives them.
    void SetInfoEnregistrement(const TypeInfoEnregistrement& AInfo) { FInfoEnregistrement = AInfo; }
    std::int32_t AjouterSousParametres(std::int32_t ANombre) {
        return FChamps.CreerInfoParametres(ANombre);
    }
    TInfoParametreServiceInvocable* GetSousParametre(std::int32_t AIndice) const {
        return FChamps.Get(AIndice);
    }
    std::int32_t NombreSousParametres() const { return FChamps.Nombre(); }
    bool EstCompacte() const { return FCompacte; }
    // Once every field has name, offset (the type's) and serialiser:
    // infers the packed flag from the type's offsets, then lays the record
    // out. Called last.
    void Completer();

    std::vector<TInfoParametreServiceInvocable*> GetSousParametres() override {
        return FChamps.Elements();
    }

    TConteneurParametre* CreerConteneur(StringView ANom) override;
    void LibererConteneur(TConteneurParametre* AConteneur, bool ALiberer) override;
    void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) override;
    void FinaliserValeur(void* AAdresse, bool ALiberer) override;
    void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                          TypeClasseFormatSerialisation AFormat, bool AEnPlace) override;
    void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                            TypeClasseFormatSerialisation AFormat, bool AEnPlace) override;
    std::int32_t Taille() override { return FTaille; }
    std::int32_t Alignement() override { return FAlignement; }
    bool EstGere() override;
    void InitialiserValeur(void* AAdresse) override;
    std::int32_t TailleMemoire() override { return FTailleMemoire; }
    std::int32_t AlignementMemoire() override { return FAlignementMemoire; }

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserGeneriqueV1(IFormatter* AFormateur,
                               TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserGeneriqueV1(IFormatter* AFormateur,
                                 TypeClasseFormatSerialisation AFormat) override;

protected:
    ~TSerialisateurParametreRecord() override;
    void Decrire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    void DeterminerCompactage();
    // The reference layout from the fields' sizes and alignments; with
    // AMemoireNaturelle, the memory layout too (a record read from a peer).
    void CalculerDisposition(bool AMemoireNaturelle);

    TypeInfoEnregistrement FInfoEnregistrement;
    TypeListeInfoParametresServiceInvocable FChamps;
    bool FCompacte = false;
    std::int32_t FTaille = 0;
    std::int32_t FAlignement = 1;
    std::int32_t FTailleMemoire = 0;
    std::int32_t FAlignementMemoire = 1;
};

// APosition rounded up to a multiple of AAlignement (below 2: unchanged).
std::int64_t Arrondir(std::int64_t APosition, std::int64_t AAlignement);

}  // namespace vx
