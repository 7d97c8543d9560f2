#pragma once
// The hook through which the program hosting a users database may adjust
// records while a database file is read. The database holds at most one,
// given by its host, and hands it to the persistent tables of the data
// servers, users, groups and assignments; without one nothing is called.
// The console implements none.

#include "foundation/core/Guid.h"
#include "foundation/core/Interface.h"
#include "foundation/objects/TObject.h"
#include "serialisation/versions/Version.h"
#include "users/tables/TableUTI_GroupeUtilisateurs.vxd.h"

namespace vx {

class IInterventionsBaseUtilisateurs : public IInterface {
public:
    static constexpr TGUID IID = Guid("{6B06C993-C685-4F8C-9ECA-5DCA81E4C279}");
    // AContexte: the reading context the persistent table passes.
    // For each group read whose authorisation is GA_Admin.
    virtual void SurLectureGroupeAdministration(TObject* AContexte,
                                                TypeGroupeUtilisateurs& AGroupe) = 0;
    // For each other group whose rights an older version wrote.
    virtual void SurLectureGroupeAncienneVersion(TObject* AContexte,
                                                 TypeGroupeUtilisateurs& AGroupe) = 0;
    // Once a database file has been read, with the version it had.
    virtual void SurFinLectureBase(const TypeVersion& AVersion) = 0;
};

}  // namespace vx
