#pragma once
// The postal-mail target: each document of a report is a letter to its
// first recipient, made into a PDF whose streams are ASCII hexadecimal.
// Recipients the postal service cannot reach (a country outside its
// postage, no recipient at all) are refused and listed; the user is told
// the billed page count and asked to confirm; the letters are then handed
// over as ObjMaileva XML documents holding the recipient's postal fields
// and the PDF in base64. The transport to the service is a subclass's: the
// operations marked abstract below.

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "printing/rapport/CiblesPdf.h"

namespace vx {

VX_RESOURCESTRING(Glossaire_Maileva_RS_CreationEnCours, u"Création des fichiers en cours");
VX_RESOURCESTRING(
    Glossaire_Maileva_RS_VerificationEchec,
    u"Veuillez vérifier que tous les destinataires ont une adresse postale complète et que "
    u"l'archivage des courriers et impressions est activé (Paramètres > Communication).");
VX_RESOURCESTRING(Glossaire_Maileva_RS_TitreEchecEnvoi, u"L'envoi via Maileva a échoué.");
VX_RESOURCESTRING(Glossaire_Maileva_RS_PasDeDestinataireMaileva,
                  u"Il n'y a pas de destinataires pouvant être contactés par Maileva.");
VX_RESOURCESTRING(Glossaire_Maileva_RS_AucunCourrier, u"Aucun courrier à envoyer");
VX_RESOURCESTRING(Glossaire_Maileva_RS_EnvoyerPageAffranchie,
                  u"Vous allez envoyer <strong>1</strong> page par Maileva. Cet envoi sera facturé "
                  u"sur la base de l'affranchissement %s.");
VX_RESOURCESTRING(Glossaire_Maileva_RS_EnvoyerPagesAffranchies,
                  u"Vous allez envoyer <strong>%d</strong> pages par Maileva. Cet envoi sera "
                  u"facturé sur la base de l'affranchissement %s.");
VX_RESOURCESTRING(Glossaire_Maileva_RS_PagePorteAdresseAjoutee,
                  u"Certains documents sont au format paysage, Maileva ajoutera des pages porte "
                  u"adresses <strong>facturées</strong> pour chaque document au format paysage.");
VX_RESOURCESTRING(Glossaire_Maileva_RS_ConfirmationEnvoi, u"<br />Confirmez-vous l'envoi ?");
VX_RESOURCESTRING(Glossaire_Maileva_RS_EnvoiParMaileva, u"Envoi par Maileva");
VX_RESOURCESTRING(ImpressionCible_RS_PaysCompatibleMailevaFrance, u"FRANCE");
VX_RESOURCESTRING(ImpressionCible_RS_PaysCompatibleMailevaAndorre, u"ANDORRE");
VX_RESOURCESTRING(ImpressionCible_RS_PaysCompatibleMailevaMonaco, u"MONACO");
VX_RESOURCESTRING(ImpressionCible_RS_PaysCompatibleMailevaGuadeloupe, u"GUADELOUPE");
VX_RESOURCESTRING(ImpressionCible_RS_PaysCompatibleMailevaGuyaneFR, u"GUYANE FRANÇAISE");
VX_RESOURCESTRING(ImpressionCible_RS_PaysCompatibleMailevaGuyane, u"GUYANE");
VX_RESOURCESTRING(ImpressionCible_RS_PaysCompatibleMailevaReunion, u"RÉUNION");
VX_RESOURCESTRING(ImpressionCible_RS_PaysCompatibleMailevaMartinique, u"MARTINIQUE");
VX_RESOURCESTRING(ImpressionCible_RS_PaysCompatibleMailevaMayotte, u"MAYOTTE");
VX_RESOURCESTRING(ImpressionCible_RS_XDestinataireRefuseEnvoiMaileva,
                  u"<strong>Le courrier de 1 destinataire ne sera pas envoyé :</strong>");
VX_RESOURCESTRING(ImpressionCible_RS_XDestinatairesRefusesEnvoiMaileva,
                  u"<strong>Les courriers de %d destinataires ne seront pas envoyés :</strong>");
VX_RESOURCESTRING(ImpressionCible_RS_PaysNonCompatibleMaileva,
                  u"Pays hors affranchissements disponibles :");
VX_RESOURCESTRING(ImpressionCible_RS_DocumentSansDestinataire, u"Documents sans destinataire :");
VX_RESOURCESTRING(
    ImpressionCible_RS_DestinataireDejaEnvoyeMaileva,
    u"<strong>Attention un des courriers a déjà été envoyé récemment à Maileva :</strong>");
VX_RESOURCESTRING(ImpressionCible_RS_XDestinatairesDejaEnvoyesMaileva,
                  u"<strong>Attention certains courriers (%0:d) ont déjà été envoyés récemment à "
                  u"Maileva :</strong>");

// Why a letter is not sent.
inline constexpr int kRefusPaysHorsAffranchissement = 101;
// A document without recipient: refused rather than ending the run.
inline constexpr int kRefusSansDestinataire = 102;

// The recipients of a run, by number.
using TypeDestinatairesMaileva = std::map<std::uint32_t, TypeDestinataireImpressionCourrier>;
using TypeEntreeMaileva = TypeDestinatairesMaileva::value_type;
// The XML letters, by letter identifier.
using TypeCourriersMaileva = std::map<String, Octets>;

// What the report asks of a postal-mail target.
class ICibleMaileva {
public:
    virtual ~ICibleMaileva() = default;
    // After the report's archives.
    virtual void TraiterArchives(IProgression* AProgression) = 0;
    // The XML letters of the entries that have a letter, handed over at
    // once; refused entries are reported.
    virtual void GenererObjetsMaileva(const String& AUtilisateur,
                                      const TypeDestinatairesMaileva& ADestinataires) = 0;
};

// The answer of the service's check.
struct TEtatServiceMaileva {
    std::int32_t Code = 0;
    String Message;
};

// The connection to the postal service a subclass hands out.
class IServiceMaileva {
public:
    virtual ~IServiceMaileva() = default;
    // 0 when letters can be sent.
    virtual std::int32_t VerifierService(TEtatServiceMaileva& AEtat, std::int64_t AValeur) = 0;
};

class TCibleRapportMailEva : public TCibleRapportGenerationPDF, public ICibleMaileva {
public:
    ~TCibleRapportMailEva() override;

