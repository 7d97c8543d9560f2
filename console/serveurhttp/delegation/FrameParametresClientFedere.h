#pragma once
// What the SAML and WS-Federation edit windows of a delegation
// configuration share (FrameParametresClientSaml.h,
// FrameParametresClientWsFed.h): the name, the identity provider's
// metadata address that the server checks, the login address the check
// found, the public metadata and direct-login addresses derived from the
// configuration's service address, the direct-login option, and the
// "Valider" that only a reached provider allows.
//
// Leaving the metadata address asks the server to check it: a text that
// does not begin with "http" is refused with a message and sends nothing;
// an "http://" one first asks the administrator to accept the risk (No
// sends nothing); otherwise the check goes out with a fresh call
// identifier and the window waits (the gauge) for the server's answer on
// the protocol's notification. Only the answer to the latest call counts;
// a refused or declined address leaves the window in scs_Inconnu, so that
// it cannot be validated with an address nobody checked. A failed check
// shows the server's reason under the error label.
//
// The window keeps the service address as the provider gives it and never
// changes it. UI thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "console/serveurhttp/delegation/ControlesDelegation.h"
#include "console/serveurhttp/delegation/FournisseursInformationDelegation.h"
#include "ui/forms/fiches/VXSkinForm.h"
#include "ui/forms/interfaces/IMonsieurFiche.h"

namespace vx {

VX_RESOURCESTRING(FrameParametresClientFedere_RS_NomDelegation, u"Nom de la délégation :");
VX_RESOURCESTRING(FrameParametresClientFedere_RS_ParametresIdentification,
                  u"Paramètres d'identification des utilisateurs");
VX_RESOURCESTRING(FrameParametresClientFedere_RS_UrlLogin, u"URL d'authentification :");
VX_RESOURCESTRING(FrameParametresClientFedere_RS_UrlInvalideTitre,
                  u"L'URL saisie n'est pas valide");
VX_RESOURCESTRING(FrameParametresClientFedere_RS_UrlInvalide,
                  u"Elle doit impérativement commencer par \"https://\" ou \"http://\"");
VX_RESOURCESTRING(FrameParametresClientFedere_RS_ToutLeTemps, u"Tout le temps");
VX_RESOURCESTRING(FrameParametresClientFedere_RS_PasDeReponse,
                  u"Seulement si le serveur ne répond pas");
VX_RESOURCESTRING(FrameParametresClientFedere_RS_NePasLire, u"Ne pas lire cet attribut");
VX_RESOURCESTRING(FrameParametresClientFedere_RS_ChoixClaim_S,
                  u"Choix de la revendication pour l'attribut : %0:s");
VX_RESOURCESTRING(FrameParametresClientFedere_RS_IdentificationUtilisateurs,
                  u"Identification des utilisateurs");
VX_RESOURCESTRING(FrameParametresClientFedere_RS_IdentifiantUnique, u"Identifiant unique");
VX_RESOURCESTRING(FrameParametresClientFedere_RS_NonOffert_S,
                  u"%s (n'est plus proposé par le fournisseur d'identité)");

// The help sheets of a window, by context (login direct, metadata
// address, public address, metadata download); empty: no help button.
enum TypeContexteAideFederee : std::uint8_t {
    CAFed_LoginDirect,
    CAFed_UrlServeur,
    CAFed_UrlPublique,
    CAFed_TelechargerMetadata
};
using TypeTableauContexteAideFederee = std::array<String, 4>;

// A protocol's texts and control names.
struct TypeTextesFenetreFederee {
    // Suffix of the protocol's control names ("Saml", "WsFed").
    String SuffixeNoms;
    String TitreUrlServeur;     // "Url du serveur Saml"
    String ErreurContact;       // "Impossible de contacter le serveur Saml"
    String TitreUrlPublique_S;  // "URL de %0:s pour le serveur Saml :"
    String LoginDirect_S;       // "Autoriser l'authentification directe par %s ..."
    String HintParametres;      // the hint of btnParametresIdentification
};

// The values a window shows and edits, the protocol's record aside.
struct TypeValeursFenetreFederee {
    String UrlLogin;
    String UrlMetadataServeur;
    bool LoginDirect = false;
    bool DirectToutLeTemps = false;
    bool DirectPasDeReponse = false;
};

// What a check's subscriber offers the window besides the notification:
// to forget the window once it no longer waits for that call.
class IAbonneVerificationFederee {
public:
    virtual ~IAbonneVerificationFederee() = default;
    virtual void Oublier() = 0;
};

class TFrameParametresClientFedere : public TVXSkinForm, public IFrameASParametresDelegation {
public:
    ~TFrameParametresClientFedere() override;

    // IFrameASParametresDelegation.
    bool CertificatAbandonne() override { return !FCertificat; }
    void Initialiser(bool ALectureSeule, const String& ACaption, ICertificat* ACertificat) override;
    bool Executer() override;

