/*
 * Turns a kind of family, or a set of kinds, into display text; the set's version collects the
 * single labels, sorts them and joins them.
 */
#include "users/affichage/Type_GenreFamilleBU.h"

#include "foundation/containers/TypeListe.h"

namespace vx {

String LibelleGenreFamilleBU(std::uint8_t AGenre) {
    switch (AGenre) {
        case GFBU_Utilisateur:
            return ChargerChaineRessource(Type_GenreFamilleBU_RS_Utilisateurs);
        case GFBU_GroupeUtilisateurs:
            return ChargerChaineRessource(Type_GenreFamilleBU_RS_ProfilsUtilisation);
        default:
            return {};
    }
}

String LibelleGenresFamillesBU(const TypeGenresFamillesBU& AGenres) {
    TypeListe<String> libelles;
    // Bit n of the set's first byte stands for kind n, so kinds 0 to 7 are covered.
    for (std::uint8_t genre = 0; genre < 8; ++genre)
        if (AGenres.Octets()[0] & (1u << genre)) libelles.Append(LibelleGenreFamilleBU(genre));
    libelles.SortInPlace();
    String texte;
    for (int i = 0; i < libelles.Count(); ++i) {
        if (i > 0) texte += u", ";
        texte += libelles[i];
    }
    return texte;
}

}  // namespace vx
