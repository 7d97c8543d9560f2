// The catalogue of profile rights against the tables it was copied from
// (below, one block per kind of profile and category, one line per value:
// name, kind of line, right shown, rights written, right set when ticked,
// web-space mark, label; a block of the "Modif" kind whose lines are the
// "Admin" block's at the same position says so with the line "< Admin"),
// and the teachers' and students' small trees against the catalogue: both
// must read and write the same fields.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "console/users/profils/CatalogueDroitsProfils.h"
#include "foundation/text/Utf.h"
#include "users/droits/ArbresDroitsAdministration.h"
#include "users/droits/EnumerationsDroitsProfils.h"
#include "users/droits/TUAadminModifEnseignants.h"
#include "users/droits/TUAadminModifEtudiants.h"

namespace vx::tests {
namespace {

// Cells are separated by tabs because labels contain spaces, while a header is cut at spaces, so a
// category or enumeration name may not hold one. The order of lines counts: a line's place in its
// block, headings included, is compared with the same place in the catalogue. An absent value is
// written "-", since right 0 exists. A Modif block that says "< Admin" must come after the Admin
// block of the same position. In this raw string a closing parenthesis directly followed by a
// double quote would end the text early.
const char* const kTables = R"(= Admin 0 GroupeTravail TypeUA_GTr Accès aux groupes de travail
TUAGT_Acces_Planning	droit	55	55	-	web	Accéder aux plannings
TUAGT_Acces_EtatsRecap	droit	56	56	-	web	Accéder aux états récapitulatifs
TUAGT_Acces_Enseignements	droit	100	100	-	web	Accéder aux enseignements
TUAGT_Acces_Notation	droit	67	67	-	web	Accéder à la notation
TUAGT_Acces_Competences	droit	79	79	-	web	Accéder aux compétences
TUAGT_Acces_Absences	droit	54	54	-	web	Accéder à l'assiduité
TUAGT_Acces_Stages	droit	58	58	-	web	Accéder aux stages et alternances (En entreprise)
TUAGT_Acces_CourrierSMS	droit	57	57	-	-	Accéder à la communication
= Modif 0 GroupeTravail TypeUA_GTr Accès aux groupes de travail
< Admin
= Admin 1 Admin TypeUA_Admin_Adm Administration
TUAAAdm_UE	droit	0	0	-	-	Activer le mode Usage Exclusif
TUAAAdm_UE_§_PA	sous-option	36	36	-	-	Lancer le placement automatique
TUAAAdm_UE_§_RC	sous-option	37	37	-	-	Répartir les cours dans les salles
TUAAAdm_SW	droit	38	38	-	-	Utiliser le Service web
TUAAAdm_Cloture	droit	97	97	-	-	Gérer la clôture de période
TUAAAdm_Mdp	droit	111	111	-	-	Modifier les mots de passe des utilisateurs
TUAAAdm_ConsultAutreBase	droit	118	118	-	-	Autoriser la consultation d'une base enregistrée sur le poste
= Modif 1 Admin TypeUA_Modif_Adm Administration
TUAMAdm_UE	droit	0	0	-	-	Activer le mode Usage Exclusif
TUAMAdm_UE_§_PA	sous-option	36	36	-	-	Lancer le placement automatique
TUAMAdm_UE_§_RC	sous-option	37	37	-	-	Répartir les cours dans les salles
TUAMAdm_SW	droit	38	38	-	-	Utiliser le Service web
TUAMAdm_Cloture	droit	97	97	-	-	Gérer la clôture de période
TUAMAdm_ConsultAutreBase	droit	118	118	-	-	Autoriser la consultation d'une base enregistrée sur le poste
= Admin 2 Import TypeUA_Modif_Imp Import / Export
TUAMImp_Copie	droit	50	50	-	-	Faire une copie de la base
TUAMImp_Import	droit	82	82	-	-	Importer des données
TUAMImp_Export	droit	81	81	-	-	Exporter des données
TUAMImp_ICAL	droit	46	46	-	-	Exporter les emplois du temps au format iCal
= Modif 2 Import TypeUA_Modif_Imp Import / Export
< Admin
= Admin 3 Matieres TypeUA_Modif_Mat Matières
TUAMMat_Mat_Creer	droit	11	11	-	-	Créer des matières
TUAMMat_Mat_Modif	droit	13	13	-	-	Modifier des matières
TUAMMat_Mat_Suppr	droit	12	12	-	-	Supprimer des matières
= Modif 3 Matieres TypeUA_Modif_Mat Matières
< Admin
= Admin 4 Enseignants TypeUA_Admin_Ens Enseignants / Personnels
TUAAEns__Ens_Enseignant	rubrique	-	-	-	-	Enseignants
TUAAEns_Ens_Creer	droit	14	14	-	-	Créer des enseignants
TUAAEns_Ens_Modif	droit	16	16	-	web	Modifier des enseignants
TUAAEns_Ens_Suppr	droit	15	15	-	-	Supprimer des enseignants
TUAAEns_Ens_ApportDepassable	droit	18	18	-	-	Autoriser le dépassement de l'apport d'un professeur
TUAAEns__Ens_Personnel	rubrique	-	-	-	-	Personnels
TUAAEns_Ens_VoirGererPersonnel	droit	19	19	-	-	Afficher l'onglet Personnels
= Modif 4 Enseignants TypeUA_Modif_Ens Enseignants / Personnels
TUAMEns__Ens_Enseignant	rubrique	-	-	-	-	Enseignants
TUAMEns_Ens_Creer	droit	14	14	-	-	Créer des enseignants
TUAMEns_Ens_Modif	droit	16	16	-	web	Modifier des enseignants
TUAMEns_Ens_Suppr	droit	15	15	-	-	Supprimer des enseignants
TUAMEns_Ens_Raz_mdp	droit	17	17	-	-	Réinitialiser les mots de passe des enseignants
TUAMEns_Ens_ApportDepassable	droit	18	18	-	-	Autoriser le dépassement de l'apport d'un professeur
TUAMEns__Ens_Personnel	rubrique	-	-	-	-	Personnels
TUAMEns_Ens_VoirGererPersonnel	droit	19	19	-	-	Afficher l'onglet Personnels
= Admin 5 Promotions TypeUA_Modif_Prm Promotions / TD / Options
TUAMPrm__Prm	rubrique	-	-	-	-	Promotions
TUAMPrm_Prm_Creer	droit	20	20	-	-	Créer des promotions
TUAMPrm_Prm_Modif	droit	22	22	-	web	Modifier des promotions
TUAMPrm_Prm_Modif_§_Affect	sous-option	106	106	-	-	Modifier les affectations
TUAMPrm_Prm_Suppr	droit	21	21	-	-	Supprimer des promotions
TUAMPrm__TDs	rubrique	-	-	-	-	TD / options
TUAMPrm_TDs_Creer	droit	23	23	-	-	Créer des TD et options
TUAMPrm_TDs_Modif	droit	25	25	-	-	Modifier des TD et options
TUAMPrm_TDs_Modif_§_Affect	sous-option	107	107	-	-	Modifier les affectations
TUAMPrm_TDs_Suppr	droit	24	24	-	-	Supprimer des TD et options
TUAMPrm__Rgp	rubrique	-	-	-	-	Regroupements
TUAMPrm_Rgp_Creer	droit	89	89	-	-	Créer des regroupements
TUAMPrm_Rgp_Modif	droit	91	91	-	-	Modifier des regroupements
TUAMPrm_Rgp_Suppr	droit	90	90	-	-	Supprimer des regroupements
= Modif 5 Promotions TypeUA_Modif_Prm Promotions / TD / Options
< Admin
= Admin 6 Etudiants TypeUA_Admin_Etu Etudiants / Parents
TUAAEtu__Etu	rubrique	-	-	-	-	Étudiants
TUAAEtu_Etu_Creer	droit	26	26	-	-	Créer des étudiants
TUAAEtu_Etu_Modif	droit	28	28	-	-	Modifier des étudiants
TUAAEtu_Etu_Suppr	droit	27	27	-	-	Supprimer des étudiants
TUAAEtu__Org	rubrique	-	-	-	-	Organismes et financements
TUAAEtu_Fin_Consulter	droit	103	103	-	-	Consulter les organismes et les financements
TUAAEtu_Fin_Editer	droit	104	104	103	-	Saisir les organismes et financements
TUAAEtu__Par	rubrique	-	-	-	-	Parents
TUAAEtu_Par_Creer	droit	61	61	-	-	Créer des parents
TUAAEtu_Par_Modif	droit	63	63	-	-	Modifier des parents
TUAAEtu_Par_Suppr	droit	62	62	-	-	Supprimer des parents
= Modif 6 Etudiants TypeUA_Modif_Etu Etudiants / Parents
TUAMEtu__Etu	rubrique	-	-	-	-	Étudiants
TUAMEtu_Etu_Creer	droit	26	26	-	-	Créer des étudiants
TUAMEtu_Etu_Modif	droit	28	28	-	-	Modifier des étudiants
TUAMEtu_Etu_Suppr	droit	27	27	-	-	Supprimer des étudiants
TUAMEtu_Etu_Raz_mdp	droit	29	29	-	-	Réinitialiser les mots de passe des étudiants
TUAMEtu__Org	rubrique	-	-	-	-	Organismes et financements
TUAMEtu_Fin_Consulter	droit	103	103	-	-	Consulter les organismes et les financements
TUAMEtu_Fin_Editer	droit	104	104	103	-	Saisir les organismes et financements
TUAMEtu__Par	rubrique	-	-	-	-	Parents
TUAMEtu_Par_Creer	droit	61	61	-	-	Créer des parents
TUAMEtu_Par_Modif	droit	63	63	-	-	Modifier des parents
TUAMEtu_Par_Suppr	droit	62	62	-	-	Supprimer des parents
TUAMEtu_Par_Raz_mdp	droit	64	64	-	-	Réinitialiser les mots de passe des parents
= Admin 7 Salles TypeUA_Modif_Sal Salles
TUAMSal__Sal	rubrique	-	-	-	-	Salles
TUAMSal_Sal_Creer	droit	30	30	-	-	Créer des salles
TUAMSal_Sal_Modif	droit	32	32	-	web	Modifier des salles
TUAMSal_Sal_Suppr	droit	31	31	-	-	Supprimer des salles
TUAMSal__Salle	rubrique	-	-	-	-	Gérer les salles dans les cours
TUAMSal_Sal_Gerer	droit	3	3	-	-	Gérer les salles pour les cours dont l'accès est limité
TUAMSal_Sal_Reche	droit	2	2	-	-	Rechercher des salles pour les cours existants
TUAMSal_Sal_Reser	droit	1	1	-	-	Réserver des salles en créant des cours
TUAMSal_Sal_Deman	droit	59	59	-	-	Faire des demandes de réservation pour les salles auxquelles ils n'ont pas accès
TUAMSal_Sal_Deman_§_Occup	sous-option	60	60	-	-	Même si les salles sont occupées
= Modif 7 Salles TypeUA_Modif_Sal Salles
< Admin
= Admin 8 Cours TypeUA_Modif_Crs Cours et gestion des salles
TUAMCou__Cours	rubrique	-	-	-	-	Gérer les cours
TUAMCou_Cours_Creer	droit	33	33	-	web	Créer des cours
TUAMCou_Cours_Modif	droit	35	35	-	web	Modifier des cours (sauf les salles)
TUAMCou_Cours_Modif_§_Verro	sous-option	85	85	-	web	Modifier la place et la période des cours verrouillés
TUAMCou_Cours_Annul	droit	86	86	-	web	Annuler des cours
TUAMCou_Cours_Suppr	droit	34	34	-	web	Supprimer des cours
TUAMCou__Salle	rubrique	-	-	-	-	Gérer les salles dans les cours
TUAMCou_Salle_Gerer	droit	3	3	-	web	Gérer les salles pour les cours dont l'accès est limité
TUAMCou_Salle_Reche	droit	2	2	-	-	Rechercher des salles pour les cours existants
TUAMCou_Salle_Reser	droit	1	1	-	-	Réserver des salles en créant des cours
TUAMCou_Salle_Deman	droit	59	59	-	web	Faire des demandes de réservation pour les salles auxquelles ils n'ont pas accès
TUAMCou_Salle_Deman_§_Occup	sous-option	60	60	-	web	Même si les salles sont occupées
TUAMCou__ServicesEns	rubrique	-	-	-	-	Gerer les services d'enseignement
TUAMCou_ServicesEns_Gerer	droit	114	114	-	web	Personnaliser les services d'enseignement
= Modif 8 Cours TypeUA_Modif_Crs Cours et gestion des salles
< Admin
= Admin 9 AutresDonnees TypeUA_Modif_Don Autres données
TUAMDon__Cursus	rubrique	-	-	-	-	Cursus et modules
TUAMDon_Cursus_Creer	droit	41	41	-	-	Créer des cursus et modules
TUAMDon_Cursus_Modif	droit	43	43	-	-	Modifier des cursus et modules
TUAMDon_Cursus_Suppr	droit	42	42	-	-	Supprimer des cursus et modules
TUAMDon__Calend	rubrique	-	-	-	-	Calendriers
TUAMDon_Calend_Creer	droit	51	51	-	-	Créer des calendriers
TUAMDon_Calend_Modif	droit	52	52	-	-	Modifier des calendriers
TUAMDon_Calend_Suppr	droit	53	53	-	-	Supprimer des calendriers
TUAMDon__Famille	rubrique	-	-	-	-	Familles
TUAMDon_Famille_Gerer	droit	101	101	-	-	Gérer les familles (créer, modifier et supprimer)
TUAMDon_Famille_Affecter	droit	102	102	-	-	Affecter les données dans les rubriques
TUAMDon__ModeleCours	rubrique	-	-	-	-	Modèles de cours
TUAMDon_ModeleCours_Gerer	droit	105	105	-	-	Gérer les modèles de cours (créer, modifier et supprimer)
TUAMDon__TypologieCours	rubrique	-	-	-	-	Types de cours
TUAMDon_EditerTypologieCours	droit	99	99	-	-	Gérer les types de cours (créer, modifier et supprimer)
TUAMDon__EvaluationsParLesEtudiants	rubrique	-	-	-	-	Évaluations par les étudiants
TUAMDon_EvalEtu_Creation	droit	119	119	-	-	Créer les évaluations
TUAMDon_EvalEtu_Affectation	droit	120	120	-	-	Affecter des évaluations aux intervenants
TUAMDon_EvalEtu_ConsulterResultats	droit	121	121	-	web	Consulter les résultats des évaluations
= Modif 9 AutresDonnees TypeUA_Modif_Don Autres données
< Admin
= Admin 10 Horaire TypeUA_Modif_Hor Décomptes et coûts horaires
TUAMHor__DH	rubrique	-	-	-	-	Décomptes et volumes horaires
TUAMHor_DH_Mat	droit	7	7	-	-	Consulter les décomptes horaires des matières
TUAMHor_DH_Ens	droit	8	8	-	-	Consulter les décomptes et volumes horaires des enseignants
TUAMHor_DH_Pro	droit	9	9	-	-	Consulter les décomptes et volumes horaires des promotions et regroupements
TUAMHor_DH_Sal	droit	10	10	-	-	Consulter les décomptes horaires des salles
TUAMHor__CH	rubrique	-	-	-	-	Coûts horaires
TUAMHor_CH_Gerer	droit	112	112	-	-	Modifier le montant des coûts horaires
TUAMHor_CH_Ens	droit	66	65+66	-	-	Consulter et affecter les coûts horaires des enseignants
TUAMHor_CH_Sal	droit	84	83+84	-	-	Consulter et affecter les coûts horaires des salles
TUAMHor__RC	rubrique	-	-	-	-	Services et récapitulatifs des cours
TUAMHor_RC_Mat	droit	92	92	-	-	Consulter le récapitulatif des cours des matières
TUAMHor_RC_Ens	droit	93	93	-	-	Consulter les services des enseignants
TUAMHor_RC_Pro	droit	94	94	-	-	Consulter le récapitulatif des cours des promotions et regroupements
TUAMHor_RC_Sal	droit	95	95	-	-	Consulter le récapitulatif de l'occupation des salles
TUAMHor_RC_Etu	droit	96	96	-	-	Consulter le récapitulatif des cours des étudiants
TUAMHor__Pond	rubrique	-	-	-	-	Pondérations
TUAMHor_Pond_Cours	droit	108	108	-	web	Consulter les pondérations des cours
= Modif 10 Horaire TypeUA_Modif_Hor Décomptes et coûts horaires
< Admin
= Admin 11 Notation TypeUA_Modif_Not Notation
TUAMNot_CalendNot_Gerer	droit	68	68	-	-	Gérer les calendriers et périodes d'évaluation
TUAMNot_ModuleNot_Gerer	droit	69	69	-	web	Gérer les modules et services de notation
TUAMNot_SousServ_Gerer	droit	70	70	-	web	Gérer les sous-services
TUAMNot_ParamMoy_Modif	droit	73	73	-	web	Modifier les paramètres de calcul des moyennes
TUAMNot_Devoir_Gerer	droit	71	71	-	web	Gérer les devoirs
TUAMNot_Note_Gerer	droit	72	72	-	web	Gérer les notes
TUAMNot_RBulletin_Consulter	droit	74	74	-	web	Consulter les relevés et bulletins de notes
TUAMNot_Maquettes_Gerer	droit	75	75	-	-	Gérer les maquettes de relevés et de bulletin de notes
TUAMNot_SaisirAppreciation	droit	76	76	-	web	Remplir les bulletins (appréciations des enseignants, observations, décisions)
TUAMNot_VoirResultat	droit	77	77	-	web	Consulter les résultats
= Modif 11 Notation TypeUA_Modif_Not Notation
< Admin
= Admin 12 Competence TypeUA_Modif_Cpt Compétences
TUAMCpt_GereCalendPerioEval	droit	68	68	-	-	Gérer les calendriers et périodes d'évaluation
TUAMCpt_GereReferentiels	droit	124	124	-	-	Gérer les référentiels (saisir les référentiels et leur mise en oeuvre)
TUAMCpt_ConsultRelCompetences	droit	125	125	-	-	Consulter les relevés de compétences
TUAMCpt_RemplirRelCompetences	droit	127	127	-	-	Remplir les relevés de compétences (décisions, appr. générales)
TUAMCpt_RemplirRelCompetences_§_YComprisPourEnseignants	sous-option	128	128	-	-	y compris pour les enseignants
TUAMCpt_RemplirRelCompetences_§_YComprisMaitresTuteurs	sous-option	129	129	-	-	y compris pour les maitres/tuteurs
TUAMCpt_GereMaqRelCompetences	droit	126	126	-	-	Gérer les maquettes des relevés de compétences
= Modif 12 Competence TypeUA_Modif_Cpt Compétences
< Admin
= Admin 13 Absence TypeUA_Modif_Abs Assiduité
TUAMAbs_Absen_Modif	droit	87	87	-	web	Saisir les absences
TUAMAbs_Retard_Modif	droit	109	109	-	web	Saisir les retards
TUAMAbs_Motif_Modif	droit	88	88	-	-	Éditer les motifs des absences et des retards
TUAMAbs_Dispense_Modif	droit	110	110	-	web	Saisir les dispenses
= Modif 13 Absence TypeUA_Modif_Abs Assiduité
< Admin
= Admin 14 Communication TypeUA_Modif_Com Communication
TUAMCom__SMSCourrierMail	rubrique	-	-	-	-	SMS, courriers, e-mails
TUAMCom_EditLettreSMS	droit	47	47	-	-	Editer les modèles de documents et de SMS
TUAMCom_EnvoiSMS	droit	48	48	-	-	Envoyer des SMS
TUAMCom_EnvoiMDP	droit	78	78	-	-	Envoyer des informations de connexion par courrier et SMS
TUAMCom_EnvoiEMail	droit	40	40	-	-	Envoyer des e-mails
TUAMCom_EnvoiMaileva	droit	98	98	-	-	Envoyer via Maileva
TUAMCom__ImpressionPDF	rubrique	-	-	-	-	Impressions, PDF, HTML
TUAMCom_GenerHTML	droit	49	49	-	-	Générer des pages HTML
TUAMCom_Impression	droit	44	44	-	-	Imprimer
TUAMCom_GenerPDF	droit	45	45	-	-	Générer des fichiers PDF
TUAMCom__PanLum	rubrique	-	-	-	-	Panneaux lumineux
TUAMCom_PanLum_Gerer	droit	80	80	-	-	Gérer les affichages pour panneaux lumineux
TUAMCom__Identite	rubrique	-	-	-	-	Gestion des identités
TUAMCom_Identite_GererRappIdentite	droit	113	113	-	-	Gérer les rapprochements d'identité
TUAMCom__Messagerie	rubrique	-	-	-	-	Messagerie
TUAMCom_InfosSondages	droit	116	116	-	web	Voir les informations et les sondages
TUAMCom_InfosSondages_§_Modif	sous-option	117	117	-	web	Diffuser des informations et effectuer des sondages
TUAMCom__CasierNumerique	rubrique	-	-	-	-	Casiers numériques
TUAMCom_CasierNumerique_Collecte	droit	130	130	-	-	Gérer la collecte en ligne de documents administratifs aux étudiants ou leurs responsables
TUAMCom_CasierNumerique_Diffusion	droit	131	131	-	-	Gérer la diffusion de documents administratifs en interne et aux étudiants et responsables
= Modif 14 Communication TypeUA_Modif_Com Communication
< Admin
= Consult 0 GroupeTravail TypeUA_GTr Accès aux groupes de travail
TUAGT_Acces_Planning	droit	55	55	-	web	Accéder aux plannings
TUAGT_Acces_EtatsRecap	droit	56	56	-	web	Accéder aux états récapitulatifs
TUAGT_Acces_Enseignements	droit	100	100	-	web	Accéder aux enseignements
TUAGT_Acces_Notation	droit	67	67	-	web	Accéder à la notation
TUAGT_Acces_Competences	droit	79	79	-	web	Accéder aux compétences
TUAGT_Acces_Absences	droit	54	54	-	web	Accéder à l'assiduité
TUAGT_Acces_Stages	droit	58	58	-	web	Accéder aux stages et alternances (En entreprise)
TUAGT_Acces_CourrierSMS	droit	57	57	-	-	Accéder à la communication
= Consult 1 Import TypeUA_Consult_Imp Import / Export
TUACImp_Export	droit	81	81	-	-	Exporter des données
TUACImp_ICAL	droit	46	46	-	-	Exporter les emplois du temps au format iCal
= Consult 2 Enseignants TypeUA_Consult_Ens Enseignants
TUACRes_Ens_Consult	droit	4	4	-	-	Consulter les enseignants (liste, emplois du temps...)
TUACRes_Ens_Consult_§_Occup	sous-option	5	5	-	-	Accéder à leur occupation
= Consult 3 Etudiants TypeUA_Consult_Etu Etudiants / Parents
TUACEtu_Fin_Consulter	droit	103	103	-	-	Consulter les organismes et les financements
= Consult 4 Salles TypeUA_Consult_Sal Salles
TUACRes_Sal_Simul	droit	39	39	-	-	Simuler une recherche de salles
= Consult 5 Cours TypeUA_Consult_Crs Cours et gestion des salles
TUACCrs_Consulter_Crs	droit	6	6	-	-	Consulter les cours
= Consult 6 Horaire TypeUA_Consult_Hor Décomptes et coûts horaires
TUACHor__DH	rubrique	-	-	-	-	Décomptes et volumes horaires
TUACHor_DH_Mat	droit	7	7	-	-	Consulter les décomptes horaires des matières
TUACHor_DH_Ens	droit	8	8	-	-	Consulter les décomptes et volumes horaires des enseignants
TUACHor_DH_Pro	droit	9	9	-	-	Consulter les décomptes et volumes horaires des promotions et regroupements
TUACHor_DH_Sal	droit	10	10	-	-	Consulter les décomptes horaires des salles
TUACHor__CH	rubrique	-	-	-	-	Coûts horaires
TUACHor_CH_Ens	droit	65	65	-	-	Consulter les coûts horaires des enseignants
TUACHor_CH_Sal	droit	83	83	-	-	Consulter les coûts horaires des salles
TUACHor__RC	rubrique	-	-	-	-	Services et récapitulatifs des cours
TUACHor_RC_Mat	droit	92	92	-	-	Consulter le récapitulatif des cours des matières
TUACHor_RC_Ens	droit	93	93	-	-	Consulter les services des enseignants
TUACHor_RC_Pro	droit	94	94	-	-	Consulter le récapitulatif des cours des promotions et regroupements
TUACHor_RC_Sal	droit	95	95	-	-	Consulter le récapitulatif de l'occupation des salles
TUACHor_RC_Etu	droit	96	96	-	-	Consulter le récapitulatif des cours des étudiants
TUACHor__Pond	rubrique	-	-	-	-	Pondérations
TUACHor_Pond_Cours	droit	108	108	-	web	Consulter les pondérations des cours
= Consult 7 Notation TypeUA_Consult_Not Notation
TUACNot_RBulletin_Consulter	droit	74	74	-	web	Consulter les relevés et bulletins de notes
TUACNot_VoirResultat	droit	77	77	-	web	Consulter les résultats
= Consult 8 Competence TypeUA_Consult_Cpt Compétences
TUACCpt_ConsultRelCompetences	droit	125	125	-	-	Consulter les relevés de compétences
= Consult 9 Communication TypeUA_Consult_Com Communication
TUACCom_EnvoiMDP	droit	78	78	-	-	Envoyer des informations de connexion par courrier et SMS
TUACCom_SWConsult	droit	115	115	-	-	Utiliser le Service web en consultation seulement
TUACCom_EnvoiEMail	droit	40	40	-	-	Envoyer des e-mails
TUACCom_Impression	droit	44	44	-	-	Imprimer
TUACCom_GenerPDF	droit	45	45	-	-	Générer des fichiers PDF
TUACCom_InfosSondages	droit	116	116	-	web	Voir les informations et les sondages
)";

// One expected line, kept as text so that "-" and "65+66" need no decoding and a mismatch prints
// what the tables say. The members stand in the order of the seven cells, because LireTables fills
// them positionally: reordering them here would silently shift the columns. For example
// TUAMHor_CH_Ens gives Droit "66", Ecrits "65+66", SiCoche "-" and Marque "-".
struct LigneAttendue {
    std::string Nom, Ligne, Droit, Ecrits, SiCoche, Marque, Libelle;
};
// A block is identified by its kind and its position together, the position counting from 0 within
// that kind's list. The same category can therefore sit at different positions: Horaire is 10 for
// Admin and Modif but 6 for Consult.
struct BlocAttendu {
    TypeUtilisateurCategorie Genre;
    int Position;
    std::string Categorie, Enumeration, Titre;
    // The index in this vector stands for the enumerator's ordinal. Headings take an index too: in
    // Admin 4 the heading TUAAEns__Ens_Enseignant is 0, so TUAAEns_Ens_Creer is 1.
    std::vector<LigneAttendue> Lignes;
};

// Reads the tables in one pass, where a header opens a block and the lines after it go to the last
// block opened. Problems are reported with EXPECT and the reading goes on, because the ASSERT
// macros return without a value and cannot be used in a function that returns one. A line that
// could not be read is left out, so the caller's comparison of sizes then fails as well.
std::vector<BlocAttendu> LireTables() {
    std::vector<BlocAttendu> blocs;
    std::istringstream flux(kTables);
    std::string ligne;
    while (std::getline(flux, ligne)) {
        // Blank lines may separate blocks without being taken for malformed lines. The newline
        // that ends the literal adds no extra line, as getline stops there.
        if (ligne.empty()) continue;
        // Searching backwards from position 0 can only match at the start of the line, so this is
        // a prefix test. Lines of rights start with their TUA name and cannot be confused with a
        // header.
        if (ligne.rfind("= ", 0) == 0) {
            std::istringstream tete(ligne.substr(2));
            BlocAttendu bloc;
            std::string genre;
            // The header "Consult 6 Horaire TypeUA_Consult_Hor Décomptes et coûts horaires" gives
            // the kind Consult, position 6, category Horaire and enumeration TypeUA_Consult_Hor,
            // with the stream left just before the title.
            tete >> genre >> bloc.Position >> bloc.Categorie >> bloc.Enumeration;
            // The title is the rest of the line, spaces included. Skipping the white space first
            // keeps the separating space out of it, which would otherwise make each comparison of
            // titles fail.
            std::getline(tete >> std::ws, bloc.Titre);
            // Consult is the fallback for any word other than Admin and Modif, so a further kind
            // of profile would need its own branch here.
            bloc.Genre = genre == "Admin" ? TUC_Admin : genre == "Modif" ? TUC_Modif : TUC_Consult;
            blocs.push_back(bloc);
            continue;
        }
        // This has to be tested before the line is cut at tabs: the marker has a single cell and
        // would be reported as malformed by the check for seven.
        if (ligne == "< Admin") {
            // The lines of the Admin block at this block's position.
            EXPECT_FALSE(blocs.empty());
            // EXPECT only records the failure and lets the code run on, so the guard is still
            // needed: calling back() on an empty vector is undefined.
            if (blocs.empty()) continue;
            // Points into the vector being filled, which is valid only because nothing is added to
            // it between the search and the copy. A push_back in between could move the blocks and
            // leave the pointer dangling.
            const BlocAttendu* modele = nullptr;
            // Only the blocks read so far are searched. For "Modif 10 Horaire" this finds "Admin
            // 10 Horaire", by position and not by category name. The position is a sound key here
            // because Admin and Modif list their categories in the same order, which
            // ListsOfCategories checks.
            for (const auto& b : blocs)
                if (b.Genre == TUC_Admin && b.Position == blocs.back().Position) modele = &b;
            EXPECT_NE(modele, nullptr) << "no Admin block at " << blocs.back().Position;
            // The copy replaces the whole vector, so lines read earlier in the block would be
            // lost. Lines that follow the marker are simply appended after the copied ones.
            EXPECT_TRUE(blocs.back().Lignes.empty()) << "a copy comes first in its block";
            // The lines are copied by value, so the block no longer depends on its model once the
            // vector grows and moves its elements.
            if (modele) blocs.back().Lignes = modele->Lignes;
            continue;
        }
        std::vector<std::string> champs;
        std::istringstream cellules(ligne);
        // getline does not report an empty cell after a final tab: a line that ended in a tab
        // after its sixth cell would count six cells, not seven. An empty cell between two tabs is
        // kept as an empty string.
        for (std::string c; std::getline(cellules, c, '\t');) champs.push_back(c);
        EXPECT_EQ(champs.size(), 7u) << ligne;
        // Indexing the seven cells below is only valid for a line of exactly that length, and
        // there must be a block to receive it. A line placed before the first header is dropped
        // here.
        if (champs.size() != 7u || blocs.empty()) continue;
        blocs.back().Lignes.push_back(
            {champs[0], champs[1], champs[2], champs[3], champs[4], champs[5], champs[6]});
    }
    return blocs;
}

// Gives the spelling used in the table headers. The names follow the numeric order of
// TypeCategorie, which is not the order of the lists: Matieres has index 1 here but stands at
// position 3 of the Admin list. The index is not checked, so a category added to the enumeration
// needs its name at the matching place.
const char* NomCategorie(TypeCategorie C) {
    static const char* const noms[] = {"GroupeTravail", "Matieres",  "Enseignants",   "Salles",
                                       "Promotions",    "Etudiants", "AutresDonnees", "Cours",
                                       "Horaire",       "Notation",  "Competence",    "Absence",
                                       "Communication", "Import",    "Admin"};
    return noms[C];
}

// Gives the word used in the tables' second cell. There is no default case, which lets a compiler
// warn about an enumerator left out. A value that matches none falls through to "?", a word the
// tables do not use, so the comparison fails instead of passing by accident.
const char* NomLigne(TypeLigneCatalogueDroits L) {
    switch (L) {
        case TypeLigneCatalogueDroits::Rubrique:
            return "rubrique";
        case TypeLigneCatalogueDroits::Droit:
            return "droit";
        case TypeLigneCatalogueDroits::SousOption:
            return "sous-option";
    }
    return "?";
}

// Resource strings are UTF-16 and the tables are narrow text, so both sides are compared as UTF-8.
// Accented labels such as "Accéder à la notation" match only if this source file's literals are
// encoded in UTF-8 too.
std::string Texte(const ChaineRessource& R) {
    return Utf16VersUtf8(ChargerChaineRessource(R));
}
// A negative number means that there is no right. The test must not be "<= 0", because 0 is a real
// one: "Activer le mode Usage Exclusif" has it in both administration blocks.
std::string Champ(std::int32_t N) {
    return N < 0 ? "-" : std::to_string(N);
}
// The fields the line writes, as the tables give them.
std::string Ecrits(const TypeItemCatalogueDroits& I) {
    // A line without a right of its own, such as a heading, is reported as writing nothing. The
    // right set on ticking is left out of this text because it has its own column:
    // TUAMEtu_Fin_Editer gives "104" here and "103" there.
    if (I.Droit < 0) return "-";
    if (I.DroitAussi < 0) return std::to_string(I.Droit);
    // The catalogue may hold the pair in either order while the tables write the smaller first.
    // With Droit 66 and DroitAussi 65 the result is "65+66".
    const auto bas = std::min(I.Droit, I.DroitAussi), haut = std::max(I.Droit, I.DroitAussi);
    return std::to_string(bas) + "+" + std::to_string(haut);
}

// Compares in both directions. Each block of the tables is looked up in the catalogue, then each
// position the catalogue declares is looked up among the blocks read, so neither a category
// missing from the catalogue nor one missing from the tables goes unnoticed.
TEST(CatalogueDroitsProfils, EveryCategoryAndLineIsTheTablesOne) {
    const auto blocs = LireTables();
    ASSERT_FALSE(blocs.empty());
    // Holds the kind and position of each block met, for the check at the end. Being a set, it
    // takes a block given twice only once.
    std::set<std::pair<int, int>> vus;
    for (const auto& bloc : blocs) {
        SCOPED_TRACE(bloc.Enumeration + " at " + std::to_string(bloc.Position));
        vus.insert({bloc.Genre, bloc.Position});
        const auto* categorie =
            CategorieDuCatalogue(bloc.Genre, static_cast<std::uint8_t>(bloc.Position));
        // ASSERT and not EXPECT, as the pointer is dereferenced just below. A failure ends the
        // whole test, so the later blocks and the final check on positions do not run.
        ASSERT_NE(categorie, nullptr);
        EXPECT_EQ(NomCategorie(categorie->Categorie), bloc.Categorie);
        EXPECT_EQ(categorie->Enumeration, bloc.Enumeration);
        EXPECT_EQ(Texte(categorie->Titre), bloc.Titre);
        // The loop reads both lists with the same index, so their sizes must agree before it
        // starts. One line missing in the middle would also shift all those after it and bury the
        // real difference.
        ASSERT_EQ(categorie->Items.size(), bloc.Lignes.size());
        for (std::size_t i = 0; i < bloc.Lignes.size(); ++i) {
            const auto& attendu = bloc.Lignes[i];
            const auto& item = categorie->Items[i];
            SCOPED_TRACE(attendu.Nom);
            EXPECT_EQ(Utf16VersUtf8(item.Nom), attendu.Nom);
            // The kind of line is worked out from the name alone, so renaming an entry can change
            // how it is treated. In the tables the names with a double underscore are headings,
            // like TUAMPrm__TDs, and those with "_§_" are sub-options, like
            // TUAMPrm_TDs_Modif_§_Affect.
            EXPECT_EQ(NomLigne(LigneDeNom(item.Nom)), attendu.Ligne);
            // The right shown and the rights written are checked apart because they can differ.
            // The teachers' hourly cost line shows 66 and writes 65+66 for Admin and Modif, while
            // its Consult counterpart shows and writes 65 alone.
            EXPECT_EQ(Champ(item.Droit), attendu.Droit);
            EXPECT_EQ(Ecrits(item), attendu.Ecrits);
            EXPECT_EQ(Champ(item.DroitSiCoche), attendu.SiCoche);
            EXPECT_EQ(item.EspaceWeb ? "web" : "-", attendu.Marque);
            EXPECT_EQ(Texte(item.Libelle), attendu.Libelle);
            // Compares addresses, not contents: the lookup must return the entry stored in the
            // category itself. A copy with equal fields would fail.
            EXPECT_EQ(ItemDuCatalogue(bloc.Genre, static_cast<std::uint8_t>(bloc.Position),
                                      static_cast<std::uint32_t>(i)),
                      &item);
        }
        // The first ordinal past the end must give null. Admin 3 has three lines, so 0 to 2 are
        // found and 3 is not.
        EXPECT_EQ(ItemDuCatalogue(bloc.Genre, static_cast<std::uint8_t>(bloc.Position),
                                  static_cast<std::uint32_t>(bloc.Lignes.size())),
                  nullptr);
    }
    // Every position of the three lists is in the tables, and none beyond.
    for (auto genre : {TUC_Admin, TUC_Modif, TUC_Consult}) {
        // Catches a category added to the catalogue without its block in the tables, which the
        // loop over the blocks cannot see.
        for (int p = 0; p < NombreCategories(genre); ++p)
            EXPECT_TRUE(vus.count({genre, p})) << int(genre) << " " << p;
        // The first position past the list must give null: 15 for Admin and Modif, 10 for Consult.
        EXPECT_EQ(CategorieDuCatalogue(genre, NombreCategories(genre)), nullptr);
    }
}

// Pins the order of the lists, since a category is looked up by its position. Consult has five
// categories fewer than the other two kinds: Admin, Matieres, Promotions, AutresDonnees and
// Absence are not in it.
TEST(CatalogueDroitsProfils, ListsOfCategories) {
    EXPECT_EQ(NombreCategories(TUC_Admin), 15);
    EXPECT_EQ(NombreCategories(TUC_Modif), 15);
    EXPECT_EQ(NombreCategories(TUC_Consult), 10);
    for (std::uint8_t p = 0; p < 15; ++p) {
        // Admin and Modif are held to one shared array, so moving a category in one list means
        // moving it in the other.
        EXPECT_EQ(CategorieDuCatalogue(TUC_Admin, p)->Categorie, kCategoriesListeComplete[p]);
        EXPECT_EQ(CategorieDuCatalogue(TUC_Modif, p)->Categorie, kCategoriesListeComplete[p]);
    }
    for (std::uint8_t p = 0; p < 10; ++p)
        EXPECT_EQ(CategorieDuCatalogue(TUC_Consult, p)->Categorie, kCategoriesListeConsultation[p]);
    // The administration enumerations only where the two kinds differ.
    for (std::uint8_t p = 0; p < 15; ++p) {
        const std::string admin = CategorieDuCatalogue(TUC_Admin, p)->Enumeration;
        // Administration, teachers and students are the three categories whose lines differ
        // between the kinds. Admin alone has the line for changing users' passwords (111), whereas
        // Modif alone has the lines that reset those of teachers (17), students (29) and parents
        // (64). The other twelve positions use one enumeration for both kinds.
        const bool propre = p == 1 || p == 4 || p == 6;
        EXPECT_EQ(admin.rfind("TypeUA_Admin_", 0) == 0, propre) << admin;
        // The complement of the check above: outside the three positions both kinds must name the
        // very same enumeration, and at those three the names must differ.
        EXPECT_EQ(admin == CategorieDuCatalogue(TUC_Modif, p)->Enumeration, !propre) << admin;
    }
    // The named constants must agree with the lists: Horaire is at 6 in the Consult list and Cours
    // at 8 in the Modif list. A constant is valid only for the list it was defined for, as Horaire
    // is at 10 in the other two.
    EXPECT_EQ(PositionDansListe(TUC_Consult, Horaire), kPositionConsultationHoraire);
    EXPECT_EQ(PositionDansListe(TUC_Modif, Cours), kPositionCours);
    // A category absent from a list gives -1, so a caller has to test the result before using it
    // as a position.
    EXPECT_EQ(PositionDansListe(TUC_Consult, Admin), -1);
    EXPECT_EQ(PositionDansListe(TUC_Consult, Matieres), -1);
}

// Looks lines up by enumerator where the comparison with the tables uses plain indexes. This ties
// the declared enumerations to the order of the catalogue: an enumerator inserted without its line
// would make these lookups land on another right.
TEST(CatalogueDroitsProfils, NamedLinesAndTheirRights) {
    // TUAAAdm_Mdp is the sixth line of the Admin block, ordinal 5, and must carry right 111.
    const auto* mdp = ItemDuCatalogue(TUC_Admin, kPositionAdministration, TUAAAdm_Mdp);
    ASSERT_NE(mdp, nullptr);
    EXPECT_EQ(mdp->Droit, 111);
    // Position 10 is Horaire. The line is shown as ticked from 66, the right to assign the costs,
    // and 65, which Consult uses for viewing them, is written along with it.
    const auto* coutsEns = ItemDuCatalogue(TUC_Modif, 10, TUAMHor_CH_Ens);
    ASSERT_NE(coutsEns, nullptr);
    EXPECT_EQ(coutsEns->Droit, 66);
    EXPECT_EQ(coutsEns->DroitAussi, 65);
    // The last enumerator plus one must equal the number of lines, which shows that the
    // enumeration and the catalogue end together. The literal 20 below also catches both growing
    // at once: 6 headings and 14 rights.
    EXPECT_EQ(CategorieDuCatalogue(TUC_Modif, kPositionCommunication)->Items.size(),
              TUAMCom_CasierNumerique_Diffusion + 1u);
    EXPECT_EQ(CategorieDuCatalogue(TUC_Modif, kPositionCommunication)->Items.size(), 20u);
    // Four headings and twelve rights make 16.
    EXPECT_EQ(CategorieDuCatalogue(TUC_Consult, kPositionConsultationHoraire)->Items.size(), 16u);
    // The modification enumeration of Administration has no password line.
    for (const auto& item : CategorieDuCatalogue(TUC_Modif, kPositionAdministration)->Items)
        EXPECT_NE(item.Droit, 111) << Utf16VersUtf8(item.Nom);
}

// Hiding depends on the kind, the position, the ordinal and the country together, and the test
// varies them one at a time. The line stays in the catalogue in all cases, so ordinals do not
// shift from one country to another; code that shows the lines has to ask EstItemCache.
TEST(CatalogueDroitsProfils, TheMailServiceLineIsHiddenOutsideFrance) {
    const auto* ligne = ItemDuCatalogue(TUC_Modif, kPositionCommunication, TUAMCom_EnvoiMaileva);
    ASSERT_NE(ligne, nullptr);
    EXPECT_EQ(ligne->Droit, 98);
    for (auto genre : {TUC_Admin, TUC_Modif}) {
        // The same line is asked for twice with only the country changed, so the two answers
        // differ because of the country alone.
        EXPECT_FALSE(EstItemCache(genre, kPositionCommunication, TUAMCom_EnvoiMaileva, FRANCE));
        EXPECT_TRUE(EstItemCache(genre, kPositionCommunication, TUAMCom_EnvoiMaileva, BELGIQUE));
        // The neighbouring line, ordinal 4, stays visible: the whole category is not hidden with
        // the one line.
        EXPECT_FALSE(EstItemCache(genre, kPositionCommunication, TUAMCom_EnvoiEMail, BELGIQUE));
        // Position 13 is Absence, which has only four lines, so ordinal 5 does not exist there.
        // The answer must still be false, since an ordinal means nothing without its position.
        EXPECT_FALSE(EstItemCache(genre, 13, TUAMCom_EnvoiMaileva, BELGIQUE));
    }
    // The consultation Communication has no such line: its ordinal 5 is
    // another right.
    EXPECT_FALSE(EstItemCache(TUC_Consult, 9, TUAMCom_EnvoiMaileva, BELGIQUE));
}

// Every value of a small tree reads and writes exactly the catalogue's
// fields.
template <class E>
void ComparerArbre(TypeUtilisateurCategorie AGenre, std::uint8_t APosition) {
    // E is the enumeration of the tree and must be the one the catalogue names at this kind and
    // position. Its values are reached by casting line indexes, so the two must have the same
    // order and the same headings.
    const auto* categorie = CategorieDuCatalogue(AGenre, APosition);
    // In this helper ASSERT returns from the helper only. The calling test goes on with the next
    // tree.
    ASSERT_NE(categorie, nullptr);
    SCOPED_TRACE(categorie->Enumeration);
    for (std::uint32_t i = 0; i < categorie->Items.size(); ++i) {
        const auto& item = categorie->Items[i];
        const auto valeur = static_cast<E>(i);
        SCOPED_TRACE(Utf16VersUtf8(item.Nom));
        EXPECT_EQ(Libelle(valeur), ChargerChaineRessource(item.Libelle));
        TypeDroitsFonctionnelsAdmin droits;
        // Starts from a fresh set of rights and ticks one value. The check counts on a new set
        // having all its fields false: one that started true would appear as written.
        EcrireDans(valeur, droits, true);
        std::set<int> ecrits;
        // Goes through all the fields and not just the expected ones, so a write to an unrelated
        // right is caught too.
        for (int c = 0; c < TypeDroitsFonctionnelsAdmin::kNombreChamps; ++c)
            if (droits.Champs[c]) ecrits.insert(c);
        std::set<int> attendus;
        // The expected fields are the line's right, the one written with it and the one set on
        // ticking, with negative numbers skipped. TUAMEtu_Fin_Editer gives {103, 104},
        // TUAMEns_Ens_Raz_mdp gives {17}, and a heading gives the empty set, so ticking a heading
        // must write nothing.
        for (int c : {item.Droit, item.DroitAussi, item.DroitSiCoche})
            if (c >= 0) attendus.insert(c);
        EXPECT_EQ(ecrits, attendus);
        // A heading has no field to read, and its negative number must not be used as an index
        // below.
        if (item.Droit < 0) continue;
        TypeDroitsFonctionnelsAdmin seul;
        // Only the line's own right is set, to show that reading depends on it alone.
        // TUAMEtu_Fin_Editer must read as ticked with 104 set and 103 clear, although ticking it
        // writes both.
        seul.Champs[item.Droit] = true;
        EXPECT_TRUE(LireDans(valeur, seul));
        seul.Champs[item.Droit] = false;
        EXPECT_FALSE(LireDans(valeur, seul));
    }
}

// The enumeration is spelled out in each call because it does not appear in the helper's
// parameters and cannot be deduced. Each one must be paired with the kind and position the tables
// give it: 4 for teachers and 6 for students, with separate Admin and Modif enumerations.
TEST(CatalogueDroitsProfils, TheTeachersAndStudentsTreesAgree) {
    ComparerArbre<TypeUA_Modif_Ens>(TUC_Modif, 4);
    ComparerArbre<TypeUA_Admin_Ens>(TUC_Admin, 4);
    ComparerArbre<TypeUA_Modif_Etu>(TUC_Modif, 6);
    ComparerArbre<TypeUA_Admin_Etu>(TUC_Admin, 6);
}

}  // namespace
}  // namespace vx::tests
