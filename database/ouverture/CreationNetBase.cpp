// Creating a base: the base in memory is written to a new file, which is
// read back as an opening reads it (declared in NetBase.h).

#include "database/netbase/NetBase.h"
#include "database/ouverture/FournisseursFluxLecture.h"
#include "database/ouverture/LectureNetBase.h"
#include "foundation/objects/GardeSortie.h"
#include "foundation/text/Format.h"
#include "invocation/erreurs/AccumulationErreurs.h"

namespace vx {

void TNetBase::CreerBase(RefPtr<IResultat>& AResultat, const String& ANom,
                         std::vector<TypeModeOuvertureFichier> AModes, IProgression* AProgression,
                         IEcouteurModesOuverture* AEcouteurModes, std::uint8_t AGenreUtilisateur,
                         std::uint32_t AIdentUtilisateur, std::uint8_t AGenreClient) {
    AResultat = nullptr;
    SetNomBase(ANom, false);
    AjouterEtat(EtatNetBase::CreationEnCours);
    // However the creation ends, it is no longer under way; then a creation
    // that did not succeed closes the base.
    TGardeSortie echec([&] {
        FermerAvecParametres(false, AGenreUtilisateur, AIdentUtilisateur, AGenreClient,
                             AProgression);
        SurEchecLecture();
    });
    TGardeSortie fin([&] {
        RetirerEtat(EtatNetBase::CreationEnCours);
        if (AProgression) AProgression->Masquer();
    });
    if (AModes.empty() && FPersonnalisation) FPersonnalisation->ModesOuvertureParDefaut(AModes);
    OuvrirFichierSelonModes(AModes, AEcouteurModes, nullptr);
    if (AProgression) {
        AProgression->SetTitre(
            Format(ChargerChaineRessource(LectureNetBase_RS_CreationBase_S), {ANom}));
        AProgression->Afficher();
    }
    Enregistrer(AResultat, AGenreUtilisateur, AIdentUtilisateur, AGenreClient, nullptr, 2, 1, 0);
    AfficherProgressionLecture(AProgression);
    ViderContenu();
    AutoriserLecture(false);
    RefPtr<IFournisseurFluxLecture> fournisseur(
        Creer<TFournisseurFluxLectureFichiersVerrouilles>());
    RefPtr<IResultat> r;
    AjouterEtat(EtatNetBase::LectureFichier);
    {
        TGardeSortie lecture([this] { RetirerEtat(EtatNetBase::LectureFichier); });
        LireContenu(r, 0, fournisseur.get(), AProgression);
    }
    AccumulerErreurResultat(r.get(), AResultat,
                            ChargerChaineRessource(LectureNetBase_RS_ErreurLectureBase));
    if (GererParametresUtilisateur(true))
        LireParametresUtilisateurStockes(AGenreUtilisateur, AIdentUtilisateur, AGenreClient,
                                         AProgression);
    ExecuterControleursPostLecture();
    ApresLecture(FVersion, false, AProgression);
    SurFinLecture();
    Annoncer(evt_FinLectureBase);
    Annoncer(evt_FinLectureParametresUtilisateurs);
    if (FBaseXi) FBaseXi->SurInitialisation();
    Enregistrer(r, AGenreUtilisateur, AIdentUtilisateur, AGenreClient, nullptr, 2, 1, 0);
    AccumulerErreurResultat(r.get(), AResultat,
                            ChargerChaineRessource(LectureNetBase_RS_ErreurLectureBase));
    echec.Desarmer();
}

void TNetBase::CreerNouvelleBase(RefPtr<IResultat>& AResultat, const String& ANom,
                                 std::vector<TypeModeOuvertureFichier> AModes,
                                 const std::function<void(TNetBase*)>& AObservateur,
                                 IProgression* AProgression, std::uint8_t AGenreUtilisateur,
                                 std::uint32_t AIdentUtilisateur, std::uint8_t AGenreClient,
                                 bool ABit1Entete, IEcouteurModesOuverture* AEcouteurModes) {
    SetNomBase(ANom, false);
    InitialiserNouvelleBase(AResultat, AObservateur, false, ABit1Entete);
    CreerBase(AResultat, ANom, std::move(AModes), AProgression, AEcouteurModes, AGenreUtilisateur,
              AIdentUtilisateur, AGenreClient);
}

}  // namespace vx
