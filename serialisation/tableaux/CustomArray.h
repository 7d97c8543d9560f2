#pragma once
// TCustomArray: a serialisable growable array whose element type is fixed by
// each concrete class. It carries its ordering policy (known sorted, always
// sorted, duplicates, comparison mode and parameter) and writes it with its
// elements, so an array read back behaves like the one written. Generic
// code reaches any concrete array through the virtual operations below,
// exchanging single elements through typed parameters.
//
// Arrays are created with free-on-last-release False: their creator frees
// them (Detruire).

#include <cstdint>

#include "foundation/core/Exception.h"
#include "foundation/objects/Instanciateur.h"
#include "foundation/objects/Possede.h"
#include "serialisation/formats/InterfacesFormats.h"
#include "serialisation/metainfo/ObjetSerialisable.h"
#include "serialisation/parametres/CustomParametre.h"
#include "serialisation/parametres/LiensTypeDonnee.h"

namespace vx {

VX_RESOURCESTRING(CustomArray_RS_TranstypageIncorrect, u"Transtypage de classe incorrect");

// A source array of another class than the one it is combined with.
class EInvalidCast : public Exception {
public:
    using Exception::Exception;
};

class TCustomArray;

class IInstanciateurArray : public IInterface {
public:
    static constexpr TGUID IID = Guid("{B9AD983F-083C-4B52-9A4A-45B3A69D1595}");
    // A new array of the class, owned by the caller.
    virtual TCustomArray* InstancierArray(std::int32_t ATaille, std::int32_t AIncrementTaille) = 0;
};

class TInstanciateurArray : public Implements<TCustomInstanciateur, IInstanciateurArray> {
public:
    explicit TInstanciateurArray(TClass AClasse) : Implements(AClasse) {}
    TCustomArray* InstancierArray(std::int32_t ATaille, std::int32_t AIncrementTaille) override;
    // A reader's array starts empty and grows by 100.
    TObject* Instancier() override;
};

// The class-level operations of array classes.
class TMethodesCustomArray : public TMethodesObjetSerialisable {
public:
    void DeclarerInstanciateurs(TClass AClasse, IMetaInfoClasse* AMetaInfoClasse) const override;
    RefPtr<IMetaInfoClasse> DeclarerMetaInfoClasse(TClass AClasse) const override;
    // The meta-information of the element data type.
    virtual RefPtr<IMetaInfo> DeclarerMetaInfoTypeElements() const = 0;
};

class TCustomArray : public Implements<TObjetSerialisable, IFSPourTrace> {
    VX_CLASSE(TCustomArray, TObjetSerialisable)

public:
    explicit TCustomArray(bool ALibererSurDernierRelease = false);

    // An array of AClasse with capacity ATaille growing by AIncrementTaille.
    static TCustomArray* Instancier(TClass AClasse, std::int32_t ATaille,
                                    std::int32_t AIncrementTaille);

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // Refuses ("Erreur de lecture du flux") a negative capacity or a count
    // that is negative or beyond the capacity read before it.
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserPourTrace(IFormatter* AFormateur,
                             TypeClasseFormatSerialisation AFormat) override;

