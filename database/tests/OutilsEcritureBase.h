#pragma once
// What the tests of saving, copying and closing a base share: a file
// object over a real file of a temporary folder that notes every write it
// is asked for and can be told to fail, the personalisation that makes one
// per engine, and an engine that notes its overridable steps.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "database/commandes/CommandeModification.h"
#include "database/exceptions/ExceptionNet.h"
#include "database/tests/OutilsNetBase.h"
#include "testing/DossierTemporaire.h"

namespace vx::tests {

// What the engine handed to one write, and its own state then.
struct TypeEcritureNotee {
    bool VersFormateur = false;
    std::int32_t Option = 0;
    double Valeur = 0;
    bool Drapeaux[3] = {false, false, false};
    bool Reessayer = false;
    std::uint32_t Etats = 0;
    String Identifiant;
    std::uint32_t FlagsEntete = 0;
    TypeVersion Version;
};

// Only what a save, a copy or a close asks of a file object is its own;
// the rest is the noting fake's.
class TFichierDisque : public TFichierNetBaseNote {
public:
    explicit TFichierDisque(TNetBase* ABase) : FBase(ABase) { Extension = u".xbase"; }

    std::vector<TypeEcritureNotee> Ecritures;
    RefPtr<IResultat> ResultatEcriture;  // given back by Ecrire, nothing written
    bool ExceptionEcriture = false;      // Ecrire raises a physical failure
    bool EchecFlush = false;
    bool EnAttente = false;
    bool RefuserSuppression = false;
    bool Ouvert = false;

    static std::filesystem::path Chemin(const String& ANom) { return Utf16VersUtf8(ANom); }

    RefPtr<IResultat> SetNomFichier(const String& ANom, bool) override {
        if (ANom.empty()) return nullptr;
        std::filesystem::path chemin = Chemin(ANom);
        chemin.replace_extension(Utf16VersUtf8(Extension));
        Nom = Utf8VersUtf16(chemin.string());
        return nullptr;
    }
    bool EstOuvertValide() override { return Ouvert; }
    bool Existe() override { return std::filesystem::exists(Chemin(Nom)); }
    bool Supprimer() override {
        Journal.push_back("supprimer");
        if (RefuserSuppression) return false;
        std::filesystem::remove(Chemin(Nom));
        return true;
    }
    TNetBase* GetNetBase() override { return FBase; }
    void EcrireVersFormateur(IFormatter*, bool AAvecTaille) override {
        Journal.push_back(AAvecTaille ? "vers formateur avec taille" : "vers formateur");
    }
    RefPtr<IResultat> Creer(TypeModeOuvertureFichier AMode) override {
        Journal.push_back("creer " + std::to_string(AMode));
        std::filesystem::create_directories(Chemin(Nom).parent_path());
        std::ofstream(Chemin(Nom), std::ios::binary | std::ios::trunc);
        Ouvert = true;
        return nullptr;
    }
    RefPtr<IResultat> Ouvrir(TypeModeOuvertureFichier, bool) override {
        Ouvert = true;
        return nullptr;
    }
    void Fermer() override {
        Journal.push_back("fermer");
        Ouvert = false;
    }
    void Flush() override {
        Journal.push_back("flush");
        if (EchecFlush)
            throw EExceptionEcritureFichierPhysique(
                RefPtr<IResultat>(vx::Creer<TErreur>(u"Erreur Flush")));
        EnAttente = false;
    }
    void VerifierOuverture(bool AReouvrir) override {
        if (Ouvert) return;
        if (!AReouvrir)
            throw EExceptionEcritureFichier(
                RefPtr<IResultat>(vx::Creer<TErreur>(u"Fichier ouvert invalide")));
        if (!std::filesystem::exists(Chemin(Nom)))
            throw EExceptionEcritureFichier(
                RefPtr<IResultat>(vx::Creer<TErreur>(u"RéOuverture fichier impossible")));
        Ouvert = true;
    }
    bool GetEcritureEnAttente() override { return EnAttente; }
    RefPtr<IResultat> EcrireCommandes(const std::vector<TypeCommandeSerialisee>&) override {
        EnAttente = true;
        return nullptr;
    }
    // Writes "image <identifier>" into the file; the note keeps the call.
    RefPtr<IResultat> Ecrire(IFormatter* AFormateur, std::int32_t AOption, double ADate,
                             bool AAvecTaille, bool ADupliquerAvant, bool ADupliquerApres,
                             IProgression*, bool AReessayer) override {
        Ecritures.push_back({AFormateur != nullptr,
                             AOption,
                             ADate,
                             {AAvecTaille, ADupliquerAvant, ADupliquerApres},
                             AReessayer,
                             FBase->GetEtats(),
                             FBase->GetIdentifiantBase(),
                             FBase->GetFlagsEntete(),
                             FBase->GetVersion()});
        if (ExceptionEcriture)
            throw EExceptionEcritureFichierPhysique(
                RefPtr<IResultat>(vx::Creer<TErreur>(u"Taille écrite non valide")));
        if (ResultatEcriture) return ResultatEcriture;
        if (!AFormateur)
            std::ofstream(Chemin(Nom), std::ios::binary | std::ios::trunc)
                << "image " << Utf16VersUtf8(FBase->GetIdentifiantBase());
        return nullptr;
    }

private:
    TNetBase* FBase;
};

class TPersonnalisationDisque : public TPersonnalisationNotee {
public:
    // One file object per engine, in the order of the engines.
    std::vector<RefPtr<TFichierDisque>> Fichiers;
    std::function<void(TFichierDisque&)> PreparerFichier;

