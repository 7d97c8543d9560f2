/*
 * Builds list columns tied to a grid, either from explicit titles and widths or from a display
 * utility that supplies them by column name. The grid comes from the list given to the constructor
 * or, failing that, from a shared list found in the object map; a column may exist without one
 * until it is registered. Registration hands the column over to its grid and throws when there is
 * none. A column made from the maps alone must fetch its utility before it can set its titles,
 * width and flags.
 */
#include "ui/grid/panneau/VXInfoColonneClientGraphique.h"

#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/lists/ExceptionsListe.h"

namespace vx {

// Both messages take the column's name in place of %s, so that the error tells which column is at
// fault.
VX_RESOURCESTRING(VXInfoColonneClientGraphique_RS_SansGrille,
                  u"La colonne « %s » n'est liée à aucune liste.");
VX_RESOURCESTRING(VXInfoColonneClientGraphique_RS_SansUtilitaire,
                  u"La colonne « %s » demande un utilitaire d'affichage de colonnes.");

namespace {

// A null list gives a null grid instead of an error: the constructors accept it, and the object
// map may still supply the grid afterwards.
TVelmontListe* GrilleDe(TVXSkinListe* AListe) {
    return AListe ? AListe->Grille() : nullptr;
}

// Throws instead of returning when the utility is null, so the result can be dereferenced at once
// inside an initialiser list. The reference is to the object the caller's RefPtr holds and lasts
// no longer than that object.
IUtilitaireAffichageColonneStr& UtilitaireExige(
    const RefPtr<IUtilitaireAffichageColonneStr>& AUtilitaire, const String& ANom) {
    if (!AUtilitaire)
        throw EInvalidListOperation(VXInfoColonneClientGraphique_RS_SansUtilitaire, {ANom});
    return *AUtilitaire;
}

}  // namespace

// The key is the address of the class's static descriptor, the same one
// RecupererObjetsClientGraphique looks up. The map keeps a plain pointer, so APartage must outlive
// its use there; a second call replaces the first entry.
void AjouterListePartagee(TObjetsParClasse& AObjets, TListePartagee& APartage) {
    AObjets[&TListePartagee::ClasseStatique()] = &APartage;
}

TVXInfoColonneClientGraphique::TVXInfoColonneClientGraphique(TParNom, TVXSkinListe* AListe,
                                                             const TObjetsParClasse& AObjets,
                                                             const String& ANom,
                                                             std::int32_t ALargeur,
                                                             const String& ADefaultHintCelluleTitre)
    : TAbstractInfoColonne(ANom, ALargeur, ADefaultHintCelluleTitre), FGrille(GrilleDe(AListe)) {
    // Comes after FGrille is initialised: the map is consulted only if AListe gave no grid.
    RecupererObjetsClientGraphique(AObjets);
}

TVXInfoColonneClientGraphique::TVXInfoColonneClientGraphique(
    TParTitre, TVXSkinListe* AListe, const TObjetsParClasse& AObjets, const String& ANom,
    const String& ATitreCourt, const String& ATitreLong, std::int32_t ALargeur,
    const String& ADefaultHintCelluleTitre, bool AToujoursVisible, TGraphic* AImage)
    : TAbstractInfoColonne(ANom, ATitreCourt, ATitreLong, ALargeur, ADefaultHintCelluleTitre,
                           AToujoursVisible, AImage),
      FGrille(GrilleDe(AListe)) {
    RecupererObjetsClientGraphique(AObjets);
}

TVXInfoColonneClientGraphique::TVXInfoColonneClientGraphique(
    TParNbChr, TVXSkinListe* AListe, const TObjetsParClasse& AObjets, const String& ANom,
    const String& ATitreCourt, const String& ATitreLong, const String& ADefaultHintCelluleTitre,
    std::int32_t ANombreDefaultChar, bool AToujoursVisible, TGraphic* AImage)
    : TAbstractInfoColonne(ANom, ATitreCourt, ATitreLong, ADefaultHintCelluleTitre,
                           ANombreDefaultChar, AToujoursVisible, AImage),
      FGrille(GrilleDe(AListe)) {
    RecupererObjetsClientGraphique(AObjets);
}

TVXInfoColonneClientGraphique::TVXInfoColonneClientGraphique(
    TParUtil, TVelmontListe* AListe, const String& ANom,
    const RefPtr<IUtilitaireAffichageColonneStr>& AUtilitaireColonne,
    const TObjetsParClasse& AObjets)
    // Every argument checks the utility: their order of evaluation is not
    // fixed, and any of them may come first.
    : TAbstractInfoColonne(ANom, UtilitaireExige(AUtilitaireColonne, ANom).GetTitreCourt(ANom),
                           UtilitaireExige(AUtilitaireColonne, ANom).GetTitreLong(ANom),
                           UtilitaireExige(AUtilitaireColonne, ANom).GetLargeur(ANom),
                           UtilitaireExige(AUtilitaireColonne, ANom).GetHintTitre(ANom),
                           UtilitaireExige(AUtilitaireColonne, ANom).GetToujoursVisible(ANom),
                           UtilitaireExige(AUtilitaireColonne, ANom).GetImage(ANom)),
      FGrille(AListe) {
    // The pointer needs no test here: the base class's arguments have already thrown if it was
    // null.
    ChaineLargeurInitialeUC = AUtilitaireColonne->GetChaineLargeurInitiale(ANom);
    RecupererObjetsClientGraphique(AObjets);
}

TVXInfoColonneClientGraphique::TVXInfoColonneClientGraphique(TParIO, const String& ANom,
                                                             const TObjetsParClasse& AObjets,
                                                             const TInterfacesParGuid& AInterfaces)
    : TAbstractInfoColonne(ANom, 0, String()) {
    // A free column is neither allowed nor editable until a utility says so.
    Autorisee = false;
    // These two refusals stand when the maps bring no utility, as the constructor then returns
    // early with empty titles and a width of 0.
    SetEditable(false);
    RecupererObjetsClientGraphique(AObjets);
    // Must precede the test below, since this call is what fills FUtilColStr.
    RecupererInterfacesClientGraphique(AInterfaces);
    if (!FUtilColStr) return;
    IUtilitaireAffichageColonneStr& u = *FUtilColStr;
    DefinirTitres(u.GetTitreCourt(ANom), u.GetTitreLong(ANom));
    Largeur = u.GetLargeur(ANom);
    // The base constructor was given a width of 0, so the default is set along with the current
    // width: a utility answering 120 leaves 120 in both.
    FLargeurDefautDPI96 = Largeur;
    FDefaultHintCelluleTitre = u.GetHintTitre(ANom);
    // Having a utility is enough to allow the column; whether it can be edited is still the
    // utility's answer for this name.
    Autorisee = true;
    SetEditable(u.GetEditable(ANom));
    ToujoursVisible = u.GetToujoursVisible(ANom);
    // A null image leaves the title's picture settings as they were.
    if (TGraphic* image = u.GetImage(ANom)) ParametrerImageTitre(image, TitrePicTxtPosition());
    ChaineLargeurInitialeUC = u.GetChaineLargeurInitiale(ANom);
}

void TVXInfoColonneClientGraphique::RecenserAupresDeGrille(
    std::unique_ptr<TVXInfoColonneClientGraphique> AColonne) {
    if (!AColonne) return;
    // The grid is read before the column is moved away. If it is null, the exception leaves
    // AColonne as owner and the column is destroyed with it.
    TVelmontListe* grille = AColonne->FGrille;
    if (!grille)
        throw EInvalidListOperation(VXInfoColonneClientGraphique_RS_SansGrille, {AColonne->Nom});
    grille->AjouterColonne(std::move(AColonne));
}

TVXInfoColonneClientGraphique* TVXInfoColonneClientGraphique::CreateNom(
    TVXSkinListe* AListe, const TObjetsParClasse& AObjets, const String& ANom,
    std::int32_t ALargeur, const String& ADefaultHintCelluleTitre) {
    // Ownership goes with the unique_ptr; the pointer returned to the caller owns nothing and must
    // not be deleted.
    return Recenser(std::make_unique<TVXInfoColonneClientGraphique>(
        ParNom, AListe, AObjets, ANom, ALargeur, ADefaultHintCelluleTitre));
}

TVXInfoColonneClientGraphique* TVXInfoColonneClientGraphique::CreateTitre(
    TVXSkinListe* AListe, const TObjetsParClasse& AObjets, const String& ANom,
    const String& ATitreCourt, const String& ATitreLong, std::int32_t ALargeur,
    const String& ADefaultHintCelluleTitre, bool AToujoursVisible, TGraphic* AImage) {
    return Recenser(std::make_unique<TVXInfoColonneClientGraphique>(
        ParTitre, AListe, AObjets, ANom, ATitreCourt, ATitreLong, ALargeur,
        ADefaultHintCelluleTitre, AToujoursVisible, AImage));
}

TVXInfoColonneClientGraphique* TVXInfoColonneClientGraphique::CreateNbChr(
    TVXSkinListe* AListe, const TObjetsParClasse& AObjets, const String& ANom,
    const String& ATitreCourt, const String& ATitreLong, const String& ADefaultHintCelluleTitre,
    std::int32_t ANombreDefaultChar, bool AToujoursVisible, TGraphic* AImage) {
    return Recenser(std::make_unique<TVXInfoColonneClientGraphique>(
        ParNbChr, AListe, AObjets, ANom, ATitreCourt, ATitreLong, ADefaultHintCelluleTitre,
        ANombreDefaultChar, AToujoursVisible, AImage));
}

// Unlike the three creators above, this one does not register the column: the caller owns the
// result and can pass it to RecenserAupresDeGrille.
std::unique_ptr<TVXInfoColonneClientGraphique> TVXInfoColonneClientGraphique::CreateUtil(
    TVelmontListe* AListe, const String& ANom,
    const RefPtr<IUtilitaireAffichageColonneStr>& AUtilitaireColonne,
    const TObjetsParClasse& AObjets) {
    return std::make_unique<TVXInfoColonneClientGraphique>(ParUtil, AListe, ANom,
                                                           AUtilitaireColonne, AObjets);
}

std::unique_ptr<TVXInfoColonneClientGraphique> TVXInfoColonneClientGraphique::CreateIO(
    const String& ANom, const TObjetsParClasse& AObjets, const TInterfacesParGuid& AInterfaces) {
    return std::make_unique<TVXInfoColonneClientGraphique>(ParIO, ANom, AObjets, AInterfaces);
}

void TVXInfoColonneClientGraphique::RecupererInterfaces(const TInterfacesParGuid& AInterfaces) {
    RecupererInterfacesClientGraphique(AInterfaces);
}

// Replaces the utility only when the map holds a usable one; an empty map, a missing or null
// entry, or an object without the interface keeps the current one. Titles, width and flags already
// set are not read again.
void TVXInfoColonneClientGraphique::RecupererInterfacesClientGraphique(
    const TInterfacesParGuid& AInterfaces) {
    if (AInterfaces.empty()) return;
    auto trouve = AInterfaces.find(IUtilitaireAffichageColonneStr::IID);
    if (trouve == AInterfaces.end() || !trouve->second) return;
    // Asked rather than cast: the map's entry is only known as IInterface.
    if (RefPtr<IUtilitaireAffichageColonneStr> u =
            Supports<IUtilitaireAffichageColonneStr>(trouve->second.get()))
        FUtilColStr = u;
}

void TVXInfoColonneClientGraphique::RecupererObjets(const TObjetsParClasse& AObjets) {
    TAbstractInfoColonne::RecupererObjets(AObjets);
    RecupererObjetsClientGraphique(AObjets);
}

void TVXInfoColonneClientGraphique::RecupererObjetsClientGraphique(
    const TObjetsParClasse& AObjets) {
    // The first grid found stays: a later map never moves the column to another list.
    if (FGrille) return;
    auto trouve = AObjets.find(&TListePartagee::ClasseStatique());
    if (trouve == AObjets.end()) return;
    // The map's entry is checked by its real type; a null or foreign object leaves the column
    // without a grid, as does a shared entry whose list is null.
    if (auto* partage = dynamic_cast<TListePartagee*>(trouve->second))
        FGrille = GrilleDe(partage->Liste);
}

}  // namespace vx