    // The check of the metadata address, as leaving its edit runs it.
    void EditUrlServeurExit();
    // The answers of the check of call AIdAppel (another call's are
    // ignored): the state given, and on success the login address and
    // claims found.
    void SurErreurVerification(const TGUID& AIdAppel, const String& AMessage,
                               TypeStatutContactServeur AEtat);
    // The values of a validated window into the provider (Executer on OK).
    virtual void Valider() = 0;

    TypeStatutContactServeur Etat() const { return FEtat; }
    // The identifier of the pending check (zero when none).
    const TGUID& AppelEnCours() const { return FAppel; }
    bool LectureSeule() const { return FLectureSeule; }

    TVXSkinPanel* PanelPrincipal = nullptr;
    TVXLabel* LabelNomDelegation = nullptr;
    TVXEdit* EditNomDelegation = nullptr;
    TVXButton* btnParametresIdentification = nullptr;
    TVXLabel* lblTitreUrlServeur = nullptr;
    TVXFlatBoutonImage* BtnAideUrlServeur = nullptr;
    TVXEdit* EditUrlServeur = nullptr;
    TVXGaugeInfinie* gaugeContactServeur = nullptr;
    TVXLabel* lblErreurContactServeur = nullptr;
    TVXSkinPanel* pnlUrlLogin = nullptr;
    TVXLabel* lblUrlLogin = nullptr;
    TVXEdit* zurUrlLogin = nullptr;
    TVXLabel* lblTitrelUrlPublique = nullptr;
    TVXFlatBoutonImage* BtnAideUrlPublique = nullptr;
    TVXEdit* EditUrlService = nullptr;
    TVXCheckBox* chkLoginDirect = nullptr;
    TVXFlatBoutonImage* BtnAideLoginDirect = nullptr;
    TVXEdit* EditLoginDirect = nullptr;
    TVXRadioButton* rbToutLeTemps = nullptr;
    TVXRadioButton* rbPasDeReponse = nullptr;
    TPanel* PanelBoutons = nullptr;
    TVXButton* BtnOK = nullptr;
    TVXButton* BtnCancel = nullptr;

protected:
    TFrameParametresClientFedere(TComponent* AOwner, TGestionServeurAdministre& AEntite,
                                 RefPtr<IMonsieurFiche> AMonsieurFiche,
                                 const TypeTextesFenetreFederee& ATextes,
                                 const TypeTableauContexteAideFederee& AAides);

    // The protocol's part of Initialiser: the values and the state from
    // the provider (the name aside).
    virtual void Charger(TypeValeursFenetreFederee& AValeurs, String& AUrlDeService,
                         TypeStatutContactServeur& AEtat) = 0;
    // Sends the check; the provider shows a failure of the call.
    virtual void DemanderVerification(const TGUID& AIdAppel, const String& AUrl) = 0;
    // The multiplexer of the protocol's notification, and a subscriber of
    // it for one call (an IAbonneVerificationFederee too: it calls
    // SurErreurVerification and the protocol's success handler until it is
    // told to forget the window).
    virtual RefPtr<IInvocateurMultiple> Multiplexeur() = 0;
    virtual RefPtr<IInterface> CreerAbonne(const TGUID& AIdAppel) = 0;
    virtual void ParametresIdentificationClick() = 0;
    // The claims dialog ("FicheAS_ConfigClient" and the protocol's suffix)
    // around the frame ACreer makes and loads for it; APrendre gets that
    // frame when the dialog is validated, before the dialog goes.
    void OuvrirIdentification(const std::function<TWinControl*(TComponent*)>& ACreer,
                              const std::function<void(TWinControl*)>& APrendre);
    // The frame of the claims dialog while it is open.
    TWinControl* CadreIdentificationOuvert() const { return FCadreOuvert; }
    String NomSaisi() const;
    // The protocol's read-only rules and layout, after the common ones.
    virtual void AppliquerLectureSeule() {}
    // Controls the protocol adds below the direct-login block.
    virtual void EmpilerSupplements(int& ABas) { (void)ABas; }

    // The success of call AIdAppel: the subscriber dropped, the login
    // address shown again, the state taken. False for another call.
    bool PrendreReussite(const TGUID& AIdAppel, const String& AUrlLogin,
                         TypeStatutContactServeur AEtat);
    // The values shown (steps 1 and 2 of showing), the derived addresses
    // left as they are.
    void AfficherValeurs();
    void AfficherEtat();
    // The values as the controls hold them.
    TypeValeursFenetreFederee ValeursSaisies() const;
    void PositionnerSous(TControl* AControle, int& ABas, int AEcart) const;

    TGestionServeurAdministre& FEntite;
    RefPtr<IMonsieurFiche> FMonsieurFiche;
    TypeTableauContexteAideFederee FAides;
    TypeValeursFenetreFederee FValeurs;
    String FUrlDeService;
    TypeStatutContactServeur FEtat = scs_Inconnu;
    bool FLectureSeule = false;
    RefPtr<ICertificat> FCertificat;
    String FErreurServeur;

private:
    void AbandonnerVerification();
    void Disposer();
    void AfficherAide(TypeContexteAideFederee AContexte);

