/*
 * Turns one row of the column chooser into a drawn cell. The form resolves the row number to a
 * column name, its model resolves the name to a descriptor, and the descriptor's flags then pick
 * the text, colours and pictures. No cell content is kept here between calls, so a cell reflects
 * the model as it stands when it is asked for. The column's own name, "1" or anything else,
 * chooses between the short and the long layout.
 */
#include "ui/selection/colonnes/InfoColChoixColonne.h"

#include "ui/lists/InfosCell.h"
#include "ui/selection/colonnes/FicheCP_ChoixColonne.h"
#include "ui/selection/colonnes/ImagesChoixColonnes.h"

namespace vx {

TInfoColonneChoixColonne::TInfoColonneChoixColonne(const TFicheCPChoixColonne& AFiche,
                                                   TypeListeSelection AZone, const String& ANom,
                                                   const String& ATitre, std::int32_t ALargeur)
    : TInfoColonne(ANom, ALargeur, u""), FFiche(AFiche), FZone(AZone) {
    DefinirTitres(ATitre, ATitre);
}

bool TInfoColonneChoixColonne::GetInfosCell(std::uint32_t ANumero, TListKlxDrawState& /*AState*/,
                                            TypeInfosCell& AInfos) {
    const auto ligne = static_cast<std::int32_t>(ANumero);
    const String nom = FFiche.GetNomColonne(FZone, ligne);
    const TModeleChoixColonnes& modele = FFiche.Modele();
    const TypeDescriptifColonne* d = modele.Descriptif(nom);
    // AInfos is written only past this point, so a refused row leaves it as the caller passed it.
    if (!d) return false;
    // A hidden column is never cumulated, whatever the list said of it.
    const bool affichee = FZone == Destination;
    const std::int32_t niveau = affichee ? modele.NiveauCumul(true, ligne) : 0;

    if (Nom == u"1") {
        if (d->FixedRight) {
            AInfos = TypeInfosCell::CreateTotal(d->LibelleCourt, tsDarkTotal);
        } else if (d->AvecImgPaletteCouleur) {
            // The palette picture stands in for the short title, so the hint is the only text this
            // cell carries.
            AInfos = TypeInfosCell::CreateStd(u"", taLeftJustify, d->Hint);
            AInfos.FLeftElementInfos.push_back(TElementInfo::CreatePng(
                ChargerChaineRessource(InfoColChoixColonne_PaletteDesCouleurs), u"", vaCenter));
        } else {
            AInfos = TypeInfosCell::CreateStd(d->LibelleCourt, taLeftJustify, d->Hint);
            AInfos.SetFontColor(TModeleChoixColonnes::CouleurLibelleCourt(*d));
            if (affichee && modele.EstCumulee(nom)) AInfos.SetFontStyle({fsBold});
        }
        // Inserted at the front, so a column with both pictures shows the ornafont before the
        // palette.
        if (d->InfoOrnafont.Initialized())
            AInfos.FLeftElementInfos.insert(
                AInfos.FLeftElementInfos.begin(),
                TElementInfo::CreateOrnafont(d->InfoOrnafont, vaCenter));
        return true;
    }

    const String& titre = !d->LibelleLong.empty() ? d->LibelleLong : d->LibelleCourt;
    // Without a hint of its own, the title is the hint: a title cut by a
    // narrow dialog can still be read whole.
    AInfos = d->FixedRight ? TypeInfosCell::CreateTotal(titre, tsDarkTotal)
                           : TypeInfosCell::CreateStd(titre, taLeftJustify,
                                                      d->Hint.empty() ? titre : d->Hint);
    AInfos.SetFontColor(TModeleChoixColonnes::CouleurLibelleLong(*d));
    if (niveau > 0) AInfos.SetFontStyle({fsBold});
    // Here the ornafont takes the palette's place, unlike column "1", where both can appear.
    if (d->InfoOrnafont.Initialized())
        AInfos.FLeftElementInfos.push_back(TElementInfo::CreateOrnafont(d->InfoOrnafont, vaCenter));
    else if (d->AvecImgPaletteCouleur)
        AInfos.FLeftElementInfos.push_back(TElementInfo::CreatePng(
            ChargerChaineRessource(InfoColChoixColonne_PaletteDesCouleurs), u"", vaCenter));
    // Without cumuls there is no Sigma at all; a cumulable row shows it lit
    // while it is cumulated.
    if (modele.GetNombreCumulsMax() > 0 && d->Cumulable && !d->FixedRight) {
        const String sigma = ChargerChaineRessource(niveau > 0 ? InfoColChoixColonne_Sigma
                                                               : InfoColChoixColonne_SigmaInactif);
        AInfos.FLeftElementInfos.push_back(TElementInfo::CreatePng(sigma, u"", vaCenter));
    }
    // The bound matches ImageNiveau, which gives an empty name outside 1 to 10: a column cumulated
    // at level 11 keeps its bold title but gets no level picture.
    if (niveau >= 1 && niveau <= 10)
        AInfos.FRightElementInfos.push_back(TElementInfo::CreatePng(
            RessourcePremierEtat(TModeleChoixColonnes::ImageNiveau(niveau)), u"", vaCenter));
    return true;
}

}  // namespace vx