    virtual std::int32_t GetNombreElements() const = 0;
    virtual void SetNombreElements(std::int32_t ANombre) = 0;
    virtual std::int32_t GetTaille() const = 0;
    virtual void SetTaille(std::int32_t ATaille) = 0;
    virtual void ViderElement(std::int32_t AIndice) = 0;
    virtual int ComparerElements(std::int32_t AIndice1, std::int32_t AIndice2, int AMode,
                                 IInterface* AParam) = 0;
    virtual void SerialiserElement(std::int32_t AIndice, IFormatter* AFormateur,
                                   TypeClasseFormatSerialisation AFormat) = 0;
    virtual void DeserialiserElement(std::int32_t AIndice, IFormatter* AFormateur,
                                     TypeClasseFormatSerialisation AFormat) = 0;
    virtual void Supprimer(std::int32_t AIndice) = 0;
    virtual bool EstElementNul(std::int32_t AIndice) = 0;
    virtual void Assigner(TCustomArray* ASource);
    // A new array of the same class with the same policy and elements.
    virtual Possede<TCustomArray> Cloner();
    virtual void AjouterElements(TCustomArray* ASource) = 0;
    virtual void SupprimerElements(TCustomArray* ASource) = 0;
    // Refused on an always-sorted array; otherwise the array is no longer
    // known to be sorted.
    virtual void Echanger(std::int32_t AIndice1, std::int32_t AIndice2) = 0;
    // Refused on an always-sorted array and for positions out of range: the
    // element is never lost.
    virtual void Deplacer(std::int32_t ADe, std::int32_t AVers) = 0;
    virtual void LireElement(std::int32_t AIndice, ICustomParametre* AParametre) = 0;
    virtual void EcrireElement(std::int32_t AIndice, ICustomParametre* AParametre) = 0;
    virtual void InsererParametre(ICustomParametre* AParametre, std::int32_t AIndice) = 0;
    virtual std::int32_t AjouterParametre(ICustomParametre* AParametre) = 0;
    virtual std::int32_t SupprimerParametre(ICustomParametre* AParametre, std::int32_t ANombre) = 0;
    virtual bool ChercherParametre(ICustomParametre* AParametre, int AMode, IInterface* AParam,
                                   std::int32_t& AIndice, std::int32_t ADebut, bool AVersLaFin) = 0;

    void MarquerNonTrie() { Trie = false; }

    std::int32_t IncrementTaille = 100;
    bool LibererElements = false;
    bool Trie = true;
    std::int32_t ModeComparaison = 0;
    RefPtr<IInterface> ParamComparaison;
    bool ToujoursTrie = false;
    bool DoublonsAutorises = true;

protected:
    // What the virtual constructor does after the object is made.
    virtual void Initialiser(std::int32_t ATaille, std::int32_t AIncrementTaille);
    // ViderElement of each element, then no element.
    void Vider();
    // The capacity after growth from ATaille: never stuck on a full array,
    // whatever the increment.
    std::int32_t TailleApresCroissance(std::int32_t ATaille) const;
};

// The two-way link between an array class and its element data type.
class IAvecMetaInfoTypeElements : public IInterface {
public:
    static constexpr TGUID IID = Guid("{34FF173C-9476-45CB-9B80-4FC4BFC1BC8F}");
    virtual RefPtr<IMetaInfo> GetMetaInfoTypeElements() = 0;
    virtual void SetMetaInfoTypeElements(IMetaInfo* AMetaInfo) = 0;
};

class IAvecClasseArray : public IInterface {
public:
    static constexpr TGUID IID = Guid("{E00FA0F8-A1A0-4D1A-BE95-3F803C92F015}");
    virtual RefPtr<IMetaInfo> GetMetaInfoClasseParametre() = 0;
    virtual void SetMetaInfoClasseParametre(IMetaInfo* AMetaInfoClasse) = 0;
    // A data type keeps its first array class: does nothing.
    virtual void AjouterClasseParametre(TClass AClasse) = 0;
};

class TAvecMetaInfoTypeElements
    : public TLienVersTypeDonnee<IAvecMetaInfoTypeElements, IAvecClasseArray> {
public:
    using TLienVersTypeDonnee::TLienVersTypeDonnee;
    RefPtr<IMetaInfo> GetMetaInfoTypeElements() override { return FMetaInfo; }
    void SetMetaInfoTypeElements(IMetaInfo* AMetaInfo) override { FMetaInfo = AMetaInfo; }
};

using TAvecClasseArray = TLienVersClasse<IAvecClasseArray>;

// Registers the layer's interface names; run at start-up.
void DeclarerTableaux();

}  // namespace vx
