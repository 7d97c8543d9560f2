#include "users/fichier/NetTableUtilisateurPostLecture.h"

#include "users/fichier/NetTableUtilisateurEtapesMigration.h"

namespace vx {

// --- TActionPLACreationIdSourceIdentifiantAvant6_0_0 ----------------------------------

void TActionPLACreationIdSourceIdentifiantAvant6_0_0::Init() {
    TActionPostLectureArticle::Init();
    FIdLdap.clear();
    FIdCas.clear();
}

void TActionPLACreationIdSourceIdentifiantAvant6_0_0::SetIdentifiants(const String& AIdLdap,
                                                                      const String& AIdCas) {
    FIdLdap = AIdLdap;
    FIdCas = AIdCas;
    Activer();
}

void TActionPLACreationIdSourceIdentifiantAvant6_0_0::Executer(RefPtr<IErreur>& AErreur,
                                                               std::uint32_t ANumeroArticle) {
    AErreur = nullptr;
    TXiIdSourceIdentifiant* sources = static_cast<TBaseXiUTI*>(FBaseXi)->IdSourceIdentifiant;
    const auto creer = [&](TypeSrcIdentifiant ASource, const String& AIdentifiant) {
        if (AIdentifiant.empty()) return;
        TypeIdSourceIdentifiant source;
        sources->RemplirValeursParDefaut(source);
        source.NumeroUtilisateur = ANumeroArticle;
        source.SourceIdentifiant = ASource;
        source.Identifiant = TypeLoginChiffre::Create(AIdentifiant);
        sources->CreerArticleCS(source);
    };
    creer(SI_Cas, FIdCas);
    creer(SI_LDap, FIdLdap);
}

// --- TConvertisseurUtilisateurAvant8_0_9_0 ----------------------------------------------

TConvertisseurUtilisateurAvant8_0_9_0::TConvertisseurUtilisateurAvant8_0_9_0(TBaseXiUTI* ABaseUTI,
                                                                             bool AEditionPrimaire)
    : FBaseUTI(ABaseUTI), FEditionPrimaire(AEditionPrimaire) {}

RefPtr<IErreur> TConvertisseurUtilisateurAvant8_0_9_0::ExecuterPostLecture() {
    const auto supprimer = [this](TypeFonctionUtilisateur AFonction) {
        const std::uint32_t numero =
            FBaseUTI->Utilisateur->GetPremierUtilisateurDeFonction(AFonction);
        if (numero == 0) return;
        TypeOperationMigrationUTI operation;
        operation.Genre = TypeGenreOperationMigrationUTI::SupprimerUtilisateur;
        operation.NumeroUtilisateur = numero;
        EtapesMigrationUTI(*FBaseUTI).Ajouter(std::move(operation));
    };
    supprimer(FU_Supprime);
    if (FEditionPrimaire) supprimer(FU_ZIRHistorique);
    return nullptr;
}

}  // namespace vx
