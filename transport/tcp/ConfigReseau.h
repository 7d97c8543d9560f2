#pragma once
// The socket buffer sizes an installation may impose on the TCP order
// layer: the file "ConfigReseau.ini" of the application's data folder,
// section "sockets", keys "rcvbuf" and "sndbuf" in KiB.
//
// The data folder is the application's: the layer that knows it gives it
// with DefinirSourceDossierDonneesReseau at start-up. Without it, or
// without the file, the sizes are 0 (the system's defaults stay).

#include <functional>

#include "foundation/core/Types.h"

namespace vx {

inline constexpr char16_t kFichierConfigReseau[] = u"ConfigReseau.ini";

// The value of a key of a section of an INI text ("[section]" lines,
// "key=value" lines, ";" and "#" comments), names compared without case;
// False when absent.
bool LireValeurIni(StringView ATexte, StringView ASection, StringView ACle, String& AValeur);

void DefinirSourceDossierDonneesReseau(std::function<String()> ASource);

// The reception and emission sizes in bytes; any failure gives 0 and 0.
void LireTaillesBuffersConfig(int& AReception, int& AEmission);
// The same from a given file.
void LireTaillesBuffersFichier(const String& AFichier, int& AReception, int& AEmission);

}  // namespace vx
