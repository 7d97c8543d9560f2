#pragma once
// TCourrierAssistance: one request to the support service. It keeps the
// customer's contact data from one request to the next (the user's registry
// store, under "Software\Velmont\InfoCourrierAssistance\<product>\<country
// code>\<version label>", every value a string), checks that the request is
// complete, builds its subject and HTML body, and sends it through the
// support web API (TGestionContactAssistance) or as an HTML mail over SMTP.
//
//   TCourrierAssistance courrier(info, sessions, attente, SME_Applicative);
//   courrier.Init();
//   courrier.SetNomExpediteur(u"Anne Martin"); ...
//   if (courrier.VerificationConformiteInfos() == TECIAucun &&
//       courrier.VerifierConnectionInternet())
//       courrier.EnvoyerMailAssistance();
//
// The body is 7-bit HTML: mark-up characters of every value escaped (the
// double quote too inside the meta elements' attributes), every other
// character outside ASCII written as its entity (named when it has one,
// numeric otherwise), no line longer than 998 characters. Both ways of
// sending carry the same body.
//
// A working folder "SAV" (the application's temporary folder) is made empty
// with the object and removed with it, with whatever was put in it.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "application/identite/I_InformationApplication.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Interface.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "foundation/progression/IProgression.h"
#include "foundation/services/I_Attente.h"
#include "foundation/streams/Stream.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/values/Type_Telephone.h"
#include "http/sessions/SessionsClientsHttp.h"
#include "invocation/erreurs/IResultat.h"
#include "mail/envoi/ParametresEmail.h"
#include "serialisation/versions/Version.h"

namespace vx {

class TGestionContactAssistance;
class TMailAssistance;
class TEnvoiCourriersHtml;

VX_RESOURCESTRING(CourrierAssistance_RS_Contact, u"Contact :");
VX_RESOURCESTRING(CourrierAssistance_RS_ReferenceClient, u"Référence client :");
VX_RESOURCESTRING(CourrierAssistance_RS_Rne, u"RNE :");
VX_RESOURCESTRING(CourrierAssistance_RS_Etablissement, u"Établissement :");
VX_RESOURCESTRING(CourrierAssistance_RS_Expediteur, u"Expéditeur :");
VX_RESOURCESTRING(CourrierAssistance_RS_Ligne, u"Ligne");
VX_RESOURCESTRING(CourrierAssistance_RS_Directe, u"directe");
VX_RESOURCESTRING(CourrierAssistance_RS_Standard, u"standard");
VX_RESOURCESTRING(CourrierAssistance_RS_Portable, u"Portable :");
VX_RESOURCESTRING(CourrierAssistance_RS_Heberge, u"Hébergé");
VX_RESOURCESTRING(CourrierAssistance_RS_ConnecteAUnServeur, u"connecté à un serveur");
VX_RESOURCESTRING(CourrierAssistance_RS_VersionBase, u"Version de la base :");
VX_RESOURCESTRING(CourrierAssistance_RS_VersionLogiciel, u"Version du logiciel :");
VX_RESOURCESTRING(CourrierAssistance_RS_DescriptionProbleme, u"Description du problème :");
VX_RESOURCESTRING(CourrierAssistance_RS_Client, u"Client");
VX_RESOURCESTRING(CourrierAssistance_RS_Sav, u"SAV");
VX_RESOURCESTRING(CourrierAssistance_RS_VerificationConnexion,
                  u"Vérification de la connexion au serveur de messagerie");
VX_RESOURCESTRING(CourrierAssistance_RS_EchecConnexionSmtp_S,
                  u"La connexion avec le serveur SMTP a échoué (%s).");
VX_RESOURCESTRING(CourrierAssistance_RS_CompleterParametres,
                  u"Veuillez compléter vos paramètres de connexion.");

// Who decides how a request leaves.
enum TypeStrategieMethodeEnvoiCA : std::uint8_t {
    SME_Applicative,      // the application's registered strategy
    SME_ForcerEnvoiHttp,  // always the support web API
    SME_PermettreChoix,   // the user's stored choice
};

// The application's strategy, registered among the process's extensions.
class ICalculateurStrategieApplicativeMethodeEnvoiCA : public IInterface {
public:
    static constexpr TGUID IID = Guid("{6E2B7D41-93C5-4A0F-8D17-B54E0A9C3F62}");
    virtual TypeStrategieMethodeEnvoiCA GetStrategie() = 0;

protected:
    ~ICalculateurStrategieApplicativeMethodeEnvoiCA() = default;
};

// A fixed strategy (the console registers SME_ForcerEnvoiHttp at start-up).
class TCalculateurStrategieApplicativeMethodeEnvoiCAStatique
    : public Implements<TObjetInterfacable, ICalculateurStrategieApplicativeMethodeEnvoiCA> {
public:
    explicit TCalculateurStrategieApplicativeMethodeEnvoiCAStatique(
        TypeStrategieMethodeEnvoiCA AStrategie)
        : FStrategie(AStrategie) {}
    TypeStrategieMethodeEnvoiCA GetStrategie() override { return FStrategie; }

private:
    TypeStrategieMethodeEnvoiCA FStrategie;
};

// Registers the console's strategy (always the support web API) among the
// process's extensions, replacing one already there.
void InscrireStrategieCourrierAssistanceConsole();

// An attachment offered with a request.
class IPieceJointeCourrierAssistance : public IInterface {
public:
    static constexpr TGUID IID = Guid("{C1F58A2E-4D7B-4E93-A06C-7B2D91E5F348}");
    virtual bool EstSelectionnee() = 0;
    virtual void SetSelectionnee(bool ASelectionnee) = 0;
    // It has content that can be sent.
    virtual bool EstDisponible() = 0;
    // Shown as a plain check box (false for one carrying access data).
    virtual bool EstPieceJointeSimple() = 0;
    virtual String GetLibelle() = 0;
    virtual String GetNomFichier() = 0;
    // Writes the content; False on failure.
    virtual bool EcrireDansFlux(TStream& AFlux) = 0;

protected:
    ~IPieceJointeCourrierAssistance() = default;
};

using TypePiecesJointesCourrierAssistance = std::vector<RefPtr<IPieceJointeCourrierAssistance>>;

// The first missing or wrong item of a request.
enum TypeErreurConformiteInfos : std::uint8_t {
    TECIAucun,
    TECIBase,
    TECIDescription,
    TECINomExpediteur,
    TECITelephone,
    TECIEmail,
    TECIEmailExp,
    TECIAutorisationsPersonnes,
};

class TCourrierAssistance {
public:
    enum TypeMethodeEnvoi : std::uint8_t { me_Http, me_Smtp };
    struct TypeInformationClient {
        String NumeroClient;
        String TypeDeVersion;
        bool VersionHebergee = false;
    };

