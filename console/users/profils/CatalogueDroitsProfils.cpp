/*
 * Answers lookups in a fixed catalogue of rights, by kind of user, position of a category and row
 * within it. The rights of a category sit in a constant table whose row number is meant to equal
 * the matching enumeration value, and three lists, for administration, modification and
 * consultation, put those tables in order of position. ListeDuGenre picks the list, and the
 * lookups built on it turn an unknown kind or an index out of range into zero, a null pointer or
 * -1. What a row is can be read from its name, through LigneDeNom, and EstItemCache tells which
 * row to leave out in a given country. The tables are constant, so the functions can be called in
 * whatever order.
 */
#include "console/users/profils/CatalogueDroitsProfils.h"

#include <iterator>
#include <string_view>

#include "users/droits/EnumerationsDroitsProfils.h"
#include "users/droits/TUAadminModifEnseignants.h"
#include "users/droits/TUAadminModifEtudiants.h"

namespace vx {

namespace {

// The labels carry the names of the rows they were written for, with S where the row's name has §.
// Many are reused: this group serves the three kinds of user, and a good number with TUAM in their
// name also label TUAC rows, so a change of wording has to suit each row that uses the text.
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAGT_Acces_Planning, u"Accéder aux plannings");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAGT_Acces_EtatsRecap,
                  u"Accéder aux états récapitulatifs");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAGT_Acces_Enseignements,
                  u"Accéder aux enseignements");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAGT_Acces_Notation, u"Accéder à la notation");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAGT_Acces_Competences, u"Accéder aux compétences");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAGT_Acces_Absences, u"Accéder à l'assiduité");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAGT_Acces_Stages,
                  u"Accéder aux stages et alternances (En entreprise)");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAGT_Acces_CourrierSMS, u"Accéder à la communication");
// This label and the others named TUAAAdm serve both kTypeUA_Admin_Adm and kTypeUA_Modif_Adm,
// except the one on passwords, which has a row in the administration table alone.
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAAAdm_UE, u"Activer le mode Usage Exclusif");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAAAdm_UE_S_PA, u"Lancer le placement automatique");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAAAdm_UE_S_RC, u"Répartir les cours dans les salles");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAAAdm_SW, u"Utiliser le Service web");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAAAdm_Cloture, u"Gérer la clôture de période");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAAAdm_Mdp,
                  u"Modifier les mots de passe des utilisateurs");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAAAdm_ConsultAutreBase,
                  u"Autoriser la consultation d'une base enregistrée sur le poste");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMImp_Copie, u"Faire une copie de la base");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMImp_Import, u"Importer des données");
// This label and the iCal one also serve kTypeUA_Consult_Imp. Copying the base and importing have
// no consultation row.
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMImp_Export, u"Exporter des données");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMImp_ICAL,
                  u"Exporter les emplois du temps au format iCal");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMMat_Mat_Creer, u"Créer des matières");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMMat_Mat_Modif, u"Modifier des matières");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMMat_Mat_Suppr, u"Supprimer des matières");
// A double underscore in the name marks the label of a heading, a title over the rows that follow
// it. Its row carries -1 in place of a right.
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMPrm__Prm, u"Promotions");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMPrm_Prm_Creer, u"Créer des promotions");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMPrm_Prm_Modif, u"Modifier des promotions");
// Names neither promotions nor TD, because the same text labels two sub-options: right 106 under
// the promotions and right 107 under the TD and options.
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMPrm_Prm_Modif_S_Affect,
                  u"Modifier les affectations");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMPrm_Prm_Suppr, u"Supprimer des promotions");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMPrm__TDs, u"TD / options");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMPrm_TDs_Creer, u"Créer des TD et options");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMPrm_TDs_Modif, u"Modifier des TD et options");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMPrm_TDs_Suppr, u"Supprimer des TD et options");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMPrm__Rgp, u"Regroupements");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMPrm_Rgp_Creer, u"Créer des regroupements");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMPrm_Rgp_Modif, u"Modifier des regroupements");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMPrm_Rgp_Suppr, u"Supprimer des regroupements");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMSal_Sal_Creer, u"Créer des salles");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMSal_Sal_Modif, u"Modifier des salles");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMSal_Sal_Suppr, u"Supprimer des salles");
// From this heading to the label on occupied rooms, the six texts are used twice, by the rooms
// table and by the courses table. They have to read well under both titles.
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMSal__Salle, u"Gérer les salles dans les cours");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMSal_Sal_Gerer,
                  u"Gérer les salles pour les cours dont l'accès est limité");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMSal_Sal_Reche,
                  u"Rechercher des salles pour les cours existants");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMSal_Sal_Reser,
                  u"Réserver des salles en créant des cours");
VX_RESOURCESTRING(
    CatalogueDroitsProfils_RS_TUAMSal_Sal_Deman,
    u"Faire des demandes de réservation pour les salles auxquelles ils n'ont pas accès");
// Continues the sentence of the label before it and means nothing alone: its row is a sub-option
// that stands directly under the row of right 59.
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMSal_Sal_Deman_S_Occup,
                  u"Même si les salles sont occupées");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMCou__Cours, u"Gérer les cours");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMCou_Cours_Creer, u"Créer des cours");
// The exception for rooms matches the table: rooms in courses have their own heading and rows,
// with rights 3, 2, 1, 59 and 60.
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMCou_Cours_Modif,
                  u"Modifier des cours (sauf les salles)");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMCou_Cours_Modif_S_Verro,
                  u"Modifier la place et la période des cours verrouillés");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMCou_Cours_Annul, u"Annuler des cours");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMCou_Cours_Suppr, u"Supprimer des cours");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMCou__ServicesEns,
                  u"Gerer les services d'enseignement");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMCou_ServicesEns_Gerer,
                  u"Personnaliser les services d'enseignement");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMDon__Cursus, u"Cursus et modules");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMDon_Cursus_Creer, u"Créer des cursus et modules");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMDon_Cursus_Modif,
                  u"Modifier des cursus et modules");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMDon_Cursus_Suppr,
                  u"Supprimer des cursus et modules");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMDon__Calend, u"Calendriers");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMDon_Calend_Creer, u"Créer des calendriers");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMDon_Calend_Modif, u"Modifier des calendriers");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMDon_Calend_Suppr, u"Supprimer des calendriers");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMDon__Famille, u"Familles");
// One right, 101, covers the three actions named in brackets, where cursus and calendars have a
// separate right for each action. The same holds for the templates (105) and the types of courses
// (99).
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMDon_Famille_Gerer,
                  u"Gérer les familles (créer, modifier et supprimer)");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMDon_Famille_Affecter,
                  u"Affecter les données dans les rubriques");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMDon__ModeleCours, u"Modèles de cours");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMDon_ModeleCours_Gerer,
                  u"Gérer les modèles de cours (créer, modifier et supprimer)");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMDon__TypologieCours, u"Types de cours");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMDon_EditerTypologieCours,
                  u"Gérer les types de cours (créer, modifier et supprimer)");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMDon__EvaluationsParLesEtudiants,
                  u"Évaluations par les étudiants");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMDon_EvalEtu_Creation, u"Créer les évaluations");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMDon_EvalEtu_Affectation,
                  u"Affecter des évaluations aux intervenants");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMDon_EvalEtu_ConsulterResultats,
                  u"Consulter les résultats des évaluations");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMHor__DH, u"Décomptes et volumes horaires");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMHor_DH_Mat,
                  u"Consulter les décomptes horaires des matières");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMHor_DH_Ens,
                  u"Consulter les décomptes et volumes horaires des enseignants");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMHor_DH_Pro,
                  u"Consulter les décomptes et volumes horaires des promotions et regroupements");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMHor_DH_Sal,
                  u"Consulter les décomptes horaires des salles");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMHor__CH, u"Coûts horaires");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMHor_CH_Gerer,
                  u"Modifier le montant des coûts horaires");
// Names two actions because its row writes two rights, 66 and 65. The consultation table has its
// own text for 65 alone, CatalogueDroitsProfils_RS_TUACHor_CH_Ens; the label for rooms below
// follows the same pattern with 84 and 83.
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMHor_CH_Ens,
                  u"Consulter et affecter les coûts horaires des enseignants");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMHor_CH_Sal,
                  u"Consulter et affecter les coûts horaires des salles");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMHor__RC, u"Services et récapitulatifs des cours");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMHor_RC_Mat,
                  u"Consulter le récapitulatif des cours des matières");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMHor_RC_Ens,
                  u"Consulter les services des enseignants");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMHor_RC_Pro,
                  u"Consulter le récapitulatif des cours des promotions et regroupements");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMHor_RC_Sal,
                  u"Consulter le récapitulatif de l'occupation des salles");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMHor_RC_Etu,
                  u"Consulter le récapitulatif des cours des étudiants");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMHor__Pond, u"Pondérations");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMHor_Pond_Cours,
                  u"Consulter les pondérations des cours");
