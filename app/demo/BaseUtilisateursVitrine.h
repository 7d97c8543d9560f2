#pragma once
// What the users screens' showcases stand on: an empty users base made in
// memory behind the users-database manager's interface (filled by each
// showcase, reaching no server), and a list's zone that asks nothing of its
// list.

#include <cstdint>
#include <memory>

#include "foundation/objects/ObjetInterfacable.h"
#include "ui/listviews/selection/I_ListeSelec.h"
#include "users/base/BaseXiUTI.h"
#include "users/base/IGestionBaseUtilisateurs.h"

namespace vx {

class TGestionBaseVitrine : public Implements<TObjetInterfacable, IGestionBaseUtilisateurs> {
public:
    // Read-only unless the showcase's screen changes the base.
    explicit TGestionBaseVitrine(bool ALectureSeule = true)
        : FBase(CreerBaseXi<TBaseXiUTI>(0, nullptr, nullptr, std::uint8_t{2})),
          FLectureSeule(ALectureSeule) {}
    RefPtr<IInformationApplication> GetInformationApplication() override { return nullptr; }
    TBaseXiUTI* GetBaseUTI() override { return FBase.get(); }
    bool GetBaseSecondaireCreee() override { return false; }
    bool GetLectureSeule() override { return FLectureSeule; }

private:
    std::unique_ptr<TBaseXiUTI> FBase;
    bool FLectureSeule;
};

class TZoneListeVitrine : public Implements<TObjetInterfacable, IContainerListeSelec> {
public:
    void SurChangementSelection(IListeSelec*) override {}
    void SurValidation(IListeSelec*, TypeEtatValidation) override {}
    void SurModificationLigne(IListeSelec*, std::int32_t, std::int32_t) override {}
    void SurEdition(IListeSelec*, bool) override {}
    void SurRedimensionnement(IListeSelec*, std::int32_t, std::int32_t) override {}
};

// The showcases' records, made as the users screens make them: a family of
// users' headings, one heading of it, a user and a user's place under a
// heading. Each creating call answers the record's number.
std::uint32_t CreerFamilleUtilisateursVitrine(TBaseXiUTI& ABase, const String& ANom);
std::uint32_t CreerRubriqueVitrine(TBaseXiUTI& ABase, std::uint32_t AFamille, const String& ANom);
// A user with the table's defaults and these names, login and functions, not
// created yet: the showcase sets what else it shows.
TypeUtilisateur UtilisateurVitrine(TBaseXiUTI& ABase, const String& ACivilite, const String& ANom,
                                   const String& APrenom, const String& ALogin,
                                   const TypeFonctionsUtilisateur& AFonctions);
void PlacerUtilisateurVitrine(TBaseXiUTI& ABase, std::uint32_t AUtilisateur, std::uint32_t AFamille,
                              std::uint32_t ARubrique);

}  // namespace vx
