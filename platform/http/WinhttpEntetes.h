#pragma once
// The HTTP layer's reading of a response's header block: its status line,
// its header lines and the authentication schemes a challenge offers. What
// the peer sends is read as given: any bytes, any line, any length.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vx::plateforme::winhttp {

struct EnteteRecue {
    std::string Nom;
    std::string Valeur;  // without the blanks around it
};

struct BlocEntetes {
    // The block as received, every line ending with CR LF, the empty line
    // that ends the block included once it came.
    std::string Brut;
    std::string Version;      // "HTTP/1.1"
    std::string Statut;       // "200"
    std::string TexteStatut;  // "OK"
    std::vector<EnteteRecue> Entetes;
};

// Adds one line as the peer sent it (its line end may be there or not). A
// status line ("HTTP/...") starts a new block: the answers that come
// before the final one (an interim 100, a proxy's tunnel answer, a
// challenge the library answers itself) are forgotten.
void AjouterLigneEntete(BlocEntetes& ABloc, std::string_view ALigne);

// The block of a whole header text (lines separated by LF or CR LF).
BlocEntetes LireBlocEntetes(std::string_view ATexte);

// The value of the AIndex-th header of that name (case-insensitive), or
// nullptr.
const std::string* ValeurEntete(const BlocEntetes& ABloc, std::string_view ANom,
                                std::uint32_t AIndex = 0);

struct SchemasAuth {
    std::uint32_t Supportes = 0;  // WINHTTP_AUTH_SCHEME_* flags
    std::uint32_t Premier = 0;    // the first one offered, 0 for none
};

// The schemes offered by every header of that name (Proxy-Authenticate or
// WWW-Authenticate): each value is a comma-separated list of challenges,
// a scheme name with its parameters; schemes the layer does not know are
// skipped.
SchemasAuth LireSchemasAuth(const BlocEntetes& ABloc, std::string_view ANomEntete);

}  // namespace vx::plateforme::winhttp
