#pragma once
// TCustomParametre: a small serialisable object carrying one named value of
// a base type. Parameters are handed around by interface and freed on their
// last release. Each concrete class (Parametres.h) adds the value and the
// class-level link to the data type it carries (LiensTypeDonnee.h).

#include "foundation/core/Types.h"
#include "serialisation/formats/InterfacesFormats.h"
#include "serialisation/metainfo/ObjetSerialisable.h"

namespace vx {

class ICustomParametre : public IInterface {
public:
    static constexpr TGUID IID = Guid("{1E1B3732-7B06-4F59-AEFD-42FB1C176AE6}");
    virtual String GetNom() = 0;
    virtual void SetNom(StringView ANom) = 0;
    virtual bool GetLibererValeur() = 0;
    virtual void SetLibererValeur(bool ALibererValeur) = 0;
    // Copies the name, the flag, then the value of a parameter of the same
    // kind; a source of another kind raises after name and flag are copied.
    virtual void Assigner(ICustomParametre* ASource) = 0;
};

// The class-level operations of parameter classes: the meta-information of
// a parameter class is linked both ways with that of its value's data type.
class TMethodesCustomParametre : public TMethodesObjetSerialisable {
public:
    RefPtr<IMetaInfoClasse> DeclarerMetaInfoClasse(TClass AClasse) const override;
    // The meta-information of the data type the class carries.
    virtual RefPtr<IMetaInfo> DeclarerMetaInfoTypeDonnee() const = 0;
};

class TCustomParametre
    : public Implements<TObjetSerialisable, IFSPourTrace, IFSElements, ICustomParametre> {
    VX_CLASSE(TCustomParametre, TObjetSerialisable)

public:
    // A parameter always lives as long as its interface references, whatever
    // flag its creator passes (readers pass False).
    explicit TCustomParametre(bool ALibererSurDernierRelease = true);

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void SerialiserPourTrace(IFormatter* AFormateur,
                             TypeClasseFormatSerialisation AFormat) override;
    // Under TFSElements only the value travels.
    void SerialiserElements(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserElements(IFormatter* AFormateur,
                              TypeClasseFormatSerialisation AFormat) override;

    String GetNom() override { return FNom; }
    void SetNom(StringView ANom) override { FNom = String(ANom); }
    bool GetLibererValeur() override { return FLibererValeur; }
    void SetLibererValeur(bool ALibererValeur) override { FLibererValeur = ALibererValeur; }
    void Assigner(ICustomParametre* ASource) override;

    virtual void SerialiserValeur(IFormatter* AFormateur,
                                  TypeClasseFormatSerialisation AFormat) = 0;
    virtual void DeserialiserValeur(IFormatter* AFormateur,
                                    TypeClasseFormatSerialisation AFormat) = 0;

protected:
    String FNom;
    bool FLibererValeur = false;
};

}  // namespace vx
