#pragma once
// The two-way link between a parameter class and the data type of its
// value, held as extensions of their meta-information: the class's
// meta-information answers IAvecMetaInfoTypeDonnee, the data type's answers
// IAvecClasseParametre (the first parameter class linked keeps the link).

#include "serialisation/metainfo/InterfacesMetaInfo.h"

namespace vx {

class IAvecMetaInfoTypeDonnee : public IInterface {
public:
    static constexpr TGUID IID = Guid("{562E19EB-E9DE-4043-8C4C-C79148289B61}");
    virtual RefPtr<IMetaInfo> GetMetaInfoTypeDonnee() = 0;
    virtual void SetMetaInfoTypeDonnee(IMetaInfo* AMetaInfo) = 0;
};

class IAvecClasseParametre : public IInterface {
public:
    static constexpr TGUID IID = Guid("{C4474EA3-44F0-4A50-B99A-5DFF3744F4F9}");
    virtual RefPtr<IMetaInfo> GetMetaInfoClasseParametre() = 0;
    virtual void SetMetaInfoClasseParametre(IMetaInfo* AMetaInfoClasse) = 0;
    // A data type keeps its first parameter class: does nothing.
    virtual void AjouterClasseParametre(TClass AClasse) = 0;
};

// Attached to a parameter class's meta-information (AMetaInfoClasse, not
// counted: the extension lives inside it); holds the data type counted.
class TAvecMetaInfoTypeDonnee : public Implements<TObjetInterfacable, IAvecMetaInfoTypeDonnee> {
public:
    TAvecMetaInfoTypeDonnee(IMetaInfo* AMetaInfo, IMetaInfo* AMetaInfoClasse);
    ~TAvecMetaInfoTypeDonnee() override;

    RefPtr<IMetaInfo> GetMetaInfoTypeDonnee() override { return FMetaInfo; }
    void SetMetaInfoTypeDonnee(IMetaInfo* AMetaInfo) override { FMetaInfo = AMetaInfo; }

private:
    RefPtr<IMetaInfo> FMetaInfo;
    IMetaInfo* FMetaInfoClasse;
};

// Attached to a data type's meta-information; the class's meta-information
// is not counted (the class holds the data type, not the reverse).
class TAvecClasseParametre : public Implements<TObjetInterfacable, IAvecClasseParametre> {
public:
    explicit TAvecClasseParametre(IMetaInfo* AMetaInfoClasse);
    ~TAvecClasseParametre() override;

    RefPtr<IMetaInfo> GetMetaInfoClasseParametre() override { return RefPtr<IMetaInfo>(FMetaInfoClasse); }
    void SetMetaInfoClasseParametre(IMetaInfo* AMetaInfoClasse) override {
        FMetaInfoClasse = AMetaInfoClasse;
    }
    void AjouterClasseParametre(TClass) override {}
    // Whether the link designates AMetaInfoClasse, without counting it (it
    // may be under destruction).
    bool Designe(const IMetaInfo* AMetaInfoClasse) const { return FMetaInfoClasse == AMetaInfoClasse; }

private:
    IMetaInfo* FMetaInfoClasse;
};

}  // namespace vx
