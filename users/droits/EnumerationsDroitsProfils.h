#pragma once
// The value types of the rights tree of the profiles screen: one enumeration
// per category and kind of profile, whose values are the lines of the tree
// in their order. A value whose name holds a double underscore is a heading,
// one whose name holds "_S_" a sub-option of the right above it (the
// catalogue spells it "_§_", which an identifier cannot hold); the teachers'
// and students' enumerations live with their small trees
// (TUAadminModifEnseignants.h, TUAadminModifEtudiants.h).

#include <cstdint>

namespace vx {

enum TypeUA_GTr : std::uint8_t {
    TUAGT_Acces_Planning,
    TUAGT_Acces_EtatsRecap,
    TUAGT_Acces_Enseignements,
    TUAGT_Acces_Notation,
    TUAGT_Acces_Competences,
    TUAGT_Acces_Absences,
    TUAGT_Acces_Stages,
    TUAGT_Acces_CourrierSMS,
};

enum TypeUA_Admin_Adm : std::uint8_t {
    TUAAAdm_UE,
    TUAAAdm_UE_S_PA,
    TUAAAdm_UE_S_RC,
    TUAAAdm_SW,
    TUAAAdm_Cloture,
    TUAAAdm_Mdp,
    TUAAAdm_ConsultAutreBase,
};

enum TypeUA_Modif_Adm : std::uint8_t {
    TUAMAdm_UE,
    TUAMAdm_UE_S_PA,
    TUAMAdm_UE_S_RC,
    TUAMAdm_SW,
    TUAMAdm_Cloture,
    TUAMAdm_ConsultAutreBase,
};

enum TypeUA_Modif_Imp : std::uint8_t {
    TUAMImp_Copie,
    TUAMImp_Import,
    TUAMImp_Export,
    TUAMImp_ICAL,
};

enum TypeUA_Modif_Mat : std::uint8_t {
    TUAMMat_Mat_Creer,
    TUAMMat_Mat_Modif,
    TUAMMat_Mat_Suppr,
};

enum TypeUA_Modif_Prm : std::uint8_t {
    TUAMPrm__Prm,
    TUAMPrm_Prm_Creer,
    TUAMPrm_Prm_Modif,
    TUAMPrm_Prm_Modif_S_Affect,
    TUAMPrm_Prm_Suppr,
    TUAMPrm__TDs,
    TUAMPrm_TDs_Creer,
    TUAMPrm_TDs_Modif,
    TUAMPrm_TDs_Modif_S_Affect,
    TUAMPrm_TDs_Suppr,
    TUAMPrm__Rgp,
    TUAMPrm_Rgp_Creer,
    TUAMPrm_Rgp_Modif,
    TUAMPrm_Rgp_Suppr,
};

enum TypeUA_Modif_Sal : std::uint8_t {
    TUAMSal__Sal,
    TUAMSal_Sal_Creer,
    TUAMSal_Sal_Modif,
    TUAMSal_Sal_Suppr,
    TUAMSal__Salle,
    TUAMSal_Sal_Gerer,
    TUAMSal_Sal_Reche,
    TUAMSal_Sal_Reser,
    TUAMSal_Sal_Deman,
    TUAMSal_Sal_Deman_S_Occup,
};

enum TypeUA_Modif_Crs : std::uint8_t {
    TUAMCou__Cours,
    TUAMCou_Cours_Creer,
    TUAMCou_Cours_Modif,
    TUAMCou_Cours_Modif_S_Verro,
    TUAMCou_Cours_Annul,
    TUAMCou_Cours_Suppr,
    TUAMCou__Salle,
    TUAMCou_Salle_Gerer,
    TUAMCou_Salle_Reche,
    TUAMCou_Salle_Reser,
    TUAMCou_Salle_Deman,
    TUAMCou_Salle_Deman_S_Occup,
    TUAMCou__ServicesEns,
    TUAMCou_ServicesEns_Gerer,
};

enum TypeUA_Modif_Don : std::uint8_t {
    TUAMDon__Cursus,
    TUAMDon_Cursus_Creer,
    TUAMDon_Cursus_Modif,
    TUAMDon_Cursus_Suppr,
    TUAMDon__Calend,
    TUAMDon_Calend_Creer,
    TUAMDon_Calend_Modif,
    TUAMDon_Calend_Suppr,
    TUAMDon__Famille,
    TUAMDon_Famille_Gerer,
    TUAMDon_Famille_Affecter,
    TUAMDon__ModeleCours,
    TUAMDon_ModeleCours_Gerer,
    TUAMDon__TypologieCours,
    TUAMDon_EditerTypologieCours,
    TUAMDon__EvaluationsParLesEtudiants,
    TUAMDon_EvalEtu_Creation,
    TUAMDon_EvalEtu_Affectation,
    TUAMDon_EvalEtu_ConsulterResultats,
};

enum TypeUA_Modif_Hor : std::uint8_t {
    TUAMHor__DH,
    TUAMHor_DH_Mat,
    TUAMHor_DH_Ens,
    TUAMHor_DH_Pro,
    TUAMHor_DH_Sal,
    TUAMHor__CH,
    TUAMHor_CH_Gerer,
    TUAMHor_CH_Ens,
    TUAMHor_CH_Sal,
    TUAMHor__RC,
    TUAMHor_RC_Mat,
    TUAMHor_RC_Ens,
    TUAMHor_RC_Pro,
    TUAMHor_RC_Sal,
    TUAMHor_RC_Etu,
    TUAMHor__Pond,
    TUAMHor_Pond_Cours,
};

enum TypeUA_Modif_Not : std::uint8_t {
    TUAMNot_CalendNot_Gerer,
    TUAMNot_ModuleNot_Gerer,
    TUAMNot_SousServ_Gerer,
    TUAMNot_ParamMoy_Modif,
    TUAMNot_Devoir_Gerer,
    TUAMNot_Note_Gerer,
    TUAMNot_RBulletin_Consulter,
    TUAMNot_Maquettes_Gerer,
    TUAMNot_SaisirAppreciation,
    TUAMNot_VoirResultat,
};

enum TypeUA_Modif_Cpt : std::uint8_t {
    TUAMCpt_GereCalendPerioEval,
    TUAMCpt_GereReferentiels,
    TUAMCpt_ConsultRelCompetences,
    TUAMCpt_RemplirRelCompetences,
    TUAMCpt_RemplirRelCompetences_S_YComprisPourEnseignants,
    TUAMCpt_RemplirRelCompetences_S_YComprisMaitresTuteurs,
    TUAMCpt_GereMaqRelCompetences,
};

enum TypeUA_Modif_Abs : std::uint8_t {
    TUAMAbs_Absen_Modif,
    TUAMAbs_Retard_Modif,
    TUAMAbs_Motif_Modif,
    TUAMAbs_Dispense_Modif,
};

enum TypeUA_Modif_Com : std::uint8_t {
    TUAMCom__SMSCourrierMail,
    TUAMCom_EditLettreSMS,
    TUAMCom_EnvoiSMS,
    TUAMCom_EnvoiMDP,
    TUAMCom_EnvoiEMail,
    TUAMCom_EnvoiMaileva,
    TUAMCom__ImpressionPDF,
    TUAMCom_GenerHTML,
    TUAMCom_Impression,
    TUAMCom_GenerPDF,
    TUAMCom__PanLum,
    TUAMCom_PanLum_Gerer,
    TUAMCom__Identite,
    TUAMCom_Identite_GererRappIdentite,
    TUAMCom__Messagerie,
    TUAMCom_InfosSondages,
    TUAMCom_InfosSondages_S_Modif,
    TUAMCom__CasierNumerique,
    TUAMCom_CasierNumerique_Collecte,
    TUAMCom_CasierNumerique_Diffusion,
};

enum TypeUA_Consult_Imp : std::uint8_t {
    TUACImp_Export,
    TUACImp_ICAL,
};

enum TypeUA_Consult_Ens : std::uint8_t {
    TUACRes_Ens_Consult,
    TUACRes_Ens_Consult_S_Occup,
};

enum TypeUA_Consult_Etu : std::uint8_t {
    TUACEtu_Fin_Consulter,
};

enum TypeUA_Consult_Sal : std::uint8_t {
    TUACRes_Sal_Simul,
};

enum TypeUA_Consult_Crs : std::uint8_t {
    TUACCrs_Consulter_Crs,
};

enum TypeUA_Consult_Hor : std::uint8_t {
    TUACHor__DH,
    TUACHor_DH_Mat,
    TUACHor_DH_Ens,
    TUACHor_DH_Pro,
    TUACHor_DH_Sal,
    TUACHor__CH,
    TUACHor_CH_Ens,
    TUACHor_CH_Sal,
    TUACHor__RC,
    TUACHor_RC_Mat,
    TUACHor_RC_Ens,
    TUACHor_RC_Pro,
    TUACHor_RC_Sal,
    TUACHor_RC_Etu,
    TUACHor__Pond,
    TUACHor_Pond_Cours,
};

enum TypeUA_Consult_Not : std::uint8_t {
    TUACNot_RBulletin_Consulter,
    TUACNot_VoirResultat,
};

enum TypeUA_Consult_Cpt : std::uint8_t {
    TUACCpt_ConsultRelCompetences,
};

enum TypeUA_Consult_Com : std::uint8_t {
    TUACCom_EnvoiMDP,
    TUACCom_SWConsult,
    TUACCom_EnvoiEMail,
    TUACCom_Impression,
    TUACCom_GenerPDF,
    TUACCom_InfosSondages,
};

}  // namespace vx