// Also labels the first row of kTypeUA_Modif_Cpt, which carries the same right 68, so the text
// must stay true for competences as well as for marks.
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMNot_CalendNot_Gerer,
                  u"Gérer les calendriers et périodes d'évaluation");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMNot_ModuleNot_Gerer,
                  u"Gérer les modules et services de notation");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMNot_SousServ_Gerer, u"Gérer les sous-services");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMNot_ParamMoy_Modif,
                  u"Modifier les paramètres de calcul des moyennes");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMNot_Devoir_Gerer, u"Gérer les devoirs");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMNot_Note_Gerer, u"Gérer les notes");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMNot_RBulletin_Consulter,
                  u"Consulter les relevés et bulletins de notes");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMNot_Maquettes_Gerer,
                  u"Gérer les maquettes de relevés et de bulletin de notes");
VX_RESOURCESTRING(
    CatalogueDroitsProfils_RS_TUAMNot_SaisirAppreciation,
    u"Remplir les bulletins (appréciations des enseignants, observations, décisions)");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMNot_VoirResultat, u"Consulter les résultats");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMCpt_GereReferentiels,
                  u"Gérer les référentiels (saisir les référentiels et leur mise en oeuvre)");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMCpt_ConsultRelCompetences,
                  u"Consulter les relevés de compétences");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMCpt_RemplirRelCompetences,
                  u"Remplir les relevés de compétences (décisions, appr. générales)");
// Starts in lower case because it completes the sentence of right 127, the row above it. The text
// on tutors below does the same.
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMCpt_RemplirRelCompetences_S_YComprisPourEnseignants,
                  u"y compris pour les enseignants");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMCpt_RemplirRelCompetences_S_YComprisMaitresTuteurs,
                  u"y compris pour les maitres/tuteurs");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMCpt_GereMaqRelCompetences,
                  u"Gérer les maquettes des relevés de compétences");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMAbs_Absen_Modif, u"Saisir les absences");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMAbs_Retard_Modif, u"Saisir les retards");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMAbs_Motif_Modif,
                  u"Éditer les motifs des absences et des retards");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMAbs_Dispense_Modif, u"Saisir les dispenses");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMCom__SMSCourrierMail, u"SMS, courriers, e-mails");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMCom_EditLettreSMS,
                  u"Editer les modèles de documents et de SMS");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMCom_EnvoiSMS, u"Envoyer des SMS");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMCom_EnvoiMDP,
                  u"Envoyer des informations de connexion par courrier et SMS");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMCom_EnvoiEMail, u"Envoyer des e-mails");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMCom_EnvoiMaileva, u"Envoyer via Maileva");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMCom__ImpressionPDF, u"Impressions, PDF, HTML");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMCom_GenerHTML, u"Générer des pages HTML");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMCom_Impression, u"Imprimer");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMCom_GenerPDF, u"Générer des fichiers PDF");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMCom__PanLum, u"Panneaux lumineux");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMCom_PanLum_Gerer,
                  u"Gérer les affichages pour panneaux lumineux");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMCom__Identite, u"Gestion des identités");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMCom_Identite_GererRappIdentite,
                  u"Gérer les rapprochements d'identité");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMCom__Messagerie, u"Messagerie");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMCom_InfosSondages,
                  u"Voir les informations et les sondages");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMCom_InfosSondages_S_Modif,
                  u"Diffuser des informations et effectuer des sondages");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUAMCom__CasierNumerique, u"Casiers numériques");
VX_RESOURCESTRING(
    CatalogueDroitsProfils_RS_TUAMCom_CasierNumerique_Collecte,
    u"Gérer la collecte en ligne de documents administratifs aux étudiants ou leurs responsables");
VX_RESOURCESTRING(
    CatalogueDroitsProfils_RS_TUAMCom_CasierNumerique_Diffusion,
    u"Gérer la diffusion de documents administratifs en interne et aux étudiants et responsables");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUACRes_Ens_Consult,
                  u"Consulter les enseignants (liste, emplois du temps...)");
// "leur" refers to the teachers named in the label before it, so the two rows must stay together
// and in this order.
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUACRes_Ens_Consult_S_Occup,
                  u"Accéder à leur occupation");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUACRes_Sal_Simul, u"Simuler une recherche de salles");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUACCrs_Consulter_Crs, u"Consulter les cours");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUACHor_CH_Ens,
                  u"Consulter les coûts horaires des enseignants");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUACHor_CH_Sal,
                  u"Consulter les coûts horaires des salles");
// Not a variant text for right 38, the web service of the other two kinds: this label belongs to a
// separate right, 115.
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TUACCom_SWConsult,
                  u"Utiliser le Service web en consultation seulement");
// Titles of the categories that take none from strings declared elsewhere. The other titles come
// from the Chaines_OV_RS_ texts, from InfoColonneOVCategorieUtilisateur_RS_Public for the
// promotions, and from the teachers' texts for the consultation list.
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TitreGroupeTravail, u"Accès aux groupes de travail");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TitreEtudiants, u"Etudiants / Parents");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TitreCours, u"Cours et gestion des salles");
VX_RESOURCESTRING(CatalogueDroitsProfils_RS_TitreHoraire, u"Décomptes et coûts horaires");

// Name, label, right, right written with it, right set with it when ticked,
// web space.
const TypeItemCatalogueDroits kTypeUA_GTr[] = {
    {u"TUAGT_Acces_Planning", CatalogueDroitsProfils_RS_TUAGT_Acces_Planning, 55, -1, -1, true},
    {u"TUAGT_Acces_EtatsRecap", CatalogueDroitsProfils_RS_TUAGT_Acces_EtatsRecap, 56, -1, -1, true},
    {u"TUAGT_Acces_Enseignements", CatalogueDroitsProfils_RS_TUAGT_Acces_Enseignements, 100, -1, -1,
     true},
    {u"TUAGT_Acces_Notation", CatalogueDroitsProfils_RS_TUAGT_Acces_Notation, 67, -1, -1, true},
    {u"TUAGT_Acces_Competences", CatalogueDroitsProfils_RS_TUAGT_Acces_Competences, 79, -1, -1,
     true},
    {u"TUAGT_Acces_Absences", CatalogueDroitsProfils_RS_TUAGT_Acces_Absences, 54, -1, -1, true},
    {u"TUAGT_Acces_Stages", CatalogueDroitsProfils_RS_TUAGT_Acces_Stages, 58, -1, -1, true},
    {u"TUAGT_Acces_CourrierSMS", CatalogueDroitsProfils_RS_TUAGT_Acces_CourrierSMS, 57, -1, -1,
     false},
};
// The last enumeration value plus one must equal the number of rows, so adding a row or an
// enumerator on one side alone stops the build. Only the count is compared: two rows swapped with
// each other still compile, and a lookup by ordinal would then return the wrong right. Insert a
// row at the same place in the table and in its enumeration.
static_assert(std::size(kTypeUA_GTr) == TUAGT_Acces_CourrierSMS + 1);

// Right 0 is a real right, the first row here, which is why -1 and not 0 means "none" in the three
// number columns. A test for a right must therefore be "not negative", not "non-zero". The two §
// rows are sub-options of right 0 and stay directly under it.
const TypeItemCatalogueDroits kTypeUA_Admin_Adm[] = {
    {u"TUAAAdm_UE", CatalogueDroitsProfils_RS_TUAAAdm_UE, 0, -1, -1, false},
    {u"TUAAAdm_UE_§_PA", CatalogueDroitsProfils_RS_TUAAAdm_UE_S_PA, 36, -1, -1, false},
    {u"TUAAAdm_UE_§_RC", CatalogueDroitsProfils_RS_TUAAAdm_UE_S_RC, 37, -1, -1, false},
    {u"TUAAAdm_SW", CatalogueDroitsProfils_RS_TUAAAdm_SW, 38, -1, -1, false},
    {u"TUAAAdm_Cloture", CatalogueDroitsProfils_RS_TUAAAdm_Cloture, 97, -1, -1, false},
    {u"TUAAAdm_Mdp", CatalogueDroitsProfils_RS_TUAAAdm_Mdp, 111, -1, -1, false},
    {u"TUAAAdm_ConsultAutreBase", CatalogueDroitsProfils_RS_TUAAAdm_ConsultAutreBase, 118, -1, -1,
     false},
};
// Seven rows, so the last enumerator has to be 6.
static_assert(std::size(kTypeUA_Admin_Adm) == TUAAAdm_ConsultAutreBase + 1);

