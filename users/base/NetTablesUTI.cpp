/*
 * Supplies the fixed list that TNetBaseUTI::CreerNetDonnees follows to make the persistent tables.
 * The order of the entries is the order of creation, and each first version decides whether a
 * given file holds the table.
 */
#include "users/base/NetTablesUTI.h"

#include "users/base/BaseXiUTI.h"

namespace vx {

const std::array<TypeDescriptionNetTableUTI, 22>& NetTablesUTI() {
    static const std::array<TypeDescriptionNetTableUTI, 22> tables{{
        {kNomNetProfilServeur, nullptr, 168, TypeVersion()},
        {u"CompteExpediteur", &typeid(TXiCompteExpediteur), 96, TypeVersion()},
        {u"FAMILLEBU", &typeid(TXiFamilleBU), 29, TypeVersion{6, 0, 0, 0}},
        {u"GroupeUtilisateurs", &typeid(TXiGroupeUtilisateurs), 50, TypeVersion()},
        {u"ModeleServeurDonnees", &typeid(TXiModeleServeurDonnees), 50, TypeVersion{4}},
        {u"NOTIFICATIONAPPLICATIVE", &typeid(TXiNotificationApplicative), 274,
         TypeVersion{8, 0, 0, 0}},
        {u"PAYSBU", &typeid(TXiPaysBU), 37, TypeVersion{6, 0, 0, 0}},
        {u"REGIONBU", &typeid(TXiRegionBU), 15, TypeVersion{6, 0, 0, 0}},
        {u"ServeurDonnees", &typeid(TXiServeurDonnees), 260, TypeVersion()},
        {u"ServeurSecondaire", &typeid(TXiServeurSecondaire), 120, TypeVersion()},
        {u"SOUSFAMILLEBU", &typeid(TXiSousFamilleBU), 33, TypeVersion{6, 0, 0, 0}},
        {u"UTILISATEURSERVEURDONNEES", &typeid(TXiUtilisateurServeurDonnees), 148, TypeVersion()},
        {u"VILLEBU", &typeid(TXiVilleBU), 31, TypeVersion{6, 0, 0, 0}},
        {u"Utilisateur", &typeid(TXiUtilisateur), 148, TypeVersion()},
        {u"AffectationUtilisateur", &typeid(TXiAffectationUtilisateur), 16, TypeVersion()},
        {u"CIBLENOTIFICATIONAPPLICATIVE", &typeid(TXiCibleNotificationApplicative), 110,
         TypeVersion{8, 0, 0, 0}},
        {u"CONTEXTENOTIFICATIONAPPLICATIVE", &typeid(TXiContexteNotificationApplicative), 110,
         TypeVersion{8, 0, 0, 0}},
        {u"IdSourceIdentifiant", &typeid(TXiIdSourceIdentifiant), 128, TypeVersion()},
        {u"InformationsExpediteur", &typeid(TXiInformationsExpediteur), 96, TypeVersion()},
        {u"ModeleAffectationUtilisateur", &typeid(TXiModeleAffectationUtilisateur), 16,
         TypeVersion{4}},
        {u"RELATIONFAMILLEBU", &typeid(TXiRelationFamilleBU), 17, TypeVersion{6, 0, 0, 0}},
        {u"SOURCECONNEXIONCONNUE", &typeid(TXiSourceConnexionConnue), 20, TypeVersion()},
    }};
    return tables;
}

}  // namespace vx
