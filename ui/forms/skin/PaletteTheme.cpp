/*
 * Reads a theme palette from text and puts it in force. LireFichier and LireRessource both load
 * their bytes through LireOctets, which bounds the size and decodes UTF-8, and then hand the text
 * to Lire. Lire returns a complete palette or raises EPaletteTheme with the source and a line
 * number, so a caller never receives a partly read one.
 */
#include "ui/forms/skin/PaletteTheme.h"

#include <array>
#include <optional>

#include "foundation/streams/FileStream.h"
#include "foundation/streams/ResourceStream.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Format.h"
#include "foundation/text/Hexa.h"
#include "foundation/text/Utf.h"
#include "ui/drawing/couleurs/NomCouleur.h"
#include "ui/window/systeme/StyleApplication.h"

namespace vx::PaletteTheme {

namespace {

// Compared exactly once the line is trimmed, so case and inner spaces count.
constexpr StringView kLigneFormat = u"format = palette-vx 1";

// Never returns, which is why Lire can use index and couleur after their tests without an else.
[[noreturn]] void LeverErreurLigne(StringView ASource, int ALigne, const String& ADetail) {
    throw EPaletteTheme(PaletteTheme_RS_Erreur_SDS, {String(ASource), ALigne, ADetail});
}

// "#RRVVBB": six hexadecimal digits after the hash.
std::optional<TColor> LireCouleur(StringView AValeur) {
    Octet rvb[3];
    if (AValeur.size() != 7 || AValeur[0] != u'#' ||
        !Hexa::TryHexaEnOctets(AValeur.substr(1), rvb, 3))
        return std::nullopt;
    return RGB(rvb[0], rvb[1], rvb[2]);
}

// The index of a system colour's name in the table; none for any other.
std::optional<std::size_t> IndexCouleurSysteme(StringView ANom) {
    TColor couleur;
    if (!IdentToColor(ANom, couleur) || !EstCouleurSysteme(couleur)) return std::nullopt;
    // A system colour carries its index in the low byte: kDebutCouleursSysteme | 0x0F gives 15.
    const std::size_t index = couleur.Valeur() & 0xFF;
    if (index >= kNombreCouleursSysteme) return std::nullopt;
    return index;
}

String LireOctets(StringView ASource, TStream& AFlux) {
    const std::int64_t taille = AFlux.GetSize();
    // Checked before the buffer is allocated; a size equal to the limit passes.
    if (taille > kTailleMaxPaletteTheme)
        throw EPaletteTheme(
            PaletteTheme_RS_ErreurSource_SS,
            {String(ASource), Format(ChargerChaineRessource(PaletteTheme_RS_TropGrande_D),
                                     {kTailleMaxPaletteTheme})});
    Octets octets(static_cast<std::size_t>(taille));
    AFlux.ReadBuffer(octets.data(), taille);
    // A UTF-8 byte order mark is stepped over so that it does not become part of the first line.
    std::size_t debut = 0;
    if (octets.size() >= 3 && octets[0] == 0xEF && octets[1] == 0xBB && octets[2] == 0xBF)
        debut = 3;
    return Utf8VersUtf16(octets.data() + debut, octets.size() - debut);
}

}  // namespace

TCouleursSysteme Lire(StringView ATexte, StringView ASource) {
    TCouleursSysteme couleurs{};
    std::array<bool, kNombreCouleursSysteme> donnees{};
    bool formatLu = false;
    int numero = 0;
    std::size_t position = 0;
    while (position <= ATexte.size()) {
        std::size_t fin = ATexte.find(u'\n', position);
        if (fin == StringView::npos) fin = ATexte.size();
        const String ligne = Trim(ATexte.substr(position, fin - position));
        position = fin + 1;
        // Counted before blank and comment lines are skipped, so errors give the line's real place
        // in the text.
        ++numero;
        if (ligne.empty() || ligne[0] == u';') continue;
        if (!formatLu) {
            if (ligne != kLigneFormat)
                LeverErreurLigne(ASource, numero,
                                 ChargerChaineRessource(PaletteTheme_RS_FormatAttendu));
            formatLu = true;
            continue;
        }
        const std::size_t egal = ligne.find(u'=');
        if (egal == String::npos)
            LeverErreurLigne(
                ASource, numero,
                Format(ChargerChaineRessource(PaletteTheme_RS_LigneIllisible_S), {ligne}));
        const String nom = Trim(StringView(ligne).substr(0, egal));
        const String valeur = Trim(StringView(ligne).substr(egal + 1));
        const std::optional<std::size_t> index = IndexCouleurSysteme(nom);
        if (!index)
            LeverErreurLigne(ASource, numero,
                             Format(ChargerChaineRessource(PaletteTheme_RS_CleInconnue_S), {nom}));
        // Compared by index and not by text, so two spellings that resolve to the same system
        // colour count as a duplicate.
        if (donnees[*index])
            LeverErreurLigne(ASource, numero,
                             Format(ChargerChaineRessource(PaletteTheme_RS_CleEnDouble_S), {nom}));
        const std::optional<TColor> couleur = LireCouleur(valeur);
        if (!couleur)
            LeverErreurLigne(
                ASource, numero,
                Format(ChargerChaineRessource(PaletteTheme_RS_CouleurIllisible_SS), {valeur, nom}));
        couleurs[*index] = *couleur;
        donnees[*index] = true;
    }
    if (!formatLu)
        LeverErreurLigne(ASource, numero, ChargerChaineRessource(PaletteTheme_RS_FormatAttendu));
    // Every system colour that has a name must be given; the error for a missing one carries the
    // number of the last line read.
    for (std::size_t index = 0; index < kNombreCouleursSysteme; ++index) {
        if (donnees[index]) continue;
        // An index with no colour has no name: it stays black.
        const String nom = ColorToString(TColor(kDebutCouleursSysteme | index));
        // ColorToString writes a colour it has no name for as hexadecimal starting with $.
        if (nom.starts_with(u"$")) continue;
        LeverErreurLigne(ASource, numero,
                         Format(ChargerChaineRessource(PaletteTheme_RS_CleAbsente_S), {nom}));
    }
    return couleurs;
}

TCouleursSysteme LireFichier(const String& ANomFichier) {
    TFileStream flux(ANomFichier, fmOpenRead | fmShareDenyWrite);
    return Lire(LireOctets(ANomFichier, flux), ANomFichier);
}

TCouleursSysteme LireRessource(StringView ANom) {
    TResourceStream flux(ANom, RT_VCLSTYLE);
    return Lire(LireOctets(ANom, flux), ANom);
}

void Appliquer(const TCouleursSysteme& ACouleurs) {
    // The colours go in first, so that the style is applied with them already in place.
    DefinirCouleursSysteme(ACouleurs);
    AppliquerStyleApplication();
}

}  // namespace vx::PaletteTheme
