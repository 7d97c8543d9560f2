/*
 * Declares what the users database is made of: its parameters, tables, associations and queries.
 * DeclarerTables fills the table members, and the associations and both groups of queries take
 * those pointers as they are at that moment, so it has to run before them.
 */
#include "users/base/BaseXiUTI.h"

namespace vx {

// Only the option bits are kept here; no table is made yet, and DeclarerTables reads the bits
// later.
TBaseXiUTI::TBaseXiUTI(std::int32_t AGenre,
                       RefPtr<IAccesseurLectureSessionCourante> AAccesseurSession,
                       RefPtr<INotifieurEventImpactantSession> ANotifieurSession,
                       std::uint8_t AOptionsBase)
    : TBaseXiAvecSession(AGenre, std::move(AAccesseurSession), std::move(ANotifieurSession)),
      FOptionsBase(AOptionsBase) {}

void TBaseXiUTI::ApresVidage() {
    // The parameters exist only once DeclarerParametresBase has run, hence the test. They are
    // reset in place, so pointers to the object remain valid.
    if (ParametresSaisieMotsDePasse) ParametresSaisieMotsDePasse->ReInitialiserParDefaut();
}

void TBaseXiUTI::DeclarerParametresBase() {
    ParametresSaisieMotsDePasse =
        AjouterParametresBase(CreerPossede<TParametresSaisieMotsDePasse>());
}

void TBaseXiUTI::DeclarerTables() {
    // Each table is made after the tables it points to.
    CompteExpediteur = AjouterTableCreee<TXiCompteExpediteur>();
    FamilleBU = AjouterTableCreee<TXiFamilleBU>();
    // The option bit is turned into a bool for the table's constructor, so it must be set when the
    // database object is built.
    GroupeUtilisateurs = AjouterTableCreee<TXiGroupeUtilisateurs>(
        (FOptionsBase & kOptionBaseGroupeAdministrationDesigne) != 0);
    ModeleServeurDonnees = AjouterTableCreee<TXiModeleServeurDonnees>();
    NotificationApplicative = AjouterTableCreee<TXiNotificationApplicative>();
    PaysBU = AjouterTableCreee<TXiPaysBU>();
    RegionBU = AjouterTableCreee<TXiRegionBU>();
    ServeurDonnees = AjouterTableCreee<TXiServeurDonnees>();
    // Arguments are read at the call: moved above the line that makes ServeurDonnees, this one
    // would not receive that table.
    ServeurSecondaire = AjouterTableCreee<TXiServeurSecondaire>(ServeurDonnees);
    SousFamilleBU = AjouterTableCreee<TXiSousFamilleBU>(FamilleBU);
    UtilisateurServeurDonnees = AjouterTableCreee<TXiUtilisateurServeurDonnees>(ServeurDonnees);
    VilleBU = AjouterTableCreee<TXiVilleBU>();
    // Needs the country, region and town tables, and every table declared below takes Utilisateur,
    // so it separates the two groups.
    Utilisateur = AjouterTableCreee<TXiUtilisateur>(PaysBU, RegionBU, VilleBU);
    AffectationUtilisateur = AjouterTableCreee<TXiAffectationUtilisateur>(
        GroupeUtilisateurs, ServeurDonnees, Utilisateur);
    CibleNotificationApplicative =
        AjouterTableCreee<TXiCibleNotificationApplicative>(NotificationApplicative, Utilisateur);
    ContexteNotificationApplicative =
        AjouterTableCreee<TXiContexteNotificationApplicative>(NotificationApplicative, Utilisateur);
    IdSourceIdentifiant = AjouterTableCreee<TXiIdSourceIdentifiant>(Utilisateur);
    InformationsExpediteur = AjouterTableCreee<TXiInformationsExpediteur>(
        static_cast<TXiClientServeur_*>(CompteExpediteur), ServeurDonnees, Utilisateur,
        UtilisateurServeurDonnees);
    ModeleAffectationUtilisateur = AjouterTableCreee<TXiModeleAffectationUtilisateur>(
        GroupeUtilisateurs, ModeleServeurDonnees, Utilisateur);
    RelationFamilleBU = AjouterTableCreee<TXiRelationFamilleBU>(FamilleBU, GroupeUtilisateurs,
                                                                SousFamilleBU, Utilisateur);
    SourceConnexionConnue = AjouterTableCreee<TXiSourceConnexionConnue>(Utilisateur);
}

// The users table answers for three kinds: a family kind, the base user kind and a notification
// context kind. GU_ServeurDonnees leads to UtilisateurServeurDonnees, the data server's users, and
// not to the ServeurDonnees table.
void TBaseXiUTI::DeclarerAssociations() {
    Associations().Associer(GFBU_Utilisateur, Utilisateur);
    Associations().Associer(GFBU_GroupeUtilisateurs, GroupeUtilisateurs);
    Associations().Associer(GU_BaseUti, Utilisateur);
    Associations().Associer(GU_ServeurDonnees, UtilisateurServeurDonnees);
    Associations().Associer(GContexteNotif_Utilisateur, Utilisateur);
}

void TBaseXiUTI::DeclarerRequetes() {
    RequetesUtilisateur = AjouterRequetes(CreerPossede<TRequetesUtilisateur>(
        Utilisateur, GroupeUtilisateurs, AffectationUtilisateur, ServeurDonnees));
}

void TBaseXiUTI::DeclarerRequetesVisualisation() {
    RequetesVisuFamilleBU = AjouterRequetes(
        CreerPossede<TRequetesVisuFamilleBU>(FamilleBU, SousFamilleBU, RelationFamilleBU));
    RequetesVisuServeurDonnees =
        AjouterRequetes(CreerPossede<TRequetesVisuServeurDonnees>(ServeurDonnees));
    RequetesVisuServeurSecondaire = AjouterRequetes(
        CreerPossede<TRequetesVisuServeurSecondaire>(ServeurDonnees, ServeurSecondaire));
    // Town, region and country come here in the reverse of the order that the Utilisateur table
    // takes them in.
    RequetesVisuUtilisateur = AjouterRequetes(CreerPossede<TRequetesVisuUtilisateur>(
        Utilisateur, VilleBU, RegionBU, PaysBU, IdSourceIdentifiant));
}

}  // namespace vx
