/*
 * Turns a report into postal letters: one PDF per document, addressed to the document's first
 * recipient, then wrapped in XML. Executer checks the service, walks the documents and sorts them
 * into accepted letters (FAcceptes with FCourriers) and refusals by code (FRefus), then asks the
 * user to confirm before calling the subclass's Envoyer. GenererObjetsMaileva reads FCourriers and
 * FRefus, so it has to run after the loop of Executer has filled them and before OublierCourriers
 * empties the letters. TexteRefus and TexteDejaEnvoyes build the HTML fragments shown in the
 * message boxes.
 */
#include "printing/rapport/CibleMaileva.h"

#include <QByteArray>
#include <algorithm>
#include <array>

#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "foundation/time/FormatDateHeure.h"
#include "foundation/traces/HorodatageTraces.h"
#include "foundation/values/Comparaisons_TypesCommuns.h"
#include "printing/rapport/FluxHexaQpdf.h"
#include "serialisation/xml/XMLUtils.h"
#include "ui/controls/messages/I_MessageSimple.h"

namespace vx {

namespace {

// Passed with the boxes whose text holds strong and br tags; the failure box has plain text and
// goes without it.
constexpr std::uint8_t kMessageHtml = 1;
// GenererPDF's options: ASCII hexadecimal streams.
constexpr std::uint32_t kPdfHexaAscii = 1;

// Builds one list line from the filled fields, skipping empty ones so that no double space
// appears: Civ "M.", Nom "Durand" and an empty Prenom give "- M. Durand". With the three fields
// empty the line is a lone "-".
String NomDuDestinataire(const TypeDestinataireMaileva& AChamps) {
    String ligne = u"-";
    for (const String* champ : {&AChamps.Civ, &AChamps.Nom, &AChamps.Prenom})
        if (!champ->empty()) ligne += u" " + *champ;
    return ligne;
}

// Base64 turns 3 bytes into 4 characters ("Man" gives "TWFu"). The result is plain ASCII, so
// widening it byte by byte into a String loses nothing.
String Base64(const Octets& AOctets) {
    const QByteArray base64 = QByteArray(reinterpret_cast<const char*>(AOctets.data()),
                                         static_cast<qsizetype>(AOctets.size()))
                                  .toBase64();
    return String(base64.begin(), base64.end());
}

}  // namespace

// The base class gets the Maileva options as the target's options, while the PDF options of the
// letters are owned apart in FOptionsPDF. A null AOptionsPDF is replaced by default options, so
// GetOptionsPDF can dereference the pointer without a test.
TCibleRapportMailEva::TCibleRapportMailEva(TRapport& ARapport,
                                           std::unique_ptr<TOptionsCiblePDF> AOptionsPDF)
    : TCibleRapportGenerationPDF(ARapport, std::make_unique<TOptionsCibleMaileva>()),
      FOptionsPDF(AOptionsPDF ? std::move(AOptionsPDF) : std::make_unique<TOptionsCiblePDF>()) {
    ImposerMargesMaileva(true);
}

TCibleRapportMailEva::~TCibleRapportMailEva() = default;

// The position counts accepted letters, not documents of the report: with the second of three
// documents refused, position 1 is the third document. A position out of range throws
// std::out_of_range, and so does a negative one, which the cast turns into a huge index.
std::int32_t TCibleRapportMailEva::GenreIndividuCourrier(int APosition) const {
    return FAcceptes.at(static_cast<std::size_t>(APosition)).GenreIndividu;
}

std::uint32_t TCibleRapportMailEva::NumeroRessourceCourrier(int APosition) const {
    return FAcceptes.at(static_cast<std::size_t>(APosition)).NumeroRessource;
}

// GetServiceMaileva fills valeur along with the connection, and that value must go back to the
// same connection's check. No connection counts as unavailable. The details in etat are dropped:
// only the return code decides.
bool TCibleRapportMailEva::EstServiceDisponible() {
    std::int64_t valeur = 0;
    IServiceMaileva* service = GetServiceMaileva(valeur);
    if (service == nullptr) return false;
    TEtatServiceMaileva etat;
    return service->VerifierService(etat, valeur) == 0;
}

TDateTime TCibleRapportMailEva::DateHeureEnvoi() {
    return HorodatageTraces::Maintenant();
}

// Replaces the export object held by the base class; Executer pairs this call with LibererExport.
void TCibleRapportMailEva::PreparerExport(bool AVersFichier) {
    // The letters' own PDF options, not the target's.
    FExport = std::make_unique<TPDFVelmont>();
    FExport->ModeSortie(AVersFichier);
    const TOptionsCiblePDF& o = *FOptionsPDF;
    FExport->ImpressionAutorisee = o.PDFImprimable && o.AutorisePDFImprimable;
    FExport->ModificationAutorisee = o.PDFModifiable && o.AutorisePDFImprimable;
    if (!FExport->ModificationAutorisee)
        FExport->UserPassword = o.PDFProtegeParMdp ? o.PDFMotDePasse : String();
}

// The whole name must match, not a part of it: "guyane francaise" is accepted through "GUYANE
// FRANÇAISE", but "France métropolitaine" is refused. An empty country is accepted, and
// EcrireObjMaileva then leaves the Pays element out.
bool TCibleRapportMailEva::EstPaysCompatible(const String& APays) {
    if (APays.empty()) return true;
    // Holds pointers to the resources, not their texts, which are loaded at each comparison. The
    // array size is fixed, so adding a country means changing the 9 too.
    static constexpr std::array<const ChaineRessource*, 9> kPays = {
        &ImpressionCible_RS_PaysCompatibleMailevaFrance,
        &ImpressionCible_RS_PaysCompatibleMailevaAndorre,
        &ImpressionCible_RS_PaysCompatibleMailevaMonaco,
        &ImpressionCible_RS_PaysCompatibleMailevaGuadeloupe,
        &ImpressionCible_RS_PaysCompatibleMailevaGuyaneFR,
        &ImpressionCible_RS_PaysCompatibleMailevaGuyane,
        &ImpressionCible_RS_PaysCompatibleMailevaReunion,
        &ImpressionCible_RS_PaysCompatibleMailevaMartinique,
        &ImpressionCible_RS_PaysCompatibleMailevaMayotte,
    };
    return std::any_of(kPays.begin(), kPays.end(), [&](const ChaineRessource* ATexte) {
        return Comparaisons_TypesCommuns::ComparerTextesSansAccents(ChargerChaineRessource(*ATexte),
                                                                    APays) == 0;
    });
}

// The first refusal under a code creates its group; within a group the recipients keep the order
// of the documents.
void TCibleRapportMailEva::Refuser(int ACode,
                                   const TypeDestinataireImpressionCourrier& ADestinataire) {
    FRefus[ACode].push_back(ADestinataire);
}

// Empties both lists together, since a position in one is the same letter in the other. FRefus is
// kept, so the refusals of a run that sent nothing can still be read through Refus().
void TCibleRapportMailEva::OublierCourriers() {
    FCourriers.clear();
    FAcceptes.clear();
}

// The heading counts the refusals of all codes, but the details below know two codes. A new
// refusal code needs its own block here, or its recipients would be counted without being listed.
String TCibleRapportMailEva::TexteRefus() const {
    std::size_t nombre = 0;
    for (const auto& [code, destinataires] : FRefus) nombre += destinataires.size();
    if (nombre == 0) return {};
    String texte =
        nombre == 1
            ? ChargerChaineRessource(ImpressionCible_RS_XDestinataireRefuseEnvoiMaileva)
            : Format(ChargerChaineRessource(ImpressionCible_RS_XDestinatairesRefusesEnvoiMaileva),
                     {static_cast<int>(nombre)});
    texte += u"<br />";
    // find is used rather than the index operator, which would insert an empty group and cannot be
    // called in a const method.
    if (auto pays = FRefus.find(kRefusPaysHorsAffranchissement);
        pays != FRefus.end() && !pays->second.empty()) {
        texte += ChargerChaineRessource(ImpressionCible_RS_PaysNonCompatibleMaileva) + u"<br />";
        for (const auto& d : pays->second)
            texte += NomDuDestinataire(d.ChampsMaileva) + u" (" + d.ChampsMaileva.Pays + u")<br />";
    }
    if (auto sans = FRefus.find(kRefusSansDestinataire);
        sans != FRefus.end() && !sans->second.empty()) {
        texte += ChargerChaineRessource(ImpressionCible_RS_DocumentSansDestinataire) + u"<br />";
        // For this code Nom holds the document's name, put there by Executer, as there is no
        // person to name.
        for (const auto& d : sans->second) texte += u"- " + d.Nom + u"<br />";
    }
    return texte;
}

// The list is taken by value because it is sorted here; the caller's order stays as it was.
String TCibleRapportMailEva::TexteDejaEnvoyes(
    std::vector<TypeDestinataireImpressionCourrier> ADestinataires) {
    if (ADestinataires.empty()) return {};
    String texte =
        ADestinataires.size() == 1
            ? ChargerChaineRessource(ImpressionCible_RS_DestinataireDejaEnvoyeMaileva)
            : Format(ChargerChaineRessource(ImpressionCible_RS_XDestinatairesDejaEnvoyesMaileva),
                     {static_cast<int>(ADestinataires.size())});
    texte += u"<br />";
    // Orders by Nom, then by Prenom when the names are equal: Durand Anne comes before Durand
    // Paul. Recipients equal on both keep the order they were given in. Returning r < 0, not r <=
    // 0, keeps the strict ordering the sort requires.
    std::stable_sort(ADestinataires.begin(), ADestinataires.end(),
                     [](const TypeDestinataireImpressionCourrier& A,
                        const TypeDestinataireImpressionCourrier& B) {
                         int r = 0;
                         Comparaisons_TypesCommuns::ComparerChaines(A.ChampsMaileva.Nom,
                                                                    B.ChampsMaileva.Nom, r);
                         if (r == 0)
                             Comparaisons_TypesCommuns::ComparerChaines(A.ChampsMaileva.Prenom,
                                                                        B.ChampsMaileva.Prenom, r);
                         return r < 0;
                     });
    for (const auto& d : ADestinataires) texte += NomDuDestinataire(d.ChampsMaileva) + u"<br />";
    return texte;
}

// Writes the root's attributes, then a Destinataire element with the postal fields, then the PDF
// as a sibling of Destinataire under the root. The element names are the format the receiver
// reads, so they stay as they are even where they differ from the field names (CP for CodePostal,
// RV for RectoVerso).
Octets TCibleRapportMailEva::EcrireObjMaileva(const TypeDestinataireMaileva& C,
                                              const String& AIdentifiant, std::int32_t AIDLettre,
                                              const String& ANomLettre, TDateTime ADateHeure,
                                              const String& AUtilisateur,
                                              const String& APdfBase64) {
    RefPtr<IDOMDocument> document = TXMLUtils::NouveauDocumentAvecRacine(u"ObjMaileva");
    // The element wrapper lives as long as its reference.
    const RefPtr<IDOMElement> element = document->GetDocumentElement();
    // racine and n are bare pointers; the references element and d keep their nodes alive and must
    // outlive the calls below.
    IDOMNode* racine = element.get();
    TXMLUtils::AffecterAttribut(racine, u"Version", u"1.0");
    TXMLUtils::AffecterAttribut(racine, u"IDPliProduit", AIdentifiant);
    TXMLUtils::AffecterAttribut(racine, u"IDLettreEnvoyee", IntToStr(AIDLettre));
    TXMLUtils::AffecterAttribut(racine, u"NomLettre", ANomLettre);
    // In this pattern mm is the month and nn the minutes; the last part, zzz, is the milliseconds.
    TXMLUtils::AffecterAttribut(racine, u"DateTimeEnvoi",
                                FormaterDateHeure(u"dd/mm/yyyy hh:nn:ss:zzz", ADateHeure));
    TXMLUtils::AffecterAttribut(racine, u"Utilisateur", AUtilisateur);
    RefPtr<IDOMElement> d = TXMLUtils::AjouterNoeudFils(racine, u"Destinataire");
    IDOMNode* n = d.get();
    TXMLUtils::AjouterNoeudTexte(n, u"Civ", C.Civ);
    TXMLUtils::AjouterNoeudTexte(n, u"Nom", C.Nom);
    TXMLUtils::AjouterNoeudTexte(n, u"Prenom", C.Prenom);
    TXMLUtils::AjouterNoeudTexte(n, u"Civ2", C.Civ2);
    TXMLUtils::AjouterNoeudTexte(n, u"Nom2", C.Nom2);
    TXMLUtils::AjouterNoeudTexte(n, u"Prenom2", C.Prenom2);
    TXMLUtils::AjouterNoeudTexte(n, u"NomEntite", C.NomEntite);
    TXMLUtils::AjouterNoeudTexte(n, u"AdrLigne1", C.AdresseLigne1);
    TXMLUtils::AjouterNoeudTexte(n, u"AdrLigne2", C.AdresseLigne2);
    TXMLUtils::AjouterNoeudTexte(n, u"AdrLigne3", C.AdresseLigne3);
    TXMLUtils::AjouterNoeudTexte(n, u"AdrLigne4", C.AdresseLigne4);
    TXMLUtils::AjouterNoeudTexte(n, u"CP", C.CodePostal);
    TXMLUtils::AjouterNoeudTexte(n, u"Ville", C.Ville);
    if (!C.Pays.empty()) TXMLUtils::AjouterNoeudTexte(n, u"Pays", C.Pays);
    TXMLUtils::AjouterNoeudBool(n, u"Coul", C.EnCouleur);
    TXMLUtils::AjouterNoeudBool(n, u"Reduc", C.AvecReduction);
    TXMLUtils::AjouterNoeudBool(n, u"FPaysage", C.FormatPaysage);
    TXMLUtils::AjouterNoeudBool(n, u"RV", C.RectoVerso);
    TXMLUtils::AjouterNoeudBool(n, u"PND", C.PND);
    // The postage goes out as the number of its enumerator, so reordering the enumeration would
    // change what is written.
    TXMLUtils::AjouterNoeudInt(n, u"Affranchissement", static_cast<int>(C.Affranchissement));
    TXMLUtils::AjouterNoeudBool(n, u"AjusterAffranchissement", C.AjusterAffranchissement);
    TXMLUtils::AjouterNoeudBool(n, u"AjoutPageGarde", C.AjoutPageDeGarde);
    TXMLUtils::AjouterNoeudCard(n, u"NPages", C.NombrePages);
    TXMLUtils::AjouterNoeudTexte(n, u"Email", C.Email);
    TXMLUtils::AjouterNoeudBool(n, u"Destinataire2AAfficherEnPremier",
                                C.Destinataire2AAfficherEnPremier);
    TXMLUtils::AjouterNoeudTexte(racine, u"PDF", APdfBase64);
    // The encoding is forced in the text before the conversion, so that the declaration agrees
    // with the UTF-8 bytes returned.
    const std::string texte = Utf16VersUtf8(
        XMLUtils::ForcerEncodageUTF8(TXMLUtils::DocumentEnChaine(document.get(), false)));
    return Octets(texte.begin(), texte.end());
}

// Returns what Envoyer returned, and False in the other cases: service unavailable, failure, no
// letter made, or the user declining. Refusing a recipient does not fail the run; the remaining
// letters still go.
bool TCibleRapportMailEva::Executer() {
    // A report that is not archived counts as a failure from the start: the run ends in the
    // failure box whatever the loop produces.
    bool echec = !Rapport().EstImpressionArchivee();
    int pagesRefusees = 0;
    FRefus.clear();
    if (!EstServiceDisponible()) return false;
    Rapport().ValiderGenerationPage();
    PreparerExport(false);
    // Releases the export at each way out of the method, exceptions included. It is declared after
    // PreparerExport, and the export stays alive until Envoyer has returned.
    struct TLiberation {
        TCibleRapportMailEva& Cible;
        ~TLiberation() { Cible.LibererExport(); }
    } liberation{*this};
    TBytesStream flux;
    FCourriers.clear();
    const bool silencieux = EstSilencieux();
    TListeDocuments& documents = Documents();
    Rapport().InitProgression(static_cast<std::uint32_t>(documents.NombrePagesTotal()));
    Rapport().TitreInfoProgression(ChargerChaineRessource(Glossaire_Maileva_RS_CreationEnCours) +
                                   u" ...");
    FAcceptes.clear();
    bool paysageOuPageAdresse = false;
    for (std::int32_t i = 0; i < documents.Count(); ++i) {
        TDocument& document = *documents.GetValeur(i);
        if (document.Destinataires().Count() == 0) {
            // Listed as refused: the other letters still go.
            TypeDestinataireImpressionCourrier sans;
            sans.Nom = document.Nom();
            Refuser(kRefusSansDestinataire, sans);
            pagesRefusees += document.Pages().Count();
            continue;
        }
        // A copy, so the postal fields written below do not reach the document's own recipient.
        // Further recipients of the document are not looked at.
        TypeDestinataireImpressionCourrier destinataire = document.Destinataires()[0];
        try {
            destinataire.ChampsMaileva = Rapport().GetChampsIndividuMaileva(
                destinataire, Rapport().Options()._CategorieImpression, true);
        } catch (const EExceptionImpression&) {
            // Unlike a refusal, fields that cannot be obtained stop the whole run: the letters
            // already made are dropped at the end by OublierCourriers.
            echec = true;
            break;
        }
        // A reference into destinataire, so what is set through it is part of the copies stored
        // below. The settings come after the call above because its assignment replaces the whole
        // structure.
        TypeDestinataireMaileva& c = destinataire.ChampsMaileva;
        c.EnCouleur = CourrierEnCouleur;
        c.AvecReduction = false;
        // The first page alone decides the orientation of the letter; a document without pages
        // counts as portrait.
        c.FormatPaysage =
            !document.Pages().IsEmpty() && document.Pages()[0].FOrientation == poLandscape;
        c.RectoVerso = CourrierRectoVerso;
        c.PND = CourrierPND;
        c.Affranchissement = AffranchissementCourrier;
        c.AjusterAffranchissement = AjusterAffranchissementCourrier;
        // A document without an address frame needs a cover page to carry the address, and that
        // page is counted: 3 pages give NombrePages 4 without the frame, 3 with it.
        c.AjoutPageDeGarde = !document.AvecCadreAdresse();
        c.NombrePages = static_cast<std::uint32_t>(document.Pages().Count()) +
                        (document.AvecCadreAdresse() ? 0 : 1);
        if (EstPaysCompatible(c.Pays)) {
            // Stored here and in FCourriers below within the same branch, which keeps the
            // positions of the two lists in step.
            FAcceptes.push_back(destinataire);
            if (c.FormatPaysage || c.AjoutPageDeGarde) paysageOuPageAdresse = true;
            // The stream is shared by all the letters; without this reset, bytes of a longer
            // previous PDF could remain after a shorter one.
            flux.SetSize(0);
            GenererPDF(document, &flux, kPdfHexaAscii);
            // A reference to the stream's own bytes, to be used before the next letter resets the
            // stream; the line below copies them.
            const Octets& pdf = flux.GetContenu();
            const std::string hexa = FluxEnHexaAscii(std::string(pdf.begin(), pdf.end()));
            FCourriers.emplace_back(destinataire, Base64(Octets(hexa.begin(), hexa.end())));
        } else {
            Refuser(kRefusPaysHorsAffranchissement, destinataire);
            pagesRefusees += document.Pages().Count();
        }
    }
    bool resultat = false;
    if (echec) {
        Rapport().MasquerProgression();
        I_MessageSimple::AfficherInformation(
            ChargerChaineRessource(Glossaire_Maileva_RS_VerificationEchec),
            ChargerChaineRessource(Glossaire_Maileva_RS_TitreEchecEnvoi));
    } else if (FCourriers.empty()) {
        // Silence covers this box alone; the failure box and the confirmation are shown even to a
        // silent target.
        if (!silencieux) {
            const String refus = TexteRefus();
            const String texte =
                refus.empty()
                    ? ChargerChaineRessource(Glossaire_Maileva_RS_PasDeDestinataireMaileva)
                    : refus + u"<br />";
            Rapport().MasquerProgression();
            I_MessageSimple::AfficherInformation(
                texte, ChargerChaineRessource(Glossaire_Maileva_RS_AucunCourrier), kMessageHtml);
        }
    } else {
        // Pages of refused documents are taken off the total: a report of 10 pages with a refused
        // document of 3 announces 7. Added address pages are not in this number; a sentence of
        // their own announces them.
        const int pages = Rapport().NombrePages() - pagesRefusees;
        const String libelle =
            Type_AffranchissementMailevaVelmont::LibelleAffranchissement(AffranchissementCourrier);
        String texte =
            pages < 2 ? Format(ChargerChaineRessource(Glossaire_Maileva_RS_EnvoyerPageAffranchie),
                               {libelle})
                      : Format(ChargerChaineRessource(Glossaire_Maileva_RS_EnvoyerPagesAffranchies),
                               {pages, libelle});
        texte += u"<br />";
        if (paysageOuPageAdresse)
            texte += ChargerChaineRessource(Glossaire_Maileva_RS_PagePorteAdresseAjoutee);
        if (const String refus = TexteRefus(); !refus.empty())
            texte += u"<br />" + refus + u"<br />";
        std::vector<TypeDestinataireImpressionCourrier> dejaEnvoyes;
        GetDestinatairesDejaEnvoyes(dejaEnvoyes);
        if (!dejaEnvoyes.empty()) texte += u"<br />" + TexteDejaEnvoyes(dejaEnvoyes) + u"<br />";
        texte += u" " + ChargerChaineRessource(Glossaire_Maileva_RS_ConfirmationEnvoi);
        Rapport().MasquerProgression();
        // Nothing is sent on any answer other than yes; resultat then stays False and the letters
        // are forgotten below.
        if (I_MessageSimple::DemanderConfirmation(
                texte, ChargerChaineRessource(Glossaire_Maileva_RS_EnvoiParMaileva),
                kMessageHtml) == kResultatOui) {
            Rapport().AfficherProgression();
            resultat = Envoyer();
        }
    }
    if (!resultat) OublierCourriers();
    return resultat;
}

// Pairs each entry with a letter or, failing that, with a refusal, by comparing recipients with
// Equals. An entry found in neither is passed over silently. The letters are collected by
// identifier, so two entries given the same identifier leave one letter, the later one.
void TCibleRapportMailEva::GenererObjetsMaileva(const String& AUtilisateur,
                                                const TypeDestinatairesMaileva& ADestinataires) {
    TypeCourriersMaileva courriers;
    for (const TypeEntreeMaileva& entree : ADestinataires) {
        // Points into FCourriers, so the subclass methods called below must not add to or empty
        // that list while it is in use.
        const std::pair<TypeDestinataireImpressionCourrier, String>* courrier = nullptr;
        for (const auto& c : FCourriers)
            if (c.first.Equals(entree.second)) courrier = &c;  // the last equal one
        if (courrier != nullptr) {
            String identifiant;
            GetIdentifiantPli(entree, courrier->first.ChampsMaileva, identifiant);
            String nom;
            GetNomLettre(entree, nom);
            // A letter the subclass leaves unnamed takes the name of the print job.
            if (nom.empty()) nom = Rapport().Options().NomDuJob;
            // The time is read anew for each letter, so the stamps within one batch can differ
            // slightly.
            courriers[identifiant] = EcrireObjMaileva(
                courrier->first.ChampsMaileva, identifiant, GetIDLettreEnvoyee(entree), nom,
                DateHeureEnvoi(), AUtilisateur, courrier->second);
            continue;
        }
        // The groups are visited in rising code order and the search stops at the first match, so
        // an entry is reported once, under the lowest code that holds it.
        for (const auto& [code, refuses] : FRefus) {
            const auto trouve = std::find_if(refuses.begin(), refuses.end(),
                                             [&](const TypeDestinataireImpressionCourrier& R) {
                                                 return R.Equals(entree.second);
                                             });
            if (trouve == refuses.end()) continue;
            String identifiant;
            GetIdentifiantPli(entree, trouve->ChampsMaileva, identifiant);
            SignalerRefus(identifiant, code);
            break;
        }
    }
    // Called once after the loop, even when no entry had a letter; the subclass must accept an
    // empty map.
    TransmettreCourriers(courriers);
}

}  // namespace vx
