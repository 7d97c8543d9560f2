#pragma once
// The recovery of the users, profiles and plannings of an earlier version:
// the screen that offers it fills its version box with RemplirVersions,
// hands the chosen text to ChoisirVersion, then runs Executer; PeutExecuter
// says whether its box and button are enabled. What Executer does is the
// derived object's.
//
//   traitement->RemplirVersions(*combo);
//   traitement->ChoisirVersion(combo->Text());
//   if (traitement->PeutExecuter()) traitement->Executer();

#include <cstdint>

#include "application/identite/I_InformationApplication.h"
#include "foundation/core/Guid.h"

namespace vx {

class TVXComboBox;

class IGestionImportUtilisateurs : public IInterface {
public:
    static constexpr TGUID IID = Guid("{AFB13A78-5448-42D5-9FDC-0C0C2BC12D52}");

protected:
    ~IGestionImportUtilisateurs() = default;
};

class TTraitementImportUtilisateurs : public TObjetInterfacable {
public:
    // The entries the version box offers.
    static constexpr int kNombreVersionsProposees = 4;
    // The oldest major number a recovery can start from.
    static constexpr std::uint32_t kPlusAncienneVersion = 10;

    explicit TTraitementImportUtilisateurs(RefPtr<IInformationApplication> AInformation)
        : FInformation(std::move(AInformation)) {}

    virtual void Executer() = 0;
    virtual bool PeutExecuter() = 0;

    // The current version and the ones before it that ChoisirVersion can
    // find, newest first, the one before the current chosen.
    void RemplirVersions(TVXComboBox& ACombo);
    // Keeps ATexte; the number of the version shown so, unchanged when no
    // version is.
    void ChoisirVersion(const String& ATexte);

    const String& TexteVersionChoisie() const { return FTexteVersion; }
    std::uint32_t VersionChoisie() const { return FVersion; }
    // Whether a version number can be recovered from: the numbers between
    // 16 and 2016 were never versions of the product.
    static bool EstVersionRecuperable(std::uint32_t AMajeure) {
        return AMajeure >= kPlusAncienneVersion && (AMajeure > 2016 || AMajeure <= 15);
    }

protected:
    ~TTraitementImportUtilisateurs() override = default;
    IInformationApplication& Information() const { return *FInformation; }

private:
    RefPtr<IInformationApplication> FInformation;
    String FTexteVersion;
    std::uint32_t FVersion = 0;
};

}  // namespace vx
