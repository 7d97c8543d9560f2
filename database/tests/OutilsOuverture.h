#pragma once
// What the tests of the file object and of the opening share: a base on a
// real file (an engine whose personalisation gives it a TFichierNetBase
// over the database formatter), a listener of the open modes that writes
// down what it hears, and the bytes of journal blocks.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "database/fichier/NetDatabaseFormatter.h"
#include "database/ouverture/NetFichier.h"
#include "database/tests/OutilsNetXi.h"
#include "testing/DossierTemporaire.h"

namespace vx::tests {

class TInfosApplicationVersion : public Implements<TObjetInterfacable, IInfosApplicationNetBase> {
public:
    explicit TInfosApplicationVersion(TypeVersion AVersion) : FVersion(std::move(AVersion)) {}
    TypeVersion GetVersionLogiciel() override { return FVersion; }

private:
    TypeVersion FVersion;
};

// The personalisation of a base on a real file; the formatter list can be
// replaced before the engine is made.
class TPersonnalisationFichier : public TPersonnalisationNotee {
public:
    TPersonnalisationFichier() {
        Liste = RefPtr<IListeNetFormatterClass>(vx::Creer<TListeBaseFichier>(nullptr));
    }
    // The engine's own context: the file object finds the items by name.
    RefPtr<IContexteSerialisation> CreerContexteSerialisation(TNetBase*) override {
        return nullptr;
    }
    RefPtr<IFichierNetBase> CreerFichier(TNetBase* ABase) override {
        return RefPtr<IFichierNetBase>(vx::Creer<TFichierNetBase>(ABase, u".xbase"));
    }
};

// An engine over the small table base, whose only item is the parents'
// persistent table, and that accepts the files its list recognises (as a
// concrete base does).
class TNetBaseFichier : public TNetBase {
    VX_CLASSE_NETBASE(TNetBaseFichier, TNetBase)

public:
    TNetBaseFichier(TBaseXi* ABaseXi, RefPtr<IPersonnalisationNetBase> APersonnalisation,
                    TypeVersion AVersionLogiciel)
        : TNetBaseFichier(3, ABaseXi, 0, std::move(APersonnalisation),
                          RefPtr<IInfosApplicationNetBase>(
                              vx::Creer<TInfosApplicationVersion>(std::move(AVersionLogiciel)))) {}
    // The engine's own arguments (those of a copy).
    TNetBaseFichier(std::int32_t AGenre, TBaseXi* ABaseXi, std::uint8_t AOptions,
                    RefPtr<IPersonnalisationNetBase> APersonnalisation,
                    RefPtr<IInfosApplicationNetBase> AInfosApplication)
        : TNetBase(AGenre, ABaseXi, AOptions, std::move(APersonnalisation),
                   std::move(AInfosApplication)) {}
    void CreerNetDonneesSpecifiques() override {
        CreerNetDonnee(
            [](TNetBase* ABase, TBaseXi* ABaseXi, TXiClientServeur_* ATable,
               const RefPtr<ISessionDeTravail>&,
               const PChiffreurBase&) { return vx::Creer<TNetXiParents>(ABase, ABaseXi, ATable); },
            &typeid(TXiParentsBase), {1});
    }
    std::int32_t VerifierCompatibiliteFichier(IListeNetFormatterClass* AListe, std::int32_t ACode,
                                              const TypeVersion& AVersion,
                                              RefPtr<IResultat>& AResultat) override {
        const std::int32_t verdict =
            TNetBase::VerifierCompatibiliteFichier(AListe, ACode, AVersion, AResultat);
        return verdict == 0 && ACode == 1 && AccepterFichiersReconnus ? 1 : verdict;
    }
    bool AccepterFichiersReconnus = true;
    void SurEchecLecture() override { ++EchecsLecture; }
    bool GererParametresUtilisateur(bool) override { return GererParametres; }
    void LireParametresUtilisateur(IFormatter* AFormateur, IProgression*) override {
        ParametresLus.push_back(AFormateur->ReadString());
    }
    bool GererParametres = false;
    std::vector<String> ParametresLus;
    TNetXiParents* Parents() {
        return static_cast<TNetXiParents*>(RechercherNetDonnee(u"PARENTS"));
    }
    TFichierNetBase* Fichier() { return static_cast<TFichierNetBase*>(GetFichier().get()); }
    int EchecsLecture = 0;
};

// A table base and its engine on a real file; the engine is a
// TNetBaseFichier, or of the class AMoteur makes.
struct TBaseSurFichier {
    using TCreationMoteur =
        std::function<TNetBaseFichier*(TBaseXi*, RefPtr<IPersonnalisationNetBase>, TypeVersion)>;

