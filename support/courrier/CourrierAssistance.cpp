/*
 * Collects the details of a support request, builds an HTML mail from them and sends it by HTTP or
 * by SMTP. Init reloads the sender's lasting details from the registry and clears those of the
 * previous request, so it comes before the setters, which write lasting values back as they
 * change. VerificationConformiteInfos and VerifierConnectionInternet are checks to make before
 * EnvoyerMailAssistance, which does not call them. The strategy settled in the constructor and the
 * user's choice meet in GetMethodeEnvoi, which both the connection check and the sending consult.
 */
#include "support/courrier/CourrierAssistance.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <thread>

#include "application/dossiers/I_DossierSpecial.h"
#include "application/liens/InfosContact.h"
#include "application/routines/RoutinesCommunes.h"
#include "foundation/core/Exception.h"
#include "foundation/entities/EntitesHtml.h"
#include "foundation/entities/FragmentSgml.h"
#include "foundation/registre/ObjRegistre.h"
#include "foundation/streams/BytesStream.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Encodage.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "foundation/values/CodeLangueCourante.h"
#include "foundation/values/OutilsAdresseMail.h"
#include "foundation/values/Type_PaysDistribution.h"
#include "invocation/erreurs/Erreur.h"
#include "mail/ecrans/DemandeParametresInternet.h"
#include "mail/envoi/EnvoiCourriersHtml.h"
#include "mail/smtp/ClientSmtp.h"
#include "mail/stockage/I_StockageParametresInternet.h"
#include "serialisation/extensions/SingletonDictionnaireExtensions.h"
#include "serialisation/options/jeux/OptionsCommunProduits.h"
#include "support/assistance/GestionContactAssistance.h"
#include "support/assistance/MailAssistance.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/window/Application.h"

