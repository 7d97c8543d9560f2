/*
 * Turns a fixed table of colours and resource names into colour sets, loading the names again at
 * each call.
 */
#include "ui/forms/skin/JeuxCouleursContrastes.h"

namespace vx::VXJeuxCouleursContrastes {

namespace {

struct JeuContraste {
    std::uint32_t Claire, Moyen, Foncee, Sombre;
    const ChaineRessource* Nom;
};

// Order matters: Bleu() takes position 2, and Liste() reads the first six rows, so a row added
// here also needs the array size changed. The values follow TColor, with blue in the high byte and
// red in the low one.
constexpr JeuContraste kJeux[] = {
    {0xDBD5ED, 0x5F33B9, 0x412272, 0x271646, &VXJeuxCouleursContrastes_RS_Bordeaux},
    {0x9CD8FF, 0x0099FF, 0x002E4D, 0x001929, &VXJeuxCouleursContrastes_RS_Jaune},
    {0xFCE7C7, 0xD5780E, 0x7B4B00, 0x543300, &VXJeuxCouleursContrastes_RS_Bleu},
    {0xECEBB4, 0x888408, 0x504E0B, 0x322F06, &VXJeuxCouleursContrastes_RS_Turquoise},
    {0xE1EFCA, 0x558600, 0x345700, 0x253E00, &VXJeuxCouleursContrastes_RS_Vert},
    {0xFFDBEB, 0xC75E93, 0x7F1B4A, 0x5D1337, &VXJeuxCouleursContrastes_RS_Violet},
};

TJeuxCouleurs Jeu(const JeuContraste& AJeu) {
    return {TColor(AJeu.Claire), TColor(AJeu.Moyen), TColor(AJeu.Foncee), TColor(AJeu.Sombre),
            ChargerChaineRessource(*AJeu.Nom)};
}

}  // namespace

std::array<TJeuxCouleurs, 6> Liste() {
    std::array<TJeuxCouleurs, 6> jeux;
    for (std::size_t i = 0; i < jeux.size(); ++i) jeux[i] = Jeu(kJeux[i]);
    return jeux;
}

TJeuxCouleurs Bleu() {
    return Jeu(kJeux[2]);
}

}  // namespace vx::VXJeuxCouleursContrastes
