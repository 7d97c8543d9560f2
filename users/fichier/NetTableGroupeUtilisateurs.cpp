/*
 * Links the table of user groups to the free conversion functions and decides what an old file
 * needs besides its reader. The methods here gather the engine, the interventions, the application
 * information and any registered post-read action into a context, then hand over to those
 * functions. ApresCreationNetTableGroupeUtilisateurs must run before the records are read, since
 * the context looks up the action it registers.
 */
#include "users/fichier/NetTableGroupeUtilisateurs.h"

#include "users/fichier/NetTableGroupeUtilisateursPostLecture.h"

namespace vx {

TContexteConversionGroupes ContexteConversionGroupes(TNetXiBaseUtilisateurs& ATable) {
    TContexteConversionGroupes r;
    r.Moteur = ATable.GetMoteur();
    r.Interventions = ATable.GetInterventions().get();
    r.InformationApplication = InformationApplicationMoteur(ATable.GetMoteur()).get();
    // Nil when no such action was registered for this table; the conversions test it before
    // activating it.
    r.ActionOrigine =
        ATable.GetActionPostLecture<TActionModificationOrigineCreationGroupeAdministration>();
    return r;
}

void TNetGroupeUtilisateurs::ConvertirDepuisFichier(RefPtr<IResultat>& AErreur,
                                                    const TypeNetGroupeUtilisateurs& AFichier,
                                                    TypeGroupeUtilisateurs& AArticle) {
    AErreur = nullptr;
    // The vx:: prefix is required: inside the class, the method of the same name hides the free
    // function.
    vx::ConvertirDepuisFichier(ContexteConversionGroupes(*this), AFichier, AArticle);
}

void TNetGroupeUtilisateurs::ConvertirVersFichier(RefPtr<IResultat>& AErreur,
                                                  const TypeGroupeUtilisateurs& AArticle,
                                                  TypeNetGroupeUtilisateurs& AFichier) {
    AErreur = nullptr;
    vx::ConvertirVersFichier(AArticle, AFichier);
}

std::vector<TypeLecteurNetTableUTI> LecteursNetTableGroupeUtilisateurs() {
    // ChoisirClasseNetTableUTI takes the first bound newer than the file, so a new reader must be
    // inserted at its place in the order, not appended blindly.
    return {
        {{3, 0, 1}, &CreerNetTableUTI<TNetGroupeUtilisateursAvant_3_0_1>},
        {{3, 0, 2}, &CreerNetTableUTI<TNetGroupeUtilisateursAvant_3_0_2>},
        {{4, 0, 0}, &CreerNetTableUTI<TNetGroupeUtilisateursAvant_4_0_0>},
        {{4, 0, 2}, &CreerNetTableUTI<TNetGroupeUtilisateursAvant_4_0_2>},
        {{8, 0, 4}, &CreerNetTableUTI<TNetGroupeUtilisateursAvant_8_0_4>},
    };
}

void ApresCreationNetTableGroupeUtilisateurs(TNetBaseUTI* AMoteur, TNetXiBaseUtilisateurs* ATable) {
    const TypeVersion version = AMoteur->GetVersion();
    TBaseXiUTI* base = ATable->GetBaseUTI();
    if ((base->OptionsBase() & kOptionBaseGroupeAdministrationDesigne) == 0 &&
        VersionAnterieureA(version, {5, 0, 1}))
        ATable->AjouterActionPostLecture(
            std::make_unique<TActionModificationOrigineCreationGroupeAdministration>(base));
    // All the conditions must hold: known application information, French distribution, the
    // expected product and a file older than 6.0.0.0. The converters are used untested because the
    // caller has checked them.
    const RefPtr<IInformationApplication> application = InformationApplicationMoteur(AMoteur);
    if (application && application->GetPaysDistribution() == FRANCE &&
        application->GetProduit() == PZX_CARNELIS && VersionAnterieureA(version, {6, 0, 0, 0}))
        AMoteur->GetConvertisseurs()->AjouterConvertisseur(
            kNomConvertisseurGroupeUtilisateurAvant6_0_0_0,
            ObjetTenu(Creer<TConvertisseurGroupeUtilisateurAvant6_0_0_0>(base)));
}

}  // namespace vx
