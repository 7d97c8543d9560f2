#pragma once
// The mail accounts from which the server sends e-mail. Name and address
// stay enciphered; the address is unique (clear texts compared ignoring
// case, with the base's cipher for normal data).

#include <cstdint>

#include "database/clientserveur/XiClientServeur.h"
#include "transport/chiffrement/Type_ChaineChiffree.h"
#include "transport/chiffrement/Type_LoginChiffre.h"

namespace vx {

struct TypeCompteExpediteur {
    std::uint32_t Ident = 0;
    TypeLoginChiffre Nom;
    TypeChaineChiffree Adresse;
    // Set and used by the mail subsystem.
    TypeChaineChiffree CleRecuperation;
    bool EstPartage = false;
};

PTypeInfo TypeInfo_TypeCompteExpediteur();
template <>
struct DescriptionType<TypeCompteExpediteur> {
    static PTypeInfo Get() { return TypeInfo_TypeCompteExpediteur(); }
};

class TXiCompteExpediteur_Base : public TXiClientServeur<TypeCompteExpediteur> {
public:
    TXiCompteExpediteur_Base();

protected:
    ~TXiCompteExpediteur_Base() override = default;

    TIndexComparaison_* FIndexAdresse = nullptr;
};

class TXiCompteExpediteur : public TXiCompteExpediteur_Base {
protected:
    ~TXiCompteExpediteur() override = default;
};

}  // namespace vx