    static constexpr const char16_t* kRacineRegistre = u"Software\\Velmont\\InfoCourrierAssistance";
    static constexpr std::size_t kLongueurMaxLigne = 998;

    // The internet check run before a request leaves by the web API (the
    // HTTP client's dialog, which stands above this library: the program
    // installs it at start-up). Without one the check passes.
    using TypeTestAccesInternet = std::function<bool(ISessionsClientsHttp*, IAttente*)>;
    static void DefinirTestAccesInternet(TypeTestAccesInternet ATest);

    TCourrierAssistance(RefPtr<IInformationApplication> AInformation,
                        RefPtr<ISessionsClientsHttp> ASessionsHttp, RefPtr<IAttente> AAttente,
                        TypeStrategieMethodeEnvoiCA AStrategie);
    virtual ~TCourrierAssistance();
    TCourrierAssistance(const TCourrierAssistance&) = delete;
    TCourrierAssistance& operator=(const TCourrierAssistance&) = delete;

    virtual String GetVersionLogiciel();
    virtual String GetVersionBase();
    virtual String GetLibelleVersion();
    virtual String GetInfosComplementaires() { return {}; }
    virtual void Init();
    virtual void ActualiserVersionBase() {}

    // Customer data: trimmed and written to the registry.
    void SetNumeroClient(const String& AValeur);
    void SetTypeDeVersion(const String& AValeur);
    void SetVersionHebergee(bool AValeur);
    void SetNomEtablissement(const String& AValeur);
    void SetRneEtablissement(const String& AValeur);
    void SetNomExpediteur(const String& AValeur);
    void SetTelephone(const String& AValeur);
    void SetTelephoneIndicatif(const String& AValeur);
    void SetPortable(const String& AValeur);
    void SetPortableIndicatif(const String& AValeur);
    void SetTelephoneDirect(bool AValeur);
    void SetMethodeEnvoi(TypeMethodeEnvoi AMethode);
    // Trimmed, never stored.
    void SetNomContact(const String& AValeur) { FNomContact = Trim(AValeur); }
    void SetObjetDemande(const String& AValeur) { FObjetDemande = Trim(AValeur); }
    void SetEMailContact(const String& AValeur) { FEMailContact = Trim(AValeur); }
    // As given.
    void SetAdresseExpediteur(const String& AValeur) { FAdresseExpediteur = AValeur; }
    // Line breaks kept as CR LF.
    void SetDescription(const String& AValeur);

