#pragma once
// The edit window of one WS-Federation delegation configuration of the
// web server (what it shares with the SAML one:
// FrameParametresClientFedere.h), the claims frame that says how the
// provider's claims identify a user, and the window factory the
// WS-Federation providers are given.
//
// A validated window writes into the provider the name, the settings
// record (its direct-login option and mode and its metadata address as
// the controls hold them, the claims choices as the claims dialog left
// them) and the forced entity identifier; never the service address. The
// entity-identifier box is shown only when the server's record accepts
// one; hidden, its value goes back as it was loaded.
//
// A claim URI that the provider no longer offers stays chosen: it is
// shown as no longer offered and saved as it was, so that the users it
// matched are still found. UI thread only.

#include <array>
#include <vector>

#include "console/serveurhttp/delegation/FrameParametresClientFedere.h"
#include "ui/controls/conteneurs/PanneauSkin.h"

namespace vx {

VX_RESOURCESTRING(FrameParametresClientWsFed_RS_TitreUrlServeur, u"Url du serveur Ws-Federation");
VX_RESOURCESTRING(FrameParametresClientWsFed_RS_ErreurContact,
                  u"Impossible de contacter le serveur Ws-Federation");
VX_RESOURCESTRING(FrameParametresClientWsFed_RS_TitreUrlPublique_S,
                  u"URL de %0:s pour le serveur Ws-Federation :");
VX_RESOURCESTRING(FrameParametresClientWsFed_RS_LoginDirect_S,
                  u"Autoriser l'authentification directe par %s (sans interroger le serveur "
                  u"Ws-Federation) à l'URL :");
VX_RESOURCESTRING(FrameParametresClientWsFed_RS_HintParametres,
                  u"Il est nécessaire de rapprocher les informations fournies par le serveur "
                  u"Ws-Federation (Claims ou revendications) des informations connues dans la "
                  u"base de données (identifiant unique, nom, ...) pour pouvoir identifier "
                  u"l'utilisateur connecté.");
VX_RESOURCESTRING(FrameParametresClientWsFed_RS_EntityIdForce,
                  u"Forcer l'utilisation d'un identifiant unique dédié pour les échanges avec le "
                  u"fournisseur d'identité.");
VX_RESOURCESTRING(FrameParametresClientWsFed_RS_Nom, u"Nom");
VX_RESOURCESTRING(FrameParametresClientWsFed_RS_Prenom, u"Prénom");
VX_RESOURCESTRING(FrameParametresClientWsFed_RS_DateNaissance, u"Date de naissance");
VX_RESOURCESTRING(FrameParametresClientWsFed_RS_CodePostal, u"Code postal");
VX_RESOURCESTRING(FrameParametresClientWsFed_RS_Groupe, u"Groupe utilisateur");
VX_RESOURCESTRING(FrameParametresClientWsFed_RS_RechercheParIdentite, u"Recherche par identité");
VX_RESOURCESTRING(FrameParametresClientWsFed_RS_Groupes_S,
                  u"Personnalisation des valeurs de l'attribut %s");
VX_RESOURCESTRING(FrameParametresClientWsFed_RS_Enseignants, u"Enseignants");
VX_RESOURCESTRING(FrameParametresClientWsFed_RS_Etudiants, u"Étudiants");
VX_RESOURCESTRING(FrameParametresClientWsFed_RS_Parents, u"Parents");
VX_RESOURCESTRING(FrameParametresClientWsFed_RS_Secretariat, u"Secrétariat");
VX_RESOURCESTRING(FrameParametresClientWsFed_RS_Appariteurs, u"Appariteurs");
VX_RESOURCESTRING(FrameParametresClientWsFed_RS_Entreprise, u"Entreprise (Maîtres de stage)");

// A user kind offered for group values and its label.
struct TypeProfilGroupeWsFed {
    TypeProfilUtilisateurCas Profil;
    String Libelle;
};
// The web server's, in their order.
std::vector<TypeProfilGroupeWsFed> ProfilsGroupesWsFedServeurHttp();

class TFrameASConfigClientWsFed : public TVXSkinPanel {
public:
    TFrameASConfigClientWsFed(TComponent* AOwner,
                              const std::vector<TypeProfilGroupeWsFed>& AProfils);