// The administration table without right 111, the changing of passwords. Its absence moves the row
// after it: ordinal 5 is right 118 here but right 111 in kTypeUA_Admin_Adm, so an ordinal has a
// meaning only together with its kind of user.
const TypeItemCatalogueDroits kTypeUA_Modif_Adm[] = {
    {u"TUAMAdm_UE", CatalogueDroitsProfils_RS_TUAAAdm_UE, 0, -1, -1, false},
    {u"TUAMAdm_UE_§_PA", CatalogueDroitsProfils_RS_TUAAAdm_UE_S_PA, 36, -1, -1, false},
    {u"TUAMAdm_UE_§_RC", CatalogueDroitsProfils_RS_TUAAAdm_UE_S_RC, 37, -1, -1, false},
    {u"TUAMAdm_SW", CatalogueDroitsProfils_RS_TUAAAdm_SW, 38, -1, -1, false},
    {u"TUAMAdm_Cloture", CatalogueDroitsProfils_RS_TUAAAdm_Cloture, 97, -1, -1, false},
    {u"TUAMAdm_ConsultAutreBase", CatalogueDroitsProfils_RS_TUAAAdm_ConsultAutreBase, 118, -1, -1,
     false},
};
// Checked against the TUAM enumerators, not the TUAA ones: six rows here against seven in the
// administration table. Using the wrong enumeration's last value would fail at once.
static_assert(std::size(kTypeUA_Modif_Adm) == TUAMAdm_ConsultAutreBase + 1);

// Serves both the administration and the modification lists despite its name, as do the other
// Modif tables that have no Admin counterpart. A row changed here changes for both kinds.
const TypeItemCatalogueDroits kTypeUA_Modif_Imp[] = {
    {u"TUAMImp_Copie", CatalogueDroitsProfils_RS_TUAMImp_Copie, 50, -1, -1, false},
    {u"TUAMImp_Import", CatalogueDroitsProfils_RS_TUAMImp_Import, 82, -1, -1, false},
    {u"TUAMImp_Export", CatalogueDroitsProfils_RS_TUAMImp_Export, 81, -1, -1, false},
    {u"TUAMImp_ICAL", CatalogueDroitsProfils_RS_TUAMImp_ICAL, 46, -1, -1, false},
};
static_assert(std::size(kTypeUA_Modif_Imp) == TUAMImp_ICAL + 1);

// The numbers do not rise with the rows: create, modify, delete are 11, 13, 12. The same order
// returns for several other categories, such as 20, 22, 21 for promotions, while calendars use 51,
// 52, 53. Take the number from the row and never work it out from its neighbours.
const TypeItemCatalogueDroits kTypeUA_Modif_Mat[] = {
    {u"TUAMMat_Mat_Creer", CatalogueDroitsProfils_RS_TUAMMat_Mat_Creer, 11, -1, -1, false},
    {u"TUAMMat_Mat_Modif", CatalogueDroitsProfils_RS_TUAMMat_Mat_Modif, 13, -1, -1, false},
    {u"TUAMMat_Mat_Suppr", CatalogueDroitsProfils_RS_TUAMMat_Mat_Suppr, 12, -1, -1, false},
};
static_assert(std::size(kTypeUA_Modif_Mat) == TUAMMat_Mat_Suppr + 1);

// Two headings split the rows into teachers and staff. Nothing but order ties a row to its
// heading, so moving a row past a heading puts it in the other group. There is no row for
// resetting passwords, unlike in kTypeUA_Modif_Ens; the administration kind has right 111 in its
// own category instead.
const TypeItemCatalogueDroits kTypeUA_Admin_Ens[] = {
    {u"TUAAEns__Ens_Enseignant", TUAadminModifEnseignants_RS_Enseignants, -1, -1, -1, false},
    {u"TUAAEns_Ens_Creer", TUAadminModifEnseignants_RS_Creer, 14, -1, -1, false},
    {u"TUAAEns_Ens_Modif", TUAadminModifEnseignants_RS_Modifier, 16, -1, -1, true},
    {u"TUAAEns_Ens_Suppr", TUAadminModifEnseignants_RS_Supprimer, 15, -1, -1, false},
    {u"TUAAEns_Ens_ApportDepassable", TUAadminModifEnseignants_RS_ApportDepassable, 18, -1, -1,
     false},
    {u"TUAAEns__Ens_Personnel", TUAadminModifEnseignants_RS_Personnels, -1, -1, -1, false},
    {u"TUAAEns_Ens_VoirGererPersonnel", TUAadminModifEnseignants_RS_VoirGererPersonnel, 19, -1, -1,
     false},
};
// Headings count as rows and take an enumeration value: seven here is five rights and two
// headings.
static_assert(std::size(kTypeUA_Admin_Ens) == TUAAEns_Ens_VoirGererPersonnel + 1);

// Has one row more than the administration table, right 17 at ordinal 4. The rows after it shift
// by one: right 18 is ordinal 5 here and ordinal 4 there. Code that serves both kinds must choose
// the enumeration by kind before it uses an ordinal.
const TypeItemCatalogueDroits kTypeUA_Modif_Ens[] = {
    {u"TUAMEns__Ens_Enseignant", TUAadminModifEnseignants_RS_Enseignants, -1, -1, -1, false},
    {u"TUAMEns_Ens_Creer", TUAadminModifEnseignants_RS_Creer, 14, -1, -1, false},
    {u"TUAMEns_Ens_Modif", TUAadminModifEnseignants_RS_Modifier, 16, -1, -1, true},
    {u"TUAMEns_Ens_Suppr", TUAadminModifEnseignants_RS_Supprimer, 15, -1, -1, false},
    {u"TUAMEns_Ens_Raz_mdp", TUAadminModifEnseignants_RS_ReinitialiserMotsDePasse, 17, -1, -1,
     false},
    {u"TUAMEns_Ens_ApportDepassable", TUAadminModifEnseignants_RS_ApportDepassable, 18, -1, -1,
     false},
    {u"TUAMEns__Ens_Personnel", TUAadminModifEnseignants_RS_Personnels, -1, -1, -1, false},
    {u"TUAMEns_Ens_VoirGererPersonnel", TUAadminModifEnseignants_RS_VoirGererPersonnel, 19, -1, -1,
     false},
};
// Eight rows, one more than the administration table, because of the password reset.
static_assert(std::size(kTypeUA_Modif_Ens) == TUAMEns_Ens_VoirGererPersonnel + 1);

// Three groups, each opened by a heading. The two § rows, 106 and 107, come right after the
// "modify" row they refine, 22 and 25, and their place is what attaches them to it. Right 22 is
// the single row here marked for the web space; its counterparts 25 and 91 are not.
const TypeItemCatalogueDroits kTypeUA_Modif_Prm[] = {
    {u"TUAMPrm__Prm", CatalogueDroitsProfils_RS_TUAMPrm__Prm, -1, -1, -1, false},
    {u"TUAMPrm_Prm_Creer", CatalogueDroitsProfils_RS_TUAMPrm_Prm_Creer, 20, -1, -1, false},
    {u"TUAMPrm_Prm_Modif", CatalogueDroitsProfils_RS_TUAMPrm_Prm_Modif, 22, -1, -1, true},
    {u"TUAMPrm_Prm_Modif_§_Affect", CatalogueDroitsProfils_RS_TUAMPrm_Prm_Modif_S_Affect, 106, -1,
     -1, false},
    {u"TUAMPrm_Prm_Suppr", CatalogueDroitsProfils_RS_TUAMPrm_Prm_Suppr, 21, -1, -1, false},
    {u"TUAMPrm__TDs", CatalogueDroitsProfils_RS_TUAMPrm__TDs, -1, -1, -1, false},
    {u"TUAMPrm_TDs_Creer", CatalogueDroitsProfils_RS_TUAMPrm_TDs_Creer, 23, -1, -1, false},
    {u"TUAMPrm_TDs_Modif", CatalogueDroitsProfils_RS_TUAMPrm_TDs_Modif, 25, -1, -1, false},
    {u"TUAMPrm_TDs_Modif_§_Affect", CatalogueDroitsProfils_RS_TUAMPrm_Prm_Modif_S_Affect, 107, -1,
     -1, false},
    {u"TUAMPrm_TDs_Suppr", CatalogueDroitsProfils_RS_TUAMPrm_TDs_Suppr, 24, -1, -1, false},
    {u"TUAMPrm__Rgp", CatalogueDroitsProfils_RS_TUAMPrm__Rgp, -1, -1, -1, false},
    {u"TUAMPrm_Rgp_Creer", CatalogueDroitsProfils_RS_TUAMPrm_Rgp_Creer, 89, -1, -1, false},
    {u"TUAMPrm_Rgp_Modif", CatalogueDroitsProfils_RS_TUAMPrm_Rgp_Modif, 91, -1, -1, false},
    {u"TUAMPrm_Rgp_Suppr", CatalogueDroitsProfils_RS_TUAMPrm_Rgp_Suppr, 90, -1, -1, false},
};
// Fourteen rows: eleven rights and three headings.
static_assert(std::size(kTypeUA_Modif_Prm) == TUAMPrm_Rgp_Suppr + 1);

