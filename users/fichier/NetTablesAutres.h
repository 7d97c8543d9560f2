#pragma once
// The file forms of the tables other than the users, the groups, the
// servers and the assignments: sender accounts and sender information,
// identifier sources and known connection sources, families, sub-families
// and their relations, countries, regions and towns, data-server and
// assignment models, application notifications with their targets and
// contexts. The records that hold no enciphered value are declared in
// NetTablesAutres.vxd; the others are below, fields in file order.
//
// Every reference of these tables is required, but for the user of a
// sender information: a sender information may name no user (0 is stored
// as 0 and read back as 0, without error). A reference whose table is
// chosen by a kind (the element of a relation, the object of a context,
// the user of a sender information) is converted in the table that the
// base associates with the kind.

#include "users/fichier/NetTablesAutres.vxd.h"
#include "users/fichier/NetXiBaseUtilisateurs.h"

namespace vx {

VX_RESOURCESTRING(NetTablesAutres_RS_ArticleInexistantPourLeGenre_S,
                  u"Article %s inexistant pour le genre");

// --- Records that hold enciphered values ---------------------------------------------------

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

// --- The tables ---------------------------------------------------------------------------

// A current class: ConvertirDepuisFichier and ConvertirVersFichier.
#define VX_NET_TABLE_UTI(Classe, Rec, NetRec)                                           \
    class Classe : public TNetXiBaseUtilisateursType<Rec, NetRec> {                     \
    public:                                                                             \
        using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;                   \
        void ConvertirDepuisFichier(RefPtr<IResultat>& AErreur, const NetRec& AFichier, \
                                    Rec& AArticle) override;                            \
        void ConvertirVersFichier(RefPtr<IResultat>& AErreur, const Rec& AArticle,      \
                                  NetRec& AFichier) override;                           \
    }

VX_NET_TABLE_UTI(TNetCompteExpediteur, TypeCompteExpediteur, TypeNetCompteExpediteur);
VX_NET_TABLE_UTI(TNetInformationsExpediteur, TypeInformationsExpediteur,
                 TypeNetInformationsExpediteur);
VX_NET_TABLE_UTI(TNetIdSourceIdentifiant, TypeIdSourceIdentifiant, TypeNetIdSourceIdentifiant);
VX_NET_TABLE_UTI(TNetSourceConnexionConnue, TypeSourceConnexionConnue,
                 TypeNetSourceConnexionConnue);
VX_NET_TABLE_UTI(TNetFamilleBU, TypeFamilleBU, TypeNetFamilleBU);
VX_NET_TABLE_UTI(TNetSousFamilleBU, TypeSousFamilleBU, TypeNetSousFamilleBU);
VX_NET_TABLE_UTI(TNetRelationFamilleBU, TypeRelationFamilleBU, TypeNetRelationFamilleBU);
VX_NET_TABLE_UTI(TNetPaysBU, TypePaysBU, TypeNetPaysBU);
VX_NET_TABLE_UTI(TNetRegionBU, TypeRegionBU, TypeNetRegionBU);
VX_NET_TABLE_UTI(TNetVilleBU, TypeVilleBU, TypeNetVilleBU);
VX_NET_TABLE_UTI(TNetModeleServeurDonnees, TypeModeleServeurDonnees, TypeNetModeleServeurDonnees);
VX_NET_TABLE_UTI(TNetModeleAffectationUtilisateur, TypeModeleAffectationUtilisateur,
                 TypeNetModeleAffectationUtilisateur);
VX_NET_TABLE_UTI(TNetNotificationApplicativeUTI, TypeNotificationApplicativeCP,
                 TypeNetNotificationApplicative);
VX_NET_TABLE_UTI(TNetCibleNotificationApplicative, TypeCibleNotificationApplicative,
                 TypeNetCibleNotificationApplicative);
VX_NET_TABLE_UTI(TNetContexteNotificationApplicative, TypeContexteNotificationApplicative,
                 TypeNetContexteNotificationApplicative);

#undef VX_NET_TABLE_UTI

// Converts exactly as the current class.
class TNetNotificationApplicativeUTIAvant_8_0_6
    : public TNetXiBaseUtilisateursLecteur<TypeNotificationApplicativeCP,
                                           TypeNetNotificationApplicativeAvant_8_0_6> {
public:
    using TNetXiBaseUtilisateursLecteur::TNetXiBaseUtilisateursLecteur;
    void ConvertirDepuisFichier(RefPtr<IResultat>& AErreur,
                                const TypeNetNotificationApplicativeAvant_8_0_6& AFichier,
                                TypeNotificationApplicativeCP& AArticle) override;
};

}  // namespace vx
