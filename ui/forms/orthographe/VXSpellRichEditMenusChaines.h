#pragma once
// The captions of the spell-checking editor's menus. The spell-check
// dialog shows the two dictionary commands under the same captions.

#include "foundation/core/ChaineRessource.h"

namespace vx {

VX_RESOURCESTRING(VXSpellRichEdit_RS_AjouterDico, u"Ajouter au dictionnaire");
VX_RESOURCESTRING(VXSpellRichEdit_RS_EffacerDoublon, u"Effacer mot dupliqué");
VX_RESOURCESTRING(VXSpellRichEdit_RS_ParametresDico, u"Paramètres des dictionnaires");
VX_RESOURCESTRING(VXSpellRichEdit_RS_Annuler, u"Annuler");
VX_RESOURCESTRING(VXSpellRichEdit_RS_Couper, u"Couper");
VX_RESOURCESTRING(VXSpellRichEdit_RS_Copier, u"Copier");
VX_RESOURCESTRING(VXSpellRichEdit_RS_Coller, u"Coller");
VX_RESOURCESTRING(VXSpellRichEdit_RS_Supprimer, u"Supprimer");
VX_RESOURCESTRING(VXSpellRichEdit_RS_SelectionnerTout, u"Sélectionner tout");
VX_RESOURCESTRING(VXSpellRichEdit_RS_ShowCorrectionModal, u"Afficher le correcteur avancé");
VX_RESOURCESTRING(VXSpellRichEdit_RS_EditDictionaries, u"Dictionnaires personnalisés");
VX_RESOURCESTRING(VXSpellRichEdit_RS_OpenLanguageSettings, u"Paramètres de Langues");
VX_RESOURCESTRING(VXSpellRichEdit_RS_SubLanguageItem, u"Dictionnaire actif");

// The icon-font glyphs of the glyph menu's items.
inline constexpr char16_t kGlypheDictionnaires = 0xE919;
inline constexpr char16_t kGlypheLangues = 0xF0AC;

}  // namespace vx
