#pragma once
// The registry: keys and typed values, machine-wide and per user, kept in
// one text file per store (MagasinRegistre.h, docs/formats/registre.md).
//
// Stores:
//   machine  the folder set by DefinirDossierRegistre, else
//            $VELMONT_REGISTRE_MACHINE, else /var/lib/velmont/registre/
//   user     the folder set by DefinirDossierRegistre, else
//            $VELMONT_REGISTRE_UTILISATEUR, else
//            $XDG_CONFIG_HOME/velmont/registre/ (~/.config/... by default)
// each holding "registre.txt". Writers hold an exclusive lock on
// "registre.verrou" in the same folder, read the file again, and replace it
// with a complete new one (written to a temporary file, synced, renamed), so
// that readers, who take no lock, see either the old or the new content and
// a crash never leaves half a store. The machine store is readable by every
// user (0644) and written by whoever may write its folder; a user's store
// is private (0600).
//
// Paths are key names joined by "\" (empty names are dropped), texts are
// UTF-8; names of keys and values compare without regard to ASCII case.
// There is one view of the machine store: the 32- and 64-bit views of the
// original platform are the same here.
//
// Every operation answers 0 (ERROR_SUCCESS) or a platform error code and
// never raises: ERROR_FILE_NOT_FOUND for a missing key or value,
// ERROR_INVALID_PARAMETER for a name holding a control character,
// ERROR_INVALID_DATA for a store file that cannot be read (which is then
// never overwritten), and the file system's code (ERROR_ACCESS_DENIED...)
// when the store cannot be written.

#include <string>

#include "platform/erreurs/CodesErreur.h"
#include "platform/registre/MagasinRegistre.h"

namespace vx::plateforme {

enum class RacineRegistre { MachineLocale, UtilisateurCourant };

// The store's folder (with a trailing "/"); an empty folder given restores
// the default.
std::string DossierRegistre(RacineRegistre ARacine);
void DefinirDossierRegistre(RacineRegistre ARacine, const std::string& ADossier);
// The store's file.
std::string FichierRegistre(RacineRegistre ARacine);

// Whether the key exists (opening it for reading).
CodeErreur OuvrirClefRegistre(RacineRegistre ARacine, const std::string& AChemin);
// A value of an existing key.
CodeErreur LireValeurRegistre(RacineRegistre ARacine, const std::string& AChemin,
                              const std::string& ANom, ValeurRegistre& AValeur);
// The names of a key's values and of its direct sub-keys, in store order.
CodeErreur ListerClefRegistre(RacineRegistre ARacine, const std::string& AChemin,
                              std::vector<std::string>& AValeurs,
                              std::vector<std::string>& ASousClefs);

// Creates the key (and its missing parents); nothing to do when it exists.
CodeErreur CreerClefRegistre(RacineRegistre ARacine, const std::string& AChemin);
// Sets a value, creating the key when missing.
CodeErreur EcrireValeurRegistre(RacineRegistre ARacine, const std::string& AChemin,
                                const std::string& ANom, const ValeurRegistre& AValeur);
// Removes a value; ERROR_FILE_NOT_FOUND when it is not there.
CodeErreur SupprimerValeurRegistre(RacineRegistre ARacine, const std::string& AChemin,
                                   const std::string& ANom);

// Removes a key, its values and the keys below it; ERROR_FILE_NOT_FOUND
// when it is not there.
CodeErreur SupprimerClefRegistre(RacineRegistre ARacine, const std::string& AChemin);

}  // namespace vx::plateforme
