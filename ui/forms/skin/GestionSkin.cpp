/*
 * Builds and serves the colours of the application's skins. Construction applies the theme, fills
 * two name-sorted lists of colour sets, creates skin data 0 and 1, and then listens for the
 * windows' colour-set event. Two states exist per index: the set recorded in FJeuxCouleursParIndex
 * and the set the skin data holds now; SetJeuCouleurs writes both, while the event changes the
 * second alone. The ordinary and contrasted accessors share the same search and position helpers,
 * each over its own list.
 */
#include "ui/forms/skin/GestionSkin.h"

#include <algorithm>

#include "foundation/containers/ExceptionsConteneurs.h"
#include "foundation/text/Collation.h"
#include "invocation/multiples/GestionnaireInvocateursMultiples.h"
#include "serialisation/metainfo/EIntfCastError.h"
#include "serialisation/options/jeux/OptionsLibrairies.h"
#include "ui/drawing/couleurs/JeuxCouleurs.h"
#include "ui/forms/skin/JeuxCouleursContrastes.h"
#include "ui/forms/skin/PaletteTheme.h"
#include "ui/window/controles/Composant.h"

namespace vx {

namespace {

using TAbonneFenetre = TypePtrMethode<TJeuCouleursFenetreChangeEvent>;

// The predefined sets the administrator chooses among: all but the two
// greys and the product's own.
constexpr std::size_t kPremierJeuChoisi = 2, kNombreJeuxChoisis = 14;

TJeuxCouleurs JeuCitrouille() {
    // Position 4 counts in the predefined list as defined, not in the sorted FJeuxCouleurs;
    // reordering that list would change the application's starting colours.
    return VXJeuxCouleurs::ListeJeuxCouleurs().at(4);
}

void TrierParNom(std::vector<TJeuxCouleurs>& AJeux) {
    std::stable_sort(AJeux.begin(), AJeux.end(), TComparerJeuxCouleurs{});
}

// A position in a list; raises for a negative one, None past the end.
const TJeuxCouleurs* Position(const std::vector<TJeuxCouleurs>& AJeux, int AIndex) {
    if (AIndex < 0) LeverArgumentHorsLimites();
    return static_cast<std::size_t>(AIndex) < AJeux.size()
               ? &AJeux[static_cast<std::size_t>(AIndex)]
               : nullptr;
}

// The sort distinguishes case and this search does not, so of two names differing only in case,
// the one sorted first is found.
bool Chercher(const std::vector<TJeuxCouleurs>& AJeux, StringView ANom, TJeuxCouleurs& AJeu) {
    AJeu = TJeuxCouleurs{};
    for (const TJeuxCouleurs& jeu : AJeux)
        if (ComparerSelonLocale(jeu.Nom, ANom, {TOptionComparaison::ocIgnorerCasse}) == 0) {
            AJeu = jeu;
            return true;
        }
    return false;
}

TAbonneFenetre Abonne(TGestionSkin* AGestion) {
    // The constructor and the destructor both build their subscription here, so that Desabonner is
    // given the same method and object that Abonner received.
    return TAbonneFenetre::De<&TGestionSkin::SurChangementJeuCouleursFenetre>(AGestion);
}

}  // namespace

int TComparerJeuxCouleurs::Compare(const TJeuxCouleurs& A, const TJeuxCouleurs& B) const {
    return ComparerSelonLocale(A.Nom, B.Nom);
}

// Loading from a file takes precedence over ModeSombre, which chooses between the two resources
// alone.
void AppliquerThemeOptions() {
    const auto& options = OptionsLibrairies().GestionThemesVCL;
    if (!options.themeactif) return;
    // Read first: a palette that fails leaves the one in force.
    const TCouleursSysteme couleurs =
        options.chargementdepuisfichier
            ? PaletteTheme::LireFichier(options.fichier)
            : PaletteTheme::LireRessource(options.ModeSombre ? kRessourceThemeSombre
                                                             : kRessourceThemeClair);
    PaletteTheme::Appliquer(couleurs);
}

TGestionSkin::TGestionSkin(TGestionnaireInvocateursMultiples* AInvocateurs)
    : FInvocateurs(AInvocateurs) {
    AppliquerThemeOptions();
    const TVXJeuxCouleursArr predefinis = VXJeuxCouleurs::ListeJeuxCouleurs();
    // Copies positions 2 to 15 of the predefined list, which must therefore hold at least 16 sets.
    FJeuxCouleurs.assign(predefinis.begin() + kPremierJeuChoisi,
                         predefinis.begin() + kPremierJeuChoisi + kNombreJeuxChoisis);
    TrierParNom(FJeuxCouleurs);
    const auto contrastes = VXJeuxCouleursContrastes::Liste();
    FJeuxCouleursContrastes.assign(contrastes.begin(), contrastes.end());
    TrierParNom(FJeuxCouleursContrastes);
    // The skin data must exist before the SetJeuCouleurs calls below, which raise on an empty
    // slot.
    SetSkinData(kIndexSkinApplication, std::make_unique<TVXSkinData>(nullptr));
    SetSkinData(kIndexSkinFenetres, std::make_unique<TVXSkinData>(nullptr));
    SetJeuCouleurs(kIndexSkinApplication, JeuCitrouille());
    SetJeuCouleurs(kIndexSkinFenetres, VXJeuxCouleurs::JeuNeutre());
    // Subscribed last: if an earlier step raises, the destructor does not run and nothing would
    // remove the subscription.
    if (FInvocateurs)
        FInvocateurs->GetInvocateurMultipleMethode<TJeuCouleursFenetreChangeEvent>()->Abonner(
            Abonne(this));
}

TGestionSkin::~TGestionSkin() {
    if (FInvocateurs)
        FInvocateurs->GetInvocateurMultipleMethode<TJeuCouleursFenetreChangeEvent>()->Desabonner(
            Abonne(this));
}

TVXSkinData& TGestionSkin::SkinData(int AIndex) {
    // The null test matters because SetSkinData can leave holes: storing index 3 in a two-slot
    // vector makes slot 2 exist but empty.
    if (AIndex < 0 || static_cast<std::size_t>(AIndex) >= FSkinDatas.size() ||
        !FSkinDatas[static_cast<std::size_t>(AIndex)])
        LeverArgumentHorsLimites();
    return *FSkinDatas[static_cast<std::size_t>(AIndex)];
}

void TGestionSkin::SetSkinData(int AIndex, std::unique_ptr<TVXSkinData> ASkinData) {
    // ASkinData must not be null and AIndex must not be negative. Whatever set the object came
    // with is replaced by the neutral one.
    ASkinData->AffecterJeuCouleurs(VXJeuxCouleurs::JeuNeutre());
    if (FSkinDatas.size() < static_cast<std::size_t>(AIndex) + 1)
        FSkinDatas.resize(static_cast<std::size_t>(AIndex) + 1);
    // The object stored there before, if any, goes now.
    FSkinDatas[static_cast<std::size_t>(AIndex)] = std::move(ASkinData);
}

TVXSkinData* TGestionSkin::GetSkinData(int AIndex) {
    // The manager keeps ownership. The pointer stays valid when the vector grows, since the slots
    // hold pointers, but not once SetSkinData replaces that index.
    return &SkinData(AIndex);
}

void TGestionSkin::AppliquerSkin(TComponent* AComposant, int AIndex) {
    // A null component casts to null and so raises the same exception as an unskinned one.
    auto* skinnable = dynamic_cast<ISkinnable*>(AComposant);
    if (!skinnable) throw EIntfCastError(SerialisationXml_RS_InterfaceNonSupportee);
    skinnable->SetVXSkinData(GetSkinData(AIndex));
}

TJeuxCouleurs TGestionSkin::GetJeuCouleursSkin(int AIndex) {
    return SkinData(AIndex).JeuCouleurs();
}

TJeuxCouleurs TGestionSkin::GetJeuCouleurs(int AIndex) {
    const auto it = FJeuxCouleursParIndex.find(AIndex);
    if (it == FJeuxCouleursParIndex.end())
        throw EListError(GestionSkin_RS_IndexSansJeuCouleurs_D, {AIndex});
    return it->second;
}

void TGestionSkin::SetJeuCouleurs(int AIndex, const TJeuxCouleurs& AJeuCouleurs) {
    TVXSkinData& skin = SkinData(AIndex);  // an unknown index records nothing
    FJeuxCouleursParIndex[AIndex] = AJeuCouleurs;
    skin.AffecterJeuCouleurs(AJeuCouleurs);
}

int TGestionSkin::NombreJeuxCouleurs() {
    return static_cast<int>(FJeuxCouleurs.size());
}

String TGestionSkin::NomJeuCouleurs(int AIndex) {
    const TJeuxCouleurs* jeu = Position(FJeuxCouleurs, AIndex);
    return jeu ? jeu->Nom : String();
}

bool TGestionSkin::ChercherJeuCouleurs(StringView ANom, TJeuxCouleurs& AJeuCouleurs) {
    return Chercher(FJeuxCouleurs, ANom, AJeuCouleurs);
}

TJeuxCouleurs TGestionSkin::JeuCouleursParIndex(int AIndex) {
    const TJeuxCouleurs* jeu = Position(FJeuxCouleurs, AIndex);
    return jeu ? *jeu : VXJeuxCouleurs::JeuNeutre();
}

int TGestionSkin::NombreJeuxCouleursContrastes() {
    return static_cast<int>(FJeuxCouleursContrastes.size());
}

String TGestionSkin::NomJeuCouleursContrastes(int AIndex) {
    // AIndex counts in sorted order, not in that of Liste(): with the French names, position 0 is
    // Bleu although Bordeaux is defined first.
    const TJeuxCouleurs* jeu = Position(FJeuxCouleursContrastes, AIndex);
    return jeu ? jeu->Nom : String();
}

bool TGestionSkin::ChercherJeuCouleursContrastes(StringView ANom, TJeuxCouleurs& AJeuCouleurs) {
    return Chercher(FJeuxCouleursContrastes, ANom, AJeuCouleurs);
}

TJeuxCouleurs TGestionSkin::JeuCouleursContrastesParIndex(int AIndex) {
    const TJeuxCouleurs* jeu = Position(FJeuxCouleursContrastes, AIndex);
    return jeu ? *jeu : VXJeuxCouleursContrastes::Bleu();
}

TJeuxCouleurs TGestionSkin::GetJeuCouleursIdentite() {
    return FJeuCouleursIdentite;
}

void TGestionSkin::SetJeuCouleursIdentite(const TJeuxCouleurs& AJeuCouleurs) {
    // Stored for GetJeuCouleursIdentite; no skin data is recoloured.
    FJeuCouleursIdentite = AJeuCouleurs;
}

void TGestionSkin::SurChangementJeuCouleursFenetre(const TJeuxCouleurs& AJeuxCouleurs) {
    const std::size_t index = kIndexSkinFenetres;
    // Tests the slot itself instead of calling SkinData, so a missing skin is ignored and does not
    // raise. The recorded set is untouched: afterwards GetJeuCouleurs(1) still gives it, while
    // GetJeuCouleursSkin(1) gives the new one.
    if (index < FSkinDatas.size() && FSkinDatas[index])
        FSkinDatas[index]->AffecterJeuCouleurs(AJeuxCouleurs);
}

}  // namespace vx