// Right 104, entering funding, names 103, consulting it, as the right set with it when ticked, so
// that entry does not come without consultation. The link goes one way: the row of 103 names no
// companion, and ticking it says nothing about 104. The same pair is repeated in kTypeUA_Modif_Etu
// and has to be changed in both places.
const TypeItemCatalogueDroits kTypeUA_Admin_Etu[] = {
    {u"TUAAEtu__Etu", TUAadminModifEtudiants_RS_Etudiants, -1, -1, -1, false},
    {u"TUAAEtu_Etu_Creer", TUAadminModifEtudiants_RS_CreerEtudiants, 26, -1, -1, false},
    {u"TUAAEtu_Etu_Modif", TUAadminModifEtudiants_RS_ModifierEtudiants, 28, -1, -1, false},
    {u"TUAAEtu_Etu_Suppr", TUAadminModifEtudiants_RS_SupprimerEtudiants, 27, -1, -1, false},
    {u"TUAAEtu__Org", TUAadminModifEtudiants_RS_Organismes, -1, -1, -1, false},
    {u"TUAAEtu_Fin_Consulter", TUAadminModifEtudiants_RS_ConsulterFinancements, 103, -1, -1, false},
    {u"TUAAEtu_Fin_Editer", TUAadminModifEtudiants_RS_SaisirFinancements, 104, -1, 103, false},
    {u"TUAAEtu__Par", TUAadminModifEtudiants_RS_Parents, -1, -1, -1, false},
    {u"TUAAEtu_Par_Creer", TUAadminModifEtudiants_RS_CreerParents, 61, -1, -1, false},
    {u"TUAAEtu_Par_Modif", TUAadminModifEtudiants_RS_ModifierParents, 63, -1, -1, false},
    {u"TUAAEtu_Par_Suppr", TUAadminModifEtudiants_RS_SupprimerParents, 62, -1, -1, false},
};
// Eleven rows: eight rights and three headings.
static_assert(std::size(kTypeUA_Admin_Etu) == TUAAEtu_Par_Suppr + 1);

// Adds two password rows to the administration table, 29 for students and 64 for parents. The
// first shifts what follows: funding entry, right 104, is ordinal 7 here and ordinal 6 in
// kTypeUA_Admin_Etu. The second is the last row and moves nothing.
const TypeItemCatalogueDroits kTypeUA_Modif_Etu[] = {
    {u"TUAMEtu__Etu", TUAadminModifEtudiants_RS_Etudiants, -1, -1, -1, false},
    {u"TUAMEtu_Etu_Creer", TUAadminModifEtudiants_RS_CreerEtudiants, 26, -1, -1, false},
    {u"TUAMEtu_Etu_Modif", TUAadminModifEtudiants_RS_ModifierEtudiants, 28, -1, -1, false},
    {u"TUAMEtu_Etu_Suppr", TUAadminModifEtudiants_RS_SupprimerEtudiants, 27, -1, -1, false},
    {u"TUAMEtu_Etu_Raz_mdp", TUAadminModifEtudiants_RS_ReinitialiserMotsDePasseEtudiants, 29, -1,
     -1, false},
    {u"TUAMEtu__Org", TUAadminModifEtudiants_RS_Organismes, -1, -1, -1, false},
    {u"TUAMEtu_Fin_Consulter", TUAadminModifEtudiants_RS_ConsulterFinancements, 103, -1, -1, false},
    {u"TUAMEtu_Fin_Editer", TUAadminModifEtudiants_RS_SaisirFinancements, 104, -1, 103, false},
    {u"TUAMEtu__Par", TUAadminModifEtudiants_RS_Parents, -1, -1, -1, false},
    {u"TUAMEtu_Par_Creer", TUAadminModifEtudiants_RS_CreerParents, 61, -1, -1, false},
    {u"TUAMEtu_Par_Modif", TUAadminModifEtudiants_RS_ModifierParents, 63, -1, -1, false},
    {u"TUAMEtu_Par_Suppr", TUAadminModifEtudiants_RS_SupprimerParents, 62, -1, -1, false},
    {u"TUAMEtu_Par_Raz_mdp", TUAadminModifEtudiants_RS_ReinitialiserMotsDePasseParents, 64, -1, -1,
     false},
};
// Ends on the parents' password row, which has no TUAA counterpart, so this check and the
// administration one use different last values: thirteen rows against eleven.
static_assert(std::size(kTypeUA_Modif_Etu) == TUAMEtu_Par_Raz_mdp + 1);

// The rows under the second heading, rights 3, 2, 1, 59 and 60, appear again in kTypeUA_Modif_Crs.
// Both places show one and the same right, so a change made through one row concerns the other
// too. Their web space marks differ: here none of the five has it.
const TypeItemCatalogueDroits kTypeUA_Modif_Sal[] = {
    {u"TUAMSal__Sal", Chaines_OV_RS_Salles1, -1, -1, -1, false},
    {u"TUAMSal_Sal_Creer", CatalogueDroitsProfils_RS_TUAMSal_Sal_Creer, 30, -1, -1, false},
    {u"TUAMSal_Sal_Modif", CatalogueDroitsProfils_RS_TUAMSal_Sal_Modif, 32, -1, -1, true},
    {u"TUAMSal_Sal_Suppr", CatalogueDroitsProfils_RS_TUAMSal_Sal_Suppr, 31, -1, -1, false},
    {u"TUAMSal__Salle", CatalogueDroitsProfils_RS_TUAMSal__Salle, -1, -1, -1, false},
    {u"TUAMSal_Sal_Gerer", CatalogueDroitsProfils_RS_TUAMSal_Sal_Gerer, 3, -1, -1, false},
    {u"TUAMSal_Sal_Reche", CatalogueDroitsProfils_RS_TUAMSal_Sal_Reche, 2, -1, -1, false},
    {u"TUAMSal_Sal_Reser", CatalogueDroitsProfils_RS_TUAMSal_Sal_Reser, 1, -1, -1, false},
    {u"TUAMSal_Sal_Deman", CatalogueDroitsProfils_RS_TUAMSal_Sal_Deman, 59, -1, -1, false},
    {u"TUAMSal_Sal_Deman_§_Occup", CatalogueDroitsProfils_RS_TUAMSal_Sal_Deman_S_Occup, 60, -1, -1,
     false},
};
// The last row is a sub-option, written § in its name and S in the enumerator.
static_assert(std::size(kTypeUA_Modif_Sal) == TUAMSal_Sal_Deman_S_Occup + 1);

// Repeats the five room rights of kTypeUA_Modif_Sal under their own enumerators, with the same
// labels. Here 3, 59 and 60 are marked for the web space while 2 and 1 are not, so the mark
// belongs to the row and not to the right: reading it needs the category as well as the number.
// Right 85 refines right 35 and stays directly under it.
const TypeItemCatalogueDroits kTypeUA_Modif_Crs[] = {
    {u"TUAMCou__Cours", CatalogueDroitsProfils_RS_TUAMCou__Cours, -1, -1, -1, false},
    {u"TUAMCou_Cours_Creer", CatalogueDroitsProfils_RS_TUAMCou_Cours_Creer, 33, -1, -1, true},
    {u"TUAMCou_Cours_Modif", CatalogueDroitsProfils_RS_TUAMCou_Cours_Modif, 35, -1, -1, true},
    {u"TUAMCou_Cours_Modif_§_Verro", CatalogueDroitsProfils_RS_TUAMCou_Cours_Modif_S_Verro, 85, -1,
     -1, true},
    {u"TUAMCou_Cours_Annul", CatalogueDroitsProfils_RS_TUAMCou_Cours_Annul, 86, -1, -1, true},
    {u"TUAMCou_Cours_Suppr", CatalogueDroitsProfils_RS_TUAMCou_Cours_Suppr, 34, -1, -1, true},
    {u"TUAMCou__Salle", CatalogueDroitsProfils_RS_TUAMSal__Salle, -1, -1, -1, false},
    {u"TUAMCou_Salle_Gerer", CatalogueDroitsProfils_RS_TUAMSal_Sal_Gerer, 3, -1, -1, true},
    {u"TUAMCou_Salle_Reche", CatalogueDroitsProfils_RS_TUAMSal_Sal_Reche, 2, -1, -1, false},
    {u"TUAMCou_Salle_Reser", CatalogueDroitsProfils_RS_TUAMSal_Sal_Reser, 1, -1, -1, false},
    {u"TUAMCou_Salle_Deman", CatalogueDroitsProfils_RS_TUAMSal_Sal_Deman, 59, -1, -1, true},
    {u"TUAMCou_Salle_Deman_§_Occup", CatalogueDroitsProfils_RS_TUAMSal_Sal_Deman_S_Occup, 60, -1,
     -1, true},
    {u"TUAMCou__ServicesEns", CatalogueDroitsProfils_RS_TUAMCou__ServicesEns, -1, -1, -1, false},
    {u"TUAMCou_ServicesEns_Gerer", CatalogueDroitsProfils_RS_TUAMCou_ServicesEns_Gerer, 114, -1, -1,
     true},
};
// Fourteen rows: eleven rights and three headings.
static_assert(std::size(kTypeUA_Modif_Crs) == TUAMCou_ServicesEns_Gerer + 1);

