#pragma once
// The host record: the self-description the two ends of a TCP order-layer
// connection exchange once the connection is ready, and that a server
// returns to a discovery query. On the wire it is an XML document in UTF-8
// without byte-order mark: the declaration, then "Root" whose children are
// simple elements (enumerations by member name, integers in decimal,
// Booleans "true"/"false").
//
// Reading never raises: bytes that are not XML, text that does not parse or
// missing required elements make Deserialiser answer False.

#include <cstdint>

#include "foundation/core/EnsembleEnum.h"
#include "foundation/core/Types.h"
#include "foundation/values/Type_GenreApplicationVelmont.vxd.h"
#include "foundation/values/Type_PaysDistribution.vxd.h"
#include "foundation/values/Type_ProduitVelmont.vxd.h"
#include "serialisation/versions/Version.h"

namespace vx {

class IDOMNode;

enum TypeVersionHostServeur : std::uint8_t {
    VHS_HostServeurOldQZ1,
    VHS_HostServeur1,
    VHS_HostServeurOldQZ,
    VHS_HostServeur2,
    VHS_HostServeur3,
    VHS_HostServeur,
};

enum TypeVersionHostClient : std::uint8_t {
    VHC_HostClientOldQZ,
    VHC_HostClientAvant2012,
    VHC_HostClientAvant2013,
    VHC_HostClient,
};

enum TypeOptionLancement : std::uint8_t {
    OL_MiseAJour,
    OL_AccesParTokenSAV,
    OL_RetablissementConnexion,
};
using TypeOptionsLancement = EnsembleEnum<TypeOptionLancement>;

enum TypeGenreProcess : std::uint8_t {
    GP_Inconnu,
    GP_Controleur,
    GP_Serveur,
    GP_Client,
    GP_ServeurHttp,
    GP_Relais,
    GP_ServiceWeb,
    GP_AdminClientControleur,
    GP_ClientEchangeData,
};

// How a found server suits the running application.
enum TypeCompatibiliteApplications : std::uint8_t {
    CA_MiseAJourInutile,
    CA_MiseAJourPossible,
    CA_MiseAJourObligatoire,
    CA_InstallationMillesimeObligatoire,
    CA_VersionsCompatibles,
    CA_VersionsIncompatibles,
    CA_ApplicationsIncompatibles,
};

enum TypeCauseIncompatibiliteApplication : std::uint8_t {
    CIA_AucuneIncompatibilite,
    CIA_ProduitsIncompatibles,
    CIA_ApplicationsIncompatibles,
    CIA_DistributionsIncompatibles,
    CIA_VersionsIncompatibles,
};

// What the grading compares a server with: the running application's
// version and country, and whether the country must match.
struct TypeIdentiteApplicationLocale {
    TypeVersion Version;
    TypePaysDistribution Pays = FRANCE;
    bool ControlerPays = false;
};

class TEnvoiHost {
public:
    static constexpr std::uint8_t kVersionFormatPaquetCourante = 5;

    TEnvoiHost();
    virtual ~TEnvoiHost() = default;

    TypeProduitVelmont FGenreProduit{};
    String FNomApplication;  // never written
    TypeGenreApplicationVelmont FGenreApplication{};
    TypeVersion FVersion;
    String FStrVersion;
    TypePaysDistribution FPaysDeDistribution{};
    std::uint8_t FVersionFormatPaquet;
    String FVersionWindows;

    // Longer than 2 bytes and starting with "<?".
    static bool EstFormatXml(const Octets& ABuffer);
    static String OptionsEnTexte(TypeOptionsLancement AOptions);
    static TypeOptionsLancement TexteEnOptions(StringView ATexte);
    static TypeGenreProcess GenreApplicationEnGenreProcess(TypeGenreApplicationVelmont AGenre);
    static TypeGenreApplicationVelmont GenreProcessEnGenreApplication(TypeGenreProcess AGenre);

protected:
    virtual void EcrireChamps(IDOMNode* ARacine) const;
    virtual bool LireChamps(IDOMNode* ARacine);

    Octets SerialiserDocument() const;
    bool DeserialiserDocument(const Octets& ABuffer);
};

class TEnvoiHostServeur : public TEnvoiHost {
public:
    TypeVersionHostServeur FVersionDeserialisation{};
    String FNomFichier;
    String FHost;
    std::uint16_t FPortTCP = 0;
    std::uint32_t FIdentServeurDonnees = 0;
    String FNomPlanning;
    String FIdentifiantBase;
    bool FEstUneBaseClient = false;
    std::vector<String> FUrlsEspaces;

    // The bytes of the record in that form: only the current form
    // (VHS_HostServeur) has any; the others give an empty buffer.
    Octets Serialiser(TypeVersionHostServeur AVersion) const;
    bool Deserialiser(const Octets& ABuffer);
    // The form of server record that answers a client record of that form.
    static TypeVersionHostServeur GetVersionDepuisClient(TypeVersionHostClient AVersionClient);

    // Grades this server for the running application (ALocale). A version
    // within tolerance is one whose first ANombreNumeros numbers equal the
    // application's, or, when they differ, whose fourth number is at most
    // ATolerancePlus above or AToleranceMoins below the application's with
    // the first three equal. AProduits and AGenres hold one bit per product
    // and per application kind accepted. ACause is written only for a
    // refusal or a version mismatch that matters.
    TypeCompatibiliteApplications EvaluerCompatibilite(
        const TypeIdentiteApplicationLocale& ALocale, int ANombreNumeros, int ATolerancePlus,
        int AToleranceMoins, std::uint32_t AProduits, std::uint32_t AGenres,
        TypeCauseIncompatibiliteApplication& ACause) const;

protected:
    void EcrireChamps(IDOMNode* ARacine) const override;
    bool LireChamps(IDOMNode* ARacine) override;
};

class TEnvoiHostClient : public TEnvoiHost {
public:
    TypeVersionHostClient FVersionDeserialisation{};
    String FIdSession;
    std::int32_t FTailleBufferReception = 0;
    std::int32_t FTailleBufferEmission = 0;
    String FHost;
    String FIdPoste;
    TypeOptionsLancement FOptions;
    String FAdresseServeurDistant;
    std::uint16_t FPortServeurDistant = 0;
    bool FViaRelais = false;  // set by the receiving server, never written
    bool FConnexionInterne = false;
    std::uint32_t FProcessId = 0;

    // Only the current form (VHC_HostClient) has bytes.
    Octets Serialiser(TypeVersionHostClient AVersion) const;
    bool Deserialiser(const Octets& ABuffer);

protected:
    void EcrireChamps(IDOMNode* ARacine) const override;
    bool LireChamps(IDOMNode* ARacine) override;
};

}  // namespace vx