    explicit TBaseSurFichier(TypeVersion AVersionLogiciel = {2026, 1, 0, 3},
                             RefPtr<TPersonnalisationFichier> APersonnalisation = nullptr,
                             const TCreationMoteur& AMoteur = nullptr)
        : Personnalisation(APersonnalisation ? APersonnalisation
                                             : RefPtr<TPersonnalisationFichier>(
                                                   vx::Creer<TPersonnalisationFichier>())),
          BaseXi(CreerBaseXi<TBaseEssai>()),
          Base(AMoteur
                   ? AMoteur(BaseXi.get(), Personnalisation, AVersionLogiciel)
                   : vx::Creer<TNetBaseFichier>(BaseXi.get(), Personnalisation, AVersionLogiciel)) {
    }
    ~TBaseSurFichier() { Base.reset(); }

    // A fresh base in memory, named after AChemin, its file created empty
    // and open read-write.
    void Nouvelle(const std::filesystem::path& AChemin) {
        Base->SetVersion(Base->GetVersionLogiciel(), true);
        Base->SetNomBase(Utf8VersUtf16(AChemin.string()), false);
        Base->GetFichier()->Creer(GOF_LectureEcriture);
    }
    std::uint32_t Ajouter(const String& ANom) {
        auto p = Parent(ANom);
        return BaseXi->Parents()->CreerArticleCS(p);
    }
    // The whole base written to its file.
    RefPtr<IResultat> Enregistrer() {
        return Base->GetFichier()->Ecrire(nullptr, 0, 0.0, false, false, false, nullptr, false);
    }
    std::vector<String> Noms() const {
        std::vector<String> noms;
        for (std::uint32_t n : BaseXi->Parents()->GetNumeros())
            noms.push_back(BaseXi->Parents()->Contenu(n)->Nom);
        std::sort(noms.begin(), noms.end());
        return noms;
    }
    // The journal block of the creation of article ANumero.
    Octets BlocCreation(std::uint32_t ANumero) {
        RefPtr<TCommandeModificationArticleElementaire> c(
            vx::Creer<TCommandeModificationArticleElementaire>(Base->Parents(), 0, ANumero));
        return BlocJournal(SerialiserCommande(c.get()));
    }
    static Octets BlocJournal(const Octets& ACommande) {
        auto bloc = FormateurVide();
        bloc->WriteString(u"CMD");
        bloc->WriteInteger(static_cast<std::int32_t>(ACommande.size()));
        bloc->WriteRaw(ACommande.data(), static_cast<std::uint32_t>(ACommande.size()));
        return OctetsDe(*bloc);
    }

    RefPtr<TPersonnalisationFichier> Personnalisation;
    std::unique_ptr<TBaseEssai> BaseXi;
    RefPtr<TNetBaseFichier> Base;
};

class TEcouteurModesNote : public Implements<TObjetInterfacable, IEcouteurModesOuverture> {
public:
    void SurModeOuverture(TNetBase*, TypeModeOuvertureFichier AMode) override {
        Journal.push_back("ok " + std::to_string(AMode));
    }
    void SurEchecModeOuverture(TNetBase*, TypeModeOuvertureFichier AMode,
                               TypeModeOuvertureFichier AModeSuivant, const String&) override {
        Journal.push_back("échec " + std::to_string(AMode) + " puis " +
                          std::to_string(AModeSuivant));
    }
    std::vector<std::string> Journal;
};

inline std::string LireFichier(const std::filesystem::path& AChemin) {
    std::ifstream f(AChemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline void EcrireFichier(const std::filesystem::path& AChemin, const std::string& AOctets) {
    std::ofstream(AChemin, std::ios::binary | std::ios::trunc) << AOctets;
}

inline void AjouterAuFichier(const std::filesystem::path& AChemin, const Octets& AOctets) {
    std::ofstream(AChemin, std::ios::binary | std::ios::app)
        .write(reinterpret_cast<const char*>(AOctets.data()),
               static_cast<std::streamsize>(AOctets.size()));
}

}  // namespace vx::tests