    void Charger(const TypeParamAuthWsFed& AParamAuthWsFed);
    void SetLectureSeule(bool ALectureSeule);
    // The browse button of attribute AAttribut; a choice shows that claim.
    void Parcourir(TypeAttributUtilisateurWsFed AAttribut);
    // The labels the prompt offers for AAttribut (the claims, after "Ne pas
    // lire cet attribut" but for the unique identifier).
    std::vector<String> Choix(TypeAttributUtilisateurWsFed AAttribut) const;
    // The loaded record with the frame's choices.
    TypeParamAuthWsFed Enregistrer() const;
    void AppliquerActivation();

    struct Ligne {
        TVXLabel* Libelle = nullptr;
        TVXEdit* Edit = nullptr;
        TVXButton* Bouton = nullptr;
    };
    std::array<Ligne, kNombreAttributsWsFed> Attributs{};
    TVXCheckBox* chkRechercheParIdentite = nullptr;
    TVXGroupBox* grpGroupes = nullptr;
    // One per user kind given, in their order.
    std::vector<TVXLabel*> LibellesGroupes;
    std::vector<TVXEdit*> EditsGroupes;

private:
    void AfficherAttribut(TypeAttributUtilisateurWsFed AAttribut);
    void DisposerLargeurs();

    std::vector<TypeProfilGroupeWsFed> FProfils;
    TypeParamAuthWsFed FParamAuthWsFed;
    std::array<String, kNombreAttributsWsFed> FUris{};
    bool FLectureSeule = false;
};

struct TProtocoleFenetreWsFed {
    using Fournisseur = IFournisseurInformationWsFed;
    using Notification = INotifASIntegrationWsFed;
    using Cadre = TFrameASConfigClientWsFed;
};

class TFrameParametresClientWsFed : public TFrameParametresClientFedereDe<TProtocoleFenetreWsFed> {
public:
    TFrameParametresClientWsFed(TComponent* AOwner, TGestionServeurAdministre& AEntite,
                                RefPtr<IMonsieurFiche> AMonsieurFiche,
                                IFournisseurInformationWsFed* AFournisseur,
                                std::vector<TypeProfilGroupeWsFed> AProfils, bool AServeurWeb,
                                const TypeTableauContexteAideFederee& AAides);

    void Valider() override;
    // The success of call AIdAppel: only the login address and the claims
    // of AParamAuthWsFed are taken.
    void SurReussiteVerification(const TGUID& AIdAppel, const TypeParamAuthWsFed& AParamAuthWsFed,
                                 TypeStatutContactServeur AEtat);

    // The window's copy of the record (the controls' values not yet in).
    const TypeParamAuthWsFed& ParamAuthWsFed() const { return FParamAuthWsFed; }

    TVXSkinPanel* pnlEntityIdForce = nullptr;
    TVXCheckBox* chkEntityIdForce = nullptr;

protected:
    void Charger(TypeValeursFenetreFederee& AValeurs, String& AUrlDeService,
                 TypeStatutContactServeur& AEtat) override;
    RefPtr<IInterface> CreerAbonne(const TGUID& AIdAppel) override;
    TFrameASConfigClientWsFed* CreerCadre(TComponent* AFiche) override;
    void PrendreCadre(const TFrameASConfigClientWsFed& ACadre) override;
    void AppliquerLectureSeule() override;
    void EmpilerSupplements(int& ABas) override;

private:
    // The record with the controls' direct-login values and address.
    TypeParamAuthWsFed RecordSaisi() const;

    std::vector<TypeProfilGroupeWsFed> FProfils;
    TypeParamAuthWsFed FParamAuthWsFed;
};

using TFournisseurFrameParametresDelegationWsFed_ =
    TFournisseurFrameParametresDelegationFederee_<IFournisseurInformationWsFed>;

class TFournisseurFrameParametresDelegationWsFedHttpOV
    : public TFournisseurFrameParametresDelegationWsFed_ {
public:
    using TFournisseurFrameParametresDelegationFederee_::
        TFournisseurFrameParametresDelegationFederee_;

protected:
    std::unique_ptr<IFrameASParametresDelegation> CreerFenetreProtocole(
        IFournisseurInformationWsFed* AFournisseur) override;
};

// The web server's help sheets: the metadata address's only.
inline const TypeTableauContexteAideFederee kAidesWsFedServeurHttp{
    String(), u"MFicheUrlServeurAdfs", String(), String()};

// Registers the SAML and WS-Federation window factories of the web
// server's delegation (its help sheets from the entity's services).
void InscrireFenetresDelegationFederees();

}  // namespace vx