    TypeTextesFenetreFederee FTextes;
    TGUID FAppel{};
    RefPtr<IInterface> FAbonne;
    RefPtr<IInvocateurMultiple> FMultiplexeur;
    // The "http://" address the administrator last accepted.
    String FUrlNonSecuriseeAcceptee;
    TWinControl* FCadreOuvert = nullptr;
};

// What a protocol's window changes only by its types, given by P:
// Fournisseur (the provider's interface, with VerifierUrlMetadata),
// Notification (the interface the checks answer through) and Cadre (the
// claims frame). The check is sent with the name the window holds.
template <class P>
class TFrameParametresClientFedereDe : public TFrameParametresClientFedere {
public:
    // The claims dialog's frame while it is open (tests).
    typename P::Cadre* CadreOuvert() const {
        return static_cast<typename P::Cadre*>(CadreIdentificationOuvert());
    }

protected:
    TFrameParametresClientFedereDe(TComponent* AOwner, TGestionServeurAdministre& AEntite,
                                   RefPtr<IMonsieurFiche> AMonsieurFiche,
                                   typename P::Fournisseur* AFournisseur,
                                   const TypeTextesFenetreFederee& ATextes,
                                   const TypeTableauContexteAideFederee& AAides)
        : TFrameParametresClientFedere(AOwner, AEntite, std::move(AMonsieurFiche), ATextes, AAides),
          FFournisseur(AFournisseur) {}

    // The claims frame made for the dialog AFiche and loaded; what a
    // validated dialog keeps of it.
    virtual typename P::Cadre* CreerCadre(TComponent* AFiche) = 0;
    virtual void PrendreCadre(const typename P::Cadre& ACadre) = 0;

    void DemanderVerification(const TGUID& AIdAppel, const String& AUrl) override {
        FFournisseur->SetNom(NomSaisi());
        FFournisseur->VerifierUrlMetadata(AIdAppel, AUrl);
    }
    RefPtr<IInvocateurMultiple> Multiplexeur() override {
        return FEntite.GetInvocateurNotifications(DescriptionType<typename P::Notification>::Get());
    }
    void ParametresIdentificationClick() override {
        OuvrirIdentification([this](TComponent* AFiche) { return CreerCadre(AFiche); },
                             [this](TWinControl* ACadre) {
                                 PrendreCadre(*static_cast<typename P::Cadre*>(ACadre));
                             });
    }

    RefPtr<typename P::Fournisseur> FFournisseur;
};

// The dialog "Identification des utilisateurs" that hosts a claims frame:
// "Valider" (always accepted) and "Annuler"; shown, it takes the frame as
// its child and grows to hold it with its margins.
class TFicheIdentificationUtilisateurs : public TVXSkinForm {
public:
    explicit TFicheIdentificationUtilisateurs(TComponent* AOwner);
    // The frame hosted; its owner is the dialog.
    void Heberger(TWinControl* ACadre, bool ALectureSeule);

    TPanel* PanelBoutons = nullptr;
    TVXButton* BtnValider = nullptr;
    TVXButton* BtnAnnuler = nullptr;

private:
    TWinControl* FCadre = nullptr;
};

// The text of an attribute's edit: the claim's description, "Ne pas lire
// cet attribut" for no URI, and for a URI that the provider no longer
// offers the URI itself, said to be no longer offered (it is kept: the
// users it matched must still be found).
String TexteClaim(const std::vector<TypeClaim>& AClaims, const String& AUri);

// The choice of a claim for an attribute (the standard enumeration prompt
// by default): the position chosen among ALabels, or -1. Tests put their
// own in its place; an empty function restores the prompt.
using FonctionChoixClaim = std::function<std::int32_t(
    const String& ATitre, const std::vector<String>& ALabels, std::int32_t ADefaut)>;
void DefinirChoixClaim(FonctionChoixClaim AChoix);
std::int32_t ChoisirClaim(const String& ATitre, const std::vector<String>& ALabels,
                          std::int32_t ADefaut);

// The window factory of one federated protocol's providers: a provider of
// another protocol gets no window (nil).
template <class IFournisseurProtocole>
class TFournisseurFrameParametresDelegationFederee_
    : public Implements<TObjetInterfacable, IFournisseurFrameConfigurationDelegation> {
public:
    TFournisseurFrameParametresDelegationFederee_(TGestionServeurAdministre& AEntite,
                                                  RefPtr<IMonsieurFiche> AMonsieurFiche)
        : FEntite(AEntite), FMonsieurFiche(std::move(AMonsieurFiche)) {}
    std::unique_ptr<IFrameASParametresDelegation> CreerFenetre(
        IFournisseurInformationDelegation* AFournisseur) override {
        RefPtr<IFournisseurProtocole> fournisseur = Supports<IFournisseurProtocole>(AFournisseur);
        if (!fournisseur) return nullptr;
        return CreerFenetreProtocole(fournisseur.get());
    }

protected:
    virtual std::unique_ptr<IFrameASParametresDelegation> CreerFenetreProtocole(
        IFournisseurProtocole* AFournisseur) = 0;

    TGestionServeurAdministre& FEntite;
    RefPtr<IMonsieurFiche> FMonsieurFiche;
};

}  // namespace vx