// The longest run of small groups: six headings over thirteen rights. Several headings have a
// single row under them, such as 105 and 99. The consulting of evaluation results, 121, is the one
// row marked for the web space. None of these rights has a row in the consultation list.
const TypeItemCatalogueDroits kTypeUA_Modif_Don[] = {
    {u"TUAMDon__Cursus", CatalogueDroitsProfils_RS_TUAMDon__Cursus, -1, -1, -1, false},
    {u"TUAMDon_Cursus_Creer", CatalogueDroitsProfils_RS_TUAMDon_Cursus_Creer, 41, -1, -1, false},
    {u"TUAMDon_Cursus_Modif", CatalogueDroitsProfils_RS_TUAMDon_Cursus_Modif, 43, -1, -1, false},
    {u"TUAMDon_Cursus_Suppr", CatalogueDroitsProfils_RS_TUAMDon_Cursus_Suppr, 42, -1, -1, false},
    {u"TUAMDon__Calend", CatalogueDroitsProfils_RS_TUAMDon__Calend, -1, -1, -1, false},
    {u"TUAMDon_Calend_Creer", CatalogueDroitsProfils_RS_TUAMDon_Calend_Creer, 51, -1, -1, false},
    {u"TUAMDon_Calend_Modif", CatalogueDroitsProfils_RS_TUAMDon_Calend_Modif, 52, -1, -1, false},
    {u"TUAMDon_Calend_Suppr", CatalogueDroitsProfils_RS_TUAMDon_Calend_Suppr, 53, -1, -1, false},
    {u"TUAMDon__Famille", CatalogueDroitsProfils_RS_TUAMDon__Famille, -1, -1, -1, false},
    {u"TUAMDon_Famille_Gerer", CatalogueDroitsProfils_RS_TUAMDon_Famille_Gerer, 101, -1, -1, false},
    {u"TUAMDon_Famille_Affecter", CatalogueDroitsProfils_RS_TUAMDon_Famille_Affecter, 102, -1, -1,
     false},
    {u"TUAMDon__ModeleCours", CatalogueDroitsProfils_RS_TUAMDon__ModeleCours, -1, -1, -1, false},
    {u"TUAMDon_ModeleCours_Gerer", CatalogueDroitsProfils_RS_TUAMDon_ModeleCours_Gerer, 105, -1, -1,
     false},
    {u"TUAMDon__TypologieCours", CatalogueDroitsProfils_RS_TUAMDon__TypologieCours, -1, -1, -1,
     false},
    {u"TUAMDon_EditerTypologieCours", CatalogueDroitsProfils_RS_TUAMDon_EditerTypologieCours, 99,
     -1, -1, false},
    {u"TUAMDon__EvaluationsParLesEtudiants",
     CatalogueDroitsProfils_RS_TUAMDon__EvaluationsParLesEtudiants, -1, -1, -1, false},
    {u"TUAMDon_EvalEtu_Creation", CatalogueDroitsProfils_RS_TUAMDon_EvalEtu_Creation, 119, -1, -1,
     false},
    {u"TUAMDon_EvalEtu_Affectation", CatalogueDroitsProfils_RS_TUAMDon_EvalEtu_Affectation, 120, -1,
     -1, false},
    {u"TUAMDon_EvalEtu_ConsulterResultats",
     CatalogueDroitsProfils_RS_TUAMDon_EvalEtu_ConsulterResultats, 121, -1, -1, true},
};
// Nineteen rows, the six headings included.
static_assert(std::size(kTypeUA_Modif_Don) == TUAMDon_EvalEtu_ConsulterResultats + 1);

// The two rows on hourly costs, 66 and 84, are the only ones in the catalogue with a right written
// along with them, 65 and 83. Those two numbers are the rights the consultation table shows as
// rows of its own, so a user of this kind who may assign costs gets the consulting right by the
// same tick. Right 112, the amounts themselves, has no such companion.
const TypeItemCatalogueDroits kTypeUA_Modif_Hor[] = {
    {u"TUAMHor__DH", CatalogueDroitsProfils_RS_TUAMHor__DH, -1, -1, -1, false},
    {u"TUAMHor_DH_Mat", CatalogueDroitsProfils_RS_TUAMHor_DH_Mat, 7, -1, -1, false},
    {u"TUAMHor_DH_Ens", CatalogueDroitsProfils_RS_TUAMHor_DH_Ens, 8, -1, -1, false},
    {u"TUAMHor_DH_Pro", CatalogueDroitsProfils_RS_TUAMHor_DH_Pro, 9, -1, -1, false},
    {u"TUAMHor_DH_Sal", CatalogueDroitsProfils_RS_TUAMHor_DH_Sal, 10, -1, -1, false},
    {u"TUAMHor__CH", CatalogueDroitsProfils_RS_TUAMHor__CH, -1, -1, -1, false},
    {u"TUAMHor_CH_Gerer", CatalogueDroitsProfils_RS_TUAMHor_CH_Gerer, 112, -1, -1, false},
    {u"TUAMHor_CH_Ens", CatalogueDroitsProfils_RS_TUAMHor_CH_Ens, 66, 65, -1, false},
    {u"TUAMHor_CH_Sal", CatalogueDroitsProfils_RS_TUAMHor_CH_Sal, 84, 83, -1, false},
    {u"TUAMHor__RC", CatalogueDroitsProfils_RS_TUAMHor__RC, -1, -1, -1, false},
    {u"TUAMHor_RC_Mat", CatalogueDroitsProfils_RS_TUAMHor_RC_Mat, 92, -1, -1, false},
    {u"TUAMHor_RC_Ens", CatalogueDroitsProfils_RS_TUAMHor_RC_Ens, 93, -1, -1, false},
    {u"TUAMHor_RC_Pro", CatalogueDroitsProfils_RS_TUAMHor_RC_Pro, 94, -1, -1, false},
    {u"TUAMHor_RC_Sal", CatalogueDroitsProfils_RS_TUAMHor_RC_Sal, 95, -1, -1, false},
    {u"TUAMHor_RC_Etu", CatalogueDroitsProfils_RS_TUAMHor_RC_Etu, 96, -1, -1, false},
    {u"TUAMHor__Pond", CatalogueDroitsProfils_RS_TUAMHor__Pond, -1, -1, -1, false},
    {u"TUAMHor_Pond_Cours", CatalogueDroitsProfils_RS_TUAMHor_Pond_Cours, 108, -1, -1, true},
};
// Seventeen rows, one more than kTypeUA_Consult_Hor, which leaves out right 112.
static_assert(std::size(kTypeUA_Modif_Hor) == TUAMHor_Pond_Cours + 1);

// No headings and no sub-options, so ordinals and rights match one for one. Two rows are not for
// the web space: the calendars, 68, and the report layouts, 75.
const TypeItemCatalogueDroits kTypeUA_Modif_Not[] = {
    {u"TUAMNot_CalendNot_Gerer", CatalogueDroitsProfils_RS_TUAMNot_CalendNot_Gerer, 68, -1, -1,
     false},
    {u"TUAMNot_ModuleNot_Gerer", CatalogueDroitsProfils_RS_TUAMNot_ModuleNot_Gerer, 69, -1, -1,
     true},
    {u"TUAMNot_SousServ_Gerer", CatalogueDroitsProfils_RS_TUAMNot_SousServ_Gerer, 70, -1, -1, true},
    {u"TUAMNot_ParamMoy_Modif", CatalogueDroitsProfils_RS_TUAMNot_ParamMoy_Modif, 73, -1, -1, true},
    {u"TUAMNot_Devoir_Gerer", CatalogueDroitsProfils_RS_TUAMNot_Devoir_Gerer, 71, -1, -1, true},
    {u"TUAMNot_Note_Gerer", CatalogueDroitsProfils_RS_TUAMNot_Note_Gerer, 72, -1, -1, true},
    {u"TUAMNot_RBulletin_Consulter", CatalogueDroitsProfils_RS_TUAMNot_RBulletin_Consulter, 74, -1,
     -1, true},
    {u"TUAMNot_Maquettes_Gerer", CatalogueDroitsProfils_RS_TUAMNot_Maquettes_Gerer, 75, -1, -1,
     false},
    {u"TUAMNot_SaisirAppreciation", CatalogueDroitsProfils_RS_TUAMNot_SaisirAppreciation, 76, -1,
     -1, true},
    {u"TUAMNot_VoirResultat", CatalogueDroitsProfils_RS_TUAMNot_VoirResultat, 77, -1, -1, true},
};
// Ten rows, each of them a right.
static_assert(std::size(kTypeUA_Modif_Not) == TUAMNot_VoirResultat + 1);

