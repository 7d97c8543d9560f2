#pragma once
// The file forms of the tables whose records hold enciphered values:
// sender accounts and sender information, identifier sources and known
// connection sources, application notifications. The declaration files
// cannot name the stored enciphered values, so these records are C++
// records with their descriptions beside them (NetTablesAutresChiffrees.cpp),
// fields in file order. Their copies to and from memory are declared with
// the other tables' in NetTablesAutres.vxd.

#include <cstdint>

#include "foundation/core/DateTime.h"
#include "foundation/types/TypeInfo.h"
#include "users/fichier/Type_NetValeursChiffrees.h"
#include "users/sessions/Type_SecurisationCompte.vxd.h"
#include "users/tables/TableUTI_IdSourceIdentifiant.vxd.h"
#include "users/tables/TableUTI_NotificationApplicative.vxd.h"

namespace vx {

struct TypeNetCompteExpediteur {
    std::uint32_t Ident = 0;
    TypeNetLoginChiffre Nom;
    TypeNetChaineChiffree Adresse;
    TypeNetChaineChiffree CleRecuperation;
    bool EstPartage = false;
};

// GenreUtilisateur is the byte of a TypeGenreUtilisateur.
struct TypeNetInformationsExpediteur {
    std::uint32_t Ident = 0;
    std::uint32_t IdentUtilisateur = 0;
    TypeNetChaineChiffree AdresseReponse;
    std::uint32_t IdentCompteExpediteur = 0;
    bool TousEnCopieCachee = false;
    bool EnvoyerSurLeServeur = false;
    bool Utilise = false;
    bool AUneQuestionSecrete = false;
    std::uint32_t IdentServeurDonnees = 0;
    std::uint8_t GenreUtilisateur = 0;
};

struct TypeNetIdSourceIdentifiant {
    std::uint32_t Ident = 0;
    std::uint32_t IdentUtilisateur = 0;
    TypeSrcIdentifiant SourceIdentifiant{};
    TypeNetLoginChiffre Identifiant;
};

struct TypeNetSourceConnexionConnue {
    std::uint32_t Ident = 0;
    std::uint32_t IdentUtilisateur = 0;
    TypeGenreSourceConnexion Genre{};
    TypeNetChaineChiffree IdentifiantSysteme;
    TypeNetChaineChiffree LibelleSysteme;
    TypeNetChaineChiffree LibelleSaisi;
    TDateTime DatePremiereConnexion = 0;
    TDateTime DateDerniereConnexion = 0;
};

struct TypeNetNotificationApplicative {
    std::uint32_t Ident = 0;
    TypeGenreNotificationApplicative GenreNotifApp{};
    TypeNetChaineChiffree Titre;
    TypeNetChaineChiffree Message;
    TDateTime DateExpiration = 0;
    TDateTime DateCreation = 0;
};
// The files older than 8.0.6: the same fields.
struct TypeNetNotificationApplicativeAvant_8_0_6 : TypeNetNotificationApplicative {};

PTypeInfo TypeInfo_TypeNetCompteExpediteur();
PTypeInfo TypeInfo_TypeNetInformationsExpediteur();
PTypeInfo TypeInfo_TypeNetIdSourceIdentifiant();
PTypeInfo TypeInfo_TypeNetSourceConnexionConnue();
PTypeInfo TypeInfo_TypeNetNotificationApplicative();
PTypeInfo TypeInfo_TypeNetNotificationApplicativeAvant_8_0_6();

template <>
struct DescriptionType<TypeNetCompteExpediteur> {
    static PTypeInfo Get() { return TypeInfo_TypeNetCompteExpediteur(); }
};
template <>
struct DescriptionType<TypeNetInformationsExpediteur> {
    static PTypeInfo Get() { return TypeInfo_TypeNetInformationsExpediteur(); }
};
template <>
struct DescriptionType<TypeNetIdSourceIdentifiant> {
    static PTypeInfo Get() { return TypeInfo_TypeNetIdSourceIdentifiant(); }
};
template <>
struct DescriptionType<TypeNetSourceConnexionConnue> {
    static PTypeInfo Get() { return TypeInfo_TypeNetSourceConnexionConnue(); }
};
template <>
struct DescriptionType<TypeNetNotificationApplicative> {
    static PTypeInfo Get() { return TypeInfo_TypeNetNotificationApplicative(); }
};
template <>
struct DescriptionType<TypeNetNotificationApplicativeAvant_8_0_6> {
    static PTypeInfo Get() { return TypeInfo_TypeNetNotificationApplicativeAvant_8_0_6(); }
};

}  // namespace vx
