/*
 * Keeps a journal as an XML document in memory, saves it to a live file and moves its oldest
 * entries into numbered archive files when it grows too long or too large. An addition builds an
 * EVENT element, appends it, lets Tourner rotate if needed, then saves. The live document also
 * lists the archives, newest first, so index 0 means the live journal and 1 the newest archive.
 * Queries build their page in a copy of the live document or in a freshly loaded archive, so they
 * leave the journal's entries untouched. Failures while recording or querying go to
 * AbandonnerErreur instead of the caller.
 */
#include "updates/journal/JournalOperations.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

#include "application/dossiers/I_DossierSpecial.h"
#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/text/ConversionsTexte.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "foundation/time/FuseauHoraire.h"
#include "platform/fichiers/EcritureAtomique.h"
#include "platform/systemefichiers/SystemeFichiers.h"
#include "serialisation/dom/OutilsDOM.h"
#include "serialisation/dom/ParcoursXml.h"
#include "serialisation/xml/SerialisationXml.h"
#include "updates/evenements/I_EvenementJournal.h"

namespace vx {

VX_RESOURCESTRING(JournalOperations_RS_EcritureImpossible_S,
                  u"Le fichier de journal %s ne peut pas être écrit.");

namespace {

constexpr char16_t kRoot[] = u"ROOT";
constexpr char16_t kPrecedents[] = u"JOURNAUXPRECEDENTS";
constexpr char16_t kIndiceMax[] = u"INDICEMAX";
constexpr char16_t kJournal[] = u"JOURNAL";
constexpr char16_t kEvents[] = u"EVENTS";
constexpr char16_t kEvent[] = u"EVENT";
constexpr char16_t kCategorie[] = u"CATEGORIE";
constexpr char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
constexpr char16_t kSuffixeCorrompu[] = u".corrompu.xml";

namespace fs = std::filesystem;

fs::path Chemin(const String& AChemin) {
    return fs::path(Utf16VersUtf8(AChemin));
}

// The error_code form does not throw: a path that cannot be examined counts as absent, and so does
// a folder.
bool Existe(const String& AChemin) {
    std::error_code e;
    return fs::is_regular_file(Chemin(AChemin), e);
}

// Looks at direct children only and gives the first match. A null parent gives null, so lookups
// can be chained on a document without a root.
RefPtr<IDOMElement> Enfant(IDOMNode* APere, StringView ANom) {
    if (!APere) return nullptr;
    for (const auto& n : APere->GetChildNodes())
        if (n->GetNodeType() == TypeNoeudDOM::Element && n->GetNodeName() == ANom)
            return Supports<IDOMElement>(n);
    return nullptr;
}

// The result is a separate list holding references, so callers can remove or move the children
// while going through it.
std::vector<RefPtr<IDOMElement>> Enfants(IDOMNode* APere, StringView ANom) {
    std::vector<RefPtr<IDOMElement>> r;
    if (!APere) return r;
    for (const auto& n : APere->GetChildNodes())
        if (n->GetNodeType() == TypeNoeudDOM::Element && n->GetNodeName() == ANom)
            r.push_back(Supports<IDOMElement>(n));
    return r;
}

// Text inside nested elements is not included. The node must not be null.
String TexteDe(IDOMNode* ANoeud) {
    String r;
    for (const auto& n : ANoeud->GetChildNodes())
        if (n->GetNodeType() == TypeNoeudDOM::Texte || n->GetNodeType() == TypeNoeudDOM::CData)
            r += n->GetNodeValue();
    return r;
}

RefPtr<IDOMElement> ElementTexte(IDOMDocument* ADocument, StringView ANom, const String& ATexte) {
    RefPtr<IDOMElement> e = ADocument->CreateElement(String(ANom));
    e->AppendChild(ADocument->CreateTextNode(ATexte).get());
    return e;
}

// An archive's name as listed in the live file: only a plain file name of
// the journal's folder is ever opened or deleted, whatever the file says.
bool NomArchiveSur(const String& ANom) {
    return !ANom.empty() && ANom != u"." && ANom != u".." && ANom.find(u'/') == String::npos &&
           ANom.find(u'\\') == String::npos && ANom.find(u'\0') == String::npos;
}

// The number of an archive's name: what follows the first "_", without the
// extension.
bool NumeroArchive(const String& ANom, std::int32_t& ANumero) {
    // "JournalOperations_12.xml" loses its extension, then "12" after the underscore gives 12. A
    // name without an underscore, or with anything but a number after it, gives false.
    String base = ANom;
    const auto point = base.rfind(u'.');
    if (point != String::npos) base.erase(point);
    const auto tiret = base.find(u'_');
    if (tiret == String::npos) return false;
    return TryStrToInt(StringView(base).substr(tiret + 1), ANumero);
}

// A category as the query compares it: the characters that could end the
// XPath expression's literal or step out of it are left out.
String CategorieDeRequete(const String& ACategorie) {
    // "A/B.C" becomes "ABC". CompterEntreesJournal applies the same cleaning, so that its count
    // agrees with the page Interroger builds.
    String propre;
    for (char16_t ch : ACategorie)
        if (ch != u'/' && ch != u'.' && ch != u'"') propre += ch;
    return propre;
}

std::int64_t MaintenantUtcMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

// The folder provider is dereferenced here and must not be null; the factory at the end tests it
// first. The empty first message means that opening this journal adds no entry.
TAdminServeurJournalEvenement::TAdminServeurJournalEvenement(IDossierSpecial* ADossierSpecial)
    : TAdminServeurJournalEvenement(ADossierSpecial->GetDossierApplication() + u"Journaux", {},
                                    u"JournalOperations", u"JournalOperations_%d.xml",
                                    u"JournalOperations.xml", {}) {}

TAdminServeurJournalEvenement::TAdminServeurJournalEvenement(
    const String& ADossier, const String& APremierMessage, const String& ANomDossier,
    const String& AFormatArchive, const String& ANomFichier, TLimitesJournalOperations ALimites,
    THorlogeJournal AHorloge)
    : FFormatArchive(AFormatArchive),
      FLimites(ALimites),
      FHorloge(AHorloge ? std::move(AHorloge) : THorlogeJournal(&MaintenantUtcMs)) {
    // With ADossier "/d/Journaux" and ANomDossier "JournalOperations", the folder is
    // "/d/Journaux/JournalOperations/". FDossier must end with a slash, because file names are
    // appended to it directly.
    FDossier = ADossier;
    if (!FDossier.empty() && FDossier.back() != u'/') FDossier += u'/';
    FDossier += ANomDossier + u"/";
    FFichier = FDossier + ANomFichier;
    try {
        Charger();
        // Applies the archive limit to a list saved earlier, perhaps under a larger limit. The
        // file is rewritten only if the list changed.
        if (Purger(FLimites.NombreArchives)) Sauver();
    } catch (const std::exception&) {
        // An unwritable folder: the journal lives in memory until a save
        // succeeds.
        AbandonnerErreur(u"TAdminServeurJournalEvenement.Create");
    }
    // Comes after loading, so that the entry joins the existing journal. Ajouter handles its own
    // failures, so this stands outside the try block.
    if (!APremierMessage.empty())
        AjouterEvenement({u"HIST"}, kStatutJournalInformation, APremierMessage);
}

void TAdminServeurJournalEvenement::Charger() {
    if (!ChargerFichier()) NouveauJournal();
}

bool TAdminServeurJournalEvenement::ChargerFichier() {
    // The members are cleared first and set again only once the file has proved usable. A null
    // FDocument therefore means that nothing is loaded, which is what Ajouter and the queries test
    // before calling Charger.
    FDocument = nullptr;
    FEvenements = nullptr;
    if (!Existe(FFichier)) return false;
    RefPtr<IDOMDocument> document = CreerDocumentDOM();
    RefPtr<IDOMElement> racine, evenements;
    try {
        document->LoadFile(FFichier);
        racine = document->GetDocumentElement();
        // A document with another root, or without EVENTS, leaves evenements null and is treated
        // like one that cannot be parsed.
        if (racine && racine->GetTagName() == kRoot) evenements = Enfant(racine.get(), kEvents);
    } catch (const Exception&) {
        evenements = nullptr;
    }
    if (!evenements) {
        // Set the unreadable file aside, so that a journal damaged on disk
        // can still be looked at, rather than overwritten at the first save.
        String aCote = FFichier;
        // "JournalOperations.xml" is set aside as "JournalOperations.corrompu.xml". Charger then
        // starts a new journal under the original name.
        if (aCote.size() >= 4 && aCote.ends_with(u".xml")) aCote.resize(aCote.size() - 4);
        aCote += kSuffixeCorrompu;
        plateforme::Renommer(Utf16VersUtf8(FFichier), Utf16VersUtf8(aCote));
        return false;
    }
    RefPtr<IDOMElement> precedents = Enfant(racine.get(), kPrecedents);
    if (!precedents) {
        // Without its list of archives the journal could never rotate.
        precedents = document->CreateElement(kPrecedents);
        precedents->SetAttribute(kIndiceMax, u"0");
        // EVENTS is taken out and put back so that the list of archives precedes it, as in a new
        // journal. The local reference keeps the element alive in between.
        racine->RemoveChild(evenements.get());
        racine->AppendChild(precedents.get());
        racine->AppendChild(evenements.get());
    } else if (!precedents->HasAttribute(kIndiceMax)) {
        // Recovers the counter from the listed names: archives 3 and 7 give 7, so the next
        // rotation starts at 8. Names without a readable number are skipped, and an empty list
        // gives 0.
        std::int32_t indiceMax = 0;
        for (const auto& j : Enfants(precedents.get(), kJournal)) {
            std::int32_t numero = 0;
            if (NumeroArchive(TexteDe(j.get()), numero) && numero > indiceMax) indiceMax = numero;
        }
        precedents->SetAttribute(kIndiceMax, IntToStr(indiceMax));
    }
    FDocument = document;
    FEvenements = evenements;
    return true;
}

void TAdminServeurJournalEvenement::NouveauJournal() {
    FDocument = CreerDocumentDOM();
    RefPtr<IDOMElement> racine = FDocument->CreateElement(kRoot);
    FDocument->AppendChild(racine.get());
    RefPtr<IDOMElement> precedents = FDocument->CreateElement(kPrecedents);
    precedents->SetAttribute(kIndiceMax, u"0");
    racine->AppendChild(precedents.get());
    FEvenements = FDocument->CreateElement(kEvents);
    racine->AppendChild(FEvenements.get());
    // Saving comes last: if it throws, both members are already set and the journal goes on in
    // memory.
    Sauver();
}

namespace {

// The document's bytes with the declaration the journal's readers expect
// (the DOM keeps none of its own after a load).
Octets OctetsAvecDeclaration(IDOMDocument* ADocument) {
    // A declaration already present is kept as it is, since a second one would make the XML
    // malformed.
    Octets contenu = ADocument->Save();
    static const std::string debut = "<?xml";
    if (contenu.size() >= debut.size() && std::equal(debut.begin(), debut.end(), contenu.begin()))
        return contenu;
    // The size less one leaves out the literal's terminating zero, which must not reach the file.
    Octets r(kDeclaration, kDeclaration + sizeof(kDeclaration) - 1);
    r.insert(r.end(), contenu.begin(), contenu.end());
    return r;
}

void Enregistrer(IDOMDocument* ADocument, const String& AFichier) {
    // A failed write becomes an exception. Tourner relies on this: it must not drop entries from
    // the live journal when their archive was not written.
    const Octets octets = OctetsAvecDeclaration(ADocument);
    if (!plateforme::EcrireFichierAtomique(Utf16VersUtf8(AFichier), octets.data(), octets.size(),
                                           0644, plateforme::DroitsRemplacement::DeLExistant))
        throw Exception(JournalOperations_RS_EcritureImpossible_S, {AFichier});
}

}  // namespace

void TAdminServeurJournalEvenement::Sauver() {
    std::error_code e;
    // A failure to create the folder is ignored here, because the write that follows then fails
    // and reports it.
    fs::create_directories(Chemin(FDossier), e);
    Enregistrer(FDocument.get(), FFichier);
}

// Writes local wall time followed by its offset from UTC, a form that LireDateHeureXml accepts.
// The offset is taken at the very instant being written, so entries on either side of a clock
// change each carry their own.
String TAdminServeurJournalEvenement::DateDuJour() {
    using namespace std::chrono;
    const std::int64_t utc = FHorloge();
    const std::int64_t decalage = FuseauHoraire::DecalageDepuisUtc(utc);
    const std::int64_t local = utc + decalage;
    constexpr std::int64_t kJourMs = 86400000;
    std::int64_t jours = local / kJourMs, reste = local % kJourMs;
    // Division truncates towards zero, so a time before 1970 needs a correction. A local value of
    // -3600000 gives day 0 and remainder -3600000, which become day -1 and 82800000: 1969-12-31 at
    // 23:00.
    if (reste < 0) {
        reste += kJourMs;
        --jours;
    }
    const year_month_day date{sys_days{days{jours}}};
    String texte = Format(u"%.4d-%.2d-%.2dT%.2d:%.2d:%.2d.%.3d",
                          {static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                           static_cast<unsigned>(date.day()), reste / 3600000, reste / 60000 % 60,
                           reste / 1000 % 60, reste % 1000});
    if (decalage == 0) return texte + u"Z";
    // The sign is written apart from the digits, so the minutes are computed from the absolute
    // value: 7200000 ms gives 120 minutes and "+02:00", -12600000 gives "-03:30".
    const std::int64_t minutes = (decalage < 0 ? -decalage : decalage) / 60000;
    return texte + (decalage < 0 ? u"-" : u"+") +
           Format(u"%.2d:%.2d", {minutes / 60, minutes % 60});
}

void TAdminServeurJournalEvenement::AjouterEvenement(const TypeCategoriesJournal& ACategories,
                                                     std::int32_t AStatut, const String& AMessage) {
    Ajouter(ACategories, AStatut, AMessage, nullptr);
}

void TAdminServeurJournalEvenement::AjouterEvenementJournal(
    const TypeCategoriesJournal& ACategories, std::int32_t AStatut, IEvenementJournal* AEvenement) {
    String message;
    try {
        // If the event cannot give its message, the text stays empty but the entry is still
        // recorded with the event's serialised content.
        if (AEvenement) message = AEvenement->GetMessageEvenement();
    } catch (const std::exception&) {
        AbandonnerErreur(u"TAdminServeurJournalEvenement.AjouterEvenementJournal");
    }
    Ajouter(ACategories, AStatut, std::move(message), AEvenement);
}

void TAdminServeurJournalEvenement::Ajouter(const TypeCategoriesJournal& ACategories,
                                            std::int32_t AStatut, String AMessage,
                                            IEvenementJournal* AEvenement) {
    try {
        if (!FDocument) Charger();
        // The element is filled before it is attached to EVENTS, so an exception on the way leaves
        // no partial entry in the journal.
        RefPtr<IDOMElement> evenement = FDocument->CreateElement(kEvent);
        if (AEvenement) TFSSerialisationXml::SerialiserDansXml(evenement.get(), AEvenement);
        if (FCompleteur) {
            FCompleteur->CompleterEvenement(evenement.get());
            // Must run before the MESSAGE element is created, so that the completed text is the
            // one recorded.
            FCompleteur->CompleterMessage(AMessage);
        }
        for (const String& c : ACategories)
            evenement->AppendChild(ElementTexte(FDocument.get(), kCategorie, c).get());
        evenement->AppendChild(ElementTexte(FDocument.get(), u"STATUT", IntToStr(AStatut)).get());
        evenement->AppendChild(ElementTexte(FDocument.get(), u"MESSAGE", AMessage).get());
        evenement->AppendChild(ElementTexte(FDocument.get(), u"DATE", DateDuJour()).get());
        FEvenements->AppendChild(evenement.get());
        // Rotation comes before the save, so that a single write of the live file holds the new
        // entry, the shortened EVENTS and the updated list of archives.
        Tourner();
        Sauver();
    } catch (const std::exception&) {
        // The journal must never break what it records: the file keeps its
        // last content, and an entry already held goes to disk with the
        // next save that succeeds.
        AbandonnerErreur(u"TAdminServeurJournalEvenement.AjouterEvenement");
    }
}

bool TAdminServeurJournalEvenement::Purger(std::int32_t ALimite) {
    if (!FDocument) return false;
    RefPtr<IDOMElement> precedents = Enfant(FDocument->GetDocumentElement().get(), kPrecedents);
    if (!precedents) return false;
    std::vector<RefPtr<IDOMElement>> journaux = Enfants(precedents.get(), kJournal);
    bool retire = false;
    // Goes from the oldest archive, at the end of the list, towards the newest, and keeps ALimite
    // - 1 of them: with seven archives and a limit of 5, positions 7, 6 and 5 go and four stay. A
    // limit of 1 or less removes them all.
    for (auto i = static_cast<std::int32_t>(journaux.size()); i >= ALimite && i >= 1; --i) {
        IDOMElement* journal = journaux[static_cast<std::size_t>(i - 1)].get();
        const String nom = TexteDe(journal);
        // An archive that exists but cannot be deleted stays listed and ends the purge, so a later
        // one tries it again. A file already gone, or a name that is refused, only leaves the
        // list.
        if (NomArchiveSur(nom) && Existe(FDossier + nom) &&
            !plateforme::SupprimerFichier(Utf16VersUtf8(FDossier + nom)))
            break;
        precedents->RemoveChild(journal);
        retire = true;
    }
    return retire;
}

void TAdminServeurJournalEvenement::Tourner() {
    try {
        std::vector<RefPtr<IDOMElement>> entrees = Enfants(FEvenements.get(), kEvent);
        const auto n = static_cast<std::int64_t>(entrees.size());
        // Rotation waits for twice the threshold and archives the oldest half: with a threshold of
        // 100, it happens at 200 entries and leaves the latest 100 in the live journal.
        std::int64_t seuil = FLimites.EvenementsParRotation;
        std::error_code e;
        // This is the size at the last save, without the entry just added. If the file cannot be
        // measured, only the number of entries counts.
        const auto taille = fs::file_size(Chemin(FFichier), e);
        // A file that is too large rotates whatever its count: seven entries give a threshold of
        // 3, so three are archived and four stay. A single entry gives 0 and stays where it is.
        if (!e && static_cast<std::int64_t>(taille) >= FLimites.TailleFichier) seuil = n / 2;
        if (seuil <= 0 || n < 2 * seuil) return;

        // One place fewer is kept than at start-up, to make room for the archive about to be
        // added. With NombreArchives at 5, three remain here and the new one makes four.
        Purger(FLimites.NombreArchives - 1);
        RefPtr<IDOMElement> racine = FDocument->GetDocumentElement();
        RefPtr<IDOMElement> precedents = Enfant(racine.get(), kPrecedents);
        if (!precedents) return;
        std::int32_t numero = 0;
        if (precedents->HasAttribute(kIndiceMax))
            numero = StrToIntDef(precedents->GetAttribute(kIndiceMax), 0) + 1;
        String nom;
        // A file already bearing the number is deleted, or the next number is tried if that fails.
        // Such a file can remain from a rotation whose live file was not saved afterwards; the
        // live file then still holds its entries. After 10001 attempts the rotation is given up
        // and the entries stay.
        for (std::int32_t essais = 0;; ++numero, ++essais) {
            if (essais > 10000) return;
            nom = Format(FFormatArchive, {numero});
            const std::string chemin = Utf16VersUtf8(FDossier + nom);
            if (!Existe(FDossier + nom) || plateforme::SupprimerFichier(chemin)) break;
        }

        // The archive is a copy of the whole document cut down to its first entries, so it keeps
        // the ROOT/EVENTS/EVENT shape that the queries expect.
        RefPtr<IDOMDocument> archive = CopierDocumentDOM(FDocument.get());
        RefPtr<IDOMElement> racineArchive = archive->GetDocumentElement();
        RefPtr<IDOMElement> evenementsArchive = Enfant(racineArchive.get(), kEvents);
        std::vector<RefPtr<IDOMElement>> copies = Enfants(evenementsArchive.get(), kEvent);
        for (std::size_t i = static_cast<std::size_t>(seuil); i < copies.size(); ++i)
            evenementsArchive->RemoveChild(copies[i].get());
        // Only the live document lists the archives; a copy of the list here would go stale at the
        // next rotation.
        if (auto p = Enfant(racineArchive.get(), kPrecedents)) racineArchive->RemoveChild(p.get());
        // The archive must be on disk before the live entries are removed below. If this throws,
        // the entries stay in the live document and INDICEMAX is unchanged.
        Enregistrer(archive.get(), FDossier + nom);

        precedents->SetAttribute(kIndiceMax, IntToStr(numero));
        for (std::int64_t i = 0; i < seuil; ++i)
            FEvenements->RemoveChild(entrees[static_cast<std::size_t>(i)].get());
        // The new archive goes first: move the others behind it.
        std::vector<RefPtr<IDOMElement>> anciens = Enfants(precedents.get(), kJournal);
        // With archives 7 and 6 listed and 8 just written, the list becomes 8, 7, 6.
        // FichierArchive counts from this order, and Purger takes the oldest from its end.
        for (const auto& j : anciens) precedents->RemoveChild(j.get());
        precedents->AppendChild(ElementTexte(FDocument.get(), kJournal, nom).get());
        for (const auto& j : anciens) precedents->AppendChild(j.get());
    } catch (const std::exception&) {
        // The live journal keeps its entries; the next addition tries again.
        AbandonnerErreur(u"TAdminServeurJournalEvenement.Tourner");
    }
}

// Position 1 is the newest archive, whatever the number in its name. The result is empty past the
// end of the list, for a refused name or for a missing file, so callers also use it to test
// whether an archive exists. FDocument must be loaded.
String TAdminServeurJournalEvenement::FichierArchive(std::int32_t AIndice) {
    if (AIndice < 1) return {};
    RefPtr<IDOMElement> precedents = Enfant(FDocument->GetDocumentElement().get(), kPrecedents);
    std::vector<RefPtr<IDOMElement>> journaux = Enfants(precedents.get(), kJournal);
    if (journaux.size() < static_cast<std::size_t>(AIndice)) return {};
    const String nom = TexteDe(journaux[static_cast<std::size_t>(AIndice - 1)].get());
    if (!NomArchiveSur(nom) || !Existe(FDossier + nom)) return {};
    return FDossier + nom;
}

RefPtr<IDOMDocument> TAdminServeurJournalEvenement::Interroger(
    const TypeCategoriesJournal& ACategories, std::int32_t AIndiceJournal) {
    try {
        if (!FDocument) Charger();
        if (!Enfant(FDocument->GetDocumentElement().get(), kPrecedents)) return nullptr;
        if (AIndiceJournal < 0) return nullptr;
        RefPtr<IDOMDocument> lu;
        bool plusRecent = false, plusAncien = false;
        if (AIndiceJournal == 0) {
            // A copy is needed because the page is made by moving entries and replacing the root,
            // which would otherwise empty the live journal.
            lu = CopierDocumentDOM(FDocument.get());
            plusAncien = !FichierArchive(1).empty();
        } else {
            const String fichier = FichierArchive(AIndiceJournal);
            if (fichier.empty()) return nullptr;
            // The journal more recent than archive 1 is the live one, so no file has to be looked
            // for.
            plusRecent = AIndiceJournal == 1 || !FichierArchive(AIndiceJournal - 1).empty();
            plusAncien = !FichierArchive(AIndiceJournal + 1).empty();
            lu = CreerDocumentDOM();
            lu->LoadFile(fichier);
        }
        String filtre;
        for (const String& c : ACategories) {
            if (!filtre.empty()) filtre += u" or ";
            filtre += u".=\"" + CategorieDeRequete(c) + u"\"";
        }
        // Categories HIST and MAJ give /ROOT/EVENTS/EVENT/CATEGORIE[.="HIST" or .="MAJ"]/.. where
        // the last step climbs back from the category to its entry. Without categories the path
        // stops at EVENT and selects every entry.
        if (!filtre.empty()) filtre = Format(u"/%s[%s]/..", {String(kCategorie), filtre});
        const String chemin =
            Format(u"/%s/%s/%s%s", {String(kRoot), String(kEvents), String(kEvent), filtre});
        std::vector<RefPtr<IDOMNode>> choisis = lu->SelectNodes(chemin);

        RefPtr<IDOMElement> page = lu->CreateElement(kRoot);
        page->AppendChild(
            ElementTexte(lu.get(), u"JOURNALPRECEDENT", plusRecent ? u"true" : u"false").get());
        page->AppendChild(
            ElementTexte(lu.get(), u"JOURNALSUIVANT", plusAncien ? u"true" : u"false").get());
        RefPtr<IDOMElement> evenements = lu->CreateElement(kEvents);
        page->AppendChild(evenements.get());
        // The copy is the query's own: its entries move into the page.
        for (const auto& n : choisis) evenements->AppendChild(n.get());
        // A document has a single root element, so the old one must leave before the page takes
        // its place. The chosen entries have already moved to the page by then.
        lu->RemoveChild(lu->GetDocumentElement().get());
        lu->AppendChild(page.get());
        return lu;
    } catch (const std::exception&) {
        AbandonnerErreur(u"TAdminServeurJournalEvenement.GetJournal");
        return nullptr;
    }
}

RefPtr<IDOMElement> TAdminServeurJournalEvenement::GetJournal(
    const TypeCategoriesJournal& ACategories, std::int32_t AIndiceJournal) {
    // The member keeps the page's document, to which the returned element belongs, until the next
    // call replaces it.
    FDerniereRequete = Interroger(ACategories, AIndiceJournal);
    return FDerniereRequete ? FDerniereRequete->GetDocumentElement() : nullptr;
}

String TAdminServeurJournalEvenement::GetJournalXml(const TypeCategoriesJournal& ACategories,
                                                    std::int32_t AIndiceJournal) {
    RefPtr<IDOMDocument> page = Interroger(ACategories, AIndiceJournal);
    return page ? page->GetXml() : String();
}

RefPtr<IDOMDocument> TAdminServeurJournalEvenement::GetDocumentJournal(
    const TypeCategoriesJournal& ACategories, std::int32_t AIndiceJournal) {
    RefPtr<IDOMDocument> page = Interroger(ACategories, AIndiceJournal);
    // Unlike GetJournal, this does not answer null for a failed query or a missing archive: it
    // gives an empty document.
    return page ? page : CreerDocumentDOM();
}

std::int64_t TAdminServeurJournalEvenement::CompterEntreesJournal(
    const TypeCategoriesJournal& ACategories, std::int32_t AIndiceJournal, std::int64_t ALimite) {
    try {
        if (!FDocument) Charger();
        // The live journal, index 0, is not counted here, so its caller gets -1 and has to query
        // it.
        if (AIndiceJournal < 1 || !Enfant(FDocument->GetDocumentElement().get(), kPrecedents))
            return -1;
        const String fichier = FichierArchive(AIndiceJournal);
        if (fichier.empty()) return -1;
        std::vector<String> categories;
        for (const String& c : ACategories) categories.push_back(CategorieDeRequete(c));
        std::int64_t n = 0;
        // The query's selection, entry by entry: every entry when no
        // category is asked, else an entry with one of them.
        const bool lu = ParcourirElementsXml(
            fichier, {kRoot, kEvents, kEvent}, kCategorie, [&](const std::vector<String>& ATextes) {
                const bool retenue =
                    categories.empty() ||
                    std::any_of(ATextes.begin(), ATextes.end(), [&](const String& t) {
                        return std::find(categories.begin(), categories.end(), t) !=
                               categories.end();
                    });
                if (retenue) ++n;
                // Answering false ends the reading: with a limit of 50 it stops at the 51st
                // matching entry, enough to know that the limit is exceeded.
                return n <= ALimite;
            });
        return lu ? n : -1;
    } catch (const std::exception&) {
        AbandonnerErreur(u"TAdminServeurJournalEvenement.CompterEntreesJournal");
        return -1;
    }
}

String TAdminServeurJournalEvenement::GetExtractionJournal(const String& ADescripteur) {
    if (!FExtracteur) return {};
    try {
        // The extractor gets the live file's path, so it works from the last successful save and
        // not from entries held only in memory.
        return FExtracteur->ExtraireJournal(FFichier, ADescripteur);
    } catch (const std::exception&) {
        AbandonnerErreur(u"TAdminServeurJournalEvenement.GetExtractionJournal");
        return {};
    }
}

RefPtr<IDOMDocument> TAdminServeurJournalEvenement::GetDocumentExtraction(
    const String& ADescripteur) {
    RefPtr<IDOMDocument> document = CreerDocumentDOM();
    const String texte = GetExtractionJournal(ADescripteur);
    // No extractor, a failed extraction and an empty result all arrive here as an empty text, and
    // the document is then returned empty.
    if (!texte.empty()) document->LoadXML(texte);
    return document;
}

void TAdminServeurJournalEvenement::SetCompleteurEvenement(
    ICompleteurEvenementJournal* ACompleteur) {
    // Null is accepted and switches completion off, as Ajouter tests the member before using it.
    FCompleteur = ACompleteur;
}

void TAdminServeurJournalEvenement::SetExtracteurJournal(IExtracteurJournalEvenement* AExtracteur) {
    // With null, GetExtractionJournal answers an empty text.
    FExtracteur = AExtracteur;
}

String TAdminServeurJournalEvenement::GetNomFichier() {
    // This is the full path of the live file, folder included.
    return FFichier;
}

String TAdminServeurJournalEvenement::MarquerValeur(const String& AValeur) {
    // The value is wrapped without being altered: "12" becomes "<*12*>".
    return u"<*" + AValeur + u"*>";
}

void DefinirFabriqueJournalOperations() {
    DefinirFabriqueAdminJournalEvenement([](IDossierSpecial* ADossiers) {
        // Without a folder provider the factory gives a null journal, since the constructor would
        // dereference the pointer.
        if (!ADossiers) return RefPtr<IAdminJournalEvenement>();
        return RefPtr<IAdminJournalEvenement>(Creer<TAdminServeurJournalEvenement>(ADossiers));
    });
}

}  // namespace vx
