#pragma once
// The edit window of one SAML 2.0 delegation configuration of the web
// server (what it shares with the WS-Federation one:
// FrameParametresClientFedere.h), the claim frame that chooses the claim
// read as the user's unique identifier, and the window factory the SAML
// providers are given.
//
//   auto fenetre = fournisseur->CreerFenetreParametres();
//   fenetre->Initialiser(publie, u"Paramètres SAML", certificat);
//   if (fenetre->Executer()) extension->ModifierParametres(fournisseur);
//
// A validated window writes into the provider the name, the metadata
// address, the direct-login option and its mode, and the identifier
// claim; never the service address, the claims or the login address
// (those are the server's). UI thread only.

#include <vector>

#include "console/serveurhttp/delegation/FrameParametresClientFedere.h"
#include "ui/controls/conteneurs/PanneauSkin.h"

namespace vx {

VX_RESOURCESTRING(FrameParametresClientSaml_RS_TitreUrlServeur, u"Url du serveur Saml");
VX_RESOURCESTRING(FrameParametresClientSaml_RS_ErreurContact,
                  u"Impossible de contacter le serveur Saml");
VX_RESOURCESTRING(FrameParametresClientSaml_RS_TitreUrlPublique_S,
                  u"URL de %0:s pour le serveur Saml :");
VX_RESOURCESTRING(FrameParametresClientSaml_RS_LoginDirect_S,
                  u"Autoriser l'authentification directe par %s (sans interroger le serveur "
                  u"Saml) à l'URL :");
VX_RESOURCESTRING(FrameParametresClientSaml_RS_HintParametres,
                  u"Il est nécessaire de rapprocher les informations fournies par le serveur "
                  u"Saml (Claims ou revendications) des informations connues dans la base de "
                  u"données (identifiant unique) pour pouvoir identifier l'utilisateur "
                  u"connecté.");

// The choice of the identifier claim.
class TFrameASConfigClientSaml : public TVXSkinPanel {
public:
    explicit TFrameASConfigClientSaml(TComponent* AOwner);

    void Charger(const std::vector<TypeClaim>& AClaims, const String& AIdentifiantUnique);
    void SetLectureSeule(bool ALectureSeule);
    // The browse button's prompt; a choice shows that claim.
    void Parcourir();
    // The URI chosen (the one loaded until a choice).
    const String& IdentifiantUnique() const { return FIdentifiantUnique; }

    TVXLabel* lblIdentifiantUnique = nullptr;
    TVXEdit* zurClaimIdentifiantUnique = nullptr;
    TVXButton* BtnParcourirIdentifiant = nullptr;

private:
    void Afficher();
    void DisposerLargeurs();

    std::vector<TypeClaim> FClaims;
    String FIdentifiantUnique;
};

struct TProtocoleFenetreSaml {
    using Fournisseur = IFournisseurInformationSaml;
    using Notification = INotifASIntegrationSaml;
    using Cadre = TFrameASConfigClientSaml;
};

class TFrameParametresClientSaml : public TFrameParametresClientFedereDe<TProtocoleFenetreSaml> {
public:
    TFrameParametresClientSaml(TComponent* AOwner, TGestionServeurAdministre& AEntite,
                               RefPtr<IMonsieurFiche> AMonsieurFiche,
                               IFournisseurInformationSaml* AFournisseur, bool AServeurWeb,
                               const TypeTableauContexteAideFederee& AAides);

    void Valider() override;
    // The success of call AIdAppel (another call's is ignored).
    void SurReussiteVerification(const TGUID& AIdAppel, const String& AUrlLogin,
                                 const std::vector<TypeClaim>& AClaims,
                                 TypeStatutContactServeur AEtat);

    const std::vector<TypeClaim>& Claims() const { return FClaims; }
    const String& IdentifiantUnique() const { return FIdentifiantUnique; }

protected:
    void Charger(TypeValeursFenetreFederee& AValeurs, String& AUrlDeService,
                 TypeStatutContactServeur& AEtat) override;
    RefPtr<IInterface> CreerAbonne(const TGUID& AIdAppel) override;
    TFrameASConfigClientSaml* CreerCadre(TComponent* AFiche) override;
    void PrendreCadre(const TFrameASConfigClientSaml& ACadre) override;

private:
    std::vector<TypeClaim> FClaims;
    String FIdentifiantUnique;
};

using TFournisseurFrameParametresDelegationSaml_ =
    TFournisseurFrameParametresDelegationFederee_<IFournisseurInformationSaml>;

// The web server's: only the metadata address has a help sheet.
class TFournisseurFrameParametresDelegationSamlHttp
    : public TFournisseurFrameParametresDelegationSaml_ {
public:
    TFournisseurFrameParametresDelegationSamlHttp(TGestionServeurAdministre& AEntite,
                                                  RefPtr<IMonsieurFiche> AMonsieurFiche,
                                                  const TypeTableauContexteAideFederee& AAides)
        : TFournisseurFrameParametresDelegationSaml_(AEntite, std::move(AMonsieurFiche)),
          FAides(AAides) {}

protected:
    std::unique_ptr<IFrameASParametresDelegation> CreerFenetreProtocole(
        IFournisseurInformationSaml* AFournisseur) override;

private:
    TypeTableauContexteAideFederee FAides;
};

// The web server's help sheets: the metadata address's only.
inline const TypeTableauContexteAideFederee kAidesSamlServeurHttp{String(), u"MFicheUrlServeurSaml",
                                                                  String(), String()};

}  // namespace vx
