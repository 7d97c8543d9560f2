#pragma once
// The description of an invocable service: its interface GUID and name,
// its attribute flags and its methods by ordinal (0 to 2 are those of
// IInterface). Built once (from type descriptions or read from a peer),
// completed by its owner, then only read; shared by counted references.

#include <cstdint>
#include <vector>

#include "foundation/objects/Possede.h"
#include "invocation/descriptions/InfoMethodeServiceInvocable.h"

namespace vx {

class IInfoServiceInvocable : public IInterface {
public:
    static constexpr TGUID IID = Guid("{9CD0A60C-5742-45A3-9147-B151E1CAF5DB}");
    virtual TGUID GetGuidService() = 0;
    virtual TInfoMethodeServiceInvocable* GetMethode(std::int32_t AIndice) = 0;
    // The first method of that name, compared without case in the user's
    // locale; nullptr when none.
    virtual TInfoMethodeServiceInvocable* GetMethodeParNom(StringView ANom) = 0;
    virtual std::int32_t GetNombreMethodes() = 0;
    virtual String GetNomService() = 0;
    virtual std::int32_t GetAutorisationsSpeciales() = 0;
    virtual void SetAutorisationsSpeciales(std::int32_t AValeur) = 0;
    // False as soon as one parameter of one method is an output (variable
    // parameters count only with ACompterVariables).
    virtual bool AucunParametreSortie(bool ACompterVariables) = 0;
};

class IAvecInfoServiceInvocable : public IInterface {
public:
    static constexpr TGUID IID = Guid("{AFF270EC-4244-46DB-965F-6E11AC8CDDD3}");
    virtual RefPtr<IInfoServiceInvocable> GetInfoService() = 0;
};

class TInfoServiceInvocable
    : public Implements<TObjetSerialisable, IFSPourTrace, IFSSerialisationGeneriqueV1,
                        IInfoServiceInvocable> {
    VX_CLASSE(TInfoServiceInvocable, TObjetSerialisable)

public:
    // An empty description; it frees itself on its last release (a reader
    // passes its own flag).
    explicit TInfoServiceInvocable(bool ALibererSurDernierRelease = true);

    TGUID GuidService;
    String NomService;
    std::int32_t AutorisationsSpeciales = 0;

    // Frees the methods of ordinal ANombre and above, appends empty ones up
    // to ANombre.
    void SetNombreMethodes(std::int32_t ANombre);

    TGUID GetGuidService() override { return GuidService; }
    TInfoMethodeServiceInvocable* GetMethode(std::int32_t AIndice) override;
    TInfoMethodeServiceInvocable* GetMethodeParNom(StringView ANom) override;
    std::int32_t GetNombreMethodes() override {
        return static_cast<std::int32_t>(FMethodes.size());
    }
    String GetNomService() override { return NomService; }
    std::int32_t GetAutorisationsSpeciales() override { return AutorisationsSpeciales; }
    void SetAutorisationsSpeciales(std::int32_t AValeur) override {
        AutorisationsSpeciales = AValeur;
    }
    bool AucunParametreSortie(bool ACompterVariables) override;

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // Version 1 carries no attributes: a description read in it gets 256.
    void SerialiserGeneriqueV1(IFormatter* AFormateur,
                               TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserGeneriqueV1(IFormatter* AFormateur,
                                 TypeClasseFormatSerialisation AFormat) override;
    void SerialiserPourTrace(IFormatter* AFormateur,
                             TypeClasseFormatSerialisation AFormat) override;

protected:
    ~TInfoServiceInvocable() override;

private:
    void LireMethodes(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);

    std::vector<Possede<TInfoMethodeServiceInvocable>> FMethodes;
};

}  // namespace vx