namespace vx {

namespace {

namespace fs = std::filesystem;

// A static inside a function is built on first use, so the test can be set at any point of the
// program's start.
TCourrierAssistance::TypeTestAccesInternet& TestAccesInternet() {
    static TCourrierAssistance::TypeTestAccesInternet test;
    return test;
}

// The result can be null when the extension is not registered, so callers test it before use.
template <class I>
RefPtr<I> Extension() {
    RefPtr<I> r;
    TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGet<I>(r);
    return r;
}

// LimiterLignes searches for this exact pair, and steps over it by its length of 2.
const char16_t kCrLf[] = u"\r\n";

// For text between tags. Double quotes are left as they are, so this is not enough inside an
// attribute.
String Echapper(StringView ATexte) {
    return FragmentSgml::EchapperCaracteresXml(ATexte, false);
}

// An attribute value between double quotes: the quote escaped as well, so
// that a value holding one leaves the element whole.
String EchapperAttribut(StringView ATexte) {
    return FragmentSgml::EchapperCaracteresXml(ATexte, true);
}

String Ligne(StringView ATexte) {
    return String(ATexte) + kCrLf;
}

// Only the value is escaped. The label goes in as it is, so it must come from the resources and
// not from the user.
String Rangee(const String& ALibelle, const String& AValeur) {
    return Ligne(u"   <tr>") + Ligne(u"      <td>" + ALibelle + u"</td>") +
           Ligne(u"      <td><b>" + Echapper(AValeur) + u"</b></td>") + Ligne(u"   </tr>");
}

String Meta(const String& ANom, const String& AContenu) {
    return Ligne(u"<meta name=\"" + EchapperAttribut(ANom) + u"\" content=\"" +
                 EchapperAttribut(AContenu) + u"\">");
}

// The prefix is shown only beside a number; a prefix alone gives just the formatted, empty number.
String TexteTelephone(const TypeTelephone& ATelephone) {
    if (!ATelephone.Indicatif().empty() && !ATelephone.Numero().empty())
        return ATelephone.IndicatifFormate() + u" " + ATelephone.NumeroFormate();
    return ATelephone.NumeroFormate();
}

// Lines beyond ALongueur cut at their last blank within the limit, else
// at the limit but never inside an entity; the cut blank becomes the line
// break (white space either way in HTML).
String LimiterLignes(const String& ATexte, std::size_t ALongueur) {
    // ALongueur must be at least 1, or a long line would never get shorter. Line breaks already in
    // the text are kept, and a last line without one does not gain one.
    String r;
    std::size_t debut = 0;
    while (debut < ATexte.size()) {
        std::size_t fin = ATexte.find(kCrLf, debut);
        const bool avecFin = fin != String::npos;
        if (!avecFin) fin = ATexte.size();
        StringView ligne(ATexte.data() + debut, fin - debut);
        while (ligne.size() > ALongueur) {
            // The search includes the position ALongueur itself: with a limit of 10 and a blank at
            // index 10, the line kept is exactly 10 characters long and the rest starts at 11.
            std::size_t coupe = ligne.rfind(u' ', ALongueur);
            std::size_t reprise;
            // A blank at index 0 is not used, as it would produce an empty line.
            if (coupe != StringView::npos && coupe > 0) {
                reprise = coupe + 1;
            } else {
                coupe = ALongueur;
                // With a limit of 10, an ampersand at 7 and its semicolon at 14, the cut moves
                // back from 10 to 7 and the entity starts the next line whole.
                const std::size_t esperluette = ligne.rfind(u'&', coupe - 1);
                // An ampersand at index 0 cannot serve as the cut: nothing would be consumed and
                // the loop would not end. An entity longer than the limit is therefore cut.
                if (esperluette != StringView::npos && esperluette > 0) {
                    const std::size_t pointVirgule = ligne.find(u';', esperluette);
                    if (pointVirgule == StringView::npos || pointVirgule >= coupe)
                        coupe = esperluette;
                }
                // No blank was found to replace, so the next line resumes at the cut and no
                // character is lost.
                reprise = coupe;
            }
            r.append(ligne.substr(0, coupe));
            r += kCrLf;
            ligne.remove_prefix(reprise);
        }
        r.append(ligne);
        if (avecFin) r += kCrLf;
        debut = fin + (avecFin ? 2 : 0);
    }
    return r;
}

// The registry form of a flag, which Init reads back.
String TexteBooleen(bool AValeur) {
    return AValeur ? u"1" : u"0";
}

}  // namespace

// Has an effect only on objects created afterwards with SME_Applicative, since the constructor
// asks for the strategy once and keeps the answer.
void InscrireStrategieCourrierAssistanceConsole() {
    const RefPtr<ICalculateurStrategieApplicativeMethodeEnvoiCA> strategie(
        Creer<TCalculateurStrategieApplicativeMethodeEnvoiCAStatique>(SME_ForcerEnvoiHttp));
    // An earlier strategy is removed first, so that the one added below is the one found.
    TSingletonDictionnaireExtensions::SupprimerExtension(
        ICalculateurStrategieApplicativeMethodeEnvoiCA::IID);
    TSingletonDictionnaireExtensions::AjouterExtensions(
        {ICalculateurStrategieApplicativeMethodeEnvoiCA::IID}, strategie.get());
}

// One test shared by all instances. An empty function removes it, and the HTTP check then succeeds
// without asking anything.
void TCourrierAssistance::DefinirTestAccesInternet(TypeTestAccesInternet ATest) {
    TestAccesInternet() = std::move(ATest);
}

TCourrierAssistance::TCourrierAssistance(RefPtr<IInformationApplication> AInformation,
                                         RefPtr<ISessionsClientsHttp> ASessionsHttp,
                                         RefPtr<IAttente> AAttente,
                                         TypeStrategieMethodeEnvoiCA AStrategie)
    : FInformationApplication(std::move(AInformation)),
      FSessionsHttp(std::move(ASessionsHttp)),
      FAttente(std::move(AAttente)),
      FStrategieMethodeEnvoi(AStrategie) {
    // Comes first because the lines below all rely on Information().
    if (!FInformationApplication) throw Exception(u"TCourrierAssistance : information absente");
    FCodePays = String(Type_PaysDistribution::CodePays(Information().GetPaysDistribution()));
    // Settings are kept apart by product, country and year: the path ends like "\Product\FR\year",
    // and a change in one of the three leads to another set of values.
    FClefRegistre =
        Format(u"%s\\%s\\%s\\%s", {String(kRacineRegistre), Information().GetNomProduit(),
                                   FCodePays, Information().GetTexteAnnee()});
    // SME_Applicative is only a request to ask the application. It is replaced here by a real
    // strategy, so later code does not meet it.
    if (FStrategieMethodeEnvoi == SME_Applicative) {
        const auto calculateur = Extension<ICalculateurStrategieApplicativeMethodeEnvoiCA>();
        FStrategieMethodeEnvoi = calculateur ? calculateur->GetStrategie() : SME_ForcerEnvoiHttp;
        // A calculator that answers SME_Applicative itself would leave the question open, so HTTP
        // is taken as when there is no calculator.
        if (FStrategieMethodeEnvoi == SME_Applicative) FStrategieMethodeEnvoi = SME_ForcerEnvoiHttp;
    }
    // The web API's address and key are settings of the deployment (the
    // key never goes to an address that was not configured with it).
    FGestionContactAssistance =
        std::make_unique<TGestionContactAssistance>(FSessionsHttp, FAttente, u"");

    fs::path dossier;
    if (const auto dossiers = Extension<IDossierSpecial>())
        dossier = fs::path(Utf16VersUtf8(
            dossiers->GetDossier(kBaseTemporaire, NDS_Application, kDossierCreer, u"SAV")));
    else
        dossier = fs::temp_directory_path() / "SAV";
    // What an earlier run left behind is removed before the folder is created again. Errors go
    // into the code, so a file still held by another program does not prevent the object from
    // being built.
    std::error_code erreur;
    fs::remove_all(dossier, erreur);
    fs::create_directories(dossier, erreur);
    // Joining an empty name leaves a separator at the end, so a file name can be appended
    // directly.
    FRepertoireTemp = Utf8VersUtf16((dossier / "").string());
}

TCourrierAssistance::~TCourrierAssistance() {
    // The error code form again: a file system exception leaving a destructor would end the
    // program.
    std::error_code erreur;
    if (!FRepertoireTemp.empty()) fs::remove_all(fs::path(Utf16VersUtf8(FRepertoireTemp)), erreur);
}

String TCourrierAssistance::LireValeur(const char16_t* ANom) const {
    ObjRegistre::TRegistre registre;
    return registre.LireUserClef(FClefRegistre, ANom);
}

void TCourrierAssistance::EcrireValeur(const char16_t* ANom, const String& AValeur) const {
    ObjRegistre::TRegistre registre;
    registre.EcrireUserClef(FClefRegistre, ANom, AValeur);
}

String TCourrierAssistance::GetVersionLogiciel() {
    return Trim(Information().GetLibelleDeVersion(FVersionLogiciel, 4, kLibelleSansNom));
}

// The same label form as GetVersionLogiciel, so the two version rows of the body read alike.
String TCourrierAssistance::GetVersionBase() {
    return Trim(Information().GetLibelleDeVersion(FVersionBase, 4, kLibelleSansNom));
}

String TCourrierAssistance::GetLibelleVersion() {
    return Information().GetLibelle();
}

// Overwrites the fields the setters fill, hence its place before them. The list of attachments is
// left untouched.
void TCourrierAssistance::Init() {
    FInformationClient.NumeroClient = Trim(LireValeur(u"NumeroClient"));
    FInformationClient.TypeDeVersion = Trim(LireValeur(u"TypeDeVersion"));
    FInformationClient.VersionHebergee = LireValeur(u"VersionHebergee") == u"1";
    FNomEtablissement = Trim(LireValeur(u"NomEtablissement"));
    FRneEtablissement = Trim(LireValeur(u"RneEtablissement"));
    FNomExpediteur = Trim(LireValeur(u"NomExpediteur"));
    // A stored number that no longer fits a telephone is dropped, not fatal.
    const auto telephone = [this](const char16_t* AIndicatif, const char16_t* ANumero) {
        try {
            return TypeTelephone(Type_Telephone::ChiffresSeuls(LireValeur(AIndicatif)),
                                 Type_Telephone::ChiffresSeuls(LireValeur(ANumero)));
        } catch (const Exception&) {
            return TypeTelephone();
        }
    };
    // Each number is read on its own: a landline that is dropped does not take the mobile with it.
    FTelephone = telephone(u"TelephoneIndicatif", u"Telephone");
    FPortable = telephone(u"PortableIndicatif", u"Portable");
    // Compared with "0" and not with "1", so a missing value means a direct line. VersionHebergee
    // is the opposite: missing means not hosted.
    FTelephoneDirect = LireValeur(u"TelephoneDirect") != u"0";
    // Anything other than "me_Smtp", a missing value included, means HTTP.
    FMethodeEnvoi = LireValeur(u"MethodeEnvoiCourrier") == u"me_Smtp" ? me_Smtp : me_Http;

    // From here on, the details of one request, which are not kept in the registry.
    FVersionLogiciel = TypeVersion{};
    FVersionBase = TypeVersion{};
    FNomContact.clear();
    FObjetDemande.clear();
    // Harmless for the check while FNomBase is empty: VerificationConformiteInfos looks for the
    // file only when a name is given.
    FAvecBase = true;
    FAvecVersionBase = false;
    FNomBase.clear();
    FNomFichierZip.clear();
    FExtensionBase.clear();
    FEmplacementBaseParDefaut.clear();
    FFiltreRecherche.clear();
    FDescription.clear();

    const auto& options = OptionsCommunProduits();
    // In debug mode the mail goes to the address in the options and not to the support address.
    if (options.debug) {
        FEMailContact = Trim(options.CourrierAssistance.emaildestinataire);
    } else {
        const TypeInfosVelmont infos = GetInfosContact(FInformationApplication.get());
        const auto produit = static_cast<std::size_t>(Information().GetProduit());
        // A product beyond the end of the list gets an empty address, which
        // VerificationConformiteInfos later reports as TECIEmail.
        FEMailContact = produit < infos.AdresseMailSAV.size() ? infos.AdresseMailSAV[produit] : u"";
    }
    // Without the storage extension the sender's address keeps the value it had.
    if (const auto stockage = Extension<IStockageParametresInternet>())
        FAdresseExpediteur = stockage->GetInfoExpediteur().NomEtAdresse.Adresse;
}

// Like the text setters below, trims, then stores at once: there is no separate saving step.
void TCourrierAssistance::SetNumeroClient(const String& AValeur) {
    FInformationClient.NumeroClient = Trim(AValeur);
    EcrireValeur(u"NumeroClient", FInformationClient.NumeroClient);
}

void TCourrierAssistance::SetTypeDeVersion(const String& AValeur) {
    FInformationClient.TypeDeVersion = Trim(AValeur);
    EcrireValeur(u"TypeDeVersion", FInformationClient.TypeDeVersion);
}

void TCourrierAssistance::SetVersionHebergee(bool AValeur) {
    // An unchanged value is not written again.
    if (FInformationClient.VersionHebergee == AValeur) return;
    FInformationClient.VersionHebergee = AValeur;
    EcrireValeur(u"VersionHebergee", TexteBooleen(AValeur));
}

void TCourrierAssistance::SetNomEtablissement(const String& AValeur) {
    FNomEtablissement = Trim(AValeur);
    EcrireValeur(u"NomEtablissement", FNomEtablissement);
}

void TCourrierAssistance::SetRneEtablissement(const String& AValeur) {
    FRneEtablissement = Trim(AValeur);
    EcrireValeur(u"RneEtablissement", FRneEtablissement);
}

void TCourrierAssistance::SetNomExpediteur(const String& AValeur) {
    FNomExpediteur = Trim(AValeur);
    EcrireValeur(u"NomExpediteur", FNomExpediteur);
}

// The number written is read back from FTelephone, so the registry holds the form the object has
// kept and not the raw input.
void TCourrierAssistance::SetTelephone(const String& AValeur) {
    FTelephone.SetNumero(Trim(AValeur));
    EcrireValeur(u"Telephone", FTelephone.Numero());
}

void TCourrierAssistance::SetTelephoneIndicatif(const String& AValeur) {
    FTelephone.SetIndicatif(Trim(AValeur));
    EcrireValeur(u"TelephoneIndicatif", FTelephone.Indicatif());
}

void TCourrierAssistance::SetPortable(const String& AValeur) {
    FPortable.SetNumero(Trim(AValeur));
    EcrireValeur(u"Portable", FPortable.Numero());
}

void TCourrierAssistance::SetPortableIndicatif(const String& AValeur) {
    FPortable.SetIndicatif(Trim(AValeur));
    EcrireValeur(u"PortableIndicatif", FPortable.Indicatif());
}

void TCourrierAssistance::SetTelephoneDirect(bool AValeur) {
    // Setting true when nothing is stored writes nothing, which is consistent with Init reading a
    // missing value as true.
    if (FTelephoneDirect == AValeur) return;
    FTelephoneDirect = AValeur;
    EcrireValeur(u"TelephoneDirect", TexteBooleen(AValeur));
}

// Stores the user's wish even when the strategy forces HTTP; GetMethodeEnvoi decides what is
// really used.
void TCourrierAssistance::SetMethodeEnvoi(TypeMethodeEnvoi AMethode) {
    FMethodeEnvoi = AMethode;
    EcrireValeur(u"MethodeEnvoiCourrier", AMethode == me_Smtp ? u"me_Smtp" : u"me_Http");
}

void TCourrierAssistance::SetDescription(const String& AValeur) {
    // One line break form, CR LF, whatever the edit gave.
    String r;
    // A lone CR, a lone LF and a CR LF pair each become one break. For "a", CR, "b", CR, LF, "c"
    // the result has two breaks, not three.
    for (std::size_t i = 0; i < AValeur.size(); ++i) {
        const char16_t c = AValeur[i];
        if (c == u'\r') {
            r += kCrLf;
            // The LF of a pair is skipped here, or the next turn would count it as a second break.
            // The bound is tested first for a CR at the very end.
            if (i + 1 < AValeur.size() && AValeur[i + 1] == u'\n') ++i;
        } else if (c == u'\n') {
            r += kCrLf;
        } else {
            r += c;
        }
    }
    FDescription = std::move(r);
}

TCourrierAssistance::TypeMethodeEnvoi TCourrierAssistance::GetMethodeEnvoi() const {
    // Unless the strategy leaves the choice, the user's stored method is ignored, and HTTP is
    // returned even without an address.
    if (FStrategieMethodeEnvoi != SME_PermettreChoix) return me_Http;
    // Where the choice is open, HTTP without an address becomes SMTP. FMethodeEnvoi is not
    // changed, so the stored preference survives.
    if (FMethodeEnvoi == me_Http && FGestionContactAssistance->Url().empty()) return me_Smtp;
    return FMethodeEnvoi;
}

bool TCourrierAssistance::VerificationExistenceBase(const String& ANomFichier) {
    if (ANomFichier.empty()) return false;
    std::error_code erreur;
    // A folder gives False, and so does a path that cannot be examined, since errors do not raise
    // here.
    return fs::is_regular_file(fs::path(Utf16VersUtf8(ANomFichier)), erreur);
}

// Returns the first problem only, so after a correction the check has to be run again to find the
// next one.
TypeErreurConformiteInfos TCourrierAssistance::VerificationConformiteInfos() const {
    // The file must exist only if the database is wanted, has a name and is not sent from memory.
    if (!FEnvoiBaseMemoire && FAvecBase && !FNomBase.empty() &&
        !VerificationExistenceBase(FNomBase))
        return TECIBase;
    if (Trim(FDescription).empty()) return TECIDescription;
    if (FNomExpediteur.empty()) return TECINomExpediteur;
    // One of the two numbers is enough; the prefixes are not checked.
    if (FTelephone.Numero().empty() && FPortable.Numero().empty()) return TECITelephone;
    // One code covers both addresses, so TECIEmail may concern the recipient, which comes from
    // Init, as well as the sender.
    if (FEMailContact.empty() || FAdresseExpediteur.empty() ||
        !TOutilsAdresseMail::SontCorrectementFormees(FEMailContact) ||
        !TOutilsAdresseMail::SontCorrectementFormees(FAdresseExpediteur))
        return TECIEmail;
    return TECIAucun;
}

// With product P, number 12345 and no TypeDeVersion, the subject is "P - ", the client label, " :
// 12345", " - " and the SAV label; an object "Import" adds " - Import". A TypeDeVersion replaces
// the client label and the number.
String TCourrierAssistance::GetSujet() const {
    String sujet = Information().GetNomProduit() + u" - ";
    if (!FInformationClient.TypeDeVersion.empty())
        sujet += FInformationClient.TypeDeVersion;
    else
        sujet += ChargerChaineRessource(CourrierAssistance_RS_Client) + u" : " +
                 FInformationClient.NumeroClient;
    sujet += u" - " + ChargerChaineRessource(CourrierAssistance_RS_Sav);
    if (!Trim(FObjetDemande).empty()) sujet += u" - " + Trim(FObjetDemande);
    return sujet;
}

// Assembled line by line, with values escaped as they go in. The order of the last two steps,
// encoding then cutting, matters because encoding changes the lengths.
String TCourrierAssistance::GetCorpsHtml() {
    const auto rs = [](const ChaineRessource& AChaine) { return ChargerChaineRessource(AChaine); };
    String c;
    c += Ligne(u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">");
    c += Ligne(u"<html>");
    c += Ligne(u"  <head>");
    c += Ligne(u"    <meta http-equiv=\"Content-Type\"");
    // Holds because characters outside ASCII are turned into entities at the end of the method;
    // text added after that step would have to be ASCII already.
    c += Ligne(u"          content=\"text/html; charset=us-ascii\">");
    c += Meta(u"ref_client", FInformationClient.NumeroClient);
    if (!Trim(FRneEtablissement).empty()) c += Meta(u"rne", FRneEtablissement);
    if (!Trim(FNomEtablissement).empty()) c += Meta(u"etablissement", FNomEtablissement);
    // Written as "True" or "False" here, unlike the "1" or "0" kept in the registry.
    c += Meta(u"heberge", FInformationClient.VersionHebergee ? u"True" : u"False");
    c += Meta(u"logiciel_version", Trim(GetVersionLogiciel()));
    c += Meta(u"plateforme",
              Information().GetPlateforme() == TypePlateforme::win64 ? u"64bit" : u"32bit");
    c += Meta(u"gamme", Information().GetNom());
    c += Meta(u"pays_distribution", FCodePays);
    c += Meta(u"langue_logiciel", rs(CodeLangueCourante_RS_SP_CodeLangueIetf));
    // The subject is the user's text too: escaped like every value.
    c += Ligne(u"    <title>" + Echapper(GetSujet()) + u"</title>");
    c += Ligne(u"  </head>");
    c += Ligne(u"  <body>");
    if (!FNomContact.empty()) {
        c += Ligne(u"<table>");
        c += Rangee(rs(CourrierAssistance_RS_Contact), FNomContact);
        c += Ligne(u"</table>");
        c += Ligne(u"<br>");
    }
    c += Ligne(u"<table>");
    // The same precedence as in GetSujet: the version type hides the number when there is one. The
    // ref_client value above carries the number in both cases.
    String reference = FInformationClient.TypeDeVersion.empty() ? FInformationClient.NumeroClient
                                                                : FInformationClient.TypeDeVersion;
    if (FInformationClient.VersionHebergee)
        reference += u" (" + rs(CourrierAssistance_RS_Heberge) + u")";
    c += Rangee(rs(CourrierAssistance_RS_ReferenceClient), reference);
    if (!FRneEtablissement.empty()) c += Rangee(rs(CourrierAssistance_RS_Rne), FRneEtablissement);
    if (!FNomEtablissement.empty())
        c += Rangee(rs(CourrierAssistance_RS_Etablissement), FNomEtablissement);
    c += Rangee(rs(CourrierAssistance_RS_Expediteur), FNomExpediteur);
    // FTelephoneDirect changes only the label of the row, not the number shown.
    c += Rangee(
        rs(CourrierAssistance_RS_Ligne) + u" " +
            rs(FTelephoneDirect ? CourrierAssistance_RS_Directe : CourrierAssistance_RS_Standard) +
            u" :",
        TexteTelephone(FTelephone));
    c += Rangee(rs(CourrierAssistance_RS_Portable), TexteTelephone(FPortable));
    c += Ligne(u"</table>");
    c += Ligne(u"<br><br>");
    String libelle = GetLibelleVersion();
    const String complement = Trim(GetInfosComplementaires());
    if (!complement.empty())
        libelle +=
            u" ( " + rs(CourrierAssistance_RS_ConnecteAUnServeur) + u" " + complement + u" )";
    // Escaped once, after the pieces are joined, so the server details are covered too.
    c += Ligne(u"<p><b>" + Echapper(libelle) + u"</b></p>");
    c += Ligne(u"<table>");
    // The database version is given only when it is known and a zip file goes with the mail.
    if (FAvecVersionBase && !FNomFichierZip.empty())
        c += Rangee(rs(CourrierAssistance_RS_VersionBase), GetVersionBase());
    c += Rangee(rs(CourrierAssistance_RS_VersionLogiciel), GetVersionLogiciel());
    c += Ligne(u"</table>");
    c += Ligne(u"<br><br>");
    c += Ligne(u"<p>" + rs(CourrierAssistance_RS_DescriptionProbleme) + u"</p>");
    // Escaping must come before the breaks become tags; in the other order the tags would be
    // escaped and shown as text.
    c += Ligne(u"<p><b>" + FragmentSgml::SautsDeLigneEnBr(Echapper(FDescription)) + u"</b></p>");
    c += TCourrierHtml::FinHTML();
    // 7-bit text first (entities lengthen lines), then the line limit.
    const String ascii = FragmentSgml::EncoderEntitesNonRepresentables(
        c, TEncodage::ASCII(), TEntitesHtmlParDefaut::GetEntitesHtml());
    return LimiterLignes(ascii, kLongueurMaxLigne);
}

// Fills the mail of the batch and, for HTTP, AMail with the same attachments. The batch must
// already hold its first mail, which EnvoyerMailAssistance creates before the call.
void TCourrierAssistance::AjouterPiecesJointes(TEnvoiCourriersHtml& ALot, TMailAssistance* AMail) {
    TCourrierHtml& courrier = ALot.Courrier(0);
    if (!FNomFichierZip.empty()) {
        const fs::path chemin(Utf16VersUtf8(FNomFichierZip));
        std::ifstream lecture(chemin, std::ios::binary);
        // An unreadable zip file stops the sending, whereas an attachment that cannot be written
        // is merely left out further down.
        if (!lecture) throw Exception(u"Impossible de lire le fichier " + FNomFichierZip);
        // The extra parentheses around the first iterator are needed: without them the line would
        // declare a function.
        const Octets octets((std::istreambuf_iterator<char>(lecture)),
                            std::istreambuf_iterator<char>());
        courrier.AjouterPieceJointe(octets, Utf8VersUtf16(chemin.filename().string()));
        if (AMail) AMail->AjouterFichier(FNomFichierZip);
    }
    for (const RefPtr<IPieceJointeCourrierAssistance>& piece : FPiecesJointes) {
        if (!piece || !piece->EstDisponible() || !piece->EstSelectionnee()) continue;
        // A new stream for each attachment, so what a failed one has partly written goes nowhere.
        TBytesStream flux;
        if (!piece->EcrireDansFlux(flux)) continue;
        const String nom = piece->GetNomFichier();
        courrier.AjouterPieceJointe(flux.GetContenu(), nom);
        if (AMail) AMail->AjouterFlux(nom, flux);
    }
}

TypeParametresEmail TCourrierAssistance::ParametresSmtp() {
    return GetParametresSmtpValides();
}

// True means sent. Failures that produce a result are also shown to the user here, so the caller
// need not repeat them.
bool TCourrierAssistance::EnvoyerMailAssistance() {
    // Read once, so that the preparation, the sending and the reading of the result below all
    // follow the same method.
    const TypeMethodeEnvoi methode = GetMethodeEnvoi();
    const String sujet = GetSujet();
    const String corps = GetCorpsHtml();
    // Stays null for SMTP, which tells AjouterPiecesJointes to fill the batch only.
    std::unique_ptr<TMailAssistance> mail;
    if (methode == me_Http) {
        mail = std::make_unique<TMailAssistance>();
        mail->FClientId = FInformationClient.NumeroClient;
        mail->FProduit = Information().GetNom();
        mail->FDestinataire = FEMailContact;
        mail->FExpediteur = FAdresseExpediteur;
        mail->FSujet = sujet;
        mail->FDescription = corps;
    }
    TEnvoiCourriersHtml lot(Information().GetNomProduit(), GetVersionLogiciel(), false);
    if (FProgression) FProgression->Afficher();
    RefPtr<IResultat> resultat;
    try {
        // The batch is filled for HTTP as well, although that route sends only *mail.
        TCourrierHtml& courrier = lot.NouveauCourrierHtml();
        courrier.AjouterEntetePersonnalise(u"X-NClient: " + FInformationClient.NumeroClient);
        courrier.AjouterEntetePersonnalise(u"X-Gamme: " + Information().GetNom());
        courrier.AjouterEntetePersonnalise(u"X-PaysDistribution: " + FCodePays);
        courrier.AjouterEntetePersonnalise(
            u"X-LangueLogiciel: " +
            ChargerChaineRessource(CodeLangueCourante_RS_SP_CodeLangueIetf));
        courrier.AjouterDestinatairesDeGenre(
            TCourrierHtml::ConstruireNomsEtAdressesEMail(u"", u"", FEMailContact), gdeDirect);
        courrier.SetObjet(sujet);
        courrier.SetContenuHtml(corps);
        AjouterPiecesJointes(lot, mail.get());
        if (methode == me_Http) {
            FGestionContactAssistance->SetProgression(FProgression);
            // Safe to dereference in this branch only, because mail was created under the same
            // condition.
            resultat = FGestionContactAssistance->EnvoyerAttente(*mail);
        } else {
            resultat = lot.EnvoyerTout(ParametresSmtp(), false, nullptr, false, nullptr);
        }
    } catch (const Exception& e) {
        // An Exception becomes an error result, so it takes the same path as a refused sending:
        // progress hidden, then the message.
        resultat = RefPtr<IResultat>(Creer<TErreur>(e.Message()));
    }
    // Hidden before the result is shown, so that the wait window does not stay up beside the
    // message.
    if (FProgression) FProgression->Masquer();
    // No result at all means success for SMTP but failure for HTTP.
    if (!resultat) return methode == me_Smtp;
    AfficherResultat(resultat.get(), u"", true);
    return !resultat->EstErreur();
}

namespace {

// Notes the exchange's errors; a check sends no mail.
class TRappelVerificationSmtp : public Implements<TObjetInterfacable, ICallBackClientSmtp> {
public:
    void RecupererCourriers(TypeCourriersSmtp&) override {}
    void TraiterTrace(const String&) override {}
    // Keeps the first error only, so that one caused by it later does not hide where the trouble
    // began.
    void TraiterErreur(const String& AErreur) override {
        if (Erreur.empty()) Erreur = AErreur;
    }
    // A refused mail counts as an error of the exchange, under the same first-one-wins rule.
    void TraiterEchecCourrierEnvoye(const String& AErreur, const TypeCourrierSmtp&) override {
        TraiterErreur(AErreur);
    }
    void TraiterSuccesCourrierEnvoye(const TypeCourrierSmtp&) override {}
    String Erreur;
};

}  // namespace

bool TCourrierAssistance::TestConnectionInternet(const TypeParametresEmail& AParametres,
                                                 IProgression* AFenetreAttente) {
    String message;
    const auto stockage = Extension<IStockageParametresInternet>();
    // Incomplete settings are reported without contacting the server.
    if (AParametres.ParametresIncomplets() || !stockage) {
        message = ChargerChaineRessource(ParametresInternet_RS_ParametresSmtpIncomplets);
    } else {
        // The server is asked what it offers (greeting, EHLO, TLS, QUIT):
        // an empty send would never open a connection, and so could not
        // tell a server that refuses from one that answers.
        // The exchange runs on a worker while this thread keeps handling
        // the windows' events: a slow server leaves the dialog and its
        // wait window drawn and answering.
        String erreur;
        // Read on this thread before the worker starts, so the worker uses the copy and not the
        // storage.
        const TypeConfigSmtp config = stockage->GetConfigSmtp();
        std::atomic<bool> fini{false};
        {
            // The lambda captures local variables by reference. That works because the jthread
            // joins at the end of this block, while erreur, config and fini still exist.
            std::jthread travail([&] {
                // An exception leaving a thread's function would end the program, so it is turned
                // into text for the message below.
                try {
                    const auto rappel =
                        RefPtr<TRappelVerificationSmtp>(Creer<TRappelVerificationSmtp>());
                    TClientSmtp client(config, rappel, true);
                    client.EnvoyerTout();
                    erreur = rappel->Erreur;
                } catch (const Exception& e) {
                    erreur = e.Message();
                } catch (const std::exception& e) {
                    erreur = Utf8VersUtf16(e.what());
                }
                // Placed after the handlers, so a failure ends the waiting loop too. The release
                // here pairs with the acquire in the loop and makes erreur visible to this thread.
                fini.store(true, std::memory_order_release);
            });
            while (!fini.load(std::memory_order_acquire)) {
                // Handling events lets the user click again during the wait, which is why
                // VerifierConnectionInternet guards itself with FVerificationEnCours.
                TApplication::ProcessMessages();
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        if (!erreur.empty())
            message = Format(ChargerChaineRessource(CourrierAssistance_RS_EchecConnexionSmtp_S),
                             {erreur}) +
                      kCrLf + ChargerChaineRessource(CourrierAssistance_RS_CompleterParametres);
    }
    if (message.empty()) return true;
    // The wait window gives way to the message. VerifierConnectionInternet shows it again before
    // the next attempt.
    if (AFenetreAttente && AFenetreAttente->EstAffichee()) AFenetreAttente->Masquer();
    I_MessageSimple::AfficherInformation(message, u"");
    return false;
}

bool TCourrierAssistance::VerifierConnectionInternet() {
    if (GetMethodeEnvoi() == me_Http) {
        // With no test defined, access is taken for granted and the sending itself will tell.
        const TypeTestAccesInternet& test = TestAccesInternet();
        return !test || test(FSessionsHttp.get(), FAttente.get());
    }
    // A second "Envoyer" while the server is being asked finds a check
    // under way: it sends nothing.
    if (FVerificationEnCours) return false;
    FVerificationEnCours = true;
    // Clears the flag in its destructor, so each way out of the method, an exception included,
    // allows a later check.
    struct TFinVerification {
        bool& EnCours;
        ~TFinVerification() { EnCours = false; }
    } finVerification{FVerificationEnCours};
    // A reference of its own keeps the window alive while events are handled, even if FProgression
    // changes meanwhile.
    RefPtr<IProgression> attente = FProgression;
    if (attente) {
        attente->SetTexteInfo(ChargerChaineRessource(CourrierAssistance_RS_VerificationConnexion));
        attente->Afficher();
    }
    const auto fermer = [&] {
        if (attente) attente->Masquer();
    };
    try {
        TypeParametresEmail parametres = ParametresSmtp();
        // Test, let the user correct the settings, read them again, and start over until the test
        // passes or the user gives up.
        while (!TestConnectionInternet(parametres, attente.get())) {
            const auto stockage = Extension<IStockageParametresInternet>();
            if (!stockage ||
                !TDemandeParametresInternet::EditerParametres(stockage.get(), false, nullptr)) {
                fermer();
                return false;
            }
            // A failed test has hidden the window, so it is put back before the next one.
            if (attente && !attente->EstAffichee()) attente->Afficher();
            // The settings may just have been edited; the earlier copy would repeat the same check
            // for completeness.
            parametres = ParametresSmtp();
        }
    } catch (const Exception&) {
        // A cancelled settings request (a silent abort) or settings that
        // cannot be read: nothing can be sent.
        fermer();
        return false;
    }
    fermer();
    return true;
}

}  // namespace vx
