#pragma once
// The settings-file strategies: the SMTP connection (section ConfigSMTP)
// and the sender identity (section InfoExpediteur) in "Config.xcfg" of the
// company's common folder (level NDS_Societe, sub-folder "Commun"), or in
// the application's own settings file when the scope says so.
//
// Each read and each write opens the file anew (its machine-wide mutex,
// atomic replacement and corruption handling are the settings file's).
// A write recreates its section whole under ROOT with VERSION 1:
//
//   <InfoExpediteur VERSION="1">  NomExpediteur, AdresseExpediteur,
//       AdresseReponse, ConserverUneCopie, AdresseDesCopies,
//       TousEnCopieCachee, UtiliserIdentiteConnectee
//   <ConfigSMTP VERSION="1">  NomServeur, PortIpServeur,
//       AvecAuthentification, IdentifiantChiffre, GenreAuthentification,
//       MotDePasseChiffre, Scenario, IdClient, SecretClient,
//       PointTermAutorisation, PointTermJeton, PointTermPeripherique,
//       Etendue, Pkce, [JetonAcces Expiration="2025-01-05T13:02:11.123Z",
//       JetonActualisation], TLSImplicite, IgnorerStartTls,
//       AccepterAnciennesVersionsTLS, TimeOut
//
// Secrets are in the enciphered values' text form (hexadecimal of the
// cipher bytes, then 8 digits of flags); the token elements exist only
// while the configuration holds tokens. Files of older versions hold both
// records in one section ParametresSMTP: it is read when a new section is
// missing, and never written nor removed. The file holds credentials: it
// is made readable by its owner only.

#include "application/dossiers/I_DossierSpecial.h"
#include "application/parametres/I_PersistanceParametresApplicatif.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "mail/stockage/I_StrategiesParametresSMTP.h"

namespace vx {

VX_RESOURCESTRING(StrategiesParametresSMTPXCFG_RS_ErreurEcritureFichier,
                  u"Erreur lors de l'écriture du fichier stockant les paramètres SMTP.\r\n\r\n"
                  u"Veuillez vérifier que vous avez les droits nécessaires sur le répertoire :"
                  u"\r\n%s");

inline constexpr const char16_t* kFichierParametresSmtp = u"Config.xcfg";
inline constexpr const char16_t* kSousDossierParametresSmtp = u"Commun";

// Whether the settings belong to the application rather than to the whole
// company (its first operation); the second is not used here.
class IInfosPorteeStockageParametresMessagerie : public IInterface {
public:
    static constexpr TGUID IID = Guid("{BEC6CBDE-E728-4656-B6CF-1E924792E5D6}");
    virtual bool StockageParApplication() = 0;
    virtual bool Reserve() = 0;

protected:
    ~IInfosPorteeStockageParametresMessagerie() = default;
};

// What both strategies share: the choice of the file and its writing.
class TFichierParametresSmtp {
public:
    TFichierParametresSmtp(IInfosPorteeStockageParametresMessagerie* AInfosPortee,
                           IDossierSpecial* ADossiers,
                           IListePersistanceParametresApplicatif* AListe);

    // The file of this read or write; nullptr when there is none.
    RefPtr<IPersistanceParametresApplicatif> Ouvrir() const;
    // Writes the file; raises the error naming the company folder.
    void Ecrire(IPersistanceParametresApplicatif* AFichier) const;
    // The section ANom, else the old ParametresSMTP; nullptr when neither.
    static RefPtr<IDOMNode> Section(IPersistanceParametresApplicatif* AFichier, const String& ANom);

private:
    RefPtr<IInfosPorteeStockageParametresMessagerie> FInfosPortee;
    RefPtr<IDossierSpecial> FDossiers;
    RefPtr<IListePersistanceParametresApplicatif> FListe;
};

class TStrategieConfigSMTPXCFG : public Implements<TObjetInterfacable, IStrategieConfigSmtp> {
public:
    TStrategieConfigSMTPXCFG(IInfosPorteeStockageParametresMessagerie* AInfosPortee,
                             IDossierSpecial* ADossiers,
                             IListePersistanceParametresApplicatif* AListe)
        : FFichier(AInfosPortee, ADossiers, AListe) {}

    TypeConfigSmtp Lire() override;
    void Ecrire(const TypeConfigSmtp& AConfig) override;

    // The section's reading and writing, without a file.
    static bool LireSection(IDOMNode* ASection, TypeConfigSmtp& AConfig);
    static void EcrireSection(IDOMNode* ASection, const TypeConfigSmtp& AConfig);

private:
    TFichierParametresSmtp FFichier;
};

class TStrategieComptesExpediteurXCFG
    : public Implements<TObjetInterfacable, IStrategieComptesExpediteur> {
public:
    TStrategieComptesExpediteurXCFG(IInfosPorteeStockageParametresMessagerie* AInfosPortee,
                                    IDossierSpecial* ADossiers,
                                    IListePersistanceParametresApplicatif* AListe)
        : FFichier(AInfosPortee, ADossiers, AListe) {}

    TypeComptesExpediteur Lire() override;
    void Ecrire(const TypeComptesExpediteur& AComptes) override;

private:
    TFichierParametresSmtp FFichier;
};

}  // namespace vx
