#pragma once
// The typed parameters: one class per base type, each with its typed
// interface (GetValeur / SetValeur over ICustomParametre). The value is
// written, read and emptied by the base-type methods of its data type
// (serialisation/methodes/MethodesBase.h).

#include <cstdint>
#include <vector>

#include "serialisation/methodes/MethodesBase.h"
#include "serialisation/parametres/CustomParametre.h"
#include "serialisation/xml/SerialisationXml.h"

namespace vx {

VX_RESOURCESTRING(Parametres_RS_InterfaceNonSupportee, u"Interface non supportée");

// The typed interface of the parameters of one value type; each value type
// has its own GUID (date-times and doubles share the C++ type only).
template <class T, TGUID G>
class IParametreValeur : public ICustomParametre {
public:
    static constexpr TGUID IID = G;
    using Ancetre = ICustomParametre;
    using TValeur = T;
    virtual T GetValeur() = 0;
    virtual void SetValeur(const T& AValeur) = 0;
};

using IParametreBooleen = IParametreValeur<bool, Guid("{BB724B66-4DB2-412F-97E0-C83D40888493}")>;
using IParametreByte =
    IParametreValeur<std::uint8_t, Guid("{E4119604-CC4E-43F0-B233-9416EAFD138F}")>;
using IParametreBytes = IParametreValeur<Octets, Guid("{60F1DA2A-91F1-40FF-AB3C-C28EB53E8267}")>;
using IParametreCardinal =
    IParametreValeur<std::uint32_t, Guid("{3876637E-0BD0-4A5F-89D1-E4C5525CB419}")>;
using IParametreDateTime = IParametreValeur<double, Guid("{4BE75FF8-C12C-42F6-83D8-71A45509477F}")>;
using IParametreDouble = IParametreValeur<double, Guid("{5D8B95CA-9F89-477D-84F2-416E4BBA9F0E}")>;
using IParametreInt64 =
    IParametreValeur<std::int64_t, Guid("{5B2A8738-BB69-4192-A5CF-2179D99F5F71}")>;
using IParametreInteger =
    IParametreValeur<std::int32_t, Guid("{F90C7656-A512-40A2-928E-3ECD57D22DBF}")>;
using IParametreIntegerDynArray =
    IParametreValeur<std::vector<std::int32_t>, Guid("{B932B854-AE5E-47B2-90A3-0EE48ED04DD3}")>;
using IParametreString = IParametreValeur<String, Guid("{6D8697E6-0023-4FFE-B7F1-DEFE28B0A871}")>;

// The class methods of a parameter class whose value has the methods M.
template <class M>
class TMethodesParametre : public TMethodesCustomParametre {
public:
    RefPtr<IMetaInfo> DeclarerMetaInfoTypeDonnee() const override { return M::DeclarerMetaInfo(); }
};

// What every member shares: the value, its typed interface I, and the
// routing of the value through the methods M of its data type.
template <class M, class I>
class TParametreDe : public Implements<TCustomParametre, I> {
public:
    using TValeur = typename M::TValeur;
    using TInterface = I;

    explicit TParametreDe(bool ALibererSurDernierRelease = true)
        : Implements<TCustomParametre, I>(ALibererSurDernierRelease) {}
    ~TParametreDe() override { M::Vider(FValeur, this->FLibererValeur); }

    // ICustomParametre reaches the base's implementation through I too.
    String GetNom() override { return TCustomParametre::GetNom(); }
    void SetNom(StringView ANom) override { TCustomParametre::SetNom(ANom); }
    bool GetLibererValeur() override { return TCustomParametre::GetLibererValeur(); }
    void SetLibererValeur(bool AValeur) override { TCustomParametre::SetLibererValeur(AValeur); }

    TValeur GetValeur() override { return FValeur; }
    void SetValeur(const TValeur& AValeur) override {
        M::Vider(FValeur, this->FLibererValeur);
        FValeur = AValeur;
    }

    void Assigner(ICustomParametre* ASource) override {
        TCustomParametre::Assigner(ASource);
        RefPtr<I> source = Supports<I>(ASource);
        if (!source) throw EIntfCastError(Parametres_RS_InterfaceNonSupportee);
        SetValeur(source->GetValeur());
    }

    void SerialiserValeur(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
        M::Serialiser(FValeur, *AFormateur, AFormat);
    }
    // The value read replaces the current one as it is.
    void DeserialiserValeur(IFormatter* AFormateur,
                            TypeClasseFormatSerialisation AFormat) override {
        FValeur = M::Deserialiser(*AFormateur, AFormat);
    }

    static const TMethodesClasse* MethodesDeClasse() {
        static const TMethodesParametre<M> methodes{};
        return &methodes;
    }

protected:
    TValeur FValeur{};
};

class TParametreBooleen : public TParametreDe<TMethodesBooleen, IParametreBooleen> {
    VX_CLASSE(TParametreBooleen, TCustomParametre)

public:
    using TParametreDe::TParametreDe;
    static RefPtr<IParametreBooleen> Creer(const bool& AValeur, StringView ANom);
};

class TParametreByte : public TParametreDe<TMethodesByte, IParametreByte> {
    VX_CLASSE(TParametreByte, TCustomParametre)

public:
    using TParametreDe::TParametreDe;
};

class TParametreBytes : public TParametreDe<TMethodesBytes, IParametreBytes> {
    VX_CLASSE(TParametreBytes, TCustomParametre)

public:
    using TParametreDe::TParametreDe;
};

class TParametreCardinal : public TParametreDe<TMethodesCardinal, IParametreCardinal> {
    VX_CLASSE(TParametreCardinal, TCustomParametre)

public:
    using TParametreDe::TParametreDe;
    static RefPtr<IParametreCardinal> Creer(const std::uint32_t& AValeur, StringView ANom);
};

class TParametreDateTime : public TParametreDe<TMethodesDateTime, IParametreDateTime> {
    VX_CLASSE(TParametreDateTime, TCustomParametre)

public:
    using TParametreDe::TParametreDe;
};

class TParametreDouble : public TParametreDe<TMethodesDouble, IParametreDouble> {
    VX_CLASSE(TParametreDouble, TCustomParametre)

public:
    using TParametreDe::TParametreDe;
};

class TParametreInt64 : public TParametreDe<TMethodesInt64, IParametreInt64> {
    VX_CLASSE(TParametreInt64, TCustomParametre)

public:
    using TParametreDe::TParametreDe;
};

class TParametreInteger : public TParametreDe<TMethodesInteger, IParametreInteger> {
    VX_CLASSE(TParametreInteger, TCustomParametre)

public:
    using TParametreDe::TParametreDe;
    static RefPtr<IParametreInteger> Creer(const std::int32_t& AValeur, StringView ANom);
};

class TParametreIntegerDynArray
    : public TParametreDe<TMethodesIntegerDynArray, IParametreIntegerDynArray> {
    VX_CLASSE(TParametreIntegerDynArray, TCustomParametre)

public:
    using TParametreDe::TParametreDe;
};

class TParametreString : public TParametreDe<TMethodesString, IParametreString> {
    VX_CLASSE(TParametreString, TCustomParametre)

public:
    using TParametreDe::TParametreDe;
};

// The meta-information of every parameter class and typed interface,
// registered once; run at start-up, and by anything that must find a
// parameter class by name before one was used.
void DeclarerParametres();

}  // namespace vx
