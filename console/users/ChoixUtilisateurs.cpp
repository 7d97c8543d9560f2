#include "console/users/ChoixUtilisateurs.h"

#include <algorithm>
#include <memory>

#include "foundation/text/Format.h"
#include "ui/drawing/dpi/ValeursDpi.h"
#include "ui/forms/dialogues/VXMessagesNCheckBox.h"
#include "ui/html/HTMLUtils.h"
#include "ui/listviews/listeselec/VXListeSelec.h"
#include "ui/window/Couleurs.h"
#include "ui/window/fiches/OrdreFenetres.h"

namespace vx {

namespace {

String R(const ChaineRessource& A) {
    return ChargerChaineRessource(A);
}

// A backslash before a quote in the template stands for the quote itself.
constexpr char16_t kModeleNouveauCodePIN[] =
    u"<p>%s</p><input type=\"checkbox\" value=\"1\" id=\"CB_Suppression\" checked/>"
    u"<label>%s <span style=\"font-style: italic; color: #444444;\">(%s)</span></label>";

}  // namespace

bool ChoisirGenreAutorisation(TypeGenreAutorisation& AGenre) {
    AGenre = GA_Modif;
    TRect place{};
    const std::int32_t position = TSaisieStd::SaisirEnumerationAvecRetourPosition(
        R(EcrChoixGenreAutorisation_RS_Titre),
        {R(EcrChoixGenreAutorisation_RS_Admin), R(EcrChoixGenreAutorisation_RS_Modif),
         R(EcrChoixGenreAutorisation_RS_Consult)},
        {}, {}, {}, -1, -1, {}, {}, place, nullptr);
    switch (position) {
        case 0:
            AGenre = GA_Admin;
            return true;
        case 1:
            AGenre = GA_Modif;
            return true;
        case 2:
            AGenre = GA_Consult;
            return true;
        default:
            return false;
    }
}

TContenuSelecEnumStatutUtilisateur::TContenuSelecEnumStatutUtilisateur()
    : TContenuSelecEnum(
          {R(Glossaire_Utilisateur_RS_SuperAdministrateur), R(Glossaire_Utilisateur_RS_AdminBase),
           R(Glossaire_Utilisateur_RS_Utilisateur)},
          {R(Glossaire_Utilisateur_RS_HintSuperAdministrateur),
           R(Glossaire_Utilisateur_RS_HintAdminBase), R(Glossaire_Utilisateur_RS_HintUtilisateur)},
          {}, {}, String{}) {}

std::int32_t TContenuSelecEnumStatutUtilisateur::GetLargeurMin(TListeSelec* AListe) {
    std::int32_t w = 0;
    for (std::int32_t i = 0; i < 3; ++i)
        w = std::max(w, AListe->GetTailleTexte(GetTexteCellule(AListe, 0, i)).X);
    return w + VXDPI::ValeurSelonDPI(30);
}

TypeInfoChar TContenuSelecEnumStatutUtilisateur::GetInfoCharCellule(
    TListeSelec*, std::int32_t, std::int32_t ALigne, TypeOptionsAffichageImageCellule&) {
    static constexpr TypeCodeChar kGlyphes[] = {kGlypheSuperAdministrateur,
                                                kGlypheAdministrateurBase, kGlypheUtilisateur};
    if (ALigne < 0 || ALigne > 2) return {};
    return TypeInfoChar::CreateBasic(kGlyphes[ALigne], clDefault, efsNormal, rNormal);
}

std::int32_t TContenuSelecEnumStatutUtilisateur::LigneDeStatut(TypeFonctionUtilisateur AStatut) {
    if (AStatut == FU_SuperAdministrateur) return 0;
    if (AStatut == FU_AdminBasePotentiel) return 1;
    return 2;
}

TypeFonctionUtilisateur TContenuSelecEnumStatutUtilisateur::StatutDeLigne(std::int32_t ALigne) {
    if (ALigne == 0) return FU_SuperAdministrateur;
    if (ALigne == 1) return FU_AdminBasePotentiel;
    return FU_UtilisateurBase;
}

bool SaisirStatutUtilisateur(TypeFonctionUtilisateur& AStatut) {
    RefPtr<TContenuSelecEnumStatutUtilisateur> contenu =
        Creer<TContenuSelecEnumStatutUtilisateur>();
    std::unique_ptr<TVXSelec> dialogue(
        TVXSelec::CreateDepuisControle(R(Glossaire_Utilisateur_RS_StatutUtilisateur), nullptr));
    const std::int32_t ligne = dialogue->ExecuterChoixUnique(
        contenu.get(), 3, TContenuSelecEnumStatutUtilisateur::LigneDeStatut(AStatut), -1,
        {cSelecModale, cSelecResizeable},
        {cSelecSansSeparateurColonne, cSelecSansParseur, cSelecSelectionVideNonValidable,
         cSelecSansBoutonRecherche},
        contenu->GetLargeurMin(dialogue->FListe));
    dialogue.reset();
    if (ligne < 0 || ligne > 2) return false;
    AStatut = TContenuSelecEnumStatutUtilisateur::StatutDeLigne(ligne);
    return true;
}

String MessageConfirmationNouveauCodePIN(const String& AQuestion) {
    return Format(
        kModeleNouveauCodePIN,
        {VXHTMLUtils::EncoderHTML(AQuestion),
         R(GlossaireDoubleAuthentification_RS_SuppressionAppareilsIdentifies),
         R(GlossaireDoubleAuthentification_RS_ExplicationsConsequencesSuppressionAppareils)});
}

bool ConfirmerNouveauCodePIN(const String& AQuestion, bool& ASupprimerAppareils) {
    std::unique_ptr<TVXConfirmationNCheckBox> boite(
        CreerVXForm<TVXConfirmationNCheckBox>(FormePrincipale(), TVXBDBoutons{VXBYes, VXBNo}));
    boite->SetDisplayHTML(true);
    boite->SetTexteMessage(MessageConfirmationNouveauCodePIN(AQuestion));
    const TModalResult r = boite->ShowModal();
    ASupprimerAppareils = boite->NCheckBox().GetHtmlNodeChecked(kIdCaseSuppressionAppareils);
    return r == mrYes;
}

TypeCodeChar GetIconeModeDoubleAuthentification(TypeModeGestionDoubleAuthentification AMode) {
    switch (AMode) {
        case MGDA_Inactive:
            return 0xE98A;
        case MGDA_NotificationSeulement:
            return 0xE996;
        case MGDA_SaisieCodePIN:
            return 0xE997;
        default:
            return 0;
    }
}

}  // namespace vx
