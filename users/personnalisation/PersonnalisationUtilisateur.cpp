#include "users/personnalisation/PersonnalisationUtilisateur.h"

#include <memory>
#include <typeinfo>
#include <utility>

#include "foundation/core/Exception.h"

namespace vx {

namespace {

// The objects of one declared class, given up in the order they came.
class TListePersonnalisations : public TObject {
public:
    ~TListePersonnalisations() override {
        for (PersonnalisationTenue& p : Objets) p.reset();
    }
    std::vector<PersonnalisationTenue> Objets;
};

String JoindreNoms(const std::vector<String>& ANoms) {
    String nom;
    for (std::size_t i = 0; i < ANoms.size(); ++i) {
        if (i > 0) nom += u'/';
        nom += ANoms[i];
    }
    return nom;
}

}  // namespace

TPersonnalisationUtilisateur::TPersonnalisationUtilisateur(std::uint8_t AValeur8,
                                                           std::int16_t AValeur16A,
                                                           std::int16_t AValeur16B)
    : Implements(false), FValeur8(AValeur8), FValeur16A(AValeur16A), FValeur16B(AValeur16B) {}

void TPersonnalisationUtilisateur::AfterConstruction() {
    Implements::AfterConstruction();
    if (FNom.empty()) FNom = ClassName();
}

TPersonnalisationsUtilisateur_::TPersonnalisationsUtilisateur_()
    : TDictionnaireObjetParClasse(false) {}

TPersonnalisationsUtilisateur_::~TPersonnalisationsUtilisateur_() {
    Vider();
}

void TPersonnalisationsUtilisateur_::AfterConstruction() {
    DeclarerPersonnalisations();
}

void TPersonnalisationsUtilisateur_::DeclarerPUMultiple(
    TClass AClassType, const std::vector<String>& AMasques,
    const RefPtr<IInstanciateurPU>& AInstanciateur) {
    EnregistrerObjet(AClassType, ObjetTenu(new TListePersonnalisations()));
    FListePUM.push_back({AClassType, AMasques, AInstanciateur});
}

TPersonnalisationUtilisateur* TPersonnalisationsUtilisateur_::AjouterPUMultiple(
    PersonnalisationTenue&& AObjet) {
    // The class reference of an object whose class does not declare itself
    // is its ancestor's: the C++ type tells the exact class.
    const TClasse& classe = AObjet->ClassType();
    auto* liste = static_cast<TListePersonnalisations*>(Get_(&classe, true));
    if (!liste || !classe.TypeCpp || *classe.TypeCpp != typeid(*AObjet))
        throw Exception(PersonnalisationUtilisateur_RS_DeclarationPrecoceObligatoire);
    return liste->Objets.emplace_back(std::move(AObjet)).get();
}

TPersonnalisationUtilisateur* TPersonnalisationsUtilisateur_::GetPUMultiple(
    TClass AClassType, const std::vector<String>& ANoms, bool APermissif, bool ACreer) {
    const String nom = JoindreNoms(ANoms);
    auto* liste = static_cast<TListePersonnalisations*>(Get_(AClassType, APermissif));
    if (!liste) return nullptr;
    for (const PersonnalisationTenue& p : liste->Objets)
        if (p->GetNom() == nom) return p.get();
    if (ACreer) {
        const RefPtr<IInstanciateurPU> instanciateur = GetInstanciateurPU(AClassType);
        PersonnalisationTenue objet(instanciateur->CreerPersonnalisation(nom));
        objet->Initialiser();
        return AjouterPUMultiple(std::move(objet));
    }
    if (APermissif) return nullptr;
    throw Exception(PersonnalisationUtilisateur_RS_ObjetIntrouvable, {AClassType->Nom, nom});
}

RefPtr<IInstanciateurPU> TPersonnalisationsUtilisateur_::GetInstanciateurPU(
    TClass AClassType) const {
    for (const TypeInfosPUMultiple& info : FListePUM)
        if (info.ClassType == AClassType) return info.Instanciateur;
    return nullptr;
}

}  // namespace vx
