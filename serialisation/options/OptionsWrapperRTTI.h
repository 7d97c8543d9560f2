#pragma once
// TOptionsWrapperRTTI<T>: a registry whose options are discovered from the
// description of the record type T. Every field carrying DeclOption is an
// option whose path is the field's name; a field whose type is a record
// adds its own options under "field." (whether or not it carries an
// attribute itself); DeclNomOptions on T names the set.
//
// The binding pass takes, by the field's type: Boolean, Cardinal, Integer
// and string by identity; then enumerations (tvInteger), sets (tvSet),
// floating-point numbers (all held as date-times, tvTDateTime) and 64-bit
// integers. Any other type is passed over.

#include <cstdint>
#include <vector>

#include "foundation/types/TypeInfo.h"
#include "serialisation/options/OptionsWrapper.h"

namespace vx {

// The part of the discovery and binding that does not depend on T.
class TOptionsWrapperRTTIBase : public TOptionsWrapper {
public:
    struct TypeInfoOpt {
        String Name;  // the dotted path
        String Descr;
        std::int32_t Offset = 0;  // inside the record
        std::int32_t Taille = 0;
        PTypeInfo TypeInf = nullptr;
        bool Sensible = false;
        bool Secret = false;
    };

    void BindOptions(TypeModeLiaison AMode) override;

    const std::vector<TypeInfoOpt>& Opts() const { return FOpts; }

protected:
    // Keeps the bound record's address and the defaults' address, takes the
    // set's name from ATypeRecord and discovers its options.
    void InitialiserRTTIBase(void* AAddrGlobale, void* AAddrDefauts, PTypeInfo ATypeRecord);

    void* FAddrGlobale = nullptr;

private:
    void DeclarerChamps(PTypeInfo ATypeRecord, const String& APrefixe, std::int32_t AOffset);
    void AjouterOption(TypeInfoOpt AOpt);

    void* FAddrDefauts = nullptr;
    std::vector<TypeInfoOpt> FOpts;
};

template <class T>
class TOptionsWrapperRTTI : public TOptionsWrapperRTTIBase {
public:
    // Binds the registry to the record at AAddrGlobale (the live global, or
    // a record of the registry's own) with a copy of ADefauts.
    void InitialiserRTTI(T* AAddrGlobale, const T& ADefauts) {
        FOptionsDef = ADefauts;
        InitialiserRTTIBase(AAddrGlobale, &FOptionsDef, TypeInfoDe<T>());
    }

    T* AddrGlobale() const { return static_cast<T*>(FAddrGlobale); }
    const T& OptionsDef() const { return FOptionsDef; }

private:
    T FOptionsDef{};
};

}  // namespace vx
