#pragma once
// The file forms of the tables other than the users, the groups, the
// servers and the assignments: sender accounts and sender information,
// identifier sources and known connection sources, families, sub-families
// and their relations, countries, regions and towns, data-server and
// assignment models, application notifications with their targets and
// contexts. The records that hold no enciphered value are declared in
// NetTablesAutres.vxd; the others in NetTablesAutresChiffrees.h. The
// fields a file record and its record in memory hold as the same value
// are copied by the copies NetTablesAutres.vxd declares; the conversions
// below write only the references, the enciphered values and the kinds
// stored as bytes.
//
// Every reference of these tables is required, but for the user of a
// sender information: a sender information may name no user (0 is stored
// as 0 and read back as 0, without error). A reference whose table is
// chosen by a kind (the element of a relation, the object of a context,
// the user of a sender information) is converted in the table that the
// base associates with the kind.

#include "users/fichier/NetTablesAutres.vxd.h"
#include "users/fichier/NetTablesAutresChiffrees.h"
#include "users/fichier/NetXiBaseUtilisateurs.h"

namespace vx {

VX_RESOURCESTRING(NetTablesAutres_RS_ArticleInexistantPourLeGenre_S,
                  u"Article %s inexistant pour le genre");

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

// A current class whose conversions are the copies alone, and the
// references of its list when one is given.
#define VX_NET_TABLE_UTI_COPIE(Classe, Rec, NetRec, ...)                                        \
    class Classe : public TNetXiBaseUtilisateursCopie<Rec, NetRec __VA_OPT__(, ) __VA_ARGS__> { \
    public:                                                                                     \
        using TNetXiBaseUtilisateursCopie::TNetXiBaseUtilisateursCopie;                         \
    }

// The required references of the tables below that hold no other value to
// convert, read and written in this order.
inline constexpr std::tuple kReferencesNetSousFamilleBU{
    ReferenceNetUTI{&TBaseXiUTI::FamilleBU, &TypeSousFamilleBU::NumeroFamille,
                    &TypeNetSousFamilleBU::IdentFamille}};
inline constexpr std::tuple kReferencesNetModeleAffectationUtilisateur{
    ReferenceNetUTI{&TBaseXiUTI::ModeleServeurDonnees,
                    &TypeModeleAffectationUtilisateur::NumeroModeleServeurDonnees,
                    &TypeNetModeleAffectationUtilisateur::IdentModeleServeurDonnees},
    ReferenceNetUTI{&TBaseXiUTI::GroupeUtilisateurs,
                    &TypeModeleAffectationUtilisateur::NumeroGroupeUtilisateurs,
                    &TypeNetModeleAffectationUtilisateur::IdentGroupeUtilisateurs},
    ReferenceNetUTI{&TBaseXiUTI::Utilisateur, &TypeModeleAffectationUtilisateur::NumeroUtilisateur,
                    &TypeNetModeleAffectationUtilisateur::IdentUtilisateur}};
inline constexpr std::tuple kReferencesNetCibleNotificationApplicative{
    ReferenceNetUTI{&TBaseXiUTI::NotificationApplicative,
                    &TypeCibleNotificationApplicative::NumeroNotificationApplicative,
                    &TypeNetCibleNotificationApplicative::IdentNotificationApplicative},
    ReferenceNetUTI{&TBaseXiUTI::Utilisateur, &TypeCibleNotificationApplicative::NumeroUtilisateur,
                    &TypeNetCibleNotificationApplicative::IdentUtilisateur}};

VX_NET_TABLE_UTI(TNetCompteExpediteur, TypeCompteExpediteur, TypeNetCompteExpediteur);
VX_NET_TABLE_UTI(TNetInformationsExpediteur, TypeInformationsExpediteur,
                 TypeNetInformationsExpediteur);
VX_NET_TABLE_UTI(TNetIdSourceIdentifiant, TypeIdSourceIdentifiant, TypeNetIdSourceIdentifiant);
VX_NET_TABLE_UTI(TNetSourceConnexionConnue, TypeSourceConnexionConnue,
                 TypeNetSourceConnexionConnue);
VX_NET_TABLE_UTI_COPIE(TNetFamilleBU, TypeFamilleBU, TypeNetFamilleBU);
VX_NET_TABLE_UTI_COPIE(TNetSousFamilleBU, TypeSousFamilleBU, TypeNetSousFamilleBU,
                       kReferencesNetSousFamilleBU);
VX_NET_TABLE_UTI(TNetRelationFamilleBU, TypeRelationFamilleBU, TypeNetRelationFamilleBU);
VX_NET_TABLE_UTI_COPIE(TNetPaysBU, TypePaysBU, TypeNetPaysBU);
VX_NET_TABLE_UTI_COPIE(TNetRegionBU, TypeRegionBU, TypeNetRegionBU);
VX_NET_TABLE_UTI_COPIE(TNetVilleBU, TypeVilleBU, TypeNetVilleBU);
VX_NET_TABLE_UTI_COPIE(TNetModeleServeurDonnees, TypeModeleServeurDonnees,
                       TypeNetModeleServeurDonnees);
VX_NET_TABLE_UTI_COPIE(TNetModeleAffectationUtilisateur, TypeModeleAffectationUtilisateur,
                       TypeNetModeleAffectationUtilisateur,
                       kReferencesNetModeleAffectationUtilisateur);
VX_NET_TABLE_UTI(TNetNotificationApplicativeUTI, TypeNotificationApplicativeCP,
                 TypeNetNotificationApplicative);
VX_NET_TABLE_UTI_COPIE(TNetCibleNotificationApplicative, TypeCibleNotificationApplicative,
                       TypeNetCibleNotificationApplicative,
                       kReferencesNetCibleNotificationApplicative);
VX_NET_TABLE_UTI(TNetContexteNotificationApplicative, TypeContexteNotificationApplicative,
                 TypeNetContexteNotificationApplicative);

#undef VX_NET_TABLE_UTI_COPIE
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
