/*
 * Parses an HTTP response's header lines into a BlocEntetes and answers lookups on it. Everything
 * enters through AjouterLigneEntete, one line at a time; LireBlocEntetes merely cuts a whole text
 * into such lines. The block is the sole state: a status line resets it, and later lines fill it
 * in order of arrival. ValeurEntete and LireSchemasAuth then walk its headers without changing
 * them.
 */
#include "platform/http/WinhttpEntetes.h"

#include "platform/http/Winhttp.h"

namespace vx::plateforme::winhttp {

namespace {

bool Blanc(char AC) {
    return AC == ' ' || AC == '\t';
}

char Minuscule(char AC) {
    return AC >= 'A' && AC <= 'Z' ? static_cast<char>(AC - 'A' + 'a') : AC;
}

bool EgauxSansCasse(std::string_view A, std::string_view B) {
    if (A.size() != B.size()) return false;
    for (std::size_t i = 0; i < A.size(); ++i)
        if (Minuscule(A[i]) != Minuscule(B[i])) return false;
    return true;
}

std::string_view SansBlancs(std::string_view A) {
    while (!A.empty() && Blanc(A.front())) A.remove_prefix(1);
    while (!A.empty() && Blanc(A.back())) A.remove_suffix(1);
    return A;
}

void LireLigneStatut(BlocEntetes& ABloc, std::string_view ALigne) {
    const std::size_t espace = ALigne.find(' ');
    // With no space in the line, find gives npos and substr takes it all: the version gets the
    // whole line, and status and text stay empty. "HTTP/1.1 200 OK" gives "HTTP/1.1", "200" and
    // "OK".
    ABloc.Version = std::string(ALigne.substr(0, espace));
    if (espace == std::string_view::npos) return;
    std::string_view reste = ALigne.substr(espace + 1);
    while (!reste.empty() && reste.front() == ' ') reste.remove_prefix(1);
    const std::size_t fin = reste.find(' ');
    ABloc.Statut = std::string(reste.substr(0, fin));
    if (fin != std::string_view::npos)
        ABloc.TexteStatut = std::string(SansBlancs(reste.substr(fin + 1)));
}

std::uint32_t SchemaDeNom(std::string_view ANom) {
    if (EgauxSansCasse(ANom, "Basic")) return WINHTTP_AUTH_SCHEME_BASIC;
    if (EgauxSansCasse(ANom, "NTLM")) return WINHTTP_AUTH_SCHEME_NTLM;
    if (EgauxSansCasse(ANom, "Passport1.4")) return WINHTTP_AUTH_SCHEME_PASSPORT;
    if (EgauxSansCasse(ANom, "Digest")) return WINHTTP_AUTH_SCHEME_DIGEST;
    if (EgauxSansCasse(ANom, "Negotiate")) return WINHTTP_AUTH_SCHEME_NEGOTIATE;
    return 0;
}

// Splits a challenge list at the commas outside quoted strings; an element
// that starts with a name followed by '=' is a parameter of the challenge
// before it, any other starts a challenge with its scheme's name.
void LireDefis(std::string_view AValeur, SchemasAuth& ASchemas) {
    std::size_t i = 0;
    // The bound is inclusive so that an empty value or a trailing comma yields one last empty
    // element, which n > 0 discards below.
    while (i <= AValeur.size()) {
        std::size_t fin = i;
        bool guillemets = false;
        // In Digest realm="a,b", Basic the comma between a and b is inside quotes and does not
        // cut. A backslash inside quotes skips the next character, so an escaped quote does not
        // close the string.
        while (fin < AValeur.size() && (guillemets || AValeur[fin] != ',')) {
            if (AValeur[fin] == '\\' && guillemets && fin + 1 < AValeur.size())
                ++fin;
            else if (AValeur[fin] == '"')
                guillemets = !guillemets;
            ++fin;
        }
        const std::string_view element = SansBlancs(AValeur.substr(i, fin - i));
        std::size_t n = 0;
        while (n < element.size() && !Blanc(element[n]) && element[n] != '=') ++n;
        std::size_t apres = n;
        while (apres < element.size() && Blanc(element[apres])) ++apres;
        // Blanks before '=' are allowed, so nonce = "y" is still a parameter. For Digest realm="x"
        // the name stops at the blank and the next character is 'r', which makes it a challenge.
        const bool parametre = apres < element.size() && element[apres] == '=';
        if (n > 0 && !parametre) {
            const std::uint32_t schema = SchemaDeNom(element.substr(0, n));
            if (schema != 0) {
                // ASchemas accumulates over several headers, so the first known scheme of the
                // earliest header stays first.
                if (ASchemas.Premier == 0) ASchemas.Premier = schema;
                ASchemas.Supportes |= schema;
            }
        }
        i = fin + 1;
    }
}

}  // namespace

void AjouterLigneEntete(BlocEntetes& ABloc, std::string_view ALigne) {
    while (!ALigne.empty() && (ALigne.back() == '\n' || ALigne.back() == '\r'))
        ALigne.remove_suffix(1);
    // The order of the tests matters: a status text may hold a colon, and so may a folded line;
    // neither must be taken for a header.
    if (ALigne.substr(0, 5) == "HTTP/") {
        ABloc = BlocEntetes{};
        LireLigneStatut(ABloc, ALigne);
    } else if (!ALigne.empty() && Blanc(ALigne.front()) && !ABloc.Entetes.empty()) {
        // A folded line continues the value of the header before it.
        std::string& valeur = ABloc.Entetes.back().Valeur;
        const std::string_view suite = SansBlancs(ALigne);
        if (!suite.empty()) {
            if (!valeur.empty()) valeur += ' ';
            valeur += suite;
        }
    } else if (const std::size_t deuxPoints = ALigne.find(':');
               deuxPoints != std::string_view::npos && deuxPoints > 0) {
        // Only the first colon separates, so a value may hold others. A line without a name before
        // the colon adds no header but is kept in Brut.
        ABloc.Entetes.push_back({std::string(SansBlancs(ALigne.substr(0, deuxPoints))),
                                 std::string(SansBlancs(ALigne.substr(deuxPoints + 1)))});
    }
    ABloc.Brut.append(ALigne);
    ABloc.Brut += "\r\n";
}

BlocEntetes LireBlocEntetes(std::string_view ATexte) {
    BlocEntetes bloc;
    while (!ATexte.empty()) {
        const std::size_t fin = ATexte.find('\n');
        const std::string_view ligne = ATexte.substr(0, fin);
        AjouterLigneEntete(bloc, ligne);
        // A last line without LF has been added by now. A text that ends with LF leaves nothing
        // over, so no extra empty line is made.
        if (fin == std::string_view::npos) break;
        ATexte.remove_prefix(fin + 1);
    }
    return bloc;
}

const std::string* ValeurEntete(const BlocEntetes& ABloc, std::string_view ANom,
                                std::uint32_t AIndex) {
    // AIndex goes down only on a matching name, because && stops before it otherwise. With two
    // Set-Cookie headers and AIndex 1, the first match lowers it to 0 and the second is returned.
    // The pointer aims into ABloc and lasts only until the block changes.
    for (const EnteteRecue& e : ABloc.Entetes)
        if (EgauxSansCasse(e.Nom, ANom) && AIndex-- == 0) return &e.Valeur;
    return nullptr;
}

SchemasAuth LireSchemasAuth(const BlocEntetes& ABloc, std::string_view ANomEntete) {
    SchemasAuth schemas;
    for (const EnteteRecue& e : ABloc.Entetes)
        if (EgauxSansCasse(e.Nom, ANomEntete)) LireDefis(e.Valeur, schemas);
    return schemas;
}

}  // namespace vx::plateforme::winhttp