// Opens with right 68, which is also the first row of kTypeUA_Modif_Not: the two categories share
// the evaluation calendars, and both rows stand for one right. Rights 128 and 129 both refine 127,
// so they follow it as a pair, and 126 comes after them although its number is lower.
const TypeItemCatalogueDroits kTypeUA_Modif_Cpt[] = {
    {u"TUAMCpt_GereCalendPerioEval", CatalogueDroitsProfils_RS_TUAMNot_CalendNot_Gerer, 68, -1, -1,
     false},
    {u"TUAMCpt_GereReferentiels", CatalogueDroitsProfils_RS_TUAMCpt_GereReferentiels, 124, -1, -1,
     false},
    {u"TUAMCpt_ConsultRelCompetences", CatalogueDroitsProfils_RS_TUAMCpt_ConsultRelCompetences, 125,
     -1, -1, false},
    {u"TUAMCpt_RemplirRelCompetences", CatalogueDroitsProfils_RS_TUAMCpt_RemplirRelCompetences, 127,
     -1, -1, false},
    {u"TUAMCpt_RemplirRelCompetences_§_YComprisPourEnseignants",
     CatalogueDroitsProfils_RS_TUAMCpt_RemplirRelCompetences_S_YComprisPourEnseignants, 128, -1, -1,
     false},
    {u"TUAMCpt_RemplirRelCompetences_§_YComprisMaitresTuteurs",
     CatalogueDroitsProfils_RS_TUAMCpt_RemplirRelCompetences_S_YComprisMaitresTuteurs, 129, -1, -1,
     false},
    {u"TUAMCpt_GereMaqRelCompetences", CatalogueDroitsProfils_RS_TUAMCpt_GereMaqRelCompetences, 126,
     -1, -1, false},
};
// Seven rows, the two sub-options included.
static_assert(std::size(kTypeUA_Modif_Cpt) == TUAMCpt_GereMaqRelCompetences + 1);

// Absences, lates and dispensations, rights 87, 109 and 110, are marked for the web space; the
// editing of reasons, 88, is not.
const TypeItemCatalogueDroits kTypeUA_Modif_Abs[] = {
    {u"TUAMAbs_Absen_Modif", CatalogueDroitsProfils_RS_TUAMAbs_Absen_Modif, 87, -1, -1, true},
    {u"TUAMAbs_Retard_Modif", CatalogueDroitsProfils_RS_TUAMAbs_Retard_Modif, 109, -1, -1, true},
    {u"TUAMAbs_Motif_Modif", CatalogueDroitsProfils_RS_TUAMAbs_Motif_Modif, 88, -1, -1, false},
    {u"TUAMAbs_Dispense_Modif", CatalogueDroitsProfils_RS_TUAMAbs_Dispense_Modif, 110, -1, -1,
     true},
};
// Four rows without a heading.
static_assert(std::size(kTypeUA_Modif_Abs) == TUAMAbs_Dispense_Modif + 1);

// The row of right 98 is known to EstItemCache by its enumerator, TUAMCom_EnvoiMaileva. If it
// moves here without its enumerator moving too, the function hides a neighbour instead. Right 117
// refines 116, and these two are the only rows of the table marked for the web space.
const TypeItemCatalogueDroits kTypeUA_Modif_Com[] = {
    {u"TUAMCom__SMSCourrierMail", CatalogueDroitsProfils_RS_TUAMCom__SMSCourrierMail, -1, -1, -1,
     false},
    {u"TUAMCom_EditLettreSMS", CatalogueDroitsProfils_RS_TUAMCom_EditLettreSMS, 47, -1, -1, false},
    {u"TUAMCom_EnvoiSMS", CatalogueDroitsProfils_RS_TUAMCom_EnvoiSMS, 48, -1, -1, false},
    {u"TUAMCom_EnvoiMDP", CatalogueDroitsProfils_RS_TUAMCom_EnvoiMDP, 78, -1, -1, false},
    {u"TUAMCom_EnvoiEMail", CatalogueDroitsProfils_RS_TUAMCom_EnvoiEMail, 40, -1, -1, false},
    {u"TUAMCom_EnvoiMaileva", CatalogueDroitsProfils_RS_TUAMCom_EnvoiMaileva, 98, -1, -1, false},
    {u"TUAMCom__ImpressionPDF", CatalogueDroitsProfils_RS_TUAMCom__ImpressionPDF, -1, -1, -1,
     false},
    {u"TUAMCom_GenerHTML", CatalogueDroitsProfils_RS_TUAMCom_GenerHTML, 49, -1, -1, false},
    {u"TUAMCom_Impression", CatalogueDroitsProfils_RS_TUAMCom_Impression, 44, -1, -1, false},
    {u"TUAMCom_GenerPDF", CatalogueDroitsProfils_RS_TUAMCom_GenerPDF, 45, -1, -1, false},
    {u"TUAMCom__PanLum", CatalogueDroitsProfils_RS_TUAMCom__PanLum, -1, -1, -1, false},
    {u"TUAMCom_PanLum_Gerer", CatalogueDroitsProfils_RS_TUAMCom_PanLum_Gerer, 80, -1, -1, false},
    {u"TUAMCom__Identite", CatalogueDroitsProfils_RS_TUAMCom__Identite, -1, -1, -1, false},
    {u"TUAMCom_Identite_GererRappIdentite",
     CatalogueDroitsProfils_RS_TUAMCom_Identite_GererRappIdentite, 113, -1, -1, false},
    {u"TUAMCom__Messagerie", CatalogueDroitsProfils_RS_TUAMCom__Messagerie, -1, -1, -1, false},
    {u"TUAMCom_InfosSondages", CatalogueDroitsProfils_RS_TUAMCom_InfosSondages, 116, -1, -1, true},
    {u"TUAMCom_InfosSondages_§_Modif", CatalogueDroitsProfils_RS_TUAMCom_InfosSondages_S_Modif, 117,
     -1, -1, true},
    {u"TUAMCom__CasierNumerique", CatalogueDroitsProfils_RS_TUAMCom__CasierNumerique, -1, -1, -1,
     false},
    {u"TUAMCom_CasierNumerique_Collecte",
     CatalogueDroitsProfils_RS_TUAMCom_CasierNumerique_Collecte, 130, -1, -1, false},
    {u"TUAMCom_CasierNumerique_Diffusion",
     CatalogueDroitsProfils_RS_TUAMCom_CasierNumerique_Diffusion, 131, -1, -1, false},
};
// Twenty rows: fourteen rights and six headings. The row hidden outside France is counted, since
// it stays in the table.
static_assert(std::size(kTypeUA_Modif_Com) == TUAMCom_CasierNumerique_Diffusion + 1);

// Both rights, 81 and 46, are those of kTypeUA_Modif_Imp, but at ordinals 0 and 1 in place of 2
// and 3.
const TypeItemCatalogueDroits kTypeUA_Consult_Imp[] = {
    {u"TUACImp_Export", CatalogueDroitsProfils_RS_TUAMImp_Export, 81, -1, -1, false},
    {u"TUACImp_ICAL", CatalogueDroitsProfils_RS_TUAMImp_ICAL, 46, -1, -1, false},
};
// Two rows, checked against the TUAC enumeration.
static_assert(std::size(kTypeUA_Consult_Imp) == TUACImp_ICAL + 1);

// Rights 4 and 5 have no row in the other two lists. The second is a sub-option of the first.
const TypeItemCatalogueDroits kTypeUA_Consult_Ens[] = {
    {u"TUACRes_Ens_Consult", CatalogueDroitsProfils_RS_TUACRes_Ens_Consult, 4, -1, -1, false},
    {u"TUACRes_Ens_Consult_§_Occup", CatalogueDroitsProfils_RS_TUACRes_Ens_Consult_S_Occup, 5, -1,
     -1, false},
};
// The enumerator writes S for the § of the row's name.
static_assert(std::size(kTypeUA_Consult_Ens) == TUACRes_Ens_Consult_S_Occup + 1);

// Right 103 without 104: this kind can consult funding but has no row for entering it, and so no
// linked right either.
const TypeItemCatalogueDroits kTypeUA_Consult_Etu[] = {
    {u"TUACEtu_Fin_Consulter", TUAadminModifEtudiants_RS_ConsulterFinancements, 103, -1, -1, false},
};
static_assert(std::size(kTypeUA_Consult_Etu) == TUACEtu_Fin_Consulter + 1);

// Right 39 is found in this table alone. The other two kinds have the room rights of
// kTypeUA_Modif_Sal in its place.
const TypeItemCatalogueDroits kTypeUA_Consult_Sal[] = {
    {u"TUACRes_Sal_Simul", CatalogueDroitsProfils_RS_TUACRes_Sal_Simul, 39, -1, -1, false},
};
static_assert(std::size(kTypeUA_Consult_Sal) == TUACRes_Sal_Simul + 1);

