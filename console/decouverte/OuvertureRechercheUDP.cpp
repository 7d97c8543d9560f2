/*
 * Opens the UDP search by way of a replaceable function: the one set through
 * DefinirFonctionRechercheUDP when there is one, the search window otherwise, both given the same
 * arguments.
 */
#include "console/decouverte/OuvertureRechercheUDP.h"

#include <utility>

#include "console/decouverte/FicheRechercheServeurParUDP.h"
#include "console/decouverte/ReponseRechercheUDP.h"

namespace vx {

namespace {

// Starts empty, which means the search window. It is returned by reference, so that one caller can
// replace it and the other read it.
TypeFonctionRechercheUDP& FonctionEnVigueur() {
    static TypeFonctionRechercheUDP fonction;
    return fonction;
}

}  // namespace

// Hands back the function replaced, so that the caller can restore it later; an empty one brings
// the window back.
TypeFonctionRechercheUDP DefinirFonctionRechercheUDP(TypeFonctionRechercheUDP AFonction) {
    return std::exchange(FonctionEnVigueur(), std::move(AFonction));
}

bool OuvrirRechercheUDP(TypeParametresRechercheUDP& AParametres,
                        const TypeParametresRechercheUDP& ADefauts,
                        IInformationApplication* AInformationApplication, bool AAvecNomBase,
                        int ANombreNumerosVersion, std::uint32_t AProduits, std::uint32_t AGenres,
                        TypeAffichageServeurUDP& AServeur, StringView ATitre,
                        StringView AConsigne) {
    const String valider = ChargerChaineRessource(OuvertureRechercheUDP_RS_Selectionner);
    if (const TypeFonctionRechercheUDP& f = FonctionEnVigueur())
        return f(AParametres, ADefauts, AInformationApplication, AAvecNomBase,
                 ANombreNumerosVersion, AProduits, AGenres, valider, AServeur, ATitre, AConsigne);
    return TFicheRechercheServeurParUDP::Rechercher(AParametres, ADefauts, AInformationApplication,
                                                    AAvecNomBase, ANombreNumerosVersion, AProduits,
                                                    AGenres, valider, AServeur, ATitre, AConsigne);
}

// The host name wins; the address text is used only when the name is empty, so a nameless server
// can still be reached.
String HoteServeurTrouve(const TypeAffichageServeurUDP& AServeur) {
    return AServeur.Hote.empty() ? TexteAdresseServeurUDP(AServeur.Adresse) : AServeur.Hote;
}

}  // namespace vx
