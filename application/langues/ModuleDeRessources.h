#pragma once
// One loading of a language module file: its version, its content (the
// "handle"), the process's attached module, and the update of the file from
// a web server.
//
// The attached module is the one every resource lookup of the process goes
// to (the translation dictionary reads its "CHAINES" texts). Attaching
// another one releases the former once nobody holds it.
//
// Update (MettreAJourDepuis): the server holds, beside each module, a file
// of the same name with ".md5" appended whose body is the module's MD5 as
// 32 hexadecimal digits. Only https is used; the module is replaced only by
// a readable module whose MD5 is the one the server gives, written beside
// the file and renamed over it.

#include <memory>

#include "application/langues/FichierModuleLangues.h"
#include "foundation/core/ChaineRessource.h"
#include "foundation/core/Types.h"
#include "foundation/traces/Trace.h"
#include "serialisation/versions/Version.h"
#include "transport/url/UrlDecomposee.h"

namespace vx {

VX_RESOURCESTRING(ModuleDeRessources_RS_HttpsExige_S,
                  u"La mise à jour de %s n'est permise que depuis une adresse https.");

using PContenuModuleLangues = std::shared_ptr<const TContenuModuleLangues>;

class TModuleDeRessources {
public:
    TModuleDeRessources(String ANomFichier, TCustomTraceur* ATraceur);
    TModuleDeRessources(const TModuleDeRessources&) = delete;
    TModuleDeRessources& operator=(const TModuleDeRessources&) = delete;

    const String& NomFichier() const { return FNomFichier; }

    // The module's content, read from the file when none is held; nullptr
    // when the file cannot be read or is no module. With
    // AAppelantProprietaire the caller takes it over and the next call reads
    // the file again.
    PContenuModuleLangues Handle(bool AAppelantProprietaire);
    // Makes the module the process's attached one.
    void AttacherATousLesModules();
    // True when the file is up to date at the end. Raises for a malformed
    // URL and for an exchange that got no answer (no request thread in the
    // program, a server out of reach).
    bool MettreAJourDepuis(const String& ACheminMiseAJour);

private:
    // The server's digest of the module (the ".md5" body, trimmed); empty
    // when the server has none.
    String EmpreinteServeur(const String& AUrlTexte) const;
    // Downloads the module and puts it in place (temporary file, rename)
    // when it is a readable module of that digest.
    bool Remplacer(const String& AUrlTexte, const String& AMd5) const;

    String FNomFichier;
    TCustomTraceur* FTraceur;
    PContenuModuleLangues FDernierHandle;
};

// The version the module file was made for. Raises "Impossible de lire les
// informations de version du fichier %s..." when the file cannot be read or
// is no module.
TypeVersion VersionModuleLangues(const String& ANomFichier);

// The process's attached module; nullptr when none is.
PContenuModuleLangues ModuleDeRessourcesAttache();
void AttacherModuleDeRessources(PContenuModuleLangues AModule);

}  // namespace vx