// Right 6 is found in this table alone.
const TypeItemCatalogueDroits kTypeUA_Consult_Crs[] = {
    {u"TUACCrs_Consulter_Crs", CatalogueDroitsProfils_RS_TUACCrs_Consulter_Crs, 6, -1, -1, false},
};
static_assert(std::size(kTypeUA_Consult_Crs) == TUACCrs_Consulter_Crs + 1);

// Follows kTypeUA_Modif_Hor except for the hourly costs: right 112 is gone, and the rows carry 65
// and 83 directly, as their own right and not as one written with another. From there on the
// ordinals are one lower, the teachers' costs being ordinal 6 here and 7 there.
const TypeItemCatalogueDroits kTypeUA_Consult_Hor[] = {
    {u"TUACHor__DH", CatalogueDroitsProfils_RS_TUAMHor__DH, -1, -1, -1, false},
    {u"TUACHor_DH_Mat", CatalogueDroitsProfils_RS_TUAMHor_DH_Mat, 7, -1, -1, false},
    {u"TUACHor_DH_Ens", CatalogueDroitsProfils_RS_TUAMHor_DH_Ens, 8, -1, -1, false},
    {u"TUACHor_DH_Pro", CatalogueDroitsProfils_RS_TUAMHor_DH_Pro, 9, -1, -1, false},
    {u"TUACHor_DH_Sal", CatalogueDroitsProfils_RS_TUAMHor_DH_Sal, 10, -1, -1, false},
    {u"TUACHor__CH", CatalogueDroitsProfils_RS_TUAMHor__CH, -1, -1, -1, false},
    {u"TUACHor_CH_Ens", CatalogueDroitsProfils_RS_TUACHor_CH_Ens, 65, -1, -1, false},
    {u"TUACHor_CH_Sal", CatalogueDroitsProfils_RS_TUACHor_CH_Sal, 83, -1, -1, false},
    {u"TUACHor__RC", CatalogueDroitsProfils_RS_TUAMHor__RC, -1, -1, -1, false},
    {u"TUACHor_RC_Mat", CatalogueDroitsProfils_RS_TUAMHor_RC_Mat, 92, -1, -1, false},
    {u"TUACHor_RC_Ens", CatalogueDroitsProfils_RS_TUAMHor_RC_Ens, 93, -1, -1, false},
    {u"TUACHor_RC_Pro", CatalogueDroitsProfils_RS_TUAMHor_RC_Pro, 94, -1, -1, false},
    {u"TUACHor_RC_Sal", CatalogueDroitsProfils_RS_TUAMHor_RC_Sal, 95, -1, -1, false},
    {u"TUACHor_RC_Etu", CatalogueDroitsProfils_RS_TUAMHor_RC_Etu, 96, -1, -1, false},
    {u"TUACHor__Pond", CatalogueDroitsProfils_RS_TUAMHor__Pond, -1, -1, -1, false},
    {u"TUACHor_Pond_Cours", CatalogueDroitsProfils_RS_TUAMHor_Pond_Cours, 108, -1, -1, true},
};
// Sixteen rows: twelve rights and four headings.
static_assert(std::size(kTypeUA_Consult_Hor) == TUACHor_Pond_Cours + 1);

// Keeps the two reading rights of the marks, 74 and 77, with the same web space mark as in
// kTypeUA_Modif_Not.
const TypeItemCatalogueDroits kTypeUA_Consult_Not[] = {
    {u"TUACNot_RBulletin_Consulter", CatalogueDroitsProfils_RS_TUAMNot_RBulletin_Consulter, 74, -1,
     -1, true},
    {u"TUACNot_VoirResultat", CatalogueDroitsProfils_RS_TUAMNot_VoirResultat, 77, -1, -1, true},
};
static_assert(std::size(kTypeUA_Consult_Not) == TUACNot_VoirResultat + 1);

// Keeps the consulting of competence reports, right 125, out of the seven rows of the modification
// table.
const TypeItemCatalogueDroits kTypeUA_Consult_Cpt[] = {
    {u"TUACCpt_ConsultRelCompetences", CatalogueDroitsProfils_RS_TUAMCpt_ConsultRelCompetences, 125,
     -1, -1, false},
};
static_assert(std::size(kTypeUA_Consult_Cpt) == TUACCpt_ConsultRelCompetences + 1);

// A flat choice of rows without headings. Five of the six rights also stand in kTypeUA_Modif_Com,
// in another order; 115 belongs to this kind alone. Right 116 comes without its sub-option 117, so
// information can be read but not sent out.
const TypeItemCatalogueDroits kTypeUA_Consult_Com[] = {
    {u"TUACCom_EnvoiMDP", CatalogueDroitsProfils_RS_TUAMCom_EnvoiMDP, 78, -1, -1, false},
    {u"TUACCom_SWConsult", CatalogueDroitsProfils_RS_TUACCom_SWConsult, 115, -1, -1, false},
    {u"TUACCom_EnvoiEMail", CatalogueDroitsProfils_RS_TUAMCom_EnvoiEMail, 40, -1, -1, false},
    {u"TUACCom_Impression", CatalogueDroitsProfils_RS_TUAMCom_Impression, 44, -1, -1, false},
    {u"TUACCom_GenerPDF", CatalogueDroitsProfils_RS_TUAMCom_GenerPDF, 45, -1, -1, false},
    {u"TUACCom_InfosSondages", CatalogueDroitsProfils_RS_TUAMCom_InfosSondages, 116, -1, -1, true},
};
// Six rows. Ordinal 5 is right 116 here but right 98 in kTypeUA_Modif_Com, one more case where the
// kind must be known first.
static_assert(std::size(kTypeUA_Consult_Com) == TUACCom_InfosSondages + 1);

