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

// Attached to a data type's meta-information: the way back to the class
// whose values are of that type (a parameter or an array class). The class's
// meta-information is not counted (the class holds the data type, not the
// reverse).
template <class IRetour>
class TLienVersClasse : public Implements<TObjetInterfacable, IRetour> {
public:
    explicit TLienVersClasse(IMetaInfo* AMetaInfoClasse)
        : Implements<TObjetInterfacable, IRetour>(true), FMetaInfoClasse(AMetaInfoClasse) {}

    RefPtr<IMetaInfo> GetMetaInfoClasseParametre() override {
        return RefPtr<IMetaInfo>(FMetaInfoClasse);
    }
    void SetMetaInfoClasseParametre(IMetaInfo* AMetaInfoClasse) override {
        FMetaInfoClasse = AMetaInfoClasse;
    }
    void AjouterClasseParametre(TClass) override {}
    // Whether the link designates AMetaInfoClasse, without counting it (it
    // may be under destruction).
    bool Designe(const IMetaInfo* AMetaInfoClasse) const {
        return FMetaInfoClasse == AMetaInfoClasse;
    }

private:
    IMetaInfo* FMetaInfoClasse;
};

// Attached to a class's meta-information (AMetaInfoClasse, not counted: the
// extension lives inside it): the data type of the class's values, counted.
// Implementations name the interface's two operations and read FMetaInfo.
template <class I, class IRetour>
class TLienVersTypeDonnee : public Implements<TObjetInterfacable, I> {
public:
    TLienVersTypeDonnee(IMetaInfo* AMetaInfo, IMetaInfo* AMetaInfoClasse)
        : Implements<TObjetInterfacable, I>(true),
          FMetaInfo(AMetaInfo),
          FMetaInfoClasse(AMetaInfoClasse) {}
    ~TLienVersTypeDonnee() override {
        // The data type outlives the class (we hold it): never let it keep a
        // link to the class's meta-information that is going away.
        if (!FMetaInfo) return;
        if (RefPtr<IRetour> lien = Supports<IRetour>(FMetaInfo)) {
            auto* retour = dynamic_cast<TLienVersClasse<IRetour>*>(lien.get());
            if (retour && retour->Designe(FMetaInfoClasse))
                lien->SetMetaInfoClasseParametre(nullptr);
        }
    }

protected:
    RefPtr<IMetaInfo> FMetaInfo;

private:
    IMetaInfo* FMetaInfoClasse;
};

using TAvecClasseParametre = TLienVersClasse<IAvecClasseParametre>;

class TAvecMetaInfoTypeDonnee
    : public TLienVersTypeDonnee<IAvecMetaInfoTypeDonnee, IAvecClasseParametre> {
public:
    using TLienVersTypeDonnee::TLienVersTypeDonnee;
    RefPtr<IMetaInfo> GetMetaInfoTypeDonnee() override { return FMetaInfo; }
    void SetMetaInfoTypeDonnee(IMetaInfo* AMetaInfo) override { FMetaInfo = AMetaInfo; }
};

}  // namespace vx
