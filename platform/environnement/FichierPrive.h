#pragma once
// A file only its user may read, for what a developer tool hands to another
// program (a page opened in the browser...): created in a folder private
// to the user, never over an existing name nor through a link planted
// there, with mode 0600 whatever the umask.
//
//   std::string chemin;
//   if (CreerFichierPrive(dossier, "Html source", ".html", octetsUtf8, chemin)) Ouvrir(chemin);

#include <string>
#include <string_view>

namespace vx::plateforme {

// Writes AOctets into a new file "<ABase><AExtension>" of ADossier, or, when
// that name is taken, "<ABase> (2)<AExtension>" and so on; AChemin gets its
// path. False (last error set) when no file could be created or written;
// a file left half-written is removed.
bool CreerFichierPrive(const std::string& ADossier, const std::string& ABase,
                       const std::string& AExtension, std::string_view AOctets,
                       std::string& AChemin);

}  // namespace vx::plateforme
