#pragma once
// The users' customisation files kept beside a database: for the database
// file "<dossier>/Lycee.ext", the folder "<dossier>/Lycee/UTILISATEURS/"
// holds one file per user, "<kk>_<iiiiiiii>_<cc>.util" (the kind of user,
// the identifier and the kind of client in lower-case hexadecimal), and
// possibly a pending import "<kk>_<iiiiiiii>_<cc>.imp" for that user.
//
// Reading a user's customisation gives the file's bytes, followed, when an
// import is pending, by (binary formatter, little-endian):
//
//   u32 0x506D6946 ("FimP" in the file)   u32 size   size bytes of the import
//
// The import stays until the user's customisation is saved again: saving
// consumes it.

#include <cstdint>

#include "foundation/core/Types.h"
#include "foundation/objects/TObject.h"

namespace vx {

inline constexpr std::uint32_t kMarqueurImportPersonnalisation = 0x506D6946;
inline constexpr const char16_t* kDossierUtilisateurs = u"UTILISATEURS";

struct TypeIdentifiantPersonnalisation {
    std::uint8_t GenreUtilisateur = 0;
    std::uint32_t Identifiant = 0;
    std::uint8_t GenreClient = 0;
};

class TGestionnaireFluxPersonnalisationsUtilisateur : public TObject {
public:
    // The user's customisation, or nothing when the user has none (a
    // pending import is then ignored). File errors propagate.
    Octets RecupererFlux(StringView ANomFichierBase, std::uint8_t AGenreUtilisateur,
                         std::uint32_t AIdentifiant, std::uint8_t AGenreClient);
    // Writes the user's customisation (its folders made first, the file
    // replaced), then deletes the pending import. File errors propagate,
    // an import that cannot be deleted included.
    void SauverFlux(const Octets& AFlux, StringView ANomFichierBase, std::uint8_t AGenreUtilisateur,
                    std::uint32_t AIdentifiant, std::uint8_t AGenreClient);

    // The database's own folder: the database file's folder and its name
    // without extension; that name, and the whole, trimmed of blanks and
    // control characters (the folders' names keep theirs).
    static String DossierBase(StringView ANomFichierBase);
    static String NomFichierPersonnalisation(StringView ANomFichierBase,
                                             std::uint8_t AGenreUtilisateur,
                                             std::uint32_t AIdentifiant, std::uint8_t AGenreClient);
    static String NomFichierImport(StringView ANomFichierBase, std::uint8_t AGenreUtilisateur,
                                   std::uint32_t AIdentifiant, std::uint8_t AGenreClient);
    // The listing pattern of every user's files.
    static String MasqueFichiersUtilisateurs(StringView ANomFichierBase);
};

}  // namespace vx
