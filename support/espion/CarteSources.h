#pragma once
// Where the structure spy finds a class's source: a table written at build
// time from the tree's headers (each class or struct named T... defined at
// the top of a header, with that header's path from the tree's root), and
// the source root the program was built from. A program moved away from
// its sources, or a class the table lacks (one defined in a .cpp file),
// opens nothing and says why, with the texts of the project-file lookup.

#include <vector>

#include "foundation/core/Types.h"

namespace vx {

// The header that defines the class, from the source root; empty when the
// table does not have it.
String FichierDeClasse(StringView ANomClasse);

// The source root (the tree the program was built from). A test puts
// another one; an empty one brings the built-in root back.
String RacineSources();
void DefinirRacineSources(String ARacine);

struct TypeSourceClasse {
    String Chemin;  // the full path, empty when not found
    String Erreur;  // why, when not found
};
// The sources absent (no root, or no file there): "Le dpr n'est pas à
// l'endroit attendu"; the class absent from the table: "Cette unité n'est
// pas référencée dans le dpr de cet exécutable".
TypeSourceClasse ChercherSourceClasse(StringView ANomClasse);

// Opens the class's source with the desktop; empty when the opening
// started, else the text to show.
String OuvrirSourceClasse(StringView ANomClasse);

// The files a source includes from the tree ('#include "dir/File.h"'),
// in groups: each comment line ("//...") among its includes starts a
// group captioned with it; includes before any comment go to
// "// Pas de commentaires". Includes of system headers are left out.
struct TypeGroupeInclusions {
    String Titre;
    std::vector<String> Fichiers;  // from the source root
};
std::vector<TypeGroupeInclusions> LireInclusions(const String& AChemin);

// What the class's header includes and what the source file beside it
// (".cpp") includes; Erreur as ChercherSourceClasse says.
struct TypeInclusionsClasse {
    std::vector<TypeGroupeInclusions> Interface, Implementation;
    String Erreur;
};
TypeInclusionsClasse InclusionsDeClasse(StringView ANomClasse);

// Opens a file of the tree (a path from the source root) with the
// desktop; empty when the opening started, else the text to show.
String OuvrirFichierSources(StringView AFichier);

}  // namespace vx
