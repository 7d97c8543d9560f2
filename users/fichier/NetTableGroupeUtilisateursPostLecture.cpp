#include "users/fichier/NetTableGroupeUtilisateursPostLecture.h"

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <memory>
#include <vector>

#include "foundation/text/Format.h"
#include "users/fichier/NetTableUtilisateurEtapesMigration.h"

namespace vx {

namespace {

struct TLibererCode {
    void operator()(pcre2_code* ACode) const { pcre2_code_free(ACode); }
};
struct TLibererCorrespondance {
    void operator()(pcre2_match_data* ADonnees) const { pcre2_match_data_free(ADonnees); }
};

PCRE2_SPTR16 Unites(const String& ATexte) {
    return reinterpret_cast<PCRE2_SPTR16>(ATexte.c_str());
}

}  // namespace

bool CorrespondAExpression(const String& AExpression, const String& ATexte) {
    int erreur = 0;
    PCRE2_SIZE position = 0;
    std::unique_ptr<pcre2_code, TLibererCode> code(
        pcre2_compile(Unites(AExpression), AExpression.size(),
                      PCRE2_UTF | PCRE2_CASELESS | PCRE2_DOTALL, &erreur, &position, nullptr));
    if (!code) return false;
    std::unique_ptr<pcre2_match_data, TLibererCorrespondance> donnees(
        pcre2_match_data_create_from_pattern(code.get(), nullptr));
    // A negative answer is no match, or a text that is not valid UTF-16.
    return pcre2_match(code.get(), Unites(ATexte), ATexte.size(), 0, 0, donnees.get(), nullptr) >=
           0;
}

// --- TActionModificationOrigineCreationGroupeAdministration --------------------------

void TActionModificationOrigineCreationGroupeAdministration::Executer(
    RefPtr<IErreur>& AErreur, std::uint32_t ANumeroArticle) {
    AErreur = nullptr;
    TXiGroupeUtilisateurs* groupes = static_cast<TBaseXiUTI*>(FBaseXi)->GroupeUtilisateurs;
    TypeGroupeUtilisateurs groupe;
    groupes->LireExistant(ANumeroArticle, groupe);
    if (groupe.OrigineCreation != OCGU_Admin) return;
    groupe.OrigineCreation = OCGU_Utilisateur;
    groupes->ModifierArticleCS(ANumeroArticle, groupe);
}

// --- TConvertisseurGroupeUtilisateurAvant6_0_0_0 -------------------------------------

RefPtr<IErreur> TConvertisseurGroupeUtilisateurAvant6_0_0_0::ExecuterPostLecture() {
    RenommerGroupesUtilisateurs();
    const std::uint32_t surveillants = RenommerGroupeDOrigine(
        OCGU_Surveillant,
        ChargerChaineRessource(NetTableGroupeUtilisateurs_RS_AssistantsEducation));
    const std::uint32_t conseillers = RenommerGroupeDOrigine(
        OCGU_Conseiller, ChargerChaineRessource(NetTableGroupeUtilisateurs_RS_PsychologuesEN));
    PrevoirUtilisateur(u"AE",
                       ChargerChaineRessource(NetTableGroupeUtilisateurs_RS_AssistantEducation),
                       surveillants);
    PrevoirUtilisateur(u"PE", ChargerChaineRessource(NetTableGroupeUtilisateurs_RS_PsychologueEN),
                       conseillers);
    return nullptr;
}

void TConvertisseurGroupeUtilisateurAvant6_0_0_0::RenommerGroupesUtilisateurs() {
    TXiGroupeUtilisateurs* groupes = FBaseUTI->GroupeUtilisateurs;
    const String assistants =
        ChargerChaineRessource(NetTableGroupeUtilisateurs_RS_AssistantsEducation);
    const String psychologues =
        ChargerChaineRessource(NetTableGroupeUtilisateurs_RS_PsychologuesEN);
    std::int32_t compteurAssistants = 0;
    std::int32_t compteurPsychologues = 0;
    // The numbers first: renaming moves the groups in the name index.
    const auto liste = groupes->GetNumerosArticles();
    const std::vector<std::uint32_t> numeros(liste.begin(), liste.end());
    for (std::uint32_t numero : numeros) {
        TypeGroupeUtilisateurs groupe;
        groupes->LireExistant(numero, groupe);
        if (groupe.OrigineCreation != OCGU_Utilisateur) continue;
        if (CorrespondAExpression(kExpressionAssistantsEducation, groupe.Nom)) {
            groupe.Nom = Format(u"%s_%d", {assistants, compteurAssistants++});
            groupes->ModifierArticleCS(numero, groupe);
        }
        if (CorrespondAExpression(kExpressionPsychologuesEN, groupe.Nom)) {
            groupe.Nom = Format(u"%s_%d", {psychologues, compteurPsychologues++});
            groupes->ModifierArticleCS(numero, groupe);
        }
    }
}

std::uint32_t TConvertisseurGroupeUtilisateurAvant6_0_0_0::RenommerGroupeDOrigine(
    TypeOrigineCreationGroupeUtilisateur AOrigine, const String& ANom) {
    TXiGroupeUtilisateurs* groupes = FBaseUTI->GroupeUtilisateurs;
    const std::uint32_t numero = groupes->GetNumeroDOrigineCreation(AOrigine);
    if (numero == 0) return 0;
    TypeGroupeUtilisateurs groupe;
    groupes->LireExistant(numero, groupe);
    groupe.Nom = ANom;
    groupes->ModifierArticleCS(numero, groupe);
    return numero;
}

void TConvertisseurGroupeUtilisateurAvant6_0_0_0::PrevoirUtilisateur(const String& ALogin,
                                                                     const String& ANom,
                                                                     std::uint32_t AGroupe) {
    const TXiUtilisateur* utilisateurs = FBaseUTI->Utilisateur;
    const TypeLoginChiffre login = TypeLoginChiffre::Create(ALogin);
    if (utilisateurs->GetNumeroDeLogin(login) != 0 ||
        utilisateurs->GetNumeroDeNomPrenom(ANom, u"") != 0)
        return;
    TypeOperationMigrationUTI operation;
    operation.Genre = TypeGenreOperationMigrationUTI::CreerUtilisateurDansGroupe;
    operation.Nom = ANom;
    operation.Login = login;
    operation.Fonctions = {FU_UtilisateurBase, FU_AdminBasePotentiel};
    operation.NumeroGroupe = AGroupe;
    operation.NumeroServeurDonnees = FBaseUTI->ServeurDonnees->GetNumeroServeurDonneesProtege();
    EtapesMigrationUTI(*FBaseUTI).Ajouter(std::move(operation));
}

}  // namespace vx
