#pragma once
// TFicheAS_ConfigClientCasOV: "Identification des utilisateurs", how a CAS
// user is matched to a user of the product (the CAS user name or one of
// its attributes, what happens at a first connection, which attributes
// carry the name, first name, birth date, postal code and profile, and
// which profile values mean each category). The CAS edit window opens it
// on a copy of the record it edits and takes the record back on OK:
//
//   TFicheAS_ConfigClientCasOV fiche(proprietaire);
//   fiche.SetLectureSeule(lectureSeule);
//   fiche.ChargerParametres(parametres);
//   if (fiche.ShowModal() == mrOk) fiche.LireParametres(parametres);
//
// The record keeps what the dialog does not show (the product-identifier
// attribute, the filters of the unknown and inspectors' profiles, the
// mail settings). A first-connection mode the combo cannot show (looking
// users up by their product identifier) is shown as the closest entry
// and kept as it was unless the administrator picks another entry: a
// mere look at the dialog must not change who may sign in.

#include <array>

#include "console/serveurhttp/delegation/ControlesDelegation.h"
#include "foundation/core/ChaineRessource.h"
#include "http/delegation/Type_ParamAuthCas.h"
#include "ui/forms/fiches/VXSkinForm.h"

namespace vx {

VX_RESOURCESTRING(Chaines_OV_RS_TitreFenetreCas, u"Identification des utilisateurs");
VX_RESOURCESTRING(Chaines_OV_RS_GroupBoxAttributLogin,
                  u"Définition de l'identifiant commun à CAS et ORVANNE");
VX_RESOURCESTRING(Chaines_OV_RS_rbSubject, u"Utiliser l'identifiant utilisateur CAS (Subject)");
VX_RESOURCESTRING(Chaines_OV_RS_rbAttributLogin, u"Utiliser l'attribut CAS :");
VX_RESOURCESTRING(Chaines_OV_RS_GroupBoxPremiereConnexion,
                  u"Reconnaissance de l'utilisateur dans ORVANNE à la première connexion");
VX_RESOURCESTRING(Chaines_OV_RS_ComboPremiereConnexion_0, u"Avec l'identité de l'utilisateur");
VX_RESOURCESTRING(Chaines_OV_RS_ComboPremiereConnexion_2, u"Par double authentification");
VX_RESOURCESTRING(Chaines_OV_RS_ComboPremiereConnexion_3,
                  u"Avec l'identifiant CAS renseigné dans ORVANNE");
VX_RESOURCESTRING(Chaines_OV_RS_GroupBoxAutresAttributs, u"Attributs CAS utilisés");
VX_RESOURCESTRING(Chaines_OV_RS_lbNomAttributNom, u"Nom :");
VX_RESOURCESTRING(Chaines_OV_RS_lbNomAttributPrenom, u"Prénom :");
VX_RESOURCESTRING(Chaines_OV_RS_lbNomAttributDateNaissance, u"Date de naissance :");
VX_RESOURCESTRING(Chaines_OV_RS_lbNomAttributCodePostal, u"Code Postal :");
VX_RESOURCESTRING(Chaines_OV_RS_lbNomAttributCategories, u"Profil d'utilisateur :");
VX_RESOURCESTRING(Chaines_OV_RS_lbInfoAccesRefuse,
                  u"Ce choix nécessite que les identifiants CAS soient déjà renseignés dans "
                  u"ORVANNE.");
VX_RESOURCESTRING(Chaines_OV_RS_Valider, u"Valider");
VX_RESOURCESTRING(Chaines_OV_RS_Annuler, u"Annuler");
VX_RESOURCESTRING(FicheAS_ConfigClientCasOV_RS_ProfilEnseignants, u"Enseignants");
VX_RESOURCESTRING(FicheAS_ConfigClientCasOV_RS_ProfilEtudiants, u"Étudiants");
VX_RESOURCESTRING(FicheAS_ConfigClientCasOV_RS_ProfilParents, u"Parents");
VX_RESOURCESTRING(FicheAS_ConfigClientCasOV_RS_ProfilEntreprise, u"Entreprise");
VX_RESOURCESTRING(FicheAS_ConfigClientCasOV_RS_ProfilSecretariat, u"Sécretariat");
VX_RESOURCESTRING(FicheAS_ConfigClientCasOV_RS_ProfilAppariteurs, u"Appariteurs");
VX_RESOURCESTRING(FicheAS_ConfigClientCasOV_RS_GroupBoxFiltres_S,
                  u"Personnalisation des valeurs de l'attribut CAS \"%s\"");

// The profiles that have a filter edit, in the order of the edits.
inline constexpr TypeProfilUtilisateurCas kProfilsFiltresCas[] = {
    pucProfesseurs,         pucEleves, pucParents, pucMaitresDeStage, pucPersonnelsAdministratifs,
    pucPersonnelsTechniques};
inline constexpr std::size_t kNombreFiltresCas = std::size(kProfilsFiltresCas);

class TFicheAS_ConfigClientCasOV : public TVXSkinForm {
public:
    explicit TFicheAS_ConfigClientCasOV(TComponent* AOwner);

