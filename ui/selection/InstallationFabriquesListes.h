#pragma once
// The list layer's optional windows the graphical application installs at
// start-up: the list statistics window (InstanciateurStatsGlobal), the
// column chooser (InstanciateurFicheCPColonneGlobal) and the
// HTML viewer's developer tools (InscrireOutilsDebugHtml). The
// console's start-up runs it with the other factories:
//
//   RecensementApplicationConsole().InstallationsFabriques.push_back(
//       &InstallerFabriquesListes);

namespace vx {

void InstallerFabriquesListes();

}  // namespace vx
