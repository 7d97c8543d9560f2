#include "ui/icones/Superpositions.h"

#include "ui/drawing/couleurs/JeuxCouleurs.h"

namespace vx {

namespace {

constexpr bool SansCouleur = true;

constexpr TypeDefinitionSuperposition kSuperpositions[] = {
    {fsNone, 0, u"", fcNone, false, fspAucun},
    {fsCheckNone, 0xE98A, u"C_icon_fermeture_widget", fcRed, false, fspHalo},
    {fsCheckPartial, 0xF00C, u"C_icon_ok", fcGrayed, false, fspHalo},
    {fsCheckAll, 0xF00C, u"C_icon_ok", fcGreen, false, fspHalo},
    {fsDelete, 0xF00D, u"C_icon_remove", fcRed, false, fspEllipse},
    {fsLock, 0xF023, u"C_icon_lock", fcRed, SansCouleur, fspEllipse},
    {fsUnlock, 0xF09C, u"C_icon_unlock", fcNone, false, fspEllipse},
    {fsAsterisk, 0xF069, u"C_icon_asterisk", fcNone, false, fspEllipse},
    {fsQuestion, 0xF128, u"C_icon_question", fcNone, false, fspRectangle},
    {fsExclamation, 0xF12A, u"C_icon_exclamation", fcNone, false, fspRectangle},
    {fsExclamationRond, 0xF06A, u"C_icon_exclamation_sign", fcNone, false, fspEllipse},
    {fsInformation, 0xE99C, u"C_icon_info_widget", fcNone, false, fspRectangle},
    {fsMail, 0xF1FA, u"C_icon_arobase", fcNone, false, fspEllipse},
    {fsPJ, 0xE974, u"C_icon_piece_jointe", fcNone, false, fspEllipse},
    {fsIndividu, 0xF007, u"C_icon_user", fcNone, false, fspEllipse},
    {fsNet, 0xE9B8, u"C_icon_info_sondage_publier", fcNone, false, fspEllipse},
    {fsPastille, 0xE9AC, u"C_icon_pastille_evaluation", fcNone, false, fspEllipse},
    {fsNePasDeranger, 0xE9C2, u"C_icon_ne_pas_deranger", fcRed, SansCouleur, fspEllipse},
    {fsCircle, 0xE9B7, u"C_icon_radio_off", fcNone, false, fspEllipse},
    {fsAjouter, 0xF067, u"C_icon_plus", fcNone, false, fspEllipse},
    {fsLien, 0xE9ED, u"C_icon_lien_entrepartie", fcNone, false, fspEllipse},
    {fsEtoile, 0xF005, u"C_icon_star", fcNone, false, fspEllipse},
    {fsRepeat, 0xF01E, u"C_icon_repeat", fcNone, false, fspEllipse},
    {fsRefresh, 0xF021, u"C_icon_refresh", fcNone, false, fspEllipse},
    {fsResizeV, 0xF07D, u"C_icon_resize_vertical", fcNone, false, fspEllipse},
    {fsResizeH, 0xF07E, u"C_icon_resize_horizontal", fcNone, false, fspEllipse},
    {fsArrowLeft, 0xF060, u"C_icon_arrow_left", fcNone, false, fspEllipse},
    {fsArrowRight, 0xF061, u"C_icon_arrow_right", fcNone, false, fspEllipse},
    {fsArrowUp, 0xF062, u"C_icon_arrow_up", fcNone, false, fspEllipse},
    {fsArrowDown, 0xF063, u"C_icon_arrow_down", fcNone, false, fspEllipse},
    {fsConfig, 0xE9F8, u"C_icon_cle", fcNone, false, fspEllipse},
    {fsVS, 0xE916, u"C_icon_vs", fcRed, false, fspRectangle},
    {fsHeure, 0xF017, u"C_icon_time", fcNone, false, fspEllipse},
    {fsParam, 0xF013, u"C_icon_cog", fcNone, false, fspEllipse},
    {fsAbsent, 0xE935, u"C_icon_competence_absent", fcNone, false, fspEllipse},
    {fsEntreprise, 0xE928, u"C_icon_entreprise", fcNone, false, fspRectangle},
    {fsReply, 0xF112, u"C_icon_reply", fcNone, false, fspEllipse},
    {fsEditer, 0xF040, u"C_icon_pencil", fcNone, false, fspRectangle},
    {fsLoupe, 0xF002, u"C_icon_search", fcNone, false, fspEllipse},
    {fsEleve, 0xE927, u"C_icon_eleve", fcNone, false, fspEllipse},
    {fsSablier, 0xE975, u"C_icon_klx_permanence", fcNone, false, fspHalo},
    {fsAlternance, 0xEA14, u"C_icon_alternance", fcNone, false, fspRectangle},
    {fsPourCent, 0xEA0F, u"C_icon_percent", fcNone, false, fspEllipse},
    {fsListe, 0xF03A, u"C_icon_list", fcNone, false, fspRectangle},
    {fsCloche, 0xF0A2, u"C_icon_bell", fcNone, false, fspEllipse},
    {fsLaurier, 0xEA08, u"C_icon_livret_competence", fcNone, false, fspEllipse},
    {fsPremierSecours, 0xF0FA, u"C_icon_medkit", fcNone, false, fspRectangle},
    {fsSensInterdit, 0xE945, u"C_icon_sens_interdit", fcNone, false, fspEllipse},
    {fsFicheTVide, 0xEA17, u"C_icon_fiche_t_vide", fcNone, false, fspRectangle},
    {fsFicheTPleine, 0xE9D0, u"C_icon_fiche_T", fcNone, false, fspRectangle},
    {fsMegaphone, 0xF0A1, u"C_icon_bullhorn", fcNone, false, fspEllipse},
    {fsJeuExterieur, 0xF1E3, u"C_icon_ballon_foot", fcNone, false, fspEllipse},
    {fsBulleVide, 0xEA1F, u"C_icon_comment_vide", fcNone, false, fspEllipse},
    {fsDeploye, 0xE96C, u"C_icon_fleche_num_bas", fcNone, false, fspEllipse},
    {fsReploye, 0xE9AA, u"C_icon_fleche_num_gauche", fcNone, false, fspEllipse},
    {fsPartage, 0xE970, u"C_icon_fiche_cours_partage", fcNone, false, fspEllipse},
};
static_assert(std::size(kSuperpositions) == NombreSuperpositions);

constexpr bool TableDansLOrdre() {
    for (int i = 0; i < NombreSuperpositions; ++i)
        if (kSuperpositions[i].Genre != i) return false;
    return true;
}
static_assert(TableDansLOrdre(), "the badge table is indexed by the kind's ordinal");

}  // namespace

std::span<const TypeDefinitionSuperposition> DefinitionsSuperpositions() {
    return kSuperpositions;
}

const TypeDefinitionSuperposition& DefinitionSuperposition(TypeOrnafontSuperposition AGenre) {
    // A kind read from outside (a stored ordinal) may be out of range: it
    // is no badge.
    if (AGenre >= NombreSuperpositions) return kSuperpositions[fsNone];
    return kSuperpositions[AGenre];
}

bool SuperpositionEnCouleur(const TypeInfoChar& AInfo) {
    return AInfo.SuperposClr != fcNone ||
           DefinitionSuperposition(AInfo.Superposition()).Couleur != fcNone;
}

TypeOrnafontColor GenreCouleurSuperposition(const TypeInfoChar& AInfo) {
    const TypeDefinitionSuperposition& definition = DefinitionSuperposition(AInfo.Superposition());
    if (definition.Couleur != fcNone && !definition.SeulementSansCouleur) return definition.Couleur;
    if (AInfo.SuperposClr != fcNone) return AInfo.SuperposClr;
    return definition.Couleur;
}

TypeCouleurSuperposition CouleurSuperposition(const TypeInfoChar& AInfo) {
    const bool inactif = AInfo.PictoState == efsDisabled;
    const bool enfonce = AInfo.PictoState == efsDown;
    if (AInfo.SuperposClr == fcBaseColor)
        return inactif ? TypeCouleurSuperposition{scsTrait, false}
                       : TypeCouleurSuperposition{scsPoliceCanvas, false};
    if (inactif) return {scsTrait, false};
    switch (GenreCouleurSuperposition(AInfo)) {
        case fcRed:
            return {scsRouge, enfonce};
        case fcGreen:
            return {scsVerte, enfonce};
        case fcBlue:
            return {scsBleue, enfonce};
        case fcLightBlue:
            return {scsBleuClair, enfonce};
        case fcOrange:
            return {scsOrange, enfonce};
        case fcGrayed:
            return {scsGrisClair, enfonce};
        case fcNone:
        case fcBaseColor:
            break;
    }
    return enfonce ? TypeCouleurSuperposition{scsFondInverse, false}
                   : TypeCouleurSuperposition{scsTrait, true};
}

TColor CouleurBadge(const TypeInfoChar& AInfo, TColor ACouleurPoliceCanvas) {
    using namespace VXJeuxCouleurs;
    const TypeCouleurSuperposition couleur = CouleurSuperposition(AInfo);
    switch (couleur.Source) {
        case scsPoliceCanvas:
            return ACouleurPoliceCanvas;
        case scsTrait:
            return CouleurTrait(couleur.Argument);
        case scsFondInverse:
            return CouleurFondInverse();
        case scsRouge:
            return CouleurRouge(couleur.Argument);
        case scsVerte:
            return CouleurVerte(couleur.Argument);
        case scsBleue:
            return CouleurBleue(couleur.Argument);
        case scsBleuClair:
            return CouleurBleuClair(couleur.Argument);
        case scsOrange:
            return CouleurOrange(couleur.Argument);
        case scsGrisClair:
            return CouleurGrisClair(couleur.Argument);
    }
    return ACouleurPoliceCanvas;
}

TypeFondSuperposition FondSuperposition(const TypeInfoChar& AInfo) {
    if (!AInfo.SuperpositionText().empty()) return fspRectangle;
    return DefinitionSuperposition(AInfo.Superposition()).Fond;
}

}  // namespace vx