    // Every group, label, edit, the combo and "Valider" disabled when set;
    // "Annuler" always closes.
    void SetLectureSeule(bool ALectureSeule);
    void ChargerParametres(const TypeParamAuthCas& AParametres);
    void LireParametres(TypeParamAuthCas& AParametres);

    TVXGroupBox* GroupBoxAttributLogin = nullptr;
    TVXRadioButton* rbSubject = nullptr;
    TVXRadioButton* rbAttributLogin = nullptr;
    TVXEdit* edNomAttributLogin = nullptr;
    TVXGroupBox* GroupBoxPremiereConnexion = nullptr;
    TVXComboBox* ComboPremiereConnexion = nullptr;
    TVXSkinPanel* PanelInfoAuth = nullptr;
    TVXGroupBox* GroupBoxAutresAttributs = nullptr;
    TVXLabel* lbNomAttributNom = nullptr;
    TVXEdit* edNomAttributNom = nullptr;
    TVXLabel* lbNomAttributPrenom = nullptr;
    TVXEdit* edNomAttributPrenom = nullptr;
    TVXLabel* lbNomAttributDateNaissance = nullptr;
    TVXEdit* edNomAttributDateNaissance = nullptr;
    TVXLabel* lbNomAttributCodePostal = nullptr;
    TVXEdit* edNomAttributCodePostal = nullptr;
    TVXLabel* lbNomAttributCategories = nullptr;
    TVXEdit* edNomAttributCategories = nullptr;
    TVXGroupBox* GroupBoxFiltres = nullptr;
    // In the order of kProfilsFiltresCas.
    std::array<TVXLabel*, kNombreFiltresCas> LabelsCategories{};
    std::array<TVXEdit*, kNombreFiltresCas> EditsCategories{};
    TVXSkinPanel* PanelAccesRefuse = nullptr;
    TVXLabel* lbInfoAccesRefuse = nullptr;
    TVXButton* btnValider = nullptr;
    TVXButton* btnAnnuler = nullptr;

    TVXEdit* edCategorieProfesseurs() const { return EditsCategories[0]; }
    TVXEdit* edCategorieEleves() const { return EditsCategories[1]; }
    TVXEdit* edCategorieParents() const { return EditsCategories[2]; }
    TVXEdit* edCategorieEntreprise() const { return EditsCategories[3]; }
    TVXEdit* edCategoriePersonnels() const { return EditsCategories[4]; }
    TVXEdit* edCategorieAppariteurs() const { return EditsCategories[5]; }

    void ComboPremiereConnexionChange();
    void SurModificationParametre();

private:
    TypeParamAuthCas FParametres;
    // An entry was picked since the record was loaded.
    bool FModeChoisi = false;
    bool FLectureSeule = false;
    bool FNotifier = false;
};

}  // namespace vx
