// Copying a base under another name, with its per-user files, and
// removing the files a base of that name left behind. The copy is an
// engine of the base's own class, made by that class's virtual constructor.

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <typeinfo>

#include "database/exceptions/ExceptionNet.h"
#include "database/netbase/NetBase.h"
#include "database/netbase/TextesEcritureNetBase.h"
#include "foundation/paths/VXFile.h"
#include "foundation/systeme/DisqueVolumeInformations.h"
#include "foundation/text/ChainesBase.h"
#include "foundation/text/Format.h"
#include "foundation/text/Utf.h"
#include "invocation/erreurs/Erreur.h"
#include "serialisation/personnalisations/GestionnaireFluxPersonnalisationsUtilisateur.h"

namespace vx {

namespace fs = std::filesystem;

namespace {

RefPtr<IResultat> ErreurTexte(const String& AMessage) {
    return RefPtr<IResultat>(Creer<TErreur>(AMessage));
}

fs::path Chemin(const String& ATexte) {
    return fs::path(Utf16VersUtf8(ATexte));
}

String Texte(const fs::path& AChemin) {
    return Utf8VersUtf16(AChemin.string());
}

// The per-user folder of a base: "<folder of the base>/<name>/UTILISATEURS".
fs::path DossierUtilisateurs(const String& ANomBase) {
    return Chemin(TGestionnaireFluxPersonnalisationsUtilisateur::DossierBase(ANomBase)) /
           Utf16VersUtf8(kDossierUtilisateurs);
}

// ANom with the extension of AModele.
String AvecExtensionDe(const String& ANom, const String& AModele) {
    fs::path chemin = Chemin(ANom);
    chemin.replace_extension(Chemin(AModele).extension());
    return Texte(chemin);
}

// Two names of one file: the same text but for letter case and "." or
// ".." steps, or, for files that exist, the same file on the disk (a link).
bool MemeFichier(const String& A, const String& B) {
    const fs::path a = Chemin(A).lexically_normal();
    const fs::path b = Chemin(B).lexically_normal();
    if (SameText(Texte(a), Texte(b))) return true;
    std::error_code erreur;
    return fs::equivalent(a, b, erreur) && !erreur;
}

// A path under AFolder, given relative to it; empty when it lies elsewhere.
fs::path RelatifA(const fs::path& AChemin, const fs::path& ADossier) {
    const fs::path relatif =
        AChemin.lexically_normal().lexically_relative(ADossier.lexically_normal());
    if (relatif.empty() || *relatif.begin() == "..") return {};
    return relatif;
}

// A copy that cannot be of the base's own class is refused: one of a
// parent class would lack the base's own sections, and its file would
// silently hold less than the base.
[[noreturn]] void RefuserClasseCopie(const TNetBase& ABase) {
    throw EExceptionEcritureFichier(ErreurTexte(
        Format(ChargerChaineRessource(NetBase_RS_CopieClasseImpossible_S), {ABase.ClassName()})));
}

}  // namespace

const TMethodesNetBase* MethodesNetBase(const TNetBase& ABase) {
    const TClasse& classe = ABase.ClassType();
    if (*classe.TypeCpp != typeid(ABase) || !classe.Methodes) return nullptr;
    const auto* methodes = dynamic_cast<const TMethodesNetBase*>(classe.Methodes());
    return methodes && methodes->ClasseCreee() == typeid(ABase) ? methodes : nullptr;
}

RefPtr<TNetBase> TNetBase::CreerBaseCopie() {
    const TMethodesNetBase* methodes = MethodesNetBase(*this);
    if (!methodes) RefuserClasseCopie(*this);
    return RefPtr<TNetBase>(methodes->CreerNetBase(FGenreBase, FBaseXi, kOptionCopieSecondaire,
                                                   FPersonnalisation, FInfosApplication));
}

void TNetBase::EnregistrerCopieSous(RefPtr<IResultat>& AResultat, const String& ANom,
                                    std::uint8_t AOptionEcriture, bool AAvecParametresUtilisateurs,
                                    bool ASupprimerResiduels, double AValeurEcriture) {
    AResultat = nullptr;
    auto refuserNomOrigine = [&] {
        AResultat =
            ErreurTexte(Format(ChargerChaineRessource(NetBase_RS_CopieSousNomOrigine_S), {ANom}));
    };
    try {
        // The name as given, and as the copy's file will bear it (full path,
        // the base's extension): either one on the base file itself would
        // have the copy delete and overwrite the base it copies.
        const String nomComplet = TFile::ExpandName(ANom);
        if (MemeFichier(nomComplet, FNomFichier) ||
            MemeFichier(AvecExtensionDe(nomComplet, FNomFichier), FNomFichier)) {
            refuserNomOrigine();
            return;
        }
        String message;
        if (!TDisqueInfos::LeDisqueEstPret(TFile::ExpandName(ANom), &message, false)) {
            AResultat = ErreurTexte(message);
            return;
        }
        try {
            ExecuterControleursPreEcriture();
        } catch (const EExceptionControlePreEcriture& e) {
            AResultat = ErreurTexte(e.Message());
            return;
        }

        RefPtr<TNetBase> copie = CreerBaseCopie();
        if (!copie || typeid(*copie) != typeid(*this)) RefuserClasseCopie(*this);
        copie->SetIdentifiantBase(GetIdentifiantBase());
        copie->SetFlagsEntete(FFlagsEntete);
        copie->SetEcouteurModesDefaut(FEcouteurModesDefaut);
        copie->FSourceCopie = this;
        copie->CopierParametresDe(this);
        copie->SetVersion(FVersion, false);
        if (EtatPresent(EtatNetBase::EcritureCopie)) copie->AjouterEtat(EtatNetBase::EcritureCopie);
        copie->SetNomBase(ANom, false);
        if (MemeFichier(copie->GetNomBase(), FNomFichier)) {
            refuserNomOrigine();
            return;
        }
        if (ASupprimerResiduels && !copie->SupprimerFichiersResiduels()) {
            AResultat =
                ErreurTexte(ChargerChaineRessource(NetBase_RS_SuppressionResiduelsImpossible));
            return;
        }
        const RefPtr<IFichierNetBase> fichier = copie->GetFichier();
        if (!fichier) throw Exception(NetBase_RS_SansFichier);
        if (RefPtr<IResultat> creation = fichier->Creer(GOF_LectureEcriture)) {
            AResultat = creation;
            return;
        }
        RefPtr<IResultat> ecriture;
        try {
            copie->AvantEcriture(true);
            RefPtr<IResultat> coherence;
            copie->ControlerCoherence(coherence, 12);
            ecriture = fichier->Ecrire(nullptr, AOptionEcriture, AValeurEcriture, false, false,
                                       false, nullptr, true);
        } catch (const std::exception&) {
            ecriture = ErreurTexte(MessageDException(std::current_exception()));
        }
        fichier->Fermer();
        // A copy that could not be written whole is no copy: its file goes,
        // and the caller learns why.
        if (ecriture) {
            fichier->Supprimer();
            AResultat = ecriture;
            return;
        }
        const String nomCopie = copie->GetNomBase();
        copie.reset();

        if (FFichier && FFichier->EstOuvertValide() && !SameText(nomCopie, FNomFichier)) {
            const std::vector<String> fichiers =
                ListerFichiersBase(FNomFichier, AAvecParametresUtilisateurs, FFichier.get());
            CopierFichiersAnnexes(AResultat, FNomFichier, nomCopie, nullptr, fichiers, true);
        }
    } catch (const std::exception&) {
        String texte = MessageDException(std::current_exception());
        AResultat = ErreurTexte(texte);
    }
}

bool TNetBase::SupprimerFichiersResiduels() {
    const bool fichierSupprime = !FFichier || FFichier->Supprimer();
    if (fichierSupprime)
        for (const String& nom : ListerFichiersBase(FNomFichier, true, nullptr)) {
            std::error_code erreur;
            fs::remove(Chemin(nom), erreur);
        }
    std::error_code erreur;
    return !fs::exists(Chemin(FNomFichier), erreur);
}

std::vector<String> TNetBase::ListerFichiersBase(const String& ANom,
                                                 bool AAvecParametresUtilisateurs,
                                                 IFichierNetBase* AFichier) {
    std::vector<String> fichiers;
    if (!AFichier) fichiers.push_back(ANom);
    if (!AAvecParametresUtilisateurs || ANom.empty()) return fichiers;
    std::vector<String> utilisateurs;
    std::error_code erreur;
    for (fs::directory_iterator it(DossierUtilisateurs(ANom), erreur), fin; !erreur && it != fin;
         it.increment(erreur))
        if (!it->is_directory(erreur)) utilisateurs.push_back(Texte(it->path()));
    std::sort(utilisateurs.begin(), utilisateurs.end());
    fichiers.insert(fichiers.end(), utilisateurs.begin(), utilisateurs.end());
    return fichiers;
}

void TNetBase::CopierFichiersAnnexes(RefPtr<IResultat>& AResultat, const String& ASource,
                                     const String& ADestination, ICopieurFichiersBase* ACopieur,
                                     const std::vector<String>& AFichiers, bool /*AEcraser*/) {
    AResultat = nullptr;
    try {
        if (ACopieur) {
            AResultat = ACopieur->PreparerCopie(ADestination);
            if (!AResultat) AResultat = ACopieur->CopierVers(ADestination, true);
            if (AResultat) return;
        }
        // Each file keeps its place relative to the base's own folder.
        const fs::path source =
            Chemin(TGestionnaireFluxPersonnalisationsUtilisateur::DossierBase(ASource));
        const fs::path destination =
            Chemin(TGestionnaireFluxPersonnalisationsUtilisateur::DossierBase(ADestination));
        for (const String& nom : AFichiers) {
            const fs::path fichier = Chemin(nom);
            std::error_code erreur;
            if (!fs::is_regular_file(fichier, erreur)) continue;
            const fs::path relatif = RelatifA(fichier, source);
            const fs::path cible = relatif.empty() ? fs::path() : destination / relatif;
            if (!cible.empty() && SameText(Texte(cible), nom)) continue;
            if (cible.empty() || (fs::create_directories(cible.parent_path(), erreur), erreur) ||
                !fs::copy_file(fichier, cible, fs::copy_options::overwrite_existing, erreur))
                throw Exception(Format(ChargerChaineRessource(NetBase_RS_ErreurCopieFichier_SS),
                                       {nom, cible.empty() ? ADestination : Texte(cible)}));
        }
    } catch (const std::exception&) {
        AResultat = ErreurTexte(MessageDException(std::current_exception()));
    }
}

}  // namespace vx
