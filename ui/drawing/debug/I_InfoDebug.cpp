/*
 * Builds the texts and command lists that controls give to a debug window. Dictionaries collect
 * HTML fragments by kind and can be merged into one another, while the free functions format
 * single values for use in such fragments.
 */
#include "ui/drawing/debug/I_InfoDebug.h"

#include "foundation/text/Format.h"
#include "foundation/traces/TracePngEcran.h"

namespace vx {

void TypeDicoDebug::AppendOrSetValueDbg(TypeDebugGenerique ADbg, StringView AValue) {
    // try_emplace stores the text only if the kind is new, so the first fragment has no "<br>"
    // before it: "a" then "b" gives "a<br>b".
    const auto [place, nouveau] = try_emplace(ADbg, AValue);
    if (!nouveau) place->second.append(u"<br>").append(AValue);
}

void TypeDicoDebug::MergeAndFreeDico(std::unique_ptr<TypeDicoDebug>& ANew) {
    if (!ANew) return;
    // Texts already here stay in front of those of ANew.
    for (const auto& [genre, texte] : *ANew) AppendOrSetValueDbg(genre, texte);
    ANew.reset();
}

void TDbgCommandList::AddCommand(StringView AName, TDbgCommand::TCmdProc AExecute,
                                 std::int32_t ATag, TObject* AData) {
    TDbgCommand commande;
    commande.Name = String(AName);
    commande.Execute = std::move(AExecute);
    commande.Tag = ATag;
    commande.Data = AData;
    push_back(std::move(commande));
}

String RectVersTexte(const TRect& ARect) {
    return Format(u"(%d,%d) (%d,%d)", {ARect.Left, ARect.Top, ARect.Right, ARect.Bottom});
}

String TexteErreurDebug(StringView AText) {
    return Format(u"<div style=\"color: red; font-weight: bold;\">%s</div>", {AText});
}

String CodeEtNomGlyphe(Char ACar) {
    if (ACar == 0) return {};
    String nom;
    for (const TypeNomGlyphe& glyphe : TDebuggerListeImage::NomsGlyphesOrnafont())
        if (glyphe.Code == ACar) {
            // The space belongs to the name, so a character without one ends at the colon.
            nom = u" " + glyphe.Nom;
            break;
        }
    return Format(u"#%.4x:%s", {static_cast<std::int32_t>(ACar), nom});
}

}  // namespace vx
