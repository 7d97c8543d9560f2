#pragma once
// The user's spelling dictionaries: one word list per language, in
// <user configuration>/Velmont/Spelling/<locale name>/default.dic, one word
// per line, whose first line may be a header "#LID <language identifier>".
// Listed with a display name per language for the rich-text editor and its
// custom-dictionaries editor; their lines loaded and saved.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "foundation/text/Encodage.h"

namespace vx {

// Follows the name of the dictionary of the first UI language in lists.
VX_RESOURCESTRING(VXSpellCheckingUtils_RS_DefaultDetected, u"(par défaut)");

// Traced when a dictionary's lines holding a NUL or invalid UTF-8 were left out.
VX_RESOURCESTRING(DictionnairesOrthographe_RS_LignesIllisibles_SD,
                  u"Dictionnaire %s : %d ligne(s) illisible(s) laissée(s) de côté");

// Traced when a dictionary that cannot be read is left out of the list.
VX_RESOURCESTRING(DictionnairesOrthographe_RS_DictionnaireIllisible_SS,
                  u"Dictionnaire %s illisible, laissé de côté : %s");

class TFileDicObj {
public:
    String DicFileHeaderLangID;     // the header line taken out of the words, or empty
    int LignesIllisibles = 0;       // lines left out by the last ReloadDic (NUL, invalid UTF-8)
    String DictLangName;            // the folder's name: the locale name
    String UIName;                  // the language's name for display
    String FilePath;                // the "default.dic" file
    std::vector<String> FileLines;  // the words, each once
    bool Modified = false;          // set by the editors
    bool Default = false;           // the dictionary of the first UI language

    // Replaces the lines by the file's, when it exists; the encoding of its
    // byte-order mark (UTF-8 without one) is kept for SaveDic. Duplicates and
    // empty lines are left out, and so are lines holding a NUL or invalid
    // UTF-8 (traced with the file's path).
    void ReloadDic();
    // Writes the lines (not the header) in the kept encoding; the file is
    // replaced whole, so a failed write leaves the old list. False on failure.
    bool SaveDic();
    // The next SaveDic writes UTF-8, whatever encoding the file was read in
    // (a list read from UTF-16 is written back as UTF-8).
    void EcrireEnUtf8();

    // Adds a word unless it is already there.
    void AjouterLigne(String ALigne);

private:
    const TEncodage* FEncodage = nullptr;
};

using TListeDictionnaires = std::vector<std::unique_ptr<TFileDicObj>>;

// Options of ListeDictionnairesUtilisateur.
inline constexpr std::uint32_t kDictionnaireParDefautEnTete = 1;
inline constexpr std::uint32_t kChargerLignesDictionnaires = 2;

// The user dictionaries folder, ending with "/".
String DossierDictionnairesUtilisateur();
// The first of the preferred UI language names, or empty.
String LangueUIPrincipale();
// The language's name in the first UI language (English when none), trimmed;
// empty when the name is not a known locale.
String NomAffichageLangue(StringView ALocale);
// The language's "default.dic", its folder and an empty file created when
// missing. False (AChemin empty) when the dictionaries folder does not
// exist, when ALocale is not a plain folder name, or when a creation fails.
bool FichierDictionnaireUtilisateur(StringView ALocale, String& AChemin);
// One entry per language folder (folders whose name is no locale are left
// out), display names made unique with the locale name: "French (fr-FR)".
// With kChargerLignesDictionnaires a dictionary whose file cannot be read
// is left out too, traced with its path.
TListeDictionnaires ListeDictionnairesUtilisateur(std::uint32_t AOptions);

}  // namespace vx