// By position; the administration enumeration first where the two kinds differ.
const TypeCategorieCatalogueDroits kListeAdministration[] = {
    {GroupeTravail, CatalogueDroitsProfils_RS_TitreGroupeTravail, "TypeUA_GTr", kTypeUA_GTr},
    {Admin, Chaines_OV_RS_Administration, "TypeUA_Admin_Adm", kTypeUA_Admin_Adm},
    {Import, Chaines_OV_RS_ImportExport, "TypeUA_Modif_Imp", kTypeUA_Modif_Imp},
    {Matieres, Chaines_OV_RS_Matieres2, "TypeUA_Modif_Mat", kTypeUA_Modif_Mat},
    {Enseignants, Chaines_OV_RS_EnseignantsPersonnel, "TypeUA_Admin_Ens", kTypeUA_Admin_Ens},
    {Promotions, InfoColonneOVCategorieUtilisateur_RS_Public, "TypeUA_Modif_Prm",
     kTypeUA_Modif_Prm},
    {Etudiants, CatalogueDroitsProfils_RS_TitreEtudiants, "TypeUA_Admin_Etu", kTypeUA_Admin_Etu},
    {Salles, Chaines_OV_RS_Salles1, "TypeUA_Modif_Sal", kTypeUA_Modif_Sal},
    {Cours, CatalogueDroitsProfils_RS_TitreCours, "TypeUA_Modif_Crs", kTypeUA_Modif_Crs},
    {AutresDonnees, Chaines_OV_RS_AutresDonnees, "TypeUA_Modif_Don", kTypeUA_Modif_Don},
    {Horaire, CatalogueDroitsProfils_RS_TitreHoraire, "TypeUA_Modif_Hor", kTypeUA_Modif_Hor},
    {Notation, Chaines_OV_RS_NotationTitre, "TypeUA_Modif_Not", kTypeUA_Modif_Not},
    {Competence, Chaines_OV_RS_CompetencesTitre, "TypeUA_Modif_Cpt", kTypeUA_Modif_Cpt},
    {Absence, Chaines_OV_RS_Assiduite, "TypeUA_Modif_Abs", kTypeUA_Modif_Abs},
    {Communication, Chaines_OV_RS_Communication, "TypeUA_Modif_Com", kTypeUA_Modif_Com},
};
// Same fifteen categories at the same positions as the administration list. Three entries point to
// another table: Admin, Enseignants and Etudiants. The text in each entry is the enumeration's
// name and must go with the table beside it, since nothing checks that the two agree.
const TypeCategorieCatalogueDroits kListeModification[] = {
    {GroupeTravail, CatalogueDroitsProfils_RS_TitreGroupeTravail, "TypeUA_GTr", kTypeUA_GTr},
    {Admin, Chaines_OV_RS_Administration, "TypeUA_Modif_Adm", kTypeUA_Modif_Adm},
    {Import, Chaines_OV_RS_ImportExport, "TypeUA_Modif_Imp", kTypeUA_Modif_Imp},
    {Matieres, Chaines_OV_RS_Matieres2, "TypeUA_Modif_Mat", kTypeUA_Modif_Mat},
    {Enseignants, Chaines_OV_RS_EnseignantsPersonnel, "TypeUA_Modif_Ens", kTypeUA_Modif_Ens},
    {Promotions, InfoColonneOVCategorieUtilisateur_RS_Public, "TypeUA_Modif_Prm",
     kTypeUA_Modif_Prm},
    {Etudiants, CatalogueDroitsProfils_RS_TitreEtudiants, "TypeUA_Modif_Etu", kTypeUA_Modif_Etu},
    {Salles, Chaines_OV_RS_Salles1, "TypeUA_Modif_Sal", kTypeUA_Modif_Sal},
    {Cours, CatalogueDroitsProfils_RS_TitreCours, "TypeUA_Modif_Crs", kTypeUA_Modif_Crs},
    {AutresDonnees, Chaines_OV_RS_AutresDonnees, "TypeUA_Modif_Don", kTypeUA_Modif_Don},
    {Horaire, CatalogueDroitsProfils_RS_TitreHoraire, "TypeUA_Modif_Hor", kTypeUA_Modif_Hor},
    {Notation, Chaines_OV_RS_NotationTitre, "TypeUA_Modif_Not", kTypeUA_Modif_Not},
    {Competence, Chaines_OV_RS_CompetencesTitre, "TypeUA_Modif_Cpt", kTypeUA_Modif_Cpt},
    {Absence, Chaines_OV_RS_Assiduite, "TypeUA_Modif_Abs", kTypeUA_Modif_Abs},
    {Communication, Chaines_OV_RS_Communication, "TypeUA_Modif_Com", kTypeUA_Modif_Com},
};
// Ten categories: Admin, Matieres, Promotions, AutresDonnees and Absence have no entry. Positions
// after a gap therefore differ from the full lists, Horaire being at 6 here and at 10 there, and a
// position must not be carried from one kind to another. The teachers' title leaves out the staff,
// who have no row in this table.
const TypeCategorieCatalogueDroits kListeConsultation[] = {
    {GroupeTravail, CatalogueDroitsProfils_RS_TitreGroupeTravail, "TypeUA_GTr", kTypeUA_GTr},
    {Import, Chaines_OV_RS_ImportExport, "TypeUA_Consult_Imp", kTypeUA_Consult_Imp},
    {Enseignants, TUAadminModifEnseignants_RS_Enseignants, "TypeUA_Consult_Ens",
     kTypeUA_Consult_Ens},
    {Etudiants, CatalogueDroitsProfils_RS_TitreEtudiants, "TypeUA_Consult_Etu",
     kTypeUA_Consult_Etu},
    {Salles, Chaines_OV_RS_Salles1, "TypeUA_Consult_Sal", kTypeUA_Consult_Sal},
    {Cours, CatalogueDroitsProfils_RS_TitreCours, "TypeUA_Consult_Crs", kTypeUA_Consult_Crs},
    {Horaire, CatalogueDroitsProfils_RS_TitreHoraire, "TypeUA_Consult_Hor", kTypeUA_Consult_Hor},
    {Notation, Chaines_OV_RS_NotationTitre, "TypeUA_Consult_Not", kTypeUA_Consult_Not},
    {Competence, Chaines_OV_RS_CompetencesTitre, "TypeUA_Consult_Cpt", kTypeUA_Consult_Cpt},
    {Communication, Chaines_OV_RS_Communication, "TypeUA_Consult_Com", kTypeUA_Consult_Com},
};

// The one place where a kind of user is turned into its list; the lookups below go through it and
// so agree on what a position means. The span refers to the constant lists above and copies
// nothing.
std::span<const TypeCategorieCatalogueDroits> ListeDuGenre(TypeUtilisateurCategorie AGenre) {
    switch (AGenre) {
        case TUC_Admin:
            return kListeAdministration;
        case TUC_Modif:
            return kListeModification;
        case TUC_Consult:
            return kListeConsultation;
    }
    // Reached for a value that is none of the three kinds. The empty list makes the callers answer
    // without a special case: zero categories, a null pointer, or -1 for a position.
    return {};
}

// Ties the list to the array of categories declared elsewhere for the full kinds, so that a
// category added to one and forgotten in the other stops the build. The lengths are compared, not
// the order, which has to be kept the same by hand.
static_assert(std::size(kListeAdministration) == kCategoriesListeComplete.size());
static_assert(std::size(kListeModification) == kCategoriesListeComplete.size());
// The consultation list has its own array of categories, because it holds ten entries where the
// full lists hold fifteen.
static_assert(std::size(kListeConsultation) == kCategoriesListeConsultation.size());

}  // namespace

// Gives 15 for administration and modification, 10 for consultation and 0 for an unknown kind.
// Valid positions run from 0 to one less than the result.
std::uint8_t NombreCategories(TypeUtilisateurCategorie AGenre) {
    // The narrowing loses nothing as long as a list stays under 256 entries, which the type of a
    // position requires anyway.
    return static_cast<std::uint8_t>(ListeDuGenre(AGenre).size());
}

// Null when the position is past the end of the list or the kind is unknown, so the result must be
// tested before use. The caller does not own what it points to.
const TypeCategorieCatalogueDroits* CategorieDuCatalogue(TypeUtilisateurCategorie AGenre,
                                                         std::uint8_t APosition) {
    const auto liste = ListeDuGenre(AGenre);
    // The address is that of an element of the constant list, not of the local span, so it stays
    // valid after the return. APosition is unsigned, which leaves only the upper bound to test.
    return APosition < liste.size() ? &liste[APosition] : nullptr;
}

// AOrdinal is a value of the enumeration that belongs to this kind and category. For example,
// administration, position 3, ordinal 2 leads to the third row of the subjects, right 12;
// consultation with the same position and ordinal leads to the students, whose table has one row,
// and gives null.
const TypeItemCatalogueDroits* ItemDuCatalogue(TypeUtilisateurCategorie AGenre,
                                               std::uint8_t APosition, std::uint32_t AOrdinal) {
    const auto* categorie = CategorieDuCatalogue(AGenre, APosition);
    // The order matters: the category is tested for null before its row count is read. An ordinal
    // past the last row is refused in the same way, so the indexing below stays inside the table.
    if (categorie == nullptr || AOrdinal >= categorie->Items.size()) return nullptr;
    return &categorie->Items[AOrdinal];
}

// The inverse of CategorieDuCatalogue, from a category to its position for this kind. Horaire
// gives 10 for modification and 6 for consultation.
std::int32_t PositionDansListe(TypeUtilisateurCategorie AGenre, TypeCategorie ACategorie) {
    const auto liste = ListeDuGenre(AGenre);
    // A walk from the start is enough for at most fifteen entries. No category appears twice in a
    // list, so the first match is the only one.
    for (std::size_t i = 0; i < liste.size(); ++i)
        if (liste[i].Categorie == ACategorie) return static_cast<std::int32_t>(i);
    // The category has no place for this kind, as with Matieres in consultation. Test for it
    // before passing the result on: narrowed to the unsigned type of a position, -1 becomes 255,
    // for which CategorieDuCatalogue returns null.
    return -1;
}

// Tells headings and sub-options from plain rights by the spelling of the row's name, so the
// naming is part of the data: renaming a row can change how it is treated. The right number plays
// no part here, although in these tables the rows named with a double underscore are exactly those
// that carry -1.
TypeLigneCatalogueDroits LigneDeNom(const char16_t* ANom) {
    // Reads up to the terminating zero, so ANom must point to a terminated string and must not be
    // null. The names in the tables meet this.
    const std::u16string_view nom(ANom);
    // Found anywhere in the name, as in TUAMEtu__Org. This test comes first, so a name holding
    // both marks would be a heading; no name in the tables does.
    if (nom.find(u"__") != std::u16string_view::npos) return TypeLigneCatalogueDroits::Rubrique;
    // Looks for the name as the table writes it. Given the enumerator's spelling instead,
    // TUAAAdm_UE_S_PA, the search fails and the row would pass for a plain right.
    if (nom.find(u"_§_") != std::u16string_view::npos) return TypeLigneCatalogueDroits::SousOption;
    // Also the answer for a name without either mark, an empty one included.
    return TypeLigneCatalogueDroits::Droit;
}

// True for one row only, right 98 of the communication category, outside France. Hiding does not
// remove it: ItemDuCatalogue still returns the row and the ordinals after it do not close up, so
// code that walks the rows has to ask here for each one and skip it.
bool EstItemCache(TypeUtilisateurCategorie AGenre, std::uint8_t APosition, std::uint32_t AOrdinal,
                  TypePaysDistribution APays) {
    // The kind is tested because the ordinal belongs to the modification enumeration, which
    // administration shares for this category. In consultation, communication has another position
    // and table, and the same numbers would designate an unrelated row.
    return AGenre != TUC_Consult && APosition == kPositionCommunication &&
           AOrdinal == TUAMCom_EnvoiMaileva && APays != FRANCE;
}

}  // namespace vx