    const TypeInformationClient& InformationClient() const { return FInformationClient; }
    const String& NomEtablissement() const { return FNomEtablissement; }
    const String& RneEtablissement() const { return FRneEtablissement; }
    const String& NomExpediteur() const { return FNomExpediteur; }
    const TypeTelephone& Telephone() const { return FTelephone; }
    const TypeTelephone& Portable() const { return FPortable; }
    bool TelephoneDirect() const { return FTelephoneDirect; }
    const String& NomContact() const { return FNomContact; }
    const String& ObjetDemande() const { return FObjetDemande; }
    const String& AdresseExpediteur() const { return FAdresseExpediteur; }
    const String& EMailContact() const { return FEMailContact; }
    const String& Description() const { return FDescription; }
    TypeStrategieMethodeEnvoiCA Strategie() const { return FStrategieMethodeEnvoi; }
    TypeMethodeEnvoi MethodeEnvoiStockee() const { return FMethodeEnvoi; }
    const String& ClefRegistre() const { return FClefRegistre; }
    const String& RepertoireTemp() const { return FRepertoireTemp; }
    TGestionContactAssistance& GestionContactAssistance() { return *FGestionContactAssistance; }

    TypePiecesJointesCourrierAssistance& PiecesJointes() { return FPiecesJointes; }
    void SetPiecesJointes(TypePiecesJointesCourrierAssistance APiecesJointes) {
        FPiecesJointes = std::move(APiecesJointes);
    }
    void SetProgression(RefPtr<IProgression> AProgression) {
        FProgression = std::move(AProgression);
    }

    // The method in force: the stored one only with SME_PermettreChoix
    // (and SMTP when the web API has no address), else the web API.
    TypeMethodeEnvoi GetMethodeEnvoi() const;

    static bool VerificationExistenceBase(const String& ANomFichier);
    TypeErreurConformiteInfos VerificationConformiteInfos() const;

    String GetSujet() const;
    // The whole 7-bit HTML body; raises "Erreur de conversion UTF-16 vers
    // UCS-4." for a text that cannot be written in it.
    String GetCorpsHtml();

    // Before the request leaves: the internet check (web API) or the SMTP
    // server reached, the settings editor opened until it is or the user
    // cancels (False).
    bool VerifierConnectionInternet();
    // True when the SMTP server answers; otherwise tells why (the wait
    // window hidden first) and answers False.
    bool TestConnectionInternet(const TypeParametresEmail& AParametres,
                                IProgression* AFenetreAttente);
    // Builds and sends the request; True when it was sent. The result is
    // shown to the user.
    bool EnvoyerMailAssistance();

    // Database attachment (the dialog's variant fills them).
    bool FAvecBase = false;
    bool FAvecVersionBase = false;
    bool FEnvoiBaseMemoire = false;
    TypeVersion FVersionBase{};
    TypeVersion FVersionLogiciel{};
    String FNomBase;
    String FNomFichierZip;
    String FExtensionBase;
    String FEmplacementBaseParDefaut;
    String FFiltreRecherche;

protected:
    IInformationApplication& Information() const { return *FInformationApplication; }
    RefPtr<IProgression> Progression() const { return FProgression; }
    RefPtr<ISessionsClientsHttp> SessionsHttp() const { return FSessionsHttp; }
    RefPtr<IAttente> Attente() const { return FAttente; }

private:
    String LireValeur(const char16_t* ANom) const;
    void EcrireValeur(const char16_t* ANom, const String& AValeur) const;
    void AjouterPiecesJointes(TEnvoiCourriersHtml& ALot, TMailAssistance* AMail);
    TypeParametresEmail ParametresSmtp();

    RefPtr<IInformationApplication> FInformationApplication;
    RefPtr<ISessionsClientsHttp> FSessionsHttp;
    RefPtr<IAttente> FAttente;
    String FClefRegistre;
    String FCodePays;
    TypeInformationClient FInformationClient;
    String FNomEtablissement;
    String FRneEtablissement;
    String FNomExpediteur;
    TypeTelephone FTelephone;
    TypeTelephone FPortable;
    bool FTelephoneDirect = true;
    bool FVerificationEnCours = false;
    String FNomContact;
    String FObjetDemande;
    String FAdresseExpediteur;
    String FEMailContact;
    String FDescription;
    std::unique_ptr<TGestionContactAssistance> FGestionContactAssistance;
    TypeStrategieMethodeEnvoiCA FStrategieMethodeEnvoi;
    TypeMethodeEnvoi FMethodeEnvoi = me_Http;
    String FRepertoireTemp;
    TypePiecesJointesCourrierAssistance FPiecesJointes;
    RefPtr<IProgression> FProgression;
};

}  // namespace vx
