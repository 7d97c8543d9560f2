#pragma once
// Serialisers of arrays: fixed-size, dynamic and open. Each holds two part
// descriptions: "Elements" (the element) and "Elements.@Indice" (a 32-bit
// element number); every array container gets the two matching
// sub-containers, through which the elements are written and read one at
// a time.

#include "foundation/types/TypeInfo.h"
#include "invocation/serialiseurs/SerialisateurParametreRecord.h"

namespace vx {

class TSerialisateurParametreTableau
    : public Implements<TSerialisateurParametre, IFSSerialisationGeneriqueV1,
                        ISerialisateurAvecSousParametres> {
    VX_CLASSE(TSerialisateurParametreTableau, TSerialisateurParametre)

public:
    explicit TSerialisateurParametreTableau(bool ALibererSurDernierRelease = true);

    TInfoParametreServiceInvocable* GetElements() const { return FSousParametres.Get(0); }
    TInfoParametreServiceInvocable* GetIndices() const { return FSousParametres.Get(1); }
    // SetSerialisateur of "Elements" (an incompatible replacement is refused).
    void SetSerialisateurElements(const RefPtr<ISerialisateurParametre>& ASerialisateur);

    std::vector<TInfoParametreServiceInvocable*> GetSousParametres() override {
        return FSousParametres.Elements();
    }
    void LibererConteneur(TConteneurParametre* AConteneur, bool ALiberer) override;

    // The "Elements" description in the form AFormat selects (the element
    // number is never written).
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // The "Elements" description in the sub-parameter form.
    void SerialiserGeneriqueV1(IFormatter* AFormateur,
                               TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserGeneriqueV1(IFormatter* AFormateur,
                                 TypeClasseFormatSerialisation AFormat) override;

protected:
    ~TSerialisateurParametreTableau() override;
    void Decrire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // A container holding the two sub-containers.
    void AjouterSousConteneurs(TConteneurParametre* AConteneur);
    void SerialiserElements(TConteneurParametre* AConteneur, const void* APremier,
                            std::int64_t ANombre, IFormatter* AFormateur,
                            TypeClasseFormatSerialisation AFormat, bool AEnPlace);
    void DeserialiserElements(TConteneurParametre* AConteneur, void* APremier, std::int64_t ANombre,
                              IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                              bool AEnPlace);
    // Writes (AEcrire) or reads the elements as one block when they allow
    // it; False when they must go one by one.
    bool TraiterEnUnBloc(TConteneurParametre* AConteneur, void* APremier, std::int64_t ANombre,
                         IFormatter* AFormateur, bool AEcrire);
    // Element sizes: in the reference layout, and in memory (the stride).
    std::int32_t TailleElement() const { return GetElements()->Taille(); }
    std::int32_t TailleMemoireElement() const {
        return GetElements()->GetSerialisateur()->TailleMemoire();
    }
    void* Element(void* APremier, std::int64_t AIndice) const;
    // Reading a description: refuses one whose element has no serialiser.
    void VerifierElements() const;

private:
    TypeListeInfoParametresServiceInvocable FSousParametres;
};

class TSerialisateurParametreTableauTailleFixe : public TSerialisateurParametreTableau {
    VX_CLASSE(TSerialisateurParametreTableauTailleFixe, TSerialisateurParametreTableau)

public:
    explicit TSerialisateurParametreTableauTailleFixe(bool ALibererSurDernierRelease = true);
    explicit TSerialisateurParametreTableauTailleFixe(std::int32_t ANombreElements);

    std::int32_t GetNombreElements() const { return FNombreElements; }

    // Managed when its elements are: such an array always lies outside a
    // call frame, whatever size its elements have in this process (a
    // peer's description gives dynamic arrays another size than ours).
    bool EstGere() override { return GetElements()->EstGere(); }
    TConteneurParametre* CreerConteneur(StringView ANom) override;
    void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) override;
    void FinaliserValeur(void* AAdresse, bool ALiberer) override;
    void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                          TypeClasseFormatSerialisation AFormat, bool AEnPlace) override;
    void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                            TypeClasseFormatSerialisation AFormat, bool AEnPlace) override;
    std::int32_t Taille() override;
    std::int32_t Alignement() override { return GetElements()->Alignement(); }
    void InitialiserValeur(void* AAdresse) override;
    std::int32_t TailleMemoire() override;
    std::int32_t AlignementMemoire() override {
        return GetElements()->GetSerialisateur()->AlignementMemoire();
    }

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

