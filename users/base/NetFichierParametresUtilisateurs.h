#pragma once
// The file object of a users database, extension ".profils". Its
// parameters block carries the password-entry rules, which files up to
// version 4.0.1 did not hold.

#include "database/ouverture/NetFichier.h"

namespace vx {

class TNetBaseUTI;

inline constexpr const char16_t* kExtensionBaseUtilisateurs = u".profils";

class TNetFichierParametresUtilisateurs : public TFichierNetBase {
public:
    explicit TNetFichierParametresUtilisateurs(TNetBaseUTI* ANetBase);

    // Reads the rules when the version read is above 4.0.1 (4.0.1.0 is
    // above it); otherwise they keep their values.
    RefPtr<IResultat> LireParametres(IFormatter* AFormateur) override;
    // Always writes the rules.
    RefPtr<IResultat> EcrireParametres(IFormatter* AFormateur) override;

private:
    TNetBaseUTI* FNetBaseUTI;
};

}  // namespace vx
