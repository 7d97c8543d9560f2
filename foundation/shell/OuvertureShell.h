#pragma once
// Opening documents and web links with the desktop's applications.
//
// OuvrirAvecShell opens what the program itself names (its documents,
// folders, links of the allowed schemes; a program is run). OuvrirLienWeb
// takes a link that may come from elsewhere (a server, a file): it opens
// only http, https and mailto links, never a local file or program.
// Neither raises.

#include "foundation/core/Types.h"

namespace vx {

// AVerbe empty: the default action. True when the opening was started.
bool OuvrirAvecShell(StringView AFichier, StringView AVerbe = {});

// Trims the link; when not empty and it cannot be opened, tries once more
// with "http://" in front.
void OuvrirLienWeb(StringView AUrl);

// Whether a link from a text of unknown origin (a cell, a document) may be
// given to OuvrirLienWeb as it is, once trimmed.
//
// EstLienWebSansRisque: it names no scheme (a bare address, opened as
// http) or http or https.
// EstLienOuvrableSansRisque: such a web link, or a mailto link to a plain
// address: one "@" with something on each side, and none of the
// characters ("?", "&", "%", ":", ",", spaces...) that would add headers,
// recipients or attachments to the mail.
bool EstLienWebSansRisque(StringView ALien);
bool EstLienOuvrableSansRisque(StringView ALien);

}  // namespace vx
