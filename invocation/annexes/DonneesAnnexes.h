#pragma once
// Annex data of requests: context that no method signature carries (login
// token, language preferences, the state of the caller's database),
// written after a request's parameters by the caller's annex-data manager
// and read back by the executing side's, which may start a backend
// transaction around the call.

#include <cstdint>
#include <vector>

#include "foundation/core/Interface.h"
#include "serialisation/formats/IFormatter.h"

namespace vx {

// A journal of invocations: never given in this system (always nil).
class IJournalInvocationsServices : public IInterface {
public:
    static constexpr TGUID IID = Guid("{C8E2B1E0-4A4D-49AC-98E5-8321D6582941}");
};

class ITransactionBackendServices : public IInterface {
public:
    static constexpr TGUID IID = Guid("{64581BE2-A6FB-4FC4-ADB0-9FC845844877}");
    // Before the method runs.
    virtual void Debuter(IJournalInvocationsServices* AJournal) = 0;
    // After it: True when it returned, False when it raised.
    virtual void Terminer(bool ASucces) = 0;
};

class IGestionDonneesAnnexes : public IInterface {
public:
    static constexpr TGUID IID = Guid("{92CBCDB6-8F4A-44B7-BB23-2BEBB36FE65E}");
    // Appends this manager's part of a request's annex block.
    virtual void EcrireDonneesAnnexes(IFormatter* AFormateur, std::int32_t AAutorisations) = 0;
    // Reads this manager's part and gives a transaction, or nil. A reader
    // decides from the flags, as its writer did, whether there is a part.
    virtual void LireDonneesAnnexes(RefPtr<ITransactionBackendServices>& ATransaction,
                                    IFormatter* AFormateur, std::int32_t AAutorisations) = 0;
};

using TypeGestionsDonneesAnnexes = std::vector<RefPtr<IGestionDonneesAnnexes>>;
using TypeTransactionsBackendServices = std::vector<RefPtr<ITransactionBackendServices>>;

}  // namespace vx