protected:
    void Decrire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
    std::int32_t FNombreElements = 0;
};

// A dynamic array: an 8-byte reference in a call frame; on the wire its
// element count, then the elements.
//
// In memory, an array described by a type (ATypeTableau) is that type's
// value (a std::vector, through the type's operations). An array read from
// a peer's description has no type here: its value is a pointer to a
// counted block (4 bytes zero, 32-bit reference count, 64-bit element
// count, then the elements), nullptr when empty.
class TSerialisateurParametreTableauDynamique : public TSerialisateurParametreTableau {
    VX_CLASSE(TSerialisateurParametreTableauDynamique, TSerialisateurParametreTableau)

public:
    explicit TSerialisateurParametreTableauDynamique(bool ALibererSurDernierRelease = true);
    explicit TSerialisateurParametreTableauDynamique(PTypeInfo ATypeTableau);

    TConteneurParametre* CreerConteneur(StringView ANom) override;
    void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) override;
    // A typed array hands its storage over; a counted block is shared anyway.
    void DeplacerValeur(void* ASource, void* ADestination, bool ALiberer) override;
    void FinaliserValeur(void* AAdresse, bool ALiberer) override;
    void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                          TypeClasseFormatSerialisation AFormat, bool AEnPlace) override;
    void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                            TypeClasseFormatSerialisation AFormat, bool AEnPlace) override;
    std::int32_t Taille() override { return 8; }
    bool EstGere() override { return true; }
    void InitialiserValeur(void* AAdresse) override;
    std::int32_t TailleMemoire() override;
    std::int32_t AlignementMemoire() override { return 8; }

    // Counted blocks: the element count of a value (0 for nullptr).
    static std::int64_t NombreElementsBloc(const void* AValeur);
    // A typed array (its copy is a deep one; a counted block is shared).
    bool EstTableauType() const { return FTypeTableau != nullptr; }
    // The C++ container the value is (its type's array operations);
    // nullptr for counted blocks.
    PTypeInfo GetTypeTableau() const { return FTypeTableau; }

private:
    // Counted blocks: a new block of ANombre constructed elements (count 1).
    void* CreerBloc(std::int64_t ANombre);
    void AjusterReferences(void* AValeur, bool ALiberer, std::int32_t ADelta);

    PTypeInfo FTypeTableau = nullptr;
};

// An open array: the pair (address of the first element, number of
// elements minus one), 16 bytes and two argument positions; on the wire the
// number minus one, then the elements.
class TSerialisateurParametreTableauOuvert : public TSerialisateurParametreTableau {
    VX_CLASSE(TSerialisateurParametreTableauOuvert, TSerialisateurParametreTableau)

public:
    using TSerialisateurParametreTableau::TSerialisateurParametreTableau;

    TConteneurParametre* CreerConteneur(StringView ANom) override;
    void LibererConteneur(TConteneurParametre* AConteneur, bool ALiberer) override;
    void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) override;
    // Finalises the elements only with ALiberer; the storage is not freed
    // (it belongs to the caller or to the container).
    void FinaliserValeur(void* AAdresse, bool ALiberer) override;
    void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                          TypeClasseFormatSerialisation AFormat, bool AEnPlace) override;
    void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                            TypeClasseFormatSerialisation AFormat, bool AEnPlace) override;
    std::int32_t Taille() override { return 16; }
    std::int32_t NombreEmplacements() override { return 2; }
    void InitialiserValeur(void* AAdresse) override;

private:
    void ViderStockage(TConteneurParametreTableauOuvert* AConteneur);
};

}  // namespace vx