    RefPtr<IFichierNetBase> CreerFichier(TNetBase* ABase) override {
        Fichiers.emplace_back(vx::Creer<TFichierDisque>(ABase));
        if (PreparerFichier) PreparerFichier(*Fichiers.back());
        return RefPtr<IFichierNetBase>(Fichiers.back().get());
    }
};

// An engine that notes its overridable steps and writes a marker as its
// user parameters.
class TNetBaseNotee : public TNetBase {
    VX_CLASSE_NETBASE(TNetBaseNotee, TNetBase)

public:
    using TNetBase::TNetBase;

    bool ParametresGeres = true;
    int Coherences = 0;
    String ErreurCoherence;
    std::vector<std::string> Etapes;

    bool GererParametresUtilisateur(bool) override { return ParametresGeres; }
    void ControlerCoherence(RefPtr<IResultat>& AResultat, std::int32_t AOccasion) override {
        ++Coherences;
        Etapes.push_back("coherence " + std::to_string(AOccasion));
        if (!ErreurCoherence.empty())
            AResultat = RefPtr<IResultat>(vx::Creer<TErreur>(ErreurCoherence));
    }
    void AvantEcriture(bool AVersFormateur) override {
        Etapes.push_back(AVersFormateur ? "avant ecriture formateur" : "avant ecriture");
    }
    void EcrireParametresUtilisateur(RefPtr<IResultat>& AResultat,
                                     IFormatter* AFormateur) override {
        TNetBase::EcrireParametresUtilisateur(AResultat, AFormateur);
        AFormateur->WriteString(u"réglages");
    }

protected:
    RefPtr<TNetBase> CreerBaseCopie() override {
        Etapes.push_back("copie creee");
        return TNetBase::CreerBaseCopie();
    }
};

// A temporary folder, a personalisation, an engine named "<folder>/lycee.xbase".
class BaseSurDisque : public ::testing::Test {
protected:
    BaseSurDisque()
        : BaseXi(CreerBaseXi<TBaseEssai>()),
          Personnalisation(vx::Creer<TPersonnalisationDisque>()),
          Base(vx::Creer<TNetBaseNotee>(
              3, BaseXi.get(), 0, RefPtr<IPersonnalisationNetBase>(Personnalisation.get()),
              RefPtr<IInfosApplicationNetBase>(vx::Creer<TInfosApplicationEssai>()))) {
        NomBase = Utf8VersUtf16((Dossier / "lycee.xbase").string());
        Base->SetNomBase(NomBase, false);
        Base->SetIdentifiantBase(u"{ID-BASE}");
        Base->SetVersion(TypeVersion{2026, 1, 0, 3}, true);
    }
    TFichierDisque& Fichier() { return *Personnalisation->Fichiers.front(); }

    TDossierTemporaire Dossier;
    std::unique_ptr<TBaseEssai> BaseXi;
    RefPtr<TPersonnalisationDisque> Personnalisation;
    RefPtr<TNetBaseNotee> Base;
    String NomBase;
};

inline std::string LireContenuDisque(const std::filesystem::path& AChemin) {
    std::ifstream f(AChemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

}  // namespace vx::tests
