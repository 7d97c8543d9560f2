#pragma once
// The folder overrides kept in the machine's registry store, and the
// application's internal folder computed with them.
//
// Under the key SOFTWARE\Velmont\SurchargeRepertoiresWindows an
// administrator may redirect, as string values:
//   "CSIDL_COMMON_APPDATA"   the common application-data folder;
//   "CSIDL_MYDOCUMENTS"      the documents folder;
//   <a program's folder>     (its full path with the trailing "/") the
//                            common application-data folder of the programs
//                            of that folder only, before "CSIDL_COMMON_APPDATA".
// Without an override the common application-data folder is the machine's
// data folder (DossiersConnus::DossierDonneesMachine).

#include "foundation/core/Types.h"
#include "foundation/registre/I_SurchargeRepertoiresWindows.h"

namespace vx::CalculDossierSpecial {

inline constexpr const char16_t* kClefSurchargesRepertoires =
    u"SOFTWARE\\Velmont\\SurchargeRepertoiresWindows";

// Writes every override given as a string value (name -> folder) under the
// key, created when missing. Nothing is written, and nothing raised, when
// the key cannot be opened for writing; nothing for nullptr.
void EnregistrerSurchargesRepertoires(ISurchargeRepertoiresWindows* ASurcharges);

// The overrides of the running program: the common application-data folder
// (its own folder's value, else "CSIDL_COMMON_APPDATA") and the documents
// folder; an empty text means no override. Never raises: an unreadable key
// gives empty texts, a failure midway keeps what was read.
void LireSurchargesRepertoires(String& ADonneesApplications, String& ADocuments);

// The common application-data folder: its override, else the machine's data
// folder; with a trailing "/".
String DossierDonneesCommunes();

// The application's internal folder, with a trailing "/":
//   <common application data>/Velmont/_Interne/Applications/<module>/
// where <module> is AModule (the running program's path when empty)
// without its extension, every "/" and "\" turned into "#" (the root's
// leading "/" dropped) and every ":" removed:
// "/opt/velmont/bin/Console.exe" gives "opt#velmont#bin#Console".
String DossierInterneApplication(StringView AModule = {});

// The folder name that DossierInterneApplication gives a module's path.
String NomInterneModule(StringView AModule);

// The running program's full path, and its folder with a trailing "/".
String CheminModuleCourant();
String DossierModuleCourant();

}  // namespace vx::CalculDossierSpecial
