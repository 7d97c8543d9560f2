#include "users/fichier/NetTableUtilisateur.h"

#include "users/fichier/NetTableGroupeUtilisateursConversions.h"
#include "users/fichier/NetTableUtilisateurPostLecture.h"

namespace vx {

TContexteConversionUtilisateurs ContexteConversionUtilisateurs(TNetXiBaseUtilisateurs& ATable) {
    TBaseXiUTI* base = ATable.GetBaseUTI();
    TXiClientServeur_* lue = ATable.GetTable();
    TContexteConversionUtilisateurs r;
    r.Table = static_cast<TXiUtilisateur*>(lue);
    r.Villes = base->VilleBU;
    r.Regions = base->RegionBU;
    r.Pays = base->PaysBU;
    // The places are optional references.
    r.NumeroDIdent = [lue](RefPtr<IResultat>& AResultat, TXiClientServeur_* ADestination,
                           std::uint32_t AIdent) {
        return ConvertirIdentEnNumeroArticle(ADestination, AIdent, false, lue, AResultat);
    };
    r.IdentDeNumero = [lue](RefPtr<IResultat>& AResultat, TXiClientServeur_* ADestination,
                            std::uint32_t ANumero) {
        return ConvertirNumeroArticleEnIdent(ADestination, ANumero, false, lue, AResultat);
    };
    r.ActionIdSource =
        ATable.GetActionPostLecture<TActionPLACreationIdSourceIdentifiantAvant6_0_0>();
    return r;
}

void TNetUtilisateur::ConvertirDepuisFichier(RefPtr<IResultat>& AErreur,
                                             const TypeNetUtilisateur& AFichier,
                                             TypeUtilisateur& AArticle) {
    vx::ConvertirDepuisFichier(ContexteConversionUtilisateurs(*this), AErreur, AFichier, AArticle,
                               {SD_Sensible, SD_Sensible, SD_Sensible});
}

void TNetUtilisateur::ConvertirVersFichier(RefPtr<IResultat>& AErreur,
                                           const TypeUtilisateur& AArticle,
                                           TypeNetUtilisateur& AFichier) {
    vx::ConvertirVersFichier(ContexteConversionUtilisateurs(*this), AErreur, AArticle, AFichier);
}

std::vector<TypeLecteurNetTableUTI> LecteursNetTableUtilisateur() {
    return {
        {{3, 0, 1}, &CreerNetTableUTI<TNetUtilisateurAvant_3_0_1>},
        {{3, 0, 2}, &CreerNetTableUTI<TNetUtilisateurAvant_3_0_2>},
        {{3, 0, 3}, &CreerNetTableUTI<TNetUtilisateurAvant_3_0_3>},
        {{4, 0, 1}, &CreerNetTableUTI<TNetUtilisateurAvant_4_0_1>},
        {{4, 0, 2}, &CreerNetTableUTI<TNetUtilisateurAvant_4_0_2>},
        {{4, 0, 3}, &CreerNetTableUTI<TNetUtilisateurAvant_4_0_3>},
        {{6, 0, 0}, &CreerNetTableUTI<TNetUtilisateurAvant_6_0_0>},
        {{6, 0, 1}, &CreerNetTableUTI<TNetUtilisateurAvant_6_0_1>},
        {{7, 0, 1}, &CreerNetTableUTI<TNetUtilisateurAvant_7_0_1>},
        {{8, 0, 0}, &CreerNetTableUTI<TNetUtilisateurAvant_8_0_0>},
        {{8, 0, 2}, &CreerNetTableUTI<TNetUtilisateurAvant_8_0_2>},
        {{8, 0, 4}, &CreerNetTableUTI<TNetUtilisateurAvant_8_0_4>},
        {{8, 0, 5}, &CreerNetTableUTI<TNetUtilisateurAvant_8_0_5>},
        {{8, 0, 10}, &CreerNetTableUTI<TNetUtilisateurAvant_8_0_10>},
        {{8, 0, 11}, &CreerNetTableUTI<TNetUtilisateurAvant_8_0_11>},
        {{8, 0, 12}, &CreerNetTableUTI<TNetUtilisateurAvant_8_0_12>},
    };
}

void ApresCreationNetTableUtilisateur(TNetBaseUTI* AMoteur, TNetXiBaseUtilisateurs* ATable) {
    const TypeVersion version = AMoteur->GetVersion();
    if (VersionAnterieureA(version, {6, 0, 0}))
        ATable->AjouterActionPostLecture(
            std::make_unique<TActionPLACreationIdSourceIdentifiantAvant6_0_0>(
                ATable->GetBaseUTI()));
    if (VersionAnterieureA(version, {8, 0, 9})) {
        const RefPtr<IInformationApplication> application = InformationApplicationMoteur(AMoteur);
        const bool primaire = application && application->GetProduit() == PZX_CARNELISPRIMAIRE;
        AMoteur->GetConvertisseurs()->AjouterConvertisseur(
            kNomConvertisseurUtilisateurAvant8_0_9_0,
            ObjetTenu(
                Creer<TConvertisseurUtilisateurAvant8_0_9_0>(ATable->GetBaseUTI(), primaire)));
    }
}

}  // namespace vx
