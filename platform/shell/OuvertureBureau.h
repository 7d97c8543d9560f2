#pragma once
// Opening documents and links with the desktop's applications, and showing
// a file in the file manager.
//
// Documents and links are handed to the desktop's opener (xdg-open) as one
// argument, never through a shell. Only local paths and links of the schemes
// http, https and mailto are opened: a text that names another scheme
// (file:, smb:, a program's own scheme...) could make the desktop run a
// program chosen by whoever wrote the text, so it is refused.
//
// Showing a file asks the file manager over D-Bus (FileManager1.ShowItems,
// through dbus-send); when no file manager answers, the file's folder is
// opened instead.
//
// The programs are settings (tests give scripts of their own).

#include <cstdint>
#include <string>

#include "platform/handles/Handle.h"

namespace vx::plateforme {

// The scheme of a URL in lower case ("HTTP://x" -> "http"); empty when the
// text does not begin with one (a path).
std::string SchemaUrl(const std::string& ATexte);
// http, https and mailto.
bool SchemaAutorise(const std::string& ASchema);

// True when the path names a program this process may run: a regular file
// with the right to run it, or a bare name found in the folders of $PATH.
bool EstProgramme(const std::string& AChemin);

std::string ProgrammeOuverture();  // "xdg-open"
void DefinirProgrammeOuverture(const std::string& AProgramme);
std::string ProgrammeMessagesBureau();  // "dbus-send"
void DefinirProgrammeMessagesBureau(const std::string& AProgramme);
// How long the opener is given to say whether it succeeded (10 s); an opener
// still running then is taken as having succeeded.
std::int64_t DelaiConfirmationOuverture();
void DefinirDelaiConfirmationOuverture(std::int64_t ADelaiMs);

// Starts the opener on a local path (which must exist) or on a link of an
// allowed scheme, and returns its handle. INVALID_HANDLE_VALUE with the last
// error set: ERROR_ACCESS_DENIED for a refused scheme, ERROR_FILE_NOT_FOUND
// for a missing path, or the opener's launch failure.
THandle LancerOuverture(const std::string& ACible);

// LancerOuverture, then waits (bounded, as above) for the opener's answer:
// True when it succeeded. On failure the last error is set (the opener's
// exit status 2 gives ERROR_FILE_NOT_FOUND, any other ERROR_NOT_SUPPORTED).
bool OuvrirAvecBureau(const std::string& ACible);

// Shows the file selected in the file manager, or opens its folder when no
// file manager takes the request. ACheminAbsolu must be absolute.
bool MontrerDansGestionnaireFichiers(const std::string& ACheminAbsolu);

// "file://" and the path, every byte outside letters, digits, "-._~/"
// written as %XX.
std::string UriFichier(const std::string& ACheminAbsolu);

}  // namespace vx::plateforme
