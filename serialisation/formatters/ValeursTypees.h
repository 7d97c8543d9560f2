#pragma once
// Generic typed operations over a formatter: a value of any described type
// (TypeInfoDe<T>()) written and read through the formatter's companion, so
// that it takes the form of the formatter in force.
//
//   EcrireValeur(F, TypeJour::jMardi);                 // binary: 01 00 00 00
//   auto jours = LireValeur<TypeJours>(F, kOptionTolerant);

#include <cstdint>

#include "serialisation/formats/IFormatter.h"

namespace vx {

template <class T>
void EcrireValeur(IFormatter* AFormateur, const T& AValeur, std::uint8_t AOptions = 0) {
    AFormateur->GetMethodesParametrees()->WriteValeur(&AValeur, AOptions, TypeInfoDe<T>());
}

template <class T>
T LireValeur(IFormatter* AFormateur, std::uint8_t AOptions = 0) {
    T valeur{};
    AFormateur->GetMethodesParametrees()->ReadValeur(&valeur, AOptions, TypeInfoDe<T>());
    return valeur;
}

// The same with the description given, for types that share their C++ type
// with others (dynamic arrays: TypeInfo_TypeNombres()).
template <class T>
void EcrireValeur(IFormatter* AFormateur, const T& AValeur, PTypeInfo ATypeInfo,
                  std::uint8_t AOptions = 0) {
    AFormateur->GetMethodesParametrees()->WriteValeur(&AValeur, AOptions, ATypeInfo);
}

template <class T>
T LireValeur(IFormatter* AFormateur, PTypeInfo ATypeInfo, std::uint8_t AOptions = 0) {
    T valeur{};
    AFormateur->GetMethodesParametrees()->ReadValeur(&valeur, AOptions, ATypeInfo);
    return valeur;
}

}  // namespace vx
