/*
 * Loads, saves and lists the user's spelling dictionaries, one word list per locale folder.
 * Listing walks the folders, keeps those whose name ICU recognises as a language, loads their
 * words on request and then makes the display names distinct. Each dictionary remembers the
 * encoding it was read in, so that saving writes the same one back. A separate function prepares
 * the folder and an empty file for a locale that has none yet.
 */
#include "application/localisation/DictionnairesOrthographe.h"

#include <unicode/uloc.h>

#include <algorithm>
#include <string>

#include "application/localisation/LanguesUI.h"
#include "foundation/paths/DossiersConnus.h"
#include "foundation/paths/VXDirectory.h"
#include "foundation/paths/VXPath.h"
#include "foundation/streams/FluxTexte.h"
#include "foundation/streams/Stream.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Utf.h"
#include "foundation/traces/SortieDebogueur.h"
#include "platform/fichiers/EcritureAtomique.h"
#include "platform/systemefichiers/SystemeFichiers.h"

namespace vx {

namespace {

constexpr char16_t kNomFichierDictionnaire[] = u"default.dic";
// NUL, and the replacement character that invalid UTF-8 reads as.
constexpr char16_t kCaracteresIllisibles[] = {u'\0', u'\uFFFD'};

// "fr-FR" -> "fr_FR".
std::string LocaleIcu(StringView ALocale) {
    std::string r = Utf16VersUtf8(ALocale);
    std::replace(r.begin(), r.end(), '-', '_');
    return r;
}

// A name that stays one folder inside the dictionaries folder.
bool EstNomSimple(StringView ANom) {
    // Locale names are appended to the dictionaries folder to form paths, so separators and the
    // two dot names are refused: "../x" fails on its slash.
    return !ANom.empty() && ANom != u"." && ANom != u".." &&
           ANom.find_first_of(u"/\\") == StringView::npos && ANom.find(u'\0') == StringView::npos;
}

// Cuts at each LF and drops one CR before it, so "a\r\nb" gives "a" and "b". A final LF adds no
// empty line, because the start then equals the size and the loop ends. Empty lines in the middle
// are returned, and AjouterLigne discards them.
std::vector<String> Lignes(const String& ATexte) {
    std::vector<String> r;
    std::size_t debut = 0;
    while (debut < ATexte.size()) {
        std::size_t fin = ATexte.find(u'\n', debut);
        if (fin == String::npos) fin = ATexte.size();
        String ligne = ATexte.substr(debut, fin - debut);
        if (!ligne.empty() && ligne.back() == u'\r') ligne.pop_back();
        r.push_back(std::move(ligne));
        debut = fin + 1;
    }
    return r;
}

}  // namespace

// ---- One dictionary ----

void TFileDicObj::AjouterLigne(String ALigne) {
    // Duplicates are compared exactly, so "Paris" and "paris" are both kept. The first occurrence
    // keeps its place in the list.
    if (ALigne.empty() || std::find(FileLines.begin(), FileLines.end(), ALigne) != FileLines.end())
        return;
    FileLines.push_back(std::move(ALigne));
}

void TFileDicObj::ReloadDic() {
    LignesIllisibles = 0;
    // With no file, the lines already in memory stay as they are.
    if (!TPath::Exists(FilePath)) return;
    TFichierTexte fichier(FilePath, fmOpenRead | fmShareDenyWrite);
    String texte;
    const TEncodage* encodage = nullptr;
    FluxTexte::LireFlux(fichier, texte, TEncodage::UTF8(), encodage);
    // Only the shared encodings are kept: they live as long as the process.
    FEncodage = encodage && encodage->EstPartage() ? encodage : &TEncodage::UTF8();
    // Cleared only once the read has succeeded: if opening or reading throws, the previous words
    // are still there.
    FileLines.clear();
    for (String& l : Lignes(texte)) {
        // A NUL or a byte sequence that was no text is no word: the line is
        // left out (and goes from the file at the next save), the others load.
        if (l.find_first_of(StringView(kCaracteresIllisibles, 2)) != String::npos) {
            ++LignesIllisibles;
            continue;
        }
        AjouterLigne(std::move(l));
    }
    if (LignesIllisibles > 0)
        TracerDansDebogueur(ChargerChaineRessource(DictionnairesOrthographe_RS_LignesIllisibles_SD),
                            {FilePath, LignesIllisibles});
}

bool TFileDicObj::SaveDic() {
    // A dictionary that was never loaded has no encoding yet and is written in UTF-8.
    const TEncodage& encodage = FEncodage ? *FEncodage : TEncodage::UTF8();
    String texte;
    for (const String& l : FileLines) {
        texte += l;
        texte += u'\n';
    }
    // The preamble goes in front of the encoded words so that the next load can recognise the
    // encoding.
    Octets octets = encodage.GetPreamble();
    const Octets corps = encodage.GetBytes(texte);
    octets.insert(octets.end(), corps.begin(), corps.end());
    return plateforme::EcrireFichierAtomique(Utf16VersUtf8(FilePath), octets.data(), octets.size(),
                                             0600, plateforme::DroitsRemplacement::DeLExistant);
}

void TFileDicObj::EcrireEnUtf8() {
    FEncodage = &TEncodage::UTF8();
}

// ---- Folder, names and list ----

String DossierDictionnairesUtilisateur() {
    // The closing slash is part of the result, and callers append a locale name to it directly.
    return TPath::Combine(
               {DossiersConnus::DossierConfigurationUtilisateur(), u"Velmont", u"Spelling"}) +
           u"/";
}

String LangueUIPrincipale() {
    const std::vector<String> noms = NomsLanguesUIPreferees();
    return noms.empty() ? String() : noms.front();
}

String NomAffichageLangue(StringView ALocale) {
    if (!EstNomSimple(ALocale)) return {};
    const std::string locale = LocaleIcu(ALocale);
    // ICU returns an empty three-letter code for a language it does not know. That is how an
    // unrelated folder ends up without a display name and out of the list.
    if (uloc_getISO3Language(locale.c_str())[0] == '\0') return {};
    std::string affichage = LocaleIcu(LangueUIPrincipale());
    if (affichage.empty()) affichage = "en";
    UChar nom[ULOC_FULLNAME_CAPACITY * 2] = {};
    UErrorCode err = U_ZERO_ERROR;
    // Asks for the language alone, without the region, so "fr-FR" and "fr-CA" get the same name.
    // ListeDictionnairesUtilisateur relies on its last loop to tell them apart.
    const int32_t n = uloc_getDisplayLanguage(locale.c_str(), affichage.c_str(), nom,
                                              static_cast<int32_t>(std::size(nom)), &err);
    if (U_FAILURE(err) || n <= 0) return {};
    return Trim(StringView(nom, static_cast<std::size_t>(std::min<int32_t>(n, std::size(nom)))));
}

// Creates the locale's folder and an empty file when needed, but not the dictionaries folder
// itself, whose absence gives False.
bool FichierDictionnaireUtilisateur(StringView ALocale, String& AChemin) {
    AChemin.clear();
    const String dossier = DossierDictionnairesUtilisateur();
    if (!TDirectory::Exists(dossier) || !EstNomSimple(ALocale)) return false;
    const String dossierLangue = dossier + String(ALocale) + u"/";
    if (!TDirectory::Exists(dossierLangue) && !TDirectory::CreateDirectory(dossierLangue))
        return false;
    AChemin = dossierLangue + kNomFichierDictionnaire;
    if (!TPath::Exists(AChemin))
        plateforme::EcrireFichierAtomique(Utf16VersUtf8(AChemin), "", 0, 0600);
    // The answer comes from the file's presence, not from the result of the write.
    return TPath::Exists(AChemin);
}

TListeDictionnaires ListeDictionnairesUtilisateur(std::uint32_t AOptions) {
    TListeDictionnaires r;
    const String dossier = DossierDictionnairesUtilisateur();
    std::vector<plateforme::EntreeDossier> entrees;
    if (!TDirectory::Exists(dossier) || !plateforme::ListerDossier(Utf16VersUtf8(dossier), entrees))
        return r;
    const String principale = UpperCase(LangueUIPrincipale());
    for (const auto& e : entrees) {
        const String nom = Utf8VersUtf16(e.Nom);
        const String chemin = dossier + nom;
        if (!TDirectory::Exists(chemin)) continue;
        // An empty name means that ICU does not know the folder's name as a language, so the
        // folder is not a dictionary.
        String nomAffiche = NomAffichageLangue(nom);
        if (nomAffiche.empty()) continue;
        auto d = std::make_unique<TFileDicObj>();
        d->FilePath = chemin + u"/" + kNomFichierDictionnaire;
        d->DictLangName = nom;
        d->UIName = std::move(nomAffiche);
        // Without this option the entry has its path and names but no words, and the header step
        // below finds nothing to do.
        if (AOptions & kChargerLignesDictionnaires) {
            try {
                d->ReloadDic();
            } catch (const EStreamError& e) {
                // Listed with no words, it would be written over at the
                // next save: a list that cannot be read is left out.
                TracerDansDebogueur(
                    ChargerChaineRessource(DictionnairesOrthographe_RS_DictionnaireIllisible_SS),
                    {d->FilePath, e.Message()});
                continue;
            }
        }
        // A first line containing "#LID" is a header, not a word, so it is moved out of the list
        // before anyone uses the words.
        if (!d->FileLines.empty() && d->FileLines.front().find(u"#LID") != String::npos) {
            d->DicFileHeaderLangID = d->FileLines.front();
            d->FileLines.erase(d->FileLines.begin());
        }
        // Both sides are in upper case, so a folder named "fr-fr" still matches the interface
        // language "fr-FR".
        d->Default = UpperCase(nom) == principale;
        if ((AOptions & kDictionnaireParDefautEnTete) && d->Default)
            r.insert(r.begin(), std::move(d));
        else
            r.push_back(std::move(d));
    }
    // Names made unique: every dictionary sharing its display name with
    // another gets "name (locale)".
    std::vector<String> noms;
    // The names are copied before any is changed. Counting in the live list would fail for two
    // entries named "français": once the first became "français (fr-FR)", the second would look
    // unique and keep its bare name.
    for (const auto& d : r) noms.push_back(d->UIName);
    for (std::size_t i = 0; i < r.size(); ++i)
        if (std::count(noms.begin(), noms.end(), noms[i]) > 1)
            r[i]->UIName = noms[i] + u" (" + r[i]->DictLangName + u")";
    return r;
}

}  // namespace vx
