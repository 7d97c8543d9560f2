#pragma once
// The checks a graphic program makes before it starts: the system's version,
// the XML services it relies on, its installation and ICU. Each raises an
// Exception with the text the user is shown when its condition fails.

#include <functional>

#include "application/identite/GenreApplicationVelmont.h"
#include "foundation/core/ChaineRessource.h"
#include "serialisation/dom/InterfacesDOM.h"

namespace vx {

class IInformationApplication;
class IGestionIcu;

VX_RESOURCESTRING(ApplicationCommuneVelmont_RS_VersionWindowsInsuffisante,
                  u"Ce programme nécessite au minimum Windows 10 / Windows Serveur 2016");
VX_RESOURCESTRING(ApplicationCommuneVelmont_RS_MsxmlIntrouvable_D,
                  u"Microsoft XML Core Services (MSXML) est introuvable ou trop ancien.\r\n"
                  u"Veuillez installer les mises à jour de Windows, y compris les mises à jour "
                  u"facultatives, ou télécharger une version plus récente de MSXML depuis le "
                  u"site web de Microsoft.\r\nCode = %d");
VX_RESOURCESTRING(ApplicationCommuneVelmont_RS_EnteteXmlManquant, u"Entête XML manquant");
VX_RESOURCESTRING(ApplicationCommuneVelmont_RS_ErreurSelection, u"Erreur IDOMNodeSelect");
VX_RESOURCESTRING(ApplicationCommuneVelmont_RS_InstallationIncorrecte, u"Installation incorrecte.");
VX_RESOURCESTRING(ApplicationCommuneVelmont_RS_IcuNonChargee,
                  u"La bibliothèque ICU (International Components for Unicode) n'est pas "
                  u"chargée.");

// The major version number of the system as the program sees it. The
// platform stands for the newest supported system (10) unless a test or an
// embedder says otherwise; returns the former source.
using TSourceVersionMajeureSysteme = std::function<std::uint32_t()>;
TSourceVersionMajeureSysteme DefinirSourceVersionMajeureSysteme(
    TSourceVersionMajeureSysteme ASource);
std::uint32_t VersionMajeureSysteme();

// Passes for GAI_Indefini or a major version of 10 or more.
void VerifierVersionWindows(TypeGenreApplicationVelmont AGenre);

// The XML services probe: a document with a declaration, an element in a
// namespace found by a namespace-aware XPath, then by name alone. Any
// failure becomes the "MSXML est introuvable" message with the step's code
// (1 no declaration, 2 namespace-aware selection, 3 selection by name, 4
// the namespace declaration). ACreerDocument makes the document (the
// platform's DOM by default).
using TCreationDocumentDOM = std::function<RefPtr<IDOMDocument>()>;
void VerifierMsxml(const TCreationDocumentDOM& ACreerDocument = CreerDocumentDOM);

void VerifierInstallation(IInformationApplication& AInformation);
void VerifierIcu(IGestionIcu& AGestionIcu);

}  // namespace vx