    // The letters' PDF options (the subclass's object, kept by the target).
    TOptionsCiblePDF& GetOptionsPDF() const { return *FOptionsPDF; }
    TOptionsCibleMaileva& OptionsMaileva() const {
        return static_cast<TOptionsCibleMaileva&>(Options());
    }

    // Copied into every letter's postal fields.
    bool CourrierEnCouleur = false;
    bool CourrierRectoVerso = false;
    bool CourrierPND = false;
    TypeAffranchissementMailevaVelmont AffranchissementCourrier = AMVX_LETTRE_GRAND_COMPTE;
    bool AjusterAffranchissementCourrier = false;
    // While False the preview draws the service's envelope frame on short
    // portrait letters.
    bool SansCadreEnveloppe() const { return FSansCadreEnveloppe; }

    bool Executer() override;
    void PreparerExport(bool AVersFichier) override;
    void GenererObjetsMaileva(const String& AUtilisateur,
                              const TypeDestinatairesMaileva& ADestinataires) override;

    int NombreCourriers() const { return static_cast<int>(FAcceptes.size()); }
    std::int32_t GenreIndividuCourrier(int APosition) const;
    std::uint32_t NumeroRessourceCourrier(int APosition) const;
    const std::vector<TypeDestinataireImpressionCourrier>& Acceptes() const { return FAcceptes; }
    const std::map<int, std::vector<TypeDestinataireImpressionCourrier>>& Refus() const {
        return FRefus;
    }
    // The base64 PDF of each accepted letter, in document order.
    const std::vector<std::pair<TypeDestinataireImpressionCourrier, String>>& Courriers() const {
        return FCourriers;
    }

    // Abstract: the service's side.
    virtual void GetIdentifiantPli(const TypeEntreeMaileva& AEntree,
                                   const TypeDestinataireMaileva& AChamps,
                                   String& AIdentifiant) = 0;
    virtual void SignalerRefus(const String& AIdentifiant, int ACode) = 0;
    virtual void TransmettreCourriers(const TypeCourriersMaileva& ACourriers) = 0;
    // Sends, once the user agreed.
    virtual bool Envoyer() = 0;
    virtual std::int32_t GetIDLettreEnvoyee(const TypeEntreeMaileva& AEntree) = 0;
    virtual void GetNomLettre(const TypeEntreeMaileva& AEntree, String& ANom) = 0;
    // The connection and the value its check is given (null: none).
    virtual IServiceMaileva* GetServiceMaileva(std::int64_t& AValeur) = 0;
    virtual bool EstServiceDisponible();
    virtual void GetDestinatairesDejaEnvoyes(
        std::vector<TypeDestinataireImpressionCourrier>& ADestinataires) = 0;
    // True: no box when no letter was made.
    virtual bool EstSilencieux() { return false; }

    // The country is empty or one the service's postage reaches (ignoring
    // case and accents).
    static bool EstPaysCompatible(const String& APays);
    // The refused recipients, as the boxes list them (HTML).
    String TexteRefus() const;
    static String TexteDejaEnvoyes(std::vector<TypeDestinataireImpressionCourrier> ADestinataires);
    // One XML letter (UTF-8, with its declaration).
    static Octets EcrireObjMaileva(const TypeDestinataireMaileva& AChamps,
                                   const String& AIdentifiant, std::int32_t AIDLettre,
                                   const String& ANomLettre, TDateTime ADateHeure,
                                   const String& AUtilisateur, const String& APdfBase64);

protected:
    TCibleRapportMailEva(TRapport& ARapport, std::unique_ptr<TOptionsCiblePDF> AOptionsPDF);
    void SetSansCadreEnveloppe(bool A) { FSansCadreEnveloppe = A; }
    // The time letters are stamped with (local).
    virtual TDateTime DateHeureEnvoi();

private:
    void Refuser(int ACode, const TypeDestinataireImpressionCourrier& ADestinataire);
    void OublierCourriers();

    std::unique_ptr<TOptionsCiblePDF> FOptionsPDF;
    std::vector<TypeDestinataireImpressionCourrier> FAcceptes;
    std::map<int, std::vector<TypeDestinataireImpressionCourrier>> FRefus;
    std::vector<std::pair<TypeDestinataireImpressionCourrier, String>> FCourriers;
    bool FSansCadreEnveloppe = false;
};

}  // namespace vx
