// The developer's view of a list panel: the engine's commands, and the
// engine's report with the panel's own lines (title heights, bottom rows,
// sort keys, the menu in use).

#include "foundation/entities/FragmentSgml.h"
#include "foundation/text/Format.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXCustomSkinListe.h"
#include "ui/window/menus/Menus.h"

namespace vx {

namespace {

// The menu's items as nested HTML lists, separators as rules.
String DescriptionMenuHtml(const TMenuItem& AItems) {
    String html = u"<ul>";
    for (int i = 0; i < AItems.Count(); ++i) {
        const TMenuItem* item = AItems.Items(i);
        if (!item) continue;
        if (item->Caption == u"-") {
            html += u"<li><hr></li>";
            continue;
        }
        html += u"<li>" + FragmentSgml::EchapperCaracteresXml(item->Caption, false);
        if (item->Count() > 0) html += DescriptionMenuHtml(*item);
        html += u"</li>";
    }
    return html + u"</ul>";
}

}  // namespace

TDbgCommandList TVXCustomSkinListe::GetCommandesDebug() {
    return FGrille->GetCommandesDebug();
}

std::unique_ptr<TypeDicoDebug> TVXCustomSkinListe::GetInfosDebug() {
    auto infos = std::make_unique<TypeDicoDebug>();
    std::unique_ptr<TypeDicoDebug> grille = FGrille->GetInfosDebug();
    infos->MergeAndFreeDico(grille);
    if (SansCalculHauteursTitres())
        infos->AppendOrSetValueDbg(dgInfos, u"Calcul automatique des hauteurs titre désactivé");
    else if (!FGrille->TitresAutomatiques())
        infos->AppendOrSetValueDbg(dgInfos, u"Calcul automatique des hauteurs titre incompatible");
    if (const auto lignesBas = static_cast<std::int32_t>(FZonesFixes.LignesBas.size());
        lignesBas > 0)
        infos->AppendOrSetValueDbg(dgInfos, Format(u"<div>%d FixedBottomRows</div>", {lignesBas}));
    infos->AppendOrSetValueDbg(dgInfos, Format(u"NombreTris: %d", {FNombreTris}));
    for (std::int32_t cle = 1; cle <= FNombreTris; ++cle)
        infos->AppendOrSetValueDbg(
            dgInfos, Format(u"- Tri%d : %s",
                            {cle, FragmentSgml::EchapperCaracteresXml(NomColonneTri(cle), false)}));
    if (TPopupMenu* menu = MenuSurgissant()) {
        // The menu as it would open: its handlers fill it first.
        if (menu->OnPopup) menu->OnPopup(menu);
        infos->AppendOrSetValueDbg(dgInfosMenu, DescriptionMenuHtml(menu->Items()));
    }
    return infos;
}

HRESULT TVXCustomSkinListe::QueryInterface(const TGUID& AIid, void** AObjet) {
    return FInterfacesDebug.Repondre(AIid, AObjet);
}

}  // namespace vx
