#pragma once
// The options handed to the consistency checks of the record database: a
// byte of option bits, one indicator the checks may read and set, and
// optionally named reports that the checks look up by name.
//
// The meaning of the option bits is the callers', except bit 3
// (OptionsVerification_AvecRapports), which the object sets itself when
// reports are given: GetRapport may then be used.

#include <memory>
#include <unordered_map>
#include <vector>

#include "foundation/core/Exception.h"
#include "foundation/objects/ObjetInterfacable.h"
#include "serialisation/metainfo/ObjetSerialisable.h"

namespace vx {

VX_RESOURCESTRING(OptionsVerification_RS_DoublonsNonAutorises, u"Doublons non autorisés");
VX_RESOURCESTRING(OptionsVerification_RS_ElementIntrouvable, u"Élément introuvable");

// Set by the options object when reports are given.
inline constexpr Octet OptionsVerification_AvecRapports = 0x08;

// A named report filled by the checks. Reports belong to the caller that
// gives them to the options, which never frees them.
// A named report of the checks: a serialisable object whose descendants
// (the record database's reports) write and read their own fields.
class TRapportVerification : public TObjetSerialisable {
    VX_CLASSE(TRapportVerification, TObjetSerialisable)

public:
    explicit TRapportVerification(bool ALibererSurDernierRelease = true)
        : TObjetSerialisable(ALibererSurDernierRelease) {}

    const String& GetNom() const { return FNom; }
    void SetNom(const String& ANom) { FNom = ANom; }
    // Puts the report's content in its canonical form (nothing here).
    virtual void Normaliser() {}

protected:
    String FNom;
};

using TypeRapportsVerification = std::vector<TRapportVerification*>;

class IOptionsVerification : public IInterface {
public:
    static constexpr TGUID IID = Guid("{54D36AA6-CA43-401D-A86B-3360684C3DB6}");

    virtual Octet GetOptions() = 0;
    virtual bool GetIndicateur() = 0;
    virtual void SetIndicateur(bool AValeur) = 0;
    // The reports given at creation (empty when none).
    virtual TypeRapportsVerification GetRapports() = 0;
    // The report of that name; nil when no reports were given. Raises
    // "Élément introuvable" for a name absent from the reports.
    virtual TRapportVerification* GetRapport(const String& ANom) = 0;
};

class TImplOptionsVerification : public Implements<TObjetInterfacable, IOptionsVerification> {
public:
    // Raises "Doublons non autorisés" when two reports have the same name.
    TImplOptionsVerification(Octet AOptions, const TypeRapportsVerification& ARapports);

    Octet GetOptions() override { return FOptions; }
    bool GetIndicateur() override { return FIndicateur; }
    void SetIndicateur(bool AValeur) override { FIndicateur = AValeur; }
    TypeRapportsVerification GetRapports() override { return FRapports; }
    TRapportVerification* GetRapport(const String& ANom) override;

private:
    Octet FOptions;
    bool FIndicateur = false;
    // Created only when reports are given; names compare exactly.
    std::unique_ptr<std::unordered_map<String, TRapportVerification*>> FRapportsParNom;
    TypeRapportsVerification FRapports;
};

RefPtr<IOptionsVerification> CreerOptionsVerification(
    Octet AOptions, const TypeRapportsVerification& ARapports = {});

}  // namespace vx
