#include "ui/drawing/couleurs/JeuxCouleurs.h"

#include <algorithm>

#include "foundation/text/Format.h"
#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "ui/drawing/couleurs/NomCouleur.h"

namespace vx::VXJeuxCouleurs {

namespace {

struct JeuPredefini {
    std::uint32_t Claire, Moyen, Foncee, Sombre;
    const char16_t* NomLitteral;        // sets 0 and 1
    const ChaineRessource* NomTraduit;  // the others
};

const JeuPredefini kJeux[] = {
    {0xC7C7C7, 0xB3B3B3, 0x737373, 0x555555, u"GRIS", nullptr},
    {0xE2E2E2, 0xDCDBD9, 0x776E6B, 0x4B4B4B, u"NEUTRE", nullptr},
    {0xDBD5ED, 0xCDC2F8, 0x5F33B9, 0x421C91, nullptr,
     &VXJeuxCouleurs_RS_VXConstantesCouleurFramboise},
    {0xD9D7F1, 0xB9B5FF, 0x443BC2, 0x282097, nullptr, &VXJeuxCouleurs_RS_VXConstantesCouleurFraise},
    {0xCCD7EE, 0x9DB9FA, 0x2257D0, 0x1140AC, nullptr,
     &VXJeuxCouleurs_RS_VXConstantesCouleurCitrouille},
    {0xBDDBF1, 0x80CAFF, 0x0084E1, 0x0361B9, nullptr,
     &VXJeuxCouleurs_RS_VXConstantesCouleurMandarine},
    {0xE3D7EA, 0xD8C1E4, 0x7F449D, 0x4E176B, nullptr, &VXJeuxCouleurs_RS_VXConstantesCouleurMure},
    {0xEEDFE9, 0xF7C5DC, 0xA35588, 0x88326A, nullptr,
     &VXJeuxCouleurs_RS_VXConstantesCouleurLavande},
    {0xEDD9DC, 0xF6BAC8, 0xB15C70, 0x8C3549, nullptr, &VXJeuxCouleurs_RS_VXConstantesCouleurPrune},
    {0xF2E5DA, 0xF9D6B5, 0xB57332, 0x884B11, nullptr, &VXJeuxCouleurs_RS_VXConstantesCouleurBleu},
    {0xF2E5DA, 0xF0E0AA, 0xA68102, 0x795F04, nullptr,
     &VXJeuxCouleurs_RS_VXConstantesCouleurBleuOcean},
    {0xE9E9D4, 0xDCDE9E, 0x868715, 0x656609, nullptr,
     &VXJeuxCouleurs_RS_VXConstantesCouleurBleuCanard},
    {0xDAE9D1, 0xC6E5A1, 0x6A9B0A, 0x547C05, nullptr,
     &VXJeuxCouleurs_RS_VXConstantesCouleurEmeraude},
    {0xC8E4DB, 0x93E8CD, 0x009A69, 0x047A54, nullptr,
     &VXJeuxCouleurs_RS_VXConstantesCouleurFeuille},
    {0xDDDAE4, 0xC2BECC, 0x797387, 0x60596F, nullptr, &VXJeuxCouleurs_RS_VXConstantesCouleurTaupe},
    {0xCDDCE2, 0x95CBDE, 0x337A93, 0x21637A, nullptr,
     &VXJeuxCouleurs_RS_VXConstantesCouleurChocolat},
    {0x279FD3, 0x338EB5, 0x0D5C7A, 0x0D5C7A, nullptr, &VXJeuxCouleurs_RS_VXConstantesCouleurKLX},
};

// A light-mode value and a dark-mode value.
TColor SelonMode(std::uint32_t AClair, std::uint32_t ASombre) {
    return TColor(EstModeSombre() ? ASombre : AClair);
}

// In dark mode the light variant whatever was asked.
TColor Variante(bool AClair, std::uint32_t AVarianteClaire, std::uint32_t AAutre) {
    return TColor(EstModeSombre() || AClair ? AVarianteClaire : AAutre);
}

constexpr int kIndexTailleCourante = 0;

}  // namespace

bool EstModeSombre() {
    return OptionsLibrairies().GestionThemesVCL.ModeSombre;
}

TColor CouleurFond() {
    return SelonMode(0xF8F8F8, 0x000000);
}
TColor CouleurFondInverse() {
    return SelonMode(0xFFFFFF, 0x000000);
}
TColor CouleurPremierPlan() {
    return SelonMode(0x000000, 0xFFFFFF);
}
TColor CouleurFondGrise() {
    return SelonMode(0xFFFFFF, 0x776E6B);
}
TColor CouleurGrisMoyen() {
    return SelonMode(0xE2E2E2, 0x4B4B4B);
}
TColor CouleurBordure() {
    return SelonMode(0xC5C5C5, 0xFFFFFF);
}
TColor CouleurTexteContraste() {
    return SelonMode(0x776E6B, 0xF6F6F6);
}
TColor CouleurLien() {
    return SelonMode(0xD25214, 0xEF8958);
}
TColor CouleurTexte(bool APrincipal) {
    if (EstModeSombre()) return TColor(APrincipal ? 0xFFFFFF : 0x808080);
    return APrincipal ? clWindowText : TColor(0x776E6B);
}
TColor CouleurFondSaisie(bool ALectureSeule) {
    return ALectureSeule ? SelonMode(0xEDEDED, 0x776E6B) : SelonMode(0xFFFFFF, 0x000000);
}
TColor CouleurTrait(bool AActif) {
    return AActif ? SelonMode(0x4B4B4B, 0xFFFFFF) : SelonMode(0xC5C5C5, 0x776E6B);
}
TColor CouleurGrisClair(bool AClair) {
    return Variante(AClair, 0xDCDBD9, 0x776E6B);
}
TColor CouleurRouge(bool AClair) {
    return Variante(AClair, 0x918BF5, 0x1E00DC);
}
TColor CouleurVerte(bool AClair) {
    return Variante(AClair, 0xC0DCC0, 0x008000);
}
TColor CouleurBleue(bool AClair) {
    return Variante(AClair, 0xFACE87, 0xFF0000);
}
TColor CouleurBleuClair(bool AClair) {
    return Variante(AClair, 0xE6D8AD, 0xD5780E);
}
TColor CouleurOrange(bool AClair) {
    return Variante(AClair, 0x507FFF, 0x00A5FF);
}
TColor CouleurSelection() {
    return clHighlight;
}
TColor CouleurTexteSelection() {
    return clHighlightText;
}
TColor CouleurFondMenu() {
    return clMenu;
}
TColor CouleurFondDesactive() {
    return TColor(0xEFEFEF);
}

TColor CouleurSelonEtatCellule(std::uint8_t AEtat, const TCouleursEtatsCellule& ACouleurs) {
    const std::size_t base = (AEtat & kEtatCelluleSurvol) != 0 ? 0 : 4;
    if ((AEtat & kEtatCelluleFixe) != 0) return ACouleurs[base];
    if ((AEtat & kEtatCelluleLigneSelectionnee) != 0) return ACouleurs[base + 1];
    if ((AEtat & kEtatCelluleFocus) != 0) return ACouleurs[base + 2];
    return ACouleurs[base + 3];
}

TVXJeuxCouleursArr ListeJeuxCouleurs() {
    TVXJeuxCouleursArr liste;
    liste.reserve(std::size(kJeux));
    for (const auto& j : kJeux)
        liste.push_back(
            {TColor(j.Claire), TColor(j.Moyen), TColor(j.Foncee), TColor(j.Sombre),
             j.NomTraduit ? ChargerChaineRessource(*j.NomTraduit) : String(j.NomLitteral)});
    return liste;
}

TJeuxCouleurs JeuNeutre() {
    const JeuPredefini& j = kJeux[1];
    return {TColor(j.Claire), TColor(j.Moyen), TColor(j.Foncee), TColor(j.Sombre), j.NomLitteral};
}

String NomCouleurDebug(TColor AValeur) {
    String libelle;
    for (const auto& jeu : ListeJeuxCouleurs()) {
        const std::pair<TColor, const char16_t*> nuances[] = {{jeu.CouleurClaire, u"Claire"},
                                                              {jeu.CouleurMoyen, u"Moyen"},
                                                              {jeu.CouleurFoncee, u"Fonce"},
                                                              {jeu.CouleurSombre, u"Sombre"}};
        for (const auto& [couleur, nuance] : nuances)
            if (couleur == AValeur) {
                libelle = Format(u"[JC%s] %s", {jeu.Nom, nuance});
                break;
            }
        if (!libelle.empty()) break;
    }
    if (libelle.empty()) {
        const std::pair<std::size_t, const char16_t*> gris[] = {
            {0, u"Light"}, {1, u"Legere"}, {2, u"Legere2"}, {4, u"Moyen1"}, {5, u"Moyen2"}};
        for (const auto& [index, nuance] : gris)
            if (CouleursNeutres[index] == AValeur) {
                libelle = Format(u"[JC%s] %s", {u"Neutre", nuance});
                break;
            }
    }
    return Format(u"%s %s", {ColorToString(AValeur), libelle});
}

void InitialiserPolice(TFont* AFont, TFontStyles AStyle, int ASize, TColor AColor) {
    if (AFont == nullptr) return;
    AFont->SetName(NomsPolices[fontDefault]);
    AFont->SetSize(ASize);
    AFont->SetStyle(AStyle);
    AFont->SetColor(AColor);
}

void InitialiserPoliceStandard(TFont* AFont) {
    InitialiserPolice(AFont, {}, TaillesPolices[0], CouleurTexte(true));
}

void InitialiserPoliceGras(TFont* AFont, TColor AColor) {
    InitialiserPolice(AFont, {fsBold}, TaillesPolices[0],
                      AColor == clWindowText ? CouleurTexte(true) : AColor);
}

void InitialiserPoliceMessage(TFont* AFont) {
    InitialiserPolice(AFont, {}, 9, clWindowText);
}

void InitialiserPoliceTailleCourante(TFont* AFont) {
    InitialiserPolice(AFont, {}, TailleSelonIndex(IndexTailleCourante()), CouleurTexte(true));
}

std::uint8_t IndexTailleCourante() {
    return kIndexTailleCourante;
}

int TailleSelonIndex(std::uint8_t AIndex) {
    // An index past the table reads its last size rather than past its end.
    return TaillesPolices[std::min<std::size_t>(AIndex, TaillesPolices.size() - 1)];
}

}  // namespace vx::VXJeuxCouleurs
