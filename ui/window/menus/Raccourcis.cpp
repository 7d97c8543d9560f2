/*
 * Packs a key and its modifiers into one 16-bit value and turns such a value back into the text
 * shown in a menu. The low byte holds the key and the high bits the modifiers, so both directions
 * rely on the same masks. A key without a name yields no text at all, whatever its modifiers.
 */
#include "ui/window/menus/Raccourcis.h"

#include "foundation/core/ChaineRessource.h"

namespace vx {

// The modifier texts carry their own plus sign, so ShortCutToText only has to join the pieces.
VX_RESOURCESTRING(Raccourcis_RS_Ctrl, u"Ctrl+");
VX_RESOURCESTRING(Raccourcis_RS_Maj, u"Maj+");
VX_RESOURCESTRING(Raccourcis_RS_Alt, u"Alt+");
VX_RESOURCESTRING(Raccourcis_RS_Retour, u"Retour");
VX_RESOURCESTRING(Raccourcis_RS_Tab, u"Tab");
VX_RESOURCESTRING(Raccourcis_RS_Echap, u"Échap");
VX_RESOURCESTRING(Raccourcis_RS_Entree, u"Entrée");
VX_RESOURCESTRING(Raccourcis_RS_Espace, u"Espace");
VX_RESOURCESTRING(Raccourcis_RS_PagePrec, u"Pg.Préc");
VX_RESOURCESTRING(Raccourcis_RS_PageSuiv, u"Pg.Suiv");
VX_RESOURCESTRING(Raccourcis_RS_Fin, u"Fin");
VX_RESOURCESTRING(Raccourcis_RS_Origine, u"Origine");
VX_RESOURCESTRING(Raccourcis_RS_Gauche, u"Gauche");
VX_RESOURCESTRING(Raccourcis_RS_Haut, u"Haut");
VX_RESOURCESTRING(Raccourcis_RS_Droite, u"Droite");
VX_RESOURCESTRING(Raccourcis_RS_Bas, u"Bas");
VX_RESOURCESTRING(Raccourcis_RS_Inser, u"Inser");
VX_RESOURCESTRING(Raccourcis_RS_Suppr, u"Suppr");

namespace {

String NomTouche(WORD AKey) {
    // The virtual key codes of letters and digits equal their character codes, so the key is its
    // own name.
    if ((AKey >= 'A' && AKey <= 'Z') || (AKey >= '0' && AKey <= '9'))
        return String(1, static_cast<Char>(AKey));
    if (AKey >= VK_F1 && AKey < VK_F1 + 24) {
        // Counted from 1 and written digit by digit: VK_F1 + 11 gives 12, hence '1' then '2',
        // "F12"; VK_F1 + 4 gives 5, and the tens digit is left out.
        const int numero = AKey - VK_F1 + 1;
        String nom = u"F";
        if (numero >= 10) nom += static_cast<Char>(u'0' + numero / 10);
        nom += static_cast<Char>(u'0' + numero % 10);
        return nom;
    }
    switch (AKey) {
        case VK_BACK:
            return ChargerChaineRessource(Raccourcis_RS_Retour);
        case VK_TAB:
            return ChargerChaineRessource(Raccourcis_RS_Tab);
        case VK_ESCAPE:
            return ChargerChaineRessource(Raccourcis_RS_Echap);
        case VK_RETURN:
            return ChargerChaineRessource(Raccourcis_RS_Entree);
        case VK_SPACE:
            return ChargerChaineRessource(Raccourcis_RS_Espace);
        case VK_PRIOR:
            return ChargerChaineRessource(Raccourcis_RS_PagePrec);
        case VK_NEXT:
            return ChargerChaineRessource(Raccourcis_RS_PageSuiv);
        case VK_END:
            return ChargerChaineRessource(Raccourcis_RS_Fin);
        case VK_HOME:
            return ChargerChaineRessource(Raccourcis_RS_Origine);
        case VK_LEFT:
            return ChargerChaineRessource(Raccourcis_RS_Gauche);
        case VK_UP:
            return ChargerChaineRessource(Raccourcis_RS_Haut);
        case VK_RIGHT:
            return ChargerChaineRessource(Raccourcis_RS_Droite);
        case VK_DOWN:
            return ChargerChaineRessource(Raccourcis_RS_Bas);
        case VK_INSERT:
            return ChargerChaineRessource(Raccourcis_RS_Inser);
        case VK_DELETE:
            return ChargerChaineRessource(Raccourcis_RS_Suppr);
        default:
            return {};
    }
}

}  // namespace

TShortCut ShortCut(WORD AKey, TShiftState AShift) {
    // The mask keeps a larger key code from spilling into the modifier bits. 'S' is 0x53, so with
    // ssCtrl and ssShift the result is 0x53 | 0x2000 | 0x4000 = 0x6053.
    TShortCut raccourci = static_cast<TShortCut>(AKey & 0xFF);
    if (AShift & ssShift) raccourci |= scShift;
    if (AShift & ssCtrl) raccourci |= scCtrl;
    if (AShift & ssAlt) raccourci |= scAlt;
    return raccourci;
}

String ShortCutToText(TShortCut AShortCut) {
    const String touche = NomTouche(static_cast<WORD>(AShortCut & 0xFF));
    // Covers scNone too, whose key byte is 0. Modifiers alone never show as a dangling "Ctrl+".
    if (touche.empty()) return {};
    String texte;
    // The order of these tests fixes the order of the text: 0x6053 reads Ctrl, then Maj, then S.
    if (AShortCut & scCtrl) texte += ChargerChaineRessource(Raccourcis_RS_Ctrl);
    if (AShortCut & scShift) texte += ChargerChaineRessource(Raccourcis_RS_Maj);
    if (AShortCut & scAlt) texte += ChargerChaineRessource(Raccourcis_RS_Alt);
    return texte + touche;
}

}  // namespace vx
